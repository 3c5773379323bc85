/*
 * Tests two things. First, CData, which gathers CDatum cells into rows and writes a line of
 * separated, quoted items through GetLine. Second, the conversion of UTF-8 to UTF-16LE bytes,
 * including surrogate pairs, single code units and broken input.
 */
#include <gtest/gtest.h>

#include "scripts/text/cdata.h"
#include "scripts/text/script_error.h"
#include "scripts/text/utf16.h"

namespace tabulo::text {
namespace {

TEST(TextCDataTest, LinesHoldTheFilledCellsOfARowQuoted) {
  CData data;
  data.Init(2, 3, 2, ",");
  CDatum datum;
  datum.Init(2);
  datum.AddToDatum(0, " 1 ");
  datum.AddToDatum(1, "a\"b");
  data.AddDatum(0, 2, datum);
  datum.Init(2);
  data.AddDatum(0, 0, datum);
  data.AddDatum(0, 3, datum);  // the spare column is never written
  std::string line;
  EXPECT_TRUE(data.GetLine(0, 0, line));
  // The padded item " 1 " comes out trimmed, each item is quoted, and the empty cell at column 0
  // gives a pair of quotes.
  EXPECT_EQ(line, "\"\",\"1\",");
  line.clear();
  EXPECT_FALSE(data.GetLine(0, 1, line));
  // A quote inside an item is doubled.
  EXPECT_EQ(line, "\"\",\"a\"\"b\",");
  line.clear();
  EXPECT_TRUE(data.GetLine(1, 0, line));
  EXPECT_EQ(line, "");
  // Row 3 and column 4 lie outside the grid and throw ScriptError.
  EXPECT_THROW(data.AddDatum(3, 0, datum), ScriptError);
  EXPECT_THROW(data.AddDatum(0, 4, datum), ScriptError);
}

TEST(TextCDataTest, NoGridGivesEmptyLinesWithoutFurtherItems) {
  CData data;
  std::string line;
  EXPECT_FALSE(data.GetLine(0, 0, line));
  EXPECT_EQ(line, "");
}

TEST(TextUtf16Test, EncodesLittleEndianWithSurrogatePairs) {
  std::string bytes;
  AppendUtf16LittleEndian("A\xC3\xA9\xE2\x80\xA2\xF0\x9F\x98\x80", bytes);  // A, U+00E9, U+2022, U+1F600
  // The character above U+FFFF becomes a surrogate pair, the last four bytes.
  EXPECT_EQ(bytes, std::string("A\0\xE9\0\x22\x20\x3D\xD8\x00\xDE", 10));
}

TEST(TextUtf16Test, AnyCodeUnitSurvivesTheRoundTrip) {
  for (unsigned unit : {0x0000u, 0x007Fu, 0x0080u, 0x07FFu, 0x0800u, 0xD800u, 0xDFFFu, 0xFFFFu}) {
    std::string bytes;
    // Every unit, including the lone surrogates D800 and DFFF, comes back as the same two bytes,
    // low byte first.
    AppendUtf16LittleEndian(CodeUnitAsUtf8(static_cast<std::uint16_t>(unit)), bytes);
    EXPECT_EQ(bytes, std::string({static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)})) << unit;
  }
}

TEST(TextUtf16Test, BrokenBytesBecomeReplacementCharacters) {
  std::string bytes;
  // A lead byte with nothing after it, and a byte that can never start a sequence, each become one
  // replacement unit, and the a after it still encodes.
  AppendUtf16LittleEndian("\xC3", bytes);
  AppendUtf16LittleEndian(
      "\xFF"
      "a",
      bytes);
  EXPECT_EQ(bytes, std::string("\xFD\xFF\xFD\xFF"
                               "a\0",
                               6));
}

}  // namespace
}  // namespace tabulo::text
