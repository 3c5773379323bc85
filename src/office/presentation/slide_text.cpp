/*
 * Builds plain text bodies, and checks the font sizes and RGB colours of runs before they are
 * stored.
 */
#include "office/presentation/slide_text.h"

#include <cmath>
#include <stdexcept>

namespace tabulo::office {

TextBody PlainTextBody(std::string text) {
  TextBody body;
  body.paragraphs.push_back({{SlideTextRun{std::move(text)}}});
  return body;
}

void CheckTextRun(const SlideTextRun& run) {
  // The negated test also rejects NaN, whose comparisons are all false.
  if (run.size && !(std::isfinite(*run.size) && *run.size >= 1 && *run.size <= 4000)) {
    throw std::invalid_argument("a font size must lie between 1 and 4000 points");
  }
  // Only an RGB value is checked; a scheme text colour carries none.
  if (run.colour && run.colour->rgb && *run.colour->rgb > 0xFFFFFF) {
    throw std::invalid_argument("a text colour must be an RGB value up to FFFFFF");
  }
}

void CheckTextBody(const TextBody& body) {
  for (const TextParagraph& paragraph : body.paragraphs) {
    for (const SlideTextRun& run : paragraph.runs) CheckTextRun(run);
  }
}

}  // namespace tabulo::office
