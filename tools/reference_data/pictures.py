#!/usr/bin/env python3
"""Draws the reference library's pictures as SVG sources into resources/images/.

- The DisplayPort and Mini DisplayPort connector faces (shape only, pins not drawn), phone and
  pad sizes, under the names the DisplayPort page asks for.
- The eight pictures of the 7-segment display: segments A to G and the point H, each drawn
  on a transparent canvas of the whole display's size, so that stacking the lit ones forms
  the digit.
"""

import pathlib

IMAGES = pathlib.Path(__file__).resolve().parents[2] / "resources" / "images"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def connector(width, height, mini):
    """A connector face: the shell and the tongue, with the keying corners cut."""
    s = width / 300
    w, h = 200 * s, 64 * s
    x0, y0 = (width - w) / 2, 12 * s
    cut = 14 * s
    if mini:
        shell = (f"M{x0},{y0} h{w} v{h - cut} l{-cut},{cut} h{-(w - 2 * cut)} l{-cut},{-cut} z")
    else:
        shell = f"M{x0},{y0} h{w} v{h - cut} l{-cut},{cut} h{-(w - cut)} z"
    tongue = (f'<rect x="{x0 + 24 * s}" y="{y0 + 24 * s}" width="{w - 48 * s}" height="{16 * s}" '
              f'rx="{2 * s}" fill="#d9a400" stroke="#7a5c00" stroke-width="{s}"/>')
    label = "Mini DisplayPort" if mini else "DisplayPort"
    body = (f'<rect width="{width}" height="{height}" fill="#ffffff"/>\n'
            f'<path d="{shell}" fill="#3a3a3c" stroke="#111111" stroke-width="{2 * s}"/>\n{tongue}\n'
            f'<text x="{width / 2}" y="{y0 + h + 18 * s}" font-family="DejaVu Sans" font-size="{12 * s}" '
            f'text-anchor="middle" fill="#333333">{label} (shape only)</text>')
    return svg(width, height, body)


# The display: 120 x 200 points, segments 14 points thick.
SEGMENT_W, SEGMENT_H, T = 120, 200, 14


GAP = 2  # between neighbouring segments


def horizontal(x, y, length):
    x, length = x + GAP, length - 2 * GAP
    return (f"M{x},{y} l{T / 2},{-T / 2} h{length - T} l{T / 2},{T / 2} l{-T / 2},{T / 2} "
            f"h{-(length - T)} z")


def vertical(x, y, length):
    y, length = y + GAP, length - 2 * GAP
    return (f"M{x},{y} l{T / 2},{T / 2} v{length - T} l{-T / 2},{T / 2} l{-T / 2},{-T / 2} "
            f"v{-(length - T)} z")


def segments():
    left, right, top, middle, bottom = 16, 96, 14, 98, 182
    length_h = right - left
    length_v = middle - top
    return {
        "a": horizontal(left, top, length_h),
        "b": vertical(right, top, length_v),
        "c": vertical(right, middle, length_v),
        "d": horizontal(left, bottom, length_h),
        "e": vertical(left, middle, length_v),
        "f": vertical(left, top, length_v),
        "g": horizontal(left, middle, length_h),
    }


def segment_picture(path):
    return svg(SEGMENT_W, SEGMENT_H, f'<path d="{path}" fill="#ff2a1a"/>')


def point_picture():
    return svg(SEGMENT_W, SEGMENT_H, f'<circle cx="{SEGMENT_W - 9}" cy="182" r="{T / 2}" fill="#ff2a1a"/>')


def main():
    IMAGES.mkdir(parents=True, exist_ok=True)
    pictures = {
        "display_port_pinout.svg": connector(300, 100, mini=False),
        "mini_display_pinout.svg": connector(300, 100, mini=True),
        "iPad_display-port.svg": connector(600, 200, mini=False),
        "iPad_mini_display_pinout.svg": connector(600, 200, mini=True),
    }
    for name, path in segments().items():
        pictures[f"seg_{name}.svg"] = segment_picture(path)
    pictures["seg_h.svg"] = point_picture()
    for name, text in pictures.items():
        (IMAGES / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
