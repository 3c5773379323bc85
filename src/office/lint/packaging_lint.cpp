/*
 * Builds the LintedPackage from the zip entries and runs the packaging checks. Each entry is
 * recorded as a part and those named .xml or .rels are parsed; then the content types are read and
 * checked, then each relationships part is checked and recorded under its source part. TypeOf,
 * TargetOf and RootsOfType are the lookups later checks use over what is recorded here.
 */
#include <libxml/parser.h>

#include "office/lint/lint_xml.h"
#include "office/lint/linted_package.h"
#include "xml/safe_parsing.h"

namespace tabulo::office::lint {
namespace {

constexpr std::string_view kContentTypesPart = "[Content_Types].xml";

// Goes by the name alone, not by content type.
bool IsXml(std::string_view name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

void Parse(const ZipEntry& entry, LintedPackage& package) {
  xml::FirstError error;
  DocumentPtr document = xml::ReadRawDocument(entry.bytes, &error);
  // A document without a root element counts as not well-formed. Parts that fail stay out of
  // `documents`, so every later check skips them.
  if (!document || xmlDocGetRootElement(document.get()) == nullptr) {
    package.Report(entry.name, "not well-formed XML: " + xml::ReasonOf(error));
    return;
  }
  package.documents.emplace(entry.name, std::move(document));
}

void CheckContentTypes(LintedPackage& package) {
  auto found = package.documents.find(std::string(kContentTypesPart));
  // Not parsed means either missing, which is reported here, or ill-formed, which Parse has
  // already reported.
  if (found == package.documents.end()) {
    if (!package.parts.contains(std::string(kContentTypesPart)))
      package.Report(kContentTypesPart, "the package has no content types part");
    return;
  }
  const xmlNode* root = xmlDocGetRootElement(found->second.get());
  // Extensions are lower-cased to match the lookup in TypeOf. A second default for the same
  // extension overwrites the first without a finding.
  for (const xmlNode* entry : Children(root, "Default")) {
    package.defaults[Lower(Attribute(entry, "Extension").value_or(""))] = Attribute(entry, "ContentType").value_or("");
  }
  for (const xmlNode* entry : Children(root, "Override")) {
    const std::string part = Attribute(entry, "PartName").value_or("");
    // On a duplicate, the first override stays in force.
    if (!package.overrides.emplace(part, Attribute(entry, "ContentType").value_or("")).second) {
      package.Report(kContentTypesPart, "two overrides for " + part);
    }
    // Override names carry a leading slash, while parts are stored without one.
    if (part.empty() || part.front() != '/' || !package.parts.contains(part.substr(1))) {
      package.Report(kContentTypesPart, "override for a part that does not exist: " + part);
    }
  }
  // This must run after all defaults and overrides are recorded, since TypeOf consults both.
  for (const std::string& part : package.parts) {
    if (part != kContentTypesPart && package.TypeOf(part).empty()) package.Report(part, "no content type");
  }
}

void CheckRelationships(LintedPackage& package, const std::string& name, const xmlNode* root) {
  // The package's own "_rels/.rels" has the empty source, which skips the existence check.
  const std::string source = SourceOfRelationships(name);
  if (!source.empty() && !package.parts.contains(source))
    package.Report(name, "relationships of a part that does not exist");
  // The source gets an entry even when it holds no relationships.
  auto& recorded = package.relationships[source];
  for (const xmlNode* relationship : Children(root, "Relationship")) {
    const std::string id = Attribute(relationship, "Id").value_or("");
    const bool external = Attribute(relationship, "TargetMode").value_or("") == "External";
    const std::string target = ResolveTarget(source, Attribute(relationship, "Target").value_or(""));
    // External targets are stored empty, so TargetOf gives nothing for them. On a duplicate id the
    // first relationship is kept.
    if (!recorded.emplace(id, std::pair(Attribute(relationship, "Type").value_or(""), external ? "" : target)).second)
      package.Report(name, "duplicate relationship id " + id);
    if (!external && !package.parts.contains(target))
      package.Report(name, "relationship " + id + " names a missing part: " + target);
  }
}

}  // namespace

// An override wins over a default. For "xl/media/image1.PNG" without an override, the default for
// "png" is looked up; a name without a dot looks up the empty extension.
std::string LintedPackage::TypeOf(const std::string& part) const {
  auto found = overrides.find("/" + part);
  if (found != overrides.end()) return found->second;
  const std::size_t dot = part.rfind('.');
  auto by_default = defaults.find(dot == std::string::npos ? std::string() : Lower(part.substr(dot + 1)));
  return by_default != defaults.end() ? by_default->second : std::string();
}

// Empty also when the part has no relationships.
std::string LintedPackage::TargetOf(const std::string& part, const std::string& id) const {
  auto source = relationships.find(part);
  if (source == relationships.end()) return {};
  auto found = source->second.find(id);
  return found == source->second.end() ? std::string() : found->second.second;
}

std::vector<std::pair<std::string, const xmlNode*>> LintedPackage::RootsOfType(std::string_view type) const {
  std::vector<std::pair<std::string, const xmlNode*>> roots;
  for (const auto& [name, document] : documents) {
    if (TypeOf(name) == type) roots.emplace_back(name, xmlDocGetRootElement(document.get()));
  }
  return roots;
}

void LintPackaging(const std::vector<ZipEntry>& entries, LintedPackage& package) {
  // Every part is recorded before the content types and relationships are checked, since both look
  // up part existence.
  for (const ZipEntry& entry : entries) {
    package.parts.insert(entry.name);
    if (IsXml(entry.name)) Parse(entry, package);
  }
  CheckContentTypes(package);
  for (const auto& [name, document] : package.documents) {
    if (name.ends_with(".rels")) CheckRelationships(package, name, xmlDocGetRootElement(document.get()));
  }
}

}  // namespace tabulo::office::lint
