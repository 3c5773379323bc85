#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/registry_tree.h"

namespace tabulo::platform {

// A registry file that cannot be read: the line (1-based) and what is wrong.
class RegistryFormatError : public std::runtime_error {
 public:
  RegistryFormatError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// Reads a file in the registry editor's export format: UTF-16LE with a
// byte-order mark, the line "Windows Registry Editor Version 5.00", then
// "[key]" sections with "name"=value lines (strings, dword:, hex:, hex(n):),
// "[-key]" and "name"=- deletions, and lines continued with a backslash.
RegistryTree ParseRegistryText(std::string_view bytes);

// The tree in the same format, every key a section, long binary values
// wrapped as the registry editor wraps them. A string holding a line break
// cannot be written and throws std::invalid_argument.
std::string WriteRegistryText(const RegistryTree& tree);

}  // namespace tabulo::platform
