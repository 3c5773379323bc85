#pragma once

#include <string_view>

// Namespaces, content types and relationship types of DrawingML, shared by
// the drawing parts of every kind of Office package.
namespace tabulo::office::dml {

inline constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr std::string_view kTableUri = "http://schemas.openxmlformats.org/drawingml/2006/table";

inline constexpr std::string_view kThemeContentType = "application/vnd.openxmlformats-officedocument.theme+xml";
inline constexpr std::string_view kThemeRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";

// An embedded package (a chart's own workbook) and the type of an .xlsx.
inline constexpr std::string_view kPackageRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/package";
inline constexpr std::string_view kWorkbookPackageContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// English Metric Units: 12,700 to the point.
inline constexpr double kEmuPerPoint = 12700;

}  // namespace tabulo::office::dml
