#!/usr/bin/python3
"""End-to-end checks of what failed exports leave behind, how bad input is
named and what the tabulo command tells its user, read back with
independent tools (xmllint, openpyxl, the pty module)."""

import hashlib
import os
import pty
import re
import select
import subprocess
import sys

import openpyxl

from cli_runner import start

TABLE = """<Table Name="T{n}" Description="Table {n}" IsPopulated="true">
      <Axes><Axis Name="Side">
          <SubAxes><Axis Name="Gender" Label="Gender">
            <Elements><Element Name="M" Label="Male"/><Element Name="F" Label="Female"/></Elements>
            <ElementHeadings>{headings}</ElementHeadings>
          </Axis></SubAxes>
          <AxisHeadings><Heading Name="{axis}"/></AxisHeadings>
      </Axis></Axes>
      <CellItems><CellItem Type="Count"/></CellItems>
      <CellValues><Layer><row x="0" c1="10"/><row x="1" c1="12"/></Layer></CellValues>
    </Table>"""


BOTH = '<Heading Name="M"/><Heading Name="F"/>'


def tables_xml(*axes, last_headings=BOTH):
    """Tables whose side variable is the named one; the last table's
    variable has `last_headings`."""
    body = "".join(TABLE.format(n=n + 1, axis=axis, headings=BOTH if n + 1 < len(axes) else last_headings)
                   for n, axis in enumerate(axes))
    return '<?xml version="1.0"?>\n<Document Description="Demo">\n  <Tables>\n    ' + body + "\n  </Tables>\n</Document>\n"


def digest(path):
    with open(path, "rb") as stream:
        return hashlib.sha256(stream.read()).hexdigest()


def folder_state(folder):
    """Every file below the folder with its digest."""
    state = {}
    for root, _, files in os.walk(folder):
        for name in files:
            full = os.path.join(root, name)
            state[os.path.relpath(full, folder)] = digest(full)
    return state


def xmllint_reason(path):
    """The first parser error as xmllint gives it: (line, reason)."""
    result = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
    match = re.search(r"^[^\n]*:(\d+): parser error : ([^\n]*)$", result.stderr, re.M)
    return (int(match.group(1)), match.group(2)) if match else None


def failed_exports_keep_files(r, good):
    """Item 1: existing results survive byte for byte; a part-way failure is kept beside them."""
    folder = r.path("kept")
    os.makedirs(folder)
    outputs = {"text": "results.csv", "html": "page.htm", "excel": "book.xlsx"}
    for component, name in outputs.items():
        result = r.run("export", component, good, "-o", os.path.join(folder, name))
        r.check("a good %s export to start from" % component, result.returncode == 0, result.stderr)
    truncated = r.write("truncated.xml", open(good).read()[:700])
    wrong_root = r.write("wrong_root.xml", "<Report><Tables/></Report>\n")
    before = folder_state(folder)
    for bad in (truncated, wrong_root):
        for component, name in outputs.items():
            result = r.run("export", component, bad, "-o", os.path.join(folder, name), "-s", "OverwriteOutput=-1")
            r.check("a failed %s export of %s exits 1" % (component, os.path.basename(bad)),
                    result.returncode == 1, result.stderr)
    r.check("every existing file survives byte for byte and nothing is added", folder_state(folder) == before,
            sorted(set(folder_state(folder)) ^ set(before)))

    # The second table names a variable that is not there: the Excel logic
    # fails on it after laying out the first.
    part_way = r.write("part_way.xml", tables_xml("Gender", "Missing"))
    book = os.path.join(folder, "book.xlsx")
    result = r.run("export", "excel", part_way, "-o", book, "-s", "OverwriteOutput=-1")
    incomplete = os.path.join(folder, "book (incomplete).xlsx")
    r.check("a part-way failure fails and names the file that keeps what was laid out",
            result.returncode == 1 and "Failed to find sub axis Missing" in result.stderr
            and "saved as '" + incomplete + "'" in result.stderr, result.stderr)
    r.check("the workbook is left as it was", digest(book) == before["book.xlsx"])
    if os.path.exists(incomplete):
        workbook = openpyxl.load_workbook(incomplete)
        r.check("the incomplete workbook holds the first table laid out",
                "T1" in workbook.sheetnames and workbook["T1"]["B2"].value == "Male"
                and workbook["T1"]["C2"].value == 10, workbook.sheetnames)
    page = os.path.join(folder, "page.htm")
    result = r.run("export", "html", good, "-o", page, "-s", "OverwriteOutput=-1", "-s", "DisplayOption=Chart Only")
    charted = folder_state(folder)
    r.check("a good html export with charts to start from", result.returncode == 0
            and any(name.startswith("page_files") for name in charted), result.stderr)
    # The second table's nested variable has fewer headings than it needs:
    # the HTML layout fails on it after drawing the first table's chart.
    short = r.write("short_headings.xml", tables_xml("Gender", "Gender", last_headings='<Heading Name="M"/>'))
    # A pie, so that the first table's chart would differ from the one there.
    result = r.run("export", "html", short, "-o", page, "-s", "OverwriteOutput=-1", "-s", "DisplayOption=Chart Only",
                   "-s", "ChartType=Pie")
    r.check("a part-way html failure replaces neither the page nor its chart images, and adds nothing",
            result.returncode == 1 and "fewer headings" in result.stderr and folder_state(folder) == charted,
            result.stderr + str(sorted(set(folder_state(folder)) ^ set(charted))))

    result = r.run("export", "excel", part_way, "-o", book, "-s", "OverwriteOutput=-1")
    r.check("a second part-way failure takes the next free name",
            os.path.exists(os.path.join(folder, "book (incomplete 2).xlsx")), result.stderr)


