/*
 * Converts Guid values to and from the braced registry form. ToString prints the four fields as
 * uppercase hex in that layout, and ParseGuid first checks the text against a fixed shape and then
 * reads each field with from_chars.
 */
#include "platform/guid.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace tabulo::platform {

std::string Guid::ToString() const {
  char text[40];
  // The 38 characters of the registry form plus the terminator fit in the 40-byte buffer.
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1,
                data2, data3, data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6],
                data4[7]);
  return text;
}

namespace {

template <typename Number>
bool ReadHex(std::string_view text, std::size_t at, std::size_t digits, Number& out) {
  const char* first = text.data() + at;
  auto [end, error] = std::from_chars(first, first + digits, out, 16);
  return error == std::errc() && end == first + digits;
}

}  // namespace

std::optional<Guid> ParseGuid(std::string_view text) {
  constexpr std::string_view kShape = "{........-....-....-....-............}";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] != '.' && text[i] != kShape[i]) return std::nullopt;
    // Every placeholder must be a hex digit, so from_chars below never meets a sign or any other
    // character.
    if (kShape[i] == '.' && std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return std::nullopt;
  }
  Guid guid;
  bool ok = ReadHex(text, 1, 8, guid.data1) && ReadHex(text, 10, 4, guid.data2) && ReadHex(text, 15, 4, guid.data3);
  // These are the starts of the eight two-digit bytes; the jump from 22 to 25 skips the hyphen
  // that follows the fourth group.
  constexpr std::size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (std::size_t i = 0; i < 8 && ok; ++i) ok = ReadHex(text, kByteAt[i], 2, guid.data4[i]);
  if (!ok) return std::nullopt;
  return guid;
}

}  // namespace tabulo::platform
