/*
 * Runs the HTML export stage. It records the chart engine, creates the renderer from the export
 * properties, chooses where the stylesheet comes from, renders the Tables XML to the destination
 * page, writes the stylesheet and the optional logo into the page's folder, and may open the page.
 * Each step returns at the first failing HRESULT, so later files are not written after a failure.
 * Failures writing the stylesheet or the logo are reported with kStylesheetExportFailed.
 */
#include "webline/webline_module.h"

#include <array>
#include <string>

#include "embedded_resources.h"
#include "frame/cexport.h"
#include "frame/report_error.h"
#include "frame/vocabularies.h"
#include "html/renderer.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "webline/new_file.h"

namespace tabulo::deliverables::webline {
namespace {

using platform::HRESULT;

constexpr std::string_view kChartEngineName = "Tabulo.ChartEngine";
constexpr int kStylesheetExportFailed = 2009;
constexpr int kCannotCreateObject = 2024;
constexpr int kLogoPicture = 104;
constexpr std::array<std::string_view, 5> kStyleNames = {"Default", "Black and White", "Custom1", "Custom2",
                                                         "Custom3"};

// The result of GetString is ignored. The value starts empty and stays empty unless GetString
// fills it in.
std::string Property(frame::CExport& component, std::string_view name) {
  std::string value;
  component.Properties().GetString(name, &value);
  return value;
}

// Charts are drawn by the built-in engine, which is always there: the check
// only records which engine draws them.
HRESULT CheckCharting(frame::CExport& component) {
  // The comparison ignores ASCII case, so "table only" also skips the engine record.
  if (frame::EqualsAsciiIgnoringCase(Property(component, "DisplayOption"), "Table Only"))
    return platform::S_OK;
  // The HRESULT of storing the ProgID becomes the stage's result.
  return component.Properties().SetString("ChartingProgId", kChartEngineName);
}

HRESULT WriteBesidePage(frame::CExport& component, const std::filesystem::path& path,
                        std::string_view bytes) {
  // A file already at the path counts as success, just like a fresh write.
  switch (WriteNewFile(path, bytes)) {
    case NewFileResult::kWritten:
    case NewFileResult::kAlreadyThere:
      return platform::S_OK;
    // A file that cannot be created maps to E_ACCESSDENIED. Incomplete writes, and any value not
    // listed, fall through to E_FAIL, and both paths report the same message.
    case NewFileResult::kCannotCreate:
      frame::ReportMessage(component.Info(), kStylesheetExportFailed);
      return platform::E_ACCESSDENIED;
    case NewFileResult::kIncomplete:
      break;
  }
  frame::ReportMessage(component.Info(), kStylesheetExportFailed);
  return platform::E_FAIL;
}

class WeblineStage final : public frame::ExportStage {
 public:
  HRESULT Run(frame::CExport& component, std::string_view tables_xml, platform::Variant*) override {
    HRESULT hr = CheckCharting(component);
    if (platform::Failed(hr)) return hr;

    html::CRenderer renderer;
    if (platform::Failed(renderer.CreationResult())) {
      // Reports the failure with the insert "HTML Renderer" and returns the HRESULT from the
      // report.
      return frame::ReportMessage(component.Info(), kCannotCreateObject, "HTML Renderer");
    }
    hr = renderer.ApplyExportProperties(component.Properties());
    if (platform::Failed(hr)) return hr;
    html::CRenderSettings& settings = renderer.Settings();
    renderer.SetProgress(component.HostServices().progress);

    std::string css_folder = Property(component, "CssLocation");
    std::string custom_css = Property(component, "CustomCss");
    // A custom stylesheet is used only when both the folder and the name are set and the joined
    // path is a regular file. Otherwise css_location is cleared. A filesystem error is swallowed
    // through the error_code and treated as "not a file".
    if (!css_folder.empty() && !custom_css.empty()) {
      std::filesystem::path custom = std::filesystem::path(css_folder) / custom_css;
      std::error_code ignored;
      settings.css_location =
          std::filesystem::is_regular_file(custom, ignored) ? custom.string() : std::string();
    }

    std::string stylesheet_name;
    std::string stylesheet_text;
    // The stylesheet file is written unless CSS is embedded, or a custom name is given without a
    // folder. For example, with embedding off, custom "a.css" and folder "x", get_Css's text is
    // written as "a.css". With no custom name, a built-in name is used.
    if (!settings.embed_css && !(!custom_css.empty() && css_folder.empty())) {
      hr = renderer.get_Css(&stylesheet_text);
      if (platform::Failed(hr)) return hr;
      if (!custom_css.empty()) {
        stylesheet_name = custom_css;
      } else {
        // An out-of-range style falls back to "Default", and so does a negative value, because
        // casting it to size_t makes it huge. Style 1 gives "Tabulo Black and White.css", and
        // style 7 gives "Tabulo Default.css".
        std::size_t style = static_cast<std::size_t>(settings.presentation_style);
        std::string_view style_name = style < kStyleNames.size() ? kStyleNames[style] : kStyleNames[0];
        stylesheet_name = "Tabulo " + std::string(style_name) + ".css";
        // Set before Render, to the bare file name, which is the name the file is later written
        // under in the page's folder.
        settings.css_location = stylesheet_name;
      }
    }

    std::filesystem::path destination(settings.destination);
    // Rendering comes before the stylesheet and logo writes, so a failed render leaves neither
    // file behind.
    hr = renderer.Render(tables_xml, destination, nullptr);
    if (platform::Failed(hr)) return hr;

    std::filesystem::path folder = destination.parent_path();
    if (!stylesheet_name.empty()) {
      // If the conversion to the ANSI code page fails, the UTF-8 text is written unchanged.
      std::string ansi = platform::Utf8ToAnsi(stylesheet_text).value_or(stylesheet_text);
      hr = WriteBesidePage(component, folder / stylesheet_name, ansi);
      if (platform::Failed(hr)) return hr;
    }
    bool logo = false;
    // The result of GetBool is ignored, so a property that was never set leaves the logo off.
    component.Properties().GetBool("DisplayLogo", &logo);
    if (logo) {
      std::optional<std::string_view> picture =
          platform::FindResource(resources::Embedded(), "webline", "PICTURE", kLogoPicture);
      // A missing embedded picture is reported with the stylesheet message, and the stage returns
      // that report's HRESULT.
      if (!picture) return frame::ReportMessage(component.Info(), kStylesheetExportFailed);
      hr = WriteBesidePage(component, folder / "logo.png", *picture);
      if (platform::Failed(hr)) return hr;
    }
    // The page is opened only after every file beside it has been written.
    if (component.Properties().LaunchApplication()) component.Launcher().Open(destination);
    return platform::S_OK;
  }
};

}  // namespace

std::unique_ptr<frame::ExportStage> CreateStage() { return std::make_unique<WeblineStage>(); }

}  // namespace tabulo::deliverables::webline
