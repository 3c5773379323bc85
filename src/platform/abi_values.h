#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/guid.h"
#include "tabulo/component.h"

namespace tabulo::platform {

// Identifiers and strings in the layout of the component modules' binary
// interface (tabulo/component.h).
Guid FromAbi(const GUID& guid);
GUID ToAbi(const Guid& guid);

// A BSTR holding the UTF-8 text; null when memory runs out.
BSTR AllocBstr(std::string_view utf8);
// The text of a BSTR (a null BSTR is empty); nullopt for an unpaired
// surrogate.
std::optional<std::string> BstrText(BSTR text);

}  // namespace tabulo::platform
