/*
 * Writes DrawingML geometry through XmlWriter: point values become EMU, and transforms and the
 * fixed group properties of a shape tree are emitted. WritePoint writes one empty element with two
 * integer attributes, which the public functions use for offsets and extents. Each Start is closed
 * by the next matching End.
 */
#include "office/pptx/drawing_geometry.h"

#include <cmath>

#include "office/markup/dml_names.h"
#include "office/markup/xml_writer.h"

namespace tabulo::office {
namespace {

void WritePoint(XmlWriter& xml, std::string_view element, std::string_view x, std::string_view y,
                std::int64_t first, std::int64_t second) {
  xml.Start(element);
  xml.Attribute(x, first);
  xml.Attribute(y, second);
  xml.End();
}

}  // namespace

// Example: 1.5 points × 12700 gives 19050. llround rounds halves away from zero.
std::int64_t Emu(double points) { return std::llround(points * dml::kEmuPerPoint); }

void WriteTransform(XmlWriter& xml, std::string_view element, const SlideRectangle& frame) {
  xml.Start(element);
  WritePoint(xml, "a:off", "x", "y", Emu(frame.left), Emu(frame.top));
  WritePoint(xml, "a:ext", "cx", "cy", Emu(frame.width), Emu(frame.height));
  xml.End();
}

// The shape tree opens with non-visual properties (id 1, empty name) and a group transform whose
// offset, extent, child offset and child extent are all zero.
void WriteShapeTreeProperties(XmlWriter& xml) {
  xml.Start("p:nvGrpSpPr");
  xml.Start("p:cNvPr");
  xml.Attribute("id", 1);
  xml.Attribute("name", "");
  xml.End();
  xml.Start("p:cNvGrpSpPr");
  xml.End();
  xml.Start("p:nvPr");
  xml.End();
  xml.End();
  xml.Start("p:grpSpPr");
  xml.Start("a:xfrm");
  WritePoint(xml, "a:off", "x", "y", 0, 0);
  WritePoint(xml, "a:ext", "cx", "cy", 0, 0);
  WritePoint(xml, "a:chOff", "x", "y", 0, 0);
  WritePoint(xml, "a:chExt", "cx", "cy", 0, 0);
  xml.End();
  xml.End();
}

}  // namespace tabulo::office
