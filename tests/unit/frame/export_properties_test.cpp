/*
 * Tests the store that keeps a component's export properties as an XML document of
 * `properties/property` entries, each with a name, a type code and a value. Each store starts from
 * the defaults of one component kind; tests then write through `PutPropertiesXml` or the typed
 * setters and read back with `GetString`. Results are checked both by the returned HRESULT and by
 * the error text left in the platform error info. Several tests show that a failing write leaves
 * earlier values in place.
 */
#include "frame/export_properties.h"

#include <gtest/gtest.h>

#include "frame/frame_fakes.h"
#include "xml/document.h"

namespace tabulo::frame {
namespace {

using platform::E_FAIL;
using platform::E_INVALIDARG;
using platform::E_POINTER;
using platform::S_OK;
using testing::LastErrorText;
using testing::Properties;
using testing::Property;

// Reads one property as text and checks for S_OK, with the name in the failure message; a failed
// read is reported but does not stop the test.
std::string Value(CExportProperties& store, std::string_view name) {
  std::string value;
  EXPECT_EQ(store.GetString(name, &value), S_OK) << name;
  return value;
}

class ExportPropertiesTest : public ::testing::Test {
 protected:
  // Clears error info first, so `LastErrorText` and `PeekErrorInfo` see only errors raised by the
  // current test.
  void SetUp() override { platform::ClearErrorInfo(); }
  // The text store has 10 default properties and the web store has 34, as the next two tests show.
  CExportProperties text{Component(ComponentKind::kTextline)};
  CExportProperties html{Component(ComponentKind::kWebline)};
};

TEST_F(ExportPropertiesTest, StartsFromTheComponentsDefaults) {
  std::string xml;
  ASSERT_EQ(text.GetPropertiesXml(&xml), S_OK);
  xml::Document doc = xml::Document::Parse(xml);
  // Booleans are stored as "-1" or "0", as the `OverwriteOutput` default and `SetBool` show.
  EXPECT_EQ(doc.SelectNodes("/properties/property").size(), 10u);
  EXPECT_EQ(doc.SelectSingleNode("/properties/property[name='FieldDelimiter']/type")->Text(), "3");
  EXPECT_EQ(Value(text, "FieldDelimiter"), "9");
  EXPECT_EQ(Value(text, "TableDelimiter"), "12");
  EXPECT_EQ(Value(text, "DisplayAnnotations"), "-1");
  EXPECT_EQ(Value(text, "OverwriteOutput"), "0");
  EXPECT_EQ(Value(text, "Destination"), "");
}

TEST_F(ExportPropertiesTest, EveryComponentHasItsOwnDefaults) {
  struct Expectation {
    ComponentKind kind;
    std::size_t count;
    const char* name;
    const char* value;
  };
  // The same kind appears twice with different property names, so its count must match in both
  // rows.
  for (const Expectation& e : {Expectation{ComponentKind::kWebline, 34, "DisplayOption", "Table and Chart"},
                               Expectation{ComponentKind::kDocline, 27, "DisplayOption", "Table Only"},
                               Expectation{ComponentKind::kSlideline, 27, "DisplayOption", "Chart Only"},
                               Expectation{ComponentKind::kSheetline, 30, "PrintingOption", "Repeat Axes"},
                               Expectation{ComponentKind::kSlideline, 27, "HideApplication", "-1"},
                               Expectation{ComponentKind::kDocline, 27, "HideApplication", "0"},
                               Expectation{ComponentKind::kWebline, 34, "LayoutStyle", "Single Document"}}) {
    CExportProperties store(Component(e.kind));
    std::string xml;
    ASSERT_EQ(store.GetPropertiesXml(&xml), S_OK);
    EXPECT_EQ(xml::Document::Parse(xml).SelectNodes("/properties/property").size(), e.count) << e.name;
    EXPECT_EQ(Value(store, e.name), e.value);
  }
}

TEST_F(ExportPropertiesTest, TextThatDoesNotParseIsRefusedWithTheParsersReasonAndChangesNothing) {
  // A first successful put sets `FieldDelimiter` to 44, so the failing puts after it can be shown
  // to change nothing. Each parse failure reports the parser's reason with a line and column. A
  // null pointer is an argument error, not a parse failure.
  ASSERT_EQ(text.PutPropertiesXml(Properties(Property("FieldDelimiter", 3, "44")).c_str()), S_OK);
  EXPECT_EQ(text.PutPropertiesXml("<properties><property>"), E_FAIL);
  EXPECT_EQ(LastErrorText(),
            "Invalid value PropertiesXml: Premature end of data in tag property line 1 (line 1, column 23)");
  EXPECT_EQ(text.PutPropertiesXml(""), E_FAIL);
  EXPECT_EQ(LastErrorText(), "Invalid value PropertiesXml: Document is empty (line 1, column 1)");
  EXPECT_EQ(Value(text, "FieldDelimiter"), "44");
  EXPECT_EQ(text.PutPropertiesXml(nullptr), E_INVALIDARG);
}

// The root is checked after parsing; the delimiter stays at its default 9.
TEST_F(ExportPropertiesTest, DocumentWithAnotherRootIsRefused) {
  EXPECT_EQ(text.PutPropertiesXml("<settings><property><name>FieldDelimiter</name><type>3</type>"
                                  "<value>44</value></property></settings>"),
            E_FAIL);
  EXPECT_EQ(LastErrorText(), "Invalid value PropertiesXml: the root element is 'settings', not 'properties'");
  EXPECT_EQ(Value(text, "FieldDelimiter"), "9");
}

// An entry with no type is skipped whole, so its value 44 is never applied. An unknown name is
// dropped and never appears in the output. Entries after these still apply.
TEST_F(ExportPropertiesTest, SkipsEntriesWithoutTypeAndIgnoresUnknownNames) {
  std::string put = Properties(
      "<property><name>FieldDelimiter</name><value>44</value></property>" + Property("Unknown", 8, "x") +
      Property("TableDelimiter", 3, "59"));
  ASSERT_EQ(text.PutPropertiesXml(put.c_str()), S_OK);
  EXPECT_EQ(Value(text, "FieldDelimiter"), "9");
  EXPECT_EQ(Value(text, "TableDelimiter"), "59");
  std::string xml;
  text.GetPropertiesXml(&xml);
  EXPECT_EQ(xml.find("Unknown"), std::string::npos);
}

// Each value is converted by the type code given in the entry and then by the stored property's
// type. For example, "True" and "1" both end up as "-1" in boolean properties, and " 44 " is
// stored as "44". The `Interactive()` accessor reads the converted value.
TEST_F(ExportPropertiesTest, ConvertsWithTheHostTypeThenTheStoredType) {
  ASSERT_EQ(text.PutPropertiesXml(Properties(Property("Interactive", 8, "True") +
                                             Property("LaunchApplication", 11, "1") +
                                             Property("ShowHelp", 8, "-1") +
                                             Property("FieldDelimiter", 8, " 44 ")).c_str()),
            S_OK);
  EXPECT_EQ(Value(text, "Interactive"), "-1");
  EXPECT_EQ(Value(text, "LaunchApplication"), "-1");
  EXPECT_EQ(Value(text, "ShowHelp"), "-1");
  EXPECT_EQ(Value(text, "FieldDelimiter"), "44");
  EXPECT_TRUE(text.Interactive());
}

// Entries apply in order and stop at the first bad one. The first entry's 44 is kept; the third
// never applies, so `TableDelimiter` stays 12. The error info names the component's source string
// and interface id.
TEST_F(ExportPropertiesTest, InvalidValueFailsAndKeepsEarlierEntries) {
  std::string put = Properties(Property("FieldDelimiter", 3, "44") + Property("Interactive", 11, "abc") +
                               Property("TableDelimiter", 3, "59"));
  EXPECT_EQ(text.PutPropertiesXml(put.c_str()), platform::DISP_E_TYPEMISMATCH);
  auto info = platform::TakeErrorInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->description, "Invalid value abc: Type mismatch.");
  EXPECT_EQ(info->source, "Textline.Export.1");
  EXPECT_EQ(info->interface_id, Component(ComponentKind::kTextline).interface_id);
  EXPECT_EQ(Value(text, "FieldDelimiter"), "44");
  EXPECT_EQ(Value(text, "TableDelimiter"), "12");
}

// "maybe" passes the entry's text type but fails the stored boolean type, so the message wraps the
// setting error inside the invalid-value text.
TEST_F(ExportPropertiesTest, ValueThatFitsTheHostTypeButNotTheStoredOneNamesBothFailures) {
  EXPECT_EQ(text.PutPropertiesXml(Properties(Property("Interactive", 8, "maybe")).c_str()),
            platform::DISP_E_TYPEMISMATCH);
  EXPECT_EQ(LastErrorText(), "Invalid value maybe: Error setting XML property Interactive: Type mismatch.");
}

// Text holding XML markup characters reads back unchanged. `ResetToDefault` restores the component
// default 9. Setting a name the store lacks still returns S_OK.
TEST_F(ExportPropertiesTest, TypedGettersAndSetters) {
  std::int32_t delimiter = 0;
  ASSERT_EQ(text.SetLong("FieldDelimiter", 59), S_OK);
  ASSERT_EQ(text.GetLong("FieldDelimiter", &delimiter), S_OK);
  EXPECT_EQ(delimiter, 59);
  ASSERT_EQ(text.SetBool("OverwriteOutput", true), S_OK);
  EXPECT_EQ(Value(text, "OverwriteOutput"), "-1");
  ASSERT_EQ(text.SetString("Destination", "]]> & <x>"), S_OK);
  EXPECT_EQ(Value(text, "Destination"), "]]> & <x>");
  ASSERT_EQ(text.ResetToDefault("FieldDelimiter"), S_OK);
  EXPECT_EQ(Value(text, "FieldDelimiter"), "9");
  EXPECT_EQ(text.SetString("NotAProperty", "x"), S_OK);
}

// Null out-pointers give E_POINTER and empty names give E_INVALIDARG, and neither leaves error
// info.
TEST_F(ExportPropertiesTest, ArgumentErrorsRecordNoText) {
  std::string value;
  bool flag = false;
  EXPECT_EQ(text.GetString("Destination", nullptr), E_POINTER);
  EXPECT_EQ(text.GetBool("Interactive", nullptr), E_POINTER);
  EXPECT_EQ(text.GetString("", &value), E_INVALIDARG);
  EXPECT_EQ(text.GetBool("", &flag), E_INVALIDARG);
  EXPECT_EQ(text.SetString("", "x"), E_INVALIDARG);
  EXPECT_FALSE(platform::PeekErrorInfo());
}

// The lookup quotes the name inside a path, and the failure text names that path. `ResetToDefault`
// adds its own prefix before the same lookup error.
TEST_F(ExportPropertiesTest, MissingPropertyNamesItsPath) {
  std::string value;
  EXPECT_EQ(text.GetString("ChartType", &value), E_FAIL);
  EXPECT_EQ(LastErrorText(),
            "Error getting node /properties/property[name = 'ChartType']/value: Unspecified error");
  EXPECT_EQ(text.ResetToDefault("ChartType"), E_FAIL);
  EXPECT_EQ(LastErrorText().rfind("Failed to retrieve default for the property ChartType: Error getting node", 0),
            0u);
}

// The apostrophe ends the quoted name early, so both the read and the write fail with a non-empty
// reason after their prefix. Other values keep their defaults, for example `OverwriteOutput` stays
// false.
TEST_F(ExportPropertiesTest, NameWithAnApostropheCannotBeReadOrWritten) {
  std::string value;
  EXPECT_EQ(text.GetString("it's", &value), E_FAIL);
  std::string read_error = LastErrorText();
  EXPECT_EQ(read_error.rfind("Error getting node /properties/property[name = 'it's']/value: ", 0), 0u)
      << read_error;
  EXPECT_GT(read_error.size(), std::string("Error getting node /properties/property[name = 'it's']/value: ").size());
  EXPECT_EQ(text.SetString("it's", "x"), E_FAIL);
  EXPECT_EQ(LastErrorText().rfind("Error setting XML property it's: ", 0), 0u);
  EXPECT_FALSE(text.OverwriteOutput());
}

// A lower-case value is kept exactly as given, not changed to another case.
TEST_F(ExportPropertiesTest, StoresTheCaseOfAVocabularyValueAsWritten) {
  ASSERT_EQ(html.PutPropertiesXml(Properties(Property("LayoutStyle", 8, "table of contents")).c_str()), S_OK);
  EXPECT_EQ(Value(html, "LayoutStyle"), "table of contents");
}

}  // namespace
}  // namespace tabulo::frame
