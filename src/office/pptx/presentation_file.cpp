/*
 * Couples an AtomicFile, a FileSink on it and a PptxWriter, so slides can be written and released
 * as they are finished, and the file takes its path only at Commit. The members are initialised in
 * declaration order (file_, then sink_, then writer_), which the initialiser list depends on.
 */
#include "office/pptx/presentation_file.h"

namespace tabulo::office {

PresentationFile::PresentationFile(Presentation& presentation, const std::filesystem::path& path)
    : presentation_(presentation), file_(path), sink_(file_), writer_(presentation, sink_) {}

void PresentationFile::WriteOutSlidesBefore(std::size_t end) {
  const std::size_t first = writer_.SlidesWritten();
  writer_.WriteSlidesBefore(end);
  // Releases exactly the slides this call wrote: from the count before the write up to the count
  // after it.
  for (std::size_t index = first; index < writer_.SlidesWritten(); ++index) presentation_.ReleaseSlide(index);
}

void PresentationFile::Commit(bool replace) {
  // Finish completes the package before the file is moved into place.
  writer_.Finish();
  file_.Commit(replace);
}

void SavePresentation(Presentation& presentation, const std::filesystem::path& path, bool replace) {
  PresentationFile file(presentation, path);
  file.Commit(replace);
}

}  // namespace tabulo::office
