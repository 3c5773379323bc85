/*
 * Adapts an export component created from a registered module to frame::IExport. Each call goes
 * through the component's C vtable with BSTR strings, and after a failure the module's error info
 * is moved onto the calling thread, where FailureText reads it.
 */
#include "module_export.h"

#include "platform/abi_values.h"
#include "platform/error_info.h"

namespace tabulo::cli {
namespace {

// A BSTR that is freed when the call is done.
class Bstr {
 public:
  // The destructor frees the string, and copying is deleted so that no two objects free the same
  // BSTR.
  explicit Bstr(std::string_view text) : text_(platform::AllocBstr(text)) {}
  Bstr() = default;
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { TabuloSysFreeString(text_); }
  BSTR get() const { return text_; }
  // Used for out-parameters: the string the callee returns is freed when this object goes out of
  // scope.
  BSTR* out() { return &text_; }

 private:
  BSTR text_ = nullptr;
};

}  // namespace

HRESULT ModuleExport::Outcome(HRESULT hr) const {
  if (platform::Failed(hr)) {
    std::optional<platform::ErrorInfo> error = object_->Module().TakeErrorInfo();
    if (error) platform::SetErrorInfo(std::move(*error));
  }
  return hr;
}

HRESULT ModuleExport::get_PropertiesXml(std::string* xml) {
  ::IExport* component = object_->As<::IExport>();
  Bstr text;
  HRESULT hr = Outcome(component->lpVtbl->get_PropertiesXml(component, text.out()));
  // A returned BSTR with no readable text yields an empty string.
  if (platform::Succeeded(hr)) *xml = platform::BstrText(text.get()).value_or(std::string());
  return hr;
}

HRESULT ModuleExport::put_PropertiesXml(const char* xml) {
  // A null xml is refused with E_INVALIDARG without calling the module.
  if (xml == nullptr) return platform::E_INVALIDARG;
  ::IExport* component = object_->As<::IExport>();
  Bstr text(xml);
  return Outcome(component->lpVtbl->put_PropertiesXml(component, text.get()));
}

HRESULT ModuleExport::Export(const char* tables_xml, platform::Variant*) {
  ::IExport* component = object_->As<::IExport>();
  // A null tables_xml is passed as an empty string; the module's result VARIANT is dropped, and
  // the caller's result is left untouched.
  Bstr text(tables_xml == nullptr ? "" : tables_xml);
  VARIANT result{};
  return Outcome(component->lpVtbl->Export(component, text.get(), &result));
}

}  // namespace tabulo::cli
