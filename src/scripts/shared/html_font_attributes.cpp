/*
 * Parses the SIZE and COLOR attributes of an HTML FONT element. Both first trim surrounding
 * blanks. A size is clamped to 1–7 and looked up in a point table. A colour is matched against the
 * sixteen names without regard to case, and otherwise read as six hex digits with an optional '#'.
 * Input that cannot be parsed gives an empty optional, so callers keep the inherited format.
 */
#include "scripts/shared/html_font_attributes.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/ascii_case.h"

namespace tabulo::scripts {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot fail here, because a non-blank character was already found.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Point sizes of the seven HTML font sizes.
double PointsOfHtmlSize(int size) {
  constexpr std::array<double, 7> kPoints = {8, 10, 12, 14, 18, 24, 36};
  // Clamping makes 0 read as size 1 (8 points) and 9 read as size 7 (36 points).
  if (size < 1) size = 1;
  if (size > 7) size = 7;
  return kPoints[static_cast<std::size_t>(size - 1)];
}

struct NamedColour {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr std::array<NamedColour, 16> kNamedColours = {{{"black", 0x000000},
                                                        {"silver", 0xC0C0C0},
                                                        {"gray", 0x808080},
                                                        {"white", 0xFFFFFF},
                                                        {"maroon", 0x800000},
                                                        {"red", 0xFF0000},
                                                        {"purple", 0x800080},
                                                        {"fuchsia", 0xFF00FF},
                                                        {"green", 0x008000},
                                                        {"lime", 0x00FF00},
                                                        {"olive", 0x808000},
                                                        {"yellow", 0xFFFF00},
                                                        {"navy", 0x000080},
                                                        {"blue", 0x0000FF},
                                                        {"teal", 0x008080},
                                                        {"aqua", 0x00FFFF}}};

}  // namespace

std::optional<double> HtmlFontSizePoints(std::string_view size) {
  size = Trimmed(size);
  if (size.empty()) return std::nullopt;
  int sign = 0;
  if (size.front() == '+' || size.front() == '-') {
    sign = size.front() == '+' ? 1 : -1;
    size.remove_prefix(1);
  }
  int value = 0;
  auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), value);
  // Only a leading number is needed, so "3px" reads as 3, while "" or "x" fail.
  if (error != std::errc{} || end == size.data()) return std::nullopt;
  if (sign == 0) return PointsOfHtmlSize(value);
  // Relative sizes count from 3: "+2" gives 5 (18 points), and "-5" gives -2, which clamps to 1.
  // Numbers above 7 are taken as 7, so "+100" gives 10 and clamps to size 7.
  return PointsOfHtmlSize(value > 7 ? 3 + sign * 7 : 3 + sign * value);
}

std::optional<std::uint32_t> HtmlColour(std::string_view colour) {
  const std::string lower = platform::AsciiLower(Trimmed(colour));
  for (const NamedColour& named : kNamedColours) {
    // lower is compared with the lower-case names, so "Red" matches "red".
    if (named.name == lower) return named.rgb;
  }
  std::string_view hex = lower;
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  // Exactly six hex digits are accepted, so three-digit shorthand fails.
  if (hex.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
  return rgb;
}

}  // namespace tabulo::scripts
