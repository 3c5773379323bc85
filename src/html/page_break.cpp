#include "html/page_break.h"

namespace tabulo::html {

void WritePageBreak(CHtmlWriter& writer) {
  writer.BeginElement("P");
  // Both spellings: the older property for older browsers and print engines.
  writer.AddAttribute("style", "page-break-before: always; break-before: page");
  writer.StartElementWithAttributes();
  writer.EndElement("P");
}

}  // namespace tabulo::html
