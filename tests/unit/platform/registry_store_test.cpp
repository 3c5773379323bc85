/*
 * Exercises the registry-file layer in two parts. The text format: ParseRegistryText turns
 * UTF-16LE editor text into a RegistryTree, and WriteRegistryText turns a tree back into such
 * text. RegistryStore: its Update reads its file, passes the parsed tree to a callback and writes
 * the result. The store cases check that an unparsable file is left as it was, that a throwing
 * callback writes nothing, and that updates from several forked processes all survive. Inputs are
 * written as ASCII and wrapped by Utf16File into the byte-order-marked form the parser expects.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/registry_text.h"
#include "support/temp_folder.h"
#include "support/utf16_file.h"

namespace tabulo::platform {
namespace {

using testing::Utf16File;

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";

TEST(RegistryTextTest, ReadsEveryValueTypeAndIgnoresCaseOfNames) {
  // One section holds a default value (@) with escaped quotes and backslashes, a dword, a hex list
  // carried onto an indented line by a trailing backslash, and a hex(2) value.
  RegistryTree tree =
      ParseRegistryText(Utf16File(std::string(kHeader) + "[HKEY_CLASSES_ROOT\\Demo.Export]\r\n"
                                                         "@=\"Demo \\\"class\\\" C:\\\\x\"\r\n"
                                                         "\"Count\"=dword:0000001f\r\n"
                                                         "\"Blob\"=hex:01,02,\\\r\n  ff\r\n"
                                                         "\"Path\"=hex(2):41,00,00,00\r\n\r\n"));
  // Paths match without regard to case, and so do the value names looked up below.
  ASSERT_NE(tree.FindKey("hkey_classes_root\\demo.export"), nullptr);
  EXPECT_EQ(tree.FindValue("HKEY_CLASSES_ROOT\\Demo.Export", "")->text, "Demo \"class\" C:\\x");
  // Dword digits are hex: 0000001f gives 31.
  EXPECT_EQ(tree.FindValue("HKEY_CLASSES_ROOT\\Demo.Export", "COUNT")->DwordValue(), 31u);
  // The continued line joins the list, so 01,02 followed by ff gives 1, 2, 255.
  EXPECT_EQ(tree.FindValue("HKEY_CLASSES_ROOT\\Demo.Export", "blob")->bytes,
            (std::vector<std::uint8_t>{1, 2, 255}));
  EXPECT_EQ(tree.FindValue("HKEY_CLASSES_ROOT\\Demo.Export", "Path")->type, RegistryType::kExpandString);
  // The root above the section is found as a key although the text has no section for it alone.
  EXPECT_NE(tree.FindKey("HKEY_CLASSES_ROOT"), nullptr);
}

TEST(RegistryTextTest, WrittenTreeReadsBackTheSame) {
  RegistryTree tree;
  tree.SetValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\KV Table Exports\\kvTextExport",
                RegistryValue::String("", "Text"));
  tree.SetValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\KV Table Exports\\kvTextExport",
                RegistryValue::String("ClassId", "{A\"B\\C}"));
  tree.SetValue("HKEY_CURRENT_USER\\Long",
                {"Blob", RegistryType::kBinary, {}, std::vector<std::uint8_t>(100, 0xAB)});
  tree.SetValue("HKEY_CURRENT_USER\\Long", RegistryValue::Dword("N", 0xDEADBEEF));
  std::string bytes = WriteRegistryText(tree);
  RegistryTree again = ParseRegistryText(bytes);
  // Keys() gives pairs of a sort key and a key; only each key's path and values are compared.
  ASSERT_EQ(again.Keys().size(), tree.Keys().size());
  for (const auto& [sort_key, key] : tree.Keys()) {
    ASSERT_NE(again.FindKey(key.path), nullptr) << key.path;
    EXPECT_EQ(again.FindKey(key.path)->values.size(), key.values.size());
    for (const RegistryValue& value : key.values) EXPECT_EQ(*again.FindValue(key.path, value.name), value);
  }
}

TEST(RegistryTextTest, DeletesKeysWithTheirSubtreeButNotTheirNamesakes) {
  RegistryTree tree;
  // {1}x shares the text {1} with the key to be deleted, which checks that deletion matches whole
  // path parts.
  tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer32");
  tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID\\{1}x");
  tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID\\{2}");
  // The lower-case path still finds the key, and its child InprocServer32 goes with it.
  tree.DeleteTree("hkey_classes_root\\clsid\\{1}");
  EXPECT_EQ(tree.FindKey("HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer32"), nullptr);
  EXPECT_EQ(tree.FindKey("HKEY_CLASSES_ROOT\\CLSID\\{1}"), nullptr);
  // Subkeys lists only direct child names, here in this order.
  EXPECT_EQ(tree.Subkeys("HKEY_CLASSES_ROOT\\CLSID"), (std::vector<std::string>{"{1}x", "{2}"}));
}

TEST(RegistryTextTest, ReportsTheLineOfWhatCannotBeRead) {
  // Returns 0 when parsing succeeds, which fails each expectation because every reported line here
  // is at least 1.
  auto line_of = [](std::string_view text) {
    try {
      ParseRegistryText(Utf16File(text));
    } catch (const RegistryFormatError& error) {
      return error.Line();
    }
    return 0;
  };
  EXPECT_EQ(line_of("REGEDIT4\r\n"), 1);
  // A section under an unknown root is refused.
  EXPECT_EQ(line_of(std::string(kHeader) + "[HKEY_NOWHERE\\x]\r\n"), 3);
  // A value with no section before it is refused.
  EXPECT_EQ(line_of(std::string(kHeader) + "\"a\"=\"b\"\r\n"), 3);
  // Nine hex digits do not fit a dword.
  EXPECT_EQ(line_of(std::string(kHeader) + "[HKEY_USERS\\x]\r\n\"a\"=dword:123456789\r\n"), 4);
  EXPECT_EQ(line_of(std::string(kHeader) + "[HKEY_USERS\\x]\r\n\"a\"=hex:1,zz\r\n"), 4);
  EXPECT_EQ(line_of(std::string(kHeader) + "[HKEY_USERS\\x]\r\n\"a=\"b\r\n"), 4);
  // Input without the byte-order mark, and a byte-order mark with no header after it, are both
  // refused.
  EXPECT_THROW(ParseRegistryText("W\0i\0"), RegistryFormatError);
  EXPECT_THROW(ParseRegistryText("\xFF\xFE\x00"), RegistryFormatError);
}

TEST(RegistryStoreTest, AStoreThatCannotBeParsedIsNeverOverwritten) {
  testing::TempFolder folder;
  std::string damaged = Utf16File(std::string(kHeader) + "[HKEY_USERS\\x]\r\n\"a\"=nonsense\r\n");
  testing::WriteFile(folder.File("r.reg"), damaged);
  RegistryStore store(folder.path() / "r.reg");
  try {
    store.Update([](RegistryTree& tree) { tree.CreateKey("HKEY_USERS\\y"); });
    // Reached only if Update returned normally.
    FAIL() << "the update went through";
  } catch (const RegistryStoreError& error) {
    EXPECT_NE(std::string(error.what()).find("r.reg: line 4"), std::string::npos) << error.what();
  }
  // The file is compared byte for byte with what was written before the update.
  EXPECT_EQ(testing::ReadFile(folder.File("r.reg")), damaged);
}

TEST(RegistryStoreTest, AFailedChangeLeavesTheFileAsItWas) {
  testing::TempFolder folder;
  // The test never makes the sub folder, so the first Update has to succeed there.
  RegistryStore store(folder.path() / "sub" / "r.reg");
  store.Update([](RegistryTree& tree) { tree.CreateKey("HKEY_USERS\\kept"); });
  // The callback changes the tree and then throws; the exception comes back out of Update and the
  // change is not written.
  EXPECT_THROW(store.Update([](RegistryTree& tree) {
    tree.CreateKey("HKEY_USERS\\lost");
    throw std::runtime_error("stop");
  }),
               std::runtime_error);
  RegistryTree tree = store.Read();
  EXPECT_NE(tree.FindKey("HKEY_USERS\\kept"), nullptr);
  EXPECT_EQ(tree.FindKey("HKEY_USERS\\lost"), nullptr);
}

// Each Update reads, changes and writes the whole file, so overlapping updates from different
// processes would drop each other's keys.
TEST(RegistryStoreTest, ConcurrentUpdatesKeepEveryKey) {
  testing::TempFolder folder;
  RegistryStore store(folder.path() / "r.reg");
  constexpr int kProcesses = 4;
  constexpr int kUpdates = 25;
  for (int p = 0; p < kProcesses; ++p) {
    // Each child has its own copy of the store object, and all of them write to the same file.
    if (fork() == 0) {
      for (int u = 0; u < kUpdates; ++u) {
        store.Update([&](RegistryTree& tree) {
          tree.CreateKey("HKEY_USERS\\p" + std::to_string(p) + "\\u" + std::to_string(u));
        });
      }
      // _exit ends the child without running exit handlers, so the child does not go on into the
      // rest of the test run.
      _exit(0);
    }
  }
  for (int p = 0; p < kProcesses; ++p) {
    int status = 0;
    wait(&status);
    // A zero status means the child exited normally with code 0.
    EXPECT_EQ(status, 0);
  }
  RegistryTree tree = store.Read();
  for (int p = 0; p < kProcesses; ++p) {
    // Four processes each make 25 updates, so every p key must hold all 25 of its u keys.
    EXPECT_EQ(tree.Subkeys("HKEY_USERS\\p" + std::to_string(p)).size(), std::size_t{kUpdates});
  }
}

}  // namespace
}  // namespace tabulo::platform
