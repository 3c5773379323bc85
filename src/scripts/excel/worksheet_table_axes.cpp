/*
 * Lays out the headings of both axes and records the leaves that the value layout reads.
 * PopulateAxes walks each root heading's sub-axis through PopulateAxisTraverse, which recurses
 * into nested sub-axes. Along the way it places a variable label cell, then the element cells, and
 * adds a TableLeaf for each leaf element. table.worksheet_offset is the running position along the
 * axis, and table.data_offset is the running index into the value rows. data_offset also advances
 * past hidden elements and unshown variables, so the leaves that follow still point at their own
 * values. The side axis is laid out before the top axis, and the leaves are rebuilt on every call.
 */
#include <algorithm>
#include <exception>

#include "scripts/excel/logic_error.h"
#include "scripts/excel/sheet_range.h"
#include "scripts/excel/sub_axis_lookup.h"
#include "scripts/excel/worksheet_table.h"

namespace tabulo::excel {
namespace {

bool IsBase(const xml::Node& element) {
  std::string type = AttributeOrEmpty(element, "Type");
  return type == "Base" || type == "UnweightedBase";
}

}  // namespace

void WorksheetTable::PopulateAxes(TableState& table) {
  // RenderBody calls this once per split cell item, so the leaves from the previous call must go.
  table.side_leaves.clear();
  table.top_leaves.clear();
  ExcelWorksheet& sheet = *table.sheet;
  const std::int64_t x = table.x;
  const std::int64_t y = table.y;

  if (table.side_axis && table.side_depth > 0) {
    table.data_offset = 0;
    // Side headings start below the top headings, hence the offset of top_depth rows.
    table.worksheet_offset = table.top_depth;
    // Text format keeps labels such as "10-15" from turning into dates.
    CellRange range =
        RequireSheetRange("PopulateAxes", y + 1, x + 1,
                          y + table.top_depth + table.rows * table.table_cell_items, x + table.side_depth);
    sheet.SetNumberFormat(range, kTextFormat);
    for (const xml::Node& heading : queries_.AxisHeadings(*table.side_axis)) {
      std::string name = AttributeOrEmpty(heading, "Name");
      std::optional<xml::Node> sub_axis = queries_.SubAxisNamed(*table.side_axis, name);
      // A root heading without a matching sub-axis stops the layout with a logic error.
      if (!sub_axis) RaiseLogicError("PopulateAxes", std::string(kFailedToFindSubAxis) + name);
      PopulateAxisTraverse(table, *sub_axis, 0, true, AxisKind::kSide);
    }
    if (options_.display_borders) sheet.SetBorder(range, BorderEdge::kRight, Border{});
    refresh_screen_();
  }
  if (table.top_axis && table.top_depth > 0) {
    table.data_offset = 0;
    // Top headings start to the right of the side headings, hence the offset of side_depth
    // columns.
    table.worksheet_offset = table.side_depth;
    CellRange range = RequireSheetRange("PopulateAxes", y + 1, x + 1, y + table.top_depth,
                                        x + table.side_depth + table.columns);
    sheet.SetNumberFormat(range, kTextFormat);
    for (const xml::Node& heading : queries_.AxisHeadings(*table.top_axis)) {
      std::string name = AttributeOrEmpty(heading, "Name");
      std::optional<xml::Node> sub_axis = queries_.SubAxisNamed(*table.top_axis, name);
      if (!sub_axis) RaiseLogicError("PopulateAxes", std::string(kFailedToFindSubAxis) + name);
      PopulateAxisTraverse(table, *sub_axis, 0, true, AxisKind::kTop);
    }
    if (options_.display_borders) sheet.SetBorder(range, BorderEdge::kBottom, Border{});
    refresh_screen_();
  }
  // A table without a side (top) axis has one row (column) of values.
  if (!table.side_axis) table.side_leaves.push_back(TableLeaf{0, false, std::nullopt});
  if (!table.top_axis) table.top_leaves.push_back(TableLeaf{0, false, std::nullopt});
}

// Places one variable and its elements at the current worksheet_offset, then recurses into
// sub-axes. parent_heading is the heading index of the parent element instance, and
// parent_has_values tells whether any ancestor lacks values.
void WorksheetTable::PopulateAxisTraverse(TableState& table, const xml::Node& axis,
                                          std::int64_t parent_heading, bool parent_has_values,
                                          AxisKind kind) {
  if (axis.Name() != "Axis") RaiseLogicError("PopulateAxisTraverse", "Invalid node");
  const bool top = kind == AxisKind::kTop;
  const std::int64_t cells_per_leaf = top ? 1 : table.table_cell_items;
  // Side leaves take one row per cell item, top leaves one column. For example, 6 side leaves with
  // 2 cell items give 12 rows, and 3 shown elements make each element 4 rows tall.
  const std::int64_t variable_width = cells_per_leaf * queries_.ShownLeafCount(axis);
  const std::int64_t shown_elements = queries_.ElementCount(axis, ElementRule::kShown);
  if (shown_elements == 0) {
    // Not laid out, but its values keep their places.
    table.data_offset += ValuedLeavesOfInstance(axis, parent_heading, parent_has_values);
    return;
  }
  const std::int64_t element_width = variable_width / shown_elements;
  // Each nesting level takes two heading lines, one for the variable label and one for its
  // elements. An ancestor count of 1 gives depth 0, and a count of 2 gives depth 2.
  const std::int64_t depth = (AxisQueries::AxisAncestorCount(axis) - 1) * 2;

  const std::string text = VariableText(axis);
  CellRange label = top ? AddCell(table, table.worksheet_offset, depth, variable_width, 1, text,
                                  CellStyle::kVariableTextTop)
                        : AddCell(table, depth, table.worksheet_offset, 1, variable_width, text,
                                  CellStyle::kVariableTextSide);
  // A failure to mark the cell is swallowed, and the label is kept.
  try {
    table.sheet->IgnoreNumberStoredAsText(label.first);
  } catch (const std::exception&) {
  }
  if (options_.display_borders) DrawVariableBorder(table, depth, variable_width, kind);

  const std::vector<xml::Node>& sub_axes = queries_.SubAxes(axis);
  std::int64_t element_depth = 1;
  if (sub_axes.empty()) {
    // Leaf variables stretch their element cells over the remaining depth. For example, a
    // top_depth of 5 with column headings at depth 2 gives 5 - 3 - 1 = 1.
    element_depth = top ? table.top_depth - (depth + 1) - (table.column_headings ? 1 : 0)
                        : table.side_depth - (depth + 1);
  }
  const std::int64_t count = queries_.ElementCount(axis, ElementRule::kListed);
  const std::int64_t sub_axis_count = static_cast<std::int64_t>(sub_axes.size());
  for (std::int64_t i = 0; i < count; ++i) {
    // Headings are numbered per parent instance. With 3 elements under parent heading 2, the
    // indices are 6, 7 and 8.
    const std::int64_t heading_index = count * parent_heading + i;
    xml::Node heading = axis;
    xml::Node element = ElementAt(axis, heading_index, heading);
    // An element has values only if it and every ancestor element do.
    const bool has_values = HasCellValues(element) && parent_has_values;
    if (!IsShown(element)) {
      // A hidden element still holds the values of the leaves under it.
      table.data_offset += ValuedLeavesUnder(axis, heading_index, has_values);
      continue;
    }
    AddElementCell(table, element, depth, element_width, element_depth, kind);
    if (sub_axis_count > 0) {
      for (std::int64_t j = 0; j < sub_axis_count; ++j) {
        // Each element instance has its own sub-axis instances, numbered sub_axis_count *
        // heading_index + j.
        xml::Node sub_axis = SubAxisAt(axis, sub_axis_count * heading_index + j, "PopulateAxisTraverse");
        PopulateAxisTraverse(table, sub_axis, heading_index, has_values, kind);
      }
      continue;
    }
    if (top && table.column_headings) {
      if (std::optional<std::string> id = heading.Attribute("HeadingId")) {
        // The heading id goes on the extra row that ReadGeometry added to top_depth, just below
        // the element cell.
        CellRange cell = AddCell(table, table.worksheet_offset, depth + element_depth + 1, element_width, 1,
                                 *id, CellStyle::kElementTextTop);
        CellFormat bold;
        bold.bold = true;
        table.sheet->SetFormat(cell, bold);
      }
    }
    TableLeaf leaf;
    // A leaf without values gets -1 and uses no value row.
    leaf.data_index = has_values ? table.data_offset++ : -1;
    leaf.single_value = heading.Attribute("IsSingleValue").value_or("") == "true";
    leaf.element = element;
    (top ? table.top_leaves : table.side_leaves).push_back(leaf);
    table.worksheet_offset += cells_per_leaf;
  }
}

std::string WorksheetTable::VariableText(const xml::Node& axis) const {
  std::string text = AttributeOrEmpty(axis, options_.use_variable_labels ? "Label" : "Name");
  if (text.empty()) text = AttributeOrEmpty(axis, options_.variable_label_fallback);
  return text;
}

void WorksheetTable::AddElementCell(TableState& table, const xml::Node& element, std::int64_t depth,
                                    std::int64_t element_width, std::int64_t element_depth, AxisKind kind) {
  const bool top = kind == AxisKind::kTop;
  // In profile tables, top element texts follow the variable-label option instead of the
  // element-label option.
  bool use_label = top && table.profile ? options_.use_variable_labels : options_.use_element_labels;
  std::string text = AttributeOrEmpty(element, use_label ? "Label" : "Name");
  CellRange cell = top ? AddCell(table, table.worksheet_offset, depth + 1, element_width, element_depth, text,
                                 CellStyle::kElementTextTop)
                       : AddCell(table, depth + 1, table.worksheet_offset, element_depth, element_width, text,
                                 CellStyle::kElementTextSide);
  ExcelWorksheet& sheet = *table.sheet;
  try {
    sheet.IgnoreNumberStoredAsText(cell.first);
  } catch (const std::exception&) {
  }
  if (IsBase(element)) {
    CellFormat bold;
    bold.bold = true;
    sheet.SetFormat(cell, bold);
  }
  // A level of 3 gives 6.5 points in italics with indent 3 on the side. Levels are capped at 8,
  // which gives the 4-point minimum.
  std::int64_t level = AxisQueries::SubElementsAncestorCount(element);
  if (level > 0) {
    level = std::min(level, conMaxNetLevels);
    CellFormat net;
    net.font_size = std::max(conMinSubElementFontSize, 8.0 - static_cast<double>(level) / 2.0);
    net.italic = level % 2 == 1;
    // A failed font change is swallowed, and the side indent is still applied.
    try {
      sheet.SetFormat(cell, net);
    } catch (const std::exception&) {
    }
    if (!top) {
      CellFormat indent;
      indent.indent_level = static_cast<std::int32_t>(level);
      sheet.SetFormat(cell, indent);
    }
  }
}

// Called before the element loop moves worksheet_offset, so offset is where the variable starts. A
// side variable gets a top border running to the table's right edge, and a top variable gets a
// left border running down to the last value row.
void WorksheetTable::DrawVariableBorder(TableState& table, std::int64_t depth, std::int64_t width,
                                        AxisKind kind) {
  const std::int64_t x = table.x;
  const std::int64_t y = table.y;
  const std::int64_t offset = table.worksheet_offset;
  if (kind == AxisKind::kSide) {
    CellRange range =
        RequireSheetRange("PopulateAxisTraverse", y + offset + 1, depth == 0 ? x + 1 : x + depth,
                          y + offset + width, x + table.side_depth + table.columns);
    table.sheet->SetBorder(range, BorderEdge::kTop, Border{});
  } else {
    CellRange range =
        RequireSheetRange("PopulateAxisTraverse", depth == 0 ? y + 1 : y + depth, x + offset + 1,
                          y + table.top_depth + table.rows * table.table_cell_items, x + offset + width);
    table.sheet->SetBorder(range, BorderEdge::kLeft, Border{});
  }
}

// Sets `heading` to the heading at heading_index and returns that heading's element. An index out
// of range, or a heading without an element, raises a logic error.
xml::Node WorksheetTable::ElementAt(const xml::Node& axis, std::int64_t heading_index, xml::Node& heading) {
  const std::vector<xml::Node>& headings = queries_.ElementHeadings(axis);
  if (heading_index < 0 || heading_index >= static_cast<std::int64_t>(headings.size())) {
    RaiseLogicError("GetElementFromHeading", "Failed to find element : ");
  }
  heading = headings[static_cast<std::size_t>(heading_index)];
  std::string missing;
  std::optional<xml::Node> element = AxisQueries::ElementOfHeading(axis, heading, missing);
  if (!element) RaiseLogicError("GetElementFromHeading", "Failed to find element : " + missing);
  return *element;
}

xml::Node WorksheetTable::SubAxisAt(const xml::Node& axis, std::int64_t index, std::string_view method) {
  return RequireSubAxis(queries_, axis, index, method);
}

// Counts the value rows owned by a variable instance that is not laid out, so data_offset can skip
// them. The count is 0 when the parent has no values.
std::int64_t WorksheetTable::ValuedLeavesOfInstance(const xml::Node& axis, std::int64_t parent_heading,
                                                    bool parent_has_values) {
  if (!parent_has_values) return 0;
  const std::int64_t count = queries_.ElementCount(axis, ElementRule::kListed);
  std::int64_t leaves = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t heading_index = count * parent_heading + i;
    xml::Node heading = axis;
    xml::Node element = ElementAt(axis, heading_index, heading);
    leaves += ValuedLeavesUnder(axis, heading_index, HasCellValues(element));
  }
  return leaves;
}

std::int64_t WorksheetTable::ValuedLeavesUnder(const xml::Node& axis, std::int64_t heading_index,
                                               bool has_values) {
  if (!has_values) return 0;
  const std::int64_t sub_axis_count = static_cast<std::int64_t>(queries_.SubAxes(axis).size());
  // A leaf element owns one value row, and an element with sub-axes owns the sum over its sub-axis
  // instances.
  if (sub_axis_count == 0) return 1;
  std::int64_t leaves = 0;
  for (std::int64_t j = 0; j < sub_axis_count; ++j) {
    xml::Node sub_axis = SubAxisAt(axis, sub_axis_count * heading_index + j, "PopulateAxisTraverse");
    leaves += ValuedLeavesOfInstance(sub_axis, heading_index, true);
  }
  return leaves;
}

}  // namespace tabulo::excel
