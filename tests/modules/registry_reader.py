"""An independent reader of registry editor export files (UTF-16LE,
"Windows Registry Editor Version 5.00"), for checking what the modules
register. Keys and value names are compared without regard to case."""

import re

HEADER = "Windows Registry Editor Version 5.00"


def _lines(text):
    joined, pending = [], None
    for raw in text.split("\r\n"):
        line = raw if pending is None else pending + raw.lstrip(" ")
        if line.endswith("\\") and not line.startswith("["):
            pending = line[:-1]
            continue
        pending = None
        joined.append(line)
    return joined


def _unquote(text):
    assert text.startswith('"'), text
    out, i = [], 1
    while text[i] != '"':
        if text[i] == "\\":
            i += 1
        out.append(text[i])
        i += 1
    return "".join(out), text[i + 1:]


def _value(data):
    if data.startswith('"'):
        text, rest = _unquote(data)
        assert rest == "", data
        return ("string", text)
    if data.startswith("dword:"):
        return ("dword", int(data[6:], 16))
    match = re.match(r"hex(?:\(([0-9a-f]+)\))?:(.*)$", data)
    assert match, data
    kind = int(match.group(1), 16) if match.group(1) else 3
    data = match.group(2)
    return ("hex%d" % kind, bytes(int(b, 16) for b in data.split(",")) if data else b"")


def read(path):
    """{lower-case key: (key name, {lower-case value name: (name, (type, value))})}"""
    raw = open(path, "rb").read()
    assert raw[:2] == b"\xff\xfe", "no byte-order mark"
    lines = _lines(raw[2:].decode("utf-16-le"))
    assert lines[0] == HEADER and lines[1] == "", lines[:2]
    keys, current = {}, None
    for line in lines[2:]:
        if not line:
            continue
        if line.startswith("["):
            assert line.endswith("]"), line
            name = line[1:-1]
            current = keys.setdefault(name.lower(), (name, {}))[1]
            continue
        if line.startswith("@="):
            name, data = "", line[2:]
        else:
            name, rest = _unquote(line)
            assert rest.startswith("="), line
            data = rest[1:]
        current[name.lower()] = (name, _value(data))
    return keys


def value(keys, key, name=""):
    entry = keys.get(key.lower())
    if entry is None:
        return None
    found = entry[1].get(name.lower())
    return None if found is None else found[1][1]
