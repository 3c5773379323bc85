#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/cexport.h"
#include "scripts/excel/axis_queries.h"
#include "scripts/excel/cell_styles.h"
#include "scripts/excel/excel_operations.h"
#include "scripts/excel/excel_settings.h"
#include "scripts/excel/table_bounds.h"
#include "scripts/excel/table_state.h"
#include "scripts/excel/worksheet_table.h"
#include "xml/document.h"

namespace tabulo::excel {

// Lays every table of a Tables XML document out on a worksheet of its own:
// annotations, merged axis headings, styles, borders, values with their
// number formats, and page setup; then hands each table to the charts.
// One object serves one export: Initialize, then Render.
class CTableRender {
 public:
  explicit CTableRender(ExcelWorkbook& workbook) : workbook_(workbook) {}

  // Reads the export properties and keeps the export object for the
  // callbacks. Throws frame::OfficeLogicError when the properties XML is
  // not well-formed.
  void Initialize(std::string_view properties_xml, frame::IOfficeExport& exporter);

  // Lays out every table of the document (nullopt stands for a null text).
  // Throws frame::OfficeLogicError. Once tables are being laid out, an error
  // abandons only the step it occurred in (such as one table); the last
  // such error is thrown after the remaining steps have run, so the tables
  // laid out stay in the workbook.
  void Render(std::optional<std::string_view> tables_xml);
  // Called after each table, once its sheets are complete.
  void OnTableFinished(std::function<void()> callback) { table_finished_ = std::move(callback); }

  // Every column that received a side-variable label in this export.
  const std::set<std::int32_t>& SideVariableColumns() const { return layout_->SideVariableColumns(); }

 private:
  // ctable_render.cpp: the document and the table.
  // Parses one document of the tables and prepares it (locale, hidden
  // bases); a text that does not parse raises the logic's error.
  std::optional<xml::Document> LoadDocument(std::string_view text);
  void PrepareDocument(xml::Document& document);
  bool RenderTable(const xml::Node& table);
  void SetUpPage(TableState& table);
  void CreateStyles();
  void RefreshScreen();

  // ctable_render_annotations.cpp: the header and footer annotations.
  void WriteAnnotations(TableState& table, std::initializer_list<std::string_view> positions,
                        CellStyle style);
  void WriteAnnotation(TableState& table, std::string_view text, CellStyle style);
  void WriteFormattedAnnotation(TableState& table, std::string_view text, CellStyle style);
  void WritePlainAnnotation(TableState& table, std::string_view text, CellStyle style);

  // ctable_render_charts.cpp: the hand-over to the chart planning.
  void RenderCharts(const TableState& table);

  ExcelWorkbook& workbook_;
  frame::IOfficeExport* exporter_ = nullptr;
  ExcelSettings settings_;
  AxisQueries queries_;
  std::optional<WorksheetTable> layout_;
  std::int32_t table_index_ = 0;
  std::function<void()> table_finished_;
};

}  // namespace tabulo::excel
