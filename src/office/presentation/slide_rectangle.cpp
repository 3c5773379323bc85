/*
 * Validates a shape's rectangle before it is stored.
 */
#include "office/presentation/slide_rectangle.h"

#include <cmath>
#include <stdexcept>

namespace tabulo::office {

void CheckSlideRectangle(const SlideRectangle& rectangle) {
  const bool finite = std::isfinite(rectangle.left) && std::isfinite(rectangle.top) &&
                      std::isfinite(rectangle.width) && std::isfinite(rectangle.height);
  // A zero width or height passes; NaN and infinities fail through isfinite, whatever their sign.
  if (!finite || rectangle.width < 0 || rectangle.height < 0) {
    throw std::invalid_argument("a shape's rectangle needs finite values and no negative size");
  }
}

}  // namespace tabulo::office
