/*
 * Finds message texts in per-language message libraries located through a registry value, trying
 * fallback languages when the requested one has no library or lacks the message. The folder is
 * read from the registry once and cached, even when it is missing; libraries are created on demand
 * and cached by language. GetMessageText holds the mutex for the whole search, and the private
 * helpers are reached only through it.
 */
#include "frame/ckv_msg_factory.h"

#include "frame/ckv_msg_lang.h"

namespace tabulo::frame {
namespace {

constexpr std::string_view kMessagesKey = "SOFTWARE\\Varkel\\Common\\KV Messages";
constexpr std::size_t kLongestLocation = 260;
constexpr std::uint16_t kPrimaryLanguageBits = 0x03FF;
constexpr std::uint16_t kInvariantLanguage = 0x7F;
constexpr std::uint32_t kSortOrderBits = 0x000F0000;

}  // namespace

std::uint16_t NormalisedLanguage(std::uint16_t language) {
  std::uint16_t primary = language & kPrimaryLanguageBits;
  // A zero primary part marks a default: 0x0400 gives sub-language 1 and resolves to the user's
  // default, while 0x0800 gives 2 and resolves to the system's.
  if (primary == 0) {
    std::uint16_t sub_language = static_cast<std::uint16_t>(language >> 10);
    if (sub_language == 1) return UserDefaultLanguage();
    if (sub_language == 2) return SystemDefaultLanguage();
    return ThreadLanguage();
  }
  // Any other id is kept whole, sub-language included.
  return primary == kInvariantLanguage ? std::uint16_t{0x0409} : language;
}

CKVMsgFactory::CKVMsgFactory(std::unique_ptr<CRegistryReader> reader) : reader_(std::move(reader)) {}

const std::optional<std::filesystem::path>& CKVMsgFactory::Folder() {
  if (!folder_) {
    std::string location;
    // The location must be found, nonempty and at most kLongestLocation characters long; the key
    // is closed whichever way the lookup went.
    bool found = reader_->OpenKey(RegistryRoot::kLocalMachine, kMessagesKey, kKeyRead) == kErrorSuccess &&
                 reader_->QueryString("Location", &location) == kErrorSuccess && !location.empty() &&
                 location.size() <= kLongestLocation;
    reader_->Close();
    folder_ = found ? std::optional<std::filesystem::path>(location) : std::nullopt;
  }
  return *folder_;
}

const CKVMsgLibrary& CKVMsgFactory::Library(std::uint16_t language) {
  // operator[] inserts an empty slot for a new language, which is filled just below, so each
  // language's library is built once.
  std::unique_ptr<CKVMsgLibrary>& library = libraries_[language];
  if (!library) library = std::make_unique<CKVMsgLibrary>(language, Folder());
  return *library;
}

const CKVMsgLibrary& CKVMsgFactory::LibraryWithFallback(std::uint16_t language) {
  const CKVMsgLibrary& first = Library(language);
  if (first.HasTable()) return first;
  CKVMsgLang candidates(language);
  while (std::optional<std::uint16_t> candidate = candidates.Next()) {
    const CKVMsgLibrary& library = Library(*candidate);
    if (library.HasTable()) return library;
  }
  // When neither the language nor any fallback has a table, the library without a table is
  // returned, and lookups in it find nothing.
  return first;
}

std::optional<std::string> CKVMsgFactory::GetMessageText(std::uint32_t& language, std::uint32_t id) {
  std::scoped_lock lock(mutex_);
  std::uint16_t normalised = NormalisedLanguage(LanguageOf(language));
  auto found = [&](const CKVMsgLibrary& library) {
    std::optional<std::string> text = library.Find(id);
    // Only the sort-order bits of the caller's id survive; for example, 0x00010407 found in the
    // 0x0409 library becomes 0x00010409.
    if (text) language = (language & kSortOrderBits) | library.Language();
    return text;
  };
  // The requested language's library, or its first fallback with a table, is tried first; if it
  // lacks the message, each fallback language is searched the same way.
  if (std::optional<std::string> text = found(LibraryWithFallback(normalised))) return text;
  CKVMsgLang candidates(normalised);
  while (std::optional<std::uint16_t> candidate = candidates.Next()) {
    if (std::optional<std::string> text = found(LibraryWithFallback(*candidate))) return text;
  }
  return std::nullopt;
}

CKVMsgFactory& TheMessageFactory() {
  // Built on first use; function-local static initialisation is thread-safe.
  static CKVMsgFactory factory(std::make_unique<CRegistryReader>());
  return factory;
}

}  // namespace tabulo::frame
