#pragma once

#include "office/chart/sheet_chart_cells.h"
#include "office/presentation/presentation.h"

namespace tabulo::office::testing {

// A table slide's table: 4 x 3, a header merged across two columns, a
// side label merged down two rows, upright text turned, borders and a fill.
inline SlideTable SampleTable() {
  SlideTable table(4, 3);
  table.SetText(0, 1, {{{SlideTextRun{"Gender", true}}, TextAlignment::kCenter}});
  table.Merge(0, 1, 1, 2);
  table.SetText(1, 1, {{{SlideTextRun{"Male"}}}});
  table.SetText(1, 2, {{{SlideTextRun{"Female", false, true}}}});
  table.SetText(2, 0, {{{SlideTextRun{"Age"}}}});
  table.Cell(2, 0).vertical_270 = true;
  table.Merge(2, 0, 2, 1);
  table.SetText(2, 1, {{{SlideTextRun{"28.8%"}}, TextAlignment::kRight}});
  table.SetText(2, 2, {{{SlideTextRun{"3.85"}}, TextAlignment::kRight}});
  table.SetText(3, 1, {{{SlideTextRun{"12"}}, TextAlignment::kRight}});
  table.SetText(3, 2, {});
  for (std::size_t column = 0; column < 3; ++column) {
    table.Cell(0, column).fill = 0xD9E1F2;
    table.Cell(3, column).edges[static_cast<std::size_t>(CellEdge::kBottom)] = CellEdgeLine{0x000000, 0.75};
  }
  table.SetColumnWidth(0, 120);
  return table;
}

// Fills a chart's data sheet (categories in row 1, series names in column
// A) and points the chart at it.
inline void FillSampleChart(SlideChart& chart, int series, int categories) {
  Worksheet& sheet = chart.DataSheet();
  for (int category = 1; category <= categories; ++category) {
    sheet.SetText({1, category + 1}, "Category " + std::to_string(category));
  }
  for (int row = 1; row <= series; ++row) {
    sheet.SetText({row + 1, 1}, "Series " + std::to_string(row));
    for (int category = 1; category <= categories; ++category) sheet.SetNumber({row + 1, category + 1}, row * category);
  }
  const CellRange range{{1, 1}, {series + 1, categories + 1}};
  chart.Model().SetSourceData(sheet.Name(), range, SheetChartCells(sheet));
}

// Four slides: a title slide, a text-box slide, a table slide and a chart
// slide without a chart title.
inline void FillSamplePresentation(Presentation& presentation) {
  presentation.Properties().title = "Sample";
  Slide& title = presentation.AddSlide(LayoutType::kTitle);
  title.SetTitle(PlainTextBody("Survey results"));
  title.SetSubtitle(PlainTextBody("Autumn wave"));

  Slide& text = presentation.AddSlide(LayoutType::kTitleOnly);
  text.SetTitle(PlainTextBody("Notes"));
  TextBody note;
  SlideTextRun bold{"Base: all respondents", true};
  bold.size = 12;
  bold.font = "Arial";
  bold.colour = TextColour::SchemeText();
  SlideTextRun red{"Significant", false, true, true};
  red.colour = TextColour::Rgb(0xC00000);
  note.paragraphs.push_back({{bold, SlideTextRun::LineBreak(), red}, TextAlignment::kCenter});
  note.anchor = VerticalAnchor::kMiddle;
  text.AddTextBox({72, 200, 816, 100}, note);

  Slide& table = presentation.AddSlide(LayoutType::kTitleOnly);
  table.SetTitle(PlainTextBody("Age by gender"));
  table.AddTable(72, 150, SampleTable());

  Slide& chart = presentation.AddSlide(LayoutType::kObject);
  chart.SetTitle(PlainTextBody("Chart"));
  FillSampleChart(chart.AddChart(chart.PlaceholderFrame(PlaceholderType::kObject)), 3, 4);
}

}  // namespace tabulo::office::testing
