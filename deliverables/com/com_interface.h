#pragma once

namespace tabulo::com {

// What an interface pointer handed to a caller points at: the function
// table first, as COM lays it out, then the object behind it.
template <typename Vtbl, typename Object>
struct ComInterface {
  const Vtbl* lpVtbl;
  Object* object;
};

// The object behind an interface pointer that this module handed out.
template <typename Object, typename Vtbl, typename Self>
Object& ObjectOf(Self* self) {
  return *reinterpret_cast<ComInterface<Vtbl, Object>*>(self)->object;
}

}  // namespace tabulo::com
