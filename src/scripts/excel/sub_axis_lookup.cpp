/*
 * Finds the sub-axis named by one heading of an axis, and raises the logic error when there is
 * none.
 */
#include "scripts/excel/sub_axis_lookup.h"

#include <string>

#include "scripts/excel/logic_error.h"

namespace tabulo::excel {

xml::Node RequireSubAxis(AxisQueries& queries, const xml::Node& axis, std::int64_t index,
                         std::string_view method) {
  const std::vector<xml::Node>& headings = queries.AxisHeadings(axis);
  std::string name;
  // An out-of-range index leaves the name empty, so the message ends without a name; a heading
  // that names no sub-axis puts its name in the message.
  if (index >= 0 && index < static_cast<std::int64_t>(headings.size())) {
    name = AttributeOrEmpty(headings[static_cast<std::size_t>(index)], "Name");
    if (std::optional<xml::Node> sub_axis = queries.SubAxisNamed(axis, name)) return *sub_axis;
  }
  RaiseLogicError(method, std::string(kFailedToFindSubAxis) + name);
}

}  // namespace tabulo::excel
