#!/usr/bin/env python3
"""Draws the reference library's pictures as SVG sources into resources/images/.

- The DisplayPort and Mini DisplayPort connector faces (shape only, pins not drawn), phone and
  pad sizes, under the names the DisplayPort page asks for.
- The logic gate symbols, rectangular (IEC 60617-12) and distinctive-shape (IEEE Std 91), 90 x 50
  points each: two inputs on the left (one for NOT), the output on the right.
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


GATE_W, GATE_H = 90, 50
STROKE = 'stroke="#111111" stroke-width="2" fill="none"'
# Gate: (IEC qualifier, output negated, IEEE body path, extra IEEE input curve)
GATES = {
    "and": ("&amp;", False),
    "or": ("≥1", False),
    "not": ("1", True),
    "nand": ("&amp;", True),
    "nor": ("≥1", True),
    "xor": ("=1", False),
    "xnor": ("=1", True),
}


def leads(inputs, body_left, body_right, negated):
    ys = [25] if inputs == 1 else [15, 35]
    out = [f'<line x1="4" y1="{y}" x2="{body_left}" y2="{y}" {STROKE}/>' for y in ys]
    start = body_right + (8 if negated else 0)
    if negated:
        out.append(f'<circle cx="{body_right + 4}" cy="25" r="4" {STROKE}/>')
    out.append(f'<line x1="{start}" y1="25" x2="{GATE_W - 4}" y2="25" {STROKE}/>')
    return "\n".join(out)


def iec_gate(name):
    qualifier, negated = GATES[name]
    inputs = 1 if name == "not" else 2
    body = (f'<rect x="24" y="5" width="36" height="40" {STROKE}/>\n'
            f'<text x="42" y="22" font-family="DejaVu Sans" font-size="13" text-anchor="middle" '
            f'fill="#111111">{qualifier}</text>')
    return svg(GATE_W, GATE_H, body + "\n" + leads(inputs, 24, 60, negated))


def ieee_gate(name):
    _, negated = GATES[name]
    if name == "not":
        body = f'<path d="M28,7 L60,25 L28,43 Z" {STROKE}/>'
        return svg(GATE_W, GATE_H, body + "\n" + leads(1, 28, 60, True))
    if name in ("and", "nand"):
        body = f'<path d="M24,5 H42 A20,20 0 0 1 42,45 H24 Z" {STROKE}/>'
        return svg(GATE_W, GATE_H, body + "\n" + leads(2, 24, 62, negated))
    body = f'<path d="M22,5 Q36,5 62,25 Q36,45 22,45 Q32,25 22,5 Z" {STROKE}/>'
    if name in ("xor", "xnor"):
        body += f'\n<path d="M16,5 Q26,25 16,45" {STROKE}/>'
    return svg(GATE_W, GATE_H, body + "\n" + leads(2, 27, 62, negated))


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
    for name in GATES:
        pictures[f"gate_{name}_iec.svg"] = iec_gate(name)
        pictures[f"gate_{name}_ieee.svg"] = ieee_gate(name)
    for name, path in segments().items():
        pictures[f"seg_{name}.svg"] = segment_picture(path)
    pictures["seg_h.svg"] = point_picture()
    for name, text in pictures.items():
        (IMAGES / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
