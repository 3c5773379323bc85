/*
 * Adapts the export logic's worksheet operations to one sheet of the workbook model, which it
 * addresses by its position in the workbook. Every operation reaches the sheet through Sheet(),
 * which looks the sheet up again on each call, so no reference to the sheet itself is kept between
 * calls. The adapter holds the workbook by reference, and it owns the charts it keeps in charts_.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "office/spreadsheet/workbook.h"
#include "scripts/excel/excel_operations.h"

namespace tabulo::deliverables::sheetline {

// The export logic's worksheet operations carried out on a sheet of the
// workbook model.
class ModelWorksheet final : public excel::ExcelWorksheet {
 public:
  // The index is not checked here. It must stay below the workbook's sheet count for as long as
  // any operation may be called.
  ModelWorksheet(office::Workbook& workbook, std::size_t index) : workbook_(workbook), index_(index) {}

  std::string Name() const override;
  void SetName(std::string_view name) override;
  void Activate() override;

  void SetText(excel::CellRef cell, std::string_view text) override;
  void SetNumber(excel::CellRef cell, double value) override;
  bool HoldsNumber(excel::CellRef cell) const override;
  void SetRichText(excel::CellRef cell, std::span<const excel::TextRun> runs) override;

  std::string NumberFormat(excel::CellRef cell) const override;
  void SetNumberFormat(const excel::CellRange& range, std::string_view format) override;
  void SetFormat(const excel::CellRange& range, const excel::CellFormat& format) override;
  void SetStyle(const excel::CellRange& range, std::string_view style_name) override;
  void SetBorder(const excel::CellRange& range, excel::BorderEdge edge, excel::Border border) override;
  void Merge(const excel::CellRange& range) override;
  void IgnoreNumberStoredAsText(excel::CellRef cell) override;

  void SetAllRowHeights(double points) override;
  void SetAllColumnWidths(double characters) override;
  void AutoFitColumn(std::int32_t column) override;
  void AutoFitRows(std::int32_t first_row, std::int32_t last_row) override;

  void SetPageOrientation(excel::PageOrientation orientation) override;
  void SetZoomOff() override;
  void SetFitToPages(std::int32_t wide, std::int32_t tall) override;
  void SetPrintTitleColumns(std::int32_t first, std::int32_t last) override;
  void SetPrintTitleRows(std::int32_t first, std::int32_t last) override;

  void Select(excel::CellRef cell) override;

  void SetFormulaR1C1(excel::CellRef cell, std::string_view formula) override;
  void HideAllCellText() override;
  void SetAllCellsFontColorIndex(std::int32_t index) override;
  excel::ExcelChart& AddChart(const excel::ChartFrame& frame) override;

 private:
  // Each call indexes the workbook afresh. An index that has gone out of range shows up only when
  // an operation runs, not when the adapter is built.
  office::Worksheet& Sheet() const { return workbook_.Sheet(index_); }
  void ChangePage(auto&& change);

  // As a reference member, this makes the adapter non-assignable, and the workbook must outlive
  // it.
  office::Workbook& workbook_;
  std::size_t index_;
  // Each chart is held through a unique_ptr, so a chart keeps its address when the vector grows
  // and reallocates.
  std::vector<std::unique_ptr<excel::ExcelChart>> charts_;
};

// The logic's cell format as a change of the model's format.
office::FormatChange FormatChangeOf(const excel::CellFormat& format);

}  // namespace tabulo::deliverables::sheetline
