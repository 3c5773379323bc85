/*
 * Loads component modules with dlopen, binds their five exported entry points, and creates objects
 * through a module's class factory. A class is found in a RegistryTree either by its CLSID text or
 * by a name whose CLSID subkey names it. The module file comes from the default value of the
 * class's InprocServer32 key. Each ComponentObject holds the shared ComponentModule, so the
 * library stays loaded while any object made from it lives.
 */
#include "platform/component_host.h"

#include <dlfcn.h>

#include "platform/abi_values.h"

namespace tabulo::platform {
namespace {

constexpr std::string_view kClassesRoot = "HKEY_CLASSES_ROOT\\";

template <typename Function>
Function Symbol(void* handle, const std::filesystem::path& file, const char* name) {
  void* address = dlsym(handle, name);
  if (address == nullptr) {
    // The handle is closed here because a throw from the constructor's initialiser list means
    // ~ComponentModule never runs.
    dlclose(handle);
    throw ComponentHostError(file.string() + " is not a component module: it has no " + name);
  }
  return reinterpret_cast<Function>(address);
}

// A BSTR of the module as UTF-8; the BSTR is freed.
std::string TakeText(BSTR text) {
  // Invalid UTF-16 gives an empty string rather than an error.
  std::string utf8 = BstrText(text).value_or(std::string());
  TabuloSysFreeString(text);
  return utf8;
}

std::optional<std::string> DefaultValue(const RegistryTree& registry, const std::string& key) {
  const RegistryValue* value = registry.FindValue(key, "");
  // The value named by an empty string is the key's default value. A missing value or one that is
  // not a string gives nullopt.
  if (value == nullptr || value->type != RegistryType::kString) return std::nullopt;
  return value->text;
}

std::unique_ptr<ComponentObject> CreateObject(std::shared_ptr<ComponentModule> module, const Guid& class_id,
                                              const Guid& interface_id) {
  constexpr Guid kIClassFactory{0x00000001, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  void* factory_pointer = nullptr;
  HRESULT hr = module->GetClassObject(class_id, kIClassFactory, &factory_pointer);
  if (Failed(hr)) throw ComponentHostError(module->File().string() + " has no class " + class_id.ToString());
  auto* factory = static_cast<IClassFactory*>(factory_pointer);
  GUID iid = ToAbi(interface_id);
  void* object = nullptr;
  hr = factory->lpVtbl->CreateInstance(factory, nullptr, &iid, &object);
  // The factory is released whether or not an object was made; only the object is kept.
  factory->lpVtbl->Release(factory);
  if (Failed(hr)) throw ComponentHostError("the class " + class_id.ToString() + " created no object");
  return std::make_unique<ComponentObject>(std::move(module), static_cast<IUnknown*>(object));
}

}  // namespace

ComponentModule::ComponentModule(std::filesystem::path file, void* handle)
    : file_(std::move(file)),
      handle_(handle),
      get_class_object_(Symbol<decltype(get_class_object_)>(handle, file_, "DllGetClassObject")),
      can_unload_now_(Symbol<decltype(can_unload_now_)>(handle, file_, "DllCanUnloadNow")),
      register_server_(Symbol<decltype(register_server_)>(handle, file_, "DllRegisterServer")),
      unregister_server_(Symbol<decltype(unregister_server_)>(handle, file_, "DllUnregisterServer")),
      get_error_info_(Symbol<decltype(get_error_info_)>(handle, file_, "TabuloGetErrorInfo")) {}

std::shared_ptr<ComponentModule> ComponentModule::Load(const std::filesystem::path& file) {
  // RTLD_NOW resolves all of the module's symbols at once, so an unresolved dependency fails here
  // rather than at a later call. RTLD_LOCAL keeps those symbols out of the lookups of modules
  // loaded later.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw ComponentHostError("cannot load " + file.string() + ": " + dlerror());
  return std::shared_ptr<ComponentModule>(new ComponentModule(file, handle));
}

ComponentModule::~ComponentModule() {
  // The library is unloaded only when DllCanUnloadNow returns S_OK; otherwise the handle stays
  // open.
  if (can_unload_now_() == S_OK) dlclose(handle_);
}

HRESULT ComponentModule::GetClassObject(const Guid& class_id, const Guid& interface_id, void** out) const {
  GUID clsid = ToAbi(class_id);
  GUID iid = ToAbi(interface_id);
  return get_class_object_(&clsid, &iid, out);
}

std::optional<ErrorInfo> ComponentModule::TakeErrorInfo() const {
  TabuloErrorInfo info{};
  // Any result other than S_OK means there is no error information, and no BSTR is freed.
  if (get_error_info_(&info) != S_OK) return std::nullopt;
  return ErrorInfo{TakeText(info.source), TakeText(info.description), FromAbi(info.interface_id)};
}

ComponentObject::~ComponentObject() { object_->lpVtbl->Release(object_); }

std::optional<Guid> FindRegisteredClass(const RegistryTree& registry, std::string_view name) {
  // Example: a name that parses as a GUID is looked up, as given, under
  // HKEY_CLASSES_ROOT\CLSID\<name>. The name "X.Y" instead reads the default value of
  // HKEY_CLASSES_ROOT\X.Y\CLSID.
  if (std::optional<Guid> class_id = ParseGuid(name)) {
    if (registry.FindKey(std::string(kClassesRoot) + "CLSID\\" + std::string(name)) != nullptr)
      return class_id;
    return std::nullopt;
  }
  std::optional<std::string> text =
      DefaultValue(registry, std::string(kClassesRoot) + std::string(name) + "\\CLSID");
  // A CLSID value that does not parse gives nullopt, the same as an unregistered class.
  return text ? ParseGuid(*text) : std::nullopt;
}

std::optional<std::string> FindInprocServer(const RegistryTree& registry, const Guid& class_id) {
  return DefaultValue(registry,
                      std::string(kClassesRoot) + "CLSID\\" + class_id.ToString() + "\\InprocServer32");
}

std::unique_ptr<ComponentObject> CreateRegisteredObject(const RegistryTree& registry, std::string_view name,
                                                        const Guid& interface_id) {
  std::optional<Guid> class_id = FindRegisteredClass(registry, name);
  if (!class_id) throw ComponentHostError("the class " + std::string(name) + " is not registered");
  std::optional<std::string> file = FindInprocServer(registry, *class_id);
  if (!file)
    throw ComponentHostError("the class " + std::string(name) + " has no in-process server registered");
  // Each call loads the module again, from the registered path as it stands.
  return CreateObject(ComponentModule::Load(*file), *class_id, interface_id);
}

std::unique_ptr<ComponentObject> CreateModuleObject(const std::filesystem::path& file, const Guid& class_id,
                                                    const Guid& interface_id) {
  // Bypasses the registry: the file and the class id are used as given.
  return CreateObject(ComponentModule::Load(file), class_id, interface_id);
}

}  // namespace tabulo::platform
