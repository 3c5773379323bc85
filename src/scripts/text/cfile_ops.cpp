/*
 * Streams a rendered document into a text file. OutputFile opens a TextFile at the destination and
 * wraps it in a FileSink. The document renders the Tables XML into that sink, and then the file is
 * saved. The sink forwards descriptions and lines to the file, and reports each finished table to
 * a TableProgress built from the callback and the same XML.
 */
#include "scripts/text/cfile_ops.h"

#include "frame/table_progress.h"
#include "scripts/text/cdocument.h"
#include "scripts/text/ctext_properties.h"
#include "scripts/text/text_file.h"

namespace tabulo::text {
namespace {

class FileSink final : public DocumentSink {
 public:
  FileSink(TextFile& file, const ProgressCallback& progress, std::string_view tables_xml)
      : file_(file), progress_(progress, tables_xml) {}

  void Descriptions(std::string_view project, std::string_view document) override {
    file_.Descriptions(project, document);
  }
  void Line(std::string_view line) override { file_.WriteLine(line); }
  void TableDone() override { progress_.TableDone(); }

 private:
  TextFile& file_;
  frame::TableProgress progress_;
};

}  // namespace

void CFileOps::OutputFile(std::string_view tables_xml, const ProgressCallback& progress) {
  TextFile file(properties_.Destination());
  FileSink sink(file, progress, tables_xml);
  document_.RenderDocument(tables_xml, sink);
  // Save is reached only after RenderDocument returns, so an exception thrown while rendering
  // leaves the file unsaved.
  file.Save(properties_.OverwriteOutput());
}

}  // namespace tabulo::text
