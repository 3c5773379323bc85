/*
 * Builds the Markdown reference of a component's properties and the one-line hint shown when a put
 * fails. Both start from DefaultEntries, which creates a fresh component of the kind, reads its
 * default properties XML and sorts the entries by name. Each entry's type code then decides the
 * shown type, the shown default and the allowed values. Allowed values come from a form hint
 * first, then from the property's vocabulary, and otherwise from the type alone.
 */
#include "property_reference.h"

#include <algorithm>
#include <vector>

#include "catalog.h"
#include "frame/vocabularies.h"
#include "property_descriptions.h"
#include "xml/document.h"

namespace tabulo::cli {
namespace {

struct PropertyEntry {
  std::string name;
  std::string type;  // the variant type code of the defaults
  std::string default_value;
};

// The component's own defaults say which properties it has and their types.
std::vector<PropertyEntry> DefaultEntries(frame::ComponentKind kind) {
  std::string xml;
  // The component is created with no settings, so the XML holds its defaults.
  deliverables::CreateExport(kind)->get_PropertiesXml(&xml);
  xml::Document defaults = xml::Document::Parse(xml);
  std::vector<PropertyEntry> entries;
  for (const xml::Node& property : defaults.SelectNodes("/properties/property")) {
    auto text = [&](const char* child) {
      std::optional<xml::Node> node = defaults.SelectSingleNode(child, property);
      // A child element that is missing gives an empty string.
      return node ? node->Text() : std::string();
    };
    entries.push_back({text("name"), text("type"), text("value")});
  }
  std::sort(entries.begin(), entries.end(),
            [](const PropertyEntry& a, const PropertyEntry& b) { return a.name < b.name; });
  return entries;
}

std::string TypeName(const std::string& code) {
  if (code == "11") return "boolean";
  if (code == "3" || code == "2") return "integer";
  return "text";
}

std::string ShownDefault(const PropertyEntry& entry) {
  // For booleans a default of "0" is shown as false, and any other value as true.
  if (entry.type == "11") return entry.default_value == "0" ? "0 (false)" : "-1 (true)";
  if (entry.default_value.empty()) return "(empty)";
  return "`" + entry.default_value + "`";
}

std::string AllowedValues(const PropertyEntry& entry) {
  if (entry.type == "11") return "-1 or 0 (true or false also accepted)";
  std::string_view form = PropertyFormHint(entry.name);
  if (!form.empty()) return std::string(form);
  std::string values;
  for (const frame::VocabularyEntry& allowed : frame::PropertyVocabulary(entry.name)) {
    if (!values.empty()) values += ", ";
    values += "`" + std::string(allowed.value) + "`";
  }
  if (!values.empty()) return "one of " + values;
  // A non-boolean with no hint and no vocabulary falls back to its type: "8" takes any text, and
  // any other code a whole number.
  return entry.type == "8" ? "any text" : "a whole number";
}

std::string Row(const PropertyEntry& entry) {
  return "| " + entry.name + " | " + TypeName(entry.type) + " | " + ShownDefault(entry) + " | " +
         AllowedValues(entry) + " | " + std::string(PropertyDescription(entry.name)) + " |\n";
}

}  // namespace

std::string DescribeProperties(frame::ComponentKind kind) {
  const frame::ComponentInfo& info = frame::Component(kind);
  std::string text = "## " + std::string(info.command_name) + " (" + std::string(info.independent_prog_id) +
                     ")\n\n| Property | Type | Default | Takes | What it does |\n|---|---|---|---|---|\n";
  for (const PropertyEntry& entry : DefaultEntries(kind)) text += Row(entry);
  return text;
}

std::string PropertyHint(frame::ComponentKind kind, std::string_view name) {
  // Each call creates a component and parses its defaults again.
  for (const PropertyEntry& entry : DefaultEntries(kind)) {
    if (entry.name != name) continue;
    std::string takes = AllowedValues(entry);
    // "any text" gives no hint, since it would add nothing to the failure message.
    if (takes == "any text") return {};
    // Backticks become double quotes, so `a`, `b` reads "one of "a", "b"" on the terminal.
    std::replace(takes.begin(), takes.end(), '`', '"');
    return entry.name + " takes " + takes;
  }
  // A name the component does not have gives an empty hint.
  return {};
}

}  // namespace tabulo::cli
