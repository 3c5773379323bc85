#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "office/chart/chart.h"
#include "office/presentation/slide_layout.h"
#include "office/presentation/slide_rectangle.h"
#include "office/presentation/slide_table.h"
#include "office/presentation/slide_text.h"
#include "office/spreadsheet/workbook.h"

namespace tabulo::office {

// A placeholder of the slide's layout, filled: it takes the layout's
// position unless given its own.
struct PlaceholderShape {
  PlaceholderType type = PlaceholderType::kTitle;
  std::uint32_t index = 0;
  std::optional<SlideRectangle> frame{};
  TextBody text{};
};

// A free text box.
struct TextBoxShape {
  SlideRectangle frame{};
  TextBody text{};
};

// A native table at a position; its size is the table's.
struct TableShape {
  double left = 0;
  double top = 0;
  SlideTable table;
};

// A chart with its own workbook, whose first worksheet holds the chart's
// data: the series' formulas refer to that sheet, and "Edit Data" opens it.
class SlideChart {
 public:
  // The data sheet is named "Sheet1".
  explicit SlideChart(ChartType type);

  Chart& Model() { return chart_; }
  const Chart& Model() const { return chart_; }
  Workbook& Data() { return *data_; }
  const Workbook& Data() const { return *data_; }
  Worksheet& DataSheet() { return data_->Sheet(0); }

 private:
  Chart chart_;
  std::unique_ptr<Workbook> data_;
};

struct ChartShape {
  SlideRectangle frame{};
  std::unique_ptr<SlideChart> chart;
};

// A shape of a slide, with the id and name the slide gave it.
struct SlideShape {
  std::uint32_t id = 0;
  std::string name;
  std::variant<PlaceholderShape, TextBoxShape, TableShape, ChartShape> content;
};

}  // namespace tabulo::office
