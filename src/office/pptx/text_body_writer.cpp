/*
 * Writes DrawingML text bodies: body properties, an empty list style and paragraphs of runs. Each
 * run carries its properties, followed by either its text or a line break. WriteTextBody is the
 * entry point for shapes. Table cells call WriteParagraphs directly, along with AnchorValue for
 * the anchor attribute. Any list of paragraphs, even an empty one, gives at least one a:p.
 */
#include "office/pptx/text_body_writer.h"

#include <cmath>

#include "office/chart/chart_palette.h"
#include "office/markup/xml_writer.h"

namespace tabulo::office {
namespace {

void WriteColour(XmlWriter& xml, const TextColour& colour) {
  // An explicit RGB colour wins; a colour without RGB falls back to the scheme text colour tx1.
  if (colour.rgb) {
    WriteSolidFill(xml, *colour.rgb);
    return;
  }
  xml.Start("a:solidFill");
  xml.ValElement("a:schemeClr", "tx1");
  xml.End();
}

void WriteRunProperties(XmlWriter& xml, const SlideTextRun& run) {
  xml.Start("a:rPr");
  xml.Attribute("lang", "en-US");
  // Points become hundredths of a point, rounded: 10.5 pt gives 1050, and 10.004 pt gives 1000.
  if (run.size) xml.Attribute("sz", static_cast<long>(std::lround(*run.size * 100)));
  if (run.bold) xml.Attribute("b", "1");
  if (run.italic) xml.Attribute("i", "1");
  if (run.underline) xml.Attribute("u", "sng");
  // All attributes are set before the colour and font children are started, because attributes
  // must precede child elements.
  xml.Attribute("dirty", "0");
  if (run.colour) WriteColour(xml, *run.colour);
  if (!run.font.empty()) {
    xml.Start("a:latin");
    xml.Attribute("typeface", run.font);
    xml.End();
  }
  xml.End();
}

void WriteRun(XmlWriter& xml, const SlideTextRun& run) {
  // A line break is written as a:br with run properties but without a:t, so its text is ignored.
  xml.Start(run.line_break ? "a:br" : "a:r");
  WriteRunProperties(xml, run);
  if (!run.line_break) xml.TextElement("a:t", run.text);
  xml.End();
}

std::string_view AlignmentValue(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::kLeft:
      return "l";
    case TextAlignment::kCenter:
      return "ctr";
    case TextAlignment::kRight:
      return "r";
  }
  // Values outside the enum fall back to left alignment.
  return "l";
}

void WriteParagraph(XmlWriter& xml, const TextParagraph& paragraph) {
  xml.Start("a:p");
  // A:pPr is written only for an explicit alignment; otherwise the paragraph inherits from the
  // list and master styles.
  if (paragraph.alignment) {
    xml.Start("a:pPr");
    xml.Attribute("algn", AlignmentValue(*paragraph.alignment));
    xml.End();
  }
  for (const SlideTextRun& run : paragraph.runs) WriteRun(xml, run);
  xml.End();
}

}  // namespace

std::string_view AnchorValue(VerticalAnchor anchor) {
  switch (anchor) {
    case VerticalAnchor::kTop:
      return "t";
    case VerticalAnchor::kMiddle:
      return "ctr";
    case VerticalAnchor::kBottom:
      return "b";
  }
  // Values outside the enum fall back to top.
  return "t";
}

void WriteParagraphs(XmlWriter& xml, const std::vector<TextParagraph>& paragraphs) {
  // Passing {} gives an a:p with no pPr and no runs.
  if (paragraphs.empty()) WriteParagraph(xml, {});
  for (const TextParagraph& paragraph : paragraphs) WriteParagraph(xml, paragraph);
}

void WriteTextBody(XmlWriter& xml, std::string_view element, const TextBody& body) {
  xml.Start(element);
  xml.Start("a:bodyPr");
  xml.Attribute("wrap", body.wrap ? "square" : "none");
  xml.Attribute("rtlCol", "0");
  // Body properties always state wrap and anchor, so none of the three is left to inheritance.
  xml.Attribute("anchor", AnchorValue(body.anchor));
  xml.End();
  xml.Start("a:lstStyle");
  xml.End();
  WriteParagraphs(xml, body.paragraphs);
  xml.End();
}

}  // namespace tabulo::office
