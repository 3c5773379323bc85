#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "office/presentation/slide_rectangle.h"

namespace tabulo::office {

// The kinds of layout a slide is made from: "Title Slide", "Title Only"
// and "Title and Content".
enum class LayoutType { kTitle, kTitleOnly, kObject };

// The placeholders a layout offers. A title slide's title is the centred
// title (ctrTitle); the other layouts have a plain title. Only the master
// has a body placeholder, the one content placeholders take their text
// styles from.
enum class PlaceholderType { kCenteredTitle, kTitle, kSubtitle, kObject, kBody };

// The name a shape of the kind gets before its number ("Title", "Subtitle").
std::string_view PlaceholderName(PlaceholderType type);

struct LayoutPlaceholder {
  PlaceholderType type = PlaceholderType::kTitle;
  std::uint32_t index = 0;  // the idx a slide's placeholder refers to it by
  SlideRectangle frame{};
};

struct SlideLayout {
  std::string name;
  LayoutType type = LayoutType::kObject;
  std::vector<LayoutPlaceholder> placeholders;

  // The placeholder filling the role `type` (a title for either kind of
  // title); nullptr when the layout has none.
  const LayoutPlaceholder* Find(PlaceholderType type) const;
};

// The layouts of a blank presentation of the given size in points: Title
// Slide, Title Only, Title and Content, in that order.
std::vector<SlideLayout> BlankLayouts(double width, double height);

}  // namespace tabulo::office
