#pragma once

#include <libxml/tree.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small readers of a parsed part for the package checks.
namespace tabulo::office::lint {

std::string_view Text(const xmlChar* text);
std::string_view LocalName(const xmlNode* node);
std::string_view NamespaceOf(const xmlNode* node);

// An attribute by local name; with `ns` empty only an attribute without a
// namespace matches.
std::optional<std::string> Attribute(const xmlNode* node, std::string_view name, std::string_view ns = {});

// The element children, all or those of one local name.
std::vector<const xmlNode*> Children(const xmlNode* node, std::string_view name = {});

// Every element below `node`, depth first.
void ForEachElement(const xmlNode* node, const std::function<void(const xmlNode*)>& visit);

std::string Lower(std::string_view text);

// A non-negative decimal of up to 10 digits.
std::optional<long> ToNumber(const std::optional<std::string>& text);

// The part a relationship target names, from the folder of its source.
std::string ResolveTarget(std::string_view source_part, std::string_view target);

// The part whose relationships a .rels part holds ("xl/_rels/workbook.xml.rels" -> "xl/workbook.xml").
std::string SourceOfRelationships(std::string_view rels_part);

}  // namespace tabulo::office::lint
