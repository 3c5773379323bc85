/*
 * Wraps libxml2 trees for parsing, navigation and XPath selection. Document::Parse builds a tree
 * through a sliced parser that uses the safe options and first-error capture, and owns the tree
 * through its deleter; Node is a non-owning handle onto one of its nodes. Selection goes through
 * Evaluate, which makes a fresh XPath context for each call and collects libxml2's error text
 * through a callback. Evaluate copies the node set into Node handles before the result object is
 * freed. Strings obtained from libxml2 are copied into std::string, and the libxml2 buffers are
 * freed.
 */
#include "xml/document.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include "xml/parse_error.h"
#include "xml/safe_parsing.h"

namespace tabulo::xml {
namespace {

const xmlChar* Chars(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

// A null pointer becomes an empty string. Otherwise the buffer is copied and then freed, so
// callers never hold libxml2 memory.
std::string TakeString(xmlChar* text) {
  if (text == nullptr) return {};
  std::string result(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return result;
}

struct XPathContextDeleter {
  void operator()(xmlXPathContextPtr context) const { xmlXPathFreeContext(context); }
};
struct XPathObjectDeleter {
  void operator()(xmlXPathObjectPtr object) const { xmlXPathFreeObject(object); }
};

// libxml2 reports XPath errors through a callback; keep the last message so
// that the exception can carry it.
void KeepXPathError(void* message, const xmlError* error) {
  // Only an error that carries text overwrites the message, so the last such error wins.
  if (error != nullptr && error->message != nullptr) {
    *static_cast<std::string*>(message) = error->message;
  }
}

std::vector<Node> Evaluate(xmlDocPtr doc, std::string_view xpath, xmlNodePtr context_node) {
  std::unique_ptr<xmlXPathContext, XPathContextDeleter> context(xmlXPathNewContext(doc));
  if (!context) throw std::bad_alloc();
  std::string message;
  // Errors raised during evaluation are written into the local message through userData.
  context->error = reinterpret_cast<xmlStructuredErrorFunc>(KeepXPathError);
  context->userData = &message;
  // Relative paths are evaluated against context_node, which is the document node for the
  // one-argument SelectNodes.
  context->node = context_node;
  // The view is copied to get the NUL-terminated string that libxml2 expects.
  std::string expression(xpath);
  std::unique_ptr<xmlXPathObject, XPathObjectDeleter> result(
      xmlXPathEvalExpression(Chars(expression), context.get()));
  if (!result) {
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw XPathError(message.empty() ? "Invalid XPath expression" : message);
  }
  // Numbers, strings and booleans are rejected; for example, count(//a) throws here.
  if (result->type != XPATH_NODESET) throw XPathError("The expression does not select nodes");
  std::vector<Node> nodes;
  // An empty node set may have a null nodesetval, and then the vector stays empty.
  if (result->nodesetval != nullptr) {
    nodes.reserve(static_cast<std::size_t>(result->nodesetval->nodeNr));
    // The handles point into the document rather than into the result, so they outlive the freeing
    // of the result.
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) nodes.emplace_back(result->nodesetval->nodeTab[i]);
  }
  return nodes;
}

}  // namespace

std::string Node::Name() const { return reinterpret_cast<const char*>(node_->name); }

std::string Node::Text() const { return TakeString(xmlNodeGetContent(node_)); }

std::optional<std::string> Node::Attribute(std::string_view name) const {
  // Non-element nodes have no attributes and give nullopt.
  if (node_->type != XML_ELEMENT_NODE) return std::nullopt;
  std::string key(name);
  // xmlHasProp separates an absent attribute (nullopt) from an empty one; TakeString turns an
  // empty or null content into "".
  xmlAttrPtr attribute = xmlHasProp(node_, Chars(key));
  if (attribute == nullptr) return std::nullopt;
  return TakeString(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute)));
}

