/*
 * Tests the package linter by writing the sample workbook into zip entries, damaging parts with
 * text substitutions, and comparing LintPackage's findings with exact expected lists. The fixture
 * builds fresh entries for each test; Change edits those in-memory entries and Findings lints
 * them, so every edit must come before the Findings call meant to see it. The vector comparisons
 * check the order of findings as well as their content. The last test lints a hand-built two-part
 * word-processing package without the fixture.
 */
#include "office/lint/package_lint.h"

#include <gtest/gtest.h>

#include "office/xlsx/xlsx_writer.h"
#include "office_test_support.h"
#include "sample_workbook.h"

namespace tabulo::office {

// Lets gtest print a finding as "part: message" in failure output instead of as raw bytes.
void PrintTo(const LintFinding& finding, std::ostream* out) {
  *out << finding.part << ": " << finding.message;
}

namespace {

class PackageLintTest : public ::testing::Test {
 protected:
  // Runs once per test, so edits made by one test never reach another.
  PackageLintTest() {
    Workbook workbook;
    testing::FillSampleWorkbook(workbook, true);
    entries = testing::WrittenEntries(workbook);
  }

  // Replaces the first `from` in a part; the test fails when it is not there.
  void Change(std::string_view part, std::string_view from, std::string_view to) {
    for (ZipEntry& entry : entries) {
      if (entry.name != part) continue;
      const std::size_t at = entry.bytes.find(from);
      // An ASSERT inside a helper only leaves Change, not the test, so the test goes on and then
      // fails on its findings as well.
      ASSERT_NE(at, std::string::npos) << from;
      entry.bytes.replace(at, from.size(), to);
      return;
    }
    // Reached only when no entry has the given name.
    FAIL() << "no part " << part;
  }

  std::vector<LintFinding> Findings() const { return LintPackage(entries); }

