/*
 * Builds the text of presentation.xml: namespace declarations, the single master id list, the
 * slide id list and the slide and notes sizes. The ids come from PptxWriter: the master's
 * relationship id and the slides' relationship ids in slide order.
 */
#include "office/pptx/presentation_part.h"

#include "office/markup/dml_names.h"
#include "office/markup/xml_writer.h"
#include "office/package/opc_names.h"
#include "office/pptx/drawing_geometry.h"
#include "office/pptx/pml_names.h"
#include "office/pptx/slide_master_part.h"

namespace tabulo::office {
namespace {

// Slide ids begin at 256, the smallest the format allows.
constexpr unsigned long kFirstSlideId = 256;
// Notes pages are portrait letter-size, as PowerPoint makes them.
constexpr long kNotesWidth = 6858000;
constexpr long kNotesHeight = 9144000;

void WriteSlideIds(XmlWriter& xml, const std::vector<std::string>& slides) {
  // With no slides, no sldIdLst element is written at all.
  if (slides.empty()) return;
  xml.Start("p:sldIdLst");
  for (std::size_t index = 0; index < slides.size(); ++index) {
    xml.Start("p:sldId");
    // Ids are consecutive: the third slide gets 258 and the r:id at ids.slides[2].
    xml.Attribute("id", kFirstSlideId + index);
    xml.Attribute("r:id", slides[index]);
    xml.End();
  }
  xml.End();
}

void WriteSizes(XmlWriter& xml, const Presentation& presentation) {
  xml.Start("p:sldSz");
  // The width and height in points are converted to EMU; a width of 720 points gives 9144000.
  xml.Attribute("cx", Emu(presentation.Width()));
  xml.Attribute("cy", Emu(presentation.Height()));
  xml.End();
  xml.Start("p:notesSz");
  xml.Attribute("cx", kNotesWidth);
  xml.Attribute("cy", kNotesHeight);
  xml.End();
}

}  // namespace

std::string PresentationPartXml(const Presentation& presentation, const PresentationPartIds& ids) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("p:presentation");
  xml.Attribute("xmlns:a", dml::kMainNamespace);
  xml.Attribute("xmlns:r", opc::kOfficeRelationshipsNamespace);
  xml.Attribute("xmlns:p", pml::kNamespace);
  xml.Attribute("saveSubsetFonts", "1");
  xml.Start("p:sldMasterIdLst");
  xml.Start("p:sldMasterId");
  xml.Attribute("id", kSlideMasterId);
  xml.Attribute("r:id", ids.master);
  xml.End();
  xml.End();
  WriteSlideIds(xml, ids.slides);
  WriteSizes(xml, presentation);
  xml.End();
  return out;
}

}  // namespace tabulo::office
