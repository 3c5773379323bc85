/*
 * Writes the p:sp shapes shared by slides, layouts and masters: placeholders and text boxes, each
 * starting with the p:cNvPr name element. A placeholder gets grouping locked and a p:ph reference
 * built from its type and index, and carries a transform only when it has its own frame. A text
 * box gets a rectangle geometry and no fill. Both delegate their text to WriteTextBody.
 */
#include "office/pptx/shape_writer.h"

#include "office/markup/xml_writer.h"
#include "office/pptx/drawing_geometry.h"
#include "office/pptx/text_body_writer.h"

namespace tabulo::office {
namespace {

// The ph type; a content placeholder has none (PowerPoint's default "obj").
std::string_view PlaceholderTypeValue(PlaceholderType type) {
  // The kObject case returns an empty string, so no type attribute is written; the final return
  // covers values outside the enum.
  switch (type) {
    case PlaceholderType::kCenteredTitle:
      return "ctrTitle";
    case PlaceholderType::kTitle:
      return "title";
    case PlaceholderType::kSubtitle:
      return "subTitle";
    case PlaceholderType::kBody:
      return "body";
    case PlaceholderType::kObject:
      return "";
  }
  return "";
}

void WritePlaceholderReference(XmlWriter& xml, PlaceholderType type, std::uint32_t index) {
  xml.Start("p:nvPr");
  xml.Start("p:ph");
  const std::string_view value = PlaceholderTypeValue(type);
  // A title with index 0 gives <p:ph type="title"/>; a body at index 1 gives type="body" idx="1";
  // a content placeholder at index 0 gives a bare <p:ph/>.
  if (!value.empty()) xml.Attribute("type", value);
  // Index 0 leaves idx out rather than writing idx="0".
  if (index != 0) xml.Attribute("idx", index);
  xml.End();
  xml.End();
}

}  // namespace

void WriteShapeName(XmlWriter& xml, std::uint32_t id, std::string_view name) {
  xml.Start("p:cNvPr");
  xml.Attribute("id", id);
  xml.Attribute("name", name);
  xml.End();
}

void WritePlaceholderShape(XmlWriter& xml, std::uint32_t id, std::string_view name, PlaceholderType type,
                           std::uint32_t index, const std::optional<SlideRectangle>& frame, const TextBody& text) {
  xml.Start("p:sp");
  xml.Start("p:nvSpPr");
  WriteShapeName(xml, id, name);
  xml.Start("p:cNvSpPr");
  xml.Start("a:spLocks");
  xml.Attribute("noGrp", "1");
  xml.End();
  xml.End();
  WritePlaceholderReference(xml, type, index);
  xml.End();
  xml.Start("p:spPr");
  // Without a frame, p:spPr stays empty and the shape takes its position from the matching layout
  // or master placeholder.
  if (frame) WriteTransform(xml, "a:xfrm", *frame);
  xml.End();
  WriteTextBody(xml, "p:txBody", text);
  xml.End();
}

void WriteTextBoxShape(XmlWriter& xml, std::uint32_t id, std::string_view name, const SlideRectangle& frame,
                       const TextBody& text) {
  xml.Start("p:sp");
  xml.Start("p:nvSpPr");
  WriteShapeName(xml, id, name);
  xml.Start("p:cNvSpPr");
  xml.Attribute("txBox", "1");
  xml.End();
  // The empty p:nvPr still has to be written; it completes the non-visual properties before
  // p:spPr.
  xml.Start("p:nvPr");
  xml.End();
  xml.End();
  xml.Start("p:spPr");
  WriteTransform(xml, "a:xfrm", frame);
  xml.Start("a:prstGeom");
  xml.Attribute("prst", "rect");
  xml.Start("a:avLst");
  xml.End();
  xml.End();
  xml.Start("a:noFill");
  xml.End();
  xml.End();
  WriteTextBody(xml, "p:txBody", text);
  xml.End();
}

}  // namespace tabulo::office
