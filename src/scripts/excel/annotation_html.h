#pragma once

#include <string>
#include <string_view>

namespace tabulo::excel {

// The HTML a formatted annotation is pasted as: without workbook styles the
// text is wrapped in the header/footer font, <FONT FACE = "Arial"SIZE = 3>
// ... </FONT>; with them it stays as it is, since the named style supplies
// the font.
std::string AnnotationHtml(std::string_view text, bool use_excel_styles);

}  // namespace tabulo::excel