void Node::ForEachAttribute(
    const std::function<void(std::string_view name, std::string_view value)>& visit) const {
  if (node_->type != XML_ELEMENT_NODE) return;
  for (xmlAttrPtr attribute = node_->properties; attribute != nullptr; attribute = attribute->next) {
    const std::string_view name(reinterpret_cast<const char*>(attribute->name));
    const xmlNode* text = attribute->children;
    // A value of one text node is read in place; one made of several nodes
    // (entity references kept as such) is put together first.
    if (text == nullptr) {
      visit(name, {});
    } else if (text->next == nullptr && text->type == XML_TEXT_NODE && text->content != nullptr) {
      // The view points into the tree without a copy and is valid for the call.
      visit(name, reinterpret_cast<const char*>(text->content));
    } else {
      // The temporary string lives until visit returns, which matches the rule that views last for
      // the call only.
      visit(name, TakeString(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute))));
    }
  }
}

std::optional<Node> Node::Parent() const {
  // The root element's parent is the document node, which is reported as nullopt.
  if (node_->parent == nullptr || node_->parent->type == XML_DOCUMENT_NODE) return std::nullopt;
  return Node(node_->parent);
}

std::vector<Node> Node::ChildElements() const {
  std::vector<Node> children;
  for (xmlNodePtr child = node_->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) children.emplace_back(child);
  }
  return children;
}

void Node::ReplaceFirstChildWithCData(std::string_view text) {
  xmlNodePtr cdata = xmlNewCDataBlock(node_->doc, reinterpret_cast<const xmlChar*>(text.data()),
                                      static_cast<int>(text.size()));
  if (cdata == nullptr) throw std::bad_alloc();
  if (node_->children == nullptr) {
    xmlAddChild(node_, cdata);
    return;
  }
  // The old first child is unlinked and freed, so a Node handle onto it must not be used
  // afterwards.
  xmlNodePtr old = xmlReplaceNode(node_->children, cdata);
  xmlFreeNode(old);
}

void Document::Deleter::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

// Parsed in slices (NewSlicedParser): lifting the parser's limits instead
// would lift the protections against entity expansion with them.
Document Document::Parse(std::string_view text) {
  // The source is a local and the parse finishes within this function, so it outlives the parser's
  // reads.
  SliceSource source{text};
  ParserContext context = NewSlicedParser(nullptr, source);
  FirstError first;
  CaptureFirstError(context.get(), &first);
  xmlCtxtUseOptions(context.get(), SafeParseOptions());
  // The text is UTF-8 whatever its declaration says (it was decoded on reading).
  xmlSwitchToEncoding(context.get(), xmlFindCharEncodingHandler("UTF-8"));
  xmlParseDocument(context.get());
  // Having no document, not being well-formed, or having any error code set each fails the parse,
  // which reports the first error and its line.
  if (context->myDoc == nullptr || context->wellFormed == 0 || context->errNo != 0) {
    throw ParseError(ReasonOf(first), first.line);
  }
  xmlDocPtr doc = context->myDoc;
  // Detaching myDoc keeps ParserContextDeleter from freeing the document that the returned
  // Document now owns.
  context->myDoc = nullptr;
  return Document(doc);
}

Node Document::Root() const { return Node(xmlDocGetRootElement(doc_.get())); }

std::vector<Node> Document::SelectNodes(std::string_view xpath) const {
  return Evaluate(doc_.get(), xpath, reinterpret_cast<xmlNodePtr>(doc_.get()));
}

std::vector<Node> Document::SelectNodes(std::string_view xpath, Node context) const {
  return Evaluate(doc_.get(), xpath, context.raw());
}

std::optional<Node> Document::SelectSingleNode(std::string_view xpath) const {
  std::vector<Node> nodes = SelectNodes(xpath);
  // The first node in document order is taken.
  if (nodes.empty()) return std::nullopt;
  return nodes.front();
}

std::optional<Node> Document::SelectSingleNode(std::string_view xpath, Node context) const {
  std::vector<Node> nodes = SelectNodes(xpath, context);
  if (nodes.empty()) return std::nullopt;
  return nodes.front();
}

std::string Document::Xml() const {
  xmlChar* buffer = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc_.get(), &buffer, &size, "UTF-8");
  // The dumped buffer is copied with its explicit size and then freed.
  std::string text(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
  xmlFree(buffer);
  return text;
}

}  // namespace tabulo::xml
