/*
 * Implements an export component: it keeps the component's properties, answers the Office logic's
 * callbacks, and runs an export as a fixed sequence of checks before handing the Tables XML to the
 * component's stage. Export checks the XML's root element first, then asks the destination check
 * whether to go on, and only then runs the stage; a declined replacement ends the call with
 * success. Message boxes go through the host's prompter when there is one, and warnings are shown
 * only when the Interactive property is on.
 */
#include "frame/cexport.h"

#include "frame/destination_check.h"
#include "frame/html_clipboard.h"
#include "frame/office_callbacks.h"
#include "frame/property_validation.h"
#include "frame/report_error.h"
#include "frame/string_table.h"
#include "frame/vocabularies.h"
#include "platform/error_info.h"
#include "xml/root_element.h"

namespace tabulo::frame {

using platform::BoxAnswer;
using platform::BoxStyle;
using platform::Failed;
using platform::S_OK;

namespace {

// Message id reported, together with the root name found, when the root is not the expected one.
constexpr int kWrongTablesRoot = 2120;

// A document of another kind would export as an empty report; the HTML
// export reads element names in any letter case. A text that fails before
// its root is left to the stage, which reports why it does not parse.
HRESULT CheckTablesRoot(const ComponentInfo& component, std::string_view tables_xml) {
  std::optional<std::string> root = xml::RootElementName(tables_xml);
  // A text with no readable root passes here, as does an exact "Document" root.
  if (!root || *root == "Document") return S_OK;
  // Only the Webline component accepts "Document" in another letter case, such as "DOCUMENT".
  if (component.kind == ComponentKind::kWebline && EqualsAsciiIgnoringCase(*root, "Document")) return S_OK;
  return ReportMessage(component, kWrongTablesRoot, *root);
}

}  // namespace

CExport::CExport(const ComponentInfo& component, std::unique_ptr<ExportStage> stage, Host host)
    : component_(component), properties_(component), stage_(std::move(stage)), host_(std::move(host)) {
  // host_ has already been moved in by the initializer list, so the notes pointer comes from the
  // stored host.
  properties_.SetNotes(host_.notes);
  RegisterComponentClasses();
}

platform::Launcher& CExport::Launcher() {
  // A host-supplied launcher wins; otherwise the component's own desktop launcher is used.
  if (host_.launcher != nullptr) return *host_.launcher;
  return desktop_launcher_;
}

// Each call starts without error information, so that a failure's text
// never borrows the description of an earlier, unrelated failure.
HRESULT CExport::get_PropertiesXml(std::string* xml) {
  platform::ClearErrorInfo();
  return properties_.GetPropertiesXml(xml);
}

HRESULT CExport::put_PropertiesXml(const char* xml) {
  platform::ClearErrorInfo();
  HRESULT hr = properties_.PutPropertiesXml(xml);
  if (Failed(hr)) return hr;
  return ValidateAfterMerge(*this);
}

HRESULT CExport::Export(const char* tables_xml, platform::Variant* result) {
  // Webline needs a result to clear afterwards, so a null one fails at once, before error
  // information is cleared.
  if (component_.kind == ComponentKind::kWebline && result == nullptr) return platform::E_POINTER;
  platform::ClearErrorInfo();
  // Without this reset, a code left by an earlier export's stage would be reported by GetErrorCode
  // for this export.
  error_code_ = 0;
  // The input is checked first, so that nobody is asked to replace a file
  // for an export that cannot be made.
  std::string_view tables = tables_xml == nullptr ? std::string_view{} : std::string_view(tables_xml);
  HRESULT hr = CheckTablesRoot(component_, tables);
  if (Failed(hr)) return hr;
  DestinationAnswer answer = DestinationAnswer::kGoOn;
  hr = CheckDestination(*this, &answer);
  if (Failed(hr)) return hr;
  // A declined replacement is passed on to the notes, when there are any, and returns success
  // without running the stage.
  if (answer == DestinationAnswer::kDeclined) {
    if (host_.notes != nullptr) host_.notes->ReplaceDeclined();
    return S_OK;
  }
  hr = stage_->Run(*this, tables, result);
  if (Failed(hr)) return hr;
  // For Webline, whatever the stage put in the result is replaced by an empty variant.
  if (component_.kind == ComponentKind::kWebline) *result = platform::Variant();
  return S_OK;
}

HRESULT CExport::CopyHTMLToClipboard(const char* html) {
  CopyHtmlToClipboard(html == nullptr ? std::string_view{} : std::string_view(html));
  return S_OK;
}

HRESULT CExport::GetTextFromHTML(const char* text, std::optional<std::string>* result) {
  // A null result pointer is ignored and the call still reports success.
  if (result == nullptr) return S_OK;
  if (text == nullptr) {
    result->reset();
    return S_OK;
  }
  *result = TextFromHtml(text);
  return S_OK;
}

HRESULT CExport::get_ExportLCID(std::int32_t* lcid) {
  if (lcid == nullptr) return platform::E_POINTER;
  *lcid = export_lcid_;
  return S_OK;
}

HRESULT CExport::put_ExportLCID(std::int32_t lcid) {
  export_lcid_ = lcid;
  return S_OK;
}

HRESULT CExport::ConvertLocaleStringToDouble(const char* text, platform::Variant* result) {
  // The stored LCID is reinterpreted as unsigned for the conversion, and a null text converts as
  // an empty one.
  if (result == nullptr) return S_OK;
  *result = LocaleStringToDouble(text == nullptr ? std::string_view{} : std::string_view(text),
                                 static_cast<std::uint32_t>(export_lcid_));
  return S_OK;
}

HRESULT CExport::GetErrorCode(std::int32_t* code) {
  if (code == nullptr) return platform::E_POINTER;
  *code = error_code_;
  return S_OK;
}

BoxAnswer CExport::ShowMessage(std::string_view text, BoxStyle style) {
  if (host_.prompter == nullptr) return platform::SafeAnswer(style);
  // A caption or help note missing from the string table shows as empty text rather than failing.
  std::string caption = LoadString(component_, component_.caption_id).value_or(std::string());
  std::string shown(text);
  bool help = properties_.ShowHelp();
  // The help flag goes to the prompter as well, along with the note appended after a blank line.
  if (help) {
    shown += "\n\n";
    shown += LoadString(component_, component_.help_note_id).value_or(std::string());
  }
  return host_.prompter->Show(caption, shown, style, help);
}

BoxAnswer CExport::ShowBox(std::string_view caption, std::string_view text, BoxStyle style) {
  if (host_.prompter == nullptr) return platform::SafeAnswer(style);
  return host_.prompter->Show(caption, text, style, false);
}

void CExport::Warn(std::string_view text) {
  // The box's answer is discarded, and non-interactive runs show nothing.
  if (properties_.Interactive()) ShowMessage(text, BoxStyle::kWarning);
}

HRESULT CExport::WarnAndFailWith(const std::string& text) {
  Warn(text);
  ReportError(component_, text);
  return platform::E_FAIL;
}

}  // namespace tabulo::frame
