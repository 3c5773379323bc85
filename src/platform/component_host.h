#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/error_info.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/registry_tree.h"
#include "tabulo/component.h"

namespace tabulo::platform {

// A module that cannot be loaded, or a class the registry does not know.
class ComponentHostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One loaded component module and its five exports. The module is unloaded
// with the last holder, and only when it answers that it can be.
class ComponentModule {
 public:
  static std::shared_ptr<ComponentModule> Load(const std::filesystem::path& file);
  ComponentModule(const ComponentModule&) = delete;
  ComponentModule& operator=(const ComponentModule&) = delete;
  ~ComponentModule();

  HRESULT GetClassObject(const Guid& class_id, const Guid& interface_id, void** out) const;
  HRESULT CanUnloadNow() const { return can_unload_now_(); }
  HRESULT RegisterServer() const { return register_server_(); }
  HRESULT UnregisterServer() const { return unregister_server_(); }
  // The module's error information of the thread's last failing call.
  std::optional<ErrorInfo> TakeErrorInfo() const;
  const std::filesystem::path& File() const { return file_; }

 private:
  ComponentModule(std::filesystem::path file, void* handle);

  std::filesystem::path file_;
  void* handle_;
  decltype(&DllGetClassObject) get_class_object_;
  decltype(&DllCanUnloadNow) can_unload_now_;
  decltype(&DllRegisterServer) register_server_;
  decltype(&DllUnregisterServer) unregister_server_;
  decltype(&TabuloGetErrorInfo) get_error_info_;
};

// An interface pointer of a created object; released before its module.
class ComponentObject {
 public:
  ComponentObject(std::shared_ptr<ComponentModule> module, IUnknown* object)
      : module_(std::move(module)), object_(object) {}
  ComponentObject(const ComponentObject&) = delete;
  ComponentObject& operator=(const ComponentObject&) = delete;
  ~ComponentObject();

  template <typename Interface>
  Interface* As() const {
    return reinterpret_cast<Interface*>(object_);
  }
  const ComponentModule& Module() const { return *module_; }

 private:
  std::shared_ptr<ComponentModule> module_;
  IUnknown* object_;
};

// The class id a ProgID (versioned or not) or a class id in registry form
// names in the registry; nullopt when neither is registered.
std::optional<Guid> FindRegisteredClass(const RegistryTree& registry, std::string_view name);
// The module file registered as the class's in-process server.
std::optional<std::string> FindInprocServer(const RegistryTree& registry, const Guid& class_id);

// Creates an object as CoCreateInstance does: class id, module file, the
// module's class factory, the requested interface. Throws
// ComponentHostError when the class is not registered or the module does not
// load, with the factory's failure in the text.
std::unique_ptr<ComponentObject> CreateRegisteredObject(const RegistryTree& registry, std::string_view name,
                                                        const Guid& interface_id);
// The same from a module file named directly.
std::unique_ptr<ComponentObject> CreateModuleObject(const std::filesystem::path& file, const Guid& class_id,
                                                    const Guid& interface_id);

}  // namespace tabulo::platform
