/*
 * Implements the renderer's binary object: a ComObject that owns an html::CRenderer and exposes it
 * both through IDispatch and through IRenderer's own property slots. Late-bound callers go from
 * GetIdsOfNames to Invoke, which routes by dispatch id to a property get, a property put or
 * Render. Early-bound callers enter through the static slot functions in kVtbl, which find the
 * object with Of and reach the same Get, Put and Render helpers. Before the renderer is touched,
 * each path calls Ready, so a renderer that failed to build makes those calls fail with its
 * creation result.
 */
#include "com/renderer_object.h"

#include <memory>

#include "com/abi_types.h"
#include "com/com_interface.h"
#include "com/com_object.h"
#include "com/dispatch_slots.h"
#include "com/dispatch_support.h"
#include "html/renderer.h"
#include "html/renderer_identity.h"
#include "html/renderer_properties.h"
#include "platform/error_info.h"

namespace tabulo::com {
namespace {

using platform::HRESULT;
using platform::Variant;

class RendererObject final : public ComObject<RendererObject> {
 public:
  explicit RendererObject(ComModule& module) : ComObject(module, html::kIRendererId) {}

  // Callers hold the address of interface_, and Of turns that pointer back into this object.
  IUnknown* Interface() { return reinterpret_cast<IUnknown*>(&interface_); }

  HRESULT GetIdsOfNames(OLECHAR** names, std::uint32_t count, DISPID* ids) {
    // Names are mapped to dispatch ids by html::RendererDispId.
    return IdsOfNames(names, count, ids, [](std::string_view name) { return html::RendererDispId(name); });
  }

  HRESULT Invoke(DISPID dispid, std::uint16_t flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, std::uint32_t* arg_error) {
    // The result is cleared before anything can fail, so on a failure return the caller sees an
    // empty VARIANT rather than earlier contents.
    if (result != nullptr) *result = VARIANT{};
    HRESULT hr = Ready();
    if (platform::Failed(hr)) return hr;
    InvokeArguments arguments(params, arg_error);
    return InvokeResult(InvokeMember(dispid, flags, arguments, result), exception);
  }

 private:
  // Clears pending error info so that what is reported afterwards comes from this call, then
  // returns how the construction of renderer_ went.
  HRESULT Ready() {
    platform::ClearErrorInfo();
    return renderer_.CreationResult();
  }

  HRESULT InvokeMember(DISPID dispid, std::uint16_t flags, const InvokeArguments& arguments,
                       VARIANT* result) {
    // Render is matched by dispid alone, so it is invoked whatever the flags say.
    if (dispid == html::kDispIdRender) return InvokeRender(arguments, result);
    Variant value;
    // A call with the property-put bit set is a put that takes its new value from argument 0.
    // Every other flag combination, including a plain method call, reads the property.
    if ((flags & DISPATCH_PROPERTYPUT) != 0) {
      HRESULT hr = arguments.Value(0, &value);
      return platform::Failed(hr) ? hr : renderer_.PutProperty(dispid, value);
    }
    HRESULT hr = renderer_.GetProperty(dispid, &value);
    return platform::Failed(hr) ? hr : SetResult(result, value);
  }

  HRESULT InvokeRender(const InvokeArguments& arguments, VARIANT* result) {
    std::string tables;
    HRESULT hr = arguments.Text(0, &tables);
    if (platform::Failed(hr)) return hr;
    Variant output;
    // The output argument is optional: when argument 1 is absent, output stays an empty Variant,
    // which Render treats as having no path.
    if (arguments.Has(1)) hr = arguments.Value(1, &output);
    return platform::Failed(hr) ? hr : Render(tables, output, result);
  }

  // An output path writes the page there; without one (omitted, empty or
  // null) the page comes back as text.
  HRESULT Render(const std::string& tables, const Variant& output, VARIANT* result) {
    html::RenderOutput target;
    // Only a non-empty string selects a file, so a number or any other non-string type also
    // returns the page as text.
    if (output.type() == platform::VarType::Bstr && !output.string().empty()) {
      target = std::filesystem::path(output.string());
    }
    Variant page;
    HRESULT hr = renderer_.Render(tables, target, &page);
    return platform::Failed(hr) ? hr : SetResult(result, page);
  }

