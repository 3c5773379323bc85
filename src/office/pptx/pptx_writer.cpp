/*
 * Streams a presentation into an OPC package. The constructor registers the package-level
 * relationships and the xlsx default content type, then writes the master, the layouts and the
 * theme at once. Slides follow in order through WriteSlidesBefore; each slide writes its charts
 * and their workbooks before its own part. Finish writes any remaining slides, then
 * presentation.xml, whose slide list needs every id gathered in slide_ids_, and then the property
 * parts. Every part's Relate calls come before its WriteRelationships.
 */
#include "office/pptx/pptx_writer.h"

#include "office/chart/chart_names.h"
#include "office/chart/chart_part_writer.h"
#include "office/markup/dml_names.h"
#include "office/package/opc_names.h"
#include "office/pptx/pml_names.h"
#include "office/pptx/presentation_part.h"
#include "office/pptx/slide_layout_part.h"
#include "office/pptx/slide_master_part.h"
#include "office/pptx/slide_part.h"
#include "office/pptx/theme_part.h"
#include "office/xlsx/xlsx_writer.h"

namespace tabulo::office {
namespace {

constexpr std::string_view kCorePart = "docProps/core.xml";
constexpr std::string_view kAppPart = "docProps/app.xml";
constexpr std::string_view kMasterPart = "ppt/slideMasters/slideMaster1.xml";

// Turns a 0-based index into a 1-based name: stem "ppt/slides/slide" with index 0 gives
// "ppt/slides/slide1.xml".
std::string NumberedPart(std::string_view stem, std::size_t index) {
  return std::string(stem) + std::to_string(index + 1) + ".xml";
}

// Serialises the workbook into memory so its bytes can be added as a part.
std::string WorkbookBytes(const Workbook& workbook) {
  StringSink sink;
  WriteWorkbook(workbook, sink);
  return sink.TakeBytes();
}

}  // namespace

PptxWriter::PptxWriter(const Presentation& presentation, ByteSink& sink)
    : presentation_(presentation), package_(sink) {
  Relationships& relationships = package_.PackageRelationships();
  relationships.Add(opc::kOfficeDocumentRelationship, std::string(pml::kPresentationPart));
  relationships.Add(opc::kCorePropertiesRelationship, std::string(kCorePart));
  relationships.Add(opc::kExtendedPropertiesRelationship, std::string(kAppPart));
  // Embedded workbooks get their content type through this default for the xlsx extension.
  package_.Types().SetDefault("xlsx", dml::kWorkbookPackageContentType);
  WriteMasterAndLayouts();
}

void PptxWriter::WriteMasterAndLayouts() {
  const std::string master(kMasterPart);
  // The id of the presentation-to-master relationship is kept for presentation.xml.
  master_id_ = package_.Relate(pml::kPresentationPart, pml::kSlideMasterRelationship, master);
  std::vector<std::string> layout_ids;
  for (std::size_t index = 0; index < presentation_.Layouts().size(); ++index) {
    const std::string part = NumberedPart("ppt/slideLayouts/slideLayout", index);
    package_.Relate(part, pml::kSlideMasterRelationship, master);
    package_.AddPart(part, pml::kSlideLayoutContentType, SlideLayoutPartXml(presentation_.Layouts()[index]));
    package_.WriteRelationships(part);
    // The master's relationship ids for its layouts are collected in order for SlideMasterPartXml.
    // That is why the master part is added only after every layout.
    layout_ids.push_back(package_.Relate(master, pml::kSlideLayoutRelationship, part));
    layout_parts_.push_back(part);
  }
  // The theme relationship must exist before the master's relationships are written.
  package_.Relate(master, dml::kThemeRelationship, pml::kThemePart);
  package_.AddPart(master, pml::kSlideMasterContentType, SlideMasterPartXml(presentation_, layout_ids));
  package_.WriteRelationships(master);
  package_.AddPart(pml::kThemePart, dml::kThemeContentType, ThemePartXml(presentation_.Theme()));
}

void PptxWriter::WriteSlidesBefore(std::size_t end) {
  while (SlidesWritten() < std::min(end, presentation_.SlideCount())) WriteSlide(SlidesWritten());
}

void PptxWriter::WriteSlide(std::size_t index) {
  const Slide& slide = presentation_.GetSlide(index);
  const std::string part = NumberedPart("ppt/slides/slide", index);
  // The layout first, so that it is rId1 as PowerPoint has it.
  package_.Relate(part, pml::kSlideLayoutRelationship, layout_parts_.at(slide.LayoutIndex()));
  // SlidePartXml calls back once per chart. The callback writes the chart and its workbook and
  // returns the slide's relationship id for the chart.
  std::string xml = SlidePartXml(slide, [&](const SlideChart& chart) { return WriteChart(part, chart); });
  package_.AddPart(part, pml::kSlideContentType, std::move(xml));
  package_.WriteRelationships(part);
  slide_ids_.push_back(package_.Relate(pml::kPresentationPart, pml::kSlideRelationship, part));
}

std::string PptxWriter::WriteChart(const std::string& slide_part, const SlideChart& chart) {
  const std::string workbook = package_.FreePartName("ppt/embeddings/Microsoft_Excel_Worksheet", ".xlsx");
  // The workbook is added first so the chart part can relate to it. data_id is that relationship's
  // id, passed into the chart XML.
  package_.AddPart(workbook, dml::kWorkbookPackageContentType, WorkbookBytes(chart.Data()));
  const std::string part = package_.FreePartName("ppt/charts/chart", ".xml");
  const std::string data_id = package_.Relate(part, dml::kPackageRelationship, workbook);
  package_.AddPart(part, dml_chart::kContentType, WriteChartPart(chart.Model(), data_id));
  package_.WriteRelationships(part);
  // This relationship lands in the slide's relationships, which are written only after
  // SlidePartXml returns.
  return package_.Relate(slide_part, dml_chart::kRelationship, part);
}

void PptxWriter::Finish() {
  // Every slide must be written first, since presentation.xml lists all slide ids.
  WriteSlidesBefore(presentation_.SlideCount());
  const std::string main(pml::kPresentationPart);
  // All four relationships are added before WriteRelationships(main).
  package_.Relate(main, pml::kPresPropsRelationship, pml::kPresPropsPart);
  package_.Relate(main, pml::kViewPropsRelationship, pml::kViewPropsPart);
  package_.Relate(main, dml::kThemeRelationship, pml::kThemePart);
  package_.Relate(main, pml::kTableStylesRelationship, pml::kTableStylesPart);
  package_.AddPart(main, pml::kPresentationContentType, PresentationPartXml(presentation_, {master_id_, slide_ids_}));
  package_.WriteRelationships(main);
  package_.AddPart(pml::kPresPropsPart, pml::kPresPropsContentType, PresPropsPartXml());
  package_.AddPart(pml::kViewPropsPart, pml::kViewPropsContentType, ViewPropsPartXml());
  package_.AddPart(pml::kTableStylesPart, pml::kTableStylesContentType, TableStylesPartXml());
  package_.AddPart(kCorePart, opc::kCorePropertiesContentType, CorePropertiesXml(presentation_.Properties()));
  package_.AddPart(kAppPart, opc::kExtendedPropertiesContentType, AppPropertiesXml(presentation_.Properties(), {}));
  // Ends the package; no part can be added after this.
  package_.Finish();
}

void WritePresentation(const Presentation& presentation, ByteSink& sink) {
  PptxWriter writer(presentation, sink);
  writer.Finish();
}

}  // namespace tabulo::office
