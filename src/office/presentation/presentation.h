#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "office/package/document_properties.h"
#include "office/presentation/slide.h"
#include "office/presentation/slide_layout.h"

namespace tabulo::office {

// The theme's name and fonts; its colours are the blank presentation's.
struct PresentationTheme {
  std::string name = "Office Theme";
  std::string heading_font = "Calibri Light";
  std::string body_font = "Calibri";
};

// A presentation: slide size, one slide master with its layouts, theme,
// slides and document properties. A slide may be released once written
// (see PresentationFile), after which only its place remains.
class Presentation {
 public:
  // A blank 16:9 presentation of 960 x 540 points with the layouts of
  // BlankLayouts. Width and height must lie between 72 and 4032 points
  // (std::invalid_argument).
  explicit Presentation(double width = 960, double height = 540);
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  double Width() const { return width_; }
  double Height() const { return height_; }

  const std::vector<SlideLayout>& Layouts() const { return layouts_; }
  // The index of the layout of `type`; std::invalid_argument when there is none.
  std::size_t LayoutIndex(LayoutType type) const;
  const PresentationTheme& Theme() const { return theme_; }

  // Adds a slide at the end made from the layout of `type`. The reference
  // stays valid until the slide is released.
  Slide& AddSlide(LayoutType type);
  std::size_t SlideCount() const { return slides_.size(); }
  // std::logic_error for a slide released.
  Slide& GetSlide(std::size_t index);
  const Slide& GetSlide(std::size_t index) const;
  // Frees a slide's contents; its place stays.
  void ReleaseSlide(std::size_t index);

  DocumentProperties& Properties() { return properties_; }
  const DocumentProperties& Properties() const { return properties_; }

 private:
  double width_;
  double height_;
  std::vector<SlideLayout> layouts_;
  PresentationTheme theme_;
  std::vector<std::unique_ptr<Slide>> slides_;
  DocumentProperties properties_;
};

}  // namespace tabulo::office