  // Reads through the same GetProperty that Invoke uses, then converts the value to the slot's
  // type, so a long slot gets a long whatever type the renderer stored, provided ChangeType can
  // convert it.
  HRESULT Get(DISPID dispid, platform::VarType type, Variant* value) {
    HRESULT hr = Ready();
    Variant stored;
    if (platform::Succeeded(hr)) hr = renderer_.GetProperty(dispid, &stored);
    return platform::Failed(hr) ? hr : platform::ChangeType(stored, type, *value);
  }
  HRESULT Put(DISPID dispid, const Variant& value) {
    HRESULT hr = Ready();
    return platform::Failed(hr) ? hr : renderer_.PutProperty(dispid, value);
  }

  // The members of IRenderer's own table, one instance per property.
  template <DISPID Id>
  static HRESULT GetNumber(IRenderer* self, std::int32_t* value) {
    if (value == nullptr) return platform::E_POINTER;
    Variant number;
    HRESULT hr = Of(self).Get(Id, platform::VarType::I4, &number);
    if (platform::Succeeded(hr)) *value = number.i4();
    return hr;
  }
  template <DISPID Id>
  static HRESULT PutNumber(IRenderer* self, std::int32_t value) {
    return Of(self).Put(Id, Variant::FromI4(value));
  }
  template <DISPID Id>
  static HRESULT GetText(IRenderer* self, BSTR* value) {
    if (value == nullptr) return platform::E_POINTER;
    *value = nullptr;
    Variant text;
    HRESULT hr = Of(self).Get(Id, platform::VarType::Bstr, &text);
    if (platform::Failed(hr)) return hr;
    *value = AllocBstr(text.string());
    // A null result from AllocBstr is reported as an allocation failure.
    return *value == nullptr ? platform::E_OUTOFMEMORY : platform::S_OK;
  }
  template <DISPID Id>
  static HRESULT PutText(IRenderer* self, BSTR value) {
    // A BSTR that BstrText cannot turn into text is rejected as an invalid argument before the
    // renderer is reached.
    std::optional<std::string> text = BstrText(value);
    if (!text) return platform::E_INVALIDARG;
    return Of(self).Put(Id, Variant::FromString(std::move(*text)));
  }
  static HRESULT RenderSlot(IRenderer* self, BSTR tables_xml, VARIANT output, VARIANT* result) {
    if (result != nullptr) *result = VARIANT{};
    std::optional<std::string> tables = BstrText(tables_xml);
    Variant target;
    // An omitted optional VARIANT arrives as VT_ERROR with DISP_E_PARAMNOTFOUND. That case leaves
    // target empty, so Render returns the page as text.
    bool omitted = output.vt == VT_ERROR && output.u.scode == platform::DISP_E_PARAMNOTFOUND;
    // The checks run in order: unreadable tables text, then conversion of the output, then Ready.
    // The first failure is returned and Render is not reached.
    HRESULT hr = !tables ? platform::E_INVALIDARG : omitted ? platform::S_OK : FromAbi(output, &target);
    if (platform::Succeeded(hr)) hr = Of(self).Ready();
    return platform::Failed(hr) ? hr : Of(self).Render(*tables, target, result);
  }

  static RendererObject& Of(IRenderer* self) { return ObjectOf<RendererObject, IRendererVtbl>(self); }
  static IRendererVtbl MakeVtbl();
  static const IRendererVtbl kVtbl;

