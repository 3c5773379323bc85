// Textline as a loadable module: its module object and class map.
#include "com/export_class.h"
#include "textline/textline_module.h"

namespace tabulo::deliverables::textline {

// Module object for Textline, with one exported class whose stage comes from CreateStage.
class CTextlineModule final : public com::ComModule {
 public:
  // The registration entry holds the component kind, the class id, the library name, the
  // description and the ProgID.
  CTextlineModule()
      : ComModule({com::ExportClass(frame::ComponentKind::kTextline, CreateStage)},
                  com::ExportRegistration(
                      {frame::ComponentKind::kTextline,
                       {0x6B1D2E35, 0x4C3A, 0x4F10, {0x9A, 0x51, 0x2E, 0x71, 0xC0, 0x3D, 0x11, 0x35}},
                       "TextlineLib",
                       "Ostra Tabulo Text Export Class",
                       "kvTextExport"})) {}
};

}  // namespace tabulo::deliverables::textline

// Function-local static, built on the first call with thread-safe initialisation and kept until
// exit.
tabulo::com::ComModule& tabulo::com::TheModule() {
  static deliverables::textline::CTextlineModule module;
  return module;
}
