/*
 * Fills the body of a table with cell values and their number formats. PopulateCellValues first
 * styles the whole value block. It then walks side leaves as rows and top leaves as columns; each
 * side leaf owns table_cell_items consecutive sheet rows, one for each cell item. FormatValueRow
 * formats each such row once, at the first column, and AddCell then writes each value. A top leaf
 * with decimals overrides the format of that single cell. Decimals come from Decimals attributes,
 * where -1 means none were given, and Base or UnweightedBase leaves are made bold.
 */
#include <algorithm>
#include <charconv>

#include "scripts/excel/number_formats.h"
#include "scripts/excel/sheet_range.h"
#include "scripts/excel/worksheet_table.h"

namespace tabulo::excel {
namespace {

// Excel shows at most 30 decimal places.
constexpr std::int64_t kMaxDecimals = 30;

// A leaf without an element is never a base.
bool IsBase(const std::optional<xml::Node>& element) {
  if (!element) return false;
  std::string type = AttributeOrEmpty(*element, "Type");
  return type == "Base" || type == "UnweightedBase";
}

// A Decimals attribute; -1 (not given) when absent or not a number.
std::int64_t DecimalsOf(const std::optional<xml::Node>& node) {
  if (!node) return -1;
  std::string text = AttributeOrEmpty(*node, "Decimals");
  std::int64_t value = -1;
  // from_chars accepts no leading blanks and no '+', and the end check rejects trailing
  // characters; "2" gives 2, while "2x" or " 2" give -1.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return -1;
  // Larger counts are capped; for example, 40 becomes 30.
  return std::min(value, kMaxDecimals);
}

// Turns the -1 convention into an empty optional; the cap in DecimalsOf keeps positive counts
// within int.
std::optional<int> SetDecimals(std::int64_t decimals) {
  if (decimals < 0) return std::nullopt;
  return static_cast<int>(decimals);
}

}  // namespace

std::string WorksheetTable::CellItemType(const TableState& table, std::int64_t item) const {
  // An item outside cell_item_nodes, or an item node without a Type attribute, counts as "Count".
  if (item < 0 || item >= static_cast<std::int64_t>(table.cell_item_nodes.size())) return "Count";
  return table.cell_item_nodes[static_cast<std::size_t>(item)].Attribute("Type").value_or("Count");
}

std::int64_t WorksheetTable::CellItemDecimals(const TableState& table, std::int64_t item) const {
  if (item < 0 || item >= static_cast<std::int64_t>(table.cell_item_nodes.size())) return -1;
  return DecimalsOf(table.cell_item_nodes[static_cast<std::size_t>(item)]);
}

std::string WorksheetTable::ValueOf(const TableState& table, const TableLeaf& side, std::int64_t position) {
  // side.data_index picks the value row, and position is the c-number within it; a missing value
  // reads as an empty string.
  return std::string(table.values.ValueOrEmpty(side.data_index, position));
}

void WorksheetTable::PopulateCellValues(TableState& table) {
  ExcelWorksheet& sheet = *table.sheet;
  const std::int64_t items = table.table_cell_items;
  // Values start below top_depth header rows and to the right of side_depth label columns, shifted
  // to 1-based sheet positions.
  const std::int64_t first_row = table.y + table.top_depth + 1;
  const std::int64_t first_column = table.x + table.side_depth + 1;
  const std::int64_t last_column = table.x + table.side_depth + table.columns;
  // The block is rows × items sheet rows tall; for example, y=0, top_depth 3, 5 rows and 2 items
  // span sheet rows 4 to 13.
  ApplyStyle(sheet,
             RequireSheetRange("PopulateCellValues", first_row, first_column,
                               table.y + table.top_depth + table.rows * items, last_column),
             CellStyle::kValue);
  CellFormat bold;
  bold.bold = true;

  for (std::size_t r = 0; r < table.side_leaves.size(); ++r) {
    const TableLeaf& side = table.side_leaves[r];
    // With first_row 4 and 2 items, side leaf 3 starts at row 10.
    const std::int64_t leaf_row = first_row + static_cast<std::int64_t>(r) * items;
    if (IsBase(side.element)) {
      sheet.SetFormat(
          RequireSheetRange("PopulateCellValues", leaf_row, first_column, leaf_row + items - 1, last_column),
          bold);
    }
    const std::int64_t side_decimals = DecimalsOf(side.element);
    for (std::size_t c = 0; c < table.top_leaves.size(); ++c) {
      const TableLeaf& top = table.top_leaves[c];
      // A base column is bolded only once, on the first side leaf, down the whole value block.
      if (r == 0 && IsBase(top.element)) {
        std::int64_t column = first_column + static_cast<std::int64_t>(c);
        sheet.SetFormat(RequireSheetRange("PopulateCellValues", first_row, column,
                                          table.y + table.top_depth + table.rows * items, column),
                        bold);
      }
      const std::int64_t top_decimals = DecimalsOf(top.element);
      std::int64_t k = 0;
      for (std::int64_t t = 0; t < items; ++t) {
        // In a split table the current item is never the test letters.
        if (table.merging && !options_.split_cells && t == table.col_prop_index) ++k;
        // k runs one ahead of t after the test-letter item is skipped; with merging, 3 items and
        // col_prop_index 1, t = 0, 1, 2 read items 0, 2 and 3 past current_cell_item.
        const std::int64_t item = k + table.current_cell_item;
        // The row's format does not wait for a first column that has values.
        if (c == 0 && side.data_index >= 0)
          FormatValueRow(table, static_cast<std::int64_t>(r), t, item, side, side_decimals);
        // Leaves with a negative data_index have no values, so their cells get no value.
        if (side.data_index >= 0 && top.data_index >= 0) {
          std::string cell_type;
          std::optional<int> cell_decimals;
          // Cell decimals apply only when the top leaf gives a positive count, and the larger of
          // the two leaves wins; for example, top 1 and side 2 give 2. If either leaf holds a
          // single value, only item 0 gets decimals, and its type stays empty.
          if (top_decimals > 0) {
            if (side.single_value || top.single_value) {
              if (t == 0) cell_decimals = SetDecimals(std::max(top_decimals, side_decimals));
            } else {
              cell_type = CellItemType(table, item);
              cell_decimals = SetDecimals(std::max(top_decimals, side_decimals));
            }
          }
          // c-numbers are 1-based and laid out cell_items per top leaf; top data_index 2 with 4
          // cell items reads c10 for item 1.
          std::string value = ValueOf(table, side, table.cell_items * top.data_index + item + 1);
          // When merging, the col_prop_index item is appended to the first item's value, so both
          // show in one cell.
          if (table.merging && t == 0) {
            value += ValueOf(table, side, table.cell_items * top.data_index + table.col_prop_index + 1);
          }
          CellRange cell = AddCell(table, table.side_depth + static_cast<std::int64_t>(c),
                                   static_cast<std::int64_t>(r) * items + table.top_depth + t, 1, 1, value,
                                   std::nullopt, true, cell_decimals.value_or(0) > 0);
          if (top_decimals > 0) {
            // This per-cell format replaces the one FormatValueRow gave the whole row.
            sheet.SetNumberFormat(cell, CellValueFormat(cell_decimals, IsPercentageType(cell_type) &&
                                                                           table.show_percent_signs));
          }
        }
        ++k;
      }
    }
    // refresh_screen_ is called after each side leaf has been written.
    refresh_screen_();
  }
}

// Gives one sheet row of values its format: italics and a value format for percentage items, left
// alignment for ProfileResult, and fixed decimals otherwise.
void WorksheetTable::FormatValueRow(TableState& table, std::int64_t r, std::int64_t t, std::int64_t item,
                                    const TableLeaf& side, std::int64_t side_decimals) {
  ExcelWorksheet& sheet = *table.sheet;
  // Uses the same row position as PopulateCellValues: r side leaves of table_cell_items rows each,
  // plus item t.
  const std::int64_t row = table.y + table.top_depth + r * table.table_cell_items + t + 1;
  CellRange range = RequireSheetRange("PopulateCellValues", row, table.x + table.side_depth + 1, row,
                                      table.x + table.side_depth + table.columns);
  // Single-value side leaves get no type, so they always take the fixed-decimals branch.
  const std::string type = side.single_value ? std::string() : CellItemType(table, item);
  const std::int64_t item_decimals = CellItemDecimals(table, item);
  // The side leaf's decimals win when given, and otherwise the item's apply; for example, side -1
  // and item 2 give 2.
  const std::optional<int> decimals = SetDecimals(side_decimals >= 0 ? side_decimals : item_decimals);
  if (IsPercentageType(type)) {
    CellFormat italic;
    italic.italic = true;
    sheet.SetFormat(range, italic);
    if (decimals) sheet.SetNumberFormat(range, ValueFormat(*decimals, table.show_percent_signs));
  } else if (type == "ProfileResult") {
    CellFormat left;
    left.horizontal = HorizontalAlignment::kLeft;
    sheet.SetFormat(range, left);
  } else {
    std::optional<int> other = decimals;
    // A single-value side leaf formats only its first row, and only with its own decimals.
    if (side.single_value) other = t == 0 ? SetDecimals(side_decimals) : std::nullopt;
    if (other) sheet.SetNumberFormat(range, FixedDecimalsFormat(*other));
  }
}

}  // namespace tabulo::excel
