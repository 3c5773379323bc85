/*
 * Reads a registry editor export, held as UTF-16LE bytes, into sections that map lower-cased value
 * names to a type code and raw bytes. ReadOverrideFile checks the byte-order mark, decodes to
 * UTF-8 and has Lines join continued lines. It then checks the header and the empty second line
 * and walks the rest. A bracketed header opens a section when its name starts with the prefix, and
 * AddValue parses each following line through Quoted, Data and HexBytes until one fails to parse.
 */
#include "frame/override_file.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/text_encoding.h"

namespace tabulo::frame {
namespace {

constexpr std::string_view kHeader = "windows registry editor version 5.00";

// Lines ending with CR LF; a backslash before the CR continues the line on
// the next, whose first two characters (the editor's indent) are dropped.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  bool continued = false;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    std::string_view line = text.substr(0, end);
    // Without a CR LF the rest of the text is the last line, and the loop ends after it.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    if (continued) {
      // A continuation shorter than two characters adds nothing.
      lines.back() += line.substr(std::min<std::size_t>(2, line.size()));
    } else {
      lines.emplace_back(line);
    }
    // Checked after every append, so a chain of continued lines keeps joining: "hex:01,\" followed
    // by "  02" gives "hex:01,02".
    continued = lines.back().ends_with('\\');
    if (continued) lines.back().pop_back();
  }
  return lines;
}

// Text up to the next double quote, starting after the opening one.
std::optional<std::string_view> Quoted(std::string_view text, std::size_t& at) {
  // On success `at` moves past the closing quote, which is the first quote after the opening one;
  // on failure `at` is left as it was.
  if (at >= text.size() || text[at] != '"') return std::nullopt;
  std::size_t close = text.find('"', at + 1);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inside = text.substr(at + 1, close - at - 1);
  at = close + 1;
  return inside;
}

// Comma-separated hex bytes, each at most FF. An empty item, as in "01,,02", or any non-hex
// character rejects the whole list; empty data gives no bytes, and a trailing comma is accepted.
std::optional<std::string> HexBytes(std::string_view data) {
  std::string bytes;
  while (!data.empty()) {
    std::size_t comma = data.find(',');
    std::string_view item = data.substr(0, comma);
    unsigned value = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value, 16);
    if (error != std::errc() || end != item.data() + item.size() || value > 0xFF) return std::nullopt;
    bytes += static_cast<char>(value);
    data = comma == std::string_view::npos ? std::string_view() : data.substr(comma + 1);
  }
  return bytes;
}

// The type code is 1 for a quoted string, taken as is up to its closing quote, and 4 for dword,
// stored as four little-endian bytes (dword:0000012c gives 2c 01 00 00). It is 3 for plain hex and
// t for hex(t); any other form is rejected.
std::optional<CRegistryReader::FileValue> Data(std::string_view data) {
  std::size_t at = 0;
  if (std::optional<std::string_view> text = Quoted(data, at))
    return CRegistryReader::FileValue{1, std::string(*text)};
  if (data.starts_with("dword:")) {
    std::uint32_t value = 0;
    std::string_view digits = data.substr(6);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    return CRegistryReader::FileValue{4, bytes};
  }
  std::uint32_t type = 3;
  if (data.starts_with("hex:")) {
    data.remove_prefix(4);
  } else if (data.starts_with("hex(") && data.size() > 6 && data.substr(5, 2) == "):") {
    // Only the one digit between the parentheses is read, and "):" must follow it: "hex(7):41,00"
    // gives type 7 and the bytes 41 00.
    auto [end, error] = std::from_chars(data.data() + 4, data.data() + 5, type, 16);
    if (error != std::errc()) return std::nullopt;
    data.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  std::optional<std::string> bytes = HexBytes(data);
  if (!bytes) return std::nullopt;
  return CRegistryReader::FileValue{type, std::move(*bytes)};
}

// A value line: "name"=data or @=data. Anything else ends the section.
bool AddValue(std::string_view line, CRegistryReader::FileSection& section) {
  std::size_t at = 0;
  std::string name;
  if (line.starts_with('@')) {
    at = 1;
  } else if (std::optional<std::string_view> quoted = Quoted(line, at)) {
    name = *quoted;
  } else {
    return false;
  }
  if (at >= line.size() || line[at] != '=') return false;
  std::optional<CRegistryReader::FileValue> value = Data(line.substr(at + 1));
  if (!value) return false;
  // Names are stored lower-cased, so a later line with the same name in any case replaces the
  // earlier value; "@" stores under the empty name.
  section[LowerAscii(name)] = std::move(*value);
  return true;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return lower;
}

std::optional<std::map<std::string, CRegistryReader::FileSection>> ReadOverrideFile(std::string_view bytes,
                                                                                    std::string_view prefix) {
  if (!bytes.starts_with("\xFF\xFE")) return std::nullopt;
  bytes.remove_prefix(2);
  std::optional<std::string> text = platform::Utf16LeToUtf8(bytes.substr(0, bytes.size() & ~std::size_t{1}));
  if (!text) return std::nullopt;
  std::vector<std::string> lines = Lines(*text);
  // The header compares without regard to case, and the line after it must be empty.
  if (lines.size() < 2 || LowerAscii(lines[0]) != kHeader || !lines[1].empty()) return std::nullopt;
  std::map<std::string, CRegistryReader::FileSection> sections;
  CRegistryReader::FileSection* current = nullptr;
  bool skipping = false;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // A value line extends the open section. Any other line closes it, so values after a blank or
    // unparsable line are dropped until the next matching header.
    if (current != nullptr && AddValue(line, *current)) continue;
    current = nullptr;
    // A section outside the prefix is passed over line by line, headers included, until an empty
    // line.
    if (skipping) {
      skipping = !line.empty();
      continue;
    }
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
    std::string name = LowerAscii(line.substr(1, line.size() - 2));
    if (name.starts_with(prefix)) {
      // operator[] merges repeated headers of one section into the same map entry.
      current = &sections[name];
    } else {
      skipping = true;
    }
  }
  return sections;
}

}  // namespace tabulo::frame
