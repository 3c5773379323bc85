#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "office/presentation/slide_text.h"

namespace tabulo::office {

// A thin line on one edge of a table cell.
struct CellEdgeLine {
  std::uint32_t rgb = 0;  // 0xRRGGBB
  double width = 0.75;    // points

  friend bool operator==(const CellEdgeLine&, const CellEdgeLine&) = default;
};

enum class CellEdge { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

// One cell of a native table. A merge is told by its origin (the top left
// cell: grid_span columns by row_span rows); the cells it covers carry
// h_merge (covered from the left) and v_merge (covered from above).
struct SlideTableCell {
  std::vector<TextParagraph> paragraphs{};
  std::optional<TextAlignment> alignment{};
  VerticalAnchor anchor = VerticalAnchor::kTop;
  bool vertical_270 = false;  // text turned to read upward
  bool wrap = true;
  std::array<std::optional<CellEdgeLine>, 4> edges{};  // by CellEdge
  std::optional<std::uint32_t> fill{};                 // 0xRRGGBB
  std::int32_t grid_span = 1;
  std::int32_t row_span = 1;
  bool h_merge = false;
  bool v_merge = false;

  bool Covered() const { return h_merge || v_merge; }
};

// Font size of table text that sets none.
inline constexpr double kDefaultTableFontSize = 18;

// A native table: a grid of column widths and row heights in points and one
// cell per grid position, covered cells included.
class SlideTable {
 public:
  // Throws std::invalid_argument for no rows or columns, or more than
  // 10,000 of either.
  SlideTable(std::size_t rows, std::size_t columns);

  std::size_t RowCount() const { return heights_.size(); }
  std::size_t ColumnCount() const { return widths_.size(); }

  // Widths and heights must be finite and above 0 (std::invalid_argument).
  void SetColumnWidth(std::size_t column, double points);
  void SetRowHeight(std::size_t row, double points);
  double ColumnWidth(std::size_t column) const { return widths_.at(column); }
  double RowHeight(std::size_t row) const { return heights_.at(row); }
  double Width() const;
  double Height() const;

  // 0-based positions; std::out_of_range outside the grid.
  SlideTableCell& Cell(std::size_t row, std::size_t column);
  const SlideTableCell& Cell(std::size_t row, std::size_t column) const;
  // Sets a cell's text and checks its runs (see CheckTextRun).
  void SetText(std::size_t row, std::size_t column, std::vector<TextParagraph> paragraphs);

  // Merges `rows` x `columns` cells from (row, column). Throws
  // std::invalid_argument for a range outside the grid, of one cell, or
  // one that overlaps a merge made before.
  void Merge(std::size_t row, std::size_t column, std::size_t rows, std::size_t columns);

  // Shrinks widths, heights and font sizes by one factor so that the table
  // fits `width` x `height` points; a table that fits stays as it is.
  // Returns the factor applied (at most 1).
  double ShrinkToFit(double width, double height);

 private:
  void ScaleFonts(double factor);

  std::vector<double> widths_;
  std::vector<double> heights_;
  std::vector<SlideTableCell> cells_;  // row by row
};

}  // namespace tabulo::office
