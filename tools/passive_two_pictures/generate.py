#!/usr/bin/env python3
"""Draws the circuit pictures of the voltage-divider, LED-resistor and capacitor-charging screens.

Each picture is written twice into resources/images/: "<name>.svg" at the phone's size and
"<name>_iPad.svg" at the pad's, from one drawing in a common viewBox. Run from anywhere:
    python3 tools/passive_two_pictures/generate.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_drawing  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "images"))

INK = "#1c1c1e"
ACCENT = "#007aff"
STROKE = 1.6
FONT = "DejaVu Sans, Helvetica, Arial, sans-serif"


class Drawing(svg_drawing.Drawing):
    def __init__(self, width, height):
        super().__init__(width, height, svg_drawing.Markup(number="g", quote="'"))

    def wire(self, *points, color=INK):
        path = " ".join(f"{x:g},{y:g}" for x, y in points)
        self.element("polyline", [("points", path), ("fill", "none"), ("stroke", color), ("stroke-width", STROKE),
                                  ("stroke-linejoin", "round"), ("stroke-linecap", "round")])

    def dot(self, x, y, color=INK):
        self.element("circle", [("cx", x), ("cy", y), ("r", "2.4"), ("fill", color)])

    def terminal(self, x, y, color=INK):
        self.element("circle", [("cx", x), ("cy", y), ("r", "3"), ("fill", "white"), ("stroke", color),
                                ("stroke-width", STROKE)])

    def text(self, x, y, label, size=11, anchor="start", color=INK, bold=False, italic=False):
        self.element("text", [("x", x), ("y", y), ("font-size", size), ("font-family", FONT),
                              ("font-weight", "bold" if bold else None), ("font-style", "italic" if italic else None),
                              ("fill", color), ("text-anchor", anchor)], label)

    def resistor_v(self, x, top, bottom, color=INK):
        """A vertical resistor (IEC box) between two wire ends."""
        length = bottom - top
        body = min(26.0, length * 0.7)
        y0 = top + (length - body) / 2
        self.wire((x, top), (x, y0), color=color)
        self.wire((x, y0 + body), (x, bottom), color=color)
        self.element("rect", [("x", x - 5), ("y", y0), ("width", "10"), ("height", body), ("fill", "white"),
                              ("stroke", color), ("stroke-width", STROKE)])

    def resistor_h(self, left, right, y, color=INK):
        length = right - left
        body = min(28.0, length * 0.7)
        x0 = left + (length - body) / 2
        self.wire((left, y), (x0, y), color=color)
        self.wire((x0 + body, y), (right, y), color=color)
        self.element("rect", [("x", x0), ("y", y - 5), ("width", body), ("height", "10"), ("fill", "white"),
                              ("stroke", color), ("stroke-width", STROKE)])

    def capacitor_v(self, x, top, bottom, color=INK):
        middle = (top + bottom) / 2
        self.wire((x, top), (x, middle - 3), color=color)
        self.wire((x, middle + 3), (x, bottom), color=color)
        for y in (middle - 3, middle + 3):
            self.wire((x - 10, y), (x + 10, y), color=color)

    def battery_v(self, x, top, bottom):
        """A DC source, positive plate (long) on top."""
        middle = (top + bottom) / 2
        self.wire((x, top), (x, middle - 3))
        self.wire((x, middle + 3), (x, bottom))
        self.wire((x - 10, middle - 3), (x + 10, middle - 3))
        self.element("line", [("x1", x - 5), ("y1", middle + 3), ("x2", x + 5), ("y2", middle + 3), ("stroke", INK),
                              ("stroke-width", "3.2")])
        self.text(x + 8, middle - 7, "+", size=9)

    def led_h(self, left, right, y):
        """A LED pointing right (anode left), with its two light arrows."""
        middle = (left + right) / 2
        self.wire((left, y), (middle - 6, y))
        self.wire((middle + 6, y), (right, y))
        points = f"{middle - 6:g},{y - 7:g} {middle - 6:g},{y + 7:g} {middle + 6:g},{y:g}"
        self.element("polygon", [("points", points), ("fill", "white"), ("stroke", INK), ("stroke-width", STROKE),
                                 ("stroke-linejoin", "round")])
        self.wire((middle + 6, y - 7), (middle + 6, y + 7))
        for dx in (0, 5):
            x0, y0 = middle + dx - 1, y - 9
            x1, y1 = x0 + 6, y0 - 6
            self.arrow((x0, y0), (x1, y1), color=ACCENT, head=3)

    def arrow(self, start, end, color=INK, head=4.0):
        (x0, y0), (x1, y1) = start, end
        self.wire(start, end, color=color)
        angle = math.atan2(y1 - y0, x1 - x0)
        left = (x1 - head * math.cos(angle - 0.45), y1 - head * math.sin(angle - 0.45))
        right = (x1 - head * math.cos(angle + 0.45), y1 - head * math.sin(angle + 0.45))
        points = f"{x1:g},{y1:g} {left[0]:.2f},{left[1]:.2f} {right[0]:.2f},{right[1]:.2f}"
        self.element("polygon", [("points", points), ("fill", color)])



def voltage_divider():
    """Vi across R1 and R2 in series; Vo across R2."""
    d = Drawing(160, 100)
    d.terminal(12, 10)
    d.terminal(12, 90)
    d.wire((15, 10), (56, 10))
    d.resistor_v(56, 10, 50)
    d.resistor_v(56, 50, 90)
    d.wire((15, 90), (146, 90))
    d.wire((56, 50), (146, 50))
    d.dot(56, 50)
    d.dot(56, 90)
    d.terminal(149, 50)
    d.terminal(149, 90)
    d.text(66, 34, "R1")
    d.text(66, 74, "R2")
    d.arrow((12, 80), (12, 21))
    d.text(18, 54, "Vi", italic=True)
    d.arrow((149, 80), (149, 61))
    d.text(136, 44, "Vo", italic=True)
    return d


def voltage_divider_load():
    """The load RL across R2, drawn alone to lie over the divider's picture."""
    d = Drawing(160, 100)
    d.resistor_v(104, 50, 90, color=ACCENT)
    d.dot(104, 50, color=ACCENT)
    d.dot(104, 90, color=ACCENT)
    d.text(113, 74, "RL", color=ACCENT)
    return d


