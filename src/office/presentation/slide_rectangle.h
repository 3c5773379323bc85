#pragma once

namespace tabulo::office {

// Where a shape stands on its slide, in points from the slide's top left
// corner.
struct SlideRectangle {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  friend bool operator==(const SlideRectangle&, const SlideRectangle&) = default;
};

// Throws std::invalid_argument unless every value is finite and the width
// and height are not negative.
void CheckSlideRectangle(const SlideRectangle& rectangle);

}  // namespace tabulo::office
