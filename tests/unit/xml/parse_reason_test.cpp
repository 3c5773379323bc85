/*
 * Tests that the tree reader Document::Parse and the checker CheckWellFormed give word-for-word
 * the same ParseError reasons. It also checks that a document of about 12 million bytes still
 * parses, and that RootElementName finds the root's name from the start of a document alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "xml/document.h"
#include "xml/parse_error.h"
#include "xml/root_element.h"
#include "xml/sax_reader.h"

namespace tabulo::xml {
namespace {

std::string DocumentReason(const std::string& text) {
  try {
    Document::Parse(text);
  } catch (const ParseError& error) {
    return error.what();
  }
  return "<parsed>";
}

std::string SaxReason(const std::string& text) {
  try {
    CheckWellFormed(text);
  } catch (const ParseError& error) {
    return error.what();
  }
  return "<parsed>";
}

// The reasons a reader of the file gives (xmllint's), not the ones a push
// parser gives at the end of its data.
TEST(ParseReasonTest, BothReadersGiveTheFirstFatalErrorWithLineAndColumn) {
  const std::string truncated = "<Document>\n  <Tables>\n    <Table Name='T'>";
  // Both functions share a signature, so one loop runs every case through each reader.
  for (auto reason : {DocumentReason, SaxReason}) {
    EXPECT_EQ(reason(""), "Document is empty (line 1, column 1)");
    EXPECT_EQ(reason("plain text\n"), "Start tag expected, '<' not found (line 1, column 1)");
    EXPECT_EQ(reason(truncated), "Premature end of data in tag Table line 3 (line 3, column 21)");
    // Column 11 is likewise one past the end of the 10-character input.
    EXPECT_EQ(reason("<a><b></a>"), "Opening and ending tag mismatch: b line 1 and a (line 1, column 11)");
  }
}

TEST(ParseReasonTest, ADocumentOverTheParsersLookupLimitStillParses) {
  std::string big = "<r>";
  while (big.size() < 12'000'000) big += "<e a='0123456789'>text</e>\n";
  big += "</r>";
  EXPECT_EQ(Document::Parse(big).Root().Name(), "r");
  EXPECT_NO_THROW(CheckWellFormed(big));
}

TEST(RootElementTest, NamesTheRootWithoutReadingFurther) {
  // The declaration and the comment are skipped, and the unclosed tag after the root is never
  // read.
  EXPECT_EQ(RootElementName("<?xml version='1.0'?>\n<!-- c --><Report a='1'><unclosed>"), "Report");
  // The namespace prefix is dropped from the name.
  EXPECT_EQ(RootElementName("<x:Document xmlns:x='urn:a'/>"), "Document");
  // There is no name when the text holds no element at all.
  EXPECT_EQ(RootElementName(""), std::nullopt);
  EXPECT_EQ(RootElementName("plain text"), std::nullopt);
}

}  // namespace
}  // namespace tabulo::xml
