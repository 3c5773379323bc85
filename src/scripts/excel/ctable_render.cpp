/*
 * Turns a tables XML text into Excel worksheets, one per Table, using settings read at Initialize.
 * Initialize has to run first: it stores the exporter and builds the layout, which shares the
 * renderer's AxisQueries and calls back into RefreshScreen. Render checks the whole text, splits
 * it into documents, and loads each in turn; loading resets the queries and applies the locale and
 * hidden bases. Each table then gets a sheet, annotations, body, column fitting, page setup and
 * charts. Errors inside these steps are collected, and the last one is raised after the whole run.
 */
#include "scripts/excel/ctable_render.h"

#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <exception>

#include "scripts/excel/logic_error.h"
#include "scripts/excel/sheet_range.h"
#include "scripts/excel/table_documents.h"
#include "xml/parse_error.h"
#include "xml/sax_reader.h"

namespace tabulo::excel {
namespace {

// Accepts surrounding spaces and one leading '+': " +1033 " gives 1033, while "10a" or an empty
// text gives nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Percent signs show unless the table's ShowPercentSigns property says
// otherwise.
bool ShowsPercentSigns(const xml::Node& table) {
  // The first property named ShowPercentSigns decides; if it has no value element, or any value
  // but "-1", percent signs are hidden.
  for (const xml::Node& properties : table.ChildElements()) {
    if (properties.Name() != "Properties") continue;
    for (const xml::Node& property : properties.ChildElements()) {
      if (property.Name() != "property") continue;
      std::optional<xml::Node> name = ChildNamed(property, "name");
      if (!name || name->Text() != "ShowPercentSigns") continue;
      std::optional<xml::Node> value = ChildNamed(property, "value");
      return value && value->Text() == "-1";
    }
  }
  return true;
}

bool HasProfileResults(const std::vector<xml::Node>& cell_items) {
  // The Type comparison is exact and case-sensitive here, unlike the chart cell item lookup.
  return std::any_of(cell_items.begin(), cell_items.end(),
                     [](const xml::Node& item) { return AttributeOrEmpty(item, "Type") == "ProfileResult"; });
}

TableLayoutOptions LayoutOptionsOf(const ExcelSettings& settings) {
  TableLayoutOptions options;
  options.display_borders = settings.display_borders;
  options.wrap_label_text = settings.wrap_label_text;
  options.use_element_labels = settings.use_element_labels;
  options.use_variable_labels = settings.use_variable_labels;
  options.use_named_styles = settings.use_excel_styles;
  options.split_cells = settings.split_cells;
  options.merge_col_prop_results = settings.merge_col_prop_results;
  return options;
}

}  // namespace

void CTableRender::Initialize(std::string_view properties_xml, frame::IOfficeExport& exporter) {
  try {
    settings_ = ReadExcelSettings(properties_xml);
  } catch (const xml::ParseError& error) {
    RaiseLogicError("Initialize", std::string("Failed to load properties XML: ") + error.what());
  }
  exporter_ = &exporter;
  // Calling Initialize again replaces the layout; the callback captures this, so the renderer has
  // to outlive its layout.
  layout_.emplace(LayoutOptionsOf(settings_), queries_, exporter, [this] { RefreshScreen(); });
}

void CTableRender::Render(std::optional<std::string_view> tables_xml) {
  if (!tables_xml) RaiseLogicError("Render", "Tables XML is NULL");
  if (exporter_ == nullptr) RaiseLogicError("Render", "CRenderTable not Initialized");
  // The whole text is checked first; the tables are then read one by one.
  try {
    xml::CheckWellFormed(*tables_xml);
  } catch (const xml::ParseError& error) {
    RaiseLogicError("Render", std::string("Failed to load table XML: ") + error.what());
  }
  const TableDocuments tables(*tables_xml);
  // Text with no table documents is still loaded and prepared as one document, but no table is
  // rendered.
  if (tables.Count() == 0) {
    LoadDocument(*tables_xml);
    return;
  }

  // From here an error abandons the step it occurs in; the last one is
  // raised once every step has run.
  std::optional<frame::OfficeLogicError> pending;
  // Later errors overwrite earlier ones, so only the last is rethrown; other exceptions become
  // logic errors tagged with the step's method name.
  auto trap = [&pending](std::string_view method, auto&& step) {
    try {
      step();
    } catch (const frame::OfficeLogicError& error) {
      pending = error;
    } catch (const std::exception& error) {
      pending = MakeLogicError(method, error.what());
    }
  };
  // Loading is outside the trap: a parse failure in any document ends Render at once, skipping the
  // final screen and activation step.
  std::optional<xml::Document> first = LoadDocument(tables.Document(0));
  trap("Render", [&] {
    if (!settings_.hide_application) workbook_.SetScreenUpdating(false);
  });
  trap("Render", [&] {
    if (settings_.use_excel_styles) CreateStyles();
  });
  for (std::size_t index = 0; index < tables.Count(); ++index) {
    std::optional<xml::Document> document = index == 0 ? std::move(first) : LoadDocument(tables.Document(index));
    for (const xml::Node& table : document->SelectNodes("/Document/Tables/Table")) {
      trap("RenderTable", [&] { RenderTable(table); });
      // The callback runs after every table, including one whose rendering failed.
      if (table_finished_) table_finished_();
    }
  }
  trap("Render", [&] {
    // Screen updating comes back on only when the application is to be launched.
    if (workbook_.WorksheetCount() > 0) workbook_.Worksheet(1).Activate();
    if (settings_.launch_application) workbook_.SetScreenUpdating(true);
  });
  if (pending) throw *pending;
}

std::optional<xml::Document> CTableRender::LoadDocument(std::string_view text) {
  std::optional<xml::Document> document;
  try {
    document = xml::Document::Parse(text);
  } catch (const xml::ParseError& error) {
    RaiseLogicError("Render", std::string("Failed to load table XML: ") + error.what());
  }
  // The node lists kept by the queries belong to one document alone.
  queries_ = AxisQueries();
  PrepareDocument(*document);
  return document;
}

void CTableRender::PrepareDocument(xml::Document& document) {
  if (std::optional<xml::Node> root = document.SelectSingleNode("/Document[@LocaleId]")) {
    if (std::optional<std::int64_t> lcid = ParseInteger(AttributeOrEmpty(*root, "LocaleId"))) {
      // The export locale takes any parsed value, but the typed-input locale only takes values
      // from 1 up to the largest 32-bit unsigned value.
      exporter_->put_ExportLCID(static_cast<std::int32_t>(*lcid));
      if (*lcid > 0 && *lcid <= 0xFFFFFFFF) layout_->SetTypedInputLocale(static_cast<std::uint32_t>(*lcid));
    }
  }
  if (settings_.hide_base_elements) {
    // Unweighted bases and bases among net members stay.
    for (const xml::Node& base :
         document.SelectNodes("/Document/Tables/Table/Axes//Axis/Elements/Element[@Type = 'Base']")) {
      // Marking bases as not shown here makes every later ElementRule query skip them for the
      // table and its charts alike.
      xmlSetProp(base.raw(), reinterpret_cast<const xmlChar*>("ShownOnTable"),
                 reinterpret_cast<const xmlChar*>("false"));
    }
  }
}

void CTableRender::CreateStyles() {
  for (CellStyle style : kAllCellStyles) workbook_.AddStyle(MakeNamedStyle(style, settings_.wrap_label_text));
}

void CTableRender::RefreshScreen() {
  // Turning updating on and off flushes the pending redraw once and leaves it off, as Render set
  // it.
  if (settings_.hide_application) return;
  workbook_.SetScreenUpdating(true);
  workbook_.SetScreenUpdating(false);
}

bool CTableRender::RenderTable(const xml::Node& node) {
  // The index grows on every call, failed or not, so sheet "T<n>" always matches the n-th table.
  ++table_index_;
  TableState table(node);
  // The first table reuses an existing first worksheet; every later one adds a sheet.
  table.sheet = table_index_ == 1 && workbook_.WorksheetCount() > 0 ? &workbook_.Worksheet(1)
                                                                    : &workbook_.AddWorksheet();
  ExcelWorksheet& sheet = *table.sheet;
  sheet.SetName("T" + std::to_string(table_index_));
  sheet.SetAllRowHeights(conDefaultRowHeight);
  sheet.SetAllColumnWidths(conDefaultColumnWidth);

  layout_->ReadGeometry(table);
  if (settings_.display_annotations) {
    WriteAnnotations(table, {"TitleHeader", "LeftHeader", "CenterHeader", "RightHeader"}, CellStyle::kHeader);
    // The annotation row comes before table_x and table_y are taken, so those mark the table body,
    // not the header lines.
    table.y += 1;
  }
  table.table_x = table.x;
  table.table_y = table.y;
  table.show_percent_signs = ShowsPercentSigns(node);

  const bool rendered = layout_->RenderBody(table);

  if (settings_.auto_fit_column_widths) layout_->AutoFitColumns(table);
  if (settings_.display_annotations) {
    table.y += 1;
    WriteAnnotations(table, {"TitleFooter", "LeftFooter", "CenterFooter", "RightFooter"}, CellStyle::kFooter);
  }
  SetUpPage(table);
  sheet.Select(CellRef{1, 1});

  // Charts need a rendered body, no merging and no profile results, since they read the body's
  // cells and leaves.
  if (settings_.display_charts && !table.merging && !HasProfileResults(table.cell_item_nodes) && rendered) {
    RenderCharts(table);
  }
  return rendered;
}

void CTableRender::SetUpPage(TableState& table) {
  // Page setup fails where no printer driver is installed; the table stands
  // without it.
  try {
    ExcelWorksheet& sheet = *table.sheet;
    sheet.SetPageOrientation(PageOrientation::kLandscape);
    switch (settings_.printing) {
      case PrintingOption::kFitToPage:
        sheet.SetZoomOff();
        sheet.SetFitToPages(1, 1);
        break;
      case PrintingOption::kRepeatAxes:
        if (table.side_depth > 0) {
          // table_x is a 0-based offset, so with table_x 0 and side_depth 4 the repeated columns
          // are 1 to 4.
          CellRange columns =
              RequireSheetRange("RenderTable", 1, table.table_x + 1, 1, table.table_x + table.side_depth);
          sheet.SetPrintTitleColumns(columns.first.column, columns.last.column);
        }
        if (table.top_depth > 0) {
          // The top axis rows repeat in the same way, from table_y + 1 through table_y +
          // top_depth.
          CellRange rows =
              RequireSheetRange("RenderTable", table.table_y + 1, 1, table.table_y + table.top_depth, 1);
          sheet.SetPrintTitleRows(rows.first.row, rows.last.row);
        }
        break;
      case PrintingOption::kNone:
        break;
    }
  } catch (const frame::OfficeLogicError&) {
  } catch (const std::exception&) {
  }
}

}  // namespace tabulo::excel
