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

  IUnknown* Interface() { return reinterpret_cast<IUnknown*>(&interface_); }

  HRESULT GetIdsOfNames(OLECHAR** names, std::uint32_t count, DISPID* ids) {
    return IdsOfNames(names, count, ids, [](std::string_view name) { return html::RendererDispId(name); });
  }

  HRESULT Invoke(DISPID dispid, std::uint16_t flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, std::uint32_t* arg_error) {
    platform::ClearErrorInfo();
    if (result != nullptr) *result = VARIANT{};
    if (platform::Failed(renderer_.CreationResult())) return renderer_.CreationResult();
    InvokeArguments arguments(params, arg_error);
    return InvokeResult(InvokeMember(dispid, flags, arguments, result), exception);
  }

 private:
  HRESULT InvokeMember(DISPID dispid, std::uint16_t flags, const InvokeArguments& arguments,
                       VARIANT* result) {
    if (dispid == html::kDispIdRender) return Render(arguments, result);
    if ((flags & DISPATCH_PROPERTYPUT) != 0) {
      Variant value;
      HRESULT hr = arguments.Value(0, &value);
      return platform::Failed(hr) ? hr : renderer_.PutProperty(dispid, value);
    }
    Variant value;
    HRESULT hr = renderer_.GetProperty(dispid, &value);
    return platform::Failed(hr) ? hr : SetResult(result, value);
  }

  // An output path writes the page there; without one (omitted, empty or
  // null) the page comes back as text.
  HRESULT Render(const InvokeArguments& arguments, VARIANT* result) {
    std::string tables;
    HRESULT hr = arguments.Text(0, &tables);
    if (platform::Failed(hr)) return hr;
    html::RenderOutput output;
    Variant path;
    if (arguments.Has(1)) {
      hr = arguments.Value(1, &path);
      if (platform::Failed(hr)) return hr;
    }
    if (path.type() == platform::VarType::Bstr && !path.string().empty())
      output = std::filesystem::path(path.string());
    Variant page;
    hr = renderer_.Render(tables, output, &page);
    return platform::Failed(hr) ? hr : SetResult(result, page);
  }

  static RendererObject& Of(IDispatch* self) { return ObjectOf<RendererObject, IDispatchVtbl>(self); }
  static IDispatchVtbl MakeVtbl();
  static const IDispatchVtbl kVtbl;

  ComInterface<IDispatchVtbl, RendererObject> interface_{&kVtbl, this};
  html::CRenderer renderer_;
};

IDispatchVtbl RendererObject::MakeVtbl() {
  IDispatchVtbl table{};
  FillDispatchSlots<RendererObject, IDispatchVtbl, IDispatch>(table);
  return table;
}

const IDispatchVtbl RendererObject::kVtbl = MakeVtbl();

}  // namespace

IUnknown* NewRendererObject(ComModule& module) {
  return std::make_unique<RendererObject>(module).release()->Interface();
}

}  // namespace tabulo::com
