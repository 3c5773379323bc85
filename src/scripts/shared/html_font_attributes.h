#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tabulo::scripts {

// The point size of a FONT element's SIZE: 1 to 7, or relative to 3 with a
// sign ("+1", "-2"); out-of-range sizes are clamped as browsers clamp them.
std::optional<double> HtmlFontSizePoints(std::string_view size);

// A FONT element's COLOR: one of the sixteen HTML colour names or #RRGGBB,
// as 0xRRGGBB.
std::optional<std::uint32_t> HtmlColour(std::string_view colour);

}  // namespace tabulo::scripts
