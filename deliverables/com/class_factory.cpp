/*
 * Implements one IClassFactory per class as a C++ object behind a hand-built function table. The
 * module creates the factory and keeps its initial reference. A reference taken beyond that locks
 * the module, and falling back to the module's single reference unlocks it. CreateInstance runs
 * the class's Creator and hands the caller the interface it asked for.
 */
#include "com/class_factory.h"

#include <memory>

#include "com/abi_types.h"
#include "com/com_interface.h"

namespace tabulo::com {
namespace {

using platform::HRESULT;

class ClassFactory {
 public:
  ClassFactory(ComModule& module, Creator create) : module_(module), create_(std::move(create)) {}

  // Hands out the address of interface_, whose first member is the function table, as COM expects.
  IClassFactory* Interface() { return reinterpret_cast<IClassFactory*>(&interface_); }

  HRESULT QueryInterface(const IID* iid, void** out) {
    if (out == nullptr) return platform::E_POINTER;
    *out = nullptr;
    if (iid == nullptr) return platform::E_POINTER;
    platform::Guid id = FromAbi(*iid);
    if (id != kIUnknownId && id != kIClassFactoryId) return platform::E_NOINTERFACE;
    AddRef();
    *out = Interface();
    return platform::S_OK;
  }

  std::uint32_t AddRef() {
    // refs_ starts at 1 for the module, so going from 1 to 2 means the first outside reference and
    // takes the module lock; a later AddRef does not lock again.
    std::uint32_t count = refs_.fetch_add(1) + 1;
    if (count == 2) module_.Lock();
    return count;
  }

  std::uint32_t Release() {
    std::uint32_t count = refs_.fetch_sub(1) - 1;
    // Mirror of AddRef: falling from 2 to 1 means the last outside holder let go. Deletion is left
    // to DestroyClassFactory, not to reaching zero.
    if (count == 1) module_.Unlock();
    return count;
  }

  HRESULT CreateInstance(IUnknown* outer, const IID* iid, void** out) {
    if (out == nullptr) return platform::E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return platform::CLASS_E_NOAGGREGATION;
    // The Creator returns an object with one reference. QueryInterface adds the caller's and the
    // Release below drops the creation one, so on success the caller holds the only reference, and
    // on a refused interface the count reaches zero.
    IUnknown* object = create_(module_);
    if (object == nullptr) return platform::E_OUTOFMEMORY;
    HRESULT hr = object->lpVtbl->QueryInterface(object, iid, out);
    object->lpVtbl->Release(object);
    return hr;
  }

  // Each nonzero call has to be balanced by a zero call, since both go straight to the module's
  // lock count.
  HRESULT LockServer(std::int32_t lock) {
    if (lock != 0) {
      module_.Lock();
    } else {
      module_.Unlock();
    }
    return platform::S_OK;
  }

 private:
  static ClassFactory& Of(IClassFactory* self) { return ObjectOf<ClassFactory, IClassFactoryVtbl>(self); }
  static const IClassFactoryVtbl kVtbl;

  ComInterface<IClassFactoryVtbl, ClassFactory> interface_{&kVtbl, this};
  std::atomic<std::uint32_t> refs_{1};  // the module's own reference
  ComModule& module_;
  Creator create_;
};

// Positional initialisation: the lambdas must follow the slot order of IClassFactoryVtbl.
const IClassFactoryVtbl ClassFactory::kVtbl = {
    [](IClassFactory* self, const IID* iid, void** out) { return Of(self).QueryInterface(iid, out); },
    [](IClassFactory* self) { return Of(self).AddRef(); },
    [](IClassFactory* self) { return Of(self).Release(); },
    [](IClassFactory* self, IUnknown* outer, const IID* iid, void** out) {
      return Of(self).CreateInstance(outer, iid, out);
    },
    [](IClassFactory* self, std::int32_t lock) { return Of(self).LockServer(lock); },
};

}  // namespace

IClassFactory* NewClassFactory(ComModule& module, Creator create) {
  return std::make_unique<ClassFactory>(module, std::move(create)).release()->Interface();
}

void DestroyClassFactory(IClassFactory* factory) {
  // Takes back the ownership released in NewClassFactory and deletes the object at scope end,
  // whatever refs_ holds.
  std::unique_ptr<ClassFactory> owned(&ObjectOf<ClassFactory, IClassFactoryVtbl>(factory));
}

}  // namespace tabulo::com
