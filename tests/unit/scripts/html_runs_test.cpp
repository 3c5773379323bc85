/*
 * Tests HtmlToRunLines, which turns an HTML fragment into lines of TextRuns. Each run holds text
 * with its font name, size in points, colour as 0xRRGGBB, and bold, italic and underline flags.
 * The cases pin down a browser-like reading: attributes without blanks between them, formats that
 * outlive misnested or unclosed tags, entities with or without semicolons, and hidden head and
 * script content. They also cover breaks and blocks that start lines, and input with deep nesting
 * or bytes that are not UTF-8.
 */
#include "scripts/shared/html_runs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "scripts/excel/annotation_html.h"

namespace tabulo::scripts {
namespace {

using ::testing::ElementsAre;

// Joins the runs of each line so that a case can compare only the text.
std::vector<std::string> Texts(const std::vector<RunLine>& lines) {
  std::vector<std::string> out;
  for (const RunLine& line : lines) {
    std::string text;
    for (const TextRun& run : line) text += run.text;
    out.push_back(text);
  }
  return out;
}

TEST(HtmlRuns, TheAnnotationWrapperGivesArialAtTwelvePoints) {
  // No blank between the quoted FACE and SIZE: browsers still read SIZE.
  std::vector<RunLine> lines = HtmlToRunLines(excel::AnnotationHtml("Base: all <b>adults</b>", false));
  ASSERT_EQ(lines.size(), 1u);
  // The bold tag splits the text into two runs that share the wrapper's font and size.
  ASSERT_EQ(lines[0].size(), 2u);
  EXPECT_EQ(lines[0][0].text, "Base: all ");
  EXPECT_EQ(lines[0][0].font_name, "Arial");
  EXPECT_EQ(lines[0][0].size, 12);
  EXPECT_FALSE(lines[0][0].bold);
  EXPECT_EQ(lines[0][1].text, "adults");
  EXPECT_EQ(lines[0][1].size, 12);
  EXPECT_TRUE(lines[0][1].bold);
}

TEST(HtmlRuns, AttributesRunTogetherAsBrowsersReadThem) {
  // The closing quote ends face's value and color follows at once; red gives 0xFF0000, and size 5
  // gives 18 points.
  std::vector<RunLine> lines = HtmlToRunLines("<font face='Times'color=red size=5>x</font>");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][0].font_name, "Times");
  EXPECT_EQ(lines[0][0].colour, 0xFF0000u);
  EXPECT_EQ(lines[0][0].size, 18);
}

TEST(HtmlRuns, CharacterFormatsBecomeRuns) {
  std::vector<RunLine> lines =
      HtmlToRunLines("<b>B</b><i>I</i><u>U</u><font color=\"#00FF00\" size=\"5\" face=\"Times\">F</font>");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 4u);
  EXPECT_TRUE(lines[0][0].bold);
  EXPECT_FALSE(lines[0][0].italic);
  EXPECT_TRUE(lines[0][1].italic);
  EXPECT_TRUE(lines[0][2].underline);
  EXPECT_EQ(lines[0][3].colour, 0x00FF00u);
  EXPECT_EQ(lines[0][3].size, 18);
  EXPECT_EQ(lines[0][3].font_name, "Times");
}

TEST(HtmlRuns, UnclosedAndMisnestedTagsKeepTheirFormatToTheEnd) {
  // Closing b while i is still open ends only the bold.
  std::vector<RunLine> lines = HtmlToRunLines("<b>bold <i>both</b> italic");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 3u);
  EXPECT_TRUE(lines[0][0].bold);
  EXPECT_TRUE(lines[0][1].bold && lines[0][1].italic);
  // The adoption rule: the italic goes on after the bold is closed.
  EXPECT_EQ(lines[0][2].text, " italic");
  EXPECT_TRUE(lines[0][2].italic);
  EXPECT_FALSE(lines[0][2].bold);
}

