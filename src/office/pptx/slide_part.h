#pragma once

#include <functional>
#include <string>

#include "office/presentation/slide.h"

namespace tabulo::office {

// Writes the parts of a chart (its chart part and its embedded workbook)
// and gives the id of the slide's relationship to the chart part.
using SlideChartWriter = std::function<std::string(const SlideChart&)>;

// The slide part (p:sld): its shapes in order, charts written through
// `write_chart` as they come.
std::string SlidePartXml(const Slide& slide, const SlideChartWriter& write_chart);

}  // namespace tabulo::office
