/*
 * Sets up libxml2 parsing with external resources refused and errors recorded. Its parts are a
 * process-wide entity loader that returns nothing, the option flags, and a structured-error
 * callback that keeps the first fatal error (or else the first error) in a FirstError. That
 * FirstError is reached through the SAX handler's _private field. A parser context is fed from a
 * string_view through input callbacks, and ReadRawDocument parses small in-memory documents.
 */
#include "xml/safe_parsing.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <mutex>
#include <new>

namespace tabulo::xml {
namespace {

// Every external entity, external DTD subset or XInclude goes through the
// entity loader; answering "nothing" makes the parser report the reference
// instead of reading a file or a URL.
xmlParserInputPtr RefuseLoad(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void KeepFirstError(void* user_data, xmlErrorPtr error) {
  auto* context = static_cast<xmlParserCtxtPtr>(user_data);
  if (context == nullptr || context->sax == nullptr || error == nullptr) return;
  // Warnings are ignored; only errors and fatal errors are recorded.
  if (error->level < XML_ERR_ERROR) return;
  auto* sink = static_cast<FirstError*>(context->sax->_private);
  const bool fatal = error->level == XML_ERR_FATAL;
  // A recorded fatal error is never replaced, and a plain error is replaced only by a fatal one.
  // For example, an error followed by a fatal error keeps the fatal one.
  if (sink == nullptr || sink->fatal || (!sink->message.empty() && !fatal)) return;
  sink->message = error->message != nullptr ? error->message : "";
  // Trailing CR and LF are trimmed from the message.
  while (!sink->message.empty() && (sink->message.back() == '\n' || sink->message.back() == '\r')) {
    sink->message.pop_back();
  }
  sink->line = error->line;
  // For parser errors, libxml2 puts the column in int2.
  sink->column = error->int2;
  sink->fatal = fatal;
}

int ReadSlice(void* source, char* buffer, int length) {
  std::string_view& rest = static_cast<SliceSource*>(source)->rest;
  // Each call copies at most length bytes and advances rest. Returning 0 at the end ends the
  // input.
  const std::size_t size = std::min(rest.size(), static_cast<std::size_t>(length));
  std::copy_n(rest.data(), size, buffer);
  rest.remove_prefix(size);
  return static_cast<int>(size);
}

// There is nothing to close, because the source is not owned here.
int CloseSlices(void*) { return 0; }

}  // namespace

int SafeParseOptions() {
  return XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;
}

void RefuseExternalResources() {
  static std::once_flag once;
  // call_once makes concurrent first callers initialise the parser and loader only once.
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuseLoad);
  });
}

void CaptureFirstError(void* parser_context, FirstError* sink) {
  auto* context = static_cast<xmlParserCtxtPtr>(parser_context);
  // KeepFirstError finds the sink again through context->sax->_private.
  context->sax->_private = sink;
  context->sax->serror = KeepFirstError;
}

void ParserContextDeleter::operator()(xmlParserCtxtPtr context) const {
  // A document still held by the context is freed with it; Parse clears myDoc before this to keep
  // its own document.
  xmlFreeDoc(context->myDoc);
  context->myDoc = nullptr;
  xmlFreeParserCtxt(context);
}

ParserContext NewSlicedParser(xmlSAXHandlerPtr sax, SliceSource& source) {
  RefuseExternalResources();
  ParserContext context(
      xmlCreateIOParserCtxt(sax, nullptr, ReadSlice, CloseSlices, &source, XML_CHAR_ENCODING_NONE));
  if (!context) throw std::bad_alloc();
  return context;
}

void RawDocumentDeleter::operator()(xmlDocPtr document) const { xmlFreeDoc(document); }

RawDocument ReadRawDocument(std::string_view bytes, FirstError* error) {
  RefuseExternalResources();
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (context == nullptr) throw std::bad_alloc();
  CaptureFirstError(context, error);
  RawDocument document(xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR));
  // A null document or one that is not well-formed is reset and returned as null.
  const bool well_formed = document && context->wellFormed != 0;
  xmlFreeParserCtxt(context);
  if (!well_formed) document.reset();
  return document;
}

std::string ReasonOf(const FirstError& error) {
  if (error.message.empty()) return "The document is not well-formed XML.";
  return error.message + " (line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
         ")";
}

}  // namespace tabulo::xml
