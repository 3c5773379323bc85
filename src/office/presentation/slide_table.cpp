/*
 * Keeps a native table as vectors of column widths and row heights plus one row-major cell vector.
 * The counts come from the two length vectors, and a cell sits at row * columns + column. Merge
 * marks an origin cell with its spans and flags the cells it covers. ShrinkToFit scales the
 * lengths and every run's font size by one factor.
 */
#include "office/presentation/slide_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tabulo::office {
namespace {

// With both sides at most 10000, rows * columns stays at most 100,000,000 cells.
constexpr std::size_t kMaxTableSide = 10000;
// Column width and row height of a new table, in points.
constexpr double kDefaultColumnWidth = 72;
constexpr double kDefaultRowHeight = 20;
// Smallest font size the scaling leaves.
constexpr double kSmallestFontSize = 1;

void CheckLength(double points) {
  if (!std::isfinite(points) || points <= 0) {
    throw std::invalid_argument("a table's column widths and row heights must be above 0");
  }
}

void ScaleRun(SlideTextRun& run, double factor) {
  // A run with no size is scaled from the table default of 18, so afterwards every run has an
  // explicit size. For example, factor 0.5 gives 9, and factor 0.04 gives 0.72, which the floor of
  // 1 raises to 1.
  const double size = run.size.value_or(kDefaultTableFontSize) * factor;
  run.size = std::max(kSmallestFontSize, std::floor(size * 100) / 100);
}

}  // namespace

SlideTable::SlideTable(std::size_t rows, std::size_t columns)
    : widths_(columns, kDefaultColumnWidth), heights_(rows, kDefaultRowHeight) {
  if (rows == 0 || columns == 0) throw std::invalid_argument("a table needs at least one row and one column");
  if (rows > kMaxTableSide || columns > kMaxTableSide) {
    throw std::invalid_argument("a table holds at most 10000 rows and 10000 columns");
  }
  cells_.resize(rows * columns);
}

void SlideTable::SetColumnWidth(std::size_t column, double points) {
  CheckLength(points);
  widths_.at(column) = points;
}

void SlideTable::SetRowHeight(std::size_t row, double points) {
  CheckLength(points);
  heights_.at(row) = points;
}

double SlideTable::Width() const { return std::accumulate(widths_.begin(), widths_.end(), 0.0); }
double SlideTable::Height() const { return std::accumulate(heights_.begin(), heights_.end(), 0.0); }

SlideTableCell& SlideTable::Cell(std::size_t row, std::size_t column) {
  if (row >= RowCount() || column >= ColumnCount()) throw std::out_of_range("no such table cell");
  // Example: in a 3-column table, cell (1, 2) is cells_[5].
  return cells_[row * ColumnCount() + column];
}

const SlideTableCell& SlideTable::Cell(std::size_t row, std::size_t column) const {
  if (row >= RowCount() || column >= ColumnCount()) throw std::out_of_range("no such table cell");
  return cells_[row * ColumnCount() + column];
}

void SlideTable::SetText(std::size_t row, std::size_t column, std::vector<TextParagraph> paragraphs) {
  // Every run is checked before the cell is touched, so a bad run leaves the cell's old text in
  // place.
  for (const TextParagraph& paragraph : paragraphs) {
    for (const SlideTextRun& run : paragraph.runs) CheckTextRun(run);
  }
  Cell(row, column).paragraphs = std::move(paragraphs);
}

void SlideTable::Merge(std::size_t row, std::size_t column, std::size_t rows, std::size_t columns) {
  if (rows == 0 || columns == 0 || row + rows > RowCount() || column + columns > ColumnCount()) {
    throw std::invalid_argument("a merged range must lie inside the table");
  }
  if (rows * columns == 1) throw std::invalid_argument("a merged range needs two cells or more");
  for (std::size_t r = row; r < row + rows; ++r) {
    for (std::size_t c = column; c < column + columns; ++c) {
      const SlideTableCell& cell = Cell(r, c);
      // Any origin of an earlier merge or any covered cell inside the range counts as overlap. No
      // cell is changed until the whole range has passed this check.
      if (cell.Covered() || cell.grid_span > 1 || cell.row_span > 1) {
        throw std::invalid_argument("merged ranges of a table must not overlap");
      }
    }
  }
  Cell(row, column).grid_span = static_cast<std::int32_t>(columns);
  Cell(row, column).row_span = static_cast<std::int32_t>(rows);
  for (std::size_t r = row; r < row + rows; ++r) {
    for (std::size_t c = column; c < column + columns; ++c) {
      // Example: Merge(0, 0, 2, 2) leaves (0, 1) with h_merge, (1, 0) with v_merge and (1, 1) with
      // both; the origin keeps neither flag.
      Cell(r, c).h_merge = c > column;
      Cell(r, c).v_merge = r > row;
    }
  }
}

double SlideTable::ShrinkToFit(double width, double height) {
  CheckLength(width);
  CheckLength(height);
  // Example: three 72-point columns (216 wide) in a 108-point frame give a factor of 0.5 when the
  // height ratio is 0.5 or more.
  const double factor = std::min({1.0, width / Width(), height / Height()});
  if (factor >= 1) return 1;
  // Rounding down keeps the sum of the scaled lengths inside the frame.
  for (double& length : widths_) length = std::floor(length * factor * 100) / 100;
  for (double& length : heights_) length = std::floor(length * factor * 100) / 100;
  // Fonts take the same factor as the lengths, so text keeps its proportion to the cells.
  ScaleFonts(factor);
  return factor;
}

void SlideTable::ScaleFonts(double factor) {
  for (SlideTableCell& cell : cells_) {
    for (TextParagraph& paragraph : cell.paragraphs) {
      for (SlideTextRun& run : paragraph.runs) ScaleRun(run, factor);
    }
  }
}

}  // namespace tabulo::office
