"""Pieces of the reference pages that the page generators here share."""

import pathlib
import sys


def element(tag, text, css_class=None):
    attributes = f' class="{css_class}"' if css_class else ""
    return f"<{tag}{attributes}>{text}</{tag}>"


def head_line(title):
    """The page's head on one line: character set, title and the library's style sheet."""
    link = '<link rel="stylesheet" type="text/css" href="reference.css">'
    return element("head", '<meta charset="utf-8">' + element("title", title) + link)


def table(head, rows, css_class=None):
    """A bordered full-width table's lines: a heading row, then a row per row of cells."""
    attributes = f'class="{css_class}" ' if css_class else ""
    lines = [f'<table {attributes}border="1" cellspacing="0" cellpadding="3" width="100%">']
    lines.append(element("tr", "".join(element("th", h) for h in head)))
    lines += [element("tr", "".join(element("td", c) for c in row)) for row in rows]
    lines.append("</table>")
    return lines


def sources(documents):
    """The sources heading and list closing every page."""
    return [element("h3", "Sources", "sources"), '<ul class="sources">', *[element("li", d) for d in documents], "</ul>"]


def output_folder():
    """The folder named on the command line, made when missing: the build names the html/ folder of the
    resources it generates."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} OUTPUT_FOLDER")
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    return folder
