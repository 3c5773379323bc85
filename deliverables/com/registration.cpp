/*
 * Writes and removes a component module's registry entries on a RegistryTree. WriteRegistration
 * handles each class in class-map order, first its ProgIDs and then its CLSID key, then the type
 * library with its interfaces, and last the table-export entry. RemoveRegistration deletes the
 * same key trees, group by group. The small helpers build every key path from the classes root or
 * the table-exports root, so writing and removal name identical keys.
 */
#include "com/registration.h"

#include <filesystem>

namespace tabulo::com {
namespace {

using platform::RegistryTree;
using platform::RegistryValue;

constexpr std::string_view kClassesRoot = "HKEY_CLASSES_ROOT\\";
constexpr std::string_view kTableExports = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\KV Table Exports\\";
// Recompose on resize, cannot link inside, inside-out, activate when
// visible, set client site first.
constexpr std::string_view kControlStatus = "131473";
constexpr std::string_view kVersion = "1.0";
constexpr std::string_view kDispatchProxy = "{00020424-0000-0000-C000-000000000046}";
const platform::Guid kSafeForScripting{
    0x7DD95801, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};
const platform::Guid kSafeForInitializing{
    0x7DD95802, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};

std::string ClassKey(const platform::Guid& class_id) {
  return std::string(kClassesRoot) + "CLSID\\" + class_id.ToString();
}

void SetDefault(RegistryTree& tree, const std::string& key, std::string_view text) {
  tree.SetValue(key, RegistryValue::String("", std::string(text)));
}

// For stem "Sample.Thing" this writes Sample.Thing.1 and Sample.Thing, each with the description
// and a CLSID subkey, and CurVer on the second names Sample.Thing.1. These keys are not deleted
// first, so other values under them remain.
void WriteProgIds(RegistryTree& tree, const ClassRegistrationEntry& entry) {
  std::string versioned = std::string(kClassesRoot) + entry.stem + ".1";
  std::string independent = std::string(kClassesRoot) + entry.stem;
  SetDefault(tree, versioned, entry.description);
  SetDefault(tree, versioned + "\\CLSID", entry.class_id.ToString());
  SetDefault(tree, independent, entry.description);
  SetDefault(tree, independent + "\\CLSID", entry.class_id.ToString());
  SetDefault(tree, independent + "\\CurVer", entry.stem + ".1");
}

void WriteControlKeys(RegistryTree& tree, const std::string& key, const std::string& module_path) {
  tree.CreateKey(key + "\\Control");
  SetDefault(tree, key + "\\ToolboxBitmap32", module_path + ", 102");
  SetDefault(tree, key + "\\MiscStatus", "0");
  SetDefault(tree, key + "\\MiscStatus\\1", kControlStatus);
}

void WriteClassKey(RegistryTree& tree, const ClassRegistrationEntry& entry,
                   const ModuleRegistration& registration, const std::string& module_path) {
  std::string key = ClassKey(entry.class_id);
  // Clearing the class key first means subkeys from an earlier registration, such as Control for a
  // class no longer flagged as a control, do not linger.
  tree.DeleteTree(key);
  SetDefault(tree, key, entry.description);
  SetDefault(tree, key + "\\ProgID", entry.stem + ".1");
  SetDefault(tree, key + "\\VersionIndependentProgID", entry.stem);
  tree.CreateKey(key + "\\Programmable");
  SetDefault(tree, key + "\\InprocServer32", module_path);
  tree.SetValue(key + "\\InprocServer32", RegistryValue::String("ThreadingModel", "Apartment"));
  if (entry.is_control) WriteControlKeys(tree, key, module_path);
  SetDefault(tree, key + "\\TypeLib", registration.type_library_id.ToString());
  SetDefault(tree, key + "\\Version", kVersion);
  // Each category is marked by an empty key named by the category GUID under Implemented
  // Categories.
  for (const platform::Guid& category : {kSafeForScripting, kSafeForInitializing}) {
    tree.CreateKey(key + "\\Implemented Categories\\" + category.ToString());
  }
}

std::string TypeLibraryKey(const ModuleRegistration& registration) {
  return std::string(kClassesRoot) + "TypeLib\\" + registration.type_library_id.ToString();
}

// What registering the type library leaves: the library's version key with
// its file and help folder, and its interfaces marshalled by the dispatch
// proxy.
void WriteTypeLibrary(RegistryTree& tree, const ModuleRegistration& registration,
                      const std::string& module_path) {
  // The versioned path is built here, but the delete below removes the whole TypeLib\{id} tree
  // with every version under it, and the writes that follow recreate only version 1.0.
  std::string key = TypeLibraryKey(registration) + "\\" + std::string(kVersion);
  tree.DeleteTree(TypeLibraryKey(registration));
  SetDefault(tree, key, registration.type_library_name);
  // The platform subkey follows pointer width, so a 64-bit build registers under win64 and a
  // 32-bit build under win32.
  SetDefault(tree, key + "\\0\\" + (sizeof(void*) == 8 ? "win64" : "win32"), module_path);
  SetDefault(tree, key + "\\FLAGS", "0");
  SetDefault(tree, key + "\\HELPDIR", std::filesystem::path(module_path).parent_path().string());
  for (const InterfaceEntry& interface : registration.interfaces) {
    std::string interface_key = std::string(kClassesRoot) + "Interface\\" + interface.interface_id.ToString();
    tree.DeleteTree(interface_key);
    SetDefault(tree, interface_key, interface.name);
    // Both proxy-stub entries name the dispatch proxy class, so these interfaces are marshalled
    // through it.
    SetDefault(tree, interface_key + "\\ProxyStubClsid", kDispatchProxy);
    SetDefault(tree, interface_key + "\\ProxyStubClsid32", kDispatchProxy);
    SetDefault(tree, interface_key + "\\TypeLib", registration.type_library_id.ToString());
    tree.SetValue(interface_key + "\\TypeLib", RegistryValue::String("Version", std::string(kVersion)));
  }
}

// The entry's default value is the display name, and its ClassId value holds the class GUID as a
// string.
void WriteTableExport(RegistryTree& tree, const TableExportEntry& entry) {
  std::string key = std::string(kTableExports) + entry.subkey;
  tree.DeleteTree(key);
  SetDefault(tree, key, entry.display_name);
  tree.SetValue(key, RegistryValue::String("ClassId", entry.class_id.ToString()));
}

}  // namespace

void WriteRegistration(RegistryTree& tree, const ModuleRegistration& registration,
                       const std::string& module_path) {
  for (const ClassRegistrationEntry& entry : registration.classes) {
    WriteProgIds(tree, entry);
    WriteClassKey(tree, entry, registration, module_path);
  }
  WriteTypeLibrary(tree, registration, module_path);
  WriteTableExport(tree, registration.table_export);
}

// Whole trees are deleted, so everything below the class, ProgID, type library and interface keys
// goes too, while the CLSID, TypeLib and Interface parents and the table-exports root stay.
void RemoveRegistration(RegistryTree& tree, const ModuleRegistration& registration) {
  for (const ClassRegistrationEntry& entry : registration.classes) {
    tree.DeleteTree(ClassKey(entry.class_id));
    tree.DeleteTree(std::string(kClassesRoot) + entry.stem + ".1");
    tree.DeleteTree(std::string(kClassesRoot) + entry.stem);
  }
  tree.DeleteTree(TypeLibraryKey(registration));
  for (const InterfaceEntry& interface : registration.interfaces) {
    tree.DeleteTree(std::string(kClassesRoot) + "Interface\\" + interface.interface_id.ToString());
  }
  tree.DeleteTree(std::string(kTableExports) + registration.table_export.subkey);
}

}  // namespace tabulo::com
