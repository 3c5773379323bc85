"""The five component modules end to end: their exported symbols, the
registration they write (read back with an independent reader), creation by
path and through the registry from Python's ctypes and from a C host, and
exports that equal those of the tabulo command."""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import com_client as com  # noqa: E402
import registry_reader  # noqa: E402

EXPORTS = {"DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer", "TabuloGetErrorInfo"}
CATEGORIES = ["{7DD95801-9882-11CF-9FA9-00AA006C42C4}", "{7DD95802-9882-11CF-9FA9-00AA006C42C4}"]


def ids(n):
    return ("{6B1D2E0%d-4C3A-4F10-9A51-2E71C03D110%d}" % (n, n), "{6B1D2E3%d-4C3A-4F10-9A51-2E71C03D113%d}" % (n, n))


# module: (stem, description, class id, type library, table-export subkey, display name, command name)
COMPONENTS = {
    "webline": ("Webline", "Ostra Tabulo HTML Export Class", *ids(1), "kvHtmlExport", "HTML", "html"),
    "docline": ("Docline", "Ostra Tabulo Word Export Class", *ids(2), "kvWordExport", "Microsoft Word", "word"),
    "slideline": ("Slideline", "Ostra Tabulo PowerPoint Export Class", *ids(3), "kvPowerPointExport",
                  "Microsoft PowerPoint", "powerpoint"),
    "sheetline": ("Sheetline", "Ostra Tabulo Excel Export Class", *ids(4), "kvExcelExport", "Microsoft Excel",
                  "excel"),
    "textline": ("Textline", "Ostra Tabulo Text Export Class", *ids(5), "kvTextExport", "Text", "text"),
}
RENDERER = "{6B1D2E21-4C3A-4F10-9A51-2E71C03D1121}"
HKCR = "HKEY_CLASSES_ROOT\\"
EXPORTS_KEY = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\KV Table Exports"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def class_keys(path, stem, description, clsid, typelib, control):
    """The keys and values one class registers, as {key: {value name: text}}."""
    key = HKCR + "CLSID\\" + clsid
    keys = {
        HKCR + stem + ".1": {"": description}, HKCR + stem + ".1\\CLSID": {"": clsid},
        HKCR + stem: {"": description}, HKCR + stem + "\\CLSID": {"": clsid}, HKCR + stem + "\\CurVer": {"": stem + ".1"},
        key: {"": description}, key + "\\ProgID": {"": stem + ".1"}, key + "\\VersionIndependentProgID": {"": stem},
        key + "\\Programmable": {}, key + "\\InprocServer32": {"": path, "threadingmodel": "Apartment"},
        key + "\\TypeLib": {"": typelib}, key + "\\Version": {"": "1.0"}, key + "\\Implemented Categories": {},
    }
    for category in CATEGORIES:
        keys[key + "\\Implemented Categories\\" + category] = {}
    if control:
        keys.update({key + "\\Control": {}, key + "\\ToolboxBitmap32": {"": path + ", 102"},
                     key + "\\MiscStatus": {"": "0"}, key + "\\MiscStatus\\1": {"": "131473"}})
    return keys


def expected_keys(module, path):
    stem, description, clsid, typelib, subkey, display, _ = COMPONENTS[module]
    keys = class_keys(path, stem + ".Export", description, clsid, typelib, True)
    if module == "webline":
        keys.update(class_keys(path, "Webline.Renderer", "Ostra Tabulo HTML Renderer Class", RENDERER, typelib, False))
    keys[EXPORTS_KEY + "\\" + subkey] = {"": display, "classid": clsid}
    return keys


def below(keys, prefixes):
    return {k for k in keys if any(k == p.lower() or k.startswith(p.lower() + "\\") for p in prefixes)}


