/*
 * Writes a TableShape as a p:graphicFrame holding an a:tbl. The table has a column grid, rows with
 * heights, and one a:tc for every row and column pair, covered cells included. Each cell writes
 * its text body before its properties. Those properties hold fixed margins, rotation, anchor, four
 * edges and a fill. The frame's size is the table's own Width and Height, and its position is the
 * shape's left and top.
 */
#include "office/pptx/table_frame_writer.h"

#include <string>

#include "office/markup/dml_names.h"
#include "office/chart/chart_palette.h"
#include "office/markup/xml_writer.h"
#include "office/pptx/drawing_geometry.h"
#include "office/pptx/shape_writer.h"
#include "office/pptx/text_body_writer.h"

namespace tabulo::office {
namespace {

// Cell margins, smaller than PowerPoint's 7.2 pt so that dense tables stay readable.
constexpr double kHorizontalMargin = 3.6;
// Both margins are in points and converted with Emu like every other length here.
constexpr double kVerticalMargin = 1.8;

void WriteEdge(XmlWriter& xml, const char* element, const std::optional<CellEdgeLine>& line) {
  xml.Start(element);
  // A missing edge is written explicitly as w=0 with noFill, so the cell draws no line there.
  if (line) {
    xml.Attribute("w", Emu(line->width));
    WriteSolidFill(xml, line->rgb);
  } else {
    xml.Attribute("w", 0);
    xml.Start("a:noFill");
    xml.End();
  }
  xml.End();
}

void WriteCellProperties(XmlWriter& xml, const SlideTableCell& cell) {
  xml.Start("a:tcPr");
  xml.Attribute("marL", Emu(kHorizontalMargin));
  xml.Attribute("marR", Emu(kHorizontalMargin));
  xml.Attribute("marT", Emu(kVerticalMargin));
  xml.Attribute("marB", Emu(kVerticalMargin));
  if (cell.vertical_270) xml.Attribute("vert", "vert270");
  xml.Attribute("anchor", AnchorValue(cell.anchor));
  // cell.edges is read by position: 0 left, 1 right, 2 top, 3 bottom. Edges are written in that
  // order, before the fill, as the tcPr schema requires.
  static constexpr const char* kEdges[] = {"a:lnL", "a:lnR", "a:lnT", "a:lnB"};
  for (std::size_t edge = 0; edge < 4; ++edge) WriteEdge(xml, kEdges[edge], cell.edges[edge]);
  if (cell.fill) {
    WriteSolidFill(xml, *cell.fill);
  } else {
    // Without a fill the cell writes noFill, so nothing from a table style shows through.
    xml.Start("a:noFill");
    xml.End();
  }
  xml.End();
}

void WriteCellText(XmlWriter& xml, const SlideTableCell& cell) {
  xml.Start("a:txBody");
  xml.Start("a:bodyPr");
  xml.Attribute("wrap", cell.wrap ? "square" : "none");
  xml.End();
  xml.Start("a:lstStyle");
  xml.End();
  // When the cell has no alignment, the paragraphs go out unchanged, and an empty list still
  // becomes one empty paragraph through WriteParagraphs.
  if (!cell.alignment) {
    WriteParagraphs(xml, cell.paragraphs);
  } else {
    // An empty cell gets one default paragraph here, so that the cell's alignment still has a
    // paragraph to sit on.
    std::vector<TextParagraph> aligned = cell.paragraphs.empty() ? std::vector<TextParagraph>(1) : cell.paragraphs;
    // A paragraph's own alignment wins: with a centred cell, paragraphs [right, none] become
    // [right, centre].
    for (TextParagraph& paragraph : aligned) paragraph.alignment = paragraph.alignment.value_or(*cell.alignment);
    WriteParagraphs(xml, aligned);
  }
  xml.End();
}

void WriteCell(XmlWriter& xml, const SlideTableCell& cell) {
  xml.Start("a:tc");
  // Spans of 1 are the default, so they are omitted; only values above 1 are written.
  if (cell.grid_span > 1) xml.Attribute("gridSpan", cell.grid_span);
  if (cell.row_span > 1) xml.Attribute("rowSpan", cell.row_span);
  if (cell.h_merge) xml.Attribute("hMerge", "1");
  if (cell.v_merge) xml.Attribute("vMerge", "1");
  // txBody must come before tcPr inside a:tc.
  WriteCellText(xml, cell);
  WriteCellProperties(xml, cell);
  xml.End();
}

void WriteGrid(XmlWriter& xml, const SlideTable& table) {
  xml.Start("a:tblGrid");
  for (std::size_t column = 0; column < table.ColumnCount(); ++column) {
    xml.Start("a:gridCol");
    xml.Attribute("w", Emu(table.ColumnWidth(column)));
    xml.End();
  }
  xml.End();
}

void WriteTable(XmlWriter& xml, const SlideTable& table) {
  xml.Start("a:tbl");
  xml.Start("a:tblPr");
  xml.End();
  WriteGrid(xml, table);
  for (std::size_t row = 0; row < table.RowCount(); ++row) {
    xml.Start("a:tr");
    xml.Attribute("h", Emu(table.RowHeight(row)));
    // Every column of every row is written, covered cells included, so each a:tr holds exactly
    // ColumnCount cells.
    for (std::size_t column = 0; column < table.ColumnCount(); ++column) WriteCell(xml, table.Cell(row, column));
    xml.End();
  }
  xml.End();
}

}  // namespace

void WriteTableFrame(XmlWriter& xml, std::uint32_t id, std::string_view name, const TableShape& shape) {
  xml.Start("p:graphicFrame");
  xml.Start("p:nvGraphicFramePr");
  WriteShapeName(xml, id, name);
  xml.Start("p:cNvGraphicFramePr");
  xml.Start("a:graphicFrameLocks");
  xml.Attribute("noGrp", "1");
  xml.End();
  xml.End();
  xml.Start("p:nvPr");
  xml.End();
  xml.End();
  // The frame is sized from the table's own Width and Height, so it always matches the sum of the
  // columns and rows.
  WriteTransform(xml, "p:xfrm", {shape.left, shape.top, shape.table.Width(), shape.table.Height()});
  xml.Start("a:graphic");
  xml.Start("a:graphicData");
  xml.Attribute("uri", dml::kTableUri);
  WriteTable(xml, shape.table);
  xml.End();
  xml.End();
  xml.End();
}

}  // namespace tabulo::office
