/*
 * Tests the presentation writer by writing presentations into an in-memory zip and inspecting the
 * parts. Schema checks and the linter must find nothing, and particular markup must or must not
 * appear. WrittenEntries writes through a StringSink and reads the archive back. Part gives a
 * part's text, and Holds is a plain substring search. The last test writes a file slide by slide
 * through PresentationFile and requires its bytes to equal those of the same presentation written
 * in one go.
 */
#include <gtest/gtest.h>

#include "office/lint/package_lint.h"
#include "office/pptx/presentation_file.h"
#include "office/pptx/pptx_writer.h"
#include "office_test_support.h"
#include "sample_presentation.h"
#include "support/temp_folder.h"

namespace tabulo::office {
namespace {

using testing::FindEntry;
using testing::SchemaErrors;

std::vector<ZipEntry> WrittenEntries(const Presentation& presentation) {
  StringSink sink;
  WritePresentation(presentation, sink);
  return ReadZipArchive(sink.Bytes());
}

// A missing part gives an empty string, so a Holds check on it simply fails instead of
// dereferencing null.
std::string Part(const std::vector<ZipEntry>& entries, std::string_view name) {
  const std::string* bytes = FindEntry(entries, name);
  return bytes == nullptr ? std::string() : *bytes;
}

bool Holds(const std::string& text, std::string_view wanted) { return text.find(wanted) != std::string::npos; }

TEST(PptxValidationTest, SamplePresentationIsValidAndClean) {
  Presentation presentation;
  testing::FillSamplePresentation(presentation);
  const std::vector<ZipEntry> entries = WrittenEntries(presentation);
  EXPECT_EQ(entries.front().name, "[Content_Types].xml");
  EXPECT_EQ(SchemaErrors(entries), std::vector<std::string>());
  EXPECT_EQ(LintPackage(entries), std::vector<LintFinding>());
}

TEST(PptxValidationTest, AnEmptyPresentationIsValid) {
  Presentation presentation;
  const std::vector<ZipEntry> entries = WrittenEntries(presentation);
  EXPECT_EQ(SchemaErrors(entries), std::vector<std::string>());
  // With no slides, the whole slide id list is left out, not written empty.
  EXPECT_FALSE(Holds(Part(entries, "ppt/presentation.xml"), "sldIdLst"));
}

TEST(PptxValidationTest, PresentationListsMasterSlidesAndSize) {
  Presentation presentation;
  testing::FillSamplePresentation(presentation);
  const std::vector<ZipEntry> entries = WrittenEntries(presentation);
  const std::string main = Part(entries, "ppt/presentation.xml");
  // 960 x 540 pt at 12700 EMU per point gives 12192000 x 6858000 EMU. The xlsx content type is
  // present because the sample chart carries an embedded workbook.
  EXPECT_TRUE(Holds(main, "<p:sldSz cx=\"12192000\" cy=\"6858000\"/>"));
  EXPECT_TRUE(Holds(main, "<p:sldId id=\"259\""));
  const std::string types = Part(entries, "[Content_Types].xml");
  EXPECT_TRUE(Holds(types, "presentationml.presentation.main+xml"));
  EXPECT_TRUE(Holds(types, "Extension=\"xlsx\""));
  for (const char* part : {"ppt/presProps.xml", "ppt/viewProps.xml", "ppt/tableStyles.xml", "ppt/theme/theme1.xml",
                           "ppt/slideMasters/slideMaster1.xml", "ppt/slideLayouts/slideLayout3.xml"}) {
    EXPECT_NE(FindEntry(entries, part), nullptr) << part;
  }
  EXPECT_TRUE(Holds(Part(entries, "ppt/slideLayouts/slideLayout1.xml"), "type=\"title\""));
  EXPECT_TRUE(Holds(Part(entries, "ppt/slideLayouts/slideLayout2.xml"), "type=\"titleOnly\""));
}

TEST(PptxValidationTest, UnfilledPlaceholdersAreNotOnTheSlide) {
  Presentation presentation;
  // The object layout also has a body placeholder at index 1. Since only the title is set, no
  // idx="1" placeholder is written.
  presentation.AddSlide(LayoutType::kObject).SetTitle(PlainTextBody("Only a title"));
  const std::string slide = Part(WrittenEntries(presentation), "ppt/slides/slide1.xml");
  EXPECT_TRUE(Holds(slide, "<p:ph type=\"title\"/>"));
  EXPECT_FALSE(Holds(slide, "idx=\"1\""));
}

TEST(PptxValidationTest, TableMergesAreWrittenAsPowerPointWritesThem) {
  Presentation presentation;
  testing::FillSamplePresentation(presentation);
  // Slide 3 holds SampleTable. Its header merged across two columns gives gridSpan on the origin
  // cell and hMerge on the covered cell. Its label merged down two rows gives rowSpan and vMerge.
  const std::string slide = Part(WrittenEntries(presentation), "ppt/slides/slide3.xml");
  EXPECT_TRUE(Holds(slide, "<a:tc gridSpan=\"2\">"));
  EXPECT_TRUE(Holds(slide, "<a:tc hMerge=\"1\">"));
  EXPECT_TRUE(Holds(slide, "<a:tc rowSpan=\"2\">"));
  EXPECT_TRUE(Holds(slide, "<a:tc vMerge=\"1\">"));
  EXPECT_TRUE(Holds(slide, "vert=\"vert270\""));
  // 120 pt x 12700 = 1524000 EMU.
  EXPECT_TRUE(Holds(slide, "<a:gridCol w=\"1524000\"/>"));  // 120 pt
}

TEST(PptxValidationTest, EachChartHasItsOwnEmbeddedWorkbook) {
  Presentation presentation;
  Slide& slide = presentation.AddSlide(LayoutType::kObject);
  // The charts sit on different slides with different data sizes. Each still gets its own numbered
  // embedding, and chart2's relationships point at the second embedding by a path relative to
  // ppt/charts.
  testing::FillSampleChart(slide.AddChart({0, 0, 400, 300}), 2, 3);
  testing::FillSampleChart(presentation.AddSlide(LayoutType::kObject).AddChart({0, 0, 400, 300}), 5, 10);
  const std::vector<ZipEntry> entries = WrittenEntries(presentation);
  EXPECT_NE(FindEntry(entries, "ppt/embeddings/Microsoft_Excel_Worksheet1.xlsx"), nullptr);
  EXPECT_NE(FindEntry(entries, "ppt/embeddings/Microsoft_Excel_Worksheet2.xlsx"), nullptr);
  EXPECT_TRUE(Holds(Part(entries, "ppt/charts/_rels/chart2.xml.rels"), "../embeddings/Microsoft_Excel_Worksheet2.xlsx"));
  const std::string chart = Part(entries, "ppt/charts/chart1.xml");
  EXPECT_TRUE(Holds(chart, "<c:externalData r:id=\"rId1\"><c:autoUpdate val=\"0\"/></c:externalData>"));
  EXPECT_TRUE(Holds(chart, "<c:autoTitleDeleted val=\"1\"/>"));
  // With 3 categories in columns B..D of row 1, series 1 sits in row 2, so its values are B2:D2.
  EXPECT_TRUE(Holds(chart, "<c:f>'Sheet1'!$B$2:$D$2</c:f>"));
  EXPECT_TRUE(Holds(chart, "a:srgbClr"));
  // The embedded workbook is a zip of its own and gets its own schema check.
  const std::vector<ZipEntry> workbook = ReadZipArchive(Part(entries, "ppt/embeddings/Microsoft_Excel_Worksheet2.xlsx"));
  EXPECT_TRUE(Holds(Part(workbook, "xl/workbook.xml"), "name=\"Sheet1\""));
  EXPECT_EQ(SchemaErrors(entries), std::vector<std::string>());
  EXPECT_EQ(SchemaErrors(workbook), std::vector<std::string>());
  EXPECT_EQ(LintPackage(entries), std::vector<LintFinding>());
}

TEST(PptxValidationTest, AFileWrittenSlideBySlideReleasesSlidesAndEqualsOneWrittenAtOnce) {
  tabulo::testing::TempFolder folder;
  Presentation streamed;
  testing::FillSamplePresentation(streamed);
  PresentationFile file(streamed, folder.File("streamed.pptx"));
  // Slides 0 and 1 are written and released, so reading slide 1 throws while slide 2 stays usable.
  // The target file only appears when Commit is called.
  file.WriteOutSlidesBefore(2);
  EXPECT_THROW(streamed.GetSlide(1), std::logic_error);
  EXPECT_NO_THROW(streamed.GetSlide(2));
  EXPECT_FALSE(std::filesystem::exists(folder.File("streamed.pptx")));
  file.Commit();
  Presentation whole;
  testing::FillSamplePresentation(whole);
  StringSink sink;
  WritePresentation(whole, sink);
  EXPECT_EQ(tabulo::testing::ReadFile(folder.File("streamed.pptx")), sink.Bytes());
}

}  // namespace
}  // namespace tabulo::office
