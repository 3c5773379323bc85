/*
 * Builds the single slide master part. Inside p:cSld it writes a theme background and two
 * placeholders, a title and a body, whose frames are borrowed from the presentation's content
 * layout. It then writes the colour map, the layout id list and the title, body and other text
 * styles. SlideMasterPartXml calls these helpers in the order the schema requires: cSld, clrMap,
 * sldLayoutIdLst, then txStyles. Layout relationship ids come from the caller in the order of the
 * presentation's layouts.
 */
#include "office/pptx/slide_master_part.h"

#include "office/markup/dml_names.h"
#include "office/markup/xml_writer.h"
#include "office/package/opc_names.h"
#include "office/pptx/drawing_geometry.h"
#include "office/pptx/pml_names.h"
#include "office/pptx/shape_writer.h"

namespace tabulo::office {
namespace {

void WriteBackground(XmlWriter& xml) {
  xml.Start("p:bg");
  xml.Start("p:bgRef");
  xml.Attribute("idx", 1001);
  xml.ValElement("a:schemeClr", "bg1");
  xml.End();
  xml.End();
}

// Maps bg1/tx1/bg2/tx2 to the theme's lt1/dk1/lt2/dk2, and maps each accent and hyperlink colour
// to the theme colour of the same name.
void WriteColourMap(XmlWriter& xml) {
  xml.Start("p:clrMap");
  xml.Attribute("bg1", "lt1");
  xml.Attribute("tx1", "dk1");
  xml.Attribute("bg2", "lt2");
  xml.Attribute("tx2", "dk2");
  for (const char* accent : {"accent1", "accent2", "accent3", "accent4", "accent5", "accent6"}) {
    xml.Attribute(accent, accent);
  }
  xml.Attribute("hlink", "hlink");
  xml.Attribute("folHlink", "folHlink");
  xml.End();
}

void WriteLayoutIds(XmlWriter& xml, const std::vector<std::string>& layout_ids) {
  xml.Start("p:sldLayoutIdLst");
  for (std::size_t index = 0; index < layout_ids.size(); ++index) {
    xml.Start("p:sldLayoutId");
    // Layout ids count on from the master's id: with three layouts they are kSlideMasterId + 1, +
    // 2 and + 3, so they never collide with the master's own id.
    xml.Attribute("id", kSlideMasterId + 1 + index);
    xml.Attribute("r:id", layout_ids[index]);
    xml.End();
  }
  xml.End();
}

// One level of a text style: size and font in the scheme's text colour.
void WriteLevel(XmlWriter& xml, int size, const char* typeface, bool bullet) {
  // Only the first level is written; deeper levels fall back to the application's defaults.
  xml.Start("a:lvl1pPr");
  if (bullet) {
    // Hanging indent: the left margin and a negative indent of equal size put the bullet at the
    // margin and the text after it.
    xml.Attribute("marL", 228600);
    xml.Attribute("indent", -228600);
  }
  if (bullet) {
    xml.Start("a:buFont");
    xml.Attribute("typeface", "Arial");
    xml.End();
    xml.Start("a:buChar");
    xml.Attribute("char", "\xE2\x80\xA2");
    xml.End();
  }
  xml.Start("a:defRPr");
  // sz is in hundredths of a point, the same unit WriteRunProperties computes, so 4400 is a 44 pt
  // title and 2800 a 28 pt body.
  xml.Attribute("sz", size);
  xml.Attribute("kern", 1200);
  xml.Start("a:solidFill");
  xml.ValElement("a:schemeClr", "tx1");
  xml.End();
  xml.Start("a:latin");
  // "+mj-lt" and "+mn-lt" point to the theme's major and minor Latin fonts, so ThemePartXml's
  // heading and body fonts apply.
  xml.Attribute("typeface", typeface);
  xml.End();
  xml.End();
  xml.End();
}

void WriteTextStyles(XmlWriter& xml) {
  xml.Start("p:txStyles");
  xml.Start("p:titleStyle");
  WriteLevel(xml, 4400, "+mj-lt", false);
  xml.End();
  xml.Start("p:bodyStyle");
  WriteLevel(xml, 2800, "+mn-lt", true);
  xml.End();
  xml.Start("p:otherStyle");
  WriteLevel(xml, 1800, "+mn-lt", false);
  xml.End();
  xml.End();
}

void WritePlaceholders(XmlWriter& xml, const Presentation& presentation) {
  // LayoutIndex throws std::invalid_argument when the presentation has no content layout; the
  // master's frames are taken from that layout's title and object placeholders.
  const SlideLayout& content = presentation.Layouts()[presentation.LayoutIndex(LayoutType::kObject)];
  WritePlaceholderShape(xml, 2, "Title Placeholder 1", PlaceholderType::kTitle, 0,
                        content.Find(PlaceholderType::kTitle)->frame, {});
  // The master's body placeholder has index 1 and type body, while its frame comes from the
  // layout's content (kObject) placeholder.
  WritePlaceholderShape(xml, 3, "Text Placeholder 2", PlaceholderType::kBody, 1,
                        content.Find(PlaceholderType::kObject)->frame, {});
}

}  // namespace

std::string SlideMasterPartXml(const Presentation& presentation, const std::vector<std::string>& layout_ids) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("p:sldMaster");
  xml.Attribute("xmlns:a", dml::kMainNamespace);
  xml.Attribute("xmlns:r", opc::kOfficeRelationshipsNamespace);
  xml.Attribute("xmlns:p", pml::kNamespace);
  xml.Start("p:cSld");
  WriteBackground(xml);
  xml.Start("p:spTree");
  WriteShapeTreeProperties(xml);
  WritePlaceholders(xml, presentation);
  xml.End();
  xml.End();
  WriteColourMap(xml);
  WriteLayoutIds(xml, layout_ids);
  WriteTextStyles(xml);
  xml.End();
  return out;
}

}  // namespace tabulo::office
