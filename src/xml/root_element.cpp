/*
 * Finds the root element's local name with a SAX parse whose only callback is the namespace-aware
 * start handler. That handler records the first name and stops the parser, so the rest of the
 * document is not read. The search state travels through the context's _private field.
 */
#include "xml/root_element.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include "xml/safe_parsing.h"

namespace tabulo::xml {
namespace {

struct RootSearch {
  xmlParserCtxtPtr context = nullptr;
  std::optional<std::string> name;
};

void OnRoot(void* user_data, const xmlChar* local_name, const xmlChar*, const xmlChar*, int, const xmlChar**,
            int, int, const xmlChar**) {
  auto* context = static_cast<xmlParserCtxtPtr>(user_data);
  auto* search = static_cast<RootSearch*>(context->_private);
  // The guard keeps only the first name if another start event arrives before the stop takes
  // effect.
  if (search->name) return;
  search->name = reinterpret_cast<const char*>(local_name);
  xmlStopParser(context);
}

}  // namespace

std::optional<std::string> RootElementName(std::string_view document) {
  xmlSAXHandler sax{};
  xmlSAXVersion(&sax, 2);
  sax.startElementNs = OnRoot;
  sax.startElement = nullptr;
  SliceSource source{document};
  ParserContext context = NewSlicedParser(&sax, source);
  RootSearch search{context.get(), std::nullopt};
  context->_private = &search;
  // Errors are captured and then discarded, so a document that fails before its root element
  // leaves the name as nullopt.
  FirstError ignored;
  CaptureFirstError(context.get(), &ignored);
  xmlCtxtUseOptions(context.get(), SafeParseOptions());
  xmlParseDocument(context.get());
  return search.name;
}

}  // namespace tabulo::xml
