/*
 * Reads a table node's geometry into a TableState and lays out its body on the state's worksheet.
 * ReadGeometry must run first: it sets depths, leaf counts, cell items, the value rows and the
 * column-proportion merge that RenderBody relies on. RenderBody lays out the axes and then the
 * cell values, either once or once per cell item, and moves table.y below what it wrote.
 * AutoFitColumns then fits the columns the table covers.
 */
#include "scripts/excel/worksheet_table.h"

#include <algorithm>

#include "scripts/excel/sheet_range.h"
#include "scripts/excel/table_bounds.h"
#include "scripts/shared/dom_value_rows.h"

namespace tabulo::excel {
namespace {

// Type of the cell item whose letters are merged into another cell item instead of getting rows of
// their own.
constexpr std::string_view kColPropResults = "ColPropResults";

std::int32_t ToCellIndex(std::int64_t value) {
  // Clamps an offset to a column index between 1 and kSheetColumns.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 1, kSheetColumns));
}

}  // namespace

WorksheetTable::WorksheetTable(TableLayoutOptions options, AxisQueries& queries,
                               frame::IOfficeExport& exporter, std::function<void()> refresh_screen)
    : options_(options), queries_(queries), exporter_(exporter), refresh_screen_(std::move(refresh_screen)) {}

// rows and columns are at least 1, even for a missing axis or one with no shown leaves.
void WorksheetTable::ReadGeometry(TableState& table) const {
  table.side_axis = AxisQueries::RootAxis(table.node, "Side");
  table.top_axis = AxisQueries::RootAxis(table.node, "Top");
  if (table.side_axis) {
    table.side_depth = AxisQueries::AxisDepth(*table.side_axis);
    table.rows = std::max<std::int64_t>(1, queries_.ShownLeafCount(*table.side_axis));
  }
  if (table.top_axis) {
    table.top_depth = AxisQueries::AxisDepth(*table.top_axis);
    table.column_headings = AxisQueries::HasColumnHeadings(*table.top_axis);
    // The row of heading ids below the top elements counts as one more level of top depth.
    if (table.column_headings) table.top_depth += 1;
    table.columns = std::max<std::int64_t>(1, queries_.ShownLeafCount(*table.top_axis));
  }
  table.populated = AttributeOrEmpty(table.node, "IsPopulated") == "true";
  table.profile = AttributeOrEmpty(table.node, "Type") == "Profile";
  // Value rows are read only for a populated table, collecting the "row" children of every Layer
  // in document order.
  table.cell_item_nodes = ChildrenOfChildren(table.node, "CellItems", "CellItem");
  if (table.populated) {
    table.cell_items = std::max<std::int64_t>(1, static_cast<std::int64_t>(table.cell_item_nodes.size()));
    std::vector<xml::Node> rows;
    for (const xml::Node& layer : ChildrenOfChildren(table.node, "CellValues", "Layer")) {
      for (const xml::Node& row : layer.ChildElements()) {
        if (row.Name() == "row") rows.push_back(row);
      }
    }
    table.values = scripts::IndexValueRows(rows);
  }
  // Merging needs the option to be set and more than one cell item; the first ColPropResults item
  // found is the one merged.
  if (options_.merge_col_prop_results && table.cell_items > 1) {
    for (std::size_t i = 0; i < table.cell_item_nodes.size(); ++i) {
      if (AttributeOrEmpty(table.cell_item_nodes[i], "Type") == kColPropResults) {
        table.merging = true;
        table.col_prop_index = static_cast<std::int64_t>(i);
        break;
      }
    }
  }
}

bool WorksheetTable::RenderBody(TableState& table) {
  // A table wider than the column limit gets an error text in its first cell, and y moves down by
  // that one row.
  if (table.x + table.columns + table.side_depth > conMaxTableColumns) {
    CellRange first = RequireSheetRange("RenderTable", table.y + 1, table.x + 1, table.y + 1, table.x + 1);
    table.sheet->SetText(first.first, "Table Error Column > " + std::to_string(conMaxTableColumns));
    table.y += 1;
    return false;
  }
  if (table.side_depth == 0 && table.top_depth == 0) return false;
  // Each table shows one cell item, and the merged column-proportion item gets no table of its
  // own. For example, 3 cell items with item 2 merged give tables for items 0 and 1, and y moves
  // by (top_depth + rows) * 2 + 1.
  if (options_.split_cells) {
    table.table_cell_items = 1;
    std::vector<std::int64_t> items;
    for (std::int64_t i = 0; i < table.cell_items; ++i) {
      if (!(table.merging && i == table.col_prop_index)) items.push_back(i);
    }
    for (std::size_t n = 0; n < items.size(); ++n) {
      table.current_cell_item = items[n];
      PopulateAxes(table);
      if (table.populated) PopulateCellValues(table);
      table.y += table.top_depth + table.rows;
      // One blank row between the tables, none after the last one laid out.
      if (n + 1 < items.size()) table.y += 1;
    }
  } else {
    // All cell items are stacked under each side leaf, except the merged one. For example, 4 rows
    // and 3 items with one merged give 8 value rows.
    table.table_cell_items = table.merging ? table.cell_items - 1 : table.cell_items;
    table.current_cell_item = 0;
    PopulateAxes(table);
    if (table.populated) PopulateCellValues(table);
    table.y += table.top_depth + table.rows * table.table_cell_items;
  }
  return true;
}

void WorksheetTable::AutoFitColumns(TableState& table) const {
  // Columns past conMaxTableColumns are never fitted.
  std::int64_t last = std::min(table.x + table.columns + table.side_depth, conMaxTableColumns);
  for (std::int64_t column = 1; column <= last; ++column) {
    std::int32_t index = ToCellIndex(column);
    // side_variable_columns_ collects columns across the whole export, so a column that held a
    // side label in any earlier table keeps its width.
    if (!side_variable_columns_.contains(index)) table.sheet->AutoFitColumn(index);
  }
}

}  // namespace tabulo::excel
