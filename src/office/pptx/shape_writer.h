#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "office/presentation/slide_layout.h"
#include "office/presentation/slide_rectangle.h"
#include "office/presentation/slide_text.h"

namespace tabulo::office {

class XmlWriter;

// A placeholder shape (p:sp with p:ph) of a slide, layout or master; the
// frame is left out where the shape takes its layout's.
void WritePlaceholderShape(XmlWriter& xml, std::uint32_t id, std::string_view name, PlaceholderType type,
                           std::uint32_t index, const std::optional<SlideRectangle>& frame, const TextBody& text);

// A text box (p:sp with txBox) without fill or line.
void WriteTextBoxShape(XmlWriter& xml, std::uint32_t id, std::string_view name, const SlideRectangle& frame,
                       const TextBody& text);

// <p:cNvPr id name/>.
void WriteShapeName(XmlWriter& xml, std::uint32_t id, std::string_view name);

}  // namespace tabulo::office
