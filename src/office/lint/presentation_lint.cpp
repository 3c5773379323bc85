/*
 * Checks the PresentationML parts of a linted package and reports each problem through
 * LintedPackage::Report, naming the part it concerns. LintPresentation walks the parts by content
 * type: presentation, then masters, then layouts, then slides. It checks that r:id references and
 * the layout and master relationships lead to existing parts, and that text bodies hold
 * paragraphs. For slides it also checks that each chart has an embedded workbook and that
 * DrawingML tables keep a consistent grid. Table checks track coverage in a grid of ints: 0 is
 * free, 1 is a span origin, and 2 is a cell covered by another cell's span.
 */
#include <vector>

#include "office/chart/chart_names.h"
#include "office/lint/lint_xml.h"
#include "office/lint/linted_package.h"
#include "office/markup/dml_names.h"
#include "office/package/opc_names.h"
#include "office/pptx/pml_names.h"

namespace tabulo::office::lint {
namespace {

// Whether a relationship of `type` from `part` leads to a part of the package.
bool HasRelationshipOfType(const LintedPackage& package, const std::string& part, std::string_view type) {
  // Uses find rather than operator[], so a part with no relationship entry simply yields false.
  auto source = package.relationships.find(part);
  if (source == package.relationships.end()) return false;
  for (const auto& [id, relationship] : source->second) {
    // relationship.first is the type and .second the target part name. A target that is not among
    // package.parts counts the same as no relationship at all.
    if (relationship.first == type && package.parts.contains(relationship.second)) return true;
  }
  return false;
}

// Every r:id of the elements named `element` must lead to a part.
void CheckReferences(LintedPackage& package, const std::string& name, const xmlNode* root, std::string_view element) {
  ForEachElement(root, [&](const xmlNode* node) {
    if (LocalName(node) != element) return;
    // An element with no r:id attribute is looked up with an empty id. It is reported whenever
    // TargetOf gives back an empty part name.
    const std::string id = Attribute(node, "id", opc::kOfficeRelationshipsNamespace).value_or("");
    if (package.TargetOf(name, id).empty()) package.Report(name, std::string(element) + " " + id + " resolves to no part");
  });
}

// Every txBody at any depth and in any namespace needs at least one direct p child.
void CheckTextBodies(LintedPackage& package, const std::string& name, const xmlNode* root) {
  ForEachElement(root, [&](const xmlNode* node) {
    if (LocalName(node) == "txBody" && Children(node, "p").empty()) package.Report(name, "a text body without a paragraph");
  });
}

// A missing or non-numeric span attribute counts as 1, so a plain cell covers just itself.
long Span(const xmlNode* cell, std::string_view attribute) {
  return ToNumber(Attribute(cell, attribute)).value_or(1);
}

// Marks the cells a merge origin covers; false when one is taken already
// or lies outside the grid.
bool Cover(std::vector<std::vector<int>>& owner, std::size_t row, std::size_t column, long rows, long columns) {
  // A span of 0 marks nothing and still returns true. Cells marked before a failing one stay
  // marked.
  for (std::size_t r = row; r < row + static_cast<std::size_t>(rows); ++r) {
    for (std::size_t c = column; c < column + static_cast<std::size_t>(columns); ++c) {
      // Bounds are tested before indexing, so a span running past the last row or column fails
      // here. Example: an origin at (0,0) with rowSpan 2 and gridSpan 2 sets (0,0) to 1 and sets
      // (0,1), (1,0) and (1,1) to 2.
      if (r >= owner.size() || c >= owner[r].size() || owner[r][c] != 0) return false;
      owner[r][c] = (r == row && c == column) ? 1 : 2;
    }
  }
  return true;
}

// One a:tbl: every row has a cell per grid column; spans neither overlap
// nor leave the grid; a cell is marked merged exactly when a span covers it.
void CheckTable(LintedPackage& package, const std::string& name, const xmlNode* table) {
  std::size_t columns = 0;
  // The column count comes from the last tblGrid child. A table without one has 0 columns, so any
  // row that has cells is reported.
  for (const xmlNode* grid : Children(table, "tblGrid")) columns = Children(grid, "gridCol").size();
  const std::vector<const xmlNode*> rows = Children(table, "tr");
  std::vector<std::vector<int>> owner(rows.size(), std::vector<int>(columns, 0));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::vector<const xmlNode*> cells = Children(rows[row], "tc");
    // Cells are indexed by grid column below, so a row with the wrong count ends the check of the
    // whole table after this single report.
    if (cells.size() != columns) {
      package.Report(name, "table row " + std::to_string(row + 1) + " has " + std::to_string(cells.size()) +
                               " cells for " + std::to_string(columns) + " grid columns");
      return;
    }
    for (std::size_t column = 0; column < columns; ++column) {
      // Only the value "1" counts as merged; any other value leaves the cell treated as an origin.
      const bool merged = Attribute(cells[column], "hMerge") == "1" || Attribute(cells[column], "vMerge") == "1";
      if (merged) {
        // Rows run top to bottom and columns left to right, so any span covering this cell has
        // already set it to 2. A value of 0 or 1 means nothing spans it.
        if (owner[row][column] != 2) package.Report(name, "a merged table cell that no span covers (a hole)");
        continue;
      }
      // A cell that is not merged but is already marked is claimed by an earlier span.
      if (owner[row][column] != 0) {
        package.Report(name, "table spans overlap");
        continue;
      }
      if (!Cover(owner, row, column, Span(cells[column], "rowSpan"), Span(cells[column], "gridSpan")))
        package.Report(name, "a table span overlaps another or leaves the grid");
    }
  }
}

void CheckTables(LintedPackage& package, const std::string& name, const xmlNode* root) {
  ForEachElement(root, [&](const xmlNode* node) {
    // Only tables in the DrawingML main namespace are checked.
    if (LocalName(node) == "tbl" && NamespaceOf(node) == dml::kMainNamespace) CheckTable(package, name, node);
  });
}

// A slide's chart without its own workbook shows no data to edit, and
// PowerPoint reports the link as broken.
void CheckSlideCharts(LintedPackage& package, const std::string& slide) {
  for (const auto& [id, relationship] : package.relationships[slide]) {
    if (relationship.first != dml_chart::kRelationship) continue;
    const std::string& chart = relationship.second;
    // The workbook relationship is looked up on the chart part itself. The report names the chart,
    // once for each slide relationship that leads to it.
    if (!HasRelationshipOfType(package, chart, dml::kPackageRelationship)) {
      package.Report(chart, "a chart without its embedded workbook");
    }
  }
}

// Per slide: its layout relationship, its chart relationships' workbooks, the r:ids of chart
// elements in its XML, its text bodies and its tables.
void CheckSlide(LintedPackage& package, const std::string& name, const xmlNode* root) {
  if (!HasRelationshipOfType(package, name, pml::kSlideLayoutRelationship))
    package.Report(name, "a slide whose layout resolves to nothing");
  CheckSlideCharts(package, name);
  CheckReferences(package, name, root, "chart");
  CheckTextBodies(package, name, root);
  CheckTables(package, name, root);
}

}  // namespace

void LintPresentation(LintedPackage& package) {
  // The presentation part's master and slide id lists must resolve to parts.
  for (const auto& [name, root] : package.RootsOfType(pml::kPresentationContentType)) {
    CheckReferences(package, name, root, "sldMasterId");
    CheckReferences(package, name, root, "sldId");
  }
  for (const auto& [name, root] : package.RootsOfType(pml::kSlideMasterContentType)) {
    CheckReferences(package, name, root, "sldLayoutId");
    CheckTextBodies(package, name, root);
  }
  for (const auto& [name, root] : package.RootsOfType(pml::kSlideLayoutContentType)) {
    // Each layout must relate to a master part that exists.
    if (!HasRelationshipOfType(package, name, pml::kSlideMasterRelationship))
      package.Report(name, "a layout whose master resolves to nothing");
    CheckTextBodies(package, name, root);
  }
  for (const auto& [name, root] : package.RootsOfType(pml::kSlideContentType)) CheckSlide(package, name, root);
}

}  // namespace tabulo::office::lint
