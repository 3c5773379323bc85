// The same 1,000 slides as tabulo_pptx_bench, written with pptxgenjs: a
// title, a 20 x 10 table and a clustered-column chart of 5 series over 10
// categories (pptxgenjs embeds a workbook in each chart). Prints the seconds.
// Usage: node pptxgenjs_slides.js MODULE_FOLDER OUTPUT.pptx [SLIDES]
const path = require("path");
const PptxGenJS = require(path.join(process.argv[2], "node_modules", "pptxgenjs"));
const output = process.argv[3];
const slides = Number(process.argv[4] || 1000);

async function main() {
  const start = process.hrtime.bigint();
  const pptx = new PptxGenJS();
  pptx.layout = "LAYOUT_WIDE";
  const categories = Array.from({ length: 10 }, (_, i) => "Category " + (i + 1));
  for (let slide = 0; slide < slides; ++slide) {
    const page = pptx.addSlide();
    page.addText("Table " + (slide + 1), { x: 0.5, y: 0.2, w: 12, h: 1, fontSize: 32 });
    const rows = [];
    for (let row = 0; row < 20; ++row) {
      const cells = [];
      for (let column = 0; column < 10; ++column) {
        cells.push({ text: String(slide + row * column), options: { bold: row === 0, align: "right", fontSize: 5 } });
      }
      rows.push(cells);
    }
    page.addTable(rows, { x: 0.3, y: 1.5, w: 6, colW: 0.6, rowH: 0.27 });
    const data = [];
    for (let series = 1; series <= 5; ++series) {
      data.push({ name: "Series " + series, labels: categories,
                  values: categories.map((_, i) => (slide % 7) + series * (i + 1) * 0.5) });
    }
    page.addChart(pptx.ChartType.bar, data, { x: 6.6, y: 1.5, w: 6.4, h: 5.5, barDir: "col", barGrouping: "clustered" });
  }
  await pptx.writeFile({ fileName: output });
  console.log((Number(process.hrtime.bigint() - start) / 1e9).toFixed(3));
}

main();
