#pragma once

#include "com/com_module.h"

namespace tabulo::com {

// Webline's Renderer class behind IRenderer, reached through IDispatch by
// the members' dispatch ids.
IUnknown* NewRendererObject(ComModule& module);

}  // namespace tabulo::com
