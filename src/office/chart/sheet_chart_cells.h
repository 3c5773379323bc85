#pragma once

#include "office/chart/chart_source_data.h"
#include "office/spreadsheet/worksheet.h"

namespace tabulo::office {

// What a cell of a worksheet shows to a chart: a formula shows its cached
// value, rich text its plain text, a boolean TRUE or FALSE; with the cell's
// number format.
ChartCell ShownChartCell(const Worksheet& sheet, CellRef ref);

// A lookup of the shown cells of a sheet, which must outlive it.
ChartCellLookup SheetChartCells(const Worksheet& sheet);

}  // namespace tabulo::office
