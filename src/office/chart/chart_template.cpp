/*
 * Reads a chart template package (a zip file) and tells which chart type its chart describes.
 * ReadTemplatePackage loads the entries within fixed limits. ChartPartCandidates lists the names
 * that may be the chart part, first from the package relationships and then from the content
 * types. ReadChartTemplateType takes the first candidate that exists in the zip, checks that it is
 * a chartSpace in the chart namespace and maps its first plot to a ChartType. Each failure ends in
 * a ChartTemplateError that names the file's path.
 */
#include "office/chart/chart_template.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "office/chart/chart_names.h"
#include "office/chart/plot_chart_type.h"
#include "office/package/zip_archive_reader.h"
#include "xml/safe_parsing.h"

namespace tabulo::office {
namespace {

// A template is a handful of small parts; anything far larger is not one.
constexpr ZipReadLimits kTemplateLimits{1000, std::size_t{64} << 20, std::size_t{256} << 20};

constexpr std::string_view kContentTypesPart = "[Content_Types].xml";
constexpr std::string_view kPackageRelationshipsPart = "_rels/.rels";

using DocumentPtr = xml::RawDocument;

// The view points into libxml's memory and is valid only while that text lives.
std::string_view Text(const xmlChar* text) {
  return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

// Parses without loading any DTD or external entity and without network;
// a part that does not parse reads as an empty one.
DocumentPtr ParsePart(std::string_view bytes) {
  // The reason is dropped. A broken relationships or content types part then has no root, and
  // ChildElements gives nothing for it, so it adds no candidates.
  xml::FirstError ignored;
  return xml::ReadRawDocument(bytes, &ignored);
}

// The chart part itself must parse; why it does not is the user's to know.
DocumentPtr ParseChartPart(std::string_view bytes, const std::string& where, const std::string& name) {
  xml::FirstError error;
  DocumentPtr document = xml::ReadRawDocument(bytes, &error);
  // Unlike ParsePart, this keeps the parser's reason for the message.
  if (!document) throw ChartTemplateError(where + " has a chart part that is not well-formed XML: " + name + ": " +
                                          xml::ReasonOf(error));
  return document;
}

std::string AttributeOf(const xmlNode* node, const char* name) {
  // xmlGetNoNsProp matches only an attribute without a namespace and returns its own copy. That
  // copy is taken into a std::string before it is freed, and a missing attribute reads as an empty
  // string.
  xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text(Text(value));
  xmlFree(value);
  return text;
}

std::vector<const xmlNode*> ChildElements(const xmlNode* node, std::string_view name) {
  std::vector<const xmlNode*> children;
  // A null node gives no children, so callers may pass the root of a part that did not parse.
  if (node == nullptr) return children;
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && Text(child->name) == name) children.push_back(child);
  }
  return children;
}

const ZipEntry* FindEntry(const std::vector<ZipEntry>& entries, std::string_view name) {
  for (const ZipEntry& entry : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Part names as the zip stores them: without the leading slash of a part
// name or an absolute target.
std::string ZipName(std::string_view name) {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  // Every leading slash has been stripped, so "/xl/charts/chart1.xml" becomes
  // "xl/charts/chart1.xml".
  return std::string(name);
}

// The parts that may be the chart, best first: the targets of the package's
// chart relationships, then the parts the content types call charts.
std::vector<std::string> ChartPartCandidates(const std::vector<ZipEntry>& entries) {
  std::vector<std::string> candidates;
  // Only internal relationships of the chart type count. Their targets are taken from the package
  // root as they stand.
  if (const ZipEntry* rels = FindEntry(entries, kPackageRelationshipsPart)) {
    const DocumentPtr document = ParsePart(rels->bytes);
    for (const xmlNode* relationship : ChildElements(xmlDocGetRootElement(document.get()), "Relationship")) {
      if (AttributeOf(relationship, "Type") == dml_chart::kRelationship &&
          AttributeOf(relationship, "TargetMode") != "External") {
        candidates.push_back(ZipName(AttributeOf(relationship, "Target")));
      }
    }
  }
  if (const ZipEntry* types = FindEntry(entries, kContentTypesPart)) {
    const DocumentPtr document = ParsePart(types->bytes);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    // The content types part is seeded as overridden so that a default for its extension never
    // offers it as a chart.
    std::set<std::string> overridden{std::string(kContentTypesPart)};
    for (const xmlNode* override_entry : ChildElements(root, "Override")) {
      const std::string part = ZipName(AttributeOf(override_entry, "PartName"));
      overridden.insert(part);
      if (AttributeOf(override_entry, "ContentType") == dml_chart::kContentType) candidates.push_back(part);
    }
    // A default applies only to the parts without an override of their own.
    for (const xmlNode* default_entry : ChildElements(root, "Default")) {
      if (AttributeOf(default_entry, "ContentType") != dml_chart::kContentType) continue;
      // The extension is matched case-sensitively against the end of each entry name: Extension
      // "xml" matches every ".xml" entry without an override. A name may be listed more than once,
      // but only the first one that exists is used.
      const std::string extension = "." + AttributeOf(default_entry, "Extension");
      for (const ZipEntry& entry : entries) {
        if (entry.name.ends_with(extension) && !overridden.contains(entry.name))
          candidates.push_back(entry.name);
      }
    }
  }
  return candidates;
}

const xmlNode* ChartChild(const xmlNode* node, std::string_view name) {
  for (const xmlNode* child : ChildElements(node, name)) {
    // The match is on the namespace URI, so the prefix the file uses does not matter.
    if (child->ns != nullptr && Text(child->ns->href) == dml_chart::kNamespace) return child;
  }
  return nullptr;
}

// The first element of the plot area after its layout: the first plot.
const xmlNode* FirstPlot(const xmlNode* chart_space) {
  // A missing c:chart yields null, and ChartChild of null is null again, so a missing plotArea is
  // caught by one check.
  const xmlNode* plot_area = ChartChild(ChartChild(chart_space, "chart"), "plotArea");
  if (plot_area == nullptr) return nullptr;
  for (const xmlNode* child = plot_area->children; child != nullptr; child = child->next) {
    // This takes the first element child other than layout, whatever its namespace.
    if (child->type == XML_ELEMENT_NODE && Text(child->name) != "layout") return child;
  }
  return nullptr;
}

std::vector<ZipEntry> ReadTemplatePackage(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports an inaccessible path as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw ChartTemplateError("the chart template file " + path.string() +
                             " does not exist or is not accessible");
  }
  try {
    return ReadZipFile(path, kTemplateLimits);
  } catch (const std::exception& failure) {
    throw ChartTemplateError("the chart template file " + path.string() +
                             " is not a chart template package: " + failure.what());
  }
}

}  // namespace

ChartType ReadChartTemplateType(const std::filesystem::path& path) {
  const std::vector<ZipEntry> entries = ReadTemplatePackage(path);
  const std::string where = "the chart template file " + path.string();
  for (const std::string& candidate : ChartPartCandidates(entries)) {
    const ZipEntry* part = FindEntry(entries, candidate);
    // A candidate named by the package but not stored in the zip is skipped for the next one.
    if (part == nullptr) continue;
    // A candidate that exists but does not parse ends the search with an error; later candidates
    // are not tried.
    const DocumentPtr document = ParseChartPart(part->bytes, where, candidate);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (root == nullptr || root->ns == nullptr || Text(root->ns->href) != dml_chart::kNamespace ||
        Text(root->name) != "chartSpace") {
      throw ChartTemplateError(where + " has a chart part that is not a readable chart: " + candidate);
    }
    const xmlNode* plot = FirstPlot(root);
    if (plot == nullptr) throw ChartTemplateError(where + " has a chart without a plot");
    // The first plot alone decides the type. When PlotChartType does not know the element, the
    // element's name goes into the error.
    if (const std::optional<ChartType> type = PlotChartType(plot)) return *type;
    throw ChartTemplateError(
        where + " describes a kind of chart that is not known: " + std::string(Text(plot->name)));
  }
  // Reached when none of the candidates exists in the zip.
  throw ChartTemplateError(where + " holds no chart");
}

}  // namespace tabulo::office
