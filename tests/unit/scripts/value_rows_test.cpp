/*
 * Tests ValueRows, which keeps, for each row, the attributes named c followed by a number and
 * looks them up by row and number. ValueNumber decides which names count, and IndexValueRows fills
 * the rows from XML nodes.
 */
#include "scripts/shared/value_rows.h"

#include <gtest/gtest.h>

#include "scripts/shared/dom_value_rows.h"
#include "xml/document.h"

namespace tabulo::scripts {
namespace {

TEST(ValueRowsTest, OnlyCFollowedByADecimalWithoutLeadingZerosIsAValue) {
  EXPECT_EQ(ValueRows::ValueNumber("c1"), 1u);
  EXPECT_EQ(ValueRows::ValueNumber("c120"), 120u);
  EXPECT_EQ(ValueRows::ValueNumber("c999999999"), 999999999u);
  // Each name breaks one rule: no digits, zero, a leading zero, upper case, extra characters, a
  // sign, another letter, or ten digits where nine pass.
  for (const char* name : {"c", "c0", "c01", "C1", "c1a", "cc1", "c-1", "x1", "c1234567890"}) {
    EXPECT_FALSE(ValueRows::ValueNumber(name).has_value()) << name;
  }
}

TEST(ValueRowsTest, FindsValuesByNumberInRowsWrittenInAnyOrder) {
  ValueRows rows;
  rows.StartRow();
  // id is not a value name, so it stays out of the lookup.
  rows.AddAttribute("id", "r1");
  rows.AddAttribute("c1", "a");
  // An empty value counts as present, unlike a number that was never given.
  rows.AddAttribute("c2", "");
  rows.EndRow();
  rows.StartRow();
  rows.AddAttribute("c10", "j");
  rows.AddAttribute("c3", "c");
  rows.AddAttribute("c1", "x");
  rows.EndRow();
  ASSERT_EQ(rows.Count(), 2u);
  EXPECT_EQ(rows.Value(0, 1), "a");
  EXPECT_EQ(rows.Value(0, 2), "");
  EXPECT_FALSE(rows.Value(0, 3).has_value());
  EXPECT_EQ(rows.Value(1, 1), "x");
  EXPECT_EQ(rows.Value(1, 3), "c");
  EXPECT_EQ(rows.Value(1, 10), "j");
  EXPECT_FALSE(rows.Value(1, 2).has_value());
  // A row index past the last row gives no value rather than failing.
  EXPECT_FALSE(rows.Value(2, 1).has_value());
}

TEST(ValueRowsTest, RowsOfALoadedDocumentAreIndexedOnce) {
  xml::Document document = xml::Document::Parse(
      "<!DOCTYPE d [<!ENTITY e \"xy\">]><d><row c2=\"b\" c1=\"a&amp;&e;\" x=\"y\"/><row/></d>");
  ValueRows rows = IndexValueRows(document.SelectNodes("/d/row"));
  ASSERT_EQ(rows.Count(), 2u);
  // Attribute values arrive with &amp; and the internal entity e expanded.
  EXPECT_EQ(rows.ValueOrEmpty(0, 1), "a&xy");
  EXPECT_EQ(rows.ValueOrEmpty(0, 2), "b");
  EXPECT_EQ(rows.ValueOrEmpty(0, 3), "");
  EXPECT_EQ(rows.ValueOrEmpty(1, 1), "");
  // ValueOrEmpty gives an empty string for a negative or too-large row, for value number 0, and
  // for a number far beyond any name.
  EXPECT_EQ(rows.ValueOrEmpty(-1, 1), "");
  EXPECT_EQ(rows.ValueOrEmpty(2, 1), "");
  EXPECT_EQ(rows.ValueOrEmpty(0, 0), "");
  EXPECT_EQ(rows.ValueOrEmpty(0, 1LL << 40), "");
}

}  // namespace
}  // namespace tabulo::scripts
