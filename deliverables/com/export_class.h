#pragma once

#include <functional>
#include <memory>
#include <string>

#include "com/com_module.h"
#include "frame/component_info.h"
#include "frame/export_stage.h"

namespace tabulo::com {

using StageFactory = std::function<std::unique_ptr<frame::ExportStage>()>;

// What sets one deliverable's registration apart from the others'.
struct ExportIdentity {
  frame::ComponentKind kind;
  platform::Guid type_library_id;
  std::string type_library_name;
  std::string description;       // "Ostra Tabulo Text Export Class"
  std::string table_export_key;  // "kvTextExport"
};

// The class-map entry of the component's Export class.
ClassEntry ExportClass(frame::ComponentKind kind, StageFactory create_stage);
// The registration of a deliverable whose only class is Export.
ModuleRegistration ExportRegistration(const ExportIdentity& identity);

}  // namespace tabulo::com
