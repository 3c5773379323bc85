#pragma once

#include <string_view>
#include <vector>

#include "office/presentation/slide_text.h"

namespace tabulo::office {

class XmlWriter;

// The paragraphs of a text body (at least one, an empty one when there are
// none: a body without a paragraph makes PowerPoint repair the file).
void WriteParagraphs(XmlWriter& xml, const std::vector<TextParagraph>& paragraphs);

// <element> (p:txBody) with body properties, an empty list style and the
// paragraphs.
void WriteTextBody(XmlWriter& xml, std::string_view element, const TextBody& body);

// The anchor attribute's value of a vertical anchor ("t", "ctr", "b").
std::string_view AnchorValue(VerticalAnchor anchor);

}  // namespace tabulo::office
