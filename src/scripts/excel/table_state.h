#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "scripts/excel/excel_operations.h"
#include "scripts/excel/table_leaf.h"
#include "scripts/shared/value_rows.h"
#include "xml/document.h"

namespace tabulo::excel {

enum class AxisKind { kTop, kSide };

// What the layout of one table keeps while it runs. Offsets are 0-based.
struct TableState {
  explicit TableState(xml::Node table) : node(table) {}

  xml::Node node;
  ExcelWorksheet* sheet = nullptr;
  std::optional<xml::Node> side_axis;
  std::optional<xml::Node> top_axis;
  std::int64_t x = 0;  // column and row where the next output goes
  std::int64_t y = 0;
  std::int64_t table_x = 0;  // where the table body begins
  std::int64_t table_y = 0;
  std::int64_t side_depth = 0;
  std::int64_t top_depth = 0;
  bool column_headings = false;
  std::int64_t rows = 1;
  std::int64_t columns = 1;
  bool populated = false;
  bool profile = false;
  std::int64_t cell_items = 1;
  std::int64_t table_cell_items = 1;
  std::int64_t current_cell_item = 0;
  bool merging = false;
  std::int64_t col_prop_index = -1;
  bool show_percent_signs = true;
  std::vector<TableLeaf> side_leaves;
  std::vector<TableLeaf> top_leaves;
  std::int64_t data_offset = 0;
  std::int64_t worksheet_offset = 0;
  scripts::ValueRows values;  // the rows of CellValues
  std::vector<xml::Node> cell_item_nodes;
};

}  // namespace tabulo::excel