def check_registered(registry, module, path):
    stem, _, clsid, typelib, subkey, _, _ = COMPONENTS[module]
    want = {k.lower(): v for k, v in expected_keys(module, path).items()}
    prefixes = [HKCR + stem + ".Export", HKCR + stem + ".Export.1", HKCR + "CLSID\\" + clsid, EXPORTS_KEY + "\\" + subkey]
    if module == "webline":
        prefixes += [HKCR + "Webline.Renderer", HKCR + "Webline.Renderer.1", HKCR + "CLSID\\" + RENDERER]
    check(below(registry, prefixes) == set(want), "%s registers exactly its keys: %s" %
          (module, sorted(below(registry, prefixes) ^ set(want))))
    for key, values in want.items():
        got = {name: value[1][1] for name, value in registry.get(key, ("", {}))[1].items()}
        check(got == values, "%s: %s holds %s, not %s" % (module, key, got, values))
    check(registry_reader.value(registry, HKCR + "TypeLib\\" + typelib + "\\1.0") == stem + "Lib",
          module + " registers its type library")


def tabulo(args, *more, env, check_rc=0):
    run = subprocess.run([args.tabulo, *more], env=env, capture_output=True, text=True)
    if check_rc is not None and run.returncode != check_rc:
        failures.append("tabulo %s: exit %d: %s" % (" ".join(more), run.returncode, run.stderr))
        print("FAIL:", failures[-1])
    return run


def case_symbols(args):
    for module in COMPONENTS:
        path = os.path.join(args.lib_dir, "lib%s.so" % module)
        out = subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True, text=True, check=True).stdout
        names = {line.split()[-1] for line in out.splitlines() if line.strip()}
        check(names == EXPORTS, "%s exports %s" % (module, sorted(names)))


def case_registration(args, env):
    paths = {m: os.path.realpath(os.path.join(args.lib_dir, "lib%s.so" % m)) for m in COMPONENTS}
    store = env["TABULO_REGISTRY"]
    tabulo(args, "register", *paths.values(), env=env)
    once = open(store, "rb").read()
    registry = registry_reader.read(store)
    for module, path in paths.items():
        check_registered(registry, module, path)
    tabulo(args, "register", *paths.values(), env=env)
    check(open(store, "rb").read() == once, "registering twice leaves one set of entries")
    formats = tabulo(args, "formats", env=env).stdout.splitlines()
    want = sorted("%s\t%s\t%s" % (c[4], c[5], c[2]) for c in COMPONENTS.values())
    check(sorted(formats) == want, "formats lists the five exports: %s" % formats)
    tabulo(args, "unregister", paths["textline"], env=env)
    registry = registry_reader.read(store)
    check(not below(registry, [HKCR + "Textline.Export", HKCR + "Textline.Export.1", HKCR + "CLSID\\" + ids(5)[0],
                               EXPORTS_KEY + "\\kvTextExport"]), "unregistering removes the text export's keys")
    check(EXPORTS_KEY.lower() in registry and HKCR.rstrip("\\").lower() + "\\clsid" in registry,
          "unregistering keeps the shared keys")
    for module, path in paths.items():
        if module != "textline":
            check_registered(registry, module, path)
    tabulo(args, "register", paths["textline"], env=env)


def case_damaged_store(args, env):
    damaged = os.path.join(args.work, "damaged.reg")
    content = ("\ufeffWindows Registry Editor Version 5.00\r\n\r\n[HKEY_USERS\\x]\r\n\"a\"=what\r\n").encode("utf-16-le")
    open(damaged, "wb").write(content)
    run = tabulo(args, "register", os.path.join(args.lib_dir, "libtextline.so"),
                 env=dict(env, TABULO_REGISTRY=damaged), check_rc=1)
    check("damaged.reg: line 4" in run.stderr, "a damaged store is named with its line: " + run.stderr)
    check(open(damaged, "rb").read() == content, "a damaged store is left as it was")


def export_with_tabulo(args, env, command, destination, *settings):
    tabulo(args, "export", command, args.example, "-o", destination, *settings, env=env)
    return open(destination, "rb").read()


def properties_xml(destination):
    return ("<properties><property><name>Destination</name><type>8</type><value><![CDATA[%s]]></value></property>"
            "</properties>" % destination)


def same_folders(a, b):
    names = sorted(os.listdir(a))
    return names == sorted(os.listdir(b)) and names and all(
        open(os.path.join(a, n), "rb").read() == open(os.path.join(b, n), "rb").read() for n in names)


