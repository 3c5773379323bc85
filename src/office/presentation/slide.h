#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "office/presentation/slide_layout.h"
#include "office/presentation/slide_shape.h"

namespace tabulo::office {

// One slide, made from a layout of its presentation. Shapes keep the order
// added (later ones drawn on top) and get ids unique on the slide. A
// placeholder of the layout that is not filled is not on the slide.
class Slide {
 public:
  Slide(std::size_t layout_index, const SlideLayout& layout);

  std::size_t LayoutIndex() const { return layout_index_; }
  const std::vector<SlideShape>& Shapes() const { return shapes_; }

  // Fills a placeholder of the layout with text: the title (the centred one
  // on a title slide), the subtitle, or the content placeholder. Throws
  // std::invalid_argument when the layout has no such placeholder, it is
  // filled already, or the text is not valid (CheckTextBody).
  PlaceholderShape& SetTitle(TextBody text);
  PlaceholderShape& SetSubtitle(TextBody text);
  PlaceholderShape& SetBody(TextBody text);
  // The layout's rectangle of a placeholder; std::invalid_argument when the
  // layout has none.
  SlideRectangle PlaceholderFrame(PlaceholderType type) const;

  TextBoxShape& AddTextBox(const SlideRectangle& frame, TextBody text);
  // A table with its top left corner at (left, top) points.
  TableShape& AddTable(double left, double top, SlideTable table);
  SlideChart& AddChart(const SlideRectangle& frame, ChartType type = ChartType::kColumnClustered);

 private:
  PlaceholderShape& Fill(PlaceholderType type, TextBody text);
  SlideShape& AddShape(std::string_view kind);

  std::size_t layout_index_;
  const SlideLayout* layout_;
  std::vector<SlideShape> shapes_;
  std::uint32_t next_id_ = 2;  // 1 is the slide's shape tree
};

}  // namespace tabulo::office
