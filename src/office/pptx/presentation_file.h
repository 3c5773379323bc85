#pragma once

#include <cstddef>
#include <filesystem>

#include "office/package/file_sink.h"
#include "office/pptx/pptx_writer.h"
#include "office/presentation/presentation.h"
#include "platform/atomic_file.h"

namespace tabulo::office {

// A presentation saved while it is being built: the slides finished so far
// are written to the file with their charts and embedded workbooks and then
// released, so that only part names and pending relationships stay in
// memory. The file takes its name only on Commit; until then (and when
// anything fails) no partial file is left at the path. Throws
// std::system_error when the file cannot be written.
class PresentationFile {
 public:
  PresentationFile(Presentation& presentation, const std::filesystem::path& path);

  // Writes out and releases every slide before `end` (0-based).
  void WriteOutSlidesBefore(std::size_t end);
  // Writes the rest and moves the file into place; an existing file is
  // replaced only when `replace` is true.
  void Commit(bool replace = true);

 private:
  Presentation& presentation_;
  platform::AtomicFile file_;
  FileSink sink_;
  PptxWriter writer_;
};

// Writes the presentation to `path` all at once, with the guarantees of
// PresentationFile.
void SavePresentation(Presentation& presentation, const std::filesystem::path& path, bool replace = true);

}  // namespace tabulo::office
