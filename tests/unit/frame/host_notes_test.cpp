/*
 * Tests how the export component reports input that it ignores or changes to its host, and the
 * checks `Export` makes before it runs its stage. The fixture wires recording notes and a fake
 * prompter into a `Host`, plus a stage that counts its runs. This lets each test see which notes
 * were raised, whether a prompt was shown and whether the stage ran. The file also tests the
 * table-count estimate behind progress reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/frame_fakes.h"
#include "frame/table_progress.h"
#include "support/temp_folder.h"

namespace tabulo::frame {
namespace {

using platform::E_FAIL;
using platform::S_OK;
using testing::LastErrorText;
using testing::Properties;
using testing::Property;
using testing::TempFolder;
using testing::Value;

// Records each callback as one string in call order, so a test can compare the whole sequence.
class RecordingNotes : public HostNotes {
 public:
  std::vector<std::string> notes;
  void UnknownProperty(std::string_view name) override { notes.push_back("unknown " + std::string(name)); }
  void ValueReplaced(std::string_view name, std::string_view value, std::string_view replacement) override {
    notes.push_back(std::string(name) + " " + std::string(value) + " -> " + std::string(replacement));
  }
  void ReplaceDeclined() override { notes.push_back("declined"); }
};

// `notes` and `prompter` are declared before `component`, so they are destroyed after it and
// outlive the pointers the `Host` gives it. `runs` counts how many times the stage executed.
struct Fixture {
  RecordingNotes notes;
  testing::FakePrompter prompter;
  int runs = 0;
  std::unique_ptr<CExport> component;
  explicit Fixture(ComponentKind kind) {
    Host host;
    host.notes = &notes;
    host.prompter = &prompter;
    component = std::make_unique<CExport>(Component(kind), std::make_unique<testing::RecordingStage>(&runs),
                                          std::move(host));
  }
  HRESULT Put(const std::string& entries) { return component->put_PropertiesXml(Properties(entries).c_str()); }
  HRESULT Export(const char* tables) {
    platform::Variant result;
    return component->Export(tables, &result);
  }
};

// The misspelled name is reported once, and the correctly spelled entry after it still applies as
// 59.
TEST(HostNotesTest, UnknownNamesAreToldAndStillIgnored) {
  Fixture text(ComponentKind::kTextline);
  EXPECT_EQ(text.Put(Property("FeildDelimiter", 3, "44") + Property("FieldDelimiter", 3, "59")), S_OK);
  EXPECT_EQ(text.notes.notes, std::vector<std::string>{"unknown FeildDelimiter"});
  EXPECT_EQ(Value(*text.component, "FieldDelimiter"), "59");
}

// Validation replaces an unsupported chart type and notes both the old and the new value.
TEST(HostNotesTest, AChartTypeReplacedByValidationIsTold) {
  Fixture html(ComponentKind::kWebline);
  EXPECT_EQ(html.Put(Property("ChartType", 8, "Doughnut")), S_OK);
  EXPECT_EQ(html.notes.notes, std::vector<std::string>{"ChartType Doughnut -> Clustered Column"});
  EXPECT_EQ(Value(*html.component, "ChartType"), "Clustered Column");
}

// The existing destination together with `Interactive` set to -1 leads to a prompt. Answering No
// still returns S_OK, but the stage never runs and only "declined" is noted.
TEST(HostNotesTest, ADeclinedReplacementIsTold) {
  TempFolder folder;
  std::string existing = folder.File("kept.csv");
  testing::WriteFile(existing, "mine");
  Fixture text(ComponentKind::kTextline);
  text.prompter.answer = platform::BoxAnswer::kNo;
  ASSERT_EQ(text.Put(Property("Destination", 8, existing) + Property("Interactive", 11, "-1")), S_OK);
  EXPECT_EQ(text.Export("<Document/>"), S_OK);
  EXPECT_EQ(text.runs, 0);
  EXPECT_EQ(text.notes.notes, std::vector<std::string>{"declined"});
}

// The root check comes before the prompt, so nothing is shown and the stage does not run. Text
// that does not parse passes this check and reaches the stage.
TEST(ExportChecksTest, ATablesXmlOfAnotherRootIsRefusedBeforeAnythingElse) {
  TempFolder folder;
  std::string existing = folder.File("kept.csv");
  testing::WriteFile(existing, "mine");
  Fixture text(ComponentKind::kTextline);
  ASSERT_EQ(text.Put(Property("Destination", 8, existing) + Property("Interactive", 11, "-1")), S_OK);
  EXPECT_EQ(text.Export("<?xml version='1.0'?><Report><Tables/></Report>"), E_FAIL);
  EXPECT_EQ(LastErrorText(), "The Tables XML has the root element 'Report' instead of 'Document'");
  EXPECT_TRUE(text.prompter.shown.empty());
  EXPECT_EQ(text.runs, 0);
  // A text that does not parse is left to the stage, which says why.
  EXPECT_EQ(text.Export("not xml"), S_OK);
  EXPECT_EQ(text.runs, 1);
}

// The web export accepts "document"; the sheet export refuses the same text.
TEST(ExportChecksTest, OnlyTheHtmlExportReadsTheRootInAnyLetterCase) {
  Fixture html(ComponentKind::kWebline);
  EXPECT_EQ(html.Export("<document/>"), S_OK);
  Fixture excel(ComponentKind::kSheetline);
  EXPECT_EQ(excel.Export("<document/>"), E_FAIL);
  EXPECT_EQ(LastErrorText(), "The Tables XML has the root element 'document' instead of 'Document'");
}

// A path with and without a trailing slash are both refused. The message quotes the stored
// `Destination`, and the folder is left empty.
TEST(ExportChecksTest, ADestinationThatIsAFolderIsRefused) {
  TempFolder folder;
  for (const std::string& destination : {folder.path().string(), folder.path().string() + "/"}) {
    Fixture html(ComponentKind::kWebline);
    ASSERT_EQ(html.Put(Property("Destination", 8, destination)), S_OK) << LastErrorText();
    EXPECT_EQ(html.Export("<Document/>"), E_FAIL);
    EXPECT_EQ(LastErrorText(), "The destination " + Value(*html.component, "Destination") +
                                   " is a folder; give a file name");
    EXPECT_EQ(html.runs, 0);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Only start tags named exactly `Table` count: `<Table Name='a'/>` and `<Table>` do, while
// `<TableX/>` and `</Table>` do not, giving 2. With an estimate of 1, the second `TableDone`
// reports a total of 2, because the total is raised to the number done.
TEST(TableProgressTest, CountsTableStartTagsAndNeverReportsLessThanDone) {
  EXPECT_EQ(EstimateTableCount("<Tables><Table Name='a'/><TableX/><Table>\n</Table></Tables>"), 2u);
  std::vector<std::pair<std::size_t, std::size_t>> told;
  ProgressCallback callback = [&](std::size_t done, std::size_t total) { told.emplace_back(done, total); };
  TableProgress progress(callback, "<Table/>");
  progress.TableDone();
  progress.TableDone();
  EXPECT_EQ(told, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}, {2, 2}}));
}

}  // namespace
}  // namespace tabulo::frame
