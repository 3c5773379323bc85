/*
 * Builds the theme part. Its colour scheme uses fixed dark, light and hyperlink colours, and its
 * six accents are taken from the chart palette. The font scheme uses the PresentationTheme's
 * heading and body fonts. The format scheme is minimal and uses only solid placeholder colours and
 * empty effects. ThemePartXml nests these three blocks inside a:themeElements in the order the
 * schema expects.
 */
#include "office/pptx/theme_part.h"

#include <utility>

#include "office/chart/chart_palette.h"
#include "office/markup/dml_names.h"
#include "office/markup/xml_writer.h"

namespace tabulo::office {
namespace {

void WriteSchemeColour(XmlWriter& xml, const char* element, std::uint32_t rgb) {
  xml.Start(element);
  WriteRgbColour(xml, rgb);
  xml.End();
}

// The scheme's colours; the accents are the chart palette's, so that theme
// and charts agree.
void WriteColourScheme(XmlWriter& xml) {
  xml.Start("a:clrScheme");
  xml.Attribute("name", "Office");
  WriteSchemeColour(xml, "a:dk1", 0x000000);
  WriteSchemeColour(xml, "a:lt1", 0xFFFFFF);
  WriteSchemeColour(xml, "a:dk2", 0x44546A);
  WriteSchemeColour(xml, "a:lt2", 0xE7E6E6);
  static constexpr const char* kAccents[] = {"a:accent1", "a:accent2", "a:accent3",
                                             "a:accent4", "a:accent5", "a:accent6"};
  // SeriesColour(0) through SeriesColour(5) become accent1 through accent6, so a chart series
  // coloured by index matches the theme accent of the same number.
  for (std::size_t index = 0; index < 6; ++index) WriteSchemeColour(xml, kAccents[index], SeriesColour(index));
  WriteSchemeColour(xml, "a:hlink", 0x0563C1);
  WriteSchemeColour(xml, "a:folHlink", 0x954F72);
  xml.End();
}

void WriteFontCollection(XmlWriter& xml, const char* element, const std::string& latin) {
  xml.Start(element);
  for (const char* script : {"a:latin", "a:ea", "a:cs"}) {
    xml.Start(script);
    // Only a:latin gets the theme font; a:ea and a:cs are written with an empty typeface.
    xml.Attribute("typeface", std::string_view(script) == "a:latin" ? latin : "");
    xml.End();
  }
  xml.End();
}

void WriteFontScheme(XmlWriter& xml, const PresentationTheme& theme) {
  xml.Start("a:fontScheme");
  xml.Attribute("name", "Office");
  // The heading font goes to the major font collection and the body font to the minor one; the
  // master's text styles refer to these through +mj-lt and +mn-lt.
  WriteFontCollection(xml, "a:majorFont", theme.heading_font);
  WriteFontCollection(xml, "a:minorFont", theme.body_font);
  xml.End();
}

void WritePhColourFill(XmlWriter& xml) {
  xml.Start("a:solidFill");
  // phClr stands for the colour of whichever element references the style, so all the styles take
  // their colour from that element.
  xml.ValElement("a:schemeClr", "phClr");
  xml.End();
}

// Three of each style, the fewest a theme may have; all plain.
void WriteFormatScheme(XmlWriter& xml) {
  xml.Start("a:fmtScheme");
  xml.Attribute("name", "Office");
  xml.Start("a:fillStyleLst");
  for (int count = 0; count < 3; ++count) WritePhColourFill(xml);
  xml.End();
  xml.Start("a:lnStyleLst");
  // Three line styles of increasing width, each filled with the placeholder colour.
  for (int width : {6350, 12700, 19050}) {
    xml.Start("a:ln");
    xml.Attribute("w", width);
    WritePhColourFill(xml);
    xml.End();
  }
  xml.End();
  xml.Start("a:effectStyleLst");
  for (int count = 0; count < 3; ++count) {
    xml.Start("a:effectStyle");
    // Each effect style carries an empty effect list, so no shadow or glow is applied.
    xml.Start("a:effectLst");
    xml.End();
    xml.End();
  }
  xml.End();
  xml.Start("a:bgFillStyleLst");
  for (int count = 0; count < 3; ++count) WritePhColourFill(xml);
  xml.End();
  xml.End();
}

}  // namespace

std::string ThemePartXml(const PresentationTheme& theme) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("a:theme");
  xml.Attribute("xmlns:a", dml::kMainNamespace);
  // The theme's name goes on the root; the colour, font and format schemes are all named "Office".
  xml.Attribute("name", theme.name);
  xml.Start("a:themeElements");
  WriteColourScheme(xml);
  WriteFontScheme(xml, theme);
  WriteFormatScheme(xml);
  xml.End();
  xml.End();
  return out;
}

}  // namespace tabulo::office
