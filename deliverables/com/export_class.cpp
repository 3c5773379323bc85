/*
 * Builds the class-map entry and the registration for a deliverable whose single class is the
 * Export component.
 */
#include "com/export_class.h"

#include "com/export_object.h"

namespace tabulo::com {

ClassEntry ExportClass(frame::ComponentKind kind, StageFactory create_stage) {
  const frame::ComponentInfo& info = frame::Component(kind);
  // info is captured by reference, and each object creation makes a new CExport with a fresh stage
  // from create_stage.
  return {info.class_id, [&info, create_stage](ComModule& module) {
            return NewExportObject(module, std::make_unique<frame::CExport>(info, create_stage()));
          }};
}

ModuleRegistration ExportRegistration(const ExportIdentity& identity) {
  const frame::ComponentInfo& info = frame::Component(identity.kind);
  // One class, one interface recorded under the name IExport, and one table-export entry keyed by
  // table_export_key with the display name and class id.
  return {identity.type_library_id,
          identity.type_library_name,
          {{info.class_id, std::string(info.independent_prog_id), identity.description, true}},
          {{info.interface_id, "IExport"}},
          {identity.table_export_key, std::string(info.display_name), info.class_id}};
}

}  // namespace tabulo::com
