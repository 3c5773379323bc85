#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "com/abi_types.h"
#include "com/com_module.h"

namespace tabulo::com {

// What every object of a module shares: a reference count, the module held
// while the object lives, and QueryInterface answering IUnknown, IDispatch
// and the object's own (dual) interface with the one pointer.
template <typename Derived>
class ComObject {
 public:
  ComObject(ComModule& module, const platform::Guid& interface_id)
      : module_(module), interface_id_(interface_id) {
    module_.Lock();
  }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  ~ComObject() { module_.Unlock(); }

  platform::HRESULT QueryInterface(const IID* iid, void** out) {
    if (out == nullptr) return platform::E_POINTER;
    *out = nullptr;
    if (iid == nullptr) return platform::E_POINTER;
    platform::Guid id = FromAbi(*iid);
    if (id != kIUnknownId && id != kIDispatchId && id != interface_id_) return platform::E_NOINTERFACE;
    AddRef();
    *out = static_cast<Derived*>(this)->Interface();
    return platform::S_OK;
  }
  std::uint32_t AddRef() { return refs_.fetch_add(1) + 1; }
  std::uint32_t Release() {
    std::uint32_t count = refs_.fetch_sub(1) - 1;
    if (count == 0) std::unique_ptr<Derived> last_reference(static_cast<Derived*>(this));
    return count;
  }

 private:
  std::atomic<std::uint32_t> refs_{1};
  ComModule& module_;
  platform::Guid interface_id_;
};

}  // namespace tabulo::com
