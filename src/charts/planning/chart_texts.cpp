/*
 * Produces the texts shown on charts: variable and element labels with their markup stripped, the
 * nesting path above a variable, cell item type names and notes. The notes and the frequency text
 * are loaded from Webline's string table through Message, which fills the inserts into the loaded
 * pattern. A null heading stands for frequency in both label functions.
 */
#include "charts/planning/chart_texts.h"

#include <optional>
#include <vector>

#include "charts/planning/markup_stripper.h"
#include "frame/component_info.h"
#include "frame/string_table.h"
#include "platform/message_format.h"
#include "tables/caxis.h"
#include "tables/vocabularies.h"

namespace tabulo::charts {
namespace {

constexpr int kCategoryChartNoteId = 104;
constexpr int kSpecialChartNoteId = 105;
constexpr int kNoSuitableElementsId = 106;
constexpr int kFrequencyId = 107;

// A string missing from the table gives an empty pattern. If formatting fails, the pattern is
// returned with its inserts unfilled.
std::string Message(int id, std::vector<std::string> inserts = {}) {
  std::string pattern = frame::LoadString(frame::Component(frame::ComponentKind::kWebline), id).value_or("");
  return platform::FormatMessageText(pattern, inserts).value_or(pattern);
}

}  // namespace

std::string FrequencyText() { return Message(kFrequencyId); }

std::string VariableLabel(const tables::CAxisHeading* variable, bool use_variable_labels) {
  if (variable == nullptr) return FrequencyText();
  const tables::CAxis* model = variable->Variable();
  // A heading with no axis model falls back to the heading's own name.
  if (model == nullptr) return StripMarkup(variable->Name());
  // The axis label is used only when it is requested and non-empty; otherwise the axis name is
  // used.
  if (use_variable_labels && !model->Label().empty()) return StripMarkup(model->Label());
  return StripMarkup(model->Name());
}

std::string ElementLabel(const tables::CElementHeading* element) {
  if (element == nullptr) return FrequencyText();
  return StripMarkup(element->GetDisplayText());
}

std::string NestingContext(const tables::CAxisHeading* variable) {
  if (variable == nullptr) return {};
  // Built from the stripped text of each heading, so that one text that is
  // not markup leaves the markup of the others removed. A variable's text
  // follows its element's path after ", ", an element's follows its
  // variable's after ": ".
  std::string context;
  // For example, take variable V under element E1 of axis A, where A sits under element E0 of
  // top-level axis B. The loop builds "E1", then "A: E1", then "E0, A: E1", then "B: E0, A: E1",
  // and ends because B has no parent element.
  for (const tables::CElementHeading* element = variable->ParentElementHeading(); element != nullptr;) {
    context = context.empty() ? StripMarkup(element->GetDisplayText())
                              : StripMarkup(element->GetDisplayText()) + ", " + context;
    const tables::CAxisHeading* owner = element->ParentAxisHeading();
    // An element with no owning axis ends the path with its own text.
    if (owner == nullptr) break;
    context = StripMarkup(owner->GetDisplayText()) + ": " + context;
    element = owner->ParentElementHeading();
  }
  return context;
}

std::string PrefixedElementLabel(const tables::CElementHeading& element) {
  std::string label = ElementLabel(&element);
  // Only element labels are prefixed; axis names are left out, unlike in NestingContext. An
  // element E1 of axis A, where A sits under element E0, gives "E0, E1".
  for (const tables::CAxisHeading* variable = element.ParentAxisHeading(); variable != nullptr;) {
    const tables::CElementHeading* above = variable->ParentElementHeading();
    if (above == nullptr) break;
    label = ElementLabel(above) + ", " + label;
    variable = above->ParentAxisHeading();
  }
  return label;
}

std::string CellItemTypeText(std::int32_t code) {
  auto names = tables::CellItemTypeNames();
  // Negative or past-the-end codes give empty text rather than a lookup.
  if (code < 0 || static_cast<std::size_t>(code) >= names.size()) return {};
  return std::string(names[static_cast<std::size_t>(code)]);
}

std::string CategoryChartNote() { return Message(kCategoryChartNoteId); }

std::string SpecialChartNote() { return Message(kSpecialChartNoteId); }

std::string NoSuitableElementsNote(std::string_view nesting_context, std::string_view variable_name) {
  // The context is quoted only when it is non-empty. An empty context passes an empty insert, so
  // the message still receives two inserts.
  std::string context = nesting_context.empty() ? std::string() : "'" + std::string(nesting_context) + "'";
  return Message(kNoSuitableElementsId, {std::move(context), std::string(variable_name)});
}

}  // namespace tabulo::charts
