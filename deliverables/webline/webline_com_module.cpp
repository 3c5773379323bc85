// Webline as a loadable module: its module object and class map, the
// Renderer first and then Export.
#include "com/export_class.h"
#include "com/renderer_object.h"
#include "html/renderer_identity.h"
#include "webline/webline_module.h"

namespace tabulo::deliverables::webline {
namespace {

// Starts from the export class's registration, then adds the Renderer class and its interface to
// the same registration.
com::ModuleRegistration WeblineRegistration() {
  com::ModuleRegistration registration =
      com::ExportRegistration({frame::ComponentKind::kWebline,
                               {0x6B1D2E31, 0x4C3A, 0x4F10, {0x9A, 0x51, 0x2E, 0x71, 0xC0, 0x3D, 0x11, 0x31}},
                               "WeblineLib",
                               "Ostra Tabulo HTML Export Class",
                               "kvHtmlExport"});
  // The Renderer is inserted at the front, so it is listed before the export class, matching the
  // order of the class map in CWeblineModule.
  registration.classes.insert(registration.classes.begin(),
                              {html::kRendererClassId, std::string(html::kRendererIndependentProgId),
                               std::string(html::kRendererDisplayName), false});
  // IRenderer is added to the registered interfaces alongside those that ExportRegistration
  // supplies.
  registration.interfaces.push_back({html::kIRendererId, "IRenderer"});
  return registration;
}

}  // namespace

// Module object for Webline, serving two classes from one module.
class CWeblineModule final : public com::ComModule {
 public:
  // The class map pairs the Renderer's class id with NewRendererObject, ahead of the export class
  // made by CreateStage.
  CWeblineModule()
      : ComModule({{html::kRendererClassId, com::NewRendererObject},
                   com::ExportClass(frame::ComponentKind::kWebline, CreateStage)},
                  WeblineRegistration()) {}
};

}  // namespace tabulo::deliverables::webline

// Function-local static, built on the first call with thread-safe initialisation.
tabulo::com::ComModule& tabulo::com::TheModule() {
  static deliverables::webline::CWeblineModule module;
  return module;
}
