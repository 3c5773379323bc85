/*
 * Converts GUIDs and BSTR strings between the layout of the component interface and the program's
 * own Guid and UTF-8 text.
 */
#include "platform/abi_values.h"

#include <cstring>
#include <vector>

#include "platform/text_encoding.h"

namespace tabulo::platform {

Guid FromAbi(const GUID& guid) {
  Guid out;
  out.data1 = guid.Data1;
  out.data2 = guid.Data2;
  out.data3 = guid.Data3;
  std::memcpy(out.data4.data(), guid.Data4, sizeof guid.Data4);
  return out;
}

GUID ToAbi(const Guid& guid) {
  GUID out{guid.data1, guid.data2, guid.data3, {}};
  std::memcpy(out.Data4, guid.data4.data(), sizeof out.Data4);
  return out;
}

BSTR AllocBstr(std::string_view utf8) {
  // Text that is not valid UTF-8 becomes a single U+FFFD replacement character.
  std::u16string units = Utf8ToUtf16(utf8).value_or(u"\uFFFD");
  std::vector<OLECHAR> copy(units.begin(), units.end());
  return TabuloSysAllocStringLen(copy.data(), static_cast<std::uint32_t>(copy.size()));
}

std::optional<std::string> BstrText(BSTR text) {
  std::u16string units(TabuloSysStringLen(text), u'\0');
  // The copy is skipped for length 0, as with a null BSTR, so the pointer is never read then.
  if (!units.empty()) std::memcpy(units.data(), text, units.size() * 2);
  return Utf16ToUtf8(units);
}

}  // namespace tabulo::platform
