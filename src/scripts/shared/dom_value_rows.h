#pragma once

#include <span>

#include "scripts/shared/value_rows.h"
#include "xml/document.h"

namespace tabulo::scripts {

// The values of the row elements of a loaded document, indexed once so that
// each lookup costs the same however many values a row holds.
ValueRows IndexValueRows(std::span<const xml::Node> rows);

}  // namespace tabulo::scripts
