// Writes 1,000 slides, each with a title, a 20 x 10 native table and a
// clustered-column chart of 5 series over 10 categories with its embedded
// workbook, streamed slide by slide to a file; prints the seconds taken.
//
// Usage: tabulo_pptx_bench OUTPUT.pptx [SLIDES]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "office/chart/sheet_chart_cells.h"
#include "office/pptx/presentation_file.h"

namespace {

using namespace tabulo::office;

// Cell (row, column) reads slide + row * column, so on slide 3 the cell at row 2, column 4 reads
// "11"; every run is size 10, only row 0 is bold, and every cell is right-aligned.
SlideTable BenchTable(int slide) {
  SlideTable table(20, 10);
  for (std::size_t row = 0; row < 20; ++row) {
    for (std::size_t column = 0; column < 10; ++column) {
      SlideTextRun run{std::to_string(slide + static_cast<int>(row * column))};
      run.size = 10;
      run.bold = row == 0;
      table.SetText(row, column, {{{run}, TextAlignment::kRight}});
    }
  }
  return table;
}

// Coordinate {1, n} holds the category names for n = 2 to 11, and {n, 1} holds the series names
// for n = 2 to 6; each value is (slide % 7) + series * category * 0.5, so slide 9, series 2,
// category 3 gives 2 + 3 = 5.
void FillBenchChart(SlideChart& chart, int slide) {
  Worksheet& sheet = chart.DataSheet();
  for (int category = 1; category <= 10; ++category) sheet.SetText({1, category + 1}, "Category " + std::to_string(category));
  for (int series = 1; series <= 5; ++series) {
    sheet.SetText({series + 1, 1}, "Series " + std::to_string(series));
    for (int category = 1; category <= 10; ++category) {
      sheet.SetNumber({series + 1, category + 1}, (slide % 7) + series * category * 0.5);
    }
  }
  // The range from {1, 1} to {6, 11} spans exactly the labels and the 5 x 10 values written above.
  chart.Model().SetSourceData(sheet.Name(), CellRange{{1, 1}, {6, 11}}, SheetChartCells(sheet));
}

// Titles count from 1; the table is shrunk to 440 x 400 and placed at 20, 110, and the 460 x 400
// chart starts at 480, 110, beside it.
void AddBenchSlide(Presentation& presentation, int slide) {
  Slide& page = presentation.AddSlide(LayoutType::kTitleOnly);
  page.SetTitle(PlainTextBody("Table " + std::to_string(slide + 1)));
  SlideTable table = BenchTable(slide);
  table.ShrinkToFit(440, 400);
  page.AddTable(20, 110, std::move(table));
  FillBenchChart(page.AddChart({480, 110, 460, 400}), slide);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tabulo_pptx_bench OUTPUT.pptx [SLIDES]\n");
    return 2;
  }
  // atoi gives 0 for a non-numeric count, and then the loop adds no slides.
  const int slides = argc > 2 ? std::atoi(argv[2]) : 1000;
  // The clock starts before the presentation and file exist, so construction and the final Commit
  // are both timed.
  const auto start = std::chrono::steady_clock::now();
  Presentation presentation;
  PresentationFile file(presentation, argv[1]);
  for (int slide = 0; slide < slides; ++slide) {
    AddBenchSlide(presentation, slide);
    // Each pass hands the file the current slide count right after adding a slide, so slides are
    // written as they are made.
    file.WriteOutSlidesBefore(presentation.SlideCount());
  }
  file.Commit();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%.3f\n", seconds.count());
  return 0;
}
