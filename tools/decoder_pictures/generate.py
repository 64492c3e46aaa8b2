#!/usr/bin/env python3
"""Draws the pictures of the colour-band decoder screens as SVG sources.

Writes into resources/images/:
  button_<colour>3.svg         picker swatches (one size for every column width)
  resistor_mid_<colour>.svg    a section of a resistor body with one band
  resistor_edge_<colour>.svg   the end of a resistor: lead, end cap and the first band
  axial_el_/axial_l_/axial_r_/axial_er_<colour>.svg
                               the four sections of an axial inductor, left to right
each band picture with its "iPad_" twin at twice the size. The screens load them by the names
they were given on the phone ("resistor_mid_red.jpg"); the bundle finds the SVG behind the name.

Also writes decoders/component_shading.h: the same shapes and shading as C++ constants, for the
view that draws the plain parts of a resistor (leads, caps, body) under the band pictures, so
that pictures and drawing meet without a seam.

Run from anywhere: python3 tools/decoder_pictures/generate.py
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_drawing  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
IMAGES = os.path.join(ROOT, "resources", "images")
HEADER = os.path.join(ROOT, "decoders", "component_shading.h")

# Band colours as they look on a part (sRGB).
COLOURS = {
    "black": (28, 28, 30),
    "brown": (124, 70, 34),
    "red": (214, 36, 32),
    "orange": (240, 132, 24),
    "yellow": (248, 214, 36),
    "green": (34, 150, 64),
    "blue": (34, 84, 204),
    "violet": (134, 56, 184),
    "gray": (132, 132, 136),
    "white": (246, 246, 244),
    "gold": (206, 166, 58),
    "silver": (186, 188, 194),
}
METALLIC = {"gold", "silver"}
# The swatch of violet carries the name "purple".
SWATCH_NAMES = {c: ("purple" if c == "violet" else c) for c in COLOURS}

RESISTOR_BODY = (222, 196, 146)  # the tan lacquer of a carbon-film resistor
INDUCTOR_BODY = (150, 196, 226)  # the light blue moulding of an axial choke
LEAD = (184, 186, 192)           # tinned copper wire

# Shading across a cylinder, top to bottom: (position 0..1, light factor). A factor above 1
# brightens towards white (the highlight), below 1 darkens.
CYLINDER = [(0.0, 0.60), (0.16, 0.92), (0.30, 1.18), (0.46, 1.02), (0.76, 0.82), (1.0, 0.56)]
METAL = [(0.0, 0.52), (0.18, 1.40), (0.36, 1.02), (0.58, 0.70), (0.82, 1.08), (1.0, 0.50)]
WIRE = [(0.0, 0.55), (0.40, 1.30), (1.0, 0.58)]
SWATCH = [(0.0, 1.16), (0.45, 1.0), (1.0, 0.84)]
SWATCH_METAL = [(0.0, 1.35), (0.30, 0.95), (0.55, 0.72), (0.80, 1.10), (1.0, 0.80)]

# Resistor geometry in points on a phone; the pad doubles every number.
R = dict(
    mid_width=32,      # a middle section
    body_height=40,    # the body between the caps
    cap_height=48,     # the end caps are thicker than the body
    edge_width=70,     # an end section: lead, cap and the start of the body
    lead_length=28,    # from the outer edge to under the cap
    lead_thickness=3,
    cap_left=22,       # the cap's outer end, from the outer edge
    cap_right=62,      # the cap's inner end
    cap_radius=14,
    body_start=50,     # where the body leaves the cap, from the outer edge
    band_width=10,
    mid_band_left=11,  # the band in a middle section
    edge_band_left=37, # the first band, on the straight part of the cap
)

# Inductor geometry on a phone: a moulded barrel with rounded ends, the same thickness throughout.
L = dict(
    mid_width=38,
    height=48,
    edge_width=78,
    lead_length=32,
    lead_thickness=3,
    body_left=26,
    body_radius=18,
    band_width=11,
    mid_band_left=13.5,
    edge_band_left=46,  # on the straight part of the barrel
)

SWATCH_SIZE = (88, 36)  # the widest cell: a 96-point column less 4 points on each side
SWATCH_RADIUS = 6


def shade(rgb, factor):
    if factor <= 1:
        return tuple(round(c * factor) for c in rgb)
    k = min(1.0, (factor - 1) * 0.8)
    return tuple(round(c + (255 - c) * k) for c in rgb)


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


MARKUP = svg_drawing.Markup(number="g")


def gradient(ident, rgb, stops):
    children = [MARKUP.element("stop", [("offset", pos), ("stop-color", hex_colour(shade(rgb, factor)))])
                for pos, factor in stops]
    return MARKUP.element("linearGradient", [("id", ident), ("x1", "0"), ("y1", "0"), ("x2", "0"), ("y2", "1")],
                          "".join(children))


def band_stops(colour):
    return METAL if colour in METALLIC else CYLINDER


def svg(width, height, defs, body):
    pairs = [("width", width), ("height", height), ("viewBox", "0 0 %g %g" % (width, height))]
    return MARKUP.document(pairs, ["<defs>%s</defs>" % "".join(defs), "\n".join(body)])


# Only what SVG Tiny renders: no clip paths, no colours with alpha in them. Bands lie on the
# straight part of a rounded shape, so they need no clipping.
def rect(x, y, w, h, fill, rx=0, stroke=None):
    pairs = [("x", x), ("y", y), ("width", w), ("height", h), ("fill", fill), ("rx", rx or None)]
    if stroke:
        pairs += [("stroke", stroke[0]), ("stroke-width", stroke[1]), ("stroke-opacity", stroke[2])]
    return MARKUP.element("rect", pairs)


# ---- resistor ---------------------------------------------------------------------------------

def resistor_mid(colour, s):
    w, h = R["mid_width"] * s, R["body_height"] * s
    defs = [gradient("body", RESISTOR_BODY, CYLINDER), gradient("band", COLOURS[colour], band_stops(colour))]
    body = [rect(0, 0, w, h, "url(#body)"),
            rect(R["mid_band_left"] * s, 0, R["band_width"] * s, h, "url(#band)")]
    return svg(w, h, defs, body)


def resistor_edge(colour, s):
    w, h = R["edge_width"] * s, R["cap_height"] * s
    top = (R["cap_height"] - R["body_height"]) / 2 * s
    lead_y = (R["cap_height"] - R["lead_thickness"]) / 2 * s
    cap_x, cap_w = R["cap_left"] * s, (R["cap_right"] - R["cap_left"]) * s
    defs = [gradient("lead", LEAD, WIRE), gradient("body", RESISTOR_BODY, CYLINDER),
            gradient("band", COLOURS[colour], band_stops(colour))]
    body = [rect(0, lead_y, R["lead_length"] * s, R["lead_thickness"] * s, "url(#lead)"),
            rect(R["body_start"] * s, top, w - R["body_start"] * s, R["body_height"] * s, "url(#body)"),
            rect(cap_x, 0, cap_w, h, "url(#body)", rx=R["cap_radius"] * s),
            rect(R["edge_band_left"] * s, 0, R["band_width"] * s, h, "url(#band)")]
    return svg(w, h, defs, body)


# ---- inductor ---------------------------------------------------------------------------------

def inductor_mid(colour, s):
    w, h = L["mid_width"] * s, L["height"] * s
    defs = [gradient("body", INDUCTOR_BODY, CYLINDER), gradient("band", COLOURS[colour], band_stops(colour))]
    body = [rect(0, 0, w, h, "url(#body)"),
            rect(L["mid_band_left"] * s, 0, L["band_width"] * s, h, "url(#band)")]
    return svg(w, h, defs, body)


def inductor_edge(colour, s, right):
    w, h = L["edge_width"] * s, L["height"] * s
    lead_y = (L["height"] - L["lead_thickness"]) / 2 * s
    bx, r = L["body_left"] * s, L["body_radius"] * s
    # The barrel runs on past the picture's inner edge, so only its outer end is rounded.
    barrel = rect(bx, 0, w - bx + r, h, "url(#body)", rx=r)
    defs = [gradient("lead", LEAD, WIRE), gradient("body", INDUCTOR_BODY, CYLINDER),
            gradient("band", COLOURS[colour], band_stops(colour))]
    shapes = [rect(0, lead_y, L["lead_length"] * s, L["lead_thickness"] * s, "url(#lead)"), barrel,
              rect(L["edge_band_left"] * s, 0, L["band_width"] * s, h, "url(#band)")]
    content = "\n".join(shapes)
    if right:
        content = '<g transform="translate(%g 0) scale(-1 1)">\n%s\n</g>' % (w, content)
    return svg(w, h, defs, [content])


# ---- swatch -----------------------------------------------------------------------------------

def swatch(colour):
    w, h = SWATCH_SIZE
    stops = SWATCH_METAL if colour in METALLIC else SWATCH
    defs = [gradient("fill", COLOURS[colour], stops)]
    # Light colours get a rim, so that white stands out on the picker's white.
    stroke = ("#a8a8ae", 1, 1) if sum(COLOURS[colour]) > 600 else ("#000000", 1, 0.2)
    body = [rect(0.5, 0.5, w - 1, h - 1, "url(#fill)", rx=SWATCH_RADIUS, stroke=stroke)]
    return svg(w, h, defs, body)


# ---- output -----------------------------------------------------------------------------------

def pictures():
    out = {}
    for colour in COLOURS:
        out["button_%s3.svg" % SWATCH_NAMES[colour]] = swatch(colour)
    for prefix, s in (("", 1), ("iPad_", 2)):
        for colour in COLOURS:
            out["%sresistor_mid_%s.svg" % (prefix, colour)] = resistor_mid(colour, s)
        for colour in ("brown", "red", "orange", "yellow", "green", "blue", "violet", "gray", "white"):
            out["%sresistor_edge_%s.svg" % (prefix, colour)] = resistor_edge(colour, s)
        digits = ("black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "gray", "white")
        for colour in digits:
            out["%saxial_el_%s.svg" % (prefix, colour)] = inductor_edge(colour, s, right=False)
            out["%saxial_l_%s.svg" % (prefix, colour)] = inductor_mid(colour, s)
        for colour in ("black", "brown", "red", "orange", "yellow", "gold", "silver"):
            out["%saxial_r_%s.svg" % (prefix, colour)] = inductor_mid(colour, s)
            out["%saxial_er_%s.svg" % (prefix, colour)] = inductor_edge(colour, s, right=True)
    return out


def header():
    def stops(name, rgb, table):
        rows = ", ".join("{%g, %s}" % (pos, "{%d, %d, %d}" % shade(rgb, f)) for pos, f in table)
        return "inline constexpr ShadeStop %s[] = {%s};" % (name, rows)

    lines = [
        "#pragma once",
        "",
        "// Generated by tools/decoder_pictures/generate.py with the band pictures; do not edit by hand.",
        "// The resistor's shape and shading in points on a phone (the pad doubles them), as the",
        "// pictures draw them, so that the drawn leads, caps and body meet the pictures without a seam.",
        "",
        "namespace decoders::shading {",
        "",
        "struct Rgb {",
        "    int red;",
        "    int green;",
        "    int blue;",
        "};",
        "",
        "// A colour at a position from the top (0) to the bottom (1) of a shape.",
        "struct ShadeStop {",
        "    double position;",
        "    Rgb colour;",
        "};",
        "",
    ]
    for key, value in R.items():
        lines.append("inline constexpr double kResistor_%s = %g;" % (key, value))
    lines.append("")
    for key, value in L.items():
        lines.append("inline constexpr double kInductor_%s = %g;" % (key, value))
    lines.append("")
    lines.append(stops("kResistorBody", RESISTOR_BODY, CYLINDER))
    lines.append(stops("kLead", LEAD, WIRE))
    lines += ["", "}  // namespace decoders::shading", ""]
    return "\n".join(lines)


def main():
    os.makedirs(IMAGES, exist_ok=True)
    written = 0
    for name, text in sorted(pictures().items()):
        with open(os.path.join(IMAGES, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        written += 1
    with open(HEADER, "w", encoding="utf-8", newline="\n") as f:
        f.write(header())
    # The tree keeps one code style; the header is written in it.
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", HEADER], check=True)
    print("%d pictures in %s, shading in %s" % (written, os.path.relpath(IMAGES, ROOT), os.path.relpath(HEADER, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
