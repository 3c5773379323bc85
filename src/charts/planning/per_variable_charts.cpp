/*
 * Plans the charts of a table, one per pair of category and series variables that the planning
 * context enumerates. Each pair becomes a chart description, or a note when a variable has no
 * elements of the wanted family. For each pair the category and series elements are collected
 * first, then the category labels, then one series per series element, and finally the titles and
 * legend are chosen by chart type. Base-cell suffixes " (text)" go on category labels in variable
 * previews, and on series names when the settings ask for them.
 */
#include <algorithm>
#include <optional>

#include "charts/planning/chart_texts.h"
#include "charts/planning/markup_stripper.h"
#include "charts/planning/planning_context.h"

namespace tabulo::charts {
namespace {

using tables::CAxisHeading;
using tables::CElementHeading;

// " (text)" of the base cell at (series element, category element), when the
// table has a base item for them and the cell has a value; else nothing.
std::string BaseSuffix(const PlanningContext& context, const CElementHeading* series,
                       const CElementHeading* category, bool single_valued) {
  // The item index is looked up with the single-valued flag; when the table gives none there is no
  // suffix.
  auto item = BaseCellItemIndex(context.Table(), single_valued);
  if (!item) return {};
  std::string_view text = context.Cells().Text(series, category, *item);
  // An empty cell adds nothing rather than " ()".
  if (text.empty()) return {};
  return " (" + StripMarkup(text) + ")";
}

bool SingleValued(const CElementHeading* element) { return element != nullptr && element->IsSingleValue(); }

// The base element of a variable, wrapped: none at all when the variable has
// no base; a null element (the first row or column) when the variable is
// absent.
std::optional<const CElementHeading*> BaseOf(const CAxisHeading* variable) {
  // An absent variable yields an engaged optional holding null, so callers still add a suffix read
  // at a null element; only a variable without a base yields nullopt and skips the suffix.
  if (variable == nullptr) return nullptr;
  const CElementHeading* base = BaseElementOf(*variable);
  if (base == nullptr) return std::nullopt;
  return base;
}

std::vector<std::string> CategoryLabels(const PlanningContext& context,
                                        const std::vector<const CElementHeading*>& categories,
                                        const CAxisHeading* series_variable) {
  std::optional<const CElementHeading*> series_base;
  // Only variable previews put the series base on category labels; in other chart types
  // series_base stays empty and the labels are plain.
  if (context.ChartType() == chart_type::kVariablePreview) series_base = BaseOf(series_variable);
  std::vector<std::string> labels;
  for (const CElementHeading* category : categories) {
    // The null placeholder used when there is no category variable gets a single space, so the
    // chart still has one category label.
    if (category == nullptr) {
      labels.emplace_back(" ");
      continue;
    }
    std::string label = ElementLabel(category);
    if (series_base) {
      // The base cell counts as single-valued when either the category or the series base element
      // is.
      label += BaseSuffix(context, *series_base, category,
                          category->IsSingleValue() || SingleValued(*series_base));
    }
    labels.push_back(std::move(label));
  }
  return labels;
}

// A series of the element, or the "Frequency" series without one.
ChartSeries Series(const PlanningContext& context, const CElementHeading* element,
                   const std::vector<const CElementHeading*>& categories,
                   const CAxisHeading* category_variable) {
  ChartSeries series;
  series.name = ElementLabel(element);
  series.values = context.SeriesValues(element, categories, context.SeriesItem(element));
  // Without display_series_base the name is the bare element label, which is "Frequency" for a
  // null element.
  if (!context.Settings().display_series_base) return series;
  if (std::optional<const CElementHeading*> category_base = BaseOf(category_variable)) {
    series.name +=
        BaseSuffix(context, element, *category_base, SingleValued(element) || SingleValued(*category_base));
  }
  return series;
}

void VariableChart(const PlanningContext& context, ElementFamily family,
                   const CAxisHeading* category_variable, const CAxisHeading* series_variable,
                   std::vector<PlannedOutput>& out) {
  // Without a category variable the chart has exactly one category, the null element, labelled " "
  // by CategoryLabels.
  std::vector<const CElementHeading*> categories{nullptr};
  if (category_variable != nullptr) {
    categories = FamilyElements(*category_variable, ElementFamily::kCategory);
    // An empty element list ends this pair with a note naming the variable and its nesting
    // context; no chart is written for it.
    if (categories.empty()) {
      out.emplace_back(
          ChartNote{NoSuitableElementsNote(NestingContext(category_variable), category_variable->Name())});
      return;
    }
  }
  std::vector<const CElementHeading*> series_elements;
  if (series_variable != nullptr) {
    series_elements = FamilyElements(*series_variable, family);
    if (series_elements.empty()) {
      out.emplace_back(
          ChartNote{NoSuitableElementsNote(NestingContext(series_variable), series_variable->Name())});
      return;
    }
    // At most kMostSeries series are charted; extra elements are dropped from the end.
    if (series_elements.size() > kMostSeries) series_elements.resize(kMostSeries);
  }

  ChartDescription chart;
  chart.type = context.ChartType();
  chart.categories = CategoryLabels(context, categories, series_variable);
  // This branch runs only when there is no series variable and adds one "Frequency" series from
  // the null element; with a series variable, the loop below adds one series per kept element
  // instead.
  if (series_variable == nullptr)
    chart.series.push_back(Series(context, nullptr, categories, category_variable));
  for (const CElementHeading* element : series_elements) {
    chart.series.push_back(Series(context, element, categories, category_variable));
  }
  // The number format and the value-axis rule both follow the first series; it is null when there
  // is none.
  const CElementHeading* first_series = series_elements.empty() ? nullptr : series_elements.front();
  chart.number_format = context.NumberFormatFor(first_series);

  bool labels = context.Settings().use_variable_labels;
  // A preview is titled by the category variable and hides its legend; other types are titled by
  // the series variable with the category's nesting context and show the legend on the right.
  if (chart.type == chart_type::kVariablePreview) {
    chart.title = VariableLabel(category_variable, labels);
    chart.legend = {false, legend_position::kRight};
  } else {
    chart.title = WithContext(VariableLabel(series_variable, labels), NestingContext(category_variable));
    chart.category_axis_title =
        WithColonContext(VariableLabel(category_variable, labels), NestingContext(series_variable));
    // A single-valued first series leaves the value axis untitled.
    bool single_valued = first_series != nullptr && first_series->IsSingleValue();
    if (!single_valued) chart.value_axis_title = context.ChartItemTypeName();
    chart.legend = {true, legend_position::kRight};
  }
  out.emplace_back(std::move(chart));
}

}  // namespace

void PlanPerVariable(const PlanningContext& context, ElementFamily family, std::vector<PlannedOutput>& out) {
  context.ForEachPair([&](const CAxisHeading* category_variable, const CAxisHeading* series_variable) {
    // The special family needs a series variable, so a pair without one produces neither a chart
    // nor a note.
    if (family == ElementFamily::kSpecial && series_variable == nullptr) return;
    VariableChart(context, family, category_variable, series_variable, out);
  });
}

}  // namespace tabulo::charts
