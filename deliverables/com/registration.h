#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/guid.h"
#include "platform/registry_tree.h"

namespace tabulo::com {

// One creatable class as it is registered: "Webline.Export" gives the
// ProgIDs "Webline.Export.1" and "Webline.Export".
struct ClassRegistrationEntry {
  platform::Guid class_id;
  std::string stem;
  std::string description;
  bool is_control = false;  // marks the class embeddable: Control, ToolboxBitmap32, MiscStatus
};

struct InterfaceEntry {
  platform::Guid interface_id;
  std::string name;
};

// The component's entry in the hosts' list of table exports.
struct TableExportEntry {
  std::string subkey;  // "kvTextExport"
  std::string display_name;
  platform::Guid class_id;
};

// Everything a deliverable writes into the registry.
struct ModuleRegistration {
  platform::Guid type_library_id;
  std::string type_library_name;                // "TextlineLib"
  std::vector<ClassRegistrationEntry> classes;  // in class-map order
  std::vector<InterfaceEntry> interfaces;
  TableExportEntry table_export;
};

// Writes the entries with the module's full path, replacing each class key
// so that nothing of an earlier registration survives.
void WriteRegistration(platform::RegistryTree& tree, const ModuleRegistration& registration,
                       const std::string& module_path);
// Removes the entries again, leaving the keys other components share.
void RemoveRegistration(platform::RegistryTree& tree, const ModuleRegistration& registration);

}  // namespace tabulo::com
