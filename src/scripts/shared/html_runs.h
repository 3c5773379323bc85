#pragma once

#include <string_view>
#include <vector>

#include "scripts/shared/text_run.h"

namespace tabulo::scripts {

// Turns an HTML fragment into the lines of formatted text that Office's HTML
// paste gives it. The fragment is read as a browser reads it (an HTML5
// parser): attributes without blanks between them, unclosed and misnested
// tags, entities and bytes that are not UTF-8 are all taken as browsers
// take them. A line break or a block element (p, div, h1-h6, li, tr, ...)
// starts a new line; B/STRONG, I/EM, U and FONT (FACE, SIZE, COLOR) set the
// character format; white space collapses as in a browser; scripts, styles
// and the head show nothing. Empty lines at the start and the end are
// dropped.
std::vector<RunLine> HtmlToRunLines(std::string_view html);

}  // namespace tabulo::scripts
