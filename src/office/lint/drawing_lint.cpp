/*
 * Runs two checks over every parsed part. Shape ids must be unique within a part. In chart parts,
 * each data label position must be one the enclosing plot's chart type offers. Both walk the whole
 * tree and report into the shared LintedPackage.
 */
#include <set>

#include "office/chart/chart_names.h"
#include "office/chart/data_label_position.h"
#include "office/chart/plot_chart_type.h"
#include "office/lint/lint_xml.h"
#include "office/lint/linted_package.h"

namespace tabulo::office::lint {
namespace {

void CheckShapeIds(LintedPackage& package, const std::string& name, const xmlNode* root) {
  std::set<std::string> ids;
  ForEachElement(root, [&](const xmlNode* node) {
    if (LocalName(node) != "cNvPr") return;
    const std::string id = Attribute(node, "id").value_or("");
    // A cNvPr without an id counts as the empty id, so a second one is reported as a duplicate.
    // The namespace of cNvPr is not checked.
    if (!ids.insert(id).second) package.Report(name, "duplicate shape id " + id);
  });
}

// Office repairs away a label position the chart type does not offer.
void CheckLabelPositions(LintedPackage& package, const std::string& name, const xmlNode* root) {
  ForEachElement(root, [&](const xmlNode* node) {
    if (LocalName(node) != "dLblPos" || NamespaceOf(node) != dml_chart::kNamespace) return;
    const std::string value = Attribute(node, "val").value_or("");
    // The walk climbs to the nearest ancestor that PlotChartType recognises as a plot. It stops at
    // the document node, which is not an element.
    const xmlNode* plot = node->parent;
    while (plot != nullptr && plot->type == XML_ELEMENT_NODE && !PlotChartType(plot)) plot = plot->parent;
    // A label position outside any known plot is not checked.
    if (plot == nullptr || plot->type != XML_ELEMENT_NODE) return;
    const auto shape = ShapeOf(*PlotChartType(plot));
    const auto position = ParseLabelPosition(value);
    // A chart type with no shape is skipped. A value that does not parse as a position is
    // reported.
    if (shape && (!position || !IsLabelPositionAllowed(*shape, *position))) {
      package.Report(name,
             "data label position \"" + value + "\" is not offered by " + std::string(LocalName(plot)));
    }
  });
}

}  // namespace

void LintDrawings(LintedPackage& package) {
  for (const auto& [name, document] : package.documents) {
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (package.TypeOf(name) == dml_chart::kContentType) CheckLabelPositions(package, name, root);
    CheckShapeIds(package, name, root);
  }
}

}  // namespace tabulo::office::lint
