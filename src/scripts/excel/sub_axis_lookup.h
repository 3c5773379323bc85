#pragma once

#include <cstdint>
#include <string_view>

#include "scripts/excel/axis_queries.h"
#include "xml/document.h"

namespace tabulo::excel {

inline constexpr std::string_view kFailedToFindSubAxis = "Failed to find sub axis ";

// The sub-axis that heading number `index` of the axis's AxisHeadings names.
// Raises "<method>: Failed to find sub axis <name>" when there is none.
xml::Node RequireSubAxis(AxisQueries& queries, const xml::Node& axis, std::int64_t index,
                         std::string_view method);

}  // namespace tabulo::excel
