#!/usr/bin/env python3
"""Fails when a source outside a widgets/ folder includes a Qt Widgets header.

Computations build into libraries that must not use Qt Widgets; an area's
windows live in its widgets/ folder. Qt Core's include path makes
`#include <QtWidgets/QMessageBox>` compile anywhere, so this looks at the
includes themselves. A Qt Widgets header is:
  - <QtWidgets> and anything under QtWidgets/ (<QtWidgets/QDialog>),
  - a file name found in the installed QtWidgets include folder (<QDialog>,
    <qdialog.h>), listed by the build in --headers,
  - one of our own headers reached through a widgets/ folder
    ("../widgets/reportdlg.h").

Usage: widget_includes.py --headers LIST --root REPO --scan DIR... [--exempt PATTERN...]
Paths printed and PATTERNs (fnmatch, `*` crosses folders) are relative to REPO.
"""

import argparse
import fnmatch
import os
import re
import sys

SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".tpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def widget_include(name, quote, qt_headers):
    parts = name.replace("\\", "/").split("/")
    if "QtWidgets" in parts:
        return True
    if len(parts) == 1 and name in qt_headers:
        return True
    return quote == '"' and "widgets" in parts[:-1]


def exempt(relpath, patterns):
    return any(fnmatch.fnmatchcase(relpath, p) for p in patterns)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--headers", required=True, help="file with the QtWidgets header names, one a line")
    parser.add_argument("--root", required=True)
    parser.add_argument("--scan", action="append", required=True)
    parser.add_argument("--exempt", action="append", default=[])
    args = parser.parse_args()

    with open(args.headers, encoding="utf-8") as f:
        qt_headers = {line.strip() for line in f if line.strip()}
    # A list without these is no list of Qt Widgets headers: refuse rather
    # than pass everything.
    for known in ("QWidget", "QMessageBox", "qwidget.h"):
        if known not in qt_headers:
            print(f"{args.headers}: no '{known}' in the list of Qt Widgets headers", file=sys.stderr)
            return 2

    root = os.path.abspath(args.root)
    checked = 0
    found = []
    for scan in args.scan:
        top = os.path.join(root, scan)
        if not os.path.isdir(top):
            print(f"{scan}: no such folder", file=sys.stderr)
            return 2
        for folder, dirs, files in os.walk(top):
            dirs.sort()
            # The windows of an area live here: they may use widgets.
            if "widgets" in dirs:
                dirs.remove("widgets")
            for name in sorted(files):
                if os.path.splitext(name)[1] not in SOURCE_SUFFIXES:
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if exempt(rel, args.exempt):
                    continue
                checked += 1
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and widget_include(m.group(2), m.group(1), qt_headers):
                            found.append(f"{rel}:{number}: {line.strip()}")

    if found:
        for entry in found:
            print(entry)
        print(f"{len(found)} Qt Widgets include(s) outside a widgets/ folder; "
              "computations must not use Qt Widgets: move the code that needs "
              "widgets into the area's widgets/ folder.")
        return 1
    print(f"No Qt Widgets include outside widgets/ folders ({checked} files checked).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
