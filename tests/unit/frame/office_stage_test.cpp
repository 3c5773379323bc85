/*
 * Drives CExport with an OfficeStage whose document is a scripted fake, to check where the
 * laid-out result is saved and what happens on each kind of failure. Fixture builds the component
 * with a Host whose launcher records files instead of opening them and, on request, a prompter
 * that records message boxes. FakeDocument copies what it was given into the shared Script, sets
 * the export LCID through the exporter and throws when the script says so. Its Save writes the
 * laid-out text, so the tests can read back which file got it.
 */
#include "frame/office_stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frame/cexport.h"
#include "frame/frame_fakes.h"
#include "support/temp_folder.h"

namespace tabulo::frame {
namespace {

using platform::E_FAIL;
using platform::S_OK;
using testing::FakePrompter;
using testing::LastErrorText;
using testing::Properties;
using testing::Property;
using testing::ReadFile;
using testing::ScopedTmpDir;
using testing::TempFolder;

// A document whose "layout" is the text the logic was given; it fails on
// request, before or after laying out.
struct Script {
  // When set, Run throws this after it has laid out.
  std::optional<OfficeLogicError> logic_error;
  // What TablesLaidOut reports; zero stands for a failure before any table was laid out.
  std::size_t tables_before_error = 1;
  // Makes Save throw "disk full" before writing anything.
  bool save_fails = false;
  // Copies of the tables and properties XML that Run received.
  std::string seen_tables;
  std::string seen_properties;
  // Every path Save was asked to write, recorded before any failure is thrown.
  std::vector<std::filesystem::path> saves;
};

class FakeDocument : public OfficeDocument {
 public:
  // Holds a reference to the script, so the script must outlive the document; Fixture owns both.
  explicit FakeDocument(Script& script) : script_(script) {}
  // Keeps save_path so that Save can check later saves land in the same folder; the LCID and the
  // content are set before the optional throw.
  void Run(IOfficeExport& exporter, std::string& tables_xml, std::string& properties_xml,
           const std::filesystem::path& save_path) override {
    save_path_ = save_path;
    script_.seen_tables = tables_xml;
    script_.seen_properties = properties_xml;
    exporter.put_ExportLCID(1031);
    content_ = "laid out " + tables_xml;
    if (script_.logic_error) throw *script_.logic_error;
  }
  std::size_t TablesLaidOut() const override { return script_.tables_before_error; }
  // Throws before writing when save_fails is set, expects the same folder as the path given to
  // Run, and refuses an existing file unless replace is true.
  void Save(const std::filesystem::path& path, bool replace) override {
    script_.saves.push_back(path);
    if (script_.save_fails) throw std::runtime_error("disk full");
    EXPECT_EQ(path.parent_path(), save_path_.parent_path());
    if (!replace && std::filesystem::exists(path)) throw std::runtime_error("exists");
    std::ofstream(path) << content_;
  }

 private:
  Script& script_;
  std::filesystem::path save_path_;
  std::string content_;
};

// Records each file it is asked to open and always reports success.
class RecordingLauncher : public platform::Launcher {
 public:
  std::vector<std::filesystem::path> opened;
  bool Open(const std::filesystem::path& file) override {
    opened.push_back(file);
    return true;
  }
};

struct Fixture {
  Script script;
  FakePrompter prompter;
  RecordingLauncher launcher;
  std::unique_ptr<CExport> component;

