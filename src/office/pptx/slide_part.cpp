/*
 * Serialises one Slide to a p:sld part by visiting each shape's variant content in order.
 * Placeholders, text boxes and tables go to the shared writers. A chart first goes through the
 * caller's SlideChartWriter, which writes the chart's own parts and returns the relationship id.
 * That id is then embedded in a p:graphicFrame. So the chart parts are produced while the slide
 * XML is being built, one per chart, in shape order.
 */
#include "office/pptx/slide_part.h"

#include "office/chart/chart_names.h"
#include "office/markup/dml_names.h"
#include "office/markup/xml_writer.h"
#include "office/package/opc_names.h"
#include "office/pptx/drawing_geometry.h"
#include "office/pptx/pml_names.h"
#include "office/pptx/shape_writer.h"
#include "office/pptx/table_frame_writer.h"

namespace tabulo::office {
namespace {

void WriteChartFrame(XmlWriter& xml, const SlideShape& shape, const ChartShape& chart, const std::string& id) {
  xml.Start("p:graphicFrame");
  xml.Start("p:nvGraphicFramePr");
  WriteShapeName(xml, shape.id, shape.name);
  xml.Start("p:cNvGraphicFramePr");
  xml.Start("a:graphicFrameLocks");
  xml.Attribute("noGrp", "1");
  xml.End();
  xml.End();
  xml.Start("p:nvPr");
  xml.End();
  xml.End();
  // Graphic frames take their position from p:xfrm in the presentation namespace, unlike shapes,
  // which use a:xfrm.
  WriteTransform(xml, "p:xfrm", chart.frame);
  xml.Start("a:graphic");
  xml.Start("a:graphicData");
  // The chart namespace serves both as the graphicData uri and as the local xmlns:c of c:chart,
  // because the root element does not declare the c prefix.
  xml.Attribute("uri", dml_chart::kNamespace);
  xml.Start("c:chart");
  xml.Attribute("xmlns:c", dml_chart::kNamespace);
  xml.Attribute("r:id", id);
  xml.End();
  xml.End();
  xml.End();
  xml.End();
}

// Holds references only for a single std::visit call; `shape` provides the id and name that every
// alternative writes.
struct ShapeVisitor {
  XmlWriter& xml;
  const SlideShape& shape;
  const SlideChartWriter& write_chart;

  void operator()(const PlaceholderShape& placeholder) const {
    WritePlaceholderShape(xml, shape.id, shape.name, placeholder.type, placeholder.index, placeholder.frame,
                          placeholder.text);
  }
  void operator()(const TextBoxShape& box) const { WriteTextBoxShape(xml, shape.id, shape.name, box.frame, box.text); }
  void operator()(const TableShape& table) const { WriteTableFrame(xml, shape.id, shape.name, table); }
  void operator()(const ChartShape& chart) const {
    // write_chart runs at this point, before the frame is written, because the frame needs the
    // relationship id it returns.
    WriteChartFrame(xml, shape, chart, write_chart(*chart.chart));
  }
};

}  // namespace

std::string SlidePartXml(const Slide& slide, const SlideChartWriter& write_chart) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("p:sld");
  xml.Attribute("xmlns:a", dml::kMainNamespace);
  xml.Attribute("xmlns:r", opc::kOfficeRelationshipsNamespace);
  xml.Attribute("xmlns:p", pml::kNamespace);
  xml.Start("p:cSld");
  xml.Start("p:spTree");
  WriteShapeTreeProperties(xml);
  // Shapes are written in insertion order, which sets their stacking order on the slide.
  for (const SlideShape& shape : slide.Shapes()) std::visit(ShapeVisitor{xml, shape, write_chart}, shape.content);
  xml.End();
  xml.End();
  // The empty masterClrMapping makes the slide use the master's colour map.
  xml.Start("p:clrMapOvr");
  xml.Start("a:masterClrMapping");
  xml.End();
  xml.End();
  xml.End();
  return out;
}

}  // namespace tabulo::office
