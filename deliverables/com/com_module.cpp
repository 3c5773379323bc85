/*
 * Implements the module object: finding class factories by class id, the unload check, and
 * self-registration in the registry store. A factory is created on its first request under a mutex
 * and kept until the module is destroyed. Registration changes run under a fixed thread locale and
 * report failures through the thread's error information.
 */
#include "com/com_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "com/abi_types.h"
#include "com/class_factory.h"
#include "platform/error_info.h"
#include "platform/registry_store.h"
#include "platform/thread_locale.h"

namespace tabulo::com {
namespace {

using platform::HRESULT;

constexpr std::uint32_t kSystemDefaultLocale = 2048;

// The full path of the file this code was loaded from.
std::string ModulePath() {
  Dl_info info{};
  // dladdr on a function of this code finds the shared object that contains it; if that fails, the
  // path is empty.
  if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code ignored;
  std::filesystem::path path = std::filesystem::canonical(info.dli_fname, ignored);
  // When canonicalization fails, the name dladdr reported is used as it stands.
  return path.empty() ? std::string(info.dli_fname) : path.string();
}

// Runs one change of the registry store; a failure becomes the call's
// error information.
template <typename Change>
HRESULT UpdateRegistry(Change change) {
  // The locale is held for the whole store update.
  platform::ScopedThreadLocale locale(kSystemDefaultLocale);
  try {
    platform::RegistryStore(platform::DefaultRegistryFile()).Update(change);
    return platform::S_OK;
  } catch (const std::exception& error) {
    // Any std::exception from the store becomes error information carrying its message, and the
    // call returns E_FAIL.
    platform::SetErrorInfo({{}, error.what(), {}});
    return platform::E_FAIL;
  }
}

}  // namespace

ComModule::ComModule(std::vector<ClassEntry> classes, ModuleRegistration registration)
    : registration_(std::move(registration)) {
  for (ClassEntry& entry : classes) classes_.push_back({std::move(entry)});
}

ComModule::~ComModule() {
  for (Slot& slot : classes_) {
    if (slot.factory != nullptr) DestroyClassFactory(slot.factory);
  }
}

IClassFactory* ComModule::FactoryOf(Slot& slot) {
  std::scoped_lock lock(factories_mutex_);
  // Under the mutex, threads asking for the same class at once get one shared factory.
  if (slot.factory == nullptr) slot.factory = NewClassFactory(*this, slot.entry.create);
  return slot.factory;
}

HRESULT ComModule::GetClassObject(const CLSID* class_id, const IID* interface_id, void** out) {
  if (out == nullptr) return platform::E_POINTER;
  *out = nullptr;
  if (class_id == nullptr) return platform::E_POINTER;
  for (Slot& slot : classes_) {
    // Linear search; the first entry with a matching class id wins.
    if (slot.entry.class_id != FromAbi(*class_id)) continue;
    IClassFactory* factory = FactoryOf(slot);
    // The factory's QueryInterface takes the caller's reference, which also locks the module.
    return factory->lpVtbl->QueryInterface(factory, interface_id, out);
  }
  return platform::CLASS_E_CLASSNOTAVAILABLE;
}

// S_FALSE while any object, outside factory reference or server lock still holds the module.
HRESULT ComModule::CanUnloadNow() const { return LockCount() == 0 ? platform::S_OK : platform::S_FALSE; }

HRESULT ComModule::RegisterServer() {
  // The path is found before the update so the registration records the file this code runs from.
  std::string path = ModulePath();
  return UpdateRegistry([&](platform::RegistryTree& tree) { WriteRegistration(tree, registration_, path); });
}

HRESULT ComModule::UnregisterServer() {
  return UpdateRegistry([&](platform::RegistryTree& tree) { RemoveRegistration(tree, registration_); });
}

}  // namespace tabulo::com
