#!/usr/bin/python3
"""End-to-end cases of the HTML export's charts, read from `tabulo chart-plan`,
and of what the export writes around them:

- For each folder under chart_plan_cases/ (tables.xml and expected.py, a
  Python literal dict) runs `tabulo chart-plan` with the case's settings and
  compares the planned charts with expectations written by hand. expected.py
  holds "settings" and "charts", or "runs", a list of such pairs. "charts"
  maps a table name to the list of its charts in page order (notes and page
  breaks left out); each chart lists only the fields it checks.
- Without a destination, the plan names exactly the files the export writes:
  both run with the same temporary folder, and the plan's image files and
  links equal the files in the export's files folder and the page's images.
- Page breaks work in a browser: headless Chromium prints an exported page
  to PDF, and the PDF has one page more than the page has breaks.
"""

import argparse
import ast
import glob
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "chart_plan_cases")
EXAMPLE = os.path.join(HERE, "..", "..", "examples", "survey_tables.xml")
TIMEOUT = 60
CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync"]


class Runner:
    def __init__(self, tabulo, work):
        self.tabulo = tabulo
        self.work = work
        self.failures = 0

    def run(self, args, env=None):
        return subprocess.run([self.tabulo] + args, capture_output=True, text=True, timeout=TIMEOUT,
                              stdin=subprocess.DEVNULL, env=env)

    def check(self, name, ok, detail=""):
        print(("PASS " if ok else "FAIL ") + name)
        if not ok:
            self.failures += 1
            if detail:
                print("  " + detail.replace("\n", "\n  "))


def planned_charts(plan):
    """Table name -> the chart items of its plan."""
    return {table["name"]: [item for item in table["items"] if "number" in item] for table in plan}


def chart_differences(got, want):
    problems = []
    for name, charts in want.items():
        found = got.get(name)
        if found is None:
            problems.append("no table %s in the plan" % name)
            continue
        if len(found) != len(charts):
            problems.append("%s: %d charts, expected %d" % (name, len(found), len(charts)))
            continue
        for number, (chart, expected) in enumerate(zip(found, charts), 1):
            for key, value in expected.items():
                if chart.get(key) != value:
                    problems.append("%s chart %d %s: %r, expected %r" % (name, number, key, chart.get(key), value))
    return problems


def run_plan_cases(r):
    for case_dir in sorted(glob.glob(os.path.join(CASES, "*"))):
        case = os.path.basename(case_dir)
        with open(os.path.join(case_dir, "expected.py"), encoding="utf-8") as f:
            expected = ast.literal_eval(f.read())
        runs = expected.get("runs", [expected])
        for number, run in enumerate(runs, 1):
            args = ["chart-plan", os.path.join(case_dir, "tables.xml")]
            for setting in run.get("settings", []):
                args += ["-s", setting]
            result = r.run(args)
            name = "%s (run %d)" % (case, number)
            if result.returncode != 0:
                r.check(name, False, result.stderr)
                continue
            problems = chart_differences(planned_charts(json.loads(result.stdout)), run["charts"])
            r.check(name, not problems, "\n".join(problems))


class Images(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.sources = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.sources.append(dict(attrs).get("src", ""))


def run_plan_matches_export(r):
    """No destination: both resolve it to Tables.htm in the temporary folder."""
    temp = os.path.join(r.work, "tmp")
    shutil.rmtree(temp, ignore_errors=True)
    os.makedirs(temp)
    env = dict(os.environ, TMPDIR=temp)
    plan = r.run(["chart-plan", EXAMPLE], env=env)
    exported = r.run(["export", "html", EXAMPLE, "-s", "OverwriteOutput=-1"], env=env)
    if plan.returncode != 0 or exported.returncode != 0:
        r.check("chart-plan without a destination names the export's files", False, plan.stderr + exported.stderr)
        return
    items = [item for table in json.loads(plan.stdout) for item in table["items"] if "number" in item]
    page = exported.stdout.strip()
    files_folder = os.path.join(temp, "Tables_files")
    written = sorted(name for name in os.listdir(files_folder) if not name.endswith(".htm"))
    images = Images()
    with open(page, encoding="utf-8") as f:
        images.feed(f.read())
    chart_links = [src for src in images.sources if src.startswith("Tables_files/")]
    ok = (page == os.path.join(temp, "Tables.htm") and len(items) > 0 and
          sorted(item["file"] for item in items) == written and
          [item["src"] for item in items] == chart_links)
    r.check("chart-plan without a destination names the export's files", ok,
            "plan %r\nwritten %r\nlinks %r" % ([(i["file"], i["src"]) for i in items], written, chart_links))


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, timeout=TIMEOUT).stdout
    match = re.search(r"^Pages:\s+(\d+)", info, re.MULTILINE)
    return int(match.group(1)) if match else -1


def run_page_breaks_print(r):
    page = os.path.join(r.work, "breaks.htm")
    exported = r.run(["export", "html", EXAMPLE, "-o", page, "-s", "OverwriteOutput=-1",
                      "-s", "DisplayOption=Table Only"])
    if exported.returncode != 0:
        r.check("page breaks start new printed pages", False, exported.stderr)
        return
    with open(page, encoding="utf-8") as f:
        breaks = len(re.findall(r"<P style=\"[^\"]*page-break-before", f.read()))
    pdf = os.path.join(r.work, "breaks.pdf")
    profile = os.path.join(r.work, "chromium-profile")
    shutil.rmtree(profile, ignore_errors=True)
    subprocess.run(["chromium"] + CHROMIUM_FLAGS + ["--user-data-dir=" + profile, "--no-pdf-header-footer",
                    "--print-to-pdf=" + pdf, "file://" + os.path.abspath(page)],
                   capture_output=True, timeout=TIMEOUT * 2, stdin=subprocess.DEVNULL)
    pages = pdf_pages(pdf) if os.path.exists(pdf) else -1
    r.check("page breaks start new printed pages", breaks > 0 and pages == breaks + 1,
            "%d breaks in the page, %d pages printed" % (breaks, pages))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tabulo", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    r = Runner(os.path.abspath(args.tabulo), args.work)
    run_plan_cases(r)
    run_plan_matches_export(r)
    if shutil.which("chromium") and shutil.which("pdfinfo"):
        run_page_breaks_print(r)
    else:
        r.check("chromium and pdfinfo are installed for the print check", False)
    print("%d failure(s)" % r.failures)
    return 1 if r.failures else 0


if __name__ == "__main__":
    sys.exit(main())
