/*
 * Exposes a frame::CExport as a COM dual interface, reachable both through its function table and
 * through IDispatch. Calls through the table convert BSTR and VARIANT arguments and forward them
 * to the component. Calls through Invoke are routed by DISPID, read their arguments with
 * InvokeArguments, and a failure that carries error information comes back as an exception.
 * Whether the component is an Office one fixes, per object, which function table it gets and how
 * many members name lookup and Invoke accept: all seven, or only PropertiesXml and Export. The
 * object owns its component and deletes itself when its last reference is released.
 */
#include "com/export_object.h"

#include <array>

#include "com/abi_types.h"
#include "com/com_interface.h"
#include "com/com_object.h"
#include "com/dispatch_slots.h"
#include "com/dispatch_support.h"
#include "frame/vocabularies.h"
#include "platform/error_info.h"

namespace tabulo::com {
namespace {

using platform::HRESULT;
using platform::Variant;

// Each DISPID is the index of its name in kMemberNames, and the first two are the only members of
// a non-Office component, so both lists must keep this order.
enum DispId : DISPID {
  kPropertiesXml = 0,
  kExport = 1,
  kCopyHtmlToClipboard = 2,
  kGetTextFromHtml = 3,
  kExportLcid = 4,
  kConvertLocaleStringToDouble = 5,
  kGetErrorCode = 6
};

constexpr std::array<std::string_view, 7> kMemberNames = {
    "PropertiesXml",   "Export",     "CopyHTMLToClipboard",
    "GetTextFromHTML", "ExportLCID", "ConvertLocaleStringToDouble",
    "GetErrorCode"};

// A BSTR that does not convert to UTF-8 is rejected with E_INVALIDARG.
HRESULT TextArgument(BSTR text, std::string* out) {
  std::optional<std::string> utf8 = BstrText(text);
  if (!utf8) return platform::E_INVALIDARG;
  *out = std::move(*utf8);
  return platform::S_OK;
}

HRESULT ReturnText(const std::string& text, BSTR* out) {
  *out = AllocBstr(text);
  return *out == nullptr ? platform::E_OUTOFMEMORY : platform::S_OK;
}

class ExportObject final : public ComObject<ExportObject> {
 public:
  ExportObject(ComModule& module, std::unique_ptr<frame::CExport> component)
      : ComObject(module, component->Info().interface_id), component_(std::move(component)) {
    // The table is chosen once here; in the plain table the Office-only slots are left null.
    interface_.lpVtbl = component_->Info().is_office ? &kOfficeVtbl : &kVtbl;
  }

  IUnknown* Interface() { return reinterpret_cast<IUnknown*>(&interface_); }

  HRESULT GetPropertiesXml(BSTR* xml) {
    if (xml == nullptr) return platform::E_POINTER;
    std::string text;
    HRESULT hr = component_->get_PropertiesXml(&text);
    return platform::Failed(hr) ? hr : ReturnText(text, xml);
  }
  HRESULT PutPropertiesXml(BSTR xml) {
    std::string text;
    HRESULT hr = TextArgument(xml, &text);
    return platform::Failed(hr) ? hr : component_->put_PropertiesXml(text.c_str());
  }
  HRESULT Export(BSTR tables_xml, VARIANT* result) {
    std::string text;
    HRESULT hr = TextArgument(tables_xml, &text);
    if (platform::Failed(hr)) return hr;
    Variant value;
    // Without a result slot the component gets null and so is not asked for a value.
    hr = component_->Export(text.c_str(), result == nullptr ? nullptr : &value);
    if (platform::Succeeded(hr) && result != nullptr) ToAbi(value, result);
    return hr;
  }
  HRESULT CopyHtmlToClipboard(BSTR html) {
    std::string text;
    HRESULT hr = TextArgument(html, &text);
    return platform::Failed(hr) ? hr : component_->CopyHTMLToClipboard(text.c_str());
  }
  HRESULT GetTextFromHtml(BSTR html, BSTR* out) {
    if (out == nullptr) return platform::E_POINTER;
    *out = nullptr;
    std::string text;
    HRESULT hr = TextArgument(html, &text);
    if (platform::Failed(hr)) return hr;
    std::optional<std::string> converted;
    // When TextArgument accepts a null BSTR, the component still gets a null pointer rather than
    // empty text.
    hr = component_->GetTextFromHTML(html == nullptr ? nullptr : text.c_str(), &converted);
    // When the component returns no text, the call succeeds with *out still null.
    return platform::Failed(hr) || !converted ? hr : ReturnText(*converted, out);
  }
  HRESULT GetExportLcid(std::int32_t* lcid) { return component_->get_ExportLCID(lcid); }
  HRESULT PutExportLcid(std::int32_t lcid) { return component_->put_ExportLCID(lcid); }
  HRESULT ConvertLocaleStringToDouble(BSTR text, VARIANT* result) {
    // Unlike Export, this call requires a result slot.
    if (result == nullptr) return platform::E_POINTER;
    std::string utf8;
    HRESULT hr = TextArgument(text, &utf8);
    if (platform::Failed(hr)) return hr;
    Variant value;
    hr = component_->ConvertLocaleStringToDouble(utf8.c_str(), &value);
    return platform::Failed(hr) ? hr : ToAbi(value, result);
  }
  HRESULT GetErrorCode(std::int32_t* code) { return component_->GetErrorCode(code); }

