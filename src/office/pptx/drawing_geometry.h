#pragma once

#include <cstdint>
#include <string_view>

#include "office/presentation/slide_rectangle.h"

namespace tabulo::office {

class XmlWriter;

// Points to EMU, rounded to the nearest.
std::int64_t Emu(double points);

// <element><a:off x y/><a:ext cx cy/></element> of a rectangle in points
// (element "a:xfrm" for shapes, "p:xfrm" for graphic frames).
void WriteTransform(XmlWriter& xml, std::string_view element, const SlideRectangle& frame);

// The non-visual and group properties that open every shape tree; the tree
// itself has id 1.
void WriteShapeTreeProperties(XmlWriter& xml);

}  // namespace tabulo::office
