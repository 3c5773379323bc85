/*
 * Writes values and merged headings into the table's cells and applies cell styles; the annotation
 * writers sit here too. AddCell places a width by height block at offsets from the table origin
 * (x, y), merges it, then writes its text through WriteCellText and its style through ApplyStyle.
 * Failures in those two steps are absorbed, so the layout continues. WriteCellText adjusts the
 * number format already on the cell before it decides between a number and typed text.
 */
#include <exception>

#include "platform/variant.h"
#include "scripts/excel/annotation_html.h"
#include "scripts/excel/ctable_render.h"
#include "scripts/excel/line_breaks.h"
#include "scripts/excel/logic_error.h"
#include "scripts/excel/sheet_range.h"
#include "scripts/excel/typed_input.h"
#include "scripts/shared/html_runs.h"

namespace tabulo::excel {

CellRange CTableRender::AddCell(TableState& table, std::int64_t column_offset, std::int64_t row_offset,
                                std::int64_t width, std::int64_t height, std::string_view text,
                                std::optional<CellStyle> style, bool is_value, bool is_decimal) {
  // Offsets are 0-based from the origin and sizes are at least 1; offsets column 2, row 0 with
  // width 3 and height 1 at x 0, y 5 give row 6, columns 3 to 5.
  if (column_offset < 0 || row_offset < 0 || width < 1 || height < 1)
    RaiseLogicError("AddCell", "Invalid argument");
  const std::int64_t row = table.y + row_offset + 1;
  const std::int64_t column = table.x + column_offset + 1;
  CellRange range = RequireSheetRange("AddCell", row, column, row + height - 1, column + width - 1);
  ExcelWorksheet& sheet = *table.sheet;
  // The merge comes first, so text written to the top left cell shows across the block.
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
  return range;
}

void CTableRender::WriteCellText(TableState& table, const CellRange& range, std::string_view text,
                                 bool is_value, bool is_decimal) {
  ExcelWorksheet& sheet = *table.sheet;
  // Read from the top left cell only; "" stands for General.
  std::string format = sheet.NumberFormat(range.first);
  // A base of 457 in a percentage row must not show as 45700%.
  if (table.show_percent_signs && !format.empty() && format.back() == '%' &&
      (text.empty() || text.back() != '%')) {
    // Only the trailing '%' is dropped, so "0%" becomes "0". It is set on the whole range.
    format.pop_back();
    sheet.SetNumberFormat(range, format);
  }
  // Empty text writes nothing, but the format change above stays.
  if (text.empty()) return;
  // Conversion is attempted only for decimal values, or when the cell's format has a decimal
  // point. It is used only when it succeeds and yields a double (R8); otherwise the text goes
  // through typed input below.
  if (is_value && (is_decimal || format.find('.') != std::string::npos)) {
    platform::Variant number;
    std::string argument(text);
    if (platform::Succeeded(exporter_->ConvertLocaleStringToDouble(argument.c_str(), &number)) &&
        number.type() == platform::VarType::R8) {
      sheet.SetNumber(range.first, number.r8());
      return;
    }
  }
  // Integers, labels and failed conversions all land here, read with typed_input_lcid_.
  WriteTypedText(sheet, range.first, text, typed_input_lcid_);
}

void CTableRender::ApplyStyle(ExcelWorksheet& sheet, const CellRange& range, CellStyle style) {
  // Named styles when Excel styles are on; otherwise a direct format that carries the wrap
  // setting.
  if (settings_.use_excel_styles) {
    sheet.SetStyle(range, StyleName(style));
  } else {
    sheet.SetFormat(range, StyleFormat(style, settings_.wrap_label_text));
  }
  // Only the range's first column is recorded; as a set, a column styled many times is kept once.
  if (style == CellStyle::kVariableTextSide) side_variable_columns_.insert(range.first.column);
}

void CTableRender::WriteAnnotations(TableState& table, std::initializer_list<std::string_view> positions,
                                    CellStyle style) {
  // Positions are written in the order given, each below the rows of the previous one.
  for (std::string_view position : positions) {
    for (const xml::Node& annotations : table.node.ChildElements()) {
      if (annotations.Name() != "Annotations") continue;
      std::optional<xml::Node> found;
      for (const xml::Node& annotation : annotations.ChildElements()) {
        if (annotation.Name() == "Annotation" && annotation.Attribute("Position").value_or("") == position) {
          found = annotation;
          break;
        }
      }
      if (found) WriteAnnotation(table, AttributeOrEmpty(*found, "Text"), style);
      // Stops after the first Annotations element, found or not.
      break;
    }
    RefreshScreen();
  }
}

void CTableRender::WriteAnnotation(TableState& table, std::string_view text, CellStyle style) {
  // Nothing is written for an empty or missing Text.
  if (text.empty()) return;
  if (settings_.use_formatted_annotations) {
    WriteFormattedAnnotation(table, text, style);
  } else {
    WritePlainAnnotation(table, text, style);
  }
}

void CTableRender::WriteFormattedAnnotation(TableState& table, std::string_view text, CellStyle style) {
  // What Excel's paste of the annotation's HTML gives: one row per line,
  // the character formats kept as rich text.
  std::vector<scripts::RunLine> lines =
      scripts::HtmlToRunLines(AnnotationHtml(text, settings_.use_excel_styles));
  if (lines.empty()) return;
  ExcelWorksheet& sheet = *table.sheet;
  const std::int64_t line_count = static_cast<std::int64_t>(lines.size());
  // One row per line in column x+1, starting below table.y.
  CellRange range =
      RequireSheetRange("AddAnnotation", table.y + 1, table.x + 1, table.y + line_count, table.x + 1);
  if (settings_.use_excel_styles) sheet.SetStyle(range, StyleName(style));
  // The row count equals lines.size(), so the index stays within lines.
  for (std::int32_t i = 0; i < range.RowCount(); ++i) {
    sheet.SetRichText(CellRef{range.first.row + i, range.first.column}, lines[static_cast<std::size_t>(i)]);
  }
  sheet.AutoFitRows(range.first.row, range.last.row);
  table.y += line_count;
}

void CTableRender::WritePlainAnnotation(TableState& table, std::string_view text, CellStyle style) {
  ExcelWorksheet& sheet = *table.sheet;
  // Re-evaluated after each row advance, so it always targets the row below table.y.
  auto target = [&table] {
    return RequireSheetRange("AddAnnotation", table.y + 1, table.x + 1, table.y + 1, table.x + 1);
  };
  CellRange cell = target();
  sheet.SetNumberFormat(cell, kTextFormat);
  std::vector<std::string_view> pieces = SplitAtLineBreaks(text);
  // All but the last piece take a row, even when empty.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (!pieces[i].empty()) sheet.SetText(cell.first, pieces[i]);
    ApplyStyle(sheet, cell, style);
    table.y += 1;
    cell = target();
    sheet.SetNumberFormat(cell, kTextFormat);
  }
  // The text after the last break (the whole text when it has none).
  if (!pieces.back().empty()) {
    // The row is counted only when the last piece has text.
    sheet.SetText(cell.first, pieces.back());
    table.y += 1;
    ApplyStyle(sheet, cell, style);
  }
}

}  // namespace tabulo::excel
