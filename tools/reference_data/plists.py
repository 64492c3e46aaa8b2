#!/usr/bin/env python3
"""Writes the reference library's property lists into resources/plists/ from data/reference/.

- abbreviations.plist: section (the initial) -> [[abbreviation, subscript, explanation], ...]
- ascii.plist: three sections whose titles sort in code order (0-31, 32-127, 128-255) ->
  [[shown, description, notation], ...] in code order
- the ferrite core and material files, see ferrite.py
"""

import csv
import pathlib
import plistlib

import ferrite

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data" / "reference"
PLISTS = ROOT / "resources" / "plists"

# Plain string comparison must put them in code order: hence the zero-padded starts.
ASCII_SECTIONS = (
    (0, 31, "000–031 Control characters (ISO/IEC 646)"),
    (32, 127, "032–127 ISO/IEC 646 (ANSI X3.4)"),
    (128, 255, "128–255 ISO/IEC 8859-1 (Latin-1)"),
)


def read_csv(name):
    with open(DATA / name, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


def write_plist(name, value):
    PLISTS.mkdir(parents=True, exist_ok=True)
    with open(PLISTS / name, "wb") as f:
        plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=True)


def abbreviations():
    sections = {}
    for row in read_csv("abbreviations.csv"):
        initial = row["abbreviation"][0].upper()
        sections.setdefault(initial, []).append([row["abbreviation"], row["subscript"], row["explanation"]])
    for entries in sections.values():
        entries.sort(key=lambda e: (e[0].lower(), e[1].lower()))
    return sections


def ascii_table():
    rows = {int(r["code"]): r for r in read_csv("ascii.csv")}
    assert sorted(rows) == list(range(256)), "ascii.csv must hold every code 0-255 once"
    titles = [title for _, _, title in ASCII_SECTIONS]
    assert titles == sorted(titles), "section titles must sort in code order"
    return {title: [[rows[c]["shown"], rows[c]["description"], rows[c]["notation"]] for c in range(lo, hi + 1)]
            for lo, hi, title in ASCII_SECTIONS}


def main():
    write_plist("abbreviations.plist", abbreviations())
    write_plist("ascii.plist", ascii_table())
    ferrite.main()


if __name__ == "__main__":
    main()
