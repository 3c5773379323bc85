/*
 * Builds a ValueRows index from row elements, with one row for each element in order; AddAttribute
 * keeps only c-number attributes.
 */
#include "scripts/shared/dom_value_rows.h"

namespace tabulo::scripts {

ValueRows IndexValueRows(std::span<const xml::Node> rows) {
  ValueRows values;
  for (const xml::Node& row : rows) {
    values.StartRow();
    row.ForEachAttribute(
        [&values](std::string_view name, std::string_view value) { values.AddAttribute(name, value); });
    values.EndRow();
  }
  return values;
}

}  // namespace tabulo::scripts
