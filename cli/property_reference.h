#pragma once

#include <string>
#include <string_view>

#include "frame/component_info.h"

namespace tabulo::cli {

// The settings reference of one component, as Markdown: every property with
// its type, default, allowed values and what it does. docs/properties.md is
// made of these.
std::string DescribeProperties(frame::ComponentKind kind);

// What a property takes, for the line the command adds under a refused put;
// empty when there is nothing to add.
std::string PropertyHint(frame::ComponentKind kind, std::string_view name);

}  // namespace tabulo::cli
