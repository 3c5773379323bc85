/*
 * Implements the register, formats and module-export commands on top of the registry store and
 * loadable component modules. Each Run function catches CommandFailed and returns its exit code,
 * so helpers report trouble through Fail or Check instead of returning errors. Registering loads a
 * module file and asks it to write or remove its own entries. Formats lists the subkeys of one
 * registry key. Module export finds the component's class through the registry, applies the
 * settings, runs the export on a tables file and prints the destination the component ended up
 * with.
 */
#include "registry_commands.h"

#include <iostream>

#include "command_support.h"
#include "module_export.h"
#include "platform/registry_store.h"
#include "platform/system_text.h"
#include "xml/document.h"

namespace tabulo::cli {
namespace {

constexpr std::string_view kTableExports = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\KV Table Exports";

platform::RegistryTree ReadRegistry() {
  try {
    return platform::RegistryStore(platform::DefaultRegistryFile()).Read();
  } catch (const platform::RegistryStoreError& error) {
    // A store error ends the command with kExitFailed.
    Fail(error.what(), kExitFailed);
  }
}

void RegisterOne(const std::string& file, bool unregister) {
  std::shared_ptr<platform::ComponentModule> module;
  try {
    // The path is made absolute before loading, so a relative argument is resolved against the
    // current directory.
    module = platform::ComponentModule::Load(std::filesystem::absolute(file));
  } catch (const platform::ComponentHostError& error) {
    Fail(error.what(), kExitFailed);
  }
  HRESULT hr = unregister ? module->UnregisterServer() : module->RegisterServer();
  if (platform::Succeeded(hr)) return;
  // The module's own error information, when it set any, is preferred over the generic text for
  // the HRESULT.
  std::optional<platform::ErrorInfo> error = module->TakeErrorInfo();
  Fail(file + ": " + (error ? error->description : platform::ComErrorMessage(hr)), kExitFailed);
}

std::string TextValue(const platform::RegistryTree& registry, const std::string& key, std::string_view name) {
  const platform::RegistryValue* value = registry.FindValue(key, name);
  // A missing value, or one that is not a string, reads as empty, so a partial entry still prints
  // its line.
  return value != nullptr && value->type == platform::RegistryType::kString ? value->text : std::string();
}

std::string Destination(frame::IExport& component) {
  std::string xml;
  Check(component.get_PropertiesXml(&xml));
  xml::Document properties = xml::Document::Parse(xml);
  // Only the first property named Destination counts; without one an empty line is printed.
  std::optional<xml::Node> value =
      properties.SelectSingleNode("/properties/property[name='Destination']/value");
  return value ? value->Text() : std::string();
}

}  // namespace

int RunRegister(const std::vector<std::string>& modules, bool unregister) {
  try {
    for (const std::string& module : modules) RegisterOne(module, unregister);
    return kExitOk;
  } catch (const CommandFailed& failure) {
    return failure.exit_code;
  }
}

int RunFormats() {
  try {
    platform::RegistryTree registry = ReadRegistry();
    for (const std::string& subkey : registry.Subkeys(kTableExports)) {
      std::string key = std::string(kTableExports) + "\\" + subkey;
      std::cout << subkey << '\t' << TextValue(registry, key, "") << '\t'
                << TextValue(registry, key, "ClassId") << '\n';
    }
    return kExitOk;
  } catch (const CommandFailed& failure) {
    return failure.exit_code;
  }
}

int RunModuleExport(const SettingsOptions& options, const std::string& tables_file) {
  try {
    const frame::ComponentInfo& info = frame::Component(ComponentOf(options.component));
    std::unique_ptr<platform::ComponentObject> object;
    try {
      // The class is found by info.independent_prog_id in the registry just read and asked for
      // info.interface_id; a host error ends the command with kExitFailed.
      object = platform::CreateRegisteredObject(ReadRegistry(), info.independent_prog_id, info.interface_id);
    } catch (const platform::ComponentHostError& error) {
      Fail(error.what(), kExitFailed);
    }
    ModuleExport component(std::move(object));
    ApplySettings(component, info.kind, options);
    std::string tables = ReadAll(tables_file);
    // No result value is requested; what the export wrote is reported by reading the Destination
    // property back.
    Check(component.Export(tables.c_str(), nullptr));
    std::cout << Destination(component) << '\n';
    return kExitOk;
  } catch (const CommandFailed& failure) {
    return failure.exit_code;
  }
}

}  // namespace tabulo::cli
