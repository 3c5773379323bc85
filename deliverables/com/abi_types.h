#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/abi_values.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/variant.h"
#include "tabulo/component.h"

namespace tabulo::com {

// The interface ids that every COM-shaped module knows.
inline constexpr platform::Guid kIUnknownId{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr platform::Guid kIClassFactoryId{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr platform::Guid kIDispatchId{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

using platform::AllocBstr;
using platform::BstrText;
using platform::FromAbi;
using platform::ToAbi;

// Values cross as COM VARIANTs. A VARIANT of a type the components do not
// use gives DISP_E_BADVARTYPE.
platform::HRESULT FromAbi(const VARIANT& in, platform::Variant* out);
// Writes a fresh VARIANT (the BSTR inside belongs to the caller).
platform::HRESULT ToAbi(const platform::Variant& in, VARIANT* out);
void ClearAbi(VARIANT* value);

}  // namespace tabulo::com
