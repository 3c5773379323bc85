/*
 * Picks the formatter class by component kind; both are built with message id 0 and the given
 * result.
 */
#include "frame/message_formatter.h"

#include "frame/cnx_error.h"

namespace tabulo::frame {

std::unique_ptr<CNXFormat> MakeMessageFormatter(const ComponentInfo& component, HRESULT result) {
  if (component.kind == ComponentKind::kWebline) return std::make_unique<CNXError>(component, 0, result);
  return std::make_unique<CNXFormat>(component, 0, result);
}

}  // namespace tabulo::frame
