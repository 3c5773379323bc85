#pragma once

#include <string>
#include <string_view>

namespace tabulo::testing {

// ASCII text as the bytes of a UTF-16LE file with its byte-order mark, as
// the registry editor writes its files.
inline std::string Utf16File(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

}  // namespace tabulo::testing
