/*
 * Turns one SlideLayout into a p:sldLayout part, with its layout type, its name and one
 * placeholder shape per layout placeholder, written in the layout's order. Shape ids start at 2
 * and rise by one per placeholder. Each placeholder keeps its layout frame and gets empty text.
 * The part ends by taking the master's colour mapping unchanged.
 */
#include "office/pptx/slide_layout_part.h"

#include "office/markup/dml_names.h"
#include "office/markup/xml_writer.h"
#include "office/package/opc_names.h"
#include "office/pptx/drawing_geometry.h"
#include "office/pptx/pml_names.h"
#include "office/pptx/shape_writer.h"

namespace tabulo::office {
namespace {

std::string_view LayoutTypeValue(LayoutType type) {
  switch (type) {
    case LayoutType::kTitle:
      return "title";
    case LayoutType::kTitleOnly:
      return "titleOnly";
    case LayoutType::kObject:
      return "obj";
  }
  // Reached only for values outside the enum, which are written as the content layout "obj".
  return "obj";
}

}  // namespace

std::string SlideLayoutPartXml(const SlideLayout& layout) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("p:sldLayout");
  xml.Attribute("xmlns:a", dml::kMainNamespace);
  xml.Attribute("xmlns:r", opc::kOfficeRelationshipsNamespace);
  xml.Attribute("xmlns:p", pml::kNamespace);
  xml.Attribute("type", LayoutTypeValue(layout.type));
  xml.Attribute("preserve", "1");
  xml.Start("p:cSld");
  xml.Attribute("name", layout.name);
  xml.Start("p:spTree");
  WriteShapeTreeProperties(xml);
  // Ids count on from 2 after the shape tree's properties; the displayed number is id minus one,
  // so the first placeholder gets id 2 and the name PlaceholderName(type) followed by " 1".
  std::uint32_t id = 2;
  for (const LayoutPlaceholder& placeholder : layout.placeholders) {
    WritePlaceholderShape(xml, id, std::string(PlaceholderName(placeholder.type)) + " " + std::to_string(id - 1), placeholder.type, placeholder.index,
                          placeholder.frame, {});
    ++id;
  }
  xml.End();
  xml.End();
  // An empty masterClrMapping makes the layout use the master's colour map.
  xml.Start("p:clrMapOvr");
  xml.Start("a:masterClrMapping");
  xml.End();
  xml.End();
  xml.End();
  return out;
}

}  // namespace tabulo::office
