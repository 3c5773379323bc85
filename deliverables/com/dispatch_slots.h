/*
 * Wires the IUnknown and IDispatch entries of a dual interface's function table to members of the
 * object behind the pointer. Each lambda is captureless so it converts to the table's function
 * pointer; the caller fills the interface's own slots afterwards.
 */
#pragma once

#include "com/com_interface.h"
#include "platform/hresult.h"
#include "tabulo/component.h"

namespace tabulo::com {

// Fills the IUnknown and IDispatch slots of a function table with calls of
// the object's members. Type information is not offered.
template <typename Object, typename Vtbl, typename Self>
void FillDispatchSlots(Vtbl& table) {
  table.QueryInterface = [](Self* self, const IID* iid, void** out) {
    return ObjectOf<Object, Vtbl>(self).QueryInterface(iid, out);
  };
  table.AddRef = [](Self* self) { return ObjectOf<Object, Vtbl>(self).AddRef(); };
  table.Release = [](Self* self) { return ObjectOf<Object, Vtbl>(self).Release(); };
  // Reports no type information, so clients have to bind by name through GetIDsOfNames.
  table.GetTypeInfoCount = [](Self*, std::uint32_t* count) {
    if (count == nullptr) return platform::E_POINTER;
    *count = 0;
    return platform::S_OK;
  };
  table.GetTypeInfo = [](Self*, std::uint32_t, LCID, void**) { return platform::E_NOTIMPL; };
  // The interface id and locale are dropped, so names resolve the same way in every locale.
  table.GetIDsOfNames = [](Self* self, const IID*, OLECHAR** names, std::uint32_t count, LCID, DISPID* ids) {
    return ObjectOf<Object, Vtbl>(self).GetIdsOfNames(names, count, ids);
  };
  // The interface id and locale are dropped here as well.
  table.Invoke = [](Self* self, DISPID dispid, const IID*, LCID, std::uint16_t flags, DISPPARAMS* params,
                    VARIANT* result, EXCEPINFO* exception, std::uint32_t* arg_error) {
    return ObjectOf<Object, Vtbl>(self).Invoke(dispid, flags, params, result, exception, arg_error);
  };
}

}  // namespace tabulo::com
