/*
 * Writes one table cell, or a merged block of cells, into the worksheet. AddCell turns offsets
 * from the table's corner into 1-based sheet coordinates and merges ranges larger than one cell.
 * It then passes the text to WriteCellText and the style to ApplyStyle, ignoring exceptions from
 * either. WriteCellText chooses between a number parsed with the locale and typed text. ApplyStyle
 * uses named styles or direct formats, as the options choose.
 */
#include <exception>

#include "platform/variant.h"
#include "scripts/excel/logic_error.h"
#include "scripts/excel/sheet_range.h"
#include "scripts/excel/typed_input.h"
#include "scripts/excel/worksheet_table.h"

namespace tabulo::excel {

CellRange WorksheetTable::AddCell(TableState& table, std::int64_t column_offset, std::int64_t row_offset,
                                  std::int64_t width, std::int64_t height, std::string_view text,
                                  std::optional<CellStyle> style, bool is_value, bool is_decimal) {
  // Offsets count from zero at the table's corner, and a cell must span at least one row and one
  // column; anything else raises a logic error before the sheet is touched.
  if (column_offset < 0 || row_offset < 0 || width < 1 || height < 1)
    RaiseLogicError("AddCell", "Invalid argument");
  // table.y and table.x mark the zero-based corner, so the +1 gives 1-based sheet positions; for
  // example, y=4 and row_offset=2 give row 7.
  const std::int64_t row = table.y + row_offset + 1;
  const std::int64_t column = table.x + column_offset + 1;
  // The range is inclusive, so a width of 3 starting at column 5 ends at column 7.
  CellRange range = RequireSheetRange("AddCell", row, column, row + height - 1, column + width - 1);
  ExcelWorksheet& sheet = *table.sheet;
  if (!range.IsSingleCell()) sheet.Merge(range);
  // From here a failure leaves the cell as far as it got.
  try {
    WriteCellText(table, range, text, is_value, is_decimal);
  } catch (const std::exception&) {
  }
  if (style) {
    try {
      ApplyStyle(sheet, range, *style);
    } catch (const std::exception&) {
    }
  }
  // The range is returned even when writing or styling failed, so a caller can still format the
  // cell.
  return range;
}

void WorksheetTable::WriteCellText(TableState& table, const CellRange& range, std::string_view text,
                                   bool is_value, bool is_decimal) {
  ExcelWorksheet& sheet = *table.sheet;
  // The format is read from the range's first cell, which is where the value is written.
  std::string format = sheet.NumberFormat(range.first);
  // A base of 457 in a percentage row must not show as 45700%.
  if (table.show_percent_signs && !format.empty() && format.back() == '%' &&
      (text.empty() || text.back() != '%')) {
    // Only the trailing '%' is dropped, so the decimals of the format survive; for example, "0.0%"
    // becomes "0.0".
    format.pop_back();
    sheet.SetNumberFormat(range, format);
  }
  // Empty text still gets its format corrected above, but it is written only when the options ask
  // for empty values.
  if (text.empty() && !options_.write_empty_values) return;
  if (is_value && (is_decimal || format.find('.') != std::string::npos)) {
    platform::Variant number;
    // The copy gives the conversion a null-terminated string, which a string_view does not
    // guarantee.
    std::string argument(text);
    if (platform::Succeeded(exporter_.ConvertLocaleStringToDouble(argument.c_str(), &number)) &&
        number.type() == platform::VarType::R8) {
      sheet.SetNumber(range.first, number.r8());
      return;
    }
  }
  // Text that is not stored as a number, including a failed or non-double conversion, is written
  // here with the typed-input locale.
  WriteTypedText(sheet, range.first, text, typed_input_lcid_);
}

void WorksheetTable::ApplyStyle(ExcelWorksheet& sheet, const CellRange& range, CellStyle style) {
  if (options_.use_named_styles) {
    sheet.SetStyle(range, StyleName(style));
  } else {
    sheet.SetFormat(range, StyleFormat(style, options_.wrap_label_text));
  }
  if (style == CellStyle::kVariableTextSide) side_variable_columns_.insert(range.first.column);
}

}  // namespace tabulo::excel
