// Docline as a loadable module: its module object and class map. Its stage
// is the frame's placeholder until the Word export is in this build.
#include "com/export_class.h"
#include "frame/export_stage.h"

namespace tabulo::deliverables::docline {

class CDoclineModule final : public com::ComModule {
 public:
  CDoclineModule()
      : ComModule({com::ExportClass(frame::ComponentKind::kDocline,
                                    [] { return std::make_unique<frame::UnavailableStage>(); })},
                  com::ExportRegistration(
                      {frame::ComponentKind::kDocline,
                       {0x6B1D2E32, 0x4C3A, 0x4F10, {0x9A, 0x51, 0x2E, 0x71, 0xC0, 0x3D, 0x11, 0x32}},
                       "DoclineLib",
                       "Ostra Tabulo Word Export Class",
                       "kvWordExport"})) {}
};

}  // namespace tabulo::deliverables::docline

tabulo::com::ComModule& tabulo::com::TheModule() {
  static deliverables::docline::CDoclineModule module;
  return module;
}
