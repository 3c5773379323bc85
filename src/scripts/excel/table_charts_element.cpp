/*
 * Makes one chart per series element. For each block pair and each series item in it, a chart is
 * made whose categories are the items of the pair's category block. Each chart writes a label row
 * and a value row just below next_row_, takes them as source data, then gets its legend, titles
 * and axis labels. next_row_ then advances by three rows, leaving one blank row before the next
 * chart's data.
 */
#include "scripts/excel/chart_constants.h"
#include "scripts/excel/chart_titles.h"
#include "scripts/excel/table_charts.h"

namespace tabulo::excel {

void TableCharts::ProduceElementCharts(bool special) {
  for (const BlockPair& pair : BlockPairs()) {
    if (pair.series == nullptr) {
      // Special elements need a series block of their own.
      if (!special) ProduceElementChart(pair, SeriesItems(nullptr, special).front());
      continue;
    }
    for (const ChartItem& series : SeriesItems(pair.series, special)) ProduceElementChart(pair, series);
  }
}

// A pair without any charted categories makes no chart and uses no count. A chart refused by
// CountChart returns without moving next_row_.
void TableCharts::ProduceElementChart(const BlockPair& pair, const ChartItem& series) {
  std::vector<ChartItem> categories = CategoryItems(pair.category);
  if (categories.empty()) return;
  if (!CountChart()) return;
  // Computed before the truncation below, so the suffix names the block's real last category.
  const std::string last_category_base = LastCategoryBase(pair.series, categories);
  // Category columns are capped at conMaxChartSeries, which matches the row bound used by
  // OnChartSheet.
  if (static_cast<std::int64_t>(categories.size()) > conMaxChartSeries) {
    categories.resize(static_cast<std::size_t>(conMaxChartSeries));
  }
  const std::int64_t count = static_cast<std::int64_t>(categories.size());
  // Category labels go in columns 2 to count + 1 of label_row. The series label goes in column 1
  // of value_row, followed by the values, so the source range runs from (label_row, 1) to
  // (value_row, count + 1).
  const std::int64_t label_row = next_row_ + 1;
  const std::int64_t value_row = next_row_ + 2;

  for (std::int64_t j = 0; j < count; ++j)
    WriteLabel(label_row, 2 + j, categories[static_cast<std::size_t>(j)], "");
  WriteLabel(value_row, 1, series, last_category_base);
  WriteValues(value_row, 2, series, categories);
  const ChartValueFormat format = SeriesValueFormat({series});
  FormatValues(value_row, 2, value_row, count + 1, format);

  ExcelChart& chart = AddChart();
  ChartDressing dressing(look_, chart, exporter_);
  dressing.SetTypeOrTemplate();
  chart.SetSourceData(
      CellRange{{static_cast<std::int32_t>(label_row), 1},
                {static_cast<std::int32_t>(value_row), static_cast<std::int32_t>(count + 1)}});
  dressing.ApplyUserDefinedType();
  // Data labels are cleared first, so the point letters set next are the only data labels on the
  // chart.
  dressing.ClearDataLabels();
  if (ShowsLetters()) LabelPoints(chart, {series}, categories, 1, 1);

  // A pie shows its legend on the right. Otherwise the legend goes at the bottom when a
  // last-category base is shown, on the right when the values have a type, and is hidden in every
  // other case.
  if (dressing.IsPie()) {
    chart.SetHasLegend(true);
    chart.SetLegendPosition(LegendPosition::kRight);
  } else if (!last_category_base.empty()) {
    chart.SetHasLegend(true);
    chart.SetLegendPosition(LegendPosition::kBottom);
  } else if (!format.type.empty()) {
    chart.SetHasLegend(true);
    chart.SetLegendPosition(LegendPosition::kRight);
  } else {
    chart.SetHasLegend(false);
  }

  // An absent block is named "Frequency" and has an empty path.
  const std::string series_name = pair.series ? pair.series->AxisName() : "Frequency";
  const std::string series_path = pair.series ? pair.series->AxisPath() : "";
  const std::string category_name = pair.category ? pair.category->AxisName() : "Frequency";
  const std::string category_path = pair.category ? pair.category->AxisPath() : "";
  if (dressing.IsPie()) {
    const std::string category_title = WithPath(category_name, series_path);
    const std::string series_title = WithPath(
        pair.series ? series_name + ": " + LabelOf(series) : std::string("Frequency"), category_path);
    // A pie's title has two lines joined by "\r": the category name with the series path, then
    // "series name: series label" with the category path.
    dressing.SetChartTitle(category_title + "\r" + series_title);
  } else {
    dressing.SetChartTitle(WithPath(series_name, category_path));
    FormatValueAxis(chart, format, settings_.charts.format_percentage_axes);
    // The value axis is labelled with the format type, or with the series label when the type is
    // empty.
    dressing.SetAxisLabel(ChartAxis::kValue, format.type.empty() ? LabelOf(series) : format.type);
    dressing.SetAxisLabel(ChartAxis::kCategory, WithPath(category_name, series_path));
  }
  // Two data rows plus one blank row.
  next_row_ += 3;
}

}  // namespace tabulo::excel
