/*
 * Builds the Sheetline export stage, whose documents lay tables out in a workbook model and stream
 * the finished sheets into an xlsx file while the export logic runs. Run opens the file only when
 * a save path is given. After each table, Run writes sheets out, counts the table and reports
 * progress. Write errors are caught and stored, and the file is then dropped. Save later rethrows
 * the stored error, or commits the file under the requested path.
 */
#include "sheetline/sheetline_module.h"

#include <exception>
#include <optional>

#include "frame/office_stage.h"
#include "frame/table_progress.h"
#include "office/xlsx/workbook_file.h"
#include "scripts/excel/excel_export.h"
#include "sheetline/model_workbook.h"

namespace tabulo::deliverables::sheetline {
namespace {

// The three codes are handed to the office stage settings in this order.
constexpr int kExportScriptFailed = 1011;
constexpr int kSaveFailed = 2101;
constexpr int kIncompleteSaved = 2102;

// The workbook goes to its file table by table while the logic runs: only
// the table being laid out is held in memory.
class SheetlineDocument final : public frame::OfficeDocument {
 public:
  explicit SheetlineDocument(const frame::ProgressCallback& progress) : progress_(progress) {}

  void Run(frame::IOfficeExport& exporter, std::string& tables_xml, std::string& properties_xml,
           const std::filesystem::path& save_path) override {
    if (!save_path.empty()) {
      // Opening the file can fail too. Guard then stores the error, and the tables are still laid
      // out, in memory only.
      Guard([&] { file_.emplace(workbook_.Model(), save_path); });
    }
    frame::TableProgress progress(progress_, tables_xml);
    excel::Export(workbook_, exporter, tables_xml, properties_xml, [this, &progress] {
      ++tables_laid_out_;
      // Once any write has failed, Guard has reset file_, so later tables skip writing but are
      // still counted and reported.
      if (file_) Guard([this] { file_->WriteOutSheetsBefore(workbook_.Model().WorksheetCount()); });
      progress.TableDone();
    });
  }

  std::size_t TablesLaidOut() const override { return tables_laid_out_; }

  void Save(const std::filesystem::path& path, bool replace) override {
    // A stored write failure takes precedence, and nothing is committed. With no file, which
    // happens for an empty save path or after a failure, Save does nothing.
    if (write_failure_) std::rethrow_exception(write_failure_);
    if (file_) file_->CommitAs(path, replace);
  }

 private:
  // A failure to write is the save's to report, after the logic has run.
  template <typename Step>
  void Guard(Step step) {
    try {
      step();
    } catch (const std::exception&) {
      // Keeping the exception_ptr lets Save rethrow the original exception type. Exceptions not
      // derived from std::exception are not caught here and leave Run.
      write_failure_ = std::current_exception();
      file_.reset();
    }
  }

  // Held by reference, so the host's callback must outlive the document.
  const frame::ProgressCallback& progress_;
  ModelWorkbook workbook_;
  std::optional<office::WorkbookFile> file_;
  std::size_t tables_laid_out_ = 0;
  std::exception_ptr write_failure_;
};

}  // namespace

// The factory lambda makes one document per host and binds it to that host's progress callback.
std::unique_ptr<frame::ExportStage> CreateStage() {
  return std::make_unique<frame::OfficeStage>(frame::OfficeStageSettings{
      [](const frame::Host& host) { return std::make_unique<SheetlineDocument>(host.progress); },
      kExportScriptFailed, kSaveFailed, kIncompleteSaved, "Tables.xlsx"});
}

}  // namespace tabulo::deliverables::sheetline
