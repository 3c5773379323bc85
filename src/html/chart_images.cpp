/*
 * Writes one table's chart plan into the HTML page, item by item in plan order. A chart is painted
 * to an image file in the output's files folder and then referenced by an img element. A note
 * becomes an italic annotation row, and any other item becomes a page break.
 */
#include "html/chart_images.h"

#include <exception>
#include <string>
#include <variant>

#include "frame/cnx_error.h"
#include "frame/component_info.h"
#include "html/page_break.h"

namespace tabulo::html {
namespace {

constexpr int kChartFailed = 2022;

void WriteImage(const charts::ChartItem& chart, const ChartOutput& output, std::string_view table_name,
                CHtmlWriter& writer) {
  // Painting comes first, so a chart that fails writes nothing to the page. The error becomes an
  // HtmlError that names the chart's title and table, followed by the painter's message.
  try {
    output.paint(chart.description, output.files_folder() / chart.file, output.format);
  } catch (const std::exception& error) {
    frame::CNXError format(frame::Component(frame::ComponentKind::kWebline));
    format.Format(kChartFailed, chart.description.title, std::string(table_name));
    throw HtmlError(format.GetText() + ": " + error.what());
  }
  // A chart's page break is written only once its image exists.
  if (chart.page_break_before) WritePageBreak(writer);
  writer.BeginElement("img");
  writer.AddAttribute("class", "TableImage");
  writer.AddAttribute("src", chart.src);
  writer.StartElementWithAttributes();
  writer.EndElement("img");
  writer.LineBreak();
  writer.LineBreak();
}

// The note's text names variables of the document, so it is written as
// text, never as markup.
void WriteNote(const charts::NoteItem& note, CHtmlWriter& writer) {
  writer.LineBreak();
  writer.BeginElement("table");
  writer.AddAttribute("width", "100%");
  writer.StartElementWithAttributes();
  writer.StartElement("tr");
  writer.BeginElement("td");
  writer.AddAttribute("class", "Annotation");
  writer.StartElementWithAttributes();
  writer.StartElement("i");
  writer.Text(note.text);
  writer.EndElement("i");
  writer.EndElement("td");
  writer.EndElement("tr");
  writer.EndElement("table");
  writer.LineBreak();
}

}  // namespace

void WriteChartItems(const charts::TableChartPlan& plan, const ChartOutput& output, CHtmlWriter& writer) {
  for (const charts::PlanItem& item : plan.items) {
    if (const auto* chart = std::get_if<charts::ChartItem>(&item)) {
      WriteImage(*chart, output, plan.table_name, writer);
    } else if (const auto* note = std::get_if<charts::NoteItem>(&item)) {
      WriteNote(*note, writer);
    } else {
      WritePageBreak(writer);
    }
  }
}

}  // namespace tabulo::html
