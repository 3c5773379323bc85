// Slideline as a loadable module: its module object and class map. Its stage
// is the frame's placeholder until the PowerPoint export is in this build.
#include "com/export_class.h"
#include "frame/export_stage.h"

namespace tabulo::deliverables::slideline {

class CSlidelineModule final : public com::ComModule {
 public:
  CSlidelineModule()
      : ComModule({com::ExportClass(frame::ComponentKind::kSlideline,
                                    [] { return std::make_unique<frame::UnavailableStage>(); })},
                  com::ExportRegistration(
                      {frame::ComponentKind::kSlideline,
                       {0x6B1D2E33, 0x4C3A, 0x4F10, {0x9A, 0x51, 0x2E, 0x71, 0xC0, 0x3D, 0x11, 0x33}},
                       "SlidelineLib",
                       "Ostra Tabulo PowerPoint Export Class",
                       "kvPowerPointExport"})) {}
};

}  // namespace tabulo::deliverables::slideline

tabulo::com::ComModule& tabulo::com::TheModule() {
  static deliverables::slideline::CSlidelineModule module;
  return module;
}
