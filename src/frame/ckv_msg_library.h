#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/pe_message_table.h"

namespace tabulo::frame {

// The message file of one language, "kvMsg%04x.dll" in the message folder,
// read as data. A file that is missing or cannot be read leaves the library
// without a table.
class CKVMsgLibrary {
 public:
  CKVMsgLibrary(std::uint16_t language, const std::optional<std::filesystem::path>& folder);

  std::uint16_t Language() const { return language_; }
  bool HasTable() const { return table_.has_value(); }
  // The message's text when the table has it and it is not empty.
  std::optional<std::string> Find(std::uint32_t id) const;

 private:
  std::uint16_t language_;
  std::optional<platform::PeMessageTable> table_;
};

// "kvMsg0409.dll" for 1033.
std::string MessageFileName(std::uint16_t language);

}  // namespace tabulo::frame
