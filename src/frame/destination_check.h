#pragma once

#include "platform/hresult.h"

namespace tabulo::frame {

class CExport;

enum class DestinationAnswer {
  kGoOn,      // write the export
  kDeclined,  // the user chose not to replace the file: end without output
};

// Settles the Destination before anything is written: the chart template of
// the Office exports, the folder, the default extension, the replace rules,
// and the default file when none is given.
platform::HRESULT CheckDestination(CExport& component, DestinationAnswer* answer);

// Settles the Destination's name alone, as the export would: the default
// file when none is given, the default extension added. Nothing is checked
// against files that exist, so a plan can name what the export would write.
platform::HRESULT ResolveDestinationName(CExport& component);

}  // namespace tabulo::frame
