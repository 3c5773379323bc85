#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabulo::office {

// A text colour: an RGB value, or the colour scheme's text colour (tx1),
// which follows the theme.
struct TextColour {
  std::optional<std::uint32_t> rgb{};  // 0xRRGGBB
  bool scheme_text = false;

  static TextColour Rgb(std::uint32_t value) { return {value, false}; }
  static TextColour SchemeText() { return {std::nullopt, true}; }
  friend bool operator==(const TextColour&, const TextColour&) = default;
};

// A run of text with one formatting. Unset properties follow the
// placeholder, table or master the text sits in. A line-break run is a
// break within the paragraph; its text is ignored.
struct SlideTextRun {
  std::string text{};
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<double> size{};  // points, 1 to 4000
  std::string font{};            // empty: the theme's
  std::optional<TextColour> colour{};
  bool line_break = false;

  static SlideTextRun LineBreak() {
    SlideTextRun run;
    run.line_break = true;
    return run;
  }
  friend bool operator==(const SlideTextRun&, const SlideTextRun&) = default;
};

enum class TextAlignment { kLeft, kCenter, kRight };
enum class VerticalAnchor { kTop, kMiddle, kBottom };

struct TextParagraph {
  std::vector<SlideTextRun> runs{};
  std::optional<TextAlignment> alignment{};

  friend bool operator==(const TextParagraph&, const TextParagraph&) = default;
};

// The text of a shape. Without paragraphs it is written as one empty
// paragraph, the least a reader accepts.
struct TextBody {
  std::vector<TextParagraph> paragraphs{};
  bool wrap = true;
  VerticalAnchor anchor = VerticalAnchor::kTop;

  friend bool operator==(const TextBody&, const TextBody&) = default;
};

// A body of one paragraph of one run.
TextBody PlainTextBody(std::string text);

// Throws std::invalid_argument for a font size outside 1 to 4000 points or
// not finite, or a colour beyond 0xFFFFFF.
void CheckTextRun(const SlideTextRun& run);
void CheckTextBody(const TextBody& body);

}  // namespace tabulo::office
