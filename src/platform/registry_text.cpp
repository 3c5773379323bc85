/*
 * Converts between the registry editor's export text and a RegistryTree. Parsing decodes the
 * UTF-16LE bytes to UTF-8, joins backslash-continued lines and checks the header. It then applies
 * each line in order, carrying the current section's key from line to line. Writing renders every
 * key as a section in the tree's order and encodes the result back to UTF-16LE behind the
 * byte-order mark. Input errors name the 1-based line where the logical line starts.
 */
#include "platform/registry_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/text_encoding.h"

namespace tabulo::platform {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kByteOrderMark = "\xFF\xFE";
constexpr std::array<std::string_view, 5> kRoots = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HKEY_CURRENT_CONFIG"};
constexpr std::size_t kWrapColumn = 76;

struct Line {
  int number;
  std::string text;
};

std::string Utf8OfFile(std::string_view bytes) {
  if (!bytes.starts_with(kByteOrderMark))
    throw RegistryFormatError(1, "not UTF-16LE text with a byte-order mark");
  std::optional<std::string> text = Utf16LeToUtf8(bytes.substr(kByteOrderMark.size()));
  if (!text) throw RegistryFormatError(1, "not valid UTF-16LE text");
  return *text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// Physical lines joined where one ends with a backslash.
std::vector<Line> LogicalLines(std::string_view text) {
  std::vector<Line> lines;
  bool continued = false;
  // number counts physical lines; a joined logical line keeps the number of its first physical
  // line, so errors point to where it begins.
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A text ending in '\n' leaves nothing after it, so no empty line is added at the end.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    // Both CRLF and LF line ends are accepted.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (continued) {
      // Leading blanks of a continuation are dropped, so "hex:01,\" followed by "  02" becomes
      // "hex:01,02".
      lines.back().text += TrimLeft(line);
    } else {
      lines.push_back({number, std::string(line)});
    }
    continued = lines.back().text.ends_with('\\');
    if (continued) lines.back().text.pop_back();
  }
  return lines;
}

void CheckKeyName(const Line& line, std::string_view path) {
  // The root is the text before the first backslash, compared without regard to case; an empty
  // path such as "[]" gives an empty root and is rejected.
  std::string_view root = path.substr(0, path.find('\\'));
  bool known = std::ranges::any_of(kRoots, [&](std::string_view r) { return RegistryNamesEqual(r, root); });
  if (!known) throw RegistryFormatError(line.number, "unknown root key '" + std::string(root) + "'");
  // A doubled or trailing backslash would leave an empty key name, so "HKEY_USERS\A\" is rejected.
  if (path.find("\\\\") != std::string_view::npos || path.ends_with('\\')) {
    throw RegistryFormatError(line.number, "empty key name in '" + std::string(path) + "'");
  }
}

// A quoted text with \\ and \" escapes starting at text[at]; at ends after
// the closing quote.
std::string QuotedText(const Line& line, std::string_view text, std::size_t& at) {
  std::string out;
  // at starts on the opening quote, which ++at skips.
  for (++at; at < text.size(); ++at) {
    char c = text[at];
    if (c == '"') {
      ++at;
      return out;
    }
    // A backslash takes the next character as it is, whatever it is; a backslash as the last
    // character is kept, and the missing closing quote then throws.
    if (c == '\\' && at + 1 < text.size()) c = text[++at];
    out += c;
  }
  throw RegistryFormatError(line.number, "a quoted text has no closing quote");
}

std::vector<std::uint8_t> HexBytes(const Line& line, std::string_view data) {
  std::vector<std::uint8_t> bytes;
  while (!data.empty()) {
    std::size_t comma = data.find(',');
    // Only leading blanks are trimmed, so "0a, ff" gives {0x0a, 0xff} but "0a ,ff" fails.
    std::string_view item = TrimLeft(data.substr(0, comma));
    unsigned value = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value, 16);
    // Each item must be one or two hex digits with nothing after them; an empty item, as in
    // "01,,02", is rejected.
    if (error != std::errc() || end != item.data() + item.size() || item.empty() || item.size() > 2) {
      throw RegistryFormatError(line.number, "'" + std::string(item) + "' is not a hexadecimal byte");
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
    // A trailing comma leaves data empty, so "01," reads as one byte; empty data gives no bytes.
    if (comma == std::string_view::npos) break;
    data.remove_prefix(comma + 1);
  }
  return bytes;
}

