/*
 * Converts an HTML fragment into lines of formatted runs. ParseFragment builds a gumbo tree as
 * though the text sat inside a body. TreeWalk goes through it depth-first with its own stack; each
 * frame carries the TextRun format inherited by its children, which FormatInside computes on
 * entry. LineCollector takes the text and the line breaks: it collapses white space, merges
 * adjacent runs of equal format and trims line ends. Block elements close the current paragraph on
 * entry and on exit, BR ends a line, and elements that show nothing are skipped along with their
 * children.
 */
#include "scripts/shared/html_runs.h"

#include <gumbo.h>

#include <array>
#include <memory>
#include <string>

#include "scripts/shared/html_font_attributes.h"

namespace tabulo::scripts {
namespace {

struct OutputDeleter {
  // Gumbo output must be freed with gumbo_destroy_output, which unique_ptr calls when the
  // ParsedHtml goes out of scope.
  void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};
using ParsedHtml = std::unique_ptr<GumboOutput, OutputDeleter>;

ParsedHtml ParseFragment(std::string_view html) {
  GumboOptions options = kGumboDefaultOptions;
  // Pasted HTML lands in a body; errors are not wanted, only the tree.
  options.fragment_context = GUMBO_TAG_BODY;
  options.max_errors = 0;
  // The length is passed explicitly, so the view needs no null terminator.
  return ParsedHtml(gumbo_parse_with_options(&options, html.data(), html.size()));
}

bool IsBlock(GumboTag tag) {
  constexpr std::array<GumboTag, 17> kBlocks = {
      GUMBO_TAG_P,     GUMBO_TAG_DIV,        GUMBO_TAG_H1,  GUMBO_TAG_H2,     GUMBO_TAG_H3, GUMBO_TAG_H4,
      GUMBO_TAG_H5,    GUMBO_TAG_H6,         GUMBO_TAG_LI,  GUMBO_TAG_UL,     GUMBO_TAG_OL, GUMBO_TAG_TR,
      GUMBO_TAG_TABLE, GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_PRE, GUMBO_TAG_CENTER, GUMBO_TAG_DL};
  for (GumboTag block : kBlocks) {
    if (block == tag) return true;
  }
  return false;
}

bool ShowsNothing(GumboTag tag) {
  return tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_HEAD ||
         tag == GUMBO_TAG_TITLE || tag == GUMBO_TAG_TEMPLATE;
}

std::optional<std::string_view> AttributeOf(const GumboElement& element, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
  if (attribute == nullptr) return std::nullopt;
  // The view points into the parse tree and is valid only while the ParsedHtml lives.
  return std::string_view(attribute->value);
}

// Returns the format for the element's children: a copy of the parent's, with B/STRONG, I/EM or U
// switched on. Nothing switches a flag off, so nesting only adds formatting.
TextRun FormatInside(const GumboElement& element, TextRun format) {
  switch (element.tag) {
    case GUMBO_TAG_B:
    case GUMBO_TAG_STRONG:
      format.bold = true;
      break;
    case GUMBO_TAG_I:
    case GUMBO_TAG_EM:
      format.italic = true;
      break;
    case GUMBO_TAG_U:
      format.underline = true;
      break;
    default:
      break;
  }
  // FONT overrides only the members it parses; a bad size or colour keeps the inherited value, and
  // a face made only of spaces or tabs is ignored.
  if (element.tag != GUMBO_TAG_FONT) return format;
  if (auto face = AttributeOf(element, "face");
      face && face->find_first_not_of(" \t") != std::string_view::npos) {
    format.font_name = std::string(*face);
  }
  if (auto size = AttributeOf(element, "size")) {
    if (auto points = HtmlFontSizePoints(*size)) format.size = points;
  }
  if (auto colour = AttributeOf(element, "color")) {
    if (auto rgb = HtmlColour(*colour)) format.colour = rgb;
  }
  return format;
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool SameFormat(const TextRun& a, const TextRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.colour == b.colour &&
         a.size == b.size && a.font_name == b.font_name;
}

// Gathers text into lines as a browser lays it out.
class LineCollector {
 public:
  // Closes the last line, then drops empty lines at both ends; empty lines between text, such as
  // those from two BRs, stay.
  std::vector<RunLine> Finish() {
    EndLine();
    while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
    std::size_t first = 0;
    while (first < lines_.size() && lines_[first].empty()) ++first;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(first));
    return std::move(lines_);
  }

  void AddText(std::string_view text, const TextRun& format) {
    std::string collapsed;
    for (char c : text) {
      if (!IsWhiteSpace(c)) {
        collapsed += c;
      } else if (!collapsed.empty() ? collapsed.back() != ' ' : !AtLineStartOrAfterSpace()) {
        collapsed += ' ';
      }
    }
    if (collapsed.empty()) return;
    // Text in the same format extends the last run, so "<b>a</b><b>b</b>" yields one run "ab".
    if (!line_.empty() && SameFormat(line_.back(), format)) {
      line_.back().text += collapsed;
      return;
    }
    TextRun run = format;
    run.text = std::move(collapsed);
    line_.push_back(std::move(run));
  }

  // A line is pushed even when it is empty, which is how BR produces blank lines.
  void EndLine() {
    TrimLine();
    lines_.push_back(std::move(line_));
    line_.clear();
  }

  // A block starts and ends on a line of its own, without adding empty lines.
  void EndParagraph() {
    TrimLine();
    // Only a line that still has text is closed, so adjacent or nested blocks add no empty lines.
    if (!line_.empty()) EndLine();
  }

 private:
  bool AtLineStartOrAfterSpace() const {
    return line_.empty() || line_.back().text.empty() || line_.back().text.back() == ' ';
  }

  // Trailing blanks of a line are not shown.
  void TrimLine() {
    // Strips trailing spaces from the last run, drops runs that become empty, and works back until
    // some text remains.
    while (!line_.empty()) {
      std::string& text = line_.back().text;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      if (!text.empty()) break;
      line_.pop_back();
    }
  }

  std::vector<RunLine> lines_;
  RunLine line_;
};

// Walks the tree with a stack of its own, so that a fragment nested a
// hundred thousand levels deep costs memory, not the call stack.
class TreeWalk {
 public:
  explicit TreeWalk(LineCollector& lines) : lines_(lines) {}

