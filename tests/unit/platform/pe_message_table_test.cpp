#include "platform/pe_message_table.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace tabulo::platform {
namespace {

std::string MessageFile(const std::string& name) {
  return testing::ReadFile(std::string(TABULO_MESSAGE_FILES_DIR) + "/" + name);
}

TEST(PeMessageTableTest, ReadsUtf16TextsOfSeveralBlocksFromAPe32PlusFile) {
  std::optional<PeMessageTable> table = PeMessageTable::FromBytes(MessageFile("kvMsg0409.dll"), 0x0409);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Find(2018), "Library says: %1!s!\n");
  EXPECT_EQ(table->Find(2019), "Second in the first block\n");
  EXPECT_EQ(table->Find(5000), "Alone in the second block\n");
  EXPECT_EQ(table->Find(2017), std::nullopt);
  EXPECT_EQ(table->Find(2020), std::nullopt);
  EXPECT_EQ(table->Find(5001), std::nullopt);
}

TEST(PeMessageTableTest, ReadsEightBitTextsOfAPe32FileInCodePage437) {
  std::optional<PeMessageTable> table = PeMessageTable::FromBytes(MessageFile("kvMsg000a.dll"), 0x000A);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Find(2018), "A\u00F1o: %1!s!\n");
}

TEST(PeMessageTableTest, FilesThatAreNoMessageFilesGiveNoTable) {
  EXPECT_FALSE(PeMessageTable::FromBytes("", 0));
  EXPECT_FALSE(PeMessageTable::FromBytes("MZ", 0));
  EXPECT_FALSE(PeMessageTable::FromBytes(std::string(4096, '\0'), 0));
  EXPECT_FALSE(PeMessageTable::FromFile("/nonexistent/kvMsg0409.dll", 0));
}

// Every prefix of a real file and every byte of it set to 0x00, 0x7F and
// 0xFF in turn: the reader never reads outside the bytes it is given (the
// sanitizer build checks that) and never loops.
TEST(PeMessageTableTest, DamagedFilesNeverReadOutOfBoundsOrHang) {
  for (const char* name : {"kvMsg0409.dll", "kvMsg000a.dll"}) {
    std::string file = MessageFile(name);
    ASSERT_FALSE(file.empty());
    for (std::size_t length = 0; length < file.size(); ++length) {
      std::string prefix = file.substr(0, length);
      if (auto table = PeMessageTable::FromBytes(prefix, 0)) table->Find(2018);
    }
    for (std::size_t at = 0; at < file.size(); ++at) {
      for (char value : {'\x00', '\x7F', '\xFF'}) {
        std::string damaged = file;
        damaged[at] = value;
        if (auto table = PeMessageTable::FromBytes(damaged, 0)) {
          table->Find(2018);
          table->Find(2019);
          table->Find(5000);
        }
      }
    }
  }
}

// The message table within the file, found by its known first block.
std::size_t TableOffset(const std::string& file) {
  std::string block("\xE2\x07\x00\x00\xE3\x07\x00\x00", 8);  // ids 2018..2019
  std::size_t at = file.find(block);
  return at == std::string::npos ? at : at - 4;
}

TEST(PeMessageTableTest, HostileTablesGiveNoText) {
  std::string file = MessageFile("kvMsg0409.dll");
  std::size_t table = TableOffset(file);
  ASSERT_NE(table, std::string::npos);
  std::string huge_count = file;
  huge_count.replace(table, 4, "\xFF\xFF\xFF\xFF", 4);
  ASSERT_TRUE(PeMessageTable::FromBytes(huge_count, 0));
  EXPECT_EQ(PeMessageTable::FromBytes(huge_count, 0)->Find(2018), std::nullopt);

  std::string outside = file;
  outside.replace(table + 12, 4, "\x00\x00\x00\x7F", 4);  // entries far beyond the table
  EXPECT_EQ(PeMessageTable::FromBytes(outside, 0)->Find(2018), std::nullopt);

  std::string wide_block = file;  // ids 0..0xFFFFFFFF: walking must end with the table
  wide_block.replace(table + 4, 8, "\x00\x00\x00\x00\xFF\xFF\xFF\xFF", 8);
  EXPECT_EQ(PeMessageTable::FromBytes(wide_block, 0)->Find(0xFFFFFFF0), std::nullopt);

  std::uint32_t first_entry = static_cast<unsigned char>(file[table + 12]);
  std::string zero_length = file;  // an entry of length 0 would never advance
  zero_length.replace(table + first_entry, 2, "\x00\x00", 2);
  EXPECT_EQ(PeMessageTable::FromBytes(zero_length, 0)->Find(2019), std::nullopt);
}

}  // namespace
}  // namespace tabulo::platform
