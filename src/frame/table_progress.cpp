/*
 * Counts the tables once at construction, and only when there is a callback, so that each
 * TableDone can report (done, total) to the host.
 */
#include "frame/table_progress.h"

#include <algorithm>

namespace tabulo::frame {

std::size_t EstimateTableCount(std::string_view tables_xml) {
  constexpr std::string_view kTag = "<Table";
  std::size_t count = 0;
  for (std::size_t at = tables_xml.find(kTag); at != std::string_view::npos;
       at = tables_xml.find(kTag, at + 1)) {
    std::size_t next = at + kTag.size();
    // Only "<Table" followed by whitespace, '/' or '>' counts, so "<Tables" is skipped.
    if (next < tables_xml.size() &&
        std::string_view(" \t\r\n/>").find(tables_xml[next]) != std::string_view::npos) {
      ++count;
    }
  }
  return count;
}

TableProgress::TableProgress(const ProgressCallback& callback, std::string_view tables_xml)
    : callback_(callback), total_(callback ? EstimateTableCount(tables_xml) : 0) {}

void TableProgress::TableDone() {
  ++done_;
  if (callback_) callback_(done_, std::max(done_, total_));
}

}  // namespace tabulo::frame
