/*
 * Tests message lookup from end to end. CKVMsgLang yields the candidate languages, CKVMsgFactory
 * reads the message folder through a CRegistryReader and searches each candidate's kvMsg file, and
 * CNXError formats from that library before falling back to its string table. Each test gets a
 * temporary folder holding the registry store, an optional Varkel.reg override file beside the
 * host, and copies of the built message files. The locales are set through an environment variable
 * and a scoped thread locale so the order of candidates is reproducible. Other tests cover how
 * CRegistryReader parses registry-editor text and how it treats malformed files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "frame/ckv_msg_factory.h"
#include "frame/ckv_msg_lang.h"
#include "frame/cnx_error.h"
#include "frame/cregistry_reader.h"
#include "platform/registry_store.h"
#include "platform/thread_locale.h"
#include "support/temp_folder.h"
#include "support/utf16_file.h"

namespace tabulo::frame {
namespace {

namespace fs = std::filesystem;

// The key under which the factory looks for the message folder's Location value, both in the store
// and in the override file.
constexpr std::string_view kMessagesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\Common\\KV Messages";
// Folder of the built message files, given as a build-time macro; tests copy from it and never use
// it in place.
const fs::path kMessageFiles = TABULO_MESSAGE_FILES_DIR;

using testing::Utf16File;

// Puts the registry editor's version 5 header and its blank line before the body and encodes the
// result with Utf16File; the malformed-file test shows the same header fails when the file is not
// encoded this way.
std::string OverrideFile(std::string_view body) {
  return Utf16File("Windows Registry Editor Version 5.00\r\n\r\n" + std::string(body));
}

// The default locale and the thread's locale for one test.
class ScopedLocales {
 public:
  // The default LCID is read from the environment variable as both the user and the system
  // default, so "1031" (0x0407) serves for both; the thread's locale is held by the member for as
  // long as this object lives.
  ScopedLocales(const char* default_lcid, std::uint32_t thread) : thread_(thread) {
    setenv("TABULO_DEFAULT_LCID", default_lcid, 1);
  }
  // Copying is deleted so that only one object unsets the variable when it is destroyed.
  ScopedLocales(const ScopedLocales&) = delete;
  ScopedLocales& operator=(const ScopedLocales&) = delete;
  ~ScopedLocales() { unsetenv("TABULO_DEFAULT_LCID"); }

 private:
  platform::ScopedThreadLocale thread_;
};

// A host folder (where an override file may lie), a registry store, and a
// folder of message files copied from the built ones.
class MessageLibraryTest : public ::testing::Test {
 protected:
  // All three paths lie in the test's own temporary folder, so each test starts with no store, no
  // override file and no message files.
  fs::path Store() const { return folder_.path() / "registry.reg"; }
  fs::path Host() const { return folder_.path(); }
  fs::path Messages() const { return folder_.path() / "messages"; }

  // Only the named files are copied, so a test decides which languages have a file; copy_file
  // throws if a name is not among the built files.
  void CopyMessageFiles(std::initializer_list<const char*> names) {
    fs::create_directories(Messages());
    for (const char* name : names) fs::copy_file(kMessageFiles / name, Messages() / name);
  }
  // Writes Location under kMessagesKey into the store file, where the factory reads it when there
  // is no override file.
  void RegisterLocation(const fs::path& location) {
    platform::RegistryStore(Store()).Update([&](platform::RegistryTree& tree) {
      tree.SetValue(kMessagesKey, platform::RegistryValue::String("Location", location.string()));
    });
  }
  // Each call builds a fresh reader over the host folder and the store, so a test that changes the
  // override file or the store asks a new factory afterwards.
  std::unique_ptr<CKVMsgFactory> Factory() const {
    return std::make_unique<CKVMsgFactory>(std::make_unique<CRegistryReader>(Host(), Store()));
  }

  testing::TempFolder folder_;
};

TEST(CKVMsgLangTest, TriesTheNeutralFormThenTheThreadUserAndSystemLanguagesThenUsEnglish) {
  ScopedLocales locales("1031", 1036);
  // With a thread locale of 1036 (0x040C) and a default of 1031 (0x0407), 0x0C0A yields its
  // neutral form 0x000A, which keeps the low ten bits, then the thread's language, then the
  // user's, then 0x0409, and after that nothing.
  CKVMsgLang candidates(0x0C0A);
  EXPECT_EQ(candidates.Next(), 0x000A);
  EXPECT_EQ(candidates.Next(), 0x040C);
  EXPECT_EQ(candidates.Next(), 0x0407);  // the user's default; the system's is the same and skipped
  EXPECT_EQ(candidates.Next(), 0x0409);
  EXPECT_EQ(candidates.Next(), std::nullopt);
}

TEST(CKVMsgLangTest, NormalisesTheDefaultLanguages) {
  ScopedLocales locales("1031", 1036);
  EXPECT_EQ(NormalisedLanguage(0x0400), 0x0407);  // user default
  EXPECT_EQ(NormalisedLanguage(0x0800), 0x0407);  // system default
  EXPECT_EQ(NormalisedLanguage(0x0000), 0x040C);  // the thread's
  EXPECT_EQ(NormalisedLanguage(0x007F), 0x0409);  // invariant
  EXPECT_EQ(NormalisedLanguage(0x0C0A), 0x0C0A);
}

TEST_F(MessageLibraryTest, FindsTheFolderInTheStoreAndFallsBackFromSpanishModernSort) {
  CopyMessageFiles({"kvMsg0409.dll", "kvMsg000a.dll"});
  RegisterLocation(Messages());
  auto factory = Factory();
  std::uint32_t language = 0x00010C0A;  // with a sort order
  // language is both input and output: on success it is set to the language whose file held the
  // message, with the sort-order bits kept, so 0x00010C0A becomes 0x0001000A.
  EXPECT_EQ(factory->GetMessageText(language, 2018), "A\u00F1o: %1!s!\n");
  EXPECT_EQ(language, 0x0001000Au);
  language = 0x0C0A;  // not in the Spanish file: US English answers
  EXPECT_EQ(factory->GetMessageText(language, 2019), "Second in the first block\n");
  EXPECT_EQ(language, 0x0409u);
  language = 0x0C0A;
  // An id that no file holds yields nullopt and leaves language exactly as it was passed.
  EXPECT_EQ(factory->GetMessageText(language, 4242), std::nullopt);
  EXPECT_EQ(language, 0x0C0Au);
}

TEST_F(MessageLibraryTest, WithoutItsOwnFileALanguageIsAnsweredFromTheNextCandidateWithAFile) {
  ScopedLocales locales("1031", 1036);
  CopyMessageFiles({"kvMsg0407.dll", "kvMsg0409.dll"});
  RegisterLocation(Messages());
  auto factory = Factory();
  std::uint32_t language = 0x0C0A;
  // The candidates for 0x0C0A are 0x000A, 0x040C, 0x0407 and 0x0409, and only the last two have
  // files, so German answers first.
  EXPECT_EQ(factory->GetMessageText(language, 2019), "Nur auf Deutsch\n");
  EXPECT_EQ(language, 0x0407u);
  language = 0x0C0A;
  // 5000 is missing from the German file, so the search goes on to US English and language records
  // that.
  EXPECT_EQ(factory->GetMessageText(language, 5000), "Alone in the second block\n");
  EXPECT_EQ(language, 0x0409u);
}

TEST_F(MessageLibraryTest, TheOverrideFileBesideTheHostAnswersInsteadOfTheStore) {
  CopyMessageFiles({"kvMsg0409.dll"});
  // The store names a folder that does not exist, so only the override file's Location can lead to
  // the message files.
  RegisterLocation(folder_.path() / "nowhere");
  testing::WriteFile((Host() / "Varkel.reg").string(),
                     OverrideFile("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\Common]\r\n\"Other\"=\"x\"\r\n\r\n"
                                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\Common\\KV Messages]\r\n"
                                  "\"Location\"=\"" +
                                  Messages().string() + "\"\r\n\r\n"));
  std::uint32_t language = 0x0409;
  EXPECT_EQ(Factory()->GetMessageText(language, 2018), "Library says: %1!s!\n");

  testing::WriteFile((Host() / "Varkel.reg").string(), "");  // empty: the store again
  // An empty override file counts as absent, and the store still points nowhere, so no text is
  // found.
  EXPECT_EQ(Factory()->GetMessageText(language, 2018), std::nullopt);
  fs::remove(Host() / "Varkel.reg");
  // With the override file removed and the store corrected, the store's location answers.
  RegisterLocation(Messages());
  EXPECT_EQ(Factory()->GetMessageText(language, 2018), "Library says: %1!s!\n");
}

TEST_F(MessageLibraryTest, TheOverrideFileIsReadAsTheRegistryEditorWritesIt) {
  testing::WriteFile((Host() / "Varkel.reg").string(),
                     OverrideFile("[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\r\n"
                                  "@=\"default\"\r\n"
                                  "\"Path\"=\"C:\\\\Program Files\\\\Kv\"\r\n"
                                  "\"Count\"=dword:0000002a\r\n"
                                  "\"Bytes\"=hex:01,02,\\\r\n  03\r\n"
                                  "\"Odd\"=hex(b):01\r\n"
                                  "not a value line\r\n"
                                  "\"After\"=\"ignored\"\r\n\r\n"
                                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\B]\r\n\"Skipped\"=\"x\"\r\n"
                                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A\\Inside]\r\n\r\n"));
  CRegistryReader reader(Host(), Store());
  // The mask 0x20006 is refused with access denied, while kKeyRead succeeds; the key path matches
  // regardless of case.
  EXPECT_EQ(reader.OpenKey(RegistryRoot::kLocalMachine, "software\\a", 0x20006), kErrorAccessDenied);
  // kOther gives not-supported before any key is looked for.
  EXPECT_EQ(reader.OpenKey(RegistryRoot::kOther, "SOFTWARE\\A", kKeyRead), kErrorNotSupported);
  ASSERT_EQ(reader.OpenKey(RegistryRoot::kLocalMachine, "software\\a", kKeyRead), kErrorSuccess);
  std::string text;
  // The empty name reads the @ default value.
  EXPECT_EQ(reader.QueryString("", &text), kErrorSuccess);
  EXPECT_EQ(text, "default");
  // Value names also match regardless of case, and the doubled backslashes in the file come back
  // as single ones.
  EXPECT_EQ(reader.QueryString("PATH", &text), kErrorSuccess);
  EXPECT_EQ(text, "C:\\Program Files\\Kv");
  std::uint32_t type = 0;
  std::string data;
  // dword:0000002a comes back as type 4 with its four bytes in little-endian order, 2A 00 00 00.
  EXPECT_EQ(reader.QueryValue("Count", &type, &data), kErrorSuccess);
  EXPECT_EQ(type, 4u);
  EXPECT_EQ(data, std::string("\x2A\0\0\0", 4));
  // A hex: line continued by a trailing backslash joins into one byte string; QueryString refuses
  // it because it is not a string.
  EXPECT_EQ(reader.QueryValue("Bytes", &type, &data), kErrorSuccess);
  EXPECT_EQ(data, "\x01\x02\x03");
  EXPECT_EQ(reader.QueryString("Bytes", &text), kErrorInvalidData);
  // A hex(b) value is refused as invalid data.
  EXPECT_EQ(reader.QueryValue("Odd", &type, &data), kErrorInvalidData);
  // A line that is not a value ends the section, so values after it are not found.
  EXPECT_EQ(reader.QueryValue("After", &type, &data), kErrorNotFound);
  // Section B is found even though no empty line follows its last value.
  EXPECT_EQ(reader.OpenKey(RegistryRoot::kLocalMachine, "SOFTWARE\\B", kKeyRead), kErrorSuccess);
  // A section that does not match is skipped up to the next empty line,
  // and a section header before that line goes with it.
  EXPECT_EQ(reader.OpenKey(RegistryRoot::kLocalMachine, "SOFTWARE\\A\\Inside", kKeyRead), kErrorNotFound);
}

TEST_F(MessageLibraryTest, AMalformedOverrideFileAnswersNotFoundForEveryKey) {
  // Bad forms: the older REGEDIT4 header, the version 5 header without its blank line, correct
  // text not encoded as UTF-16, and four raw bytes; each leaves every key not found.
  for (std::string bad : {Utf16File("REGEDIT4\r\n\r\n[HKEY_USERS\\x]\r\n"),
                          Utf16File("Windows Registry Editor Version 5.00\r\n[HKEY_USERS\\x]\r\n"),
                          std::string("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_USERS\\x]\r\n"),
                          std::string("\xFF\xFE\x00\xD8", 4)}) {
    testing::WriteFile((Host() / "Varkel.reg").string(), bad);
    CRegistryReader reader(Host(), Store());
    EXPECT_EQ(reader.OpenKey(RegistryRoot::kUsers, "x", kKeyRead), kErrorNotFound);
  }
}

TEST_F(MessageLibraryTest, CNXErrorFormatsTheLibrarysTextElseTheStringTable) {
  CopyMessageFiles({"kvMsg0409.dll"});
  RegisterLocation(Messages());
  auto factory = Factory();
  const ComponentInfo& webline = Component(ComponentKind::kWebline);
  // 2018 is in the US English file, so its %1!s! is filled from the argument; 2017 is not in it,
  // so the string table answers.
  CNXError from_library(webline, 0x0409, platform::E_FAIL, *factory);
  from_library.Format(2018, "bad tag");
  EXPECT_EQ(from_library.GetText(), "Library says: bad tag\n");
  CNXError from_table(webline, 0x0409, platform::E_FAIL, *factory);
  from_table.Format(2017, "T9");
  EXPECT_EQ(from_table.GetText(), "Item 'T9' doesn't exist");
  CNXError unknown(webline, 0x0409, platform::E_FAIL, *factory);
  unknown.Format(4242);
  // 4242 is in neither the library nor the table, so the fallback shows the id in hex: 4242 is
  // 0x00001092.
  EXPECT_EQ(unknown.GetText(), "Unable to format message, ID: 0x00001092");
}

}  // namespace
}  // namespace tabulo::frame
