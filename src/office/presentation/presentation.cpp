/*
 * Implements Presentation. Its constructor checks the slide size and builds the blank layouts.
 * Slides are created from a layout chosen by type. Each slide is held by a unique_ptr, so a
 * written slide can be freed while its index stays in place. Lookups by index check bounds with
 * at() and treat a released slot as an error.
 */
#include "office/presentation/presentation.h"

#include <cmath>
#include <stdexcept>

namespace tabulo::office {
namespace {

// The sizes a presentation may have: 1 to 56 inches.
constexpr double kSmallestSide = 72;
constexpr double kLargestSide = 4032;

double CheckedSide(double points) {
  // Rejects NaN and infinities as well as sizes out of range; the bounds are inclusive, so 72 and
  // 4032 pass and 71.9 throws.
  if (!std::isfinite(points) || points < kSmallestSide || points > kLargestSide) {
    throw std::invalid_argument("a slide's width and height must lie between 72 and 4032 points");
  }
  return points;
}

}  // namespace

// Members are initialised in declaration order, so the width and height are checked before
// BlankLayouts runs; a bad size throws before any layout is built.
Presentation::Presentation(double width, double height)
    : width_(CheckedSide(width)), height_(CheckedSide(height)), layouts_(BlankLayouts(width, height)) {}

std::size_t Presentation::LayoutIndex(LayoutType type) const {
  // Returns the first layout whose type matches.
  for (std::size_t index = 0; index < layouts_.size(); ++index) {
    if (layouts_[index].type == type) return index;
  }
  throw std::invalid_argument("the presentation has no layout of that type");
}

Slide& Presentation::AddSlide(LayoutType type) {
  const std::size_t layout = LayoutIndex(type);
  // The slide keeps a pointer into layouts_, which no shown member changes after construction, so
  // the pointer remains valid for the presentation's lifetime.
  slides_.push_back(std::make_unique<Slide>(layout, layouts_[layout]));
  return *slides_.back();
}

Slide& Presentation::GetSlide(std::size_t index) {
  // at() throws std::out_of_range for an index past the end; a released slot throws
  // std::logic_error.
  if (!slides_.at(index)) throw std::logic_error("the slide has been written and released");
  return *slides_[index];
}

const Slide& Presentation::GetSlide(std::size_t index) const {
  if (!slides_.at(index)) throw std::logic_error("the slide has been written and released");
  return *slides_[index];
}

// Releasing a slot that is already empty is a no-op; an index past the end throws
// std::out_of_range.
void Presentation::ReleaseSlide(std::size_t index) { slides_.at(index).reset(); }

}  // namespace tabulo::office
