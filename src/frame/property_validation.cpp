/*
 * Checks a component's merged properties. Destination is replaced by its expanded full path, then
 * each vocabulary property of the component's kind is looked up, in table order. A value outside
 * its vocabulary is reset to the default before anything is reported, so the property holds the
 * default even when a failure comes back. ValidateAfterMerge stops at the first failed HRESULT.
 */
#include "frame/property_validation.h"

#include <string>

#include "frame/cexport.h"
#include "frame/report_error.h"
#include "frame/vocabularies.h"
#include "platform/files.h"

namespace tabulo::frame {
namespace {

using platform::Failed;
using platform::HRESULT;
using platform::S_OK;

constexpr std::size_t kMaxPath = 260;

// A vocabulary check of one property: which values are allowed, and the box
// and error texts that reject any other.
struct VocabularyRule {
  std::string_view property;
  std::span<const VocabularyEntry> (*vocabulary)();
  int box_id;    // 0: no box, no error; the default is restored silently
  int error_id;
  // When true, the property's name is passed to error_id as a second insert after the rejected
  // value.
  bool error_names_property;
};

// Webline also accepts "Variable Preview" and "No Chart" as chart types,
// which the chart-type vocabulary holds.
constexpr VocabularyRule kWeblineRules[] = {
    {"PresentationStyle", PresentationStyles, 1005, 2012, true},
    {"LayoutStyle", LayoutStyles, 1004, 2012, true},
    {"DisplayOption", DisplayOptions, 1003, 2012, true},
    {"ChartType", ChartTypes, 0, 0, false},
    {"ChartImageFormat", ChartImageFormats, 1009, 2012, true},
};
constexpr VocabularyRule kDoclineRules[] = {{"DisplayOption", DisplayOptions, 2022, 2021, false}};
constexpr VocabularyRule kSlidelineRules[] = {{"DisplayOption", DisplayOptions, 1008, 2014, true}};
constexpr VocabularyRule kSheetlineRules[] = {{"PrintingOption", PrintingOptions, 1003, 2011, false}};

std::span<const VocabularyRule> RulesOf(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::kWebline:
      return kWeblineRules;
    case ComponentKind::kDocline:
      return kDoclineRules;
    case ComponentKind::kSlideline:
      return kSlidelineRules;
    case ComponentKind::kSheetline:
      return kSheetlineRules;
    // Textline has no vocabulary rules; the empty span leaves only the destination check.
    case ComponentKind::kTextline:
      break;
  }
  return {};
}

HRESULT CheckDestinationPath(CExport& component) {
  CExportProperties& properties = component.Properties();
  std::string destination;
  HRESULT hr = properties.GetString("Destination", &destination);
  if (Failed(hr)) return hr;
  // An empty destination is left as it is and passes.
  if (destination.empty()) return S_OK;
  auto full = platform::ExpandFullPath(destination);
  // A path that cannot be expanded, or that expands to more than kMaxPath characters, is reset to
  // the default and fails with a warning showing the text as given.
  if (full && full->size() <= kMaxPath) return properties.SetString("Destination", *full);

  properties.ResetToDefault("Destination");
  const ComponentInfo& info = component.Info();
  return component.WarnAndFail(info.invalid_path_id, destination);
}

// A value restored silently is still told to a host that listens.
HRESULT NoteReplacement(CExport& component, std::string_view property, const std::string& value) {
  HostNotes* notes = component.HostServices().notes;
  std::string replacement;
  // The replacement is read after ResetToDefault, so the host hears both the rejected value and
  // the default. A failed read only skips the note; S_OK is returned either way.
  if (notes != nullptr && !Failed(component.Properties().GetString(property, &replacement))) {
    notes->ValueReplaced(property, value, replacement);
  }
  return S_OK;
}

HRESULT CheckVocabulary(CExport& component, const VocabularyRule& rule) {
  CExportProperties& properties = component.Properties();
  std::string value;
  HRESULT hr = properties.GetString(rule.property, &value);
  if (Failed(hr)) return hr;
  // Matched with ASCII case folding, so a value in any case passes unchanged.
  if (LookupVocabulary(rule.vocabulary(), value)) return S_OK;

  properties.ResetToDefault(rule.property);
  if (rule.box_id == 0) return NoteReplacement(component, rule.property, value);
  const ComponentInfo& info = component.Info();
  // The box appears only for interactive properties; the error is reported either way, and its
  // HRESULT is returned.
  if (properties.Interactive()) {
    std::unique_ptr<CNXFormat> box = MakeMessageFormatter(info);
    box->Format(rule.box_id, value);
    component.ShowMessage(box->GetText(), platform::BoxStyle::kWarning);
  }
  if (rule.error_names_property) return ReportMessage(info, rule.error_id, value, rule.property);
  return ReportMessage(info, rule.error_id, value);
}

}  // namespace

HRESULT ValidateAfterMerge(CExport& component) {
  HRESULT hr = CheckDestinationPath(component);
  if (Failed(hr)) return hr;
  for (const VocabularyRule& rule : RulesOf(component.Info().kind)) {
    hr = CheckVocabulary(component, rule);
    if (Failed(hr)) return hr;
  }
  return S_OK;
}

}  // namespace tabulo::frame
