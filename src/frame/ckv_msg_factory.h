#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "frame/ckv_msg_library.h"
#include "frame/cregistry_reader.h"

namespace tabulo::frame {

// The host's message libraries by language, found through the "KV Messages"
// Location value. Libraries are made on first request and kept, also those
// whose file could not be read.
class CKVMsgFactory {
 public:
  explicit CKVMsgFactory(std::unique_ptr<CRegistryReader> reader);

  // The text of the message in the language or one of its fallbacks. The
  // language is normalised first (defaults resolved) and on success set to
  // the language found, its sort-order bits kept.
  std::optional<std::string> GetMessageText(std::uint32_t& language, std::uint32_t id);

 private:
  const CKVMsgLibrary& Library(std::uint16_t language);
  const CKVMsgLibrary& LibraryWithFallback(std::uint16_t language);
  const std::optional<std::filesystem::path>& Folder();

  std::mutex mutex_;
  std::unique_ptr<CRegistryReader> reader_;
  std::optional<std::optional<std::filesystem::path>> folder_;
  std::map<std::uint16_t, std::unique_ptr<CKVMsgLibrary>> libraries_;
};

// The factory of the module, for its lifetime.
CKVMsgFactory& TheMessageFactory();

// A language id with the defaults resolved: neutral primary languages by
// their sub-language (1 user, 2 system, else the thread's language), the
// invariant language as US English.
std::uint16_t NormalisedLanguage(std::uint16_t language);

}  // namespace tabulo::frame