def bad_input_is_named(r, good):
    """Items 2 to 5: reasons equal xmllint's, wrong roots and folders are refused."""
    text = open(good).read()
    documents = {"empty.xml": "", "plain.xml": "This is not XML at all.\n", "cut.xml": text[:len(text) // 2]}
    for name, content in documents.items():
        path = r.write(name, content)
        line, reason = xmllint_reason(path)
        expected = "%s (line %d, column " % (reason, line)
        for component in ("text", "html", "excel"):
            result = r.run("export", component, path, "-o", r.path("reason_" + component))
            r.check("%s export of %s gives xmllint's reason" % (component, name),
                    result.returncode == 1 and expected in result.stderr, result.stderr + " / " + expected)
        result = r.run("properties", "text", "-p", path)
        r.check("a properties XML %s is refused with xmllint's reason" % name,
                result.returncode == 1 and result.stderr.startswith("tabulo: Invalid value PropertiesXml: " + expected),
                result.stderr)
    other_root = r.write("other_root.xml", "<settings><property><name>FieldDelimiter</name><type>3</type>"
                         "<value>44</value></property></settings>")
    result = r.run("properties", "text", "-p", other_root)
    r.check("a properties XML of another root is refused",
            result.returncode == 1 and "the root element is 'settings', not 'properties'" in result.stderr, result.stderr)

    wrong_root = r.write("report.xml", "<Report><Tables/></Report>\n")
    for component in ("text", "html", "excel"):
        result = r.run("export", component, wrong_root, "-o", r.path("root_" + component))
        r.check("%s export names the root it found" % component,
                result.returncode == 1 and "root element 'Report' instead of 'Document'" in result.stderr
                and not any(n.startswith("root_") for n in os.listdir(r.work)), result.stderr)

    folder = r.path("a_folder")
    os.makedirs(folder)
    for component in ("text", "html", "excel"):
        for destination in (folder, folder + "/"):
            result = r.run("export", component, good, "-o", destination)
            r.check("%s export to the folder %s is refused" % (component, destination),
                    result.returncode == 1 and "is a folder; give a file name" in result.stderr, result.stderr)
    r.check("nothing is written into the folder or beside it", os.listdir(folder) == []
            and not any(n.startswith("a_folder.") for n in os.listdir(r.work)), os.listdir(folder))


def the_command_says_what_it_did(r, good):
    """Items 6, 7 and 10 and the common switches."""
    result = r.run("properties", "text", "-s", "FeildDelimiter=44")
    r.check("a misspelt name is a warning",
            result.returncode == 0 and result.stderr ==
            "tabulo: warning: the component has no property 'FeildDelimiter'; it is ignored\n", result.stderr)
    result = r.run("export", "html", good, "-o", r.path("chart.htm"), "-s", "ChartType=Doughnut")
    r.check("an unknown ChartType is a warning naming what it became",
            result.returncode == 0 and "tabulo: warning: 'Doughnut' is not a ChartType; it is now 'Clustered Column'"
            in result.stderr, result.stderr)
    for args, said in ((("properties", "text", "--strict", "-s", "FeildDelimiter=44"),
                        "tabulo: the component has no property 'FeildDelimiter'\n"),
                       (("--strict", "export", "html", good, "-o", r.path("strict.htm"), "-s", "ChartType=Doughnut"),
                        "tabulo: 'Doughnut' is not a ChartType\n")):
        result = r.run(*args)
        r.check("--strict makes it an error: " + " ".join(args[:3]),
                result.returncode == 2 and result.stderr == said and result.stdout == ""
                and not os.path.exists(r.path("strict.htm")), result.stderr)
    result = r.run("--quiet", "properties", "text", "-s", "FeildDelimiter=44")
    r.check("--quiet says nothing", result.returncode == 0 and result.stderr == "", result.stderr)

    result = r.run("properties", "text", "-s", "FieldDelimiter=comma")
    r.check("a conversion error keeps the message and adds what the property takes",
            result.returncode == 1 and result.stderr ==
            "tabulo: Invalid value comma: Error setting XML property FieldDelimiter: Type mismatch.\n"
            "FieldDelimiter takes a character code such as 44 for a comma or 9 for a tab\n", result.stderr)
    result = r.run("properties", "html", "-s", "LayoutStyle=Grid")
    r.check("a refused vocabulary value lists the allowed ones",
            result.returncode == 1 and 'LayoutStyle takes one of "Single Document", "Table of Contents", '
            '"Frame Table of Contents"' in result.stderr, result.stderr)

    result = r.run("export", "excel", good)
    r.check("an excel export without -o is a usage error that says to give -o",
            result.returncode == 2 and "give -o" in result.stderr and result.stdout == "", result.stderr)
    kept = r.path("kept.csv")
    r.run("export", "text", good, "-o", kept)
    before = digest(kept)
    result = r.run("export", "text", good, "-o", kept, "--interactive")
    r.check("a declined replacement is said, and no destination printed",
            result.returncode == 0 and result.stdout == "" and digest(kept) == before
            and "kept the existing file; nothing exported" in result.stderr, result.stdout + result.stderr)

    result = r.run("--version")
    r.check("--version", result.returncode == 0 and re.fullmatch(r"tabulo \d+\.\d+\.\d+\n", result.stdout),
            result.stdout)
    result = r.run("properties", "excel")
    r.check("properties ends with a newline", result.returncode == 0 and result.stdout.endswith(">\n"),
            repr(result.stdout[-10:]))
    result = r.run("properties", "html", "--describe")
    names = ["Clustered Bar", "3D Separated Pie", "Variable Preview", "No Chart", "100% Stacked Line with Markers"]
    r.check("--describe lists every ChartType name, the types by name and the defaults",
            result.returncode == 0 and all("`%s`" % n in result.stdout for n in names)
            and "| ChartType | text | `Clustered Column` |" in result.stdout
            and "| EmbedCss | boolean | -1 (true) |" in result.stdout, result.stdout[:400])


def pty_run(r, *args):
    """Runs the command with standard error on a pseudo-terminal; returns what it showed there."""
    master, slave = pty.openpty()
    process = subprocess.Popen([r.tabulo, *args], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=slave, start_new_session=True)
    os.close(slave)
    shown = b""
    while True:
        ready, _, _ = select.select([master], [], [], 60)
        if not ready:
            break
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    process.wait(timeout=120)
    os.close(master)
    return process.returncode, shown.decode("utf-8", "replace")


def progress_on_a_terminal(r):
    """Item 9: tables done/total for every component in this build."""
    three = r.write("three.xml", tables_xml("Gender", "Gender", "Gender"))
    for component, name in (("text", "p.csv"), ("html", "p.htm"), ("excel", "p.xlsx")):
        code, shown = pty_run(r, "export", component, three, "-o", r.path(name))
        r.check("%s export shows its progress on a terminal" % component,
                code == 0 and "tables 1/3" in shown and "tables 3/3" in shown, repr(shown))
    code, shown = pty_run(r, "export", "html", three, "-o", r.path("charts.htm"), "-s", "DisplayOption=Chart Only")
    r.check("drawing charts shows progress too", code == 0 and "tables 3/3" in shown, repr(shown))
    code, shown = pty_run(r, "--quiet", "export", "excel", three, "-o", r.path("quiet.xlsx"))
    r.check("--quiet shows no progress", code == 0 and "tables" not in shown, repr(shown))


OPTION = r"(?<![\w-])(--[a-z][a-z-]+|-[a-z])\b"


def help_options(help_text):
    """The options --help lists, each as the set of its names (-p and --properties are one)."""
    groups = []
    for line in help_text.splitlines():
        match = re.match(r"\s+((?:-[a-z]|--[a-z][a-z-]+)(?:,(?:-[a-z]|--[a-z][a-z-]+))*)\s", line)
        if match and match.group(1) not in ("-h,--help",):
            groups.append(set(match.group(1).split(",")))
    return groups


def readme_matches_help(r, readme):
    """The README's command-line section names every option --help lists, and no others."""
    text = open(readme, encoding="utf-8").read()
    section = text[text.index("## Command line"):]
    section = section[:section.index("\n## ", 3)]
    lines = section.splitlines()
    for command in ("", "export", "properties", "render", "chart-plan"):
        result = r.run(*([command] if command else []), "--help")
        groups = help_options(result.stdout)
        if command:
            synopsis = " ".join(l for l in lines if l.strip().startswith("tabulo " + command + " "))
        else:
            synopsis = section  # the common switches stand in the text
        written = set(re.findall(OPTION, synopsis))
        missing = [sorted(g) for g in groups if not g & written]
        unknown = [name for name in written if not any(name in g for g in groups)]
        if not command:
            unknown = []
        r.check("the README's synopsis of %s matches its --help" % (command or "tabulo"),
                result.returncode == 0 and groups and synopsis and not missing and not unknown,
                "missing %s, not in --help %s" % (missing, unknown))


def main():
    options, r = start("--readme")
    good = r.write("good.xml", tables_xml("Gender", "Gender"))
    failed_exports_keep_files(r, good)
    bad_input_is_named(r, good)
    the_command_says_what_it_did(r, good)
    progress_on_a_terminal(r)
    readme_matches_help(r, options.readme)
    print("%d failure(s)" % r.failures)
    return 1 if r.failures else 0


if __name__ == "__main__":
    sys.exit(main())
