/*
 * Writes the HTML for one render of a parsed document. Render picks a frameset or a single
 * document page, and RenderContent lays out the title block, the table of contents and the tables
 * according to the layout style. In the two contents layouts each table goes to its own page file,
 * named by TablePageNames and written through a fresh file writer into a staged folder. Render
 * commits that folder only after all output is done. In the other layouts every table is written
 * inline into the main writer with an anchor and a top link. page_names_ is indexed by table
 * position, so it must stay aligned with the document's table list.
 */
#include "html/document_assembly.h"

#include <algorithm>
#include <memory>

#include "charts/planning/plan_table_charts.h"
#include "frame/cnx_error.h"
#include "frame/component_info.h"
#include "frame/string_table.h"
#include "frame/vocabularies.h"
#include "html/grid.h"
#include "html/grid_cell.h"
#include "html/markup_sanitizer.h"
#include "html/page_break.h"
#include "html/table_charts.h"
#include "tables/ctable.h"
#include "tables/table_layout.h"

namespace tabulo::html {
namespace {

// Message id in the Webline string table, formatted with the requested table name when no table
// matches it.
constexpr int kItemDoesNotExist = 2017;
// String id of the top link's text; a missing string gives empty link text.
constexpr int kTopLinkText = 371;
// File name of the contents page inside the files folder; TablePageNames reserves its lowercase
// form so no table page can take it.
constexpr std::string_view kContentsPage = "ContentsPage.htm";

struct Attribute {
  std::string_view name;
  std::string_view value;
};

// Opens an element in the writer's required order: BeginElement, each AddAttribute, then
// StartElementWithAttributes, which must come before any content.
void Start(CHtmlWriter& writer, std::string_view name, std::initializer_list<Attribute> attributes) {
  writer.BeginElement(name);
  for (const Attribute& attribute : attributes) writer.AddAttribute(attribute.name, attribute.value);
  writer.StartElementWithAttributes();
}

// Writes an element with attributes and closes it at once, for content-free elements such as meta,
// link, img, frame, HR and bare anchors.
void Empty(CHtmlWriter& writer, std::string_view name, std::initializer_list<Attribute> attributes) {
  Start(writer, name, attributes);
  writer.EndElement(name);
}

// A missing id yields an empty string rather than an error.
std::string WeblineText(int id) {
  return frame::LoadString(frame::Component(frame::ComponentKind::kWebline), id).value_or(std::string());
}

}  // namespace

// The files folder and the page names are derived once, so links and page files agree throughout.
// pages_folder_ is declared after files_folder_, which lets its initialiser read full_path. A
// document without tables gets no page names.
DocumentAssembly::DocumentAssembly(tables::CDocument& document, const CRenderSettings& settings,
                                   const ChartPainter& paint)
    : document_(document),
      settings_(settings),
      paint_(paint),
      files_folder_(FilesFolderOf(settings.destination)),
      page_names_(document.Tables() != nullptr ? TablePageNames(*document.Tables())
                                               : std::vector<std::string>{}),
      pages_folder_(files_folder_.full_path) {}

// Commit runs only after every page is written. If rendering throws, Commit is skipped and the
// StagedFolder destructor removes the staged pages, so the files folder is not created or changed.
void DocumentAssembly::Render(CHtmlWriter& writer) {
  // Body-only output of the frame layout falls through to a document page instead of a frameset.
  if (settings_.layout_style == layout_style::kFrameTableOfContents && !settings_.output_body_only) {
    RenderFrameset(writer);
  } else {
    RenderDocumentPage(writer, false);
  }
  pages_folder_.Commit();
}

// in_files_folder tells Head and Logo that the page sits one level down, so stylesheet and logo
// paths get a ../ prefix.
void DocumentAssembly::RenderDocumentPage(CHtmlWriter& writer, bool in_files_folder) {
  // The document is still started and ended without its frame: ending it is
  // what hands a body-only page to its file or stream.
  if (settings_.output_body_only) {
    writer.StartDocument();
    RenderContent(writer, in_files_folder);
    writer.EndDocument();
    return;
  }
  writer.StartDocument();
  writer.StartElement("html");
  Head(writer, true, in_files_folder);
  writer.StartElement("body");
  RenderContent(writer, in_files_folder);
  writer.EndElement("body");
  writer.EndElement("html");
  writer.EndDocument();
}

// Writes the frameset page first, then renders the contents page into the staged folder, which in
// turn writes every table page.
void DocumentAssembly::RenderFrameset(CHtmlWriter& writer) {
  // Relative to the main page: for destination out/Report.htm this is
  // Report_files/ContentsPage.htm, passed through EncodeBlanks.
  std::string contents_link = EncodeBlanks(files_folder_.relative_name + "/" + std::string(kContentsPage));
  writer.StartDocument();
  writer.StartElement("html");
  Head(writer, false, false);
  writer.StartElement("noframes");
  writer.Text("You are not using a frames-aware browser.");
  writer.LineBreak();
  writer.Text("Click ");
  Start(writer, "A", {{"HREF", contents_link}});
  writer.Text("here");
  writer.EndElement("A");
  writer.Text(" for a table of contents.");
  writer.EndElement("noframes");
  Start(writer, "frameset", {{"COLS", "20%,80%"}});
  Empty(writer, "frame", {{"src", contents_link}});
  // The right frame opens on the first table page, or on the contents page when there are no
  // tables.
  std::string first_page = page_names_.empty() ? std::string(kContentsPage) : page_names_.front();
  // The frame name Table matches the TARGET that TableOfContents writes in the frame layout, so
  // contents links load here.
  Empty(writer, "frame", {{"src", files_folder_.relative_name + "/" + first_page}, {"Name", "Table"}});
  writer.EndElement("frameset");
  writer.EndElement("html");
  writer.EndDocument();

  // The main writer's document has already ended, so this page is written through its own file
  // writer.
  std::unique_ptr<CHtmlWriter> contents = PageWriter(FolderForPages() / kContentsPage);
  RenderDocumentPage(*contents, true);
}

void DocumentAssembly::RenderContent(CHtmlWriter& writer, bool in_files_folder) {
  std::size_t table_count = document_.Tables() != nullptr ? document_.Tables()->size() : 0;
  switch (settings_.layout_style) {
    case layout_style::kTableOfContents:
      // include_title_block only decides whether logo and headings go inside; the one-cell table
      // is written either way.
      TitleFrame(writer, settings_.include_title_block, in_files_folder);
      TableOfContents(writer);
      RenderTables(writer, true);
      return;
    case layout_style::kFrameTableOfContents:
      Start(writer, "table",
            {{"width", "1024"},
             {"height", "100%"},
             {"align", "left"},
             {"valign", "top"},
             {"border", "0"},
             {"cellpadding", "0"},
             {"cellspacing", "0"}});
      writer.StartElement("tr");
      Start(writer, "td", {{"align", "left"}, {"valign", "top"}});
      // The frame layout's contents page gets no logo, only the headings when display_title is
      // set.
      if (settings_.display_title) SurveyHeadings(writer);
      TableOfContents(writer);
      writer.EndElement("td");
      writer.EndElement("tr");
      writer.EndElement("table");
      RenderTables(writer, true);
      return;
    default: {
      Empty(writer, "A", {{"NAME", "Top"}});
      if (settings_.include_title_block) TitleFrame(writer, true, in_files_folder);
      // Inline contents need two or more tables, include_toc set and no table asked for by name.
      // For example, three tables with include_toc and an empty table_name give contents; one
      // table does not.
      bool contents = table_count >= 2 && settings_.include_toc && settings_.table_name.empty();
      if (contents) TableOfContents(writer);
      // Passing contents makes RenderTables put a rule before the first table as well, separating
      // it from the contents.
      RenderTables(writer, contents);
      return;
    }
  }
}

// With with_title_block false this writes an empty one-cell, full-width table.
void DocumentAssembly::TitleFrame(CHtmlWriter& writer, bool with_title_block, bool in_files_folder) {
  Start(writer, "table", {{"width", "100%"}});
  writer.StartElement("tr");
  writer.StartElement("td");
  if (with_title_block) {
    Logo(writer, in_files_folder);
    if (settings_.display_title) SurveyHeadings(writer);
  }
  writer.EndElement("td");
  writer.EndElement("tr");
  writer.EndElement("table");
}

// Chooses either the single table named by table_name, compared ASCII case-insensitively, or all
// tables. It then writes each to its own page, or inline with separators.
void DocumentAssembly::RenderTables(CHtmlWriter& writer, bool contents_written) {
  tables::CTables* tables = document_.Tables();
  if (tables == nullptr) return;
  // single means inline output; the contents layouts send each table to a page file instead.
  bool single = settings_.layout_style != layout_style::kTableOfContents &&
                settings_.layout_style != layout_style::kFrameTableOfContents;
  std::vector<std::size_t> chosen;
  if (!settings_.table_name.empty()) {
    // The loop stops at the first match, so with duplicate names only the earliest table is
    // rendered.
    for (std::size_t i = 0; i < tables->size() && chosen.empty(); ++i) {
      if (frame::EqualsAsciiIgnoringCase((*tables)[i].Name(), settings_.table_name)) chosen.push_back(i);
    }
    // An unknown name aborts the whole render with an HtmlError, which CRenderer::Render turns
    // into E_FAIL.
    if (chosen.empty()) {
      frame::CNXError format(frame::Component(frame::ComponentKind::kWebline));
      format.Format(kItemDoesNotExist, settings_.table_name);
      throw HtmlError(format.GetText());
    }
  } else {
    for (std::size_t i = 0; i < tables->size(); ++i) chosen.push_back(i);
  }
  // Set before any table is written, so the progress callback sees the total from its first call.
  tables_to_do_ = chosen.size();
  bool first = true;
  for (std::size_t index : chosen) {
    tables::CTable& table = (*tables)[index];
    if (!single) {
      RenderTablePage(table, page_names_[index]);
      continue;
    }
    // Separators go before every table except the first, and before the first too when contents
    // precede it.
    if (!first || contents_written) {
      if (settings_.printing_page_break) WritePageBreak(writer);
      Empty(writer, "HR", {{"align", "left"}, {"width", "100%"}, {"size", "2"}});
    }
    first = false;
    // page_names_ is indexed by document position, not by place in chosen, so a table picked by
    // name keeps its own page name.
    RenderTableBlock(table, page_names_[index], writer);
  }
}

// Writes one table: the anchor when inline, charts before or after the grid as planned, the grid
// with optional annotations, the top link, then reports progress.
void DocumentAssembly::RenderTableBlock(tables::CTable& table, std::string_view page_name,
                                        CHtmlWriter& writer) {
  tables::PrepareTableLayout(table);
  bool single = settings_.layout_style != layout_style::kTableOfContents &&
                settings_.layout_style != layout_style::kFrameTableOfContents;
  // The anchor name is the table name, which inline contents links reach as #name.
  if (single) Empty(writer, "A", {{"NAME", table.Name()}});
  charts::TableChartPlan charts =
      charts::PlanTableCharts(table, ChartSettingsOf(settings_, files_folder_, !single, page_name));
  // The folder is passed as a lambda, so the staging folder is only created if the chart output
  // calls it.
  ChartOutput chart_output{[this] { return FolderForPages(); }, settings_.chart_image_format, paint_};
  if (charts.position == charts::ChartPosition::kBeforeGrid) WriteChartItems(charts, chart_output, writer);
  // With chart-only display the grid and annotations are skipped, leaving just the charts.
  if (settings_.display_option != display_option::kChartOnly) {
    // Annotations are written twice, with true before the grid and false after it, each separated
    // from the grid by a line break.
    if (settings_.display_annotations) {
      RenderAnnotations(table, settings_, writer, true);
      writer.LineBreak();
      RenderGrid(table, settings_, writer);
      writer.LineBreak();
      RenderAnnotations(table, settings_, writer, false);
    } else {
      RenderGrid(table, settings_, writer);
      writer.LineBreak();
    }
  }
  if (charts.position == charts::ChartPosition::kAfterGrid) WriteChartItems(charts, chart_output, writer);
  if (single) TopLink(writer);
  ++tables_done_;
  // The total is never below the done count: for example, 3 done with 2 to do reports (3, 3).
  if (progress_) progress_(tables_done_, std::max(tables_done_, tables_to_do_));
}

// The pages and images go to the files folder only once the render is
// done (StagedFolder).
std::filesystem::path DocumentAssembly::FolderForPages() { return pages_folder_.Path(); }

// Each page gets its own writer with the main writer's indent setting.
std::unique_ptr<CHtmlWriter> DocumentAssembly::PageWriter(const std::filesystem::path& path) {
  auto writer = std::make_unique<CHtmlWriter>(settings_.indent_output);
  writer->OutputToFile(path);
  return writer;
}

void DocumentAssembly::RenderTablePage(tables::CTable& table, const std::string& page_name) {
  // Asking for the folder creates the staging folder on first use.
  std::unique_ptr<CHtmlWriter> page = PageWriter(FolderForPages() / page_name);
  CHtmlWriter& writer = *page;
  writer.StartDocument();
  writer.StartElement("html");
  // Table pages sit in the files folder, so Head and Logo get in_files_folder true and use ../
  // paths.
  Head(writer, true, true);
  writer.StartElement("body");
  Start(writer, "table", {{"width", "100%"}});
  writer.StartElement("tr");
  writer.StartElement("td");
  // The logo goes on every table page whatever include_title_block says; Logo still checks
  // display_logo.
  Logo(writer, true);
  writer.EndElement("td");
  writer.EndElement("tr");
  writer.EndElement("table");
  RenderTableBlock(table, page_name, writer);
  writer.EndElement("body");
  writer.EndElement("html");
  writer.EndDocument();
}

void DocumentAssembly::Head(CHtmlWriter& writer, bool with_stylesheet, bool in_files_folder) {
  writer.StartElement("head");
  Empty(writer, "meta", {{"http-equiv", "Content-Type"}, {"content", "text/html; charset=utf-8"}});
  if (with_stylesheet) {
    if (settings_.embed_css) {
      Start(writer, "style", {{"type", "text/css"}});
      writer.Comment(settings_.stylesheet_text);
      writer.EndElement("style");
    } else {
      // custom_css wins over css_location. Pages in the files folder prefix ../ to reach it, so
      // style.css becomes ../style.css.
      std::string href = (in_files_folder ? "../" : "") +
                         (!settings_.custom_css.empty() ? settings_.custom_css : settings_.css_location);
      Empty(writer, "link", {{"rel", "stylesheet"}, {"href", EncodeBlanks(href)}, {"type", "text/css"}});
    }
  }
  writer.EndElement("head");
}

void DocumentAssembly::Logo(CHtmlWriter& writer, bool in_files_folder) {
  if (!settings_.display_logo) return;
  Empty(writer, "img",
        {{"align", "right"}, {"class", "TableLogo"}, {"src", in_files_folder ? "../logo.png" : "logo.png"}});
}

// The data set heading appears only when the document has a data set; the document description
// heading is always written.
void DocumentAssembly::SurveyHeadings(CHtmlWriter& writer) {
  if (const tables::CDataSet* data_set = document_.DataSet()) {
    Start(writer, "H1", {{"class", "SurveyName"}});
    writer.Text(data_set->Description());
    writer.EndElement("H1");
  }
  Start(writer, "H1", {{"class", "SurveyDescription"}});
  writer.Text(document_.Description());
  writer.EndElement("H1");
}

std::string DocumentAssembly::TableLink(std::size_t index) const {
  const tables::CTable& table = (*document_.Tables())[index];
  switch (settings_.layout_style) {
    case layout_style::kTableOfContents:
      return files_folder_.relative_name + "/" + page_names_[index];
    case layout_style::kFrameTableOfContents:
      return page_names_[index];
    default:
      return "#" + table.Name();
  }
}

// Writes a caption table, then one row per table with its number and description linked, its
// filters joined by AND, and its base.
void DocumentAssembly::TableOfContents(CHtmlWriter& writer) {
  writer.StartElement("table");
  writer.StartElement("tr");
  Start(writer, "td", {{"class", "Annotation"}});
  writer.Text("Table of Contents:");
  writer.EndElement("td");
  writer.EndElement("tr");
  writer.EndElement("table");

  Start(writer, "table", {{"cellpadding", "0"}, {"cellspacing", "0"}});
  writer.StartElement("tr");
  // The blank first title heads the column of table numbers.
  for (std::string_view title : {"", "Table Description", "Filter Description", "Base"}) {
    Start(writer, "td", {{"class", "TableOfContentsTitle"}});
    writer.Text(title);
    writer.EndElement("td");
  }
  writer.EndElement("tr");
  const tables::CTables* tables = document_.Tables();
  bool frames = settings_.layout_style == layout_style::kFrameTableOfContents;
  for (std::size_t i = 0; tables != nullptr && i < tables->size(); ++i) {
    const tables::CTable& table = (*tables)[i];
    std::string link = TableLink(i);
    // Wraps content in a contents cell and a link to the current table; in the frame layout the
    // link targets the frame named Table.
    auto linked = [&](auto&& content) {
      Start(writer, "td", {{"class", "TableOfContents"}});
      if (frames) {
        Start(writer, "A", {{"HREF", link}, {"TARGET", "Table"}});
      } else {
        Start(writer, "A", {{"HREF", link}});
      }
      content();
      writer.EndElement("A");
      writer.EndElement("td");
    };
    writer.StartElement("tr");
    // Numbers are one-based, so the first table shows as 1.
    linked([&] { writer.Text(std::to_string(i + 1)); });
    // The description is passed through SanitizeMarkup and written with the second argument true,
    // as with the literal AND markup. Expressions and bases are written without that flag.
    linked([&] { writer.Text(SanitizeMarkup(table.Description()), true); });
    Start(writer, "td", {{"class", "TableOfContents"}});
    if (const tables::CFilters* filters = table.Filters()) {
      for (std::size_t f = 0; f < filters->size(); ++f) {
        // Each filter after the first is preceded by a bold AND and a line break.
        if (f > 0) writer.Text("<B> AND</B><BR/>", true);
        const tables::CFilter& filter = (*filters)[f];
        // A filter with an empty description shows its expression instead.
        if (!filter.Description().empty()) {
          writer.Text(SanitizeMarkup(filter.Description()), true);
        } else {
          writer.Text(filter.Expression());
        }
      }
    }
    writer.EndElement("td");
    Start(writer, "td", {{"class", "TableOfContents"}});
    writer.Text(table.Base());
    writer.EndElement("td");
    writer.EndElement("tr");
  }
  writer.EndElement("table");
}

// Targets the Top anchor that the default layout writes at the start of the body; only inline
// tables call this.
void DocumentAssembly::TopLink(CHtmlWriter& writer) {
  Start(writer, "A", {{"class", "TopLink"}, {"HREF", "#Top"}});
  writer.Text(WeblineText(kTopLinkText));
  writer.EndElement("A");
}

}  // namespace tabulo::html
