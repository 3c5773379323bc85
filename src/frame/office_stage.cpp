#include "frame/office_stage.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <optional>
#include <system_error>

#include "frame/cexport.h"
#include "frame/incomplete_output.h"
#include "frame/report_error.h"
#include "platform/files.h"

namespace tabulo::frame {
namespace {

constexpr std::string_view kLogicBoxCaption = "Tabulo Export";

std::optional<OfficeLogicError> RunLogic(OfficeDocument& document, CExport& component, std::string tables_xml,
                                         std::string properties_xml, const std::filesystem::path& save_path) {
  try {
    document.Run(component, tables_xml, properties_xml, save_path);
  } catch (const OfficeLogicError& error) {
    return error;
  } catch (const std::exception& error) {
    return OfficeLogicError{platform::E_FAIL, std::string(component.Info().prog_id), error.what()};
  }
  return std::nullopt;
}

// An export without Destination that is to be shown is saved to a folder of
// its own, so that no earlier result is replaced.
std::filesystem::path UnsavedDocumentPath(std::string_view file_name) {
  std::string pattern = (std::filesystem::path(platform::TempFolder()) / "tabulo-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot create a folder in " + platform::TempFolder());
  }
  return std::filesystem::path(pattern) / file_name;
}

// The path is settled before the logic runs, so that the document can be
// written out while it is laid out; a failure to make one is the save's to
// report, after the logic has run.
std::filesystem::path SavePath(const std::string& destination, bool launch, std::string_view file_name,
                               std::exception_ptr* failure) {
  if (!destination.empty()) return destination;
  if (!launch) return {};
  try {
    return UnsavedDocumentPath(file_name);
  } catch (const std::exception&) {
    *failure = std::current_exception();
  }
  return {};
}

std::string LogicBoxText(const OfficeLogicError& error) {
  return "Export error: " + std::to_string(error.number) + "\r\nDescription: " + error.description +
         "\r\nSource: " + error.source;
}

template <typename... Inserts>
std::string Message(CExport& component, int id, const Inserts&... inserts) {
  CNXFormat format(component.Info());
  format.Format(id, inserts...);
  return format.GetText();
}

HRESULT WarnAndReport(CExport& component, const std::string& text) {
  component.Warn(text);
  ReportError(component.Info(), text);
  return platform::E_FAIL;
}

// Keeps what the logic laid out before it failed beside the save path; the
// empty path when nothing was laid out or it could not be kept.
std::filesystem::path KeepIncomplete(OfficeDocument& document, const std::filesystem::path& saved) {
  if (saved.empty() || document.TablesLaidOut() == 0) return {};
  try {
    std::filesystem::path kept = IncompleteOutputPath(saved);
    document.Save(kept, false);
    return kept;
  } catch (const std::exception&) {
    // The logic's failure is the one to report; a copy that cannot be kept
    // is only not mentioned.
    return {};
  }
}

}  // namespace

HRESULT OfficeStage::ReportLogicFailure(CExport& component, OfficeDocument& document,
                                        const std::filesystem::path& saved, const OfficeLogicError& failure) {
  std::filesystem::path kept = KeepIncomplete(document, saved);
  if (component.Properties().Interactive()) {
    component.ShowBox(kLogicBoxCaption, LogicBoxText(failure), platform::BoxStyle::kWarning);
  }
  std::string text = Message(component, settings_.logic_failed_id) + ": " + failure.description;
  if (!kept.empty()) text += ". " + Message(component, settings_.incomplete_saved_id, kept.string());
  return WarnAndReport(component, text);
}

platform::HRESULT OfficeStage::Run(CExport& component, std::string_view tables_xml, platform::Variant*) {
  CExportProperties& properties = component.Properties();
  std::string properties_xml;
  HRESULT hr = properties.GetPropertiesXml(&properties_xml);
  if (platform::Failed(hr)) return hr;

  std::string destination;
  hr = properties.GetString("Destination", &destination);
  if (platform::Failed(hr)) return hr;
  const bool launch = properties.LaunchApplication();
  std::exception_ptr path_failure;
  std::filesystem::path saved = SavePath(destination, launch, settings_.file_name, &path_failure);

  std::unique_ptr<OfficeDocument> document = settings_.new_document(component.HostServices());
  std::optional<OfficeLogicError> failure =
      RunLogic(*document, component, std::string(tables_xml), std::move(properties_xml), saved);
  if (failure) return ReportLogicFailure(component, *document, saved, *failure);
  try {
    if (path_failure) std::rethrow_exception(path_failure);
    if (!saved.empty()) document->Save(saved, true);
  } catch (const std::exception& error) {
    return WarnAndReport(component, Message(component, settings_.save_failed_id, saved.string()) + ": " +
                                        error.what());
  }
  if (launch && !saved.empty()) component.Launcher().Open(saved);
  return platform::S_OK;
}

}  // namespace tabulo::frame