  // The top frame is fetched anew on each step because Visit may push a frame. A frame is left
  // only after all its children have been visited.
  void Run(const GumboNode& root) {
    // The root starts with the default format, where no flags are set.
    Enter(root, TextRun{});
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      const GumboVector& children = frame.node->v.element.children;
      if (frame.next_child == children.length) {
        Leave(frame);
        continue;
      }
      // next_child is advanced before the visit, so the frame resumes at the following child.
      const auto* child = static_cast<const GumboNode*>(children.data[frame.next_child++]);
      Visit(*child, frame.format);
    }
  }

 private:
  struct Frame {
    const GumboNode* node;
    TextRun format;
    // Index of the next child to visit.
    unsigned int next_child = 0;
  };

  void Visit(const GumboNode& node, const TextRun& format) {
    switch (node.type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
      case GUMBO_NODE_CDATA:
        // Text, white space and CDATA all go through the same collapsing, while comments and other
        // node types show nothing.
        lines_.AddText(node.v.text.text, format);
        break;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE:
        VisitElement(node, format);
        break;
      default:
        break;
    }
  }

  void VisitElement(const GumboNode& node, const TextRun& format) {
    const GumboTag tag = node.v.element.tag;
    if (tag == GUMBO_TAG_BR) {
      // BR ends the line even when it is empty, so two BRs give an empty line.
      lines_.EndLine();
      return;
    }
    // The children of skipped elements are never pushed, so their text never reaches the
    // collector.
    if (ShowsNothing(tag)) return;
    Enter(node, FormatInside(node.v.element, format));
  }

  void Enter(const GumboNode& node, TextRun format) {
    // A block's paragraph break comes before its frame is pushed, and the matching break comes in
    // Leave after its last child.
    if (IsBlock(node.v.element.tag)) lines_.EndParagraph();
    stack_.push_back(Frame{&node, std::move(format)});
  }

  void Leave(const Frame& frame) {
    if (IsBlock(frame.node->v.element.tag)) lines_.EndParagraph();
    stack_.pop_back();
  }

  LineCollector& lines_;
  std::vector<Frame> stack_;
};

}  // namespace

std::vector<RunLine> HtmlToRunLines(std::string_view html) {
  // Empty input returns no lines without being parsed.
  if (html.empty()) return {};
  ParsedHtml parsed = ParseFragment(html);
  LineCollector lines;
  // A failed parse or a root that is not an element leaves the collector empty, and Finish then
  // returns no lines.
  if (parsed && parsed->root != nullptr && parsed->root->type == GUMBO_NODE_ELEMENT) {
    TreeWalk(lines).Run(*parsed->root);
  }
  return lines.Finish();
}

}  // namespace tabulo::scripts
