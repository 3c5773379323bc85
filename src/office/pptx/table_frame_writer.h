#pragma once

#include <cstdint>
#include <string_view>

#include "office/presentation/slide_shape.h"

namespace tabulo::office {

class XmlWriter;

// A native table on a slide: a graphic frame holding a:tbl, one a:tc per
// grid cell (covered cells included, as PowerPoint writes merges).
void WriteTableFrame(XmlWriter& xml, std::uint32_t id, std::string_view name, const TableShape& shape);

}  // namespace tabulo::office
