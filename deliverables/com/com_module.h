#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "com/registration.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "tabulo/component.h"

namespace tabulo::com {

class ComModule;

// Creates a new object of a class with one reference, or null.
using Creator = std::function<IUnknown*(ComModule& module)>;

struct ClassEntry {
  platform::Guid class_id;
  Creator create;
};

// The module object of one deliverable: the lock count, the class map with
// its lazily created class factories, and the registration.
class ComModule {
 public:
  ComModule(std::vector<ClassEntry> classes, ModuleRegistration registration);
  ComModule(const ComModule&) = delete;
  ComModule& operator=(const ComModule&) = delete;
  virtual ~ComModule();

  // Every live object and every server lock holds the module.
  void Lock() { lock_count_.fetch_add(1, std::memory_order_relaxed); }
  void Unlock() { lock_count_.fetch_sub(1, std::memory_order_acq_rel); }
  std::int32_t LockCount() const { return lock_count_.load(std::memory_order_acquire); }

  platform::HRESULT GetClassObject(const CLSID* class_id, const IID* interface_id, void** out);
  platform::HRESULT CanUnloadNow() const;
  platform::HRESULT RegisterServer();
  platform::HRESULT UnregisterServer();

 private:
  struct Slot {
    ClassEntry entry;
    IClassFactory* factory = nullptr;
  };
  IClassFactory* FactoryOf(Slot& slot);

  std::atomic<std::int32_t> lock_count_{0};
  std::mutex factories_mutex_;
  std::vector<Slot> classes_;
  ModuleRegistration registration_;
};

// The module object of the deliverable this code is linked into.
ComModule& TheModule();

}  // namespace tabulo::com
