/*
 * Helpers for IDispatch: member-name lookup, access to Invoke arguments by declared position with
 * type conversion, and turning a failed member call into DISP_E_EXCEPTION. A failed conversion
 * records the argument's position, in rgvarg order, in the caller's arg-error slot.
 */
#include "com/dispatch_support.h"

#include "com/abi_types.h"
#include "platform/error_info.h"
#include "platform/text_encoding.h"

namespace tabulo::com {

using platform::HRESULT;

HRESULT IdsOfNames(OLECHAR** names, std::uint32_t count, DISPID* ids, const DispIdLookup& lookup) {
  if (names == nullptr || ids == nullptr) return platform::E_POINTER;
  if (count == 0) return platform::S_OK;
  // Every slot starts at -1, so a name that is not resolved reads as unknown.
  for (std::uint32_t i = 0; i < count; ++i) ids[i] = -1;
  std::u16string units;
  // Only the first name, the member, is looked up; it is copied up to its terminating zero.
  for (const OLECHAR* c = names[0]; c != nullptr && *c != 0; ++c) units.push_back(static_cast<char16_t>(*c));
  std::optional<std::string> name = platform::Utf16ToUtf8(units);
  std::optional<DISPID> id = name ? lookup(*name) : std::nullopt;
  if (!id) return platform::DISP_E_UNKNOWNNAME;
  ids[0] = *id;
  // Further names are parameter names, which are never known: for Export plus one parameter name
  // the ids come back as 1 and -1 with DISP_E_UNKNOWNNAME.
  return count == 1 ? platform::S_OK : platform::DISP_E_UNKNOWNNAME;
}

const VARIANT* InvokeArguments::At(std::uint32_t index) const {
  if (index >= Count() || params_->rgvarg == nullptr) return nullptr;
  // rgvarg holds the arguments last to first, so with three arguments position 0 is rgvarg[2].
  return &params_->rgvarg[Count() - 1 - index];
}

bool InvokeArguments::Has(std::uint32_t index) const {
  const VARIANT* value = At(index);
  // An omitted optional argument arrives as VT_ERROR carrying DISP_E_PARAMNOTFOUND.
  return value != nullptr && !(value->vt == VT_ERROR && value->u.scode == platform::DISP_E_PARAMNOTFOUND);
}

HRESULT InvokeArguments::Mismatch(std::uint32_t index, HRESULT hr) const {
  // The arg-error index is in rgvarg order, the reverse of index.
  if (arg_error_ != nullptr) *arg_error_ = Count() - 1 - index;
  return hr;
}

HRESULT InvokeArguments::Value(std::uint32_t index, platform::Variant* value) const {
  const VARIANT* argument = At(index);
  // An absent argument fails without touching the arg-error slot.
  if (argument == nullptr) return platform::DISP_E_PARAMNOTFOUND;
  HRESULT hr = FromAbi(*argument, value);
  return platform::Failed(hr) ? Mismatch(index, hr) : hr;
}

HRESULT InvokeArguments::Converted(std::uint32_t index, platform::VarType type,
                                   platform::Variant* converted) const {
  platform::Variant value;
  HRESULT hr = Value(index, &value);
  if (platform::Failed(hr)) return hr;
  // A conversion failure, such as text that ChangeType cannot make an I4, is charged to this
  // argument.
  hr = platform::ChangeType(value, type, *converted);
  return platform::Failed(hr) ? Mismatch(index, hr) : hr;
}

HRESULT InvokeArguments::Text(std::uint32_t index, std::string* text) const {
  platform::Variant converted;
  HRESULT hr = Converted(index, platform::VarType::Bstr, &converted);
  if (platform::Succeeded(hr)) *text = converted.string();
  return hr;
}

HRESULT InvokeArguments::Integer(std::uint32_t index, std::int32_t* number) const {
  platform::Variant converted;
  HRESULT hr = Converted(index, platform::VarType::I4, &converted);
  if (platform::Succeeded(hr)) *number = converted.i4();
  return hr;
}

HRESULT InvokeResult(HRESULT hr, EXCEPINFO* exception) {
  // Error information is only peeked, not taken, and is used only when the call failed, an
  // exception record was given and information is present; otherwise hr passes through.
  const std::optional<platform::ErrorInfo>& error = platform::PeekErrorInfo();
  if (platform::Succeeded(hr) || exception == nullptr || !error) return hr;
  *exception = EXCEPINFO{};
  exception->bstrSource = AllocBstr(error->source);
  exception->bstrDescription = AllocBstr(error->description);
  // The member's own HRESULT goes into scode while Invoke reports DISP_E_EXCEPTION.
  exception->scode = hr;
  return platform::DISP_E_EXCEPTION;
}

HRESULT SetResult(VARIANT* result, const platform::Variant& value) {
  // A caller that wants no result still gets success; the value is dropped.
  if (result == nullptr) return platform::S_OK;
  return ToAbi(value, result);
}

}  // namespace tabulo::com
