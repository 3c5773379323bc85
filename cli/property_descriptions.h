#pragma once

#include <string_view>

namespace tabulo::cli {

// One line on what a property does; empty for a name it does not know.
std::string_view PropertyDescription(std::string_view name);

// A hint for a property whose form the type name alone does not say (the
// delimiters' character codes); empty otherwise.
std::string_view PropertyFormHint(std::string_view name);

}  // namespace tabulo::cli