  HRESULT GetIdsOfNames(OLECHAR** names, std::uint32_t count, DISPID* ids) {
    // A non-Office component knows only the first two names, so ExportLCID, for one, is then an
    // unknown name.
    std::size_t members = component_->Info().is_office ? kMemberNames.size() : 2;
    return IdsOfNames(names, count, ids, [members](std::string_view name) -> std::optional<DISPID> {
      for (std::size_t i = 0; i < members; ++i) {
        // Matching ignores ASCII case, so export resolves to 1.
        if (frame::EqualsAsciiIgnoringCase(name, kMemberNames[i])) return static_cast<DISPID>(i);
      }
      return std::nullopt;
    });
  }

  HRESULT Invoke(DISPID dispid, std::uint16_t flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, std::uint32_t* arg_error) {
    // Error information left from an earlier call is cleared, so InvokeResult reports only what
    // this call set.
    platform::ClearErrorInfo();
    // The result is reset first, so a failed member leaves an empty VARIANT.
    if (result != nullptr) *result = VARIANT{};
    InvokeArguments arguments(params, arg_error);
    return InvokeResult(InvokeMember(dispid, flags, arguments, result), exception);
  }

 private:
  HRESULT InvokeMember(DISPID dispid, std::uint16_t flags, const InvokeArguments& arguments,
                       VARIANT* result) {
    // Only PropertiesXml and ExportLCID look at the put flag; every other member runs the same way
    // whatever the flags say.
    bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
    if (dispid == kPropertiesXml)
      return put ? PutText(arguments, &frame::IExport::put_PropertiesXml) : GetXml(result);
    if (dispid == kExport) return InvokeTextToValue(arguments, &frame::CExport::Export, result);
    // From here on the members are Office-only; a plain component refuses them as not found, like
    // any unknown DISPID.
    if (!component_->Info().is_office) return platform::DISP_E_MEMBERNOTFOUND;
    switch (dispid) {
      case kCopyHtmlToClipboard:
        return PutText(arguments, &frame::IOfficeExport::CopyHTMLToClipboard);
      case kGetTextFromHtml:
        return InvokeGetText(arguments, result);
      case kExportLcid:
        return put ? PutLcid(arguments) : GetNumber(&frame::CExport::get_ExportLCID, result);
      case kConvertLocaleStringToDouble:
        return InvokeTextToValue(arguments, &frame::CExport::ConvertLocaleStringToDouble, result);
      case kGetErrorCode:
        return GetNumber(&frame::CExport::GetErrorCode, result);
      default:
        return platform::DISP_E_MEMBERNOTFOUND;
    }
  }

