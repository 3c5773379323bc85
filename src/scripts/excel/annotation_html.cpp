/*
 * Builds the HTML for an annotation, wrapping the text in a fixed font tag unless workbook styles
 * apply.
 */
#include "scripts/excel/annotation_html.h"

namespace tabulo::excel {

std::string AnnotationHtml(std::string_view text, bool use_excel_styles) {
  if (use_excel_styles) return std::string(text);
  std::string html = "<FONT FACE = \"Arial\"SIZE = 3>";
  html.append(text).append("</FONT>");
  return html;
}

}  // namespace tabulo::excel
