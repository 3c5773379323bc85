/*
 * Gives the value and number format a chart sees for a worksheet cell, and wraps that as a lookup
 * bound to one sheet by reference.
 */
#include "office/chart/sheet_chart_cells.h"

#include <string>
#include <type_traits>
#include <variant>

#include "office/spreadsheet/rich_text.h"

namespace tabulo::office {

ChartCell ShownChartCell(const Worksheet& sheet, CellRef ref) {
  ChartCell cell;
  cell.number_format = sheet.FormatAt(ref).number_format;
  // Doubles and strings are kept and booleans become text. Any other alternative leaves cell.value
  // as a default ChartCell holds it.
  auto shown = [&cell](const auto& value) {
    using Value = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, double> || std::is_same_v<Value, std::string>) {
      cell.value = value;
    } else if constexpr (std::is_same_v<Value, bool>) {
      cell.value = std::string(value ? "TRUE" : "FALSE");
    }
  };
  const CellValue value = sheet.ValueAt(ref);
  // A formula is shown through its cached result, visited the same way.
  if (const auto* formula = std::get_if<Formula>(&value)) {
    std::visit(shown, formula->cached);
  } else if (const auto* runs = std::get_if<RichText>(&value)) {
    cell.value = PlainText(*runs);
  } else {
    std::visit(shown, value);
  }
  return cell;
}

ChartCellLookup SheetChartCells(const Worksheet& sheet) {
  // The sheet is captured by reference, not copied.
  return [&sheet](CellRef ref) { return ShownChartCell(sheet, ref); };
}

}  // namespace tabulo::office