  template <typename Member>
  HRESULT PutText(const InvokeArguments& arguments, Member member) {
    std::string text;
    HRESULT hr = arguments.Text(0, &text);
    // The member pointer is applied to the owned component, so members of IExport and
    // IOfficeExport both reach the same object.
    return platform::Failed(hr) ? hr : ((*component_).*member)(text.c_str());
  }
  HRESULT GetXml(VARIANT* result) {
    std::string xml;
    HRESULT hr = component_->get_PropertiesXml(&xml);
    return platform::Failed(hr) ? hr : SetResult(result, Variant::FromString(std::move(xml)));
  }
  // Export and ConvertLocaleStringToDouble: a text in, a value out.
  template <typename Member>
  HRESULT InvokeTextToValue(const InvokeArguments& arguments, Member member, VARIANT* result) {
    std::string text;
    HRESULT hr = arguments.Text(0, &text);
    if (platform::Failed(hr)) return hr;
    Variant value;
    hr = ((*component_).*member)(text.c_str(), &value);
    return platform::Failed(hr) ? hr : SetResult(result, value);
  }
  HRESULT InvokeGetText(const InvokeArguments& arguments, VARIANT* result) {
    std::string text;
    HRESULT hr = arguments.Text(0, &text);
    if (platform::Failed(hr)) return hr;
    std::optional<std::string> converted;
    hr = component_->GetTextFromHTML(text.c_str(), &converted);
    if (platform::Failed(hr)) return hr;
    // No text comes back as a null VARIANT, whereas the function-table path leaves the BSTR null.
    return SetResult(result, converted ? Variant::FromString(std::move(*converted)) : Variant::Null());
  }
  HRESULT PutLcid(const InvokeArguments& arguments) {
    std::int32_t lcid = 0;
    // The argument goes through ChangeType to I4; a failed conversion is charged to argument 0.
    HRESULT hr = arguments.Integer(0, &lcid);
    return platform::Failed(hr) ? hr : component_->put_ExportLCID(lcid);
  }
  template <typename Member>
  HRESULT GetNumber(Member member, VARIANT* result) {
    std::int32_t number = 0;
    HRESULT hr = ((*component_).*member)(&number);
    return platform::Failed(hr) ? hr : SetResult(result, Variant::FromI4(number));
  }
  static ExportObject& Of(IExport* self) { return ObjectOf<ExportObject, IExportVtbl>(self); }
  static IExportVtbl MakeVtbl(bool office);
  static const IExportVtbl kVtbl;
  static const IExportVtbl kOfficeVtbl;

  ComInterface<IExportVtbl, ExportObject> interface_{nullptr, this};
  std::unique_ptr<frame::CExport> component_;
};

IExportVtbl ExportObject::MakeVtbl(bool office) {
  IExportVtbl table{};
  // The dispatch slots come first; the interface's own slots follow, and a non-Office table stops
  // after Export.
  FillDispatchSlots<ExportObject, IExportVtbl, IExport>(table);
  table.get_PropertiesXml = [](IExport* self, BSTR* xml) { return Of(self).GetPropertiesXml(xml); };
  table.put_PropertiesXml = [](IExport* self, BSTR xml) { return Of(self).PutPropertiesXml(xml); };
  table.Export = [](IExport* self, BSTR tables, VARIANT* result) { return Of(self).Export(tables, result); };
  if (!office) return table;
  table.CopyHTMLToClipboard = [](IExport* self, BSTR html) { return Of(self).CopyHtmlToClipboard(html); };
  table.GetTextFromHTML = [](IExport* self, BSTR html, BSTR* text) {
    return Of(self).GetTextFromHtml(html, text);
  };
  table.get_ExportLCID = [](IExport* self, std::int32_t* lcid) { return Of(self).GetExportLcid(lcid); };
  table.put_ExportLCID = [](IExport* self, std::int32_t lcid) { return Of(self).PutExportLcid(lcid); };
  table.ConvertLocaleStringToDouble = [](IExport* self, BSTR text, VARIANT* result) {
    return Of(self).ConvertLocaleStringToDouble(text, result);
  };
  table.GetErrorCode = [](IExport* self, std::int32_t* code) { return Of(self).GetErrorCode(code); };
  return table;
}

// Both tables are built once during static initialisation, and each object points at one of them.
const IExportVtbl ExportObject::kVtbl = MakeVtbl(false);
const IExportVtbl ExportObject::kOfficeVtbl = MakeVtbl(true);

}  // namespace

IUnknown* NewExportObject(ComModule& module, std::unique_ptr<frame::CExport> component) {
  // The caller gets the object's initial reference; ownership passes from the unique_ptr to the
  // reference count, and the last Release deletes the object.
  return std::make_unique<ExportObject>(module, std::move(component)).release()->Interface();
}

}  // namespace tabulo::com
