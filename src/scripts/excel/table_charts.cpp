/*
 * Builds a worksheet of charts for one populated table, with the rows each chart draws from.
 * RenderCharts resolves the chart settings and collects the cell items and blocks of both axes. It
 * then picks the axis that supplies the series, adds the worksheet and runs ProduceCharts for the
 * category structure and then for the special structure. The other methods are helpers shared with
 * the chart data and per-element chart code: block pairing, item lists, chart counting and
 * placement, value formats and labels. Across these calls, next_row_ marks where the next chart's
 * data rows go, and chart_count_ gives each chart its vertical slot.
 */
#include "scripts/excel/table_charts.h"

#include "platform/ascii_case.h"
#include "scripts/excel/chart_constants.h"
#include "scripts/excel/chart_elements.h"
#include "scripts/excel/chart_text.h"
#include "scripts/excel/table_properties.h"

namespace tabulo::excel {
namespace {

// Written in cell (1,1) when no chart was counted at all.
constexpr std::string_view kNoChartText = "A chart cannot be produced for this table";

bool MakesCharts(ChartStructure structure) { return structure != ChartStructure::conNoChart; }

// Allows pies only for structures that chart one series at a time or make no chart.
// ResolveSettings requires both structures to pass this test.
bool AllowsPies(ChartStructure structure) {
  return structure == ChartStructure::conNoChart || structure == ChartStructure::conPerElement;
}

}  // namespace

// labels_ takes the variable-label flag first and the element-label flag second; cells_ is built
// from the same table.
TableCharts::TableCharts(const ChartTable& table, const ExcelSettings& settings, AxisQueries& queries,
                         frame::IOfficeExport& exporter, ExcelWorkbook& workbook)
    : table_(table),
      settings_(settings),
      queries_(queries),
      exporter_(exporter),
      workbook_(workbook),
      cells_(table),
      labels_{settings.use_variable_labels, settings.use_element_labels} {}

void TableCharts::RenderCharts() {
  // An unpopulated table gets no worksheet at all, because this returns before AddWorksheet.
  if (AttributeOrEmpty(table_.node, "IsPopulated") != "true") return;
  // No worksheet is added either when the chart type means no chart, or when neither structure
  // makes charts.
  if (!ResolveSettings()) return;
  cell_items_ = GetChartCellItems(table_.cell_item_nodes, TableProperty(table_.node, "ChartCellItem"),
                                  settings_.charts);
  side_blocks_ = GetChartAxisBlocks(table_.side_axis, queries_, labels_);
  top_blocks_ = GetChartAxisBlocks(table_.top_axis, queries_, labels_);
  const bool side_has_blocks = !side_blocks_.blocks.empty();
  const bool top_has_blocks = !top_blocks_.blocks.empty();
  if (side_has_blocks != top_has_blocks) {
    // A table with one axis charts that axis's elements as the categories
    // of a single "Frequency" series.
    series_axis_ = side_has_blocks ? TableAxis::kTop : TableAxis::kSide;
  } else {
    // Both axes have blocks, or neither does, so the rows_as_series setting decides which axis
    // supplies the series.
    series_axis_ = settings_.charts.rows_as_series ? TableAxis::kSide : TableAxis::kTop;
  }

  sheet_ = &workbook_.AddWorksheet();
  // For example, table index 3 gives the sheet name "T3_Ch".
  sheet_->SetName("T" + std::to_string(table_.index) + "_Ch");
  // Each chart writes its label and value rows just below next_row_, so the data starts at the top
  // of the new sheet.
  next_row_ = 0;
  // The data written under the charts is hidden; only the fallback message below changes the font
  // colour of the cells again.
  sheet_->HideAllCellText();
  // An axis whose variables all sit under hidden or valueless elements
  // leaves nothing to chart.
  if (side_blocks_.chartable && top_blocks_.chartable) {
    // The category charts come first. chart_count_ keeps counting into the special charts, so
    // those sit below the category charts and share the conMaxCharts cap.
    ProduceCharts(category_structure_, false);
    ProduceCharts(special_structure_, true);
  }
  // Charts refused by the cap still count, so the message appears only when no chart was
  // attempted.
  if (chart_count_ == 0) {
    sheet_->SetAllCellsFontColorIndex(0);
    sheet_->SetText(CellRef{1, 1}, kNoChartText);
  }
  sheet_->Select(CellRef{1, 1});
}

// Fills look_ and the two structures. For each setting, the table's own property wins over the
// export setting. Returns false when the type means no chart or when neither structure makes
// charts.
bool TableCharts::ResolveSettings() {
  const ChartSettings& settings = settings_.charts;
  const xml::Node& node = table_.node;
  const std::string type_value = TableProperty(node, "ChartType").value_or(settings.chart_type);
  look_.type = ParseChartType(type_value);
  if (look_.type.no_chart) return false;

  // The export's template belongs to the export's chart type.
  std::string template_name;
  // With an export type "Bar" that has a template, a table whose own ChartType is "Pie" gets no
  // template unless it names one itself.
  if (std::optional<std::string> own = TableProperty(node, "ChartTemplate")) {
    template_name = *own;
  } else if (platform::EqualsIgnoringCase(type_value, settings.chart_type)) {
    template_name = settings.chart_template;
  }
  const std::string location =
      TableProperty(node, "ChartTemplateLocation").value_or(settings.chart_template_location);
  // An empty template name leaves the path empty rather than building one from the location alone.
  look_.template_path = template_name.empty() ? std::string() : ChartTemplatePath(location, template_name);

  // conPerVariable and conPerElement are passed to ParseChartStructure as the defaults for the
  // category and special structures.
  category_structure_ =
      ParseChartStructure(TableProperty(node, "ChartCategoryElements").value_or(settings.category_elements),
                          ChartStructure::conPerVariable);
  special_structure_ =
      ParseChartStructure(TableProperty(node, "ChartSpecialElements").value_or(settings.special_elements),
                          ChartStructure::conPerElement);
  if (!MakesCharts(category_structure_) && !MakesCharts(special_structure_)) return false;
  if (look_.type.IsPie()) {
    // A pie shows one series.
    if (MakesCharts(category_structure_)) category_structure_ = ChartStructure::conPerElement;
    if (MakesCharts(special_structure_)) special_structure_ = ChartStructure::conPerElement;
  }
  // After the pie rewrite above, this is always true for pie types. For other types, it is false
  // as soon as either structure is per-variable or per-table.
  look_.pies_allowed = AllowsPies(category_structure_) && AllowsPies(special_structure_);
  return true;
}

void TableCharts::ProduceCharts(ChartStructure structure, bool special) {
  switch (structure) {
    case ChartStructure::conPerElement:
      ProduceElementCharts(special);
      break;
    case ChartStructure::conPerVariable:
      ProduceVariableCharts(special);
      break;
    case ChartStructure::conPerTable:
      ProduceTableChart(special);
      break;
    case ChartStructure::conNoChart:
      break;
  }
}

// The series and category blocks always come from opposite axes, as set by series_axis_.
const std::vector<CChartBlock>& TableCharts::SeriesBlocks() const {
  return series_axis_ == TableAxis::kSide ? side_blocks_.blocks : top_blocks_.blocks;
}

const std::vector<CChartBlock>& TableCharts::CategoryBlocks() const {
  return series_axis_ == TableAxis::kSide ? top_blocks_.blocks : side_blocks_.blocks;
}

// Pairs every side block with every top block, orienting each pair as {series, category}. An axis
// without blocks contributes one null pointer, so a table with 2 side blocks and no top blocks
// still gives 2 pairs, each with a null top block.
std::vector<TableCharts::BlockPair> TableCharts::BlockPairs() const {
  auto pointers = [](const std::vector<CChartBlock>& blocks) {
    std::vector<const CChartBlock*> out;
    for (const CChartBlock& block : blocks) out.push_back(&block);
    if (out.empty()) out.push_back(nullptr);
    return out;
  };
  std::vector<BlockPair> pairs;
  for (const CChartBlock* side : pointers(side_blocks_.blocks)) {
    for (const CChartBlock* top : pointers(top_blocks_.blocks)) {
      pairs.push_back(series_axis_ == TableAxis::kSide ? BlockPair{side, top} : BlockPair{top, side});
    }
  }
  return pairs;
}

std::vector<ChartItem> TableCharts::SeriesItems(const CChartBlock* block, bool special) const {
  // A null block stands for an absent axis: one placeholder item with index 0 and no element,
  // which LabelOf names "Frequency".
  if (block == nullptr) return {ChartItem{SeriesAxis(), 0, std::nullopt, std::nullopt}};
  std::vector<ChartItem> items;
  for (std::int64_t i = 0; i < block->ElementCount(); ++i) {
    // Only elements accepted by IsChartSeries for this pass (category or special) become series,
    // and each keeps its element index from the block.
    if (IsChartSeries(block->ElementNode(i), special)) {
      items.push_back(
          ChartItem{SeriesAxis(), block->ElementIndex(i), block->ElementNode(i), block->ElementHeading(i)});
    }
  }
  return items;
}

std::vector<ChartItem> TableCharts::CategoryItems(const CChartBlock* block) const {
  // Same placeholder as in SeriesItems; categories are filtered by IsChartCategory without the
  // special flag.
  if (block == nullptr) return {ChartItem{CategoryAxis(), 0, std::nullopt, std::nullopt}};
  std::vector<ChartItem> items;
  for (std::int64_t i = 0; i < block->ElementCount(); ++i) {
    if (IsChartCategory(block->ElementNode(i))) {
      items.push_back(
          ChartItem{CategoryAxis(), block->ElementIndex(i), block->ElementNode(i), block->ElementHeading(i)});
    }
  }
  return items;
}

// Increments even past the cap, so AddChart's slot is chart_count_ - 1. A false return means the
// caller must skip the chart.
bool TableCharts::CountChart() {
  ++chart_count_;
  return chart_count_ <= conMaxCharts;
}

ExcelChart& TableCharts::AddChart() {
  // For example, the second chart (chart_count_ 2) starts one chart height plus one spacing below
  // conChartYOffset.
  const double top =
      conChartYOffset + (conChartHeight + conChartSpacing) * static_cast<double>(chart_count_ - 1);
  return sheet_->AddChart(ChartFrame{conChartXOffset, top, conChartWidth, conChartHeight});
}

// Starts from the chart cell item's type and decimals and the table's percent-sign flag.
// Placeholder items without an element are skipped.
ChartValueFormat TableCharts::SeriesValueFormat(const std::vector<ChartItem>& series) const {
  ChartValueFormat format;
  format.type = cell_items_.chart_type;
  format.decimals = cell_items_.chart_decimals;
  format.percent_signs = table_.show_percent_signs;
  // The first series element speaks for them all.
  for (const ChartItem& item : series) {
    if (!item.element) continue;
    // A single-value element clears the type. A DecimalsAttribute of 0 or more overrides the cell
    // item's decimals; a negative one keeps them.
    if (item.SingleValue()) format.type.clear();
    if (const std::int64_t decimals = DecimalsAttribute(*item.element); decimals >= 0)
      format.decimals = decimals;
    break;
  }
  format.number_format = ChartNumberFormat(format.type, format.decimals, format.percent_signs);
  return format;
}

std::string TableCharts::LabelOf(const ChartItem& item) const {
  return item.element ? labels_.ElementLabel(*item.element) : std::string("Frequency");
}

}  // namespace tabulo::excel
