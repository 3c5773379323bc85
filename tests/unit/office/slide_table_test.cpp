/*
 * Tests SlideTable's merge bookkeeping, its refusal of bad sizes, indices and texts, and
 * ShrinkToFit's scaling of lengths and font sizes together.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "office/presentation/slide_table.h"

namespace tabulo::office {
namespace {

TEST(SlideTableTest, MergeMarksOriginAndCoveredCells) {
  SlideTable table(3, 3);
  // Merge takes the origin row and column followed by the row and column counts. Here the origin
  // is (0,1) and the merge covers rows 0-1 and columns 1-2. Cells to the right get h_merge, cells
  // below get v_merge, the diagonal cell gets both, and row 2 lies outside the merge.
  table.Merge(0, 1, 2, 2);
  EXPECT_EQ(table.Cell(0, 1).grid_span, 2);
  EXPECT_EQ(table.Cell(0, 1).row_span, 2);
  EXPECT_FALSE(table.Cell(0, 1).Covered());
  EXPECT_TRUE(table.Cell(0, 2).h_merge);
  EXPECT_FALSE(table.Cell(0, 2).v_merge);
  EXPECT_TRUE(table.Cell(1, 1).v_merge);
  EXPECT_FALSE(table.Cell(1, 1).h_merge);
  EXPECT_TRUE(table.Cell(1, 2).h_merge && table.Cell(1, 2).v_merge);
  EXPECT_FALSE(table.Cell(2, 1).Covered());
}

TEST(SlideTableTest, MergesOutsideTheGridOverlappingOrOfOneCellAreRefused) {
  SlideTable table(3, 3);
  // In a 3 x 3 grid, 2 rows from row 2 and 2 columns from column 2 both run past the edge, and a 1
  // x 1 merge is refused.
  EXPECT_THROW(table.Merge(2, 2, 2, 1), std::invalid_argument);
  EXPECT_THROW(table.Merge(0, 2, 1, 2), std::invalid_argument);
  EXPECT_THROW(table.Merge(1, 1, 1, 1), std::invalid_argument);
  table.Merge(0, 0, 2, 2);
  EXPECT_THROW(table.Merge(1, 1, 2, 2), std::invalid_argument);  // covers a covered cell
  EXPECT_THROW(table.Merge(0, 0, 1, 3), std::invalid_argument);  // holds the origin
  // Row 2 lies outside the 2 x 2 merge at the origin, so a full-width merge there is accepted.
  table.Merge(2, 0, 1, 3);
  EXPECT_EQ(table.Cell(2, 0).grid_span, 3);
}

TEST(SlideTableTest, BadSizesAndTextsAreRefused) {
  EXPECT_THROW(SlideTable(0, 3), std::invalid_argument);
  // A zero row count and 10001 columns are refused as invalid arguments. Indices past the grid
  // give out_of_range instead.
  EXPECT_THROW(SlideTable(3, 10001), std::invalid_argument);
  SlideTable table(2, 2);
  EXPECT_THROW(table.SetColumnWidth(0, 0), std::invalid_argument);
  EXPECT_THROW(table.SetRowHeight(1, -4), std::invalid_argument);
  EXPECT_THROW(table.SetColumnWidth(2, 10), std::out_of_range);
  SlideTextRun huge{"x"};
  huge.size = 5000;
  EXPECT_THROW(table.SetText(0, 0, {{{huge}}}), std::invalid_argument);
  EXPECT_THROW(table.Cell(2, 0), std::out_of_range);
}

TEST(SlideTableTest, ShrinkToFitScalesLengthsAndFontsTogetherAndNeverOverflows) {
  SlideTable table(10, 7);
  // Seven columns of 100.3 make the table 702.1 wide, and 351.05 / 702.1 = 0.5. The height limit
  // is looser, so the width sets the factor.
  for (std::size_t column = 0; column < 7; ++column) table.SetColumnWidth(column, 100.3);
  SlideTextRun sized{"12.5"};
  sized.size = 20;
  table.SetText(0, 0, {{{sized}}});
  table.SetText(1, 0, {{{SlideTextRun{"default"}}}});
  const double factor = table.ShrinkToFit(351.05, 300);  // the width binds: half
  EXPECT_NEAR(factor, 0.5, 1e-9);
  EXPECT_LE(table.Width(), 351.05);
  EXPECT_LE(table.Height(), 300);
  EXPECT_NEAR(table.RowHeight(0), 10, 0.01);
  EXPECT_DOUBLE_EQ(*table.Cell(0, 0).paragraphs[0].runs[0].size, 10);
  // A run with no size is given half the default table font size explicitly.
  EXPECT_DOUBLE_EQ(*table.Cell(1, 0).paragraphs[0].runs[0].size, kDefaultTableFontSize / 2);
}

TEST(SlideTableTest, ATableThatFitsStaysAsItIs) {
  SlideTable table(2, 2);
  table.SetText(0, 0, {{{SlideTextRun{"a"}}}});
  // A factor of 1 leaves the table's width of 144 as it was and keeps run sizes unset.
  EXPECT_EQ(table.ShrinkToFit(1000, 1000), 1);
  EXPECT_EQ(table.Width(), 144);
  EXPECT_FALSE(table.Cell(0, 0).paragraphs[0].runs[0].size.has_value());
}

}  // namespace
}  // namespace tabulo::office
