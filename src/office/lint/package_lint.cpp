/*
 * Runs the package checks in a fixed order over one shared LintedPackage and returns the findings
 * they collected. LintPackaging must run first, because it records the parts, parsed documents,
 * content types and relationships the later checks read.
 */
#include "office/lint/package_lint.h"

#include "office/lint/linted_package.h"

namespace tabulo::office {

std::vector<LintFinding> LintPackage(const std::vector<ZipEntry>& entries) {
  lint::LintedPackage package;
  lint::LintPackaging(entries, package);
  lint::LintSpreadsheet(package);
  lint::LintDrawings(package);
  lint::LintWordprocessing(package);
  lint::LintPresentation(package);
  return std::move(package.findings);
}

}  // namespace tabulo::office