TEST(HtmlRuns, BreaksAndBlocksStartLines) {
  // Each br after text starts a line, so two in a row leave an empty line between.
  EXPECT_THAT(Texts(HtmlToRunLines("one<br>two<br/><br>four")), ElementsAre("one", "two", "", "four"));
  // </br> breaks like <br>, and a blank before > is allowed.
  EXPECT_THAT(Texts(HtmlToRunLines("one<BR >two</br>three")), ElementsAre("one", "two", "three"));
  EXPECT_THAT(Texts(HtmlToRunLines("<p>a</p><div>b <b>c</b></div>d")), ElementsAre("a", "b c", "d"));
  // An unclosed p ends when the next p starts.
  EXPECT_THAT(Texts(HtmlToRunLines("<p>a<p>b")), ElementsAre("a", "b"));
  // Runs of spaces, tabs and newlines collapse to one blank, and the ends are trimmed.
  EXPECT_THAT(Texts(HtmlToRunLines("  spaced \n\t out  ")), ElementsAre("spaced out"));
  // Breaks before the first text and after the last add no lines, and neither do empty blocks.
  EXPECT_THAT(Texts(HtmlToRunLines("<br><br>x<br>")), ElementsAre("x"));
  EXPECT_TRUE(HtmlToRunLines("").empty());
  EXPECT_TRUE(HtmlToRunLines("<br><p></p>").empty());
}

TEST(HtmlRuns, EntitiesAreDecodedWithOrWithoutTheirSemicolon) {
  // &copy without its semicolon and the hex form &#x20AC; are both decoded.
  EXPECT_THAT(Texts(HtmlToRunLines("A &amp; B &lt; C &copy 2024 &#x20AC;5 &nbsp;")),
              ElementsAre("A & B < C \xC2\xA9 2024 \xE2\x82\xAC"
                          "5 \xC2\xA0"));
  // An ampersand that starts no known entity stays as written.
  EXPECT_THAT(Texts(HtmlToRunLines("AT&T &unknown;")), ElementsAre("AT&T &unknown;"));
}

TEST(HtmlRuns, ScriptsStylesAndTheHeadShowNothing) {
  // Text inside title, style and script is dropped, and the text around it joins into one line.
  EXPECT_THAT(Texts(HtmlToRunLines("<title>t</title><style>b{}</style>a<script>x()</script>b")),
              ElementsAre("ab"));
  EXPECT_THAT(Texts(HtmlToRunLines("<template>hidden</template>shown")), ElementsAre("shown"));
}

TEST(HtmlRuns, RelativeAndNamedFontAttributes) {
  std::vector<RunLine> lines =
      HtmlToRunLines("<font size=\"+1\" color=\"navy\">a</font><font size=\"-2\" color=\"bogus\">b</font>");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 2u);
  // Relative sizes count from 3: +1 gives size 4, which is 14 points, and -2 gives size 1, which
  // is 8 points.
  EXPECT_EQ(lines[0][0].size, 14);
  EXPECT_EQ(lines[0][0].colour, 0x000080u);
  EXPECT_EQ(lines[0][1].size, 8);
  // An unknown colour name leaves the colour unset.
  EXPECT_EQ(lines[0][1].colour, std::nullopt);
  // Sizes past 7, written plainly or with a plus, stop at 7, which is 36 points; a size that is
  // not a number leaves the size unset.
  EXPECT_EQ(HtmlToRunLines("<font size=99>x</font>")[0][0].size, 36);
  EXPECT_EQ(HtmlToRunLines("<font size=+99>x</font>")[0][0].size, 36);
  EXPECT_EQ(HtmlToRunLines("<font size=big>x</font>")[0][0].size, std::nullopt);
}

TEST(HtmlRuns, DeepNestingAndBadBytesAreHandled) {
  std::string deep;
  // 100000 spans that are never closed must still give the single text.
  for (int i = 0; i < 100000; ++i) deep += "<span>";
  deep += "x";
  EXPECT_THAT(Texts(HtmlToRunLines(deep)), ElementsAre("x"));
  // A byte that is not UTF-8 becomes the replacement character.
  EXPECT_THAT(Texts(HtmlToRunLines("a\xFF"
                                   "b")),
              ElementsAre("a\xEF\xBF\xBD"
                          "b"));
  // A zero byte in the input is dropped.
  EXPECT_THAT(Texts(HtmlToRunLines(std::string("a\0b", 3))), ElementsAre("ab"));
}

}  // namespace
}  // namespace tabulo::scripts