RegistryValue Dword(const Line& line, std::string name, std::string_view digits) {
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // Eight digits at most, so the value always fits a uint32: "0000002a" gives 42.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits.size() > 8) {
    throw RegistryFormatError(line.number, "'" + std::string(digits) + "' is not a dword");
  }
  return RegistryValue::Dword(std::move(name), value);
}

// hex:, or hex(n): with the type number in hexadecimal.
RegistryValue Binary(const Line& line, std::string name, std::string_view data) {
  RegistryType type = RegistryType::kBinary;
  // The type number sits between "hex(" and "):" in hexadecimal, e.g. "hex(7):" gives type 7. The
  // check on end requires the digits to fill the parentheses, so "hex():" fails.
  if (data.starts_with("hex(")) {
    std::size_t close = data.find("):");
    unsigned number = 0;
    auto [end, error] = std::from_chars(
        data.data() + 4, data.data() + (close == std::string_view::npos ? 4 : close), number, 16);
    if (close == std::string_view::npos || error != std::errc() || end != data.data() + close) {
      throw RegistryFormatError(line.number, "a hex(n): value needs its type number");
    }
    // The number is kept even when no enumerator of RegistryType has it; the writer writes it back
    // in hex(n) form.
    type = static_cast<RegistryType>(number);
    data.remove_prefix(close + 2);
  } else {
    data.remove_prefix(4);
  }
  return {std::move(name), type, {}, HexBytes(line, data)};
}

struct ParsedValue {
  RegistryValue value;
  // Set for "name"=-, where value carries only the name to delete.
  bool remove = false;
};

ParsedValue ValueLine(const Line& line) {
  std::string_view text = line.text;
  std::size_t at = 0;
  std::string name;
  // "@" names the key's default value, stored with an empty name.
  if (text.starts_with('@')) {
    at = 1;
  } else if (text.starts_with('"')) {
    name = QuotedText(line, text, at);
  } else {
    throw RegistryFormatError(line.number, "expected a key in brackets or a value");
  }
  // No blanks may stand between the name and "=".
  if (at >= text.size() || text[at] != '=')
    throw RegistryFormatError(line.number, "expected '=' after the value name");
  std::string_view data = text.substr(at + 1);
  if (data == "-") return {RegistryValue::String(std::move(name), {}), true};
  if (data.starts_with('"')) {
    std::size_t from = 0;
    std::string value = QuotedText(line, data, from);
    // The string must end the line; anything after its closing quote is an error.
    if (from != data.size()) throw RegistryFormatError(line.number, "text after the closing quote");
    return {RegistryValue::String(std::move(name), std::move(value))};
  }
  if (data.starts_with("dword:")) return {Dword(line, std::move(name), data.substr(6))};
  if (data.starts_with("hex")) return {Binary(line, std::move(name), data)};
  throw RegistryFormatError(line.number, "unknown value type");
}

// Applies one line after the header; `key` is the current section.
void ApplyLine(RegistryTree& tree, const Line& line, std::string& key) {
  std::string_view text = line.text;
  // Blank lines and lines starting with ';' are skipped. Leading blanks are not trimmed, so an
  // indented line is parsed as it is.
  if (text.empty() || text.starts_with(';')) return;
  if (text.starts_with('[')) {
    if (!text.ends_with(']')) throw RegistryFormatError(line.number, "a key name has no closing bracket");
    bool remove = text.starts_with("[-");
    // This cuts off "[" or "[-" and the closing "]": "[-HKEY_USERS\A]" gives "HKEY_USERS\A".
    std::string_view path = text.substr(remove ? 2 : 1, text.size() - (remove ? 3 : 2));
    CheckKeyName(line, path);
    if (remove) {
      tree.DeleteTree(path);
      // Clearing the section makes any value line after a deletion fail until the next "[key]".
      key.clear();
    } else {
      // The key keeps the spelling it had when first created, so a later header in another case
      // still refers to it.
      key = tree.CreateKey(path).path;
    }
    return;
  }
  if (key.empty()) throw RegistryFormatError(line.number, "a value outside any key");
  ParsedValue parsed = ValueLine(line);
  if (parsed.remove) {
    tree.DeleteValue(key, parsed.value.name);
  } else {
    tree.SetValue(key, std::move(parsed.value));
  }
}

