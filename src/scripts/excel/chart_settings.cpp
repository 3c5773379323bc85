/*
 * Turns the chart settings' text values into chart structures and chart types, and builds a
 * template path. Names are compared in full after ASCII lower-casing, so "Per Table" and "per
 * table" both match.
 */
#include "scripts/excel/chart_settings.h"

#include <array>
#include <utility>

#include "platform/ascii_case.h"

namespace tabulo::excel {

// "no chart", "false", "0" and the empty text all disable charts; any unknown text keeps the
// caller's fallback instead of failing.
ChartStructure ParseChartStructure(std::string_view text, ChartStructure fallback) {
  std::string lower = platform::AsciiLower(text);
  if (lower == "no chart" || lower == "false" || lower == "0" || lower.empty())
    return ChartStructure::conNoChart;
  if (lower == "per element") return ChartStructure::conPerElement;
  if (lower == "per variable") return ChartStructure::conPerVariable;
  if (lower == "per table") return ChartStructure::conPerTable;
  return fallback;
}

// Each name is compared against the whole lower-cased text, so "3d clustered bar" never matches
// the shorter "clustered bar".
ChartTypeChoice ParseChartType(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, ChartType>, 17> kNames = {{
      {"clustered bar", ChartType::kBarClustered},
      {"stacked bar", ChartType::kBarStacked},
      {"3d clustered bar", ChartType::k3DBarClustered},
      {"3d stacked bar", ChartType::k3DBarStacked},
      {"clustered column", ChartType::kColumnClustered},
      {"stacked column", ChartType::kColumnStacked},
      {"3d clustered column", ChartType::k3DColumnClustered},
      {"3d stacked column", ChartType::k3DColumnStacked},
      {"3d column", ChartType::k3DColumn},
      {"line", ChartType::kLine},
      {"stacked line", ChartType::kLineStacked},
      {"line with markers", ChartType::kLineMarkers},
      {"100% stacked line with markers", ChartType::kLineMarkersStacked100},
      {"pie", ChartType::kPie},
      {"3d pie", ChartType::k3DPie},
      {"separated pie", ChartType::kPieExploded},
      {"3d separated pie", ChartType::k3DPieExploded},
  }};
  std::string lower = platform::AsciiLower(text);
  ChartTypeChoice choice;
  // A no-chart choice leaves type at its default; callers read no_chart first.
  if (lower == "no chart") {
    choice.no_chart = true;
    return choice;
  }
  for (const auto& [name, type] : kNames) {
    if (lower == name) {
      choice.type = type;
      return choice;
    }
  }
  // Unknown names count as user-defined chart types, keeping the text's original case as the name.
  choice.type = ChartType::kUserDefined;
  choice.user_defined_name = std::string(text);
  return choice;
}

std::string ChartTemplatePath(std::string_view location, std::string_view name) {
  std::string path(location);
  // A separator is added only when the location is non-empty and ends with neither kind:
  // "templates" and "bar" give "templates/bar", an empty location gives "bar".
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path.append(name);
}

}  // namespace tabulo::excel
