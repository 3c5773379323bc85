/*
 * Writes a table's header and footer annotations down the sheet from the current write position,
 * one row per line, and moves table.y past the rows it writes. WriteAnnotations takes the
 * requested positions in order and finds each one's Annotation element. WriteAnnotation then picks
 * the writer from the settings: rich text built from the annotation's HTML, or plain text split at
 * line breaks.
 */
#include "scripts/excel/annotation_html.h"
#include "scripts/excel/ctable_render.h"
#include "scripts/excel/line_breaks.h"
#include "scripts/excel/logic_error.h"
#include "scripts/excel/sheet_range.h"
#include "scripts/shared/html_runs.h"

namespace tabulo::excel {

void CTableRender::WriteAnnotations(TableState& table, std::initializer_list<std::string_view> positions,
                                    CellStyle style) {
  // Each position's rows follow the previous one's, because every writer advances table.y.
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
      // Only the first Annotations child is searched; this break leaves the loop whether or not a
      // match was found, and within it the first Annotation with that Position wins.
      break;
    }
    // Runs after each position, also when nothing was written for it.
    RefreshScreen();
  }
}

void CTableRender::WriteAnnotation(TableState& table, std::string_view text, CellStyle style) {
  // An empty or missing Text writes no row and leaves table.y unchanged.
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
  // Rows y+1 to y+line_count of column x+1; with y 3 and two lines that is rows 4 and 5.
  // RequireSheetRange raises when this runs past the sheet.
  CellRange range =
      RequireSheetRange("AddAnnotation", table.y + 1, table.x + 1, table.y + line_count, table.x + 1);
  if (settings_.use_excel_styles) sheet.SetStyle(range, StyleName(style));
  for (std::int32_t i = 0; i < range.RowCount(); ++i) {
    sheet.SetRichText(CellRef{range.first.row + i, range.first.column}, lines[static_cast<std::size_t>(i)]);
  }
  sheet.AutoFitRows(range.first.row, range.last.row);
  table.y += line_count;
}

void CTableRender::WritePlainAnnotation(TableState& table, std::string_view text, CellStyle style) {
  ExcelWorksheet& sheet = *table.sheet;
  // Reads table.y at each call, so every call follows the row advance made in the loop.
  auto target = [&table] {
    return RequireSheetRange("AddAnnotation", table.y + 1, table.x + 1, table.y + 1, table.x + 1);
  };
  CellRange cell = target();
  sheet.SetNumberFormat(cell, kTextFormat);
  std::vector<std::string_view> pieces = SplitAtLineBreaks(text);
  // Every piece but the last takes a row, even when empty, so a blank line between two breaks
  // stays as an empty styled row.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (!pieces[i].empty()) sheet.SetText(cell.first, pieces[i]);
    layout_->ApplyStyle(sheet, cell, style);
    table.y += 1;
    cell = target();
    sheet.SetNumberFormat(cell, kTextFormat);
  }
  // The text after the last break (the whole text when it has none).
  if (!pieces.back().empty()) {
    sheet.SetText(cell.first, pieces.back());
    table.y += 1;
    layout_->ApplyStyle(sheet, cell, style);
  }
}

}  // namespace tabulo::excel