def led_resistor():
    """A source V feeding N LEDs through R."""
    d = Drawing(300, 70)
    d.battery_v(20, 14, 58)
    d.wire((20, 14), (50, 14))
    d.resistor_h(50, 110, 14)
    d.text(80, 34, "R", anchor="middle")
    d.wire((110, 14), (124, 14))
    d.led_h(124, 164, 14)
    d.led_h(164, 204, 14)
    d.wire((204, 14), (214, 14))
    d.add(f"<line x1='214' y1='14' x2='236' y2='14' stroke='{INK}' stroke-width='{STROKE}' stroke-dasharray='2,3'/>")
    d.led_h(236, 276, 14)
    d.wire((276, 14), (286, 14), (286, 58), (20, 58))
    d.text(34, 40, "V", italic=True)
    d.text(200, 40, "N × LED  (VD, ID)", anchor="middle", size=10)
    return d


def capacitor_charging():
    """V charging C through R, and the charge curve 1 − e^(−t/τ) with τ and tx marked."""
    d = Drawing(300, 80)
    d.battery_v(16, 14, 68)
    d.wire((16, 14), (36, 14))
    d.resistor_h(36, 92, 14)
    d.text(64, 34, "R", anchor="middle")
    d.wire((92, 14), (108, 14))
    d.capacitor_v(108, 14, 68)
    d.wire((108, 68), (16, 68))
    d.text(122, 46, "C")
    d.text(28, 46, "V", italic=True)

    # The curve, in a small graph: 0 to 5 τ across, 0 to 1 up.
    x0, y0, width, height = 150, 68, 140, 56
    d.arrow((x0, y0), (x0 + width + 4, y0))
    d.arrow((x0, y0), (x0, y0 - height - 6))
    tau = width / 5
    points = []
    for i in range(0, 101):
        t = 5 * i / 100
        points.append((x0 + t * tau, y0 - height * (1 - math.exp(-t))))
    path = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    d.add(f"<polyline points='{path}' fill='none' stroke='{ACCENT}' stroke-width='{STROKE}'/>")
    full = y0 - height
    d.add(f"<line x1='{x0:g}' y1='{full:g}' x2='{x0 + width:g}' y2='{full:g}' stroke='{INK}' stroke-width='0.8' "
          f"stroke-dasharray='3,3'/>")
    tau_y = y0 - height * (1 - math.exp(-1))
    d.add(f"<line x1='{x0 + tau:g}' y1='{y0:g}' x2='{x0 + tau:g}' y2='{tau_y:.2f}' stroke='{INK}' "
          f"stroke-width='0.8' stroke-dasharray='2,2'/>")
    d.text(x0 + tau, y0 + 10, "τ", anchor="middle", size=10)
    tx = 2.2 * tau
    tx_y = y0 - height * (1 - math.exp(-2.2))
    d.add(f"<line x1='{x0 + tx:g}' y1='{y0:g}' x2='{x0 + tx:g}' y2='{tx_y:.2f}' stroke='{INK}' "
          f"stroke-width='0.8' stroke-dasharray='2,2'/>")
    d.dot(x0 + tx, tx_y, color=ACCENT)
    d.text(x0 + tx, y0 + 10, "tx", anchor="middle", size=10)
    d.text(x0 + tx + 6, tx_y + 14, "cp", size=10, color=ACCENT)
    d.text(x0 - 4, full + 4, "V", anchor="end", size=9)
    return d


# Name: (drawing, phone scale, pad scale).
PICTURES = {
    "voltage_divider": (voltage_divider, 1.0, 2.25),
    "voltage_divider_load": (voltage_divider_load, 1.0, 2.25),
    "led_resistor": (led_resistor, 1.0, 2.0),
    "capacitor_charging": (capacitor_charging, 1.0, 2.0),
}


def main():
    os.makedirs(IMAGES, exist_ok=True)
    for name, (draw, phone, pad) in PICTURES.items():
        drawing = draw()
        for suffix, scale in (("", phone), ("_iPad", pad)):
            path = os.path.join(IMAGES, f"{name}{suffix}.svg")
            with open(path, "w", encoding="utf-8") as out:
                out.write(drawing.svg(scale))


if __name__ == "__main__":
    main()
