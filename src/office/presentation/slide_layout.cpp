/*
 * Builds the three layouts of a blank presentation, with every placeholder frame a fixed fraction
 * of the slide's width and height, and finds a layout's placeholder by role. Find treats both
 * kinds of title as one role, so a request for a plain title on a Title Slide layout gets its
 * centred title.
 */
#include "office/presentation/slide_layout.h"

namespace tabulo::office {
namespace {

bool IsTitle(PlaceholderType type) {
  return type == PlaceholderType::kTitle || type == PlaceholderType::kCenteredTitle;
}

// The title band across the top of a slide, as the blank master has it.
SlideRectangle TitleBand(double width, double height) {
  // Example: on a 960 by 540 point slide the band starts 66.624 from the left and 28.728 from the
  // top, and is 826.656 wide and 104.274 high.
  return {width * 0.0694, height * 0.0532, width * 0.8611, height * 0.1931};
}

}  // namespace

std::string_view PlaceholderName(PlaceholderType type) {
  switch (type) {
    case PlaceholderType::kCenteredTitle:
    case PlaceholderType::kTitle:
      return "Title";
    case PlaceholderType::kSubtitle:
      return "Subtitle";
    case PlaceholderType::kObject:
      return "Content Placeholder";
    case PlaceholderType::kBody:
      return "Text Placeholder";
  }
  // Reached only for a value outside the enumerators, since each named one returns above.
  return "Placeholder";
}

const LayoutPlaceholder* SlideLayout::Find(PlaceholderType wanted) const {
  for (const LayoutPlaceholder& placeholder : placeholders) {
    if (placeholder.type == wanted || (IsTitle(wanted) && IsTitle(placeholder.type))) return &placeholder;
  }
  return nullptr;
}

std::vector<SlideLayout> BlankLayouts(double width, double height) {
  const SlideRectangle title_band = TitleBand(width, height);
  // The content frame shares the title band's left edge and width, so the two line up on the
  // slide.
  const SlideRectangle body{title_band.left, height * 0.2662, title_band.width, height * 0.6343};
  std::vector<SlideLayout> layouts;
  layouts.push_back({"Title Slide",
                     LayoutType::kTitle,
                     {{PlaceholderType::kCenteredTitle, 0, {width * 0.125, height * 0.1636, width * 0.75, height * 0.3481}},
                      {PlaceholderType::kSubtitle, 1, {width * 0.125, height * 0.5251, width * 0.75, height * 0.2414}}}});
  layouts.push_back({"Title Only", LayoutType::kTitleOnly, {{PlaceholderType::kTitle, 0, title_band}}});
  layouts.push_back({"Title and Content",
                     LayoutType::kObject,
                     {{PlaceholderType::kTitle, 0, title_band}, {PlaceholderType::kObject, 1, body}}});
  return layouts;
}

}  // namespace tabulo::office
