/*
 * Streams a workbook's finished sheets through an XlsxWriter into an AtomicFile and frees their
 * contents. It then finishes the package and moves the file into place.
 */
#include "office/xlsx/workbook_file.h"

namespace tabulo::office {

// sink_ is built on file_ and writer_ on sink_, so the members must stay declared in this order.
WorkbookFile::WorkbookFile(Workbook& workbook, const std::filesystem::path& path)
    : workbook_(workbook), file_(path), sink_(file_), writer_(workbook, sink_) {}

void WorkbookFile::WriteOutSheetsBefore(std::size_t end) {
  const std::size_t first = writer_.SheetsWritten();
  writer_.WriteSheetsBefore(end);
  // Only the sheets written by this call are released; e.g. with 3 written before and end 5,
  // sheets 3 and 4.
  for (std::size_t index = first; index < writer_.SheetsWritten(); ++index) workbook_.Sheet(index).Release();
}

void WorkbookFile::Commit(bool replace) {
  writer_.Finish();
  file_.Commit(replace);
}

void WorkbookFile::CommitAs(const std::filesystem::path& path, bool replace) {
  writer_.Finish();
  file_.CommitAs(path, replace);
}

}  // namespace tabulo::office
