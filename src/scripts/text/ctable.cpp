/*
 * Builds one table from its tree and value rows, then hands out its output one line at a time.
 * RenderTable reads the root attributes and the axis geometry, sizes the option arrays, and reads
 * annotations when they are asked for. It then fills the axes through a TableRender and, for a
 * populated table, the cell values. AppendLineStr maps a row number to the header block, the
 * top-axis lines, the side and data lines, or the footer block. The side section keeps flat_leaf_,
 * cell_item_cursor_ and data_row_cursor_ between calls, so lines must be read in order.
 */
#include "scripts/text/ctable.h"

#include "scripts/text/ctable_render.h"

namespace tabulo::text {
namespace {

// An axis without variables, or without headings to show them, counts as absent.
std::optional<NodeId> UsedRootAxis(const TableQueries& queries, std::string_view name) {
  std::optional<NodeId> axis = queries.RootAxis(name);
  // An axis that exists but has no variables is returned as nullopt, so ReadGeometry takes the
  // branch for an absent axis.
  if (axis && !queries.HasVariables(*axis)) return std::nullopt;
  return axis;
}

// A missing annotation, or one without text, is an empty annotation.
std::string_view AnnotationText(const TableQueries& queries, std::string_view position) {
  std::optional<NodeId> annotation = queries.Annotation(position);
  if (!annotation) return {};
  return queries.Tree().AttributeOrEmpty(*annotation, AttributeName::kText);
}

}  // namespace

void CTable::RenderTable(const TableTree& table, std::unique_ptr<scripts::ValueRows> values,
                         const CTextProperties& properties) {
  TableQueries queries(table);
  // A null values pointer is replaced by an empty ValueRows, so values_ is non-null from here on.
  values_ = values ? std::move(values) : std::make_unique<scripts::ValueRows>();
  field_delimiter_ = properties.FieldDelimiter();
  table_delimiter_ = properties.TableDelimiter();
  top_axis_.Props(properties);
  side_axis_.Props(properties);

  populated_ = table.Attribute(table.Root(), AttributeName::kIsPopulated) == "true";
  profile_ = table.Attribute(table.Root(), AttributeName::kType) == "Profile";
  ReadGeometry(queries);
  include_column_headings_ = queries.IncludesColumnHeadings();

  // Each option array gets two slots more than the leaf count. Slot 0 is set to normal only for a
  // populated table whose axis is absent.
  side_options_.Size(all_rows_ + 2);
  top_options_.Size(all_columns_ + 2);
  if (populated_ && !side_) side_options_.Set(0, CELL_OPTION_NORMAL);
  if (populated_ && !top_) top_options_.Set(0, CELL_OPTION_NORMAL);
  // The counts are raised to 1 only after sizing. An absent axis then still yields one row or
  // column of cells, while its option array keeps two slots.
  if (all_rows_ == 0) all_rows_ = 1;
  if (all_columns_ == 0) all_columns_ = 1;

  if (properties.DisplayAnnotations()) ReadAnnotations(queries);
  TableRender render(queries, properties);
  PopulateAxes(render);
  if (populated_) PopulateCellValues(queries);
}

void CTable::ReadGeometry(const TableQueries& queries) {
  side_ = UsedRootAxis(queries, "Side");
  if (side_) {
    side_depth_ = queries.AxisDepth(*side_);
    shown_rows_ = queries.LeafCount(*side_, ElementRule::kShown);
    all_rows_ = queries.LeafCount(*side_, ElementRule::kAll);
  } else {
    side_depth_ = 0;
    shown_rows_ = 1;
    all_rows_ = 0;
  }
  top_ = UsedRootAxis(queries, "Top");
  if (top_) {
    top_depth_ = queries.AxisDepth(*top_);
    shown_columns_ = queries.LeafCount(*top_, ElementRule::kShown);
    all_columns_ = queries.LeafCount(*top_, ElementRule::kAll);
  } else {
    top_depth_ = 0;
    shown_columns_ = 1;
    all_columns_ = 0;
  }
}

void CTable::ReadAnnotations(const TableQueries& queries) {
  header_.Title(AnnotationText(queries, "TitleHeader"));
  header_.Left(AnnotationText(queries, "LeftHeader"));
  header_.Right(AnnotationText(queries, "RightHeader"));
  header_.Center(AnnotationText(queries, "CenterHeader"));
  footer_.Title(AnnotationText(queries, "TitleFooter"));
  footer_.Left(AnnotationText(queries, "LeftFooter"));
  footer_.Center(AnnotationText(queries, "CenterFooter"));
  footer_.Right(AnnotationText(queries, "RightFooter"));
}

std::size_t CTable::TableHeight() const {
  std::size_t side_lines = side_axis_.Height();
  // A populated table with an empty side still gets one data line: a side height of 0 becomes 1.
  if (side_lines == 0 && populated_ && empty_side_) side_lines = 1;
  // Example: top height 3 and side height 5 give 3 + 5 + 2 × block height.
  return top_axis_.Height() + side_lines + 2 * CHeaderFooter::HeightOfHFBlock();
}

std::string CTable::GetLineStr(std::size_t row) {
  std::string line;
  AppendLineStr(row, line);
  return line;
}

void CTable::AppendLineStr(std::size_t row, std::string& out) {
  constexpr std::size_t kBlock = CHeaderFooter::HeightOfHFBlock();
  std::size_t top_height = top_axis_.Height();
  std::size_t height = TableHeight();
  // With block height B and top height T, rows below B are header lines, rows up to B+T-1 are
  // top-axis lines, then side lines run until height-B, and the last B rows are footer lines.
  if (row < kBlock) {
    out.append(header_.GetLine(row));
    out.append(field_delimiter_);
  } else if (row < top_height + kBlock) {
    top_axis_.AppendLineStr(row - kBlock, out);
  } else if (row < height - kBlock) {
    // While a leaf's further cell items are pending, or the side is empty, the side axis is not
    // advanced; only data follows the delimiter.
    if (!flat_leaf_ && !empty_side_) {
      side_axis_.AppendLineStr(row - (top_height + kBlock), out);
      flat_leaf_ = side_axis_.FlatLeaf();
      out.append(field_delimiter_);
      if (flat_leaf_) {
        ReadNextNumbers(out);
      } else {
        // A side line that is not a leaf resets the cell-item cursor, so the next leaf starts at
        // its first item.
        cell_item_cursor_ = 0;
      }
    } else {
      out.append(field_delimiter_);
      ReadNextNumbers(out);
    }
  } else if (row < height) {
    out.append(footer_.GetLine(row - (height - kBlock)));
    out.append(field_delimiter_);
    // Only the last footer line gets CR LF and the table delimiter.
    if (row == height - 1) {
      out.append("\r\n");
      out.append(table_delimiter_);
    }
  }
}

void CTable::ReadNextNumbers(std::string& out) {
  // GetLine returns true while the current data row has more cell items. The item cursor then
  // advances; otherwise the next data row starts at item 0.
  flat_leaf_ = data_.GetLine(data_row_cursor_, cell_item_cursor_, out);
  if (flat_leaf_) {
    ++cell_item_cursor_;
  } else {
    cell_item_cursor_ = 0;
    ++data_row_cursor_;
  }
}

}  // namespace tabulo::text
