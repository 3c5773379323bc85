/*
 * Tests the Excel export's small text helpers one by one. They split text at line-break tags, wrap
 * annotations in font markup, and type cell text as numbers or percentages by locale. They also
 * build number-format strings and read the export settings from properties XML. The typed-input
 * cases write into a standalone RecordingWorksheet and read its values and formats back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "excel/recording_workbook.h"
#include "scripts/excel/annotation_html.h"
#include "scripts/excel/excel_settings.h"
#include "scripts/excel/line_breaks.h"
#include "scripts/excel/number_formats.h"
#include "scripts/excel/typed_input.h"

namespace tabulo::excel::fixtures {
namespace {

using ::testing::ElementsAre;

TEST(ExcelLineBreaks, SplitsAtEveryBreakTagInAnyCase) {
  // Break tags match in any case and may end with blanks and slashes before the closing bracket,
  // as in <Br  //>.
  EXPECT_THAT(SplitAtLineBreaks("A<br>B<BR/>C<Br  //>D"), ElementsAre("A", "B", "C", "D"));
  EXPECT_THAT(SplitAtLineBreaks("plain"), ElementsAre("plain"));
  // A lone break gives an empty text before it and another after it.
  EXPECT_THAT(SplitAtLineBreaks("<br>"), ElementsAre("", ""));
  // Not breaks: other tags, a blank after the slash, an unclosed tag.
  EXPECT_THAT(SplitAtLineBreaks("<b>x</b><br / ><br"), ElementsAre("<b>x</b><br / ><br"));
}

TEST(ExcelAnnotationHtml, WrapsTheTextInTheHeaderFontWithoutStyles) {
  // With false the text is wrapped in an Arial size-3 FONT tag, with no blank before SIZE; with
  // true it comes back unchanged.
  EXPECT_EQ(AnnotationHtml("Hi", false), "<FONT FACE = \"Arial\"SIZE = 3>Hi</FONT>");
  EXPECT_EQ(AnnotationHtml("Hi", true), "Hi");
}

TEST(ExcelTypedInput, NumbersAndPercentagesInTheLocaleBecomeNumbers) {
  RecordingWorksheet sheet;
  // Under 1031 the comma is the decimal sign, so "12,5%" becomes 0.125 with "0.00%". Under 1033
  // the comma groups thousands, so "1,234.5" becomes 1234.5 and keeps General.
  WriteTypedText(sheet, {1, 1}, "12,5%", 1031);
  EXPECT_EQ(sheet.Number(1, 1), 0.125);
  EXPECT_EQ(sheet.FormatOf(1, 1), "0.00%");
  WriteTypedText(sheet, {2, 1}, "40%", 1033);
  EXPECT_EQ(sheet.Number(2, 1), 0.4);
  EXPECT_EQ(sheet.FormatOf(2, 1), "0%");
  WriteTypedText(sheet, {3, 1}, "1,234.5", 1033);
  EXPECT_EQ(sheet.Number(3, 1), 1234.5);
  EXPECT_EQ(sheet.FormatOf(3, 1), "");
  // "10-15" does not parse as a number and stays text.
  WriteTypedText(sheet, {4, 1}, "10-15", 1033);
  EXPECT_EQ(sheet.Text(4, 1), "10-15");
}

TEST(ExcelTypedInput, TextFormattedCellsKeepTheText) {
  RecordingWorksheet sheet;
  // The "@" format makes WriteTypedText keep "10" as text.
  sheet.SetNumberFormat(CellRange::Single({1, 1}), "@");
  WriteTypedText(sheet, {1, 1}, "10", 1033);
  EXPECT_EQ(sheet.Text(1, 1), "10");
  // A percentage in a cell that already has a format keeps that format.
  sheet.SetNumberFormat(CellRange::Single({2, 1}), "0.0");
  WriteTypedText(sheet, {2, 1}, "5%", 1033);
  EXPECT_EQ(sheet.Number(2, 1), 0.05);
  EXPECT_EQ(sheet.FormatOf(2, 1), "0.0");
}

TEST(ExcelNumberFormatText, FormatsByDecimalsAndPercentSigns) {
  EXPECT_EQ(FixedDecimalsFormat(0), "0");
  EXPECT_EQ(FixedDecimalsFormat(3), "0.000");
  EXPECT_EQ(ValueFormat(0, true), "0%");
  EXPECT_EQ(ValueFormat(1, false), "0.0");
  EXPECT_EQ(CellValueFormat(std::nullopt, false), "general");
  EXPECT_EQ(CellValueFormat(2, true), "0.00%");
  // The check goes by exact name: CumRowPercent counts, while Count and the lower-case colpercent
  // do not.
  EXPECT_TRUE(IsPercentageType("CumRowPercent"));
  EXPECT_FALSE(IsPercentageType("Count"));
  EXPECT_FALSE(IsPercentageType("colpercent"));
}

TEST(ExcelSettingsReading, DefaultsAndOverrides) {
  ExcelSettings defaults = ReadExcelSettings("<properties/>");
  EXPECT_EQ(defaults.printing, PrintingOption::kRepeatAxes);
  EXPECT_TRUE(defaults.display_annotations);
  EXPECT_TRUE(defaults.use_formatted_annotations);
  EXPECT_FALSE(defaults.split_cells);
  EXPECT_FALSE(defaults.use_excel_styles);
  // SplitCells and DisplayBorders are read as flags, so "yes" gives true and the CDATA "0" gives
  // false. The PrintingOption text "fit TO page" matches regardless of case.
  ExcelSettings set = ReadExcelSettings(
      "<properties><property><name>SplitCells</name><type>11</type><value>yes</value></property>"
      "<property><name>DisplayBorders</name><type>11</type><value><![CDATA[0]]></value></property>"
      "<property><name>PrintingOption</name><type>8</type><value>fit TO page</value></property>"
      "<property><name>Destination</name><type>8</type><value>/tmp/x.xlsx</value></property></properties>");
  EXPECT_TRUE(set.split_cells);  // anything but "0" is true
  EXPECT_FALSE(set.display_borders);
  EXPECT_EQ(set.printing, PrintingOption::kFitToPage);
  EXPECT_EQ(set.destination, "/tmp/x.xlsx");
}

}  // namespace
}  // namespace tabulo::excel::fixtures
