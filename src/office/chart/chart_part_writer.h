#pragma once

#include <string>
#include <string_view>
#include <string_view>

#include "office/chart/chart.h"

namespace tabulo::office {

// The chart part (c:chartSpace) of a chart, the same for a workbook, a
// document or a presentation: its series refer to their cells by formula
// and carry the values those showed, so the chart draws without the data.
// With `external_data_id` (the chart part's relationship to an embedded
// workbook) the part names that workbook as its data (c:externalData), not
// updated on opening.
std::string WriteChartPart(const Chart& chart, std::string_view external_data_id = {});

}  // namespace tabulo::office
