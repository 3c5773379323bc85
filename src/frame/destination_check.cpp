/*
 * Validates and fills in an export's Destination property before anything is written.
 * CheckDestination first checks an Office component's chart template. It then either checks a
 * given destination (its folder exists, a default extension is appended, replace rules apply by
 * asking when Interactive or by OverwriteOutput otherwise) or sets a default file in the temporary
 * folder for Webline and Textline. ResolveDestinationName does only the naming part, without any
 * file checks. Both rely on WithDefaultExtension writing its result back into the properties, so
 * callers reread Destination afterwards.
 */
#include "frame/destination_check.h"

#include <cstdio>
#include <string>

#include "frame/cexport.h"
#include "frame/report_error.h"
#include "frame/string_table.h"
#include "platform/files.h"

namespace tabulo::frame {
namespace {

using platform::BoxAnswer;
using platform::BoxStyle;
using platform::Failed;
using platform::HRESULT;
using platform::S_OK;

// Temporary folder paths of this length or longer are refused; 260 is the Windows MAX_PATH limit.
constexpr std::size_t kMaxPath = 260;
// How many numbered names the text export tries for its temporary file.
constexpr int kMaxTemporaryNames = 99;

// Message ids for the two chart-template failures, which differ between Docline and the other
// components.
struct OfficeTemplateIds {
  int office_2007_required;
  int template_missing;
};

// Docline gets 2050 and 2049; any other kind gets 2016 and 2015.
OfficeTemplateIds TemplateIdsOf(ComponentKind kind) {
  if (kind == ComponentKind::kDocline) return {2050, 2049};
  return {2016, 2015};
}

constexpr int kWeblineDefaultName = 102;
constexpr int kWeblineTempTooLong = 2101;
constexpr int kWeblineTempMissing = 2102;
constexpr int kTextlineDefaultName = 113;
constexpr int kTextlineTempTooLong = 114;
constexpr int kTextlineNoFreeName = 116;
constexpr int kDestinationIsFolder = 2121;

// An empty ChartTemplate passes. A non-empty one needs Office 2007 and an existing file, joined to
// ChartTemplateLocation with '/' when that is set: location "C:/t" and template "a.crtx" give
// "C:/t/a.crtx".
HRESULT CheckChartTemplate(CExport& component) {
  CExportProperties& properties = component.Properties();
  std::string chart_template;
  HRESULT hr = properties.GetString("ChartTemplate", &chart_template);
  if (Failed(hr)) return hr;
  if (chart_template.empty()) return S_OK;
  OfficeTemplateIds ids = TemplateIdsOf(component.Info().kind);
  if (!component.Office2007()) return component.WarnAndFail(ids.office_2007_required);
  std::string location;
  hr = properties.GetString("ChartTemplateLocation", &location);
  if (Failed(hr)) return hr;
  std::string path = location.empty() ? chart_template : location + "/" + chart_template;
  if (!platform::FileExists(path)) return component.WarnAndFail(ids.template_missing, path);
  return S_OK;
}

// Webline and Textline ask for write permission; the Office exports try to
// open the file exclusively, so that a file open elsewhere counts as locked.
bool CanReplace(const ComponentInfo& info, const std::string& path) {
  if (info.is_office) return !platform::IsLockedByOther(path);
  return platform::IsWritable(path);
}

// The extended name is stored in the Destination property rather than returned, so a caller must
// read the property again to see it.
HRESULT WithDefaultExtension(CExport& component, const std::string& destination) {
  if (platform::HasExtension(destination)) return S_OK;
  return component.Properties().SetString("Destination",
                                          destination + std::string(component.Info().default_extension));
}

HRESULT CheckGivenDestination(CExport& component, std::string destination, DestinationAnswer* answer) {
  const ComponentInfo& info = component.Info();
  CExportProperties& properties = component.Properties();

  // A folder, or a path ending in a separator, has no file name: the
  // extension alone would make a hidden file of it.
  if (platform::DisplayTitle(destination).empty() || platform::DirectoryExists(destination)) {
    return component.WarnAndFail(kDestinationIsFolder, destination);
  }
  // An empty folder part means a bare file name, whose folder is not checked.
  std::string folder = platform::RemoveLastComponent(destination);
  if (!folder.empty() && !platform::DirectoryExists(folder)) {
    return component.WarnAndFail(info.destination.folder_missing, folder);
  }
  HRESULT hr = WithDefaultExtension(component, destination);
  if (Failed(hr)) return hr;
  // Reread because WithDefaultExtension may have changed the stored value, so "out" becomes "out"
  // plus the default extension before the existence test.
  hr = properties.GetString("Destination", &destination);
  if (Failed(hr)) return hr;
  std::string title = platform::DisplayTitle(destination);
  // A file that does not exist yet needs no replace decision.
  if (!platform::FileExists(destination)) return S_OK;

  bool replaceable = CanReplace(info, destination);
  // An interactive run reports a file that cannot be replaced in a box and declines with S_OK.
  // Otherwise only a No answer declines; any other answer goes on.
  if (properties.Interactive()) {
    if (!replaceable) {
      std::unique_ptr<CNXFormat> warning = MakeMessageFormatter(info);
      warning->Format(info.destination.cannot_overwrite_box, title);
      component.ShowMessage(warning->GetText(), BoxStyle::kWarning);
      *answer = DestinationAnswer::kDeclined;
      return S_OK;
    }
    std::unique_ptr<CNXFormat> question = MakeMessageFormatter(info);
    question->Format(info.destination.replace_question, title);
    if (component.ShowMessage(question->GetText(), BoxStyle::kQuestion) == BoxAnswer::kNo) {
      *answer = DestinationAnswer::kDeclined;
    }
    return S_OK;
  }
  // A non-interactive run fails unless OverwriteOutput is set, and even then fails when the file
  // cannot be replaced.
  if (!properties.OverwriteOutput()) return ReportMessage(info, info.destination.exists_error, title);
  if (replaceable) return S_OK;
  return ReportMessage(info, info.destination.cannot_overwrite_error, title);
}

// The temporary folder, checked as the default destinations need it.
HRESULT TemporaryFolder(CExport& component, int too_long_id, int missing_id, std::string* folder) {
  *folder = platform::TempFolder();
  // Length is checked before existence, so an overlong temporary path is reported as too long even
  // if it exists.
  if (folder->size() >= kMaxPath) return ReportMessage(component.Info(), too_long_id);
  if (!platform::DirectoryExists(*folder)) return component.WarnAndFail(missing_id, *folder);
  return S_OK;
}

// The name is string 102, or "Tables.htm" when that string does not load; an existing file of that
// name is not checked for.
HRESULT DefaultWeblineDestination(CExport& component) {
  std::string folder;
  HRESULT hr = TemporaryFolder(component, kWeblineTempTooLong, kWeblineTempMissing, &folder);
  if (Failed(hr)) return hr;
  std::string name = LoadString(component.Info(), kWeblineDefaultName).value_or("Tables.htm");
  return component.Properties().SetString("Destination", folder + name);
}

// The first of "Tables.csv", "Tables01.csv", "Tables02.csv", ... that can be
// opened exclusively; an existing file that opens is reused.
HRESULT DefaultTextlineDestination(CExport& component) {
  const ComponentInfo& info = component.Info();
  std::string folder;
  HRESULT hr = TemporaryFolder(component, kTextlineTempTooLong, info.destination.folder_missing, &folder);
  if (Failed(hr)) return hr;
  std::string name = LoadString(info, kTextlineDefaultName).value_or("Tables.csv");
  // Drops the last four characters as the extension: "Tables.csv" gives "Tables"; a name shorter
  // than four characters gives an empty stem.
  std::string stem = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
  // Each pass tries the current name, then prepares the next numbered one. The 100 passes try the
  // plain name and then the numbered names 01 to 99; the name prepared on the last pass
  // ("Tables100.csv") is never tried.
  for (int counter = 1; counter <= kMaxTemporaryNames + 1; ++counter) {
    std::string path = folder + name;
    if (platform::CanOpenExclusively(path)) return component.Properties().SetString("Destination", path);
    char numbered[16];
    std::snprintf(numbered, sizeof numbered, "%02d.csv", counter);
    name = stem + numbered;
  }
  return ReportMessage(info, kTextlineNoFreeName, folder);
}

}  // namespace

// The answer starts as kGoOn and only the replace checks change it, so failures and defaults leave
// it as go on.
HRESULT CheckDestination(CExport& component, DestinationAnswer* answer) {
  *answer = DestinationAnswer::kGoOn;
  const ComponentInfo& info = component.Info();
  if (info.is_office) {
    HRESULT hr = CheckChartTemplate(component);
    if (Failed(hr)) return hr;
  }
  std::string destination;
  HRESULT hr = component.Properties().GetString("Destination", &destination);
  if (Failed(hr)) return hr;
  if (!destination.empty()) return CheckGivenDestination(component, destination, answer);

  switch (info.kind) {
    case ComponentKind::kWebline:
      return DefaultWeblineDestination(component);
    case ComponentKind::kTextline:
      return DefaultTextlineDestination(component);
    // These Office kinds get no default destination here; an empty Destination stays empty.
    case ComponentKind::kDocline:
    case ComponentKind::kSlideline:
    case ComponentKind::kSheetline:
      break;
  }
  return S_OK;
}

HRESULT ResolveDestinationName(CExport& component) {
  std::string destination;
  HRESULT hr = component.Properties().GetString("Destination", &destination);
  if (Failed(hr)) return hr;
  // An empty Destination gets a default only for Webline; every other kind, Textline included,
  // leaves it empty.
  if (!destination.empty()) return WithDefaultExtension(component, destination);
  if (component.Info().kind == ComponentKind::kWebline) return DefaultWeblineDestination(component);
  return S_OK;
}

}  // namespace tabulo::frame
