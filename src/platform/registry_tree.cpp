/*
 * Stores registry keys in a map ordered by a case-folded sort key, so lookups ignore letter case
 * and a key's whole subtree forms one contiguous range. CreateKey adds missing ancestors first,
 * value edits match names without regard to case, and DeleteTree and Subkeys work on that
 * contiguous range.
 */
#include "platform/registry_tree.h"

#include <algorithm>

namespace tabulo::platform {
namespace {

// Only ASCII letters are folded; other bytes, including UTF-8 sequences, compare as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lower case, and the separator below every other character so that a
// key's subkeys sort directly after it.
std::string SortKey(std::string_view path) {
  std::string key(path);
  // "HKEY_USERS\A" becomes "hkey_users\x01a". With the plain backslash, "hkey_users-x" would sort
  // between a key and its subkeys. Lengths are unchanged.
  std::ranges::transform(key, key.begin(), [](char c) { return c == '\\' ? '\x01' : Lower(c); });
  return key;
}

std::string_view Parent(std::string_view path) {
  std::size_t separator = path.rfind('\\');
  return separator == std::string_view::npos ? std::string_view() : path.substr(0, separator);
}

}  // namespace

RegistryValue RegistryValue::String(std::string name, std::string text) {
  return {std::move(name), RegistryType::kString, std::move(text), {}};
}

RegistryValue RegistryValue::Dword(std::string name, std::uint32_t value) {
  std::vector<std::uint8_t> bytes;
  // Little-endian: 42 becomes {0x2a, 0, 0, 0}.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  return {std::move(name), RegistryType::kDword, {}, std::move(bytes)};
}

std::uint32_t RegistryValue::DwordValue() const {
  if (bytes.size() != 4) return 0;
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

bool RegistryNamesEqual(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

RegistryKey& RegistryTree::CreateKey(std::string_view path) {
  std::string_view parent = Parent(path);
  // Ancestors are created first, so "A\B\C" makes "A", then "A\B", then "A\B\C".
  if (!parent.empty()) CreateKey(parent);
  auto [it, inserted] = keys_.try_emplace(SortKey(path));
  if (inserted) it->second.path = std::string(path);
  return it->second;
}

const RegistryKey* RegistryTree::FindKey(std::string_view path) const {
  auto it = keys_.find(SortKey(path));
  return it == keys_.end() ? nullptr : &it->second;
}

void RegistryTree::SetValue(std::string_view path, RegistryValue value) {
  std::vector<RegistryValue>& values = CreateKey(path).values;
  auto same = std::ranges::find_if(
      values, [&](const RegistryValue& v) { return RegistryNamesEqual(v.name, value.name); });
  // A value of the same name in any case is replaced in place and keeps its position; otherwise
  // the value is appended.
  if (same == values.end()) {
    values.push_back(std::move(value));
  } else {
    *same = std::move(value);
  }
}

const RegistryValue* RegistryTree::FindValue(std::string_view path, std::string_view name) const {
  const RegistryKey* key = FindKey(path);
  if (key == nullptr) return nullptr;
  auto it = std::ranges::find_if(key->values,
                                 [&](const RegistryValue& v) { return RegistryNamesEqual(v.name, name); });
  return it == key->values.end() ? nullptr : &*it;
}

void RegistryTree::DeleteValue(std::string_view path, std::string_view name) {
  auto it = keys_.find(SortKey(path));
  // Unlike SetValue, this does not create a missing key.
  if (it == keys_.end()) return;
  std::erase_if(it->second.values, [&](const RegistryValue& v) { return RegistryNamesEqual(v.name, name); });
}

void RegistryTree::DeleteTree(std::string_view path) {
  std::string key = SortKey(path);
  auto first = keys_.lower_bound(key);
  // Descendants' sort keys begin with key + '\x01', so the range up to key + '\x02' holds the key
  // and its subtree but not a sibling such as "keyx".
  auto last = keys_.lower_bound(key + '\x02');
  keys_.erase(first, last);
}

std::vector<std::string> RegistryTree::Subkeys(std::string_view path) const {
  std::string prefix = SortKey(path) + '\x01';
  std::vector<std::string> names;
  for (auto it = keys_.lower_bound(prefix); it != keys_.end() && it->first.starts_with(prefix); ++it) {
    // SortKey keeps lengths, so prefix.size() also indexes the stored path and names come back in
    // their written spelling; a remaining backslash marks a deeper descendant, which is skipped.
    std::string_view rest = std::string_view(it->second.path).substr(prefix.size());
    if (rest.find('\\') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

}  // namespace tabulo::platform
