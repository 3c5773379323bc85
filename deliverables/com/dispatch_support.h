#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hresult.h"
#include "platform/variant.h"
#include "tabulo/component.h"

namespace tabulo::com {

using DispIdLookup = std::function<std::optional<DISPID>(std::string_view name)>;

// GetIDsOfNames over a lookup of member names; the further names (of
// parameters) are not known.
platform::HRESULT IdsOfNames(OLECHAR** names, std::uint32_t count, DISPID* ids, const DispIdLookup& lookup);

// The arguments of one Invoke call, by their declared position.
class InvokeArguments {
 public:
  InvokeArguments(const DISPPARAMS* params, std::uint32_t* arg_error)
      : params_(params), arg_error_(arg_error) {}

  std::uint32_t Count() const { return params_ == nullptr ? 0 : params_->cArgs; }
  // Whether argument `index` is given (an omitted optional one is not).
  bool Has(std::uint32_t index) const;
  platform::HRESULT Value(std::uint32_t index, platform::Variant* value) const;
  platform::HRESULT Text(std::uint32_t index, std::string* text) const;
  platform::HRESULT Integer(std::uint32_t index, std::int32_t* number) const;

 private:
  const VARIANT* At(std::uint32_t index) const;
  platform::HRESULT Converted(std::uint32_t index, platform::VarType type,
                              platform::Variant* converted) const;
  platform::HRESULT Mismatch(std::uint32_t index, platform::HRESULT hr) const;

  const DISPPARAMS* params_;
  std::uint32_t* arg_error_;
};

// The outcome of an Invoke: a failure of the member with error information
// comes back as DISP_E_EXCEPTION with that information in `exception`.
platform::HRESULT InvokeResult(platform::HRESULT hr, EXCEPINFO* exception);

// Stores a value as Invoke's result, when the caller asked for one.
platform::HRESULT SetResult(VARIANT* result, const platform::Variant& value);

}  // namespace tabulo::com
