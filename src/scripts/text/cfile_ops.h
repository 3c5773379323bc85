#pragma once

#include <string_view>

#include "frame/host.h"

namespace tabulo::text {

class CDocument;
class CTextProperties;

using frame::ProgressCallback;

// Writes the document's lines to the file named by Destination.
class CFileOps {
 public:
  CFileOps(const CTextProperties& properties, CDocument& document)
      : properties_(properties), document_(document) {}

  // Renders the Tables XML through the document while writing its lines,
  // then saves the file, replacing an existing one only with
  // OverwriteOutput. Reports progress after each table when given.
  void OutputFile(std::string_view tables_xml, const ProgressCallback& progress);

 private:
  const CTextProperties& properties_;
  CDocument& document_;
};

}  // namespace tabulo::text
