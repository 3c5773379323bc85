/*
 * PresentationML constants used when naming parts, content types and relationships. A writer pairs
 * a part name with its content type when adding a part, and uses a relationship type when relating
 * one part to another. A linter picks parts by content type and follows relationships by type. As
 * inline constexpr string views, they are shared by every file that includes this header.
 */
#pragma once

#include <string_view>

// Namespace, part names, content types and relationship types of
// PresentationML.
namespace tabulo::office::pml {

inline constexpr std::string_view kNamespace = "http://schemas.openxmlformats.org/presentationml/2006/main";

// Fixed part paths for the single presentation, properties, table-styles and theme parts.
inline constexpr std::string_view kPresentationPart = "ppt/presentation.xml";
inline constexpr std::string_view kPresPropsPart = "ppt/presProps.xml";
inline constexpr std::string_view kViewPropsPart = "ppt/viewProps.xml";
inline constexpr std::string_view kTableStylesPart = "ppt/tableStyles.xml";
inline constexpr std::string_view kThemePart = "ppt/theme/theme1.xml";

// Content types that are stored with each part and are used to select the parts to check.
inline constexpr std::string_view kPresentationContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
inline constexpr std::string_view kSlideContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";
inline constexpr std::string_view kSlideLayoutContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml";
inline constexpr std::string_view kSlideMasterContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml";
inline constexpr std::string_view kPresPropsContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml";
inline constexpr std::string_view kViewPropsContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml";
inline constexpr std::string_view kTableStylesContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml";

// Relationship types, which are compared with the first element of each stored relationship.
inline constexpr std::string_view kSlideRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
inline constexpr std::string_view kSlideLayoutRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
inline constexpr std::string_view kSlideMasterRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
inline constexpr std::string_view kPresPropsRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/presProps";
inline constexpr std::string_view kViewPropsRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps";
inline constexpr std::string_view kTableStylesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles";

}  // namespace tabulo::office::pml
