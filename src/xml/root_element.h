#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulo::xml {

// The local name of the document's root element, read without parsing
// further than its start tag; nullopt when the text fails before it.
std::optional<std::string> RootElementName(std::string_view document);

}  // namespace tabulo::xml
