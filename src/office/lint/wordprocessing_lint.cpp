/*
 * For each parsed document whose root is in the WordprocessingML main namespace, reports every
 * w:tc element that is empty or whose last child element is not a p.
 */
#include "office/lint/lint_xml.h"
#include "office/lint/linted_package.h"

namespace tabulo::office::lint {
namespace {

constexpr std::string_view kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

void CheckTableCells(LintedPackage& package, const std::string& name, const xmlNode* root) {
  ForEachElement(root, [&](const xmlNode* node) {
    if (LocalName(node) != "tc" || NamespaceOf(node) != kWordNamespace) return;
    const auto children = Children(node);
    // Only the last child's local name is tested, not its namespace.
    if (children.empty() || LocalName(children.back()) != "p")
      package.Report(name, "table cell that does not end with a paragraph");
  });
}

}  // namespace

void LintWordprocessing(LintedPackage& package) {
  for (const auto& [name, document] : package.documents) {
    const xmlNode* root = xmlDocGetRootElement(document.get());
    // Documents in other vocabularies are skipped by the namespace of their root.
    if (NamespaceOf(root) == kWordNamespace) CheckTableCells(package, name, root);
  }
}

}  // namespace tabulo::office::lint
