#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tabulo::platform {

// Value types keep the registry's numbers.
enum class RegistryType : std::uint32_t {
  kString = 1,
  kExpandString = 2,
  kBinary = 3,
  kDword = 4,
  kMultiString = 7
};

// One named value of a key; the empty name is the key's default value.
// Strings are UTF-8 in `text`; the other types keep their bytes in `bytes`
// (a dword as four little-endian bytes).
struct RegistryValue {
  std::string name;
  RegistryType type = RegistryType::kString;
  std::string text;
  std::vector<std::uint8_t> bytes;

  static RegistryValue String(std::string name, std::string text);
  static RegistryValue Dword(std::string name, std::uint32_t value);
  std::uint32_t DwordValue() const;  // 0 unless four bytes
  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

struct RegistryKey {
  std::string path;  // full name as first written, "HKEY_CLASSES_ROOT\CLSID"
  std::vector<RegistryValue> values;
};

// Letter case is ignored in key and value names, as the registry does.
bool RegistryNamesEqual(std::string_view a, std::string_view b);

// A set of registry keys by full name. Keys are ordered so that a key's
// subtree follows it directly, which is the order the registry editor
// exports them in.
class RegistryTree {
 public:
  // Creates the key and every missing ancestor.
  RegistryKey& CreateKey(std::string_view path);
  const RegistryKey* FindKey(std::string_view path) const;
  void SetValue(std::string_view path, RegistryValue value);
  const RegistryValue* FindValue(std::string_view path, std::string_view name) const;
  void DeleteValue(std::string_view path, std::string_view name);
  // Removes the key and everything below it.
  void DeleteTree(std::string_view path);
  // Names of the direct subkeys, in order.
  std::vector<std::string> Subkeys(std::string_view path) const;
  const std::map<std::string, RegistryKey>& Keys() const { return keys_; }

 private:
  std::map<std::string, RegistryKey> keys_;  // by SortKey
};

}  // namespace tabulo::platform
