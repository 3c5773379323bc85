/*
 * Checks SpreadsheetML parts: the styles and shared-strings counts are gathered first, then each
 * workbook's sheet list and defined names, then each worksheet's rows, cells and merged ranges.
 * SpreadsheetLinter holds the package and the two optional counts. Run must load the counts before
 * the worksheets are checked, because CheckCell bounds style and shared-string indices by them.
 * Without a styles count only style index 0 passes; without a shared-strings part every
 * shared-string cell is reported.
 */
#include <optional>
#include <set>

#include "office/lint/lint_xml.h"
#include "office/lint/linted_package.h"
#include "office/spreadsheet/cell_reference.h"
#include "office/spreadsheet/sheet_name.h"

namespace tabulo::office::lint {
namespace {

// Content types matched against TypeOf and RootsOfType.
constexpr std::string_view kWorkbookType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr std::string_view kWorksheetType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr std::string_view kStylesType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr std::string_view kSharedStringsType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
// Namespace of a sheet element's r:id attribute.
constexpr std::string_view kRelationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

class SpreadsheetLinter {
 public:
  explicit SpreadsheetLinter(LintedPackage& package) : package_(package) {}

  void Run() {
    LoadSpreadsheetCounts();
    for (const auto& [name, root] : package_.RootsOfType(kWorkbookType)) CheckWorkbook(name, root);
    for (const auto& [name, root] : package_.RootsOfType(kWorksheetType)) CheckWorksheet(name, root);
  }

 private:
  // Walks every parsed document. A second styles or shared-strings part would overwrite the count
  // from the first.
  void LoadSpreadsheetCounts() {
    for (const auto& [name, document] : package_.documents) {
      const xmlNode* root = xmlDocGetRootElement(document.get());
      const std::string type = package_.TypeOf(name);
      if (type == kStylesType) {
        // Takes the xf count of the last cellXfs. A styles part without cellXfs leaves
        // cell_formats_ unset.
        for (const xmlNode* list : Children(root, "cellXfs")) cell_formats_ = Children(list, "xf").size();
      } else if (type == kSharedStringsType) {
        shared_strings_ = Children(root, "si").size();
        // uniqueCount is optional; it is compared only when it parses as a number.
        const auto unique = ToNumber(Attribute(root, "uniqueCount"));
        if (unique && static_cast<std::size_t>(*unique) != *shared_strings_) {
          package_.Report(name, "uniqueCount says " + std::to_string(*unique) + " strings but there are " +
                           std::to_string(*shared_strings_));
        }
      }
    }
  }

  void CheckWorkbook(const std::string& name, const xmlNode* root) {
    std::vector<std::string> names;
    std::set<long> sheet_ids;
    std::set<std::string> relationship_ids;
    for (const xmlNode* sheets : Children(root, "sheets")) {
      for (const xmlNode* sheet : Children(sheets, "sheet")) {
        const std::string sheet_name = Attribute(sheet, "name").value_or("");
        if (auto problem = SheetNameProblem(sheet_name))
          package_.Report(name, "sheet \"" + sheet_name + "\": " + *problem);
        // Each name is compared with all earlier ones. A name used three times therefore draws
        // three reports: one for the second use and two for the third.
        for (const std::string& earlier : names) {
          if (SameSheetName(earlier, sheet_name)) package_.Report(name, "two sheets named " + sheet_name);
        }
        names.push_back(sheet_name);
        const auto id = ToNumber(Attribute(sheet, "sheetId"));
        // sheetId must parse and be unique; insert returns false as its second value on a repeat.
        if (!id || !sheet_ids.insert(*id).second)
          package_.Report(name, "sheet \"" + sheet_name + "\": missing or duplicate sheetId");
        // Missing r:ids are collected as equal strings, so two sheets lacking one are reported as
        // duplicates.
        const std::string relationship = Attribute(sheet, "id", kRelationshipNamespace).value_or("");
        if (!relationship_ids.insert(relationship).second) {
          package_.Report(name, "sheet \"" + sheet_name + "\": duplicate relationship id " + relationship);
        }
      }
    }
    for (const xmlNode* defined : Children(root, "definedNames")) {
      for (const xmlNode* entry : Children(defined, "definedName")) {
        const auto local = Attribute(entry, "localSheetId");
        // localSheetId is a 0-based index into the sheets in document order. With 3 sheets, a
        // value of 3 is reported.
        if (local && (!ToNumber(local) || static_cast<std::size_t>(*ToNumber(local)) >= names.size())) {
          package_.Report(name, "defined name " + Attribute(entry, "name").value_or("") +
                           " names a sheet that does not exist");
        }
      }
    }
  }

