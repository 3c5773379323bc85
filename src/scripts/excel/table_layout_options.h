#pragma once

#include <string_view>

namespace tabulo::excel {

// How a table is laid out on a worksheet. Sheetline takes them from its
// settings; a worksheet embedded in a slide lays its table out with fixed
// differences (see ForEmbeddedWorksheet).
struct TableLayoutOptions {
  bool display_borders = true;
  bool wrap_label_text = true;
  bool use_element_labels = true;
  bool use_variable_labels = true;
  // Cells take the named workbook styles instead of their attributes.
  bool use_named_styles = false;
  // One table per cell item, one under the other.
  bool split_cells = false;
  // The column-proportion letters are appended to the first cell item.
  bool merge_col_prop_results = false;
  // The attribute a variable's text falls back to when its label attribute
  // is empty.
  std::string_view variable_label_fallback = "Name";
  // Empty value texts are written too (clearing what the cell held).
  bool write_empty_values = false;
};

}  // namespace tabulo::excel
