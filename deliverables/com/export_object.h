#pragma once

#include <memory>

#include "com/com_module.h"
#include "frame/cexport.h"

namespace tabulo::com {

// The Export class behind IExport (dual): the component with its binary
// interface, reference counted, holding the module while it lives. The
// Office members are in the table of the Office components only.
IUnknown* NewExportObject(ComModule& module, std::unique_ptr<frame::CExport> component);

}  // namespace tabulo::com
