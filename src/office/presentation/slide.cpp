/*
 * Implements the slide model. Slides are filled from their layout's placeholders or given text
 * boxes, tables and charts. Every addition goes through AddShape, which hands out the next id and
 * a name of the form kind plus number. AddShape stores a default TextBoxShape, which the caller
 * then replaces with the real content. A chart owns its ChartType state and a workbook for its
 * data, created with one worksheet. Inputs are checked before anything is added, so a throwing
 * call leaves the shape list unchanged.
 */
#include "office/presentation/slide.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tabulo::office {
SlideChart::SlideChart(ChartType type) : chart_(type), data_(std::make_unique<Workbook>()) {
  // Every chart starts with a workbook that holds a single sheet named "Sheet1".
  data_->AddWorksheet("Sheet1");
}

Slide::Slide(std::size_t layout_index, const SlideLayout& layout) : layout_index_(layout_index), layout_(&layout) {}

PlaceholderShape& Slide::SetTitle(TextBody text) { return Fill(PlaceholderType::kTitle, std::move(text)); }
PlaceholderShape& Slide::SetSubtitle(TextBody text) { return Fill(PlaceholderType::kSubtitle, std::move(text)); }
// The body goes to the content (kObject) placeholder, not to a kBody one.
PlaceholderShape& Slide::SetBody(TextBody text) { return Fill(PlaceholderType::kObject, std::move(text)); }

SlideRectangle Slide::PlaceholderFrame(PlaceholderType type) const {
  const LayoutPlaceholder* placeholder = layout_->Find(type);
  if (placeholder == nullptr) throw std::invalid_argument("the slide's layout has no such placeholder");
  return placeholder->frame;
}

PlaceholderShape& Slide::Fill(PlaceholderType type, TextBody text) {
  // Both checks run before AddShape, so a rejected call adds no shape and uses no id.
  CheckTextBody(text);
  const LayoutPlaceholder* placeholder = layout_->Find(type);
  if (placeholder == nullptr) throw std::invalid_argument("the slide's layout has no such placeholder");
  for (const SlideShape& shape : shapes_) {
    const auto* filled = std::get_if<PlaceholderShape>(&shape.content);
    // Duplicates are detected by placeholder index, so filling the same placeholder twice throws.
    if (filled != nullptr && filled->index == placeholder->index) {
      throw std::invalid_argument("a placeholder of the slide is filled already");
    }
  }
  SlideShape& shape = AddShape(PlaceholderName(placeholder->type));
  // The frame is left empty, so the written shape takes its position from the layout.
  return shape.content.emplace<PlaceholderShape>(PlaceholderShape{placeholder->type, placeholder->index, {}, std::move(text)});
}

TextBoxShape& Slide::AddTextBox(const SlideRectangle& frame, TextBody text) {
  CheckSlideRectangle(frame);
  CheckTextBody(text);
  return AddShape("TextBox").content.emplace<TextBoxShape>(TextBoxShape{frame, std::move(text)});
}

TableShape& Slide::AddTable(double left, double top, SlideTable table) {
  // Only the position is checked, as a zero-size rectangle; the table's size comes from the table
  // itself.
  CheckSlideRectangle({left, top, 0, 0});
  return AddShape("Table").content.emplace<TableShape>(TableShape{left, top, std::move(table)});
}

SlideChart& Slide::AddChart(const SlideRectangle& frame, ChartType type) {
  CheckSlideRectangle(frame);
  auto chart = std::make_unique<SlideChart>(type);
  // The reference points to the heap object owned by the unique_ptr, so it stays valid after the
  // pointer is moved into the shape.
  SlideChart& added = *chart;
  AddShape("Chart").content.emplace<ChartShape>(ChartShape{frame, std::move(chart)});
  return added;
}

SlideShape& Slide::AddShape(std::string_view kind) {
  // Ids are handed out in increasing order and never reused: with next_id_ at 5 the shape gets id
  // 5 and the name "Chart 4".
  const std::uint32_t id = next_id_++;
  // Named as the application names them: kind and a number counting on
  // from the tree's id.
  shapes_.push_back(SlideShape{id, std::string(kind) + " " + std::to_string(id - 1), TextBoxShape{}});
  return shapes_.back();
}

}  // namespace tabulo::office
