/*
 * Tests the in-memory presentation model without writing anything. It covers the default page size
 * and layouts, shape ids and names, the rules for placeholders, refused inputs, released slides
 * and per-chart data sheets.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "office/presentation/presentation.h"

namespace tabulo::office {
namespace {

TEST(PresentationModelTest, ABlankPresentationIsWideScreenWithThreeLayouts) {
  Presentation presentation;
  // The default size is 960 x 540 pt. A width of 50 or a height of 5000 is refused.
  EXPECT_EQ(presentation.Width(), 960);
  EXPECT_EQ(presentation.Height(), 540);
  ASSERT_EQ(presentation.Layouts().size(), 3U);
  // LayoutIndex maps a layout type to its position in Layouts().
  EXPECT_EQ(presentation.Layouts()[presentation.LayoutIndex(LayoutType::kTitle)].name, "Title Slide");
  EXPECT_EQ(presentation.Layouts()[presentation.LayoutIndex(LayoutType::kTitleOnly)].name, "Title Only");
  EXPECT_EQ(presentation.Layouts()[presentation.LayoutIndex(LayoutType::kObject)].name, "Title and Content");
  EXPECT_THROW(Presentation(50, 540), std::invalid_argument);
  EXPECT_THROW(Presentation(960, 5000), std::invalid_argument);
}

TEST(PresentationModelTest, ShapeIdsAreUniqueOnASlideAndNamesCountOn) {
  Presentation presentation;
  Slide& slide = presentation.AddSlide(LayoutType::kObject);
  slide.SetTitle(PlainTextBody("T"));
  slide.AddTextBox({0, 0, 10, 10}, PlainTextBody("a"));
  slide.AddTable(0, 0, SlideTable(1, 1));
  slide.AddChart({0, 0, 100, 100});
  std::set<std::uint32_t> ids;
  // Four shapes give four distinct ids. The number in each name counts shapes in the order they
  // were added (Title 1, TextBox 2, the table as 3, Chart 4) and is not the shape id, since id 1
  // is never given.
  for (const SlideShape& shape : slide.Shapes()) ids.insert(shape.id);
  EXPECT_EQ(ids.size(), 4U);
  EXPECT_EQ(ids.count(1), 0U);  // the shape tree's
  EXPECT_EQ(slide.Shapes()[0].name, "Title 1");
  EXPECT_EQ(slide.Shapes()[1].name, "TextBox 2");
  EXPECT_EQ(slide.Shapes()[3].name, "Chart 4");
}

TEST(PresentationModelTest, PlaceholdersMustBeOnTheLayoutAndFilledOnce) {
  Presentation presentation;
  Slide& title_only = presentation.AddSlide(LayoutType::kTitleOnly);
  // The title-only layout has no subtitle or body placeholder, and a placeholder that is already
  // filled cannot be set again.
  EXPECT_THROW(title_only.SetSubtitle(PlainTextBody("x")), std::invalid_argument);
  EXPECT_THROW(title_only.SetBody(PlainTextBody("x")), std::invalid_argument);
  title_only.SetTitle(PlainTextBody("x"));
  EXPECT_THROW(title_only.SetTitle(PlainTextBody("y")), std::invalid_argument);
  Slide& title = presentation.AddSlide(LayoutType::kTitle);
  // On the title layout the title goes into a centred-title placeholder and the subtitle into
  // index 1.
  EXPECT_EQ(title.SetTitle(PlainTextBody("x")).type, PlaceholderType::kCenteredTitle);
  EXPECT_EQ(title.SetSubtitle(PlainTextBody("y")).index, 1U);
}

TEST(PresentationModelTest, BadShapesAreRefused) {
  Presentation presentation;
  Slide& slide = presentation.AddSlide(LayoutType::kObject);
  EXPECT_THROW(slide.AddTextBox({0, 0, -1, 10}, {}), std::invalid_argument);
  TextBody body = PlainTextBody("x");
  // 0x1000000 is one past the largest 24-bit colour. Each refused call adds nothing, so the slide
  // stays empty.
  body.paragraphs[0].runs[0].colour = TextColour::Rgb(0x1000000);
  EXPECT_THROW(slide.AddTextBox({0, 0, 1, 1}, body), std::invalid_argument);
  body.paragraphs[0].runs[0].colour = TextColour::SchemeText();
  body.paragraphs[0].runs[0].size = 0.5;
  EXPECT_THROW(slide.SetBody(body), std::invalid_argument);
  EXPECT_TRUE(slide.Shapes().empty());
}

TEST(PresentationModelTest, AReleasedSlideKeepsItsPlaceOnly) {
  Presentation presentation;
  presentation.AddSlide(LayoutType::kTitle);
  presentation.AddSlide(LayoutType::kObject);
  // Releasing slide 0 keeps its place in the count but makes it unreadable. Slide 1 keeps its own
  // layout.
  presentation.ReleaseSlide(0);
  EXPECT_EQ(presentation.SlideCount(), 2U);
  EXPECT_THROW(presentation.GetSlide(0), std::logic_error);
  EXPECT_EQ(presentation.GetSlide(1).LayoutIndex(), presentation.LayoutIndex(LayoutType::kObject));
}

TEST(PresentationModelTest, AChartHasItsOwnDataSheet) {
  Presentation presentation;
  Slide& slide = presentation.AddSlide(LayoutType::kObject);
  SlideChart& first = slide.AddChart({0, 0, 10, 10});
  SlideChart& second = slide.AddChart({0, 0, 10, 10}, ChartType::kPie);
  first.DataSheet().SetNumber({1, 1}, 5);
  EXPECT_EQ(first.DataSheet().Name(), "Sheet1");
  // Each chart owns separate data, and the chart type passed to AddChart reaches the chart model.
  EXPECT_NE(&first.Data(), &second.Data());
  EXPECT_EQ(second.Model().Type(), ChartType::kPie);
}

}  // namespace
}  // namespace tabulo::office
