#pragma once

#include <memory>

#include "frame/cnx_format.h"

namespace tabulo::frame {

// The formatter of a component's messages. Webline's looks for each message
// in the host's message libraries first (CNXError); the other components
// take theirs from their string tables alone.
std::unique_ptr<CNXFormat> MakeMessageFormatter(const ComponentInfo& component,
                                                HRESULT result = platform::E_FAIL);

}  // namespace tabulo::frame
