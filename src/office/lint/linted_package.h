#pragma once

#include <libxml/tree.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "office/lint/package_lint.h"
#include "xml/safe_parsing.h"

namespace tabulo::office::lint {

using DocumentPtr = xml::RawDocument;

// A package as the checks see it: its parts, the XML ones parsed, the
// content types and the relationships by source part, and the findings
// so far. Made by the packaging check (LintPackaging), read by the others.
struct LintedPackage {
  std::set<std::string> parts;
  std::map<std::string, DocumentPtr> documents;
  std::map<std::string, std::string> defaults;   // extension (lower case) to type
  std::map<std::string, std::string> overrides;  // "/part" to type
  // Source part to relationship id to (type, resolved target).
  std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>> relationships;
  std::vector<LintFinding> findings;

  void Report(std::string_view part, std::string message) {
    findings.push_back({std::string(part), std::move(message)});
  }
  std::string TypeOf(const std::string& part) const;
  // The target of a part's relationship; empty when there is none.
  std::string TargetOf(const std::string& part, const std::string& id) const;
  // The parts of one content type, with their root elements.
  std::vector<std::pair<std::string, const xmlNode*>> RootsOfType(std::string_view type) const;
};

// Reads the entries: XML well-formed, content types for every part and
// overrides for parts that exist, relationship ids unique and internal
// targets present.
void LintPackaging(const std::vector<ZipEntry>& entries, LintedPackage& package);
// Workbook, worksheets, styles and shared strings.
void LintSpreadsheet(LintedPackage& package);
// Shape ids and chart label positions in every drawing, slide and chart.
void LintDrawings(LintedPackage& package);
// Word table cells.
void LintWordprocessing(LintedPackage& package);
// Slides, layouts, masters, native tables and slide charts.
void LintPresentation(LintedPackage& package);

}  // namespace tabulo::office::lint
