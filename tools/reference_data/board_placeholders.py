#!/usr/bin/env python3
"""Writes the pages of the boards whose data have not been checked yet (cubieboard.html and
cubietruck.html) into the folder it is given (the build's generated html/ folder): the same
placeholder text under each board's name, so that no unchecked value is shown.
"""

from html_page import element, head_line, output_folder, sources

BOARDS = {"cubieboard.html": "Cubieboard", "cubietruck.html": "Cubietruck"}

PLANNED = ("This page will hold the board's main data and its expansion header pin assignment from the board "
           "maker's published documentation.")
MISSING = ("Not given: the board data and the header pin assignment have not been checked against the maker's "
           "documentation yet, so none are shown.")


def page(name):
    lines = ["<!DOCTYPE html>", "<html>", head_line(name), "<body>", element("h2", name), element("p", PLANNED),
             element("p", MISSING, "missing"), *sources(["None yet."]), "</body>", "</html>"]
    return "\n".join(lines) + "\n"


def main():
    html = output_folder()
    for file, name in BOARDS.items():
        (html / file).write_text(page(name), encoding="utf-8")


if __name__ == "__main__":
    main()
