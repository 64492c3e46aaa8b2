#!/usr/bin/env python3
"""Draws the circuit pictures of the passive calculators as SVG files in resources/images/.

Every picture comes in a phone and a pad size (the pad name carries "iPad_" before or "_iPad"
after the name, as the screens ask). Run from the repository root:

    python3 tools/passive_pictures/make_pictures.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_drawing  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")

INK = "#1c1c1e"
BLUE = "#007aff"
GREY = "#8e8e93"
CORE = "#b0b4bb"


class Drawing(svg_drawing.Drawing):
    """An SVG canvas in drawing units; `scale` enlarges the whole picture for the pad."""

    def __init__(self, width, height):
        super().__init__(width, height, svg_drawing.Markup(number=".2f"))

    def line(self, x1, y1, x2, y2, width=1.6, colour=INK, dash=None):
        self.element("line", [("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2), ("stroke", colour),
                              ("stroke-width", str(width)), ("stroke-linecap", "round"), ("stroke-dasharray", dash)])

    def polyline(self, points, width=1.6, colour=INK):
        self.element("polyline", [("points", points_text(points)), ("fill", "none"), ("stroke", colour),
                                  ("stroke-width", str(width)), ("stroke-linejoin", "round"),
                                  ("stroke-linecap", "round")])

    def polygon(self, points, fill=INK, stroke="none", width=1.6):
        self.element("polygon", [("points", points_text(points)), ("fill", fill), ("stroke", stroke),
                                 ("stroke-width", str(width)), ("stroke-linejoin", "round")])

    def rect(self, x, y, w, h, fill="white", stroke=INK, width=1.6, rx=0):
        self.element("rect", [("x", x), ("y", y), ("width", w), ("height", h), ("rx", str(rx)), ("fill", fill),
                              ("stroke", stroke), ("stroke-width", str(width))])

    def circle(self, x, y, r, fill="white", stroke=INK, width=1.6):
        self.element("circle", [("cx", x), ("cy", y), ("r", r), ("fill", fill), ("stroke", stroke),
                                ("stroke-width", str(width))])

    def path(self, d, width=1.6, colour=INK, fill="none", dash=None):
        self.element("path", [("d", d), ("fill", fill), ("stroke", colour), ("stroke-width", str(width)),
                              ("stroke-linecap", "round"), ("stroke-linejoin", "round"), ("stroke-dasharray", dash)])

    def text(self, x, y, s, size=11, colour=INK, anchor="middle", italic=False, bold=False):
        self.element("text", [("x", x), ("y", y), ("font-family", "sans-serif"), ("font-size", str(size)),
                              ("fill", colour), ("text-anchor", anchor), ("font-style", "italic" if italic else None),
                              ("font-weight", "bold" if bold else None)], s)

    def dot(self, x, y, r=2.6):
        self.circle(x, y, r, fill=INK, stroke="none", width=0)

    def terminal(self, x, y, r=3.2):
        self.circle(x, y, r, fill="white", stroke=INK, width=1.4)

    def svg(self, scale):
        return super().svg(scale, size_format=".0f", view_format="",
                           root_pairs=[("version", "1.2"), ("baseProfile", "tiny")])


def points_text(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def hline_with_hops(d, y, x1, x2, crossings, r=4):
    """A horizontal wire that hops over the vertical wires at `crossings` (not joined)."""
    x = x1
    for c in sorted(crossings):
        d.line(x, y, c - r, y)
        d.path(f"M {c - r:.2f} {y:.2f} A {r} {r} 0 0 1 {c + r:.2f} {y:.2f}")
        x = c + r
    d.line(x, y, x2, y)


def along(x1, y1, x2, y2):
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    return length, ux, uy, -uy, ux  # length, direction, normal


def resistor(d, x1, y1, x2, y2, label=None, body=22, thick=8, side=1):
    """An IEC resistor (a rectangle) centred on the wire from (x1, y1) to (x2, y2)."""
    length, ux, uy, nx, ny = along(x1, y1, x2, y2)
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    a = (mx - ux * body / 2, my - uy * body / 2)
    b = (mx + ux * body / 2, my + uy * body / 2)
    d.line(x1, y1, *a)
    d.line(*b, x2, y2)
    h = thick / 2
    d.polygon([(a[0] + nx * h, a[1] + ny * h), (b[0] + nx * h, b[1] + ny * h),
               (b[0] - nx * h, b[1] - ny * h), (a[0] - nx * h, a[1] - ny * h)], fill="white", stroke=INK)
    if label:
        ox, oy = nx * side, ny * side
        anchor = "start" if ox > 0.3 else "end" if ox < -0.3 else "middle"
        gap = thick / 2 + 4
        d.text(mx + ox * gap, my + oy * gap + 4 + (6 if oy > 0.7 else -4 if oy < -0.7 else 0), label, size=11,
               colour=BLUE, italic=True, anchor=anchor)


def diode(d, x1, y1, x2, y2, size=9):
    """A diode on the wire from anode (x1, y1) to cathode (x2, y2)."""
    length, ux, uy, nx, ny = along(x1, y1, x2, y2)
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    back = (mx - ux * size * 0.5, my - uy * size * 0.5)
    tip = (mx + ux * size * 0.5, my + uy * size * 0.5)
    d.line(x1, y1, *back)
    d.line(*tip, x2, y2)
    h = size * 0.6
    d.polygon([(back[0] + nx * h, back[1] + ny * h), (back[0] - nx * h, back[1] - ny * h), tip], fill=INK)
    d.line(tip[0] + nx * h, tip[1] + ny * h, tip[0] - nx * h, tip[1] - ny * h, width=2)


def capacitor_vertical(d, x, top, bottom, label, polarised=True):
    mid = (top + bottom) / 2
    gap = 3.5
    d.line(x, top, x, mid - gap)
    d.line(x, mid + gap, x, bottom)
    d.line(x - 10, mid - gap, x + 10, mid - gap, width=2.4)
    if polarised:
        d.rect(x - 10, mid + gap - 1.2, 20, 3.6, fill=INK, stroke=INK, width=1)
        d.text(x - 14, mid - gap - 3, "+", size=10)
    else:
        d.line(x - 10, mid + gap, x + 10, mid + gap, width=2.4)
    d.text(x + 14, mid + 4, label, size=12, colour=BLUE, italic=True, anchor="start")


def resistor_vertical(d, x, top, bottom, label):
    resistor(d, x, top, x, bottom, body=24, thick=9)
    d.text(x + 10, (top + bottom) / 2 + 4, label, size=12, colour=BLUE, italic=True, anchor="start")


def ac_source(d, x, y, r=11, label=None):
    d.circle(x, y, r)
    d.path(f"M {x - r * 0.6:.2f} {y:.2f} q {r * 0.3:.2f} {-r * 0.7:.2f} {r * 0.6:.2f} 0 "
           f"t {r * 0.6:.2f} 0", width=1.4)
    if label:
        d.text(x - r - 4, y + 4, label, size=12, colour=BLUE, italic=True, anchor="end")


def arrow(d, x1, y1, x2, y2, colour=BLUE, head=5, width=1.3):
    length, ux, uy, nx, ny = along(x1, y1, x2, y2)
    bx, by = x2 - ux * head, y2 - uy * head
    d.line(x1, y1, bx, by, width=width, colour=colour)
    d.polygon([(x2, y2), (bx + nx * head * 0.5, by + ny * head * 0.5), (bx - nx * head * 0.5, by - ny * head * 0.5)],
              fill=colour)


def double_arrow(d, x1, y1, x2, y2, colour=BLUE):
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    arrow(d, mx, my, x1, y1, colour)
    arrow(d, mx, my, x2, y2, colour)


def output_side(d, x_rail, top, bottom, width):
    """Reservoir capacitor, load with its current and the rectified voltage, right of x_rail."""
    xc = x_rail + 30
    xl = xc + 52
    xo = xl + 40
    d.line(x_rail, top, xo, top)
    d.line(x_rail, bottom, xo, bottom)
    d.dot(xc, top)
    d.dot(xc, bottom)
    d.dot(xl, top)
    d.dot(xl, bottom)
    capacitor_vertical(d, xc, top, bottom, "C")
    resistor_vertical(d, xl, top, bottom, "R")
    arrow(d, xl - 30, top - 8, xl - 10, top - 8)
    d.text(xl - 20, top - 12, "I", size=12, colour=BLUE, italic=True)
    d.terminal(xo, top)
    d.terminal(xo, bottom)
    arrow(d, xo + 10, top + 6, xo + 10, bottom - 6)
    d.text(xo + 14, (top + bottom) / 2 + 4, "U", size=12, colour=BLUE, italic=True, anchor="start")
    # The ripple left on U.
    rx, ry = xo - 4, bottom + 16
    d.path(f"M {rx - 40} {ry} l 8 -6 l 4 6 l 8 -6 l 4 6 l 8 -6 l 4 6 l 8 -6", width=1.2, colour=GREY)
    d.text(rx - 46, ry + 1, "ΔU", size=10, colour=GREY, anchor="end")
    return xo


def half_wave():
    d = Drawing(300, 140)
    top, bottom = 30, 108
    xs = 34
    cy = (top + bottom) / 2
    ac_source(d, xs, cy, label="f")
    d.line(xs, top, xs, cy - 11)
    d.line(xs, cy + 11, xs, bottom)
    diode(d, xs, top, xs + 100, top)
    d.text(xs + 50, top - 10, "D", size=11, colour=GREY)
    d.line(xs, bottom, xs + 100, bottom)
    output_side(d, xs + 100, top, bottom, 300)
    return d


def full_wave():
    d = Drawing(300, 140)
    cy, half = 66, 30
    bx = 86
    T, B, L, R = (bx, cy - half), (bx, cy + half), (bx - half, cy), (bx + half, cy)
    top, bottom = T[1], B[1] + 16
    xs = 24
    # The AC source feeds the top and bottom corners; the bridge's + is the right corner, - the left.
    ac_source(d, xs, cy, label="f")
    d.polyline([(xs, cy - 11), (xs, T[1]), T])
    d.line(xs, cy + 11, xs, B[1])
    hline_with_hops(d, B[1], xs, B[0], [L[0]])
    diode(d, *L, *T)
    diode(d, *B, *L)
    diode(d, *R, *T)
    diode(d, *B, *R)
    for p in (L, R, T, B):
        d.dot(*p, r=2.2)
    d.polyline([L, (L[0], bottom)])
    rail = R[0] + 16
    d.polyline([R, (rail, R[1]), (rail, top)])
    d.line(L[0], bottom, rail, bottom)
    output_side(d, rail, top, bottom, 300)
    return d


def three_phase():
    d = Drawing(300, 140)
    top, bottom = 24, 116
    legs = [74, 100, 126]
    mids = [48, 70, 92]
    xs = 22
    d.text(xs + 14, top - 6, "f", size=12, colour=BLUE, italic=True)
    for i, (x, y) in enumerate(zip(legs, mids)):
        d.text(xs - 6, y + 4, f"L{i + 1}", size=10, colour=BLUE, anchor="end")
        d.terminal(xs, y)
        d.line(xs + 3, y, xs + 7, y)
        ac_source(d, xs + 14, y, r=7)
        hline_with_hops(d, y, xs + 21, x, legs[:i])
        d.dot(x, y, r=2.2)
        # Diodes near the rails, clear of the phase wires that hop over the legs.
        d.line(x, y, x, top + 24)
        diode(d, x, top + 24, x, top, size=8)
        d.line(x, y, x, bottom - 24)
        diode(d, x, bottom, x, bottom - 24, size=8)
    rail = legs[-1] + 18
    d.line(legs[0], top, rail, top)
    d.line(legs[0], bottom, rail, bottom)
    output_side(d, rail, top, bottom, 300)
    return d


def star_delta():
    d = Drawing(300, 112)
    # Star: terminal 1 at the top, 2 bottom left, 3 bottom right, resistors to the star point.
    cx, cy = 72, 58
    t1, t2, t3 = (cx, 12), (cx - 58, 88), (cx + 58, 88)
    resistor(d, *t1, cx, cy, "R1", side=-1)
    resistor(d, *t2, cx, cy, "R2", side=-1)
    resistor(d, *t3, cx, cy, "R3", side=1)
    d.dot(cx, cy)
    for t in (t1, t2, t3):
        d.terminal(*t)
    d.text(t1[0] + 8, t1[1] + 4, "1", size=10, anchor="start")
    d.text(t2[0] - 6, t2[1] + 4, "2", size=10, anchor="end")
    d.text(t3[0] + 6, t3[1] + 4, "3", size=10, anchor="start")
    d.text(150, 60, "⇄", size=18, colour=GREY)
    # Delta: Ra opposite terminal 1 (between 2 and 3), Rb opposite 2, Rc opposite 3.
    dx = 228
    s1, s2, s3 = (dx, 12), (dx - 58, 88), (dx + 58, 88)
    resistor(d, *s2, *s3, "Ra", side=1)
    resistor(d, *s1, *s3, "Rb", side=-1)
    resistor(d, *s2, *s1, "Rc", side=-1)
    for s in (s1, s2, s3):
        d.terminal(*s)
    d.text(s1[0] + 8, s1[1] + 4, "1", size=10, anchor="start")
    d.text(s2[0] - 6, s2[1] + 4, "2", size=10, anchor="end")
    d.text(s3[0] + 6, s3[1] + 4, "3", size=10, anchor="start")
    return d


def solenoid(core):
    d = Drawing(300, 130)
    left, right = 70, 230
    cy, ry, rx = 62, 28, 7
    turns = 9
    pitch = (right - left) / turns
    if core:
        d.rect(left - 26, cy - 13, right - left + 52, 26, fill=CORE, stroke=GREY, width=1.2, rx=3)
        d.text(right + 36, cy + 4, "µ", size=13, colour=BLUE, italic=True, anchor="start")
    # The back halves of the turns, then the front halves over the core.
    for k in range(turns):
        x = left + k * pitch
        d.path(f"M {x:.2f} {cy + ry} A {rx} {ry} 0 0 1 {x + pitch / 2:.2f} {cy - ry}", width=1.3, colour=GREY)
    for k in range(turns):
        x = left + k * pitch + pitch / 2
        d.path(f"M {x:.2f} {cy - ry} A {rx} {ry} 0 0 1 {x + pitch / 2:.2f} {cy + ry}", width=2.2, colour="#b5651d")
    # The leads bend away from the dimension lines.
    d.polyline([(left, cy + ry), (left - 10, cy + ry + 9), (left - 30, cy + ry + 9)], width=2.2, colour="#b5651d")
    d.polyline([(right, cy + ry), (right + 10, cy + ry + 9), (right + 30, cy + ry + 9)], width=2.2, colour="#b5651d")
    # Length below, diameter at the left, turns above.
    y = cy + ry + 20
    d.line(left, cy + ry + 4, left, y + 4, width=1, colour=BLUE)
    d.line(right, cy + ry + 4, right, y + 4, width=1, colour=BLUE)
    double_arrow(d, left, y, right, y)
    d.text((left + right) / 2, y + 14, "l", size=13, colour=BLUE, italic=True)
    x = left - 40 if not core else left - 44
    d.line(x - 4, cy - ry, left - 2, cy - ry, width=1, colour=BLUE)
    d.line(x - 4, cy + ry, left - 6, cy + ry, width=1, colour=BLUE)
    double_arrow(d, x, cy - ry, x, cy + ry)
    d.text(x - 6, cy + 5, "D", size=13, colour=BLUE, italic=True, anchor="end")
    d.text((left + right) / 2, cy - ry - 8, "N turns", size=11, colour=BLUE, italic=True)
    return d


PICTURES = {
    # name: (drawing, phone file, pad file, pad scale)
    "half-wave_rect": (half_wave, "half-wave_rect.svg", "half-wave_rect_iPad.svg"),
    "full-wave_rect": (full_wave, "full-wave_rect.svg", "full-wave_rect_iPad.svg"),
    "three-phase_rect": (three_phase, "three-phase_rect.svg", "three-phase_rect_iPad.svg"),
    "solenoid_0": (lambda: solenoid(False), "solenoid_0.svg", "iPad_solenoid_0.svg"),
    "solenoid_1": (lambda: solenoid(True), "solenoid_1.svg", "iPad_solenoid_1.svg"),
    "star_delta": (star_delta, "star_delta.svg", "iPad_star_delta.svg"),
}

PAD_SCALE = 2.2


def main():
    os.makedirs(OUT, exist_ok=True)
    for make, phone, pad in PICTURES.values():
        drawing = make()
        for name, scale in ((phone, 1), (pad, PAD_SCALE)):
            with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
                f.write(drawing.svg(scale))


if __name__ == "__main__":
    main()
