#!/usr/bin/python3
"""Reads the sample presentation of the unit tests back with independent
readers: zipfile and ElementTree for the slides, openpyxl for the chart's
embedded workbook, and LibreOffice Impress (headless) to convert it to PDF.

Usage: read_back_presentation.py FILE.pptx [PDF_FOLDER]
"""
import io
import os
import posixpath
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

NS = {
    "p": "http://schemas.openxmlformats.org/presentationml/2006/main",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def relationships(package, part):
    folder, name = posixpath.split(part)
    rels = ET.fromstring(package.read(posixpath.join(folder, "_rels", name + ".rels")))
    return {r.get("Id"): (r.get("Type").rsplit("/", 1)[1], posixpath.normpath(posixpath.join(folder, r.get("Target"))))
            for r in rels.findall("rel:Relationship", NS)}


def texts(element):
    return ["".join(t.text or "" for t in p.iter("{%s}t" % NS["a"])) for p in element.iter("{%s}p" % NS["a"])]


def slides_in_order(package):
    main = ET.fromstring(package.read("ppt/presentation.xml"))
    rels = relationships(package, "ppt/presentation.xml")
    return [rels[s.get("{%s}id" % NS["r"])][1] for s in main.find("p:sldIdLst", NS)]


def check_title_slide(package, slide):
    root = ET.fromstring(package.read(slide))
    layout = [t for kind, t in relationships(package, slide).values() if kind == "slideLayout"]
    check(len(layout) == 1, "slide 1 has one layout")
    layout_root = ET.fromstring(package.read(layout[0]))
    check(layout_root.get("type") == "title", "slide 1 is made from the title layout")
    shapes = root.findall(".//p:sp", NS)
    check([s.find(".//p:ph", NS).get("type") for s in shapes] == ["ctrTitle", "subTitle"], "title slide placeholders")
    check([texts(s)[0] for s in shapes] == ["Survey results", "Autumn wave"], "title slide texts")


def check_text_box_slide(package, slide):
    root = ET.fromstring(package.read(slide))
    box = [s for s in root.findall(".//p:sp", NS) if s.find("p:nvSpPr/p:cNvSpPr", NS).get("txBox") == "1"]
    check(len(box) == 1, "one text box")
    runs = box[0].findall(".//a:r", NS)
    check(runs[0].find("a:rPr", NS).get("b") == "1" and runs[0].find("a:rPr", NS).get("sz") == "1200", "bold 12 pt run")
    check(runs[0].find("a:rPr/a:solidFill/a:schemeClr", NS).get("val") == "tx1", "scheme text colour")
    check(runs[1].find("a:rPr/a:solidFill/a:srgbClr", NS).get("val") == "C00000", "red run")
    check(box[0].find(".//a:br", NS) is not None, "line break")
    check(box[0].find(".//a:pPr", NS).get("algn") == "ctr", "centred paragraph")


def check_table_slide(package, slide):
    root = ET.fromstring(package.read(slide))
    table = root.find(".//a:tbl", NS)
    rows = table.findall("a:tr", NS)
    check(len(rows) == 4 and all(len(r.findall("a:tc", NS)) == 3 for r in rows), "4 x 3 cells")
    cells = [[texts(c)[0] for c in r.findall("a:tc", NS)] for r in rows]
    check(cells[0][1] == "Gender" and cells[2][1] == "28.8%" and cells[2][2] == "3.85", "cell texts: %s" % cells)
    origin = rows[0].findall("a:tc", NS)[1]
    check(origin.get("gridSpan") == "2" and rows[0].findall("a:tc", NS)[2].get("hMerge") == "1", "column merge")
    age = rows[2].findall("a:tc", NS)[0]
    check(age.get("rowSpan") == "2" and rows[3].findall("a:tc", NS)[0].get("vMerge") == "1", "row merge")
    check(age.find("a:tcPr", NS).get("vert") == "vert270", "turned text")


def check_chart_slide(package, slide):
    charts = [t for kind, t in relationships(package, slide).values() if kind == "chart"]
    check(len(charts) == 1, "one chart")
    chart = ET.fromstring(package.read(charts[0]))
    check(chart.find("c:chart/c:autoTitleDeleted", NS).get("val") == "1", "chart without title says so")
    series = chart.findall(".//c:ser", NS)
    check(len(series) == 3, "three series")
    check(series[0].find("c:tx//c:v", NS).text == "Series 1", "series name cache")
    check([v.text for v in series[1].findall("c:val//c:v", NS)] == ["2", "4", "6", "8"], "value cache")
    data_id = chart.find("c:externalData", NS).get("{%s}id" % NS["r"])
    kind, workbook = relationships(package, charts[0])[data_id]
    check(kind == "package", "external data is a package")
    book = openpyxl.load_workbook(io.BytesIO(package.read(workbook)))
    sheet = book.worksheets[0]
    check(sheet.title == "Sheet1", "data sheet first")
    check(sheet["B1"].value == "Category 1" and sheet["A3"].value == "Series 2" and sheet["E4"].value == 12,
          "data sheet cells")


def convert_to_pdf(path, folder):
    soffice = shutil.which("soffice")
    if soffice is None:
        failures.append("LibreOffice (soffice) is not installed")
        return
    with tempfile.TemporaryDirectory() as profile:
        result = subprocess.run([soffice, "-env:UserInstallation=file://" + profile, "--headless",
                                 "--convert-to", "pdf", "--outdir", folder, path],
                                capture_output=True, text=True, timeout=180)
    pdf = os.path.join(folder, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    check(result.returncode == 0 and os.path.exists(pdf), "LibreOffice converts it: " + result.stderr)
    if os.path.exists(pdf):
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        check("Pages:           4" in info, "the PDF has 4 pages: " + info)


def main():
    path = sys.argv[1]
    with zipfile.ZipFile(path) as package:
        check(package.testzip() is None, "zip intact")
        slides = slides_in_order(package)
        check(len(slides) == 4, "four slides")
        check_title_slide(package, slides[0])
        check_text_box_slide(package, slides[1])
        check_table_slide(package, slides[2])
        check_chart_slide(package, slides[3])
    convert_to_pdf(path, sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(os.path.abspath(path)))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
