#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabulo::scripts {

// A piece of text with its own character format. Members left unset take
// the font of whatever the text is placed in (a cell, a text box, a
// paragraph), so a style applied there keeps showing through.
struct TextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<std::uint32_t> colour;  // 0xRRGGBB
  std::optional<double> size;           // points
  std::optional<std::string> font_name;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// One line of formatted text: a worksheet row, a paragraph.
using RunLine = std::vector<TextRun>;

}  // namespace tabulo::scripts
