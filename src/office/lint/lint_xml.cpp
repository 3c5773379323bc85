/*
 * Reads parsed libxml2 trees and part paths for the lint checks. The node readers give views over
 * libxml text, pick attributes by local name and namespace, and walk elements. The path helpers
 * turn a relationships part back into its source part and resolve a relationship target against
 * that source's folder, giving names in the form the zip stores, without a leading slash.
 */
#include "office/lint/lint_xml.h"

#include <algorithm>

namespace tabulo::office::lint {

std::string_view Text(const xmlChar* text) {
  return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

// The prefix is ignored, and the node must not be null.
std::string_view LocalName(const xmlNode* node) { return Text(node->name); }
std::string_view NamespaceOf(const xmlNode* node) {
  return node->ns == nullptr ? std::string_view() : Text(node->ns->href);
}

std::optional<std::string> Attribute(const xmlNode* node, std::string_view name, std::string_view ns) {
  for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
    const std::string_view attribute_ns =
        attribute->ns == nullptr ? std::string_view() : Text(attribute->ns->href);
    if (Text(attribute->name) != name || attribute_ns != ns) continue;
    // The attribute's text children are joined with entity references substituted (the flag 1).
    // The result is copied before libxml's buffer is freed.
    xmlChar* value = xmlNodeListGetString(attribute->doc, attribute->children, 1);
    std::string text(Text(value));
    xmlFree(value);
    // The first attribute that matches wins.
    return text;
  }
  return std::nullopt;
}

std::vector<const xmlNode*> Children(const xmlNode* node, std::string_view name) {
  std::vector<const xmlNode*> children;
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && (name.empty() || LocalName(child) == name))
      children.push_back(child);
  }
  return children;
}

// Pre-order: each element is visited before its children. The node itself is not visited, and the
// recursion goes as deep as the elements nest.
void ForEachElement(const xmlNode* node, const std::function<void(const xmlNode*)>& visit) {
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    visit(child);
    ForEachElement(child, visit);
  }
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // ASCII only, independent of locale.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

std::optional<long> ToNumber(const std::optional<std::string>& text) {
  // Empty text, more than ten characters, or any character other than a digit (a sign or space
  // included) gives nothing, so "007" gives 7 and "-1" gives nothing.
  if (!text || text->empty() || text->size() > 10) return std::nullopt;
  long value = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Starts from the folder segments of the source, or from none for an absolute target. For example,
// source "xl/worksheets/sheet1.xml" with target "../drawings/drawing1.xml" gives segments xl,
// worksheets; ".." pops worksheets, and the result is "xl/drawings/drawing1.xml". A ".." with
// nothing left to pop is dropped, and "." and empty segments are skipped.
std::string ResolveTarget(std::string_view source_part, std::string_view target) {
  std::vector<std::string> segments;
  if (!target.empty() && target.front() == '/') {
    target.remove_prefix(1);
  } else {
    const std::size_t slash = source_part.rfind('/');
    std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : source_part.substr(0, slash);
    while (!folder.empty()) {
      const std::size_t next = folder.find('/');
      segments.emplace_back(folder.substr(0, next));
      folder = next == std::string_view::npos ? std::string_view() : folder.substr(next + 1);
    }
  }
  while (!target.empty()) {
    const std::size_t next = target.find('/');
    const std::string_view segment = target.substr(0, next);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (segment != "." && !segment.empty()) {
      segments.emplace_back(segment);
    }
    target = next == std::string_view::npos ? std::string_view() : target.substr(next + 1);
  }
  std::string resolved;
  for (const std::string& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
  return resolved;
}

std::string SourceOfRelationships(std::string_view rels_part) {
  const std::size_t marker = rels_part.rfind("_rels/");
  std::string source(rels_part.substr(0, marker));
  // Keeps what precedes "_rels/" and drops that folder and the trailing ".rels". For
  // "xl/_rels/workbook.xml.rels" (26 characters), the marker is at 3, so this appends 12
  // characters from position 9 and gives "xl/workbook.xml". For "_rels/.rels" it gives the empty
  // string, which stands for the package root.
  source += rels_part.substr(marker + 6, rels_part.size() - marker - 6 - 5);
  return source;
}

}  // namespace tabulo::office::lint
