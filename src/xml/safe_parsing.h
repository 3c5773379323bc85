#pragma once

#include <memory>
#include <string>
#include <string_view>

struct _xmlDoc;
struct _xmlParserCtxt;
struct _xmlSAXHandler;

namespace tabulo::xml {

// Parser options used for every document: internal entities are expanded
// (within libxml2's amplification limits), while external entities, external
// DTDs and network access are refused.
int SafeParseOptions();

// Installs, once per process, an entity loader that refuses every external
// resource, so that no document can make the parser read a file or a URL.
void RefuseExternalResources();

// Deepest element nesting any reader accepts, as libxml2 allows for trees.
inline constexpr int kMaxDepth = 256;

// The first fatal error a parser meets (else its first error), which names
// the real fault; later errors are consequences of it.
struct FirstError {
  std::string message;
  int line = 0;
  int column = 0;
  bool fatal = false;
};

// Makes the parser context record its first error into `sink`.
void CaptureFirstError(void* parser_context, FirstError* sink);

struct ParserContextDeleter {
  void operator()(_xmlParserCtxt* context) const;  // frees a document left with it too
};
using ParserContext = std::unique_ptr<_xmlParserCtxt, ParserContextDeleter>;

// Where a sliced parser reads from; it must outlive the parse.
struct SliceSource {
  std::string_view rest;
};

// A parser context that reads the document in slices through the parser's
// input callbacks, as it reads a file: a large document needs no second
// copy, a parser reading from one memory block stops at its 10 MB lookup
// limit, and a push parser reports other errors at the end of the data than
// the ones a reader of the file would see. `sax` may be null (build a tree).
ParserContext NewSlicedParser(_xmlSAXHandler* sax, SliceSource& source);

struct RawDocumentDeleter {
  void operator()(_xmlDoc* document) const;
};
using RawDocument = std::unique_ptr<_xmlDoc, RawDocumentDeleter>;

// Reads a small document held in memory (a package part) into libxml2's
// own tree without external resources; null when it is not well-formed,
// with the reason in `error`.
RawDocument ReadRawDocument(std::string_view bytes, FirstError* error);

// The recorded reason with its line and column, or a generic one when the
// parser gave none.
std::string ReasonOf(const FirstError& error);

}  // namespace tabulo::xml