  // Holds the shared table and a back pointer to this object. Its address is the IRenderer pointer
  // that callers receive.
  ComInterface<IRendererVtbl, RendererObject> interface_{&kVtbl, this};
  html::CRenderer renderer_;
};

IRendererVtbl RendererObject::MakeVtbl() {
  // Value-initialised, so any slot that is not assigned below stays null.
  IRendererVtbl table{};
  // The shared dispatch slots are filled first, and the assignments after it set IRenderer's own
  // members.
  FillDispatchSlots<RendererObject, IRendererVtbl, IRenderer>(table);
  table.get_Destination = &GetText<1>;
  table.put_Destination = &PutText<1>;
  table.get_PrintingPageBreak = &GetNumber<2>;
  table.put_PrintingPageBreak = &PutNumber<2>;
  table.get_DisplayOption = &GetNumber<3>;
  table.put_DisplayOption = &PutNumber<3>;
  table.get_LayoutStyle = &GetNumber<4>;
  table.put_LayoutStyle = &PutNumber<4>;
  table.get_PresentationStyle = &GetNumber<5>;
  table.put_PresentationStyle = &PutNumber<5>;
  table.get_Css = &GetText<6789>;
  table.get_DisplayLogo = &GetNumber<6>;
  table.put_DisplayLogo = &PutNumber<6>;
  table.get_DisplayAnnotations = &GetNumber<7>;
  table.put_DisplayAnnotations = &PutNumber<7>;
  table.get_UseElementLabels = &GetNumber<8>;
  table.put_UseElementLabels = &PutNumber<8>;
  table.get_UseVariableLabels = &GetNumber<9>;
  table.put_UseVariableLabels = &PutNumber<9>;
  table.get_EmbedCss = &GetNumber<10>;
  table.put_EmbedCss = &PutNumber<10>;
  table.get_CssLocation = &GetText<8889>;
  table.put_CssLocation = &PutText<8889>;
  table.get_CustomCss = &GetText<11>;
  table.put_CustomCss = &PutText<11>;
  table.get_UseFormattedLabels = &GetNumber<12>;
  table.put_UseFormattedLabels = &PutNumber<12>;
  table.get_UseStyles = &GetNumber<13>;
  table.put_UseStyles = &PutNumber<13>;
  table.get_ChartImageLocation = &GetText<14>;
  table.put_ChartImageLocation = &PutText<14>;
  table.get_HorizontalSideAxis = &GetNumber<15>;
  table.put_HorizontalSideAxis = &PutNumber<15>;
  table.get_IncludeElementIDs = &GetNumber<16>;
  table.put_IncludeElementIDs = &PutNumber<16>;
  table.get_IncludeTOC = &GetNumber<17>;
  table.put_IncludeTOC = &PutNumber<17>;
  table.get_ChartRowsAsSeries = &GetNumber<18>;
  table.put_ChartRowsAsSeries = &PutNumber<18>;
  table.get_ChartSpecialElements = &GetNumber<19>;
  table.put_ChartSpecialElements = &PutNumber<19>;
  table.get_TableName = &GetText<20>;
  table.put_TableName = &PutText<20>;
  table.get_RenderSingleTable = &GetNumber<21>;
  table.get_IncludeCellValues = &GetNumber<22>;
  table.put_IncludeCellValues = &PutNumber<22>;
  table.get_IncludeCategories = &GetNumber<23>;
  table.put_IncludeCategories = &PutNumber<23>;
  table.get_IncludeTitleBlock = &GetNumber<24>;
  table.put_IncludeTitleBlock = &PutNumber<24>;
  table.get_OutputBodyOnly = &GetNumber<25>;
  table.put_OutputBodyOnly = &PutNumber<25>;
  table.get_IndentOutput = &GetNumber<26>;
  table.put_IndentOutput = &PutNumber<26>;
  table.get_DisplaySeriesBase = &GetNumber<27>;
  table.put_DisplaySeriesBase = &PutNumber<27>;
  table.get_ChartType = &GetNumber<28>;
  table.put_ChartType = &PutNumber<28>;
  table.get_DisplayLastCategoryBase = &GetNumber<29>;
  table.put_DisplayLastCategoryBase = &PutNumber<29>;
  table.Render = &RenderSlot;
  table.get_DisplayTitle = &GetNumber<30>;
  table.put_DisplayTitle = &PutNumber<30>;
  table.get_FormatPercentageAxes = &GetNumber<31>;
  table.put_FormatPercentageAxes = &PutNumber<31>;
  table.get_ChartCellItem = &GetNumber<32>;
  table.put_ChartCellItem = &PutNumber<32>;
  table.get_ChartCategoryElements = &GetNumber<33>;
  table.put_ChartCategoryElements = &PutNumber<33>;
  return table;
}

// Built once during static initialisation and shared by every RendererObject.
const IRendererVtbl RendererObject::kVtbl = MakeVtbl();

}  // namespace

IUnknown* NewRendererObject(ComModule& module) {
  // The unique_ptr gives up ownership, so the object outlives this call and is reached only
  // through the returned interface pointer.
  return std::make_unique<RendererObject>(module).release()->Interface();
}

}  // namespace tabulo::com