  std::vector<ZipEntry> entries;
};

// The baseline: an unedited package has no findings, so the other tests' expected lists hold only
// the faults they inject.
TEST_F(PackageLintTest, WrittenPackageIsClean) { EXPECT_EQ(Findings(), std::vector<LintFinding>()); }

TEST_F(PackageLintTest, BadCellReferences) {
  // "4C" puts the row before the column and is no reference at all; "D5" is a valid reference but
  // sits inside row 4, so it is reported against that row.
  Change("xl/worksheets/sheet1.xml", "<c r=\"C4\"", "<c r=\"4C\"");
  Change("xl/worksheets/sheet1.xml", "<c r=\"D4\"", "<c r=\"D5\"");
  EXPECT_EQ(Findings(), (std::vector<LintFinding>{{"xl/worksheets/sheet1.xml", "bad cell reference \"4C\""},
                                                  {"xl/worksheets/sheet1.xml", "cell D5 in row 4"}}));
}

TEST_F(PackageLintTest, CellsAndRowsOutOfOrder) {
  // Moving D4 to A4 repeats a column that already came earlier in row 4. Renaming row 5 to 3 after
  // row 4 puts the rows out of order. Only A5 is renamed to match, so B5, C5 and D5 are each
  // reported as lying in row 3.
  Change("xl/worksheets/sheet1.xml", "<c r=\"D4\"", "<c r=\"A4\"");
  Change("xl/worksheets/sheet1.xml", "<row r=\"5\"", "<row r=\"3\"");
  Change("xl/worksheets/sheet1.xml", "<c r=\"A5\"", "<c r=\"A3\"");
  EXPECT_EQ(Findings(), (std::vector<LintFinding>{{"xl/worksheets/sheet1.xml", "cell A4 out of order"},
                                                  {"xl/worksheets/sheet1.xml", "row 3 out of order"},
                                                  {"xl/worksheets/sheet1.xml", "cell B5 in row 3"},
                                                  {"xl/worksheets/sheet1.xml", "cell C5 in row 3"},
                                                  {"xl/worksheets/sheet1.xml", "cell D5 in row 3"}}));
}

TEST_F(PackageLintTest, OverlappingAndSingleCellMerges) {
  // A5:C7 and C3:D5 share cell C5, so they overlap. "E1" has no second corner, so it is reported
  // as a bad range rather than as a single-cell merge.
  Change("xl/worksheets/sheet1.xml", "<mergeCell ref=\"A5:A7\"/>",
         "<mergeCell ref=\"A5:C7\"/><mergeCell ref=\"E1\"/>");
  Change("xl/worksheets/sheet1.xml", "<mergeCell ref=\"C3:D3\"/>", "<mergeCell ref=\"C3:D5\"/>");
  EXPECT_EQ(Findings(),
            (std::vector<LintFinding>{{"xl/worksheets/sheet1.xml", "merged ranges overlap: C3:D5 and A5:C7"},
                                      {"xl/worksheets/sheet1.xml", "bad merged range \"E1\""}}));
}

TEST_F(PackageLintTest, SheetNames) {
  // At first only the slash is reported, because "t1" and "T/1" differ. Once "T1" is restored, it
  // clashes with "t1", which shows that names are compared without regard to case.
  Change("xl/workbook.xml", "name=\"T1_Ch\"", "name=\"t1\"");
  Change("xl/workbook.xml", "name=\"T1\"", "name=\"T/1\"");
  EXPECT_EQ(Findings(),
            (std::vector<LintFinding>{
                {"xl/workbook.xml", "sheet \"T/1\": a sheet name cannot hold any of [ ] : * ? / \\"}}));
  Change("xl/workbook.xml", "name=\"T/1\"", "name=\"T1\"");
  EXPECT_EQ(Findings(), (std::vector<LintFinding>{{"xl/workbook.xml", "two sheets named t1"}}));
}

TEST_F(PackageLintTest, RelationshipsAndContentTypes) {
  // The relationship target is resolved against xl/, so "style.xml" becomes xl/style.xml. The
  // inserted override names a part that is absent from the package.
  Change("xl/_rels/workbook.xml.rels", "Id=\"rId2\"", "Id=\"rId1\"");
  Change("xl/_rels/workbook.xml.rels", "Target=\"styles.xml\"", "Target=\"style.xml\"");
  Change("[Content_Types].xml", "<Override PartName=\"/xl/sharedStrings.xml\"",
         "<Override PartName=\"/xl/none.xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/sharedStrings.xml\"");
  const std::vector<LintFinding> findings = Findings();
  const std::vector<LintFinding> expected{
      {"[Content_Types].xml", "override for a part that does not exist: /xl/none.xml"},
      {"xl/_rels/workbook.xml.rels", "duplicate relationship id rId1"},
      {"xl/_rels/workbook.xml.rels", "relationship rId3 names a missing part: xl/style.xml"}};
  EXPECT_EQ(findings, expected);
}

TEST_F(PackageLintTest, PartsWithoutContentTypeOrNotWellFormed) {
  // The entry's extension has no content type in the package. The literal is split after the \x01
  // escape so that no following character can be read as part of the escape. \x01 is not allowed
  // as XML character data.
  entries.push_back({"xl/media/image1.png", "png"});
  Change("docProps/core.xml", "<dc:title>Tables",
         "<dc:title>Tab\x01"
         "les");
  const std::vector<LintFinding> findings = Findings();
  // The ASSERT stops the test before findings[0] and findings[1] are read from a shorter vector.
  ASSERT_EQ(findings.size(), 2U);
  EXPECT_EQ(findings[0],
            (LintFinding{"docProps/core.xml", "not well-formed XML: PCDATA invalid Char value 1 (line 2, column 302)"}));
  EXPECT_EQ(findings[1], (LintFinding{"xl/media/image1.png", "no content type"}));
}

TEST_F(PackageLintTest, IndicesThatPointNowhere) {
  // Prefixing "99" to C4's style index makes it far larger than the style count. Pointing A1's
  // shared string at 12345 goes past the end of the string table.
  Change("xl/worksheets/sheet1.xml", "<c r=\"C4\" s=\"", "<c r=\"C4\" s=\"99");
  Change("xl/worksheets/sheet1.xml", "t=\"s\"><v>0</v>", "t=\"s\"><v>12345</v>");
  EXPECT_EQ(Findings(), (std::vector<LintFinding>{
                            {"xl/worksheets/sheet1.xml", "cell A1 names a shared string that does not exist"},
                            {"xl/worksheets/sheet1.xml", "cell C4 has a style index that does not exist"}}));
}

TEST_F(PackageLintTest, DuplicateShapeIds) {
  // Changing id 3 to 2 makes the ids on the drawing collide.
  Change("xl/drawings/drawing1.xml", "<xdr:cNvPr id=\"3\"", "<xdr:cNvPr id=\"2\"");
  EXPECT_EQ(Findings(), (std::vector<LintFinding>{{"xl/drawings/drawing1.xml", "duplicate shape id 2"}}));
}

// The second table cell holds only cell properties and no paragraph. The first cell ends with one
// and is not reported.
TEST(PackageLintWordTest, TableCellsNeedAParagraph) {
  const std::string types =
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
  const std::string document =
      "<w:document "
      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:tbl><w:tr>"
      "<w:tc><w:tcPr/><w:p/></w:tc><w:tc><w:tcPr/></w:tc></w:tr></w:tbl></w:body></w:document>";
  EXPECT_EQ(
      LintPackage({{"[Content_Types].xml", types}, {"word/document.xml", document}}),
      (std::vector<LintFinding>{{"word/document.xml", "table cell that does not end with a paragraph"}}));
}

}  // namespace
}  // namespace tabulo::office
