#include <gtest/gtest.h>

#include "excel/excel_test_support.h"
#include "scripts/excel/worksheet_table.h"
#include "xml/document.h"

namespace tabulo::excel::fixtures {
namespace {

// Lays the document's first table out on a fresh recording sheet with the
// given options, as a worksheet embedded in a slide would be.
struct LaidOut {
  RecordingWorksheet sheet;
  bool rendered = false;
};

LaidOut LayOut(const std::string& tables_xml, const TableLayoutOptions& options) {
  xml::Document document = xml::Document::Parse(tables_xml);
  AxisQueries queries;
  FakeOfficeExport exporter;
  WorksheetTable layout(options, queries, exporter, [] {});
  LaidOut out;
  TableState table(*document.SelectSingleNode("/Document/Tables/Table"));
  table.sheet = &out.sheet;
  layout.ReadGeometry(table);
  out.rendered = layout.RenderBody(table);
  return out;
}

// Age has an empty label; Count, ColPercent and the test letters; Female's
// percentage and letters are empty.
std::string UnlabelledAgeWithLetters() {
  std::string age = "<Axis Name=\"Age\" Label=\"\"><Elements>" + Element("Y", "Young") +
                    "</Elements><ElementHeadings>" + Heading("Y") + "</ElementHeadings></Axis>";
  return Document(Table("", Top(Gender(), Heading("Gender")) + Side(age, Heading("Age")),
                        CellItems({"Type=\"Count\"", "Type=\"ColPercent\"", "Type=\"ColPropResults\""}) +
                            Values(Row({"10", "25%", "B", "30", "", ""}))));
}

TEST(WorksheetTableOptions, SheetlineFallsBackToTheNameAndAppendsLettersOnlyWhenAsked) {
  LaidOut out = LayOut(UnlabelledAgeWithLetters(), TableLayoutOptions{});
  ASSERT_TRUE(out.rendered);
  // Side depth 2, top depth 2; three rows per side leaf without the merge.
  EXPECT_EQ(out.sheet.Text(3, 1), "Age");
  EXPECT_EQ(out.sheet.Number(3, 3), 10);
  EXPECT_EQ(out.sheet.Text(5, 3), "B");
  EXPECT_EQ(out.sheet.Number(3, 4), 30);
  EXPECT_TRUE(out.sheet.IsEmpty(4, 4));
}

TEST(WorksheetTableOptions, AnEmbeddedWorksheetFallsBackToTheLabelMergesLettersAndWritesEmptyValues) {
  TableLayoutOptions embedded;
  embedded.variable_label_fallback = "Label";
  embedded.merge_col_prop_results = true;
  embedded.write_empty_values = true;
  LaidOut out = LayOut(UnlabelledAgeWithLetters(), embedded);
  ASSERT_TRUE(out.rendered);
  // The empty label stays empty instead of showing the name.
  EXPECT_EQ(out.sheet.Text(3, 1), "");
  // The letters follow the count in one cell; two rows per side leaf.
  EXPECT_EQ(out.sheet.Text(3, 3), "10B");
  EXPECT_EQ(out.sheet.Number(4, 3), 0.25);
  EXPECT_EQ(out.sheet.Number(3, 4), 30);
  EXPECT_FALSE(out.sheet.IsEmpty(4, 4));
  EXPECT_EQ(out.sheet.Text(4, 4), "");
  EXPECT_TRUE(out.sheet.IsEmpty(5, 3));
}

}  // namespace
}  // namespace tabulo::excel::fixtures
