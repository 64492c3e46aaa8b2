#!/usr/bin/env python3
"""Draws the pictures of the datasheet buttons of the microcontroller details screens as SVG
sources.

Writes into resources/images/:
  datasheet_na.svg        the device has no datasheet: a grey sheet, struck through
  datasheet_uncached.svg  a datasheet on the maker's site: a sheet with a download arrow
  datasheet_cached.svg    a datasheet in the cache: a sheet with a green tick
  document_delete.svg     removes the cached datasheet: a red bin
  document_delete_un.svg  nothing to remove: the bin in grey
The screens load them as "datasheet_na.png" and so on; the bundle finds the SVG behind the name.
One size serves phones and pads (the buttons are as high on both).

Run from anywhere: python3 tools/datasheet_pictures/generate.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svg_drawing import Drawing  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
IMAGES = os.path.join(ROOT, "resources", "images")

SIZE = 28  # points; the buttons are 32 high
INK = "#3a3a3c"
GREY = "#a8a8ad"
PAPER = "#ffffff"
PDF_RED = "#c8202a"
TINT = "#007aff"
GREEN = "#2f9e44"
DELETE_RED = "#e0302c"


def sheet(d, outline, band):
    """A page with a folded corner and the red band of a PDF document across its foot."""
    d.element("path", [("d", "M6 2.5 H17 L22 7.5 V25.5 H6 Z"), ("fill", PAPER), ("stroke", outline),
                       ("stroke-width", 1.5), ("stroke-linejoin", "round")])
    d.element("path", [("d", "M17 2.5 V7.5 H22"), ("fill", "none"), ("stroke", outline), ("stroke-width", 1.2),
                       ("stroke-linejoin", "round")])
    for y in (10, 13, 16):
        d.element("line", [("x1", 9), ("y1", y), ("x2", 19), ("y2", y), ("stroke", outline), ("stroke-width", 1)])
    d.element("rect", [("x", 6.75), ("y", 19), ("width", 14.5), ("height", 5.75), ("fill", band)])
    d.element("text", [("x", 14), ("y", 23.4), ("font-family", "Helvetica, Arial, sans-serif"), ("font-size", 5),
                       ("font-weight", "bold"), ("fill", PAPER), ("text-anchor", "middle")], "PDF")


def badge(d, colour):
    d.element("circle", [("cx", 21.5), ("cy", 21.5), ("r", 6), ("fill", colour), ("stroke", PAPER),
                         ("stroke-width", 1.2)])


def datasheet_na():
    d = Drawing(SIZE, SIZE)
    sheet(d, GREY, GREY)
    d.element("line", [("x1", 4), ("y1", 26), ("x2", 24), ("y2", 2), ("stroke", GREY), ("stroke-width", 2),
                       ("stroke-linecap", "round")])
    return d


def badged_sheet(colour, mark, width):
    """A PDF page with a round badge at its foot and a white mark on the badge."""
    d = Drawing(SIZE, SIZE)
    sheet(d, INK, PDF_RED)
    badge(d, colour)
    d.element("path", [("d", mark), ("fill", "none"), ("stroke", PAPER), ("stroke-width", width),
                       ("stroke-linecap", "round"), ("stroke-linejoin", "round")])
    return d


def bin_picture(colour):
    d = Drawing(SIZE, SIZE)
    d.element("path", [("d", "M11 5.5 V3.5 H17 V5.5"), ("fill", "none"), ("stroke", colour), ("stroke-width", 1.5),
                       ("stroke-linejoin", "round")])
    d.element("line", [("x1", 5.5), ("y1", 6.5), ("x2", 22.5), ("y2", 6.5), ("stroke", colour), ("stroke-width", 2),
                       ("stroke-linecap", "round")])
    d.element("path", [("d", "M7.5 9 L9 25 H19 L20.5 9 Z"), ("fill", PAPER), ("stroke", colour),
                       ("stroke-width", 1.6), ("stroke-linejoin", "round")])
    for x in (11.3, 14, 16.7):
        d.element("line", [("x1", x), ("y1", 12), ("x2", x), ("y2", 22), ("stroke", colour), ("stroke-width", 1.3),
                           ("stroke-linecap", "round")])
    return d


PICTURES = {
    "datasheet_na.svg": datasheet_na,
    # A download arrow, then a tick.
    "datasheet_uncached.svg": lambda: badged_sheet(TINT, "M21.5 17.8 V24.4 M18.8 21.8 L21.5 24.6 L24.2 21.8", 1.6),
    "datasheet_cached.svg": lambda: badged_sheet(GREEN, "M18.6 21.6 L20.8 23.8 L24.6 19.4", 1.7),
    "document_delete.svg": lambda: bin_picture(DELETE_RED),
    "document_delete_un.svg": lambda: bin_picture(GREY),
}


def main():
    for name, draw in PICTURES.items():
        with open(os.path.join(IMAGES, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw().svg(1))


if __name__ == "__main__":
    main()
