#pragma once

#include "platform/ignoring_failure.h"

namespace tabulo::excel {

// The logic absorbs some failures of Excel's (settings refused on some chart
// types, page setup without a printer, ...) through the one helper.
using platform::IgnoringFailure;

}  // namespace tabulo::excel
