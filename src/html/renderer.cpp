/*
 * Implements the renderer that hosts drive. Properties are read and written by dispatch id against
 * the renderer's settings. Render parses the Tables XML, sets up the main writer for text, file or
 * stream output, and hands the document to DocumentAssembly. Each entry point clears the error
 * information first. Each caught exception becomes an HRESULT, with its text left as error
 * information.
 */
#include "html/renderer.h"

#include "html/chtml_writer.h"
#include "html/document_assembly.h"
#include "html/grid.h"
#include "html/renderer_identity.h"
#include "html/renderer_properties.h"
#include "html/stylesheet_text.h"
#include "platform/error_info.h"
#include "tables/tables_content_handler.h"
#include "tables/tables_error.h"

namespace tabulo::html {
namespace {

using platform::HRESULT;

// Message id in the Webline string table reported when rendering throws MissingValueRowError.
constexpr int kValueRowsMissing = 2112;

}  // namespace

// NewRenderSettings fills settings_; settings_ is declared before creation_result_, so it is
// already constructed when this runs.
CRenderer::CRenderer() : creation_result_(NewRenderSettings(settings_)) {}

HRESULT CRenderer::GetIDOfName(std::string_view name, std::int32_t* dispid) {
  if (dispid == nullptr) return platform::E_POINTER;
  std::optional<std::int32_t> found = RendererDispId(name);
  if (!found) return platform::DISP_E_UNKNOWNNAME;
  *dispid = *found;
  return platform::S_OK;
}

HRESULT CRenderer::GetProperty(std::int32_t dispid, platform::Variant* value) {
  platform::ClearErrorInfo();
  // The CSS property is generated from the current settings rather than stored, so it is read
  // through get_Css.
  if (dispid == kDispIdCss) {
    if (value == nullptr) return platform::E_POINTER;
    std::string css;
    HRESULT hr = get_Css(&css);
    if (platform::Succeeded(hr)) *value = platform::Variant::FromString(std::move(css));
    return hr;
  }
  return GetRendererProperty(settings_, dispid, value);
}

HRESULT CRenderer::PutProperty(std::int32_t dispid, const platform::Variant& value) {
  platform::ClearErrorInfo();
  return PutRendererProperty(settings_, dispid, value);
}

HRESULT CRenderer::get_Css(std::string* css) {
  if (css == nullptr) return platform::E_POINTER;
  platform::ClearErrorInfo();
  return StylesheetText(settings_, css);
}

HRESULT CRenderer::ApplyExportProperties(frame::CExportProperties& properties) {
  return ApplyProperties(properties, settings_);
}

HRESULT CRenderer::Render(std::string_view tables_xml, const RenderOutput& output,
                          platform::Variant* result) {
  platform::ClearErrorInfo();
  // The embedded stylesheet is regenerated before parsing, so Head embeds text matching the
  // current properties; a failure stops the render before any output.
  if (settings_.embed_css) {
    HRESULT hr = StylesheetText(settings_, &settings_.stylesheet_text);
    if (platform::Failed(hr)) return hr;
  }
  try {
    tables::CDocument document = tables::ParseTablesXml(tables_xml, settings_);
    CHtmlWriter writer(settings_.indent_output);
    // With neither a path nor a stream the writer keeps its output, which is returned only when
    // result is non-null.
    if (const auto* path = std::get_if<std::filesystem::path>(&output)) writer.OutputToFile(*path);
    if (const auto* stream = std::get_if<std::ostream*>(&output)) writer.OutputToStream(**stream);
    DocumentAssembly assembly(document, settings_, paint_);
    assembly.OnTableDone(progress_);
    assembly.Render(writer);
    if (std::holds_alternative<std::monostate>(output) && result != nullptr) {
      *result = platform::Variant::FromString(writer.Output());
    }
  } catch (const tables::TablesError& error) {
    ReportRendererError(error.what());
    return platform::E_FAIL;
  } catch (const HtmlError& error) {
    ReportRendererError(error.what());
    return platform::E_FAIL;
  } catch (const MissingValueRowError&) {
    ReportRendererMessage(kValueRowsMissing);
    return platform::E_UNEXPECTED;
  } catch (const std::invalid_argument& error) {
    ReportRendererError(error.what());
    return platform::E_INVALIDARG;
  }
  return platform::S_OK;
}

}  // namespace tabulo::html
