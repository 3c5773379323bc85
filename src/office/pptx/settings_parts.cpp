/*
 * Builds the three fixed parts that sit beside presentation.xml: presProps with an empty root,
 * viewProps carrying only a grid spacing, and tableStyles naming a default table style. The first
 * two share StartPresentationMl for the declaration, root and namespaces. The tableStyles root
 * declares only the DrawingML namespace. Each function writes one whole part into a fresh string.
 */
#include "office/markup/dml_names.h"
#include "office/markup/xml_writer.h"
#include "office/package/opc_names.h"
#include "office/pptx/pml_names.h"
#include "office/pptx/presentation_part.h"

namespace tabulo::office {
namespace {

// Writes the XML declaration and opens `root` with the a, r and p prefixes bound; the caller adds
// children and must close the root with End.
void StartPresentationMl(XmlWriter& xml, std::string_view root) {
  xml.Declaration();
  xml.Start(root);
  xml.Attribute("xmlns:a", dml::kMainNamespace);
  xml.Attribute("xmlns:r", opc::kOfficeRelationshipsNamespace);
  xml.Attribute("xmlns:p", pml::kNamespace);
}

// The built-in table style PowerPoint names as its default ("Medium Style 2 - Accent 1").
constexpr std::string_view kDefaultTableStyle = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";

}  // namespace

std::string PresPropsPartXml() {
  std::string out;
  XmlWriter xml(out);
  // The root is closed at once, so the part is the bare element with its namespace declarations.
  StartPresentationMl(xml, "p:presentationPr");
  xml.End();
  return out;
}

std::string ViewPropsPartXml() {
  std::string out;
  XmlWriter xml(out);
  StartPresentationMl(xml, "p:viewPr");
  // The grid spacing element sits inside viewPr and is closed before the root.
  xml.Start("p:gridSpacing");
  xml.Attribute("cx", 76200);
  xml.Attribute("cy", 76200);
  xml.End();
  xml.End();
  return out;
}

std::string TableStylesPartXml() {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("a:tblStyleLst");
  xml.Attribute("xmlns:a", dml::kMainNamespace);
  // `def` names the default table style by the GUID above; the list itself stays empty.
  xml.Attribute("def", kDefaultTableStyle);
  xml.End();
  return out;
}

}  // namespace tabulo::office