std::string Escaped(std::string_view text) {
  // The reader splits lines at '\n' and has no escape for line breaks, so such text could not be
  // read back.
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    throw std::invalid_argument("a registry text cannot hold a line break");
  }
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string HexData(std::string prefix, const std::vector<std::uint8_t>& bytes) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string out = std::move(prefix);
  // column counts the characters on the current output line; each byte adds three, its two digits
  // and a comma.
  std::size_t column = out.size();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) out += ',';
    // The break comes before a byte whose digits and comma would pass kWrapColumn. With an
    // 11-character prefix such as "Data"=hex: in quotes, the 22nd byte gives 11 + 63 + 3 = 77 >
    // 76, so the first line holds 21 bytes. Each continuation line, indented by two blanks, holds
    // 24.
    if (i > 0 && column + 3 > kWrapColumn) {
      // The comma stays before the backslash, and TrimLeft removes the two blanks when the line is
      // read back.
      out += "\\\r\n  ";
      column = 2;
    }
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
    column += 3;
  }
  return out;
}

std::string ValueText(const RegistryValue& value) {
  std::string line = value.name.empty() ? "@=" : Escaped(value.name) + "=";
  switch (value.type) {
    case RegistryType::kString:
      return line + Escaped(value.text);
    case RegistryType::kDword: {
      std::array<char, 9> digits{};
      // A dword is written as exactly eight lower-case hex digits, zero-padded: 42 gives
      // "dword:0000002a".
      auto end = std::to_chars(digits.data(), digits.data() + 8, value.DwordValue(), 16).ptr;
      std::string text(digits.data(), end);
      return line + "dword:" + std::string(8 - text.size(), '0') + text;
    }
    case RegistryType::kBinary:
      return HexData(line + "hex:", value.bytes);
    // Every other type, including expandable and multi strings, is written as bytes, with the type
    // number in unpadded hex, e.g. "hex(7):".
    default: {
      std::array<char, 9> digits{};
      auto end =
          std::to_chars(digits.data(), digits.data() + 8, static_cast<std::uint32_t>(value.type), 16).ptr;
      return HexData(line + "hex(" + std::string(digits.data(), end) + "):", value.bytes);
    }
  }
}

std::string SectionText(const RegistryKey& key) {
  std::string text = "[" + key.path + "]\r\n";
  // The default value comes first, then the named values in their stored order.
  for (const RegistryValue& value : key.values) {
    if (value.name.empty()) text += ValueText(value) + "\r\n";
  }
  for (const RegistryValue& value : key.values) {
    if (!value.name.empty()) text += ValueText(value) + "\r\n";
  }
  // A blank line ends each section; keys without values still get a section.
  return text + "\r\n";
}

}  // namespace

RegistryTree ParseRegistryText(std::string_view bytes) {
  std::vector<Line> lines = LogicalLines(Utf8OfFile(bytes));
  // The header is compared without regard to case and must be the very first line; a blank line
  // before it fails.
  if (lines.empty() || !RegistryNamesEqual(lines.front().text, kHeader)) {
    throw RegistryFormatError(1, "the first line is not \"" + std::string(kHeader) + "\"");
  }
  RegistryTree tree;
  std::string key;
  // Index 0 is the header, so lines are applied from 1, with no current section at the start.
  for (std::size_t i = 1; i < lines.size(); ++i) ApplyLine(tree, lines[i], key);
  return tree;
}

std::string WriteRegistryText(const RegistryTree& tree) {
  std::string text = std::string(kHeader) + "\r\n\r\n";
  for (const auto& [sort_key, key] : tree.Keys()) text += SectionText(key);
  std::optional<std::u16string> units = Utf8ToUtf16(text);
  if (!units) throw std::invalid_argument("a registry name or text is not valid UTF-8");
  std::string bytes(kByteOrderMark);
  // Each UTF-16 unit is written low byte first, the UTF-16LE order the parser expects.
  for (char16_t unit : *units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

}  // namespace tabulo::platform