  void CheckWorksheet(const std::string& name, const xmlNode* root) {
    long last_row = 0;
    for (const xmlNode* data : Children(root, "sheetData")) {
      for (const xmlNode* row : Children(data, "row")) {
        const auto number = ToNumber(Attribute(row, "r"));
        // A row with a bad number is skipped along with its cells, and last_row stays unchanged.
        if (!number || *number < 1 || *number > kMaxRows) {
          package_.Report(name, "row without a valid number");
          continue;
        }
        // Row numbers must strictly increase, so a repeated number is reported too. last_row moves
        // to this row even when it is out of order.
        if (*number <= last_row) package_.Report(name, "row " + std::to_string(*number) + " out of order");
        last_row = *number;
        // Column order restarts for each row.
        std::int32_t last_column = 0;
        for (const xmlNode* cell : Children(row, "c"))
          CheckCell(name, cell, static_cast<std::int32_t>(*number), last_column);
      }
    }
    std::vector<CellRange> merged;
    for (const xmlNode* list : Children(root, "mergeCells")) {
      for (const xmlNode* merge : Children(list, "mergeCell")) {
        const std::string ref = Attribute(merge, "ref").value_or("");
        // Requires a colon, so "A1" alone is reported as bad. "A1:A1" parses and is then reported
        // as a single cell.
        const auto range = ref.find(':') == std::string::npos ? std::nullopt : ParseRangeName(ref);
        if (!range) {
          package_.Report(name, "bad merged range \"" + ref + "\"");
          continue;
        }
        if (range->IsSingleCell()) package_.Report(name, "merged range of one cell: " + ref);
        // Each new range is tested against every earlier one, with one report per overlapping
        // pair.
        for (const CellRange& earlier : merged) {
          if (earlier.Intersects(*range))
            package_.Report(name, "merged ranges overlap: " + RangeName(earlier) + " and " + ref);
        }
        merged.push_back(*range);
      }
    }
  }

  // last_column is carried by reference across the cells of one row.
  void CheckCell(const std::string& name, const xmlNode* cell, std::int32_t row, std::int32_t& last_column) {
    const std::string ref = Attribute(cell, "r").value_or("");
    const auto parsed = ParseCellName(ref);
    // References with '$' are rejected even when ParseCellName would accept them.
    if (!parsed || ref.find('$') != std::string::npos) {
      package_.Report(name, "bad cell reference \"" + ref + "\"");
      return;
    }
    // A mismatch is reported but the cell is still checked further.
    if (parsed->row != row) package_.Report(name, "cell " + ref + " in row " + std::to_string(row));
    if (parsed->column <= last_column) package_.Report(name, "cell " + ref + " out of order");
    last_column = parsed->column;
    const auto style = Attribute(cell, "s");
    if (style &&
        (!ToNumber(style) || static_cast<std::size_t>(*ToNumber(style)) >= cell_formats_.value_or(1))) {
      package_.Report(name, "cell " + ref + " has a style index that does not exist");
    }
    // With t="s", each v holds a 0-based index into the shared strings.
    if (Attribute(cell, "t").value_or("") == "s") {
      for (const xmlNode* value : Children(cell, "v")) {
        // The content is copied into a std::string before xmlFree releases libxml2's buffer.
        xmlChar* content = xmlNodeGetContent(value);
        const auto index = ToNumber(std::string(Text(content)));
        xmlFree(content);
        // With no shared-strings part the limit is 0, so every index is reported.
        if (!index || static_cast<std::size_t>(*index) >= shared_strings_.value_or(0)) {
          package_.Report(name, "cell " + ref + " names a shared string that does not exist");
        }
      }
    }
  }

  LintedPackage& package_;
  // Both counts stay unset until a matching part supplies them.
  std::optional<std::size_t> cell_formats_;
  std::optional<std::size_t> shared_strings_;
};

}  // namespace

void LintSpreadsheet(LintedPackage& package) { SpreadsheetLinter(package).Run(); }

}  // namespace tabulo::office::lint
