/*
 * Implements CExportProperties over two parses of the component's embedded properties XML:
 * current_ takes every read and write, and defaults_ stays as loaded for ResetToDefault. Each
 * operation calls EnsureLoaded first, which parses once and, on failure, empties both documents so
 * a later call tries again. Properties are found by XPath on their name. A set converts the value
 * to the type held in the property's type node, then to text stored as CDATA. PutPropertiesXml
 * merges a host document property by property through the same SetValue path.
 */
#include "frame/export_properties.h"

#include "embedded_resources.h"
#include "frame/report_error.h"
#include "xml/parse_error.h"

namespace tabulo::frame {
namespace {

using platform::ChangeType;
using platform::E_FAIL;
using platform::E_INVALIDARG;
using platform::E_POINTER;
using platform::Failed;
using platform::S_OK;
using platform::Variant;
using platform::VarType;

// Message ids handed to ReportMessage and ReportComError for the failures below.
constexpr int kErrorSettingProperty = 2001;
constexpr int kInvalidValue = 2002;
constexpr int kErrorSettingNode = 2003;
constexpr int kErrorGettingNode = 2004;
constexpr int kLoadingFailed = 2005;
constexpr int kRetrieveDefaultFailed = 2006;
constexpr int kSetDefaultFailed = 2007;
// The insert of a whole properties XML that is refused: the text itself may
// be long or empty.
constexpr std::string_view kPropertiesXml = "PropertiesXml";

// Name "Destination" with suffix "']/value" gives "/properties/property[name =
// 'Destination']/value"; the suffix closes the quote and the bracket.
std::string PropertyPath(std::string_view name, std::string_view suffix) {
  std::string path = "/properties/property[name = '";
  path += name;
  path += suffix;
  return path;
}

// Selects the single node of a path; an XPath failure becomes a COM error
// carrying the evaluator's message.
HRESULT SelectSingle(const xml::Document& document, const std::string& path, std::optional<xml::Node>* node,
                     std::optional<CNXComError>* error) {
  // A path that selects nothing leaves the node empty and still returns S_OK; only an evaluator
  // exception fails.
  try {
    *node = document.SelectSingleNode(path);
    return S_OK;
  } catch (const xml::XPathError& failure) {
    *error = CNXComError(E_FAIL, failure.what());
    return E_FAIL;
  }
}

// The variant type a type text stands for: the text converted to a 16-bit
// integer, which must be a type the conversions know.
HRESULT TypeFromText(const std::string& text, VarType* type) {
  Variant code;
  // Non-numeric text fails in ChangeType; a number that maps to no known VarType gives
  // DISP_E_BADVARTYPE.
  HRESULT hr = ChangeType(Variant::FromString(text), VarType::I2, code);
  if (Failed(hr)) return hr;
  auto known = platform::VarTypeFromCode(code.i2());
  if (!known) return platform::DISP_E_BADVARTYPE;
  *type = *known;
  return S_OK;
}

}  // namespace

std::string PropertyValuePath(std::string_view name) { return PropertyPath(name, "']/value"); }
std::string PropertyTypePath(std::string_view name) { return PropertyPath(name, "']/type"); }

bool CExportProperties::Flag(std::string_view name) {
  bool value = false;
  // Any failure reads as false, including a missing property or text that does not convert to
  // Bool.
  return !Failed(GetBool(name, &value)) && value;
}

HRESULT CExportProperties::EnsureLoaded() {
  // Loading happens once; after that, calls return at once while current_ holds a document.
  if (current_) return S_OK;
  auto text = platform::FindResource(resources::Embedded(), component_.resource_name, "PROPERTIES",
                                     component_.properties_resource_id);
  try {
    // A missing resource is raised as a ParseError, so it takes the same reset-and-report path as
    // malformed text.
    if (!text) throw xml::ParseError("missing resource", 0);
    current_ = xml::Document::Parse(*text);
    // Parsed a second time from the same text, so edits to current_ never reach defaults_.
    defaults_ = xml::Document::Parse(*text);
  } catch (const xml::ParseError&) {
    current_.reset();
    defaults_.reset();
    return ReportMessage(component_, kLoadingFailed);
  }
  return S_OK;
}

HRESULT CExportProperties::GetPropertiesXml(std::string* xml) {
  if (xml == nullptr) return E_POINTER;
  HRESULT hr = EnsureLoaded();
  if (Failed(hr)) return hr;
  *xml = current_->Xml();
  return S_OK;
}

HRESULT CExportProperties::ReadValueText(const xml::Document& document, std::string_view name,
                                         std::string* value) {
  std::string path = PropertyValuePath(name);
  std::optional<xml::Node> node;
  std::optional<CNXComError> error;
  // The result is ignored because a failed evaluation and a missing node both leave node empty.
  // The evaluator's error is reported when present, plain E_FAIL otherwise.
  SelectSingle(document, path, &node, &error);
  if (!node) return ReportComError(component_, error.value_or(CNXComError(E_FAIL)), kErrorGettingNode, path);
  *value = node->Text();
  return S_OK;
}

HRESULT CExportProperties::GetString(std::string_view name, std::string* value) {
  if (value == nullptr) return E_POINTER;
  // An empty name is refused before anything is loaded.
  if (name.empty()) return E_INVALIDARG;
  HRESULT hr = EnsureLoaded();
  if (Failed(hr)) return hr;
  return ReadValueText(*current_, name, value);
}

HRESULT CExportProperties::GetBool(std::string_view name, bool* value) {
  if (value == nullptr) return E_POINTER;
  std::string text;
  HRESULT hr = GetString(name, &text);
  if (Failed(hr)) return hr;
  Variant converted;
  hr = ChangeType(Variant::FromString(text), VarType::Bool, converted);
  if (Failed(hr)) return hr;
  *value = converted.boolean();
  return S_OK;
}

HRESULT CExportProperties::GetLong(std::string_view name, std::int32_t* value) {
  if (value == nullptr) return E_POINTER;
  std::string text;
  HRESULT hr = GetString(name, &text);
  if (Failed(hr)) return hr;
  Variant converted;
  hr = ChangeType(Variant::FromString(text), VarType::I4, converted);
  if (Failed(hr)) return hr;
  *value = converted.i4();
  return S_OK;
}

HRESULT CExportProperties::SetValue(std::string_view name, const Variant& value) {
  if (name.empty()) return E_INVALIDARG;
  HRESULT hr = EnsureLoaded();
  if (Failed(hr)) return hr;

  // Every failure after loading is reported as an error setting this property, keeping the
  // evaluator's error when there is one.
  auto fail = [&](HRESULT failure, std::optional<CNXComError> error = std::nullopt) {
    return ReportComError(component_, error.value_or(CNXComError(failure)), kErrorSettingProperty,
                          std::string(name));
  };
  std::optional<xml::Node> type_node;
  std::optional<CNXComError> error;
  hr = SelectSingle(*current_, PropertyTypePath(name), &type_node, &error);
  if (Failed(hr)) return fail(hr, error);

  Variant typed = value;
  // A property with no type node is told to the notes as unknown, then goes on in the caller's own
  // type. SetNodeText writes nothing when no value node matches.
  if (!type_node && notes_ != nullptr) notes_->UnknownProperty(name);
  if (type_node) {
    VarType stored_type{};
    hr = TypeFromText(type_node->Text(), &stored_type);
    if (Failed(hr)) return fail(hr);
    // The value is first converted to the stored type, so the string "5" for a long property is
    // checked as a number, then turned back into text for storage.
    hr = ChangeType(value, stored_type, typed);
    if (Failed(hr)) return fail(hr);
  }
  Variant text;
  hr = ChangeType(typed, VarType::Bstr, text);
  if (Failed(hr)) return fail(hr);
  hr = SetNodeText(PropertyValuePath(name), text.string());
  if (Failed(hr)) return fail(hr);
  return S_OK;
}

HRESULT CExportProperties::SetString(std::string_view name, std::string_view value) {
  return SetValue(name, Variant::FromString(std::string(value)));
}

HRESULT CExportProperties::SetBool(std::string_view name, bool value) {
  return SetValue(name, Variant::FromBool(value));
}

HRESULT CExportProperties::SetLong(std::string_view name, std::int32_t value) {
  return SetValue(name, Variant::FromI4(value));
}

HRESULT CExportProperties::SetNodeText(const std::string& path, std::string_view text) {
  std::optional<xml::Node> node;
  std::optional<CNXComError> error;
  HRESULT hr = SelectSingle(*current_, path, &node, &error);
  if (Failed(hr)) return ReportComError(component_, *error, kErrorSettingNode, path, std::string(text));
  // A path that matches no node is not an error; nothing is written.
  if (!node) return S_OK;
  node->ReplaceFirstChildWithCData(text);
  return S_OK;
}

HRESULT CExportProperties::ResetToDefault(std::string_view name) {
  if (name.empty()) return E_INVALIDARG;
  HRESULT hr = EnsureLoaded();
  if (Failed(hr)) return hr;
  std::string text;
  // The default comes from defaults_, which no set changes, and is written into current_ by the
  // same node writer that SetValue uses.
  hr = ReadValueText(*defaults_, name, &text);
  if (Failed(hr)) return ReportComError(component_, CNXComError(hr), kRetrieveDefaultFailed, std::string(name));
  hr = SetNodeText(PropertyValuePath(name), text);
  if (Failed(hr)) return ReportComError(component_, CNXComError(hr), kSetDefaultFailed, std::string(name));
  return S_OK;
}

HRESULT CExportProperties::MergeProperty(const xml::Document& input, xml::Node property) {
  // Child lookups are relative to the property element.
  auto child = [&](const char* name) { return input.SelectSingleNode(name, property); };
  std::optional<xml::Node> name = child("name");
  std::optional<xml::Node> type = child("type");
  std::optional<xml::Node> value = child("value");
  // A property lacking its name, type or value is skipped without error.
  if (!name || !type || !value) return S_OK;

  std::string value_text = value->Text();
  VarType host_type{};
  HRESULT hr = TypeFromText(type->Text(), &host_type);
  Variant converted;
  // The host's text is converted to the type the host declared, then SetValue converts it again to
  // the component's stored type. A failure at any step is reported as an invalid value naming the
  // text.
  if (!Failed(hr)) hr = ChangeType(Variant::FromString(value_text), host_type, converted);
  if (!Failed(hr)) hr = SetValue(name->Text(), converted);
  if (Failed(hr)) return ReportComError(component_, CNXComError(hr), kInvalidValue, value_text);
  return S_OK;
}

HRESULT CExportProperties::PutPropertiesXml(const char* xml) {
  if (xml == nullptr) return E_INVALIDARG;
  HRESULT hr = EnsureLoaded();
  if (Failed(hr)) return hr;
  std::optional<xml::Document> input;
  try {
    input = xml::Document::Parse(xml);
  } catch (const xml::ParseError& error) {
    return ReportComError(component_, CNXComError(E_FAIL, error.what()), kInvalidValue, kPropertiesXml);
  }
  // Nothing is merged until the text parses and its root is checked, so these failures leave
  // current_ unchanged.
  if (std::string root = input->Root().Name(); root != "properties") {
    return ReportComError(component_,
                          CNXComError(E_FAIL, "the root element is '" + root + "', not 'properties'"),
                          kInvalidValue, kPropertiesXml);
  }
  std::vector<xml::Node> properties;
  try {
    properties = input->SelectNodes("/properties/property");
  } catch (const xml::XPathError&) {
    return ReportMessage(component_, component_.invalid_property_xml_id);
  }
  // Properties merge in document order and the loop stops at the first failure; properties merged
  // before it stay applied.
  for (xml::Node property : properties) {
    hr = MergeProperty(*input, property);
    if (Failed(hr)) return hr;
  }
  return S_OK;
}

}  // namespace tabulo::frame
