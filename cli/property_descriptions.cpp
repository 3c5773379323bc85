/*
 * Supplies the one-line descriptions and the form hints that the properties reference prints.
 * PropertyDescription looks a name up in a fixed table of name and text pairs. PropertyFormHint
 * covers only the two delimiter properties, whose numbers the type alone would not explain. Both
 * return an empty view for any other name, and callers take that as no text. All the views point
 * at string literals, so they stay valid for the whole run.
 */
#include "property_descriptions.h"

#include <algorithm>
#include <array>

namespace tabulo::cli {
namespace {

// Both fields view string literals, so the table can be constexpr.
struct Description {
  std::string_view name;
  std::string_view text;
};

// In name order, as the reference lists them.
constexpr std::array<Description, 56> kDescriptions{{
    {"AutoFitColumnWidths", "widens each column to fit what it holds"},
    {"ChartCategoryElements", "how the ordinary elements are charted: one chart per element, per variable or per table, or none"},
    {"ChartCellItem", "the cell item whose values the charts show"},
    {"ChartColPropResults", "shows the column statistics (column proportion results) in the charts"},
    {"ChartImageFormat", "the picture format of the chart images"},
    {"ChartImageLocation", "the folder (or address) of the chart images; empty: a folder beside the page"},
    {"ChartRowsAsSeries", "makes the side axis's rows the chart series, otherwise its columns"},
    {"ChartSpecialElements", "how the special elements (bases, means and other statistics) are charted"},
    {"ChartTemplate", "a chart template file applied to every chart"},
    {"ChartTemplateLocation", "the folder that holds ChartTemplate"},
    {"ChartType", "the kind of chart made of each table"},
    {"ChartingProgId", "which engine draws the charts; the export sets it"},
    {"CreateTableOfContents", "starts the document with a table of contents"},
    {"CssLocation", "the folder of CustomCss, or the stylesheet address the pages link to"},
    {"CustomCss", "a stylesheet file used instead of the built-in one"},
    {"Destination", "the output file; a name without extension gets the component's own, empty: see the README"},
    {"DisplayAnnotations", "writes each table's header and footer annotations"},
    {"DisplayBorders", "draws borders round the table cells"},
    {"DisplayCharts", "adds a chart sheet with native charts for each table"},
    {"DisplayFooters", "shows the footer annotations on the slides"},
    {"DisplayHeaders", "shows the header annotations on the slides"},
    {"DisplayLastCategoryBase", "shows the base for the last category of a chart series"},
    {"DisplayLogo", "shows the logo in the page title"},
    {"DisplayOption", "whether tables, charts or both are written, and in which order"},
    {"DisplaySeriesBase", "shows the base of each chart series"},
    {"DisplayTitle", "shows the survey headings in the page title"},
    {"DisplayTitleSlide", "starts the presentation with a title slide"},
    {"EmbedCss", "puts the stylesheet into the page instead of a file beside it"},
    {"FieldDelimiter", "the character between fields, as its character code"},
    {"FormatPercentageAxes", "scales percentage charts from 0 to 100%"},
    {"HideApplication", "keeps the Office application hidden while it works"},
    {"HideBaseElements", "leaves the base elements out of the tables"},
    {"HorizontalSideAxis", "writes the side variables' texts horizontally"},
    {"IncludeElementIDs", "gives every cell an id made of its headings and cell item"},
    {"IncludeTOC", "adds a table of contents when there are two tables or more"},
    {"Interactive", "asks before replacing a file and shows warnings to the user"},
    {"LaunchApplication", "opens the result when the export is done"},
    {"LayoutStyle", "one page, a page with a table of contents, or a frameset"},
    {"MergeColPropResults", "shows the column statistics with the first cell item"},
    {"OverwriteOutput", "replaces an existing destination file without asking"},
    {"PresentationStyle", "the built-in stylesheet of the pages"},
    {"PrintingOption", "how the sheets print: axes repeated on every page, fit to one page, or neither"},
    {"PrintingPageBreak", "starts each table on a new printed page"},
    {"RepeatTopAxis", "repeats the heading rows on every page of a long table"},
    {"ShowHelp", "offers help with the message boxes"},
    {"SplitCells", "lays each cell item out as a table of its own"},
    {"TableDelimiter", "the character between tables, as its character code"},
    {"TemplateFileName", "the template the document or presentation starts from"},
    {"UseElementLabels", "shows element labels instead of element names"},
    {"UseExcelStyles", "formats the cells through named workbook styles"},
    {"UseFormattedAnnotations", "keeps the formatting (bold, italic, fonts) of the annotations"},
    {"UseFormattedLabels", "writes labels that hold HTML markup as markup"},
    {"UseReducedUI", "shows the reduced settings page"},
    {"UseStyles", "shows the variable and element images"},
    {"UseVariableLabels", "shows variable labels instead of variable names"},
    {"WrapLabelText", "wraps long heading and description texts"},
}};

}  // namespace

// find_if is a linear scan with an exact, case-sensitive match, so the table's name order is not
// relied on. An unknown name such as "chartType" yields an empty view.
std::string_view PropertyDescription(std::string_view name) {
  auto found = std::find_if(kDescriptions.begin(), kDescriptions.end(),
                            [name](const Description& d) { return d.name == name; });
  return found == kDescriptions.end() ? std::string_view() : found->text;
}

// Only these two names get a hint. For every other name an empty view is returned, and
// AllowedValues then falls back to the property's vocabulary or its type.
std::string_view PropertyFormHint(std::string_view name) {
  if (name == "FieldDelimiter") return "a character code such as 44 for a comma or 9 for a tab";
  if (name == "TableDelimiter") return "a character code such as 12 for a form feed or 10 for a line feed";
  return {};
}

}  // namespace tabulo::cli
