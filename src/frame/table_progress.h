#pragma once

#include <cstddef>
#include <string_view>

#include "frame/host.h"

namespace tabulo::frame {

// A cheap count of the tables of a Tables XML for progress display: the
// "<Table" start tags.
std::size_t EstimateTableCount(std::string_view tables_xml);

// Tells the host's progress callback after each table: (done, total), the
// total never below what is done. Without a callback it does nothing, and
// the document is not even counted.
class TableProgress {
 public:
  TableProgress(const ProgressCallback& callback, std::string_view tables_xml);
  void TableDone();

 private:
  const ProgressCallback& callback_;
  std::size_t total_;
  std::size_t done_ = 0;
};

}  // namespace tabulo::frame