def workbook_cells(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    return [(sheet.title, [[c.value for c in row] for row in sheet.iter_rows()]) for sheet in book.worksheets]


def case_ctypes_export(args, env, module, registry):
    stem, _, clsid, _, _, _, command = COMPONENTS[module]
    path = registry_reader.value(registry, HKCR + "CLSID\\" + clsid + "\\InprocServer32")
    check(path == os.path.realpath(os.path.join(args.lib_dir, "lib%s.so" % module)), module + " found through the store")
    library = com.Module(path)
    export = library.create(com.GUID.of(clsid))
    check(library.can_unload_now() == com.S_FALSE, module + ": a live object holds the module")
    extension = {"text": ".csv", "html": ".htm", "excel": ".xlsx"}[command]
    mine = os.path.join(args.work, "ctypes", module + extension)
    check(com.put_properties(export, properties_xml(mine)) == com.S_OK, module + ": put PropertiesXml")
    check("ctypes" in com.get_properties(export), module + ": get PropertiesXml shows the destination")
    tables = open(args.example, encoding="utf-8").read()
    check(com.run_export(export, tables) == com.S_OK, module + ": Export")
    theirs = os.path.join(args.work, "tabulo", module + extension)
    reference = export_with_tabulo(args, env, command, theirs)
    if command == "excel":
        check(workbook_cells(mine) == workbook_cells(theirs), module + ": the workbooks hold the same cells")
    else:
        check(open(mine, "rb").read() == reference, module + ": the file equals the tabulo export")
    if command == "html":
        check(same_folders(mine[:-4] + "_files", theirs[:-4] + "_files"), module + ": the same chart images")
    missing = os.path.join(args.work, "missing", "out" + extension)
    check(com.put_properties(export, properties_xml(missing)) == com.S_OK, module + ": put a destination")
    check(com.run_export(export, tables) == 0x80004005, module + ": a missing folder fails the export")
    error = library.error_info()
    check(error is not None and error[0] == stem + ".Export.1" and "does not exist" in error[1],
          module + ": error information of the failing call: %s" % (error,))
    check(library.error_info() is None, module + ": the error information is handed over once")
    hr, dispid = com.dispids(export, "export")
    check(hr == 0 and dispid == [1], module + ": Export by name is DISPID 1")
    hr, _, exception = com.invoke(export, 1, 1, tables)
    check(hr == 0x80020009 and exception[0] == stem + ".Export.1" and "does not exist" in exception[1],
          module + ": Invoke's exception: %s" % (exception,))
    check(export.release() == 0, module + ": the last release frees the object")
    check(library.can_unload_now() == com.S_OK, module + ": the module can unload when all is released")


def case_factory(args):
    library = com.Module(os.path.join(args.lib_dir, "libtextline.so"))
    hr, _ = library.class_object(com.GUID.of(ids(1)[0]))
    check(hr == 0x80040111, "a class of another module is not available: %x" % hr)
    hr = library.dll.DllGetClassObject(com.ctypes.addressof(com.GUID.of(ids(5)[0])),
                                       com.ctypes.addressof(com.IID_IClassFactory), None)
    check(com.hresult(hr) == 0x80004003, "a null out pointer gives E_POINTER")
    hr, factory = library.class_object(com.GUID.of(ids(5)[0]))
    out = com.c_void_p(1)
    hr = factory.call(3, com.HRESULT, (com.c_void_p, 8), (com.c_void_p, com.ctypes.addressof(com.IID_IDispatch)),
                      (com.c_void_p, com.ctypes.addressof(out)))
    check(com.hresult(hr) == 0x80040110 and out.value is None, "aggregation is refused")
    check(library.can_unload_now() == com.S_FALSE, "a held factory holds the module")
    factory.release()
    check(library.can_unload_now() == com.S_OK, "a released factory lets the module go")


def case_renderer(args, env):
    library = com.Module(os.path.join(args.lib_dir, "libwebline.so"))
    renderer = library.create(com.GUID.of(RENDERER))
    hr, found = com.dispids(renderer, "Render")
    check(hr == 0 and found == [50], "Render is DISPID 50")
    hr, found = com.dispids(renderer, "ChartCategoryElements")
    check(hr == 0 and found == [33], "ChartCategoryElements is DISPID 33")
    check(com.dispids(renderer, "Nothing")[0] == 0x80020006, "an unknown name is DISP_E_UNKNOWNNAME")
    check(com.invoke(renderer, 4, 4, 1)[0] == 0, "LayoutStyle put")
    check(com.invoke(renderer, 4, 2)[1] == 1, "LayoutStyle get")
    check(com.invoke(renderer, 4, 4, 0)[0] == 0, "LayoutStyle put back")
    hr, page, _ = com.invoke(renderer, 50, 1, open(args.example, encoding="utf-8").read())
    reference = tabulo(args, "render", args.example, env=env).stdout
    check(hr == 0 and page == reference, "the rendered page equals tabulo render")
    hr, _, exception = com.invoke(renderer, 50, 1, "<not xml")
    check(hr == 0x80020009 and exception[0] == "Webline.Renderer.1" and "parsing the Tables XML" in exception[1],
          "a failing Render raises its message: %s" % (exception,))
    case_renderer_table(library, renderer, open(args.example, encoding="utf-8").read(), reference)
    renderer.release()
    check(library.can_unload_now() == com.S_OK, "the renderer's module can unload")


# Slots of IRenderer's own table after IDispatch's seven (include/tabulo/component.h).
GET_LAYOUT_STYLE, PUT_LAYOUT_STYLE, GET_CSS, GET_RENDER_SINGLE_TABLE, RENDER = 13, 14, 17, 50, 67


def case_renderer_table(library, renderer, tables_text, reference):
    """The same renderer through IRenderer's function table."""
    c = com.ctypes
    check(com.hresult(renderer.call(PUT_LAYOUT_STYLE, com.HRESULT, (c.c_int32, 1))) == 0, "put_LayoutStyle")
    check(com.invoke(renderer, 4, 2)[1] == 1, "put_LayoutStyle is seen by DISPID 4")
    value = c.c_int32(7)
    renderer.call(GET_LAYOUT_STYLE, com.HRESULT, (c.c_void_p, c.addressof(value)))
    check(value.value == 1, "get_LayoutStyle")
    renderer.call(PUT_LAYOUT_STYLE, com.HRESULT, (c.c_int32, 0))
    renderer.call(GET_RENDER_SINGLE_TABLE, com.HRESULT, (c.c_void_p, c.addressof(value)))
    check(value.value == 0, "get_RenderSingleTable")
    css = c.c_void_p()
    renderer.call(GET_CSS, com.HRESULT, (c.c_void_p, c.addressof(css)))
    check(com.take_bstr(css.value) == com.invoke(renderer, 6789, 2)[1], "get_Css equals the Css by DISPID")
    omitted = com.VARIANT()
    omitted.vt = 10  # VT_ERROR
    omitted.u.lVal = -2147352572  # DISP_E_PARAMNOTFOUND
    result = com.VARIANT()
    tables = com.bstr(tables_text)
    hr = renderer.call(RENDER, com.HRESULT, (c.c_void_p, tables), (com.VARIANT, omitted),
                       (c.c_void_p, c.addressof(result)))
    com.free_bstr(tables)
    check(com.hresult(hr) == 0 and result.vt == com.VT_BSTR and com.take_bstr(result.u.bstrVal) == reference,
          "Render through the table returns the page")
    broken = com.bstr("<not xml")
    hr = renderer.call(RENDER, com.HRESULT, (c.c_void_p, broken), (com.VARIANT, omitted),
                       (c.c_void_p, c.addressof(result)))
    com.free_bstr(broken)
    error = library.error_info()
    check(com.hresult(hr) == 0x80004005 and error and error[0] == "Webline.Renderer.1",
          "a failing Render through the table leaves its error information: %s" % (error,))


def case_unavailable(args):
    library = com.Module(os.path.join(args.lib_dir, "libdocline.so"))
    export = library.create(com.GUID.of(ids(2)[0]))
    destination = os.path.join(args.work, "never.docx")
    com.put_properties(export, properties_xml(destination))
    check(com.run_export(export, "<Document/>") == 0x80004005, "the Word export fails while it is not in this build")
    error = library.error_info()
    check(error is not None and "not available" in error[1], "its message says so: %s" % (error,))
    export.release()


def case_module_command(args, env):
    for command in ("text", "html"):
        extension = ".csv" if command == "text" else ".htm"
        through = os.path.join(args.work, "module", command + extension)
        run = tabulo(args, "export", "--module", command, args.example, "-o", through, env=env)
        check(run.stdout.strip() == through, "export --module prints the destination: " + run.stdout)
        builtin = os.path.join(args.work, "builtin", command + extension)
        check(open(through, "rb").read() == export_with_tabulo(args, env, command, builtin),
              command + ": export --module equals the built-in export")
    missing = os.path.join(args.work, "missing", "out.csv")
    run = tabulo(args, "export", "--module", "text", args.example, "-o", missing, env=env, check_rc=1)
    check("does not exist" in run.stderr, "export --module reports the module's error: " + run.stderr)


def case_c_host(args, env):
    run = subprocess.run([args.c_host, os.path.join(args.lib_dir, "libtextline.so"), args.example,
                          os.path.join(args.work, "c-host.csv"), os.path.join(args.work, "missing", "c.csv")],
                         capture_output=True, text=True, env=env)
    check(run.returncode == 0, "the C host: " + run.stdout + run.stderr)
    reference = export_with_tabulo(args, env, "text", os.path.join(args.work, "c-host-reference.csv"))
    check(open(os.path.join(args.work, "c-host.csv"), "rb").read() == reference, "the C host's export equals tabulo's")
    check("Textline.Export.1" in run.stdout, "the C host reads the error source: " + run.stdout)


def case_message_override(args, env):
    """The override file beside the host's executable names the message
    folder; removed, the registry store is asked again."""
    host = os.path.join(args.work, "host")
    os.makedirs(host)
    shutil.copy(args.tabulo, host)
    broken = os.path.join(args.work, "broken.xml")
    open(broken, "w").write("<Document><Tables>")
    override = os.path.join(host, "Varkel.reg")
    text = ("\ufeffWindows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varkel\\Common\\KV Messages]\r\n"
            "\"Location\"=\"%s\"\r\n\r\n" % args.message_files)
    open(override, "wb").write(text.encode("utf-16-le"))
    command = [os.path.join(host, "tabulo"), "render", broken]
    run = subprocess.run(command, env=env, capture_output=True, text=True)
    check(run.returncode == 1 and run.stderr.startswith("tabulo: Library says: "),
          "the message comes from the library the override file names: " + run.stderr)
    os.remove(override)
    run = subprocess.run(command, env=env, capture_output=True, text=True)
    check(run.stderr.startswith("tabulo: An error occurred while parsing the Tables XML"),
          "without the override file the string table answers: " + run.stderr)


def main():
    parser = argparse.ArgumentParser()
    for name in ("--tabulo", "--lib-dir", "--work", "--example", "--c-host", "--message-files"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    for name in ("tabulo", "lib_dir", "work", "example", "c_host", "message_files"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    shutil.rmtree(args.work, ignore_errors=True)
    for folder in ("ctypes", "tabulo", "module", "builtin"):
        os.makedirs(os.path.join(args.work, folder))
    os.chdir(args.work)  # a renderer without a destination writes its images here
    env = dict(os.environ, TABULO_REGISTRY=os.path.join(args.work, "registry.reg"))
    os.environ["TABULO_REGISTRY"] = env["TABULO_REGISTRY"]
    case_symbols(args)
    case_registration(args, env)
    case_damaged_store(args, env)
    registry = registry_reader.read(env["TABULO_REGISTRY"])
    for module in ("textline", "webline", "sheetline"):
        case_ctypes_export(args, env, module, registry)
    case_factory(args)
    case_renderer(args, env)
    case_unavailable(args)
    case_module_command(args, env)
    case_c_host(args, env)
    case_message_override(args, env)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("all module cases pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())
