#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "office/package/byte_sink.h"
#include "office/package/package.h"
#include "office/presentation/presentation.h"

namespace tabulo::office {

// Writes a presentation as a .pptx package into a sink, slide by slide:
// each slide part goes out with its charts and their embedded workbooks,
// so slides may be written while later ones are still being built (see
// PresentationFile). Master, layouts and theme go first; presentation.xml,
// the properties parts and the document properties at the end.
class PptxWriter {
 public:
  PptxWriter(const Presentation& presentation, ByteSink& sink);

  // Writes every slide before `end` (0-based) not written yet.
  void WriteSlidesBefore(std::size_t end);
  std::size_t SlidesWritten() const { return slide_ids_.size(); }

  // Writes the remaining slides and the presentation-wide parts, and ends
  // the package.
  void Finish();

 private:
  void WriteMasterAndLayouts();
  void WriteSlide(std::size_t index);
  std::string WriteChart(const std::string& slide_part, const SlideChart& chart);

  const Presentation& presentation_;
  Package package_;
  std::string master_id_;
  std::vector<std::string> layout_parts_;
  std::vector<std::string> slide_ids_;
};

// The whole presentation into a sink.
void WritePresentation(const Presentation& presentation, ByteSink& sink);

}  // namespace tabulo::office