  // host.prompter stays null unless with_prompter is true, so only the interactive test can record
  // boxes.
  explicit Fixture(bool with_prompter = false) {
    Host host;
    host.prompter = with_prompter ? &prompter : nullptr;
    host.launcher = &launcher;
    // The document factory captures this, so a Fixture must stay where it was built.
    OfficeStageSettings settings{[this](const Host&) { return std::make_unique<FakeDocument>(script); }, 1011,
                                 2101, 2102, "Tables.xlsx"};
    component = std::make_unique<CExport>(Component(ComponentKind::kSheetline),
                                          std::make_unique<OfficeStage>(std::move(settings)), std::move(host));
  }
  // Sets the properties, then exports a fixed one-element document; the result variant is thrown
  // away and only the HRESULT is returned.
  HRESULT Export(const std::string& properties) {
    EXPECT_EQ(component->put_PropertiesXml(properties.c_str()), S_OK) << LastErrorText();
    platform::Variant result;
    return component->Export("<Document/>", &result);
  }
};

TEST(OfficeStageTest, SavesTheLaidOutDocumentAtTheDestination) {
  TempFolder folder;
  Fixture fixture;
  std::string destination = folder.File("out.xlsx");
  ASSERT_EQ(fixture.Export(Properties(Property("Destination", 8, destination))), S_OK) << LastErrorText();
  EXPECT_EQ(fixture.script.seen_tables, "<Document/>");
  EXPECT_NE(fixture.script.seen_properties.find(destination), std::string::npos);
  EXPECT_EQ(ReadFile(destination), "laid out <Document/>");
  // LaunchApplication was not set, so nothing is opened.
  EXPECT_TRUE(fixture.launcher.opened.empty());
  std::int32_t lcid = 0;
  fixture.component->get_ExportLCID(&lcid);
  // The 1031 set by the fake's Run is read back from the component.
  EXPECT_EQ(lcid, 1031);
}

TEST(OfficeStageTest, WithoutDestinationNothingIsWrittenUnlessItIsToBeShown) {
  TempFolder folder;
  // Temporary files go under the test folder so the saved path can be checked against it.
  ScopedTmpDir tmp(folder.path().string());
  Fixture quiet;
  ASSERT_EQ(quiet.Export(Properties(Property("Destination", 8, ""))), S_OK) << LastErrorText();
  // With an empty destination and nothing to show, the document is laid out but never saved.
  EXPECT_TRUE(quiet.script.saves.empty());

  Fixture shown;
  ASSERT_EQ(shown.Export(Properties(Property("Destination", 8, "") + Property("LaunchApplication", 11, "-1"))),
            S_OK)
      << LastErrorText();
  ASSERT_EQ(shown.script.saves.size(), 1u);
  std::filesystem::path saved = shown.script.saves[0];
  EXPECT_EQ(saved.filename(), "Tables.xlsx");
  // The file is saved in a folder inside the temporary directory, under the settings' default name
  // Tables.xlsx, and that same file is launched.
  EXPECT_EQ(saved.parent_path().parent_path(), folder.path());
  EXPECT_EQ(ReadFile(saved.string()), "laid out <Document/>");
  ASSERT_EQ(shown.launcher.opened.size(), 1u);
  EXPECT_EQ(shown.launcher.opened[0], saved);
}

TEST(OfficeStageTest, PartWayFailureKeepsWhatWasLaidOutBesideTheDestination) {
  TempFolder folder;
  Fixture fixture(true);
  fixture.script.logic_error = OfficeLogicError{1004, "CRenderTable.Render", "Failed to load table XML: oops"};
  std::string destination = folder.File("out.xlsx");
  // The destination and the first "incomplete" name are already taken, so the kept copy gets the
  // next free name, "out (incomplete 2).xlsx", and neither earlier file changes.
  std::ofstream(destination) << "the user's workbook";
  std::ofstream(folder.File("out (incomplete).xlsx")) << "an earlier copy";
  EXPECT_EQ(fixture.Export(Properties(Property("Destination", 8, destination) + Property("Interactive", 11, "-1") +
                                      Property("LaunchApplication", 11, "-1"))),
            E_FAIL);
  std::string kept = folder.File("out (incomplete 2).xlsx");
  const std::string error = LastErrorText();
  EXPECT_EQ(error, "Export script failed: Failed to load table XML: oops. What was laid out before the failure is "
                   "saved as '" + kept + "'");
  EXPECT_EQ(ReadFile(destination), "the user's workbook");
  EXPECT_EQ(ReadFile(folder.File("out (incomplete).xlsx")), "an earlier copy");
  EXPECT_EQ(ReadFile(kept), "laid out <Document/>");
  // A failed export opens nothing, even with LaunchApplication set.
  EXPECT_TRUE(fixture.launcher.opened.empty());
  // The replace question first (answered Yes), then the logic's two boxes.
  ASSERT_EQ(fixture.prompter.shown.size(), 3u);
  EXPECT_EQ(fixture.prompter.shown[1].caption, "Tabulo Export");
  EXPECT_EQ(fixture.prompter.shown[1].text,
            "Export error: 1004\r\nDescription: Failed to load table XML: oops\r\nSource: CRenderTable.Render");
  EXPECT_EQ(fixture.prompter.shown[2].caption, "Tabulo Excel Export");
  EXPECT_EQ(fixture.prompter.shown[2].text, error);
}

TEST(OfficeStageTest, FailureBeforeAnyTableWritesNothing) {
  TempFolder folder;
  Fixture fixture;
  fixture.script.logic_error = OfficeLogicError{1004, "CRenderTable.Render", "Failed to load table XML: oops"};
  // With zero tables laid out there is nothing to keep beside the destination.
  fixture.script.tables_before_error = 0;
  std::string destination = folder.File("out.xlsx");
  std::ofstream(destination) << "the user's workbook";
  EXPECT_EQ(fixture.Export(Properties(Property("Destination", 8, destination) +
                                      Property("OverwriteOutput", 11, "-1"))),
            E_FAIL);
  EXPECT_EQ(LastErrorText(), "Export script failed: Failed to load table XML: oops");
  // No save is tried, and the folder still holds only the user's file.
  EXPECT_TRUE(fixture.script.saves.empty());
  EXPECT_EQ(ReadFile(destination), "the user's workbook");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(OfficeStageTest, SaveFailureFailsTheExportWithTheReason) {
  TempFolder folder;
  Fixture fixture;
  fixture.script.save_fails = true;
  std::string destination = folder.File("out.xlsx");
  EXPECT_EQ(fixture.Export(Properties(Property("Destination", 8, destination) +
                                      Property("LaunchApplication", 11, "-1"))),
            E_FAIL);
  // The save at the destination fails with the fake's reason, and the error text carries it.
  EXPECT_EQ(LastErrorText(), "Unable to save the export to '" + destination + "': disk full");
  EXPECT_TRUE(fixture.launcher.opened.empty());
  // The fake threw before writing, so no file appears.
  EXPECT_FALSE(std::filesystem::exists(destination));
}

}  // namespace
}  // namespace tabulo::frame
