// Sheetline as a loadable module: its module object and class map.
#include "com/export_class.h"
#include "sheetline/sheetline_module.h"

namespace tabulo::deliverables::sheetline {

// Module object for Sheetline, with one exported class whose stage comes from CreateStage, plus
// that class's registration entry.
class CSheetlineModule final : public com::ComModule {
 public:
  // The registration entry holds the component kind, the class id, the library name, the
  // description and the ProgID.
  CSheetlineModule()
      : ComModule({com::ExportClass(frame::ComponentKind::kSheetline, CreateStage)},
                  com::ExportRegistration(
                      {frame::ComponentKind::kSheetline,
                       {0x6B1D2E34, 0x4C3A, 0x4F10, {0x9A, 0x51, 0x2E, 0x71, 0xC0, 0x3D, 0x11, 0x34}},
                       "SheetlineLib",
                       "Ostra Tabulo Excel Export Class",
                       "kvExcelExport"})) {}
};

}  // namespace tabulo::deliverables::sheetline

// Function-local static: it is built on the first call, its initialisation is thread-safe under
// the language rules, and it lives until the program exits.
tabulo::com::ComModule& tabulo::com::TheModule() {
  static deliverables::sheetline::CSheetlineModule module;
  return module;
}
