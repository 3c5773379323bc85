/*
 * Loads the message table of one language from its file in the message folder and looks up texts
 * in it.
 */
#include "frame/ckv_msg_library.h"

#include <cstdio>

namespace tabulo::frame {

std::string MessageFileName(std::uint16_t language) {
  char name[20];
  // The id is written as lower-case hex padded to four digits; a 16-bit id always fits the buffer.
  std::snprintf(name, sizeof name, "kvMsg%04x.dll", static_cast<unsigned>(language));
  return name;
}

CKVMsgLibrary::CKVMsgLibrary(std::uint16_t language, const std::optional<std::filesystem::path>& folder)
    : language_(language) {
  if (folder) table_ = platform::PeMessageTable::FromFile(*folder / MessageFileName(language), language);
}

std::optional<std::string> CKVMsgLibrary::Find(std::uint32_t id) const {
  if (!table_) return std::nullopt;
  std::optional<std::string> text = table_->Find(id);
  // An empty text counts as missing, so the search moves on to another language.
  if (!text || text->empty()) return std::nullopt;
  return text;
}

}  // namespace tabulo::frame
