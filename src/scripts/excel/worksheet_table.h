#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "frame/cexport.h"
#include "scripts/excel/axis_queries.h"
#include "scripts/excel/cell_styles.h"
#include "scripts/excel/excel_operations.h"
#include "scripts/excel/table_layout_options.h"
#include "scripts/excel/table_state.h"

namespace tabulo::excel {

inline constexpr double conDefaultColumnWidth = 8.43;
inline constexpr double conDefaultRowHeight = 12.75;
inline constexpr std::int64_t conMaxNetLevels = 8;
inline constexpr double conMinSubElementFontSize = 4;

// Lays one table out on a worksheet: merged axis headings with their styles
// and borders, then the values with their number formats, from the offsets
// the table state holds. Serves Sheetline's table sheets and the worksheets
// embedded in slides; what differs between them comes in the options.
class WorksheetTable {
 public:
  // `refresh_screen` runs after each axis and each value row.
  WorksheetTable(TableLayoutOptions options, AxisQueries& queries, frame::IOfficeExport& exporter,
                 std::function<void()> refresh_screen);

  // The locale in which typed value texts are read as numbers.
  void SetTypedInputLocale(std::uint32_t lcid) { typed_input_lcid_ = lcid; }

  // Depths, leaf counts, cell items and the column-proportion merge.
  void ReadGeometry(TableState& table) const;
  // The axes and values at the table's offsets, Y moved below them. False
  // when nothing was laid out: the table is too wide (its first cell says
  // so) or has no axes.
  bool RenderBody(TableState& table);
  // Fits columns 1 to the table's last to their contents, except the
  // columns that hold a side variable's label anywhere in the export.
  void AutoFitColumns(TableState& table) const;

  CellRange AddCell(TableState& table, std::int64_t column_offset, std::int64_t row_offset,
                    std::int64_t width, std::int64_t height, std::string_view text,
                    std::optional<CellStyle> style, bool is_value = false, bool is_decimal = false);
  void ApplyStyle(ExcelWorksheet& sheet, const CellRange& range, CellStyle style);

  // Every column that received a side-variable label in this export.
  const std::set<std::int32_t>& SideVariableColumns() const { return side_variable_columns_; }

 private:
  // worksheet_table_axes.cpp: the headings of both axes.
  void PopulateAxes(TableState& table);
  void PopulateAxisTraverse(TableState& table, const xml::Node& axis, std::int64_t parent_heading,
                            bool parent_has_values, AxisKind kind);
  std::string VariableText(const xml::Node& axis) const;
  void AddElementCell(TableState& table, const xml::Node& element, std::int64_t depth,
                      std::int64_t element_width, std::int64_t element_depth, AxisKind kind);
  void DrawVariableBorder(TableState& table, std::int64_t depth, std::int64_t width, AxisKind kind);
  xml::Node ElementAt(const xml::Node& axis, std::int64_t heading_index, xml::Node& heading);
  xml::Node SubAxisAt(const xml::Node& axis, std::int64_t index, std::string_view method);
  std::int64_t ValuedLeavesOfInstance(const xml::Node& axis, std::int64_t parent_heading,
                                      bool parent_has_values);
  std::int64_t ValuedLeavesUnder(const xml::Node& axis, std::int64_t heading_index, bool has_values);

  // worksheet_table_values.cpp: the cell values.
  void PopulateCellValues(TableState& table);
  void FormatValueRow(TableState& table, std::int64_t r, std::int64_t t, std::int64_t item,
                      const TableLeaf& side, std::int64_t side_decimals);
  std::string CellItemType(const TableState& table, std::int64_t item) const;
  std::int64_t CellItemDecimals(const TableState& table, std::int64_t item) const;
  static std::string ValueOf(const TableState& table, const TableLeaf& side, std::int64_t position);

  // worksheet_table_cells.cpp: one cell's text.
  void WriteCellText(TableState& table, const CellRange& range, std::string_view text, bool is_value,
                     bool is_decimal);

  TableLayoutOptions options_;
  AxisQueries& queries_;
  frame::IOfficeExport& exporter_;
  std::function<void()> refresh_screen_;
  std::uint32_t typed_input_lcid_ = 1033;
  std::set<std::int32_t> side_variable_columns_;
};

}  // namespace tabulo::excel
