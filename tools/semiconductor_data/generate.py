#!/usr/bin/env python3
"""Turns the part sources under data/semiconductors/ into the bundle's part databases.

  data/semiconductors/igbt.csv     -> resources/plists/IGBT.v2.plist
  data/semiconductors/bipolar.csv  -> resources/plists/BI.v2.plist
  data/semiconductors/mosfet.csv   -> resources/plists/MOSFET.v2.plist

Rows keep their order (the order every screen shows). Every record carries every key of its
family and no other: the "pins" and "source" columns stay in the sources. A number not given (an
empty cell) is written as 0, the format's "not given"; numbers are property-list integers or
reals, texts are strings. A column header may carry its unit in brackets: "powerd (W)".

Afterwards the tool lists the package and pin codes of the details screens' tables that no part
carries (read from the screens' sources, where each table exists once).

Run from anywhere: python3 tools/semiconductor_data/generate.py
"""

import csv
import os
import plistlib
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data", "semiconductors")
PLISTS = os.path.join(ROOT, "resources", "plists")

TEXT, NUMBER = "text", "number"

FAMILIES = {
    "igbt": ("IGBT.v2.plist", "qrtx_igbt_details.cpp", [
        ("marking", TEXT), ("struct", TEXT), ("powerc", NUMBER), ("uce", NUMBER), ("ucesat", NUMBER),
        ("ucg", NUMBER), ("ueg", NUMBER), ("ic", NUMBER), ("tj", NUMBER), ("tr", NUMBER), ("tf", NUMBER),
        ("freq", NUMBER), ("cap", NUMBER), ("manuf", TEXT), ("caps", TEXT), ("caps_sch", TEXT),
        ("caps_fig", TEXT), ("app", TEXT)]),
    "bipolar": ("BI.v2.plist", "qrtx_bipolar_details.cpp", [
        ("marking", TEXT), ("material", TEXT), ("struct", TEXT), ("powerd", NUMBER), ("ucb", NUMBER),
        ("uce", NUMBER), ("ueb", NUMBER), ("ic", NUMBER), ("tj", NUMBER), ("freq", NUMBER), ("cob", NUMBER),
        ("hfemin", NUMBER), ("hfemax", NUMBER), ("manuf", TEXT), ("caps_sch", TEXT), ("caps_fig", TEXT),
        ("app", TEXT)]),
    "mosfet": ("MOSFET.v2.plist", "qrtx_mosfets_details.cpp", [
        ("marking", TEXT), ("type", NUMBER), ("struct", NUMBER), ("powerd", NUMBER), ("fuds", NUMBER),
        ("uds", NUMBER), ("fudg", NUMBER), ("udg", NUMBER), ("fugs", NUMBER), ("ugs", NUMBER), ("fid", NUMBER),
        ("id", NUMBER), ("tj", NUMBER), ("fr1", NUMBER), ("fr2", NUMBER), ("cd", NUMBER), ("rds", NUMBER),
        ("manuf", TEXT), ("caps", TEXT), ("caps_sch", TEXT), ("caps_fig", TEXT), ("app", TEXT)]),
}

SOURCE_ONLY = {"pins", "source"}


def column_key(header):
    return re.sub(r"\s*\(.*\)\s*$", "", header).strip()


def number(cell, where):
    if cell == "":
        return 0
    if re.fullmatch(r"-?\d+", cell):
        return int(cell)
    try:
        return float(cell)
    except ValueError:
        sys.exit(f"{where}: '{cell}' is not a number")


def read_rows(name):
    with open(os.path.join(DATA, name + ".csv"), newline="", encoding="utf-8") as f:
        reader = csv.reader(f)
        header = [column_key(h) for h in next(reader)]
        return header, [row for row in reader if any(cell.strip() for cell in row)]


def records(name, keys):
    header, rows = read_rows(name)
    expected = [key for key, _ in keys] + sorted(SOURCE_ONLY)
    if sorted(header) != sorted(expected):
        sys.exit(f"{name}.csv: columns {header} differ from {expected}")
    out = []
    for line, row in enumerate(rows, start=2):
        cells = dict(zip(header, (cell.strip() for cell in row)))
        if not cells.get("source"):
            sys.exit(f"{name}.csv line {line}: a row without its source")
        record = {}
        for key, kind in keys:
            where = f"{name}.csv line {line}, {cells.get('marking')}, {key}"
            record[key] = number(cells[key], where) if kind == NUMBER else cells[key]
        out.append(record)
    return out


def table_codes(source_file):
    """The package and pin codes of a details screen's tables, from its source."""
    with open(os.path.join(ROOT, "semiconductors", source_file), encoding="utf-8") as f:
        text = f.read()
    package = text.split("kPackages{", 1)[1].split("};", 1)[0]
    pins = text.split("kPins{", 1)[1].split("};", 1)[0] if "kPins{" in text else ""
    # Each package row is {{package codes}, {pin codes}, "picture", "caption", ...}.
    fig, sch = set(), set()
    for row in re.findall(r"\{\{([^}]*)\},\s*\{([^}]*)\}", package):
        fig.update(re.findall(r'"([^"]*)"', row[0]))
        sch.update(re.findall(r'"([^"]*)"', row[1]))
    for row in re.findall(r"\{[^{}]*\{([^}]*)\}\}", pins):
        sch.update(re.findall(r'"([^"]*)"', row))
    return fig, sch


def main():
    for name, (plist, source_file, keys) in FAMILIES.items():
        recs = records(name, keys)
        with open(os.path.join(PLISTS, plist), "wb") as f:
            plistlib.dump(recs, f, fmt=plistlib.FMT_XML, sort_keys=True)
        fig, sch = table_codes(source_file)
        carried_fig = {r["caps_fig"] for r in recs}
        carried_sch = {r["caps_sch"] for r in recs}
        print(f"{plist}: {len(recs)} parts")
        print(f"  package codes no part carries: {', '.join(sorted(fig - carried_fig)) or 'none'}")
        print(f"  pin codes no part carries: {', '.join(sorted(sch - carried_sch)) or 'none'}")


if __name__ == "__main__":
    main()
