#!/usr/bin/env python3
"""Draws the pictures of the part details screens and the list's loading overlay as SVG sources.

Writes into resources/images/:
  package pictures (to-220, to-92, sot-23, dip-14, ...), outlines to their packages' proportions,
      leads numbered, no function letters (the pin labels give the functions, and one picture
      serves several pin orders); so8-irf1 and so8-irf2 name their pins, since their parts
      show no pin labels
  the circuit symbols as IEC 60617 draws them (igbt_channel, bipolar_npn, darlington_pnp,
      jfet-n, mosfet-p, ...) and question_sign
  anim_icon00000 ... anim_icon00024, the frames of the loading animation
The screens ask for "name.png" or "name@2x.png"; the bundle renders the SVG behind either.

Run from anywhere: python3 tools/semiconductor_pictures/generate.py
"""

import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
IMAGES = os.path.join(ROOT, "resources", "images")

W, H = 110, 80  # every package picture: the box of the details screen's picture
INK = "#2b2b2b"
BODY = "#3c3c3e"
METAL = "#b9bcc2"
LEAD = "#9a9da3"
LABEL = "#1a1a1a"


def svg(width, height, parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n' + "\n".join(parts) + "\n</svg>\n")


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=0.8):
    return (f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{rx}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')


def circle(cx, cy, r, fill, stroke=INK, sw=0.8):
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def line(x1, y1, x2, y2, sw=1.2, color=INK):
    return (f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="{color}" '
            f'stroke-width="{sw}" stroke-linecap="round"/>')


def text(x, y, value, size=7, anchor="middle", color=LABEL, weight="bold"):
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="sans-serif" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{color}">{value}</text>')


def leads_down(xs, top, length, width=2.2, numbers=None):
    parts = []
    for i, x in enumerate(xs):
        parts.append(rect(x - width / 2, top, width, length, LEAD, sw=0.4))
        parts.append(text(x, top + length + 7, (numbers or range(1, len(xs) + 1))[i]))
    return parts


def tab_package(body_w, body_h, tab_h, leads=3, pitch=10.0, hole=True, plastic_tab=False,
                lead_len=18, tab_w=None):
    """Front view of a package with a mounting tab above its body (TO-220, TO-247, ...)."""
    scale = min(58 / (body_h + tab_h + lead_len), 84 / max(body_w, tab_w or 0))
    bw, bh, th, ll, p = body_w * scale, body_h * scale, tab_h * scale, lead_len * scale, pitch * scale
    tw = (tab_w or body_w) * scale
    x0 = (W - bw) / 2
    y0 = 4
    parts = []
    if th > 0:
        parts.append(rect((W - tw) / 2, y0, tw, th + 2, BODY if plastic_tab else METAL, rx=1))
    if hole:
        parts.append(circle(W / 2, y0 + th * 0.55 if th > 0 else y0 + bh * 0.3, max(1.6, min(th, bh) * 0.28),
                            "#ffffff"))
    parts.append(rect(x0, y0 + th, bw, bh, BODY, rx=1))
    xs = [W / 2 + (i - (leads - 1) / 2) * p for i in range(leads)]
    parts += leads_down(xs, y0 + th + bh, ll)
    return parts


def smd_tab(body_w, body_h, tab_w, tab_h, leads, pitch, missing_middle=False, tab_number=None):
    """Top view of a surface-mount package with a tab (DPAK, SOT-223, SOT-89)."""
    scale = min(50 / (body_h + tab_h + 4), 84 / max(body_w, tab_w))
    bw, bh, tw, th, p = body_w * scale, body_h * scale, tab_w * scale, tab_h * scale, pitch * scale
    y0 = 4
    parts = [rect((W - tw) / 2, y0, tw, th + 2, METAL, rx=0.5)]
    if tab_number:
        parts.append(text(W / 2, y0 + th * 0.7, tab_number))
    parts.append(rect((W - bw) / 2, y0 + th, bw, bh, BODY, rx=1))
    xs = [W / 2 + (i - (leads - 1) / 2) * p for i in range(leads)]
    for i, x in enumerate(xs):
        short = missing_middle and i == (leads - 1) // 2 and leads % 2 == 1
        length = 3 if short else 10
        parts.append(rect(x - 2, y0 + th + bh, 4, length, LEAD, sw=0.4))
        parts.append(text(x, y0 + th + bh + length + 7, i + 1))
    return parts


def can(diameter, leads, view="bottom", tab=True, numbered_from=1):
    """A metal can seen from above or below: the rim, the key tab and the leads."""
    r = min(34, diameter * 3.2)
    cx, cy = W / 2, H / 2
    parts = [circle(cx, cy, r, METAL), circle(cx, cy, r * 0.82, "#d5d7db")]
    if tab:
        a = math.radians(135)
        tx, ty = cx + r * math.cos(a), cy + r * math.sin(a)
        parts.append(rect(tx - 4, ty - 2.5, 6, 5, METAL))
    ring = r * 0.45
    for i in range(leads):
        a = math.radians(135 + (1 if view == "bottom" else -1) * (360 / max(leads, 3) if leads > 3 else 90) * i)
        x, y = cx + ring * math.cos(a), cy + ring * math.sin(a)
        parts.append(circle(x, y, 2.2, LEAD, sw=0.4))
        parts.append(text(x + 6 * math.cos(a), y + 6 * math.sin(a) + 2.5, i + numbered_from, size=6.5))
    parts.append(text(cx, H - 1, "bottom view" if view == "bottom" else "top view", size=5.5, weight="normal"))
    return parts


def to3():
    cx, cy = W / 2, H / 2
    parts = [f'<path d="M{cx - 48},{cy} Q{cx - 44},{cy - 16} {cx - 22},{cy - 20} L{cx + 22},{cy - 20} '
             f'Q{cx + 44},{cy - 16} {cx + 48},{cy} Q{cx + 44},{cy + 16} {cx + 22},{cy + 20} L{cx - 22},{cy + 20} '
             f'Q{cx - 44},{cy + 16} {cx - 48},{cy} Z" fill="{METAL}" stroke="{INK}" stroke-width="0.8"/>',
             circle(cx - 38, cy, 3.2, "#ffffff"), circle(cx + 38, cy, 3.2, "#ffffff"),
             circle(cx, cy, 17, "#d5d7db")]
    for i, dx in enumerate((-6, 6)):
        parts.append(circle(cx + dx, cy + 6, 2, LEAD, sw=0.4))
        parts.append(text(cx + dx, cy + 16, i + 1, size=6.5))
    parts.append(text(cx, cy - 6, "case 3", size=5.5, weight="normal"))
    return parts


def to92():
    parts = [f'<path d="M35,44 L35,18 A20,20 0 0 1 75,18 L75,44 Z" fill="{BODY}" stroke="{INK}" stroke-width="0.8"/>']
    parts += leads_down([43, 55, 67], 44, 22)
    return parts


def sot23(leads_bottom=2, top_leads=1, body=(30, 16), ceramic=False):
    bw, bh = body
    x0, y0 = (W - bw) / 2, (H - bh) / 2
    parts = [rect(x0, y0, bw, bh, "#e8e2d0" if ceramic else BODY, rx=1)]
    bottom = [W / 2 - bw * 0.3, W / 2 + bw * 0.3] if leads_bottom == 2 else [W / 2 - bw * 0.35, W / 2, W / 2 + bw * 0.35]
    n = 1
    for x in bottom:
        parts.append(rect(x - 2.5, y0 + bh, 5, 9, LEAD, sw=0.4))
        parts.append(text(x, y0 + bh + 16, n))
        n += 1
    tops = [W / 2] if top_leads == 1 else [W / 2 - bw * 0.3, W / 2 + bw * 0.3]
    for x in reversed(tops):
        parts.append(rect(x - 2.5, y0 - 9, 5, 9, LEAD, sw=0.4))
        parts.append(text(x, y0 - 11, n))
        n += 1
    return parts


def dip(pins, width=None, labels=None):
    per_side = pins // 2
    pitch = min(9.0, 90 / per_side)
    bw = pitch * per_side + 4
    bh = width or 26
    x0, y0 = (W - bw) / 2, (H - bh) / 2
    parts = [rect(x0, y0, bw, bh, BODY, rx=1), circle(x0 + 5, y0 + bh / 2, 2.5, "#55555a", sw=0.4)]
    for i in range(per_side):
        x = x0 + 2 + pitch * (i + 0.5)
        parts.append(rect(x - 1.6, y0 + bh, 3.2, 7, LEAD, sw=0.4))
        parts.append(text(x, y0 + bh + 14, i + 1, size=5.5))
        parts.append(rect(x - 1.6, y0 - 7, 3.2, 7, LEAD, sw=0.4))
        parts.append(text(x, y0 - 9, pins - i, size=5.5))
        if labels:
            parts.append(text(x, y0 + bh - 4, labels[i], size=6, color="#ffffff"))
            parts.append(text(x, y0 + 8, labels[pins - 1 - i], size=6, color="#ffffff"))
    return parts


def isotop():
    parts = [rect(10, 10, 90, 60, BODY, rx=3), circle(16, 40, 3, "#ffffff"), circle(94, 40, 3, "#ffffff")]
    for i, (x, y) in enumerate(((38, 25), (72, 25), (72, 55), (38, 55))):
        parts.append(circle(x, y, 7, METAL))
        parts.append(text(x, y + 2.5, i + 1))
    return parts


def axial():
    return [line(4, 40, 30, 40, 2.2, LEAD), line(80, 40, 106, 40, 2.2, LEAD), rect(30, 30, 50, 20, BODY, rx=8),
            rect(34, 30, 5, 20, "#d5d7db", sw=0.3), text(10, 36, 1), text(100, 36, 2)]


def flat_pack(leads, body=(40, 30)):
    """A ceramic or flat package seen from above, leads out of two sides (SOT-33, micro packages)."""
    bw, bh = body
    x0, y0 = (W - bw) / 2, (H - bh) / 2
    parts = [rect(x0, y0, bw, bh, "#e8e2d0", rx=2)]
    for i in range(leads):
        left = i < (leads + 1) // 2
        k = i if left else i - (leads + 1) // 2
        count = (leads + 1) // 2 if left else leads // 2
        y = y0 + bh * (k + 1) / (count + 1)
        x = x0 - 12 if left else x0 + bw
        parts.append(rect(x, y - 2, 12, 4, LEAD, sw=0.4))
        parts.append(text(x - 5 if left else x + 17, y + 2.5, i + 1))
    return parts


def stud(leads):
    """A stud-mounted part from the side: hex nut, thread and the leads on top."""
    parts = [rect(30, 38, 50, 16, METAL), rect(44, 54, 22, 20, "#cfd2d6")]
    for i in range(6):
        parts.append(line(44, 57 + i * 3, 66, 57 + i * 3, 0.5))
    parts.append(rect(38, 24, 34, 14, METAL))
    xs = [55 + (i - (leads - 1) / 2) * 12 for i in range(leads)]
    for i, x in enumerate(xs):
        parts.append(rect(x - 1.2, 6, 2.4, 18, LEAD, sw=0.4))
        parts.append(text(x + 6, 12, i + 1))
    return parts


def question():
    return [circle(W / 2, H / 2, 30, "#f2f2f4", stroke="#8e8e93", sw=2),
            text(W / 2, H / 2 + 15, "?", size=42, color="#8e8e93")]


PACKAGES = {
    "to-220": lambda: tab_package(10, 9, 6.5, pitch=2.54 * 2),
    "to-220f": lambda: tab_package(10, 15.5, 0, pitch=2.54 * 2, plastic_tab=True),
    "to-247": lambda: tab_package(15.9, 20.8, 0, pitch=5.45 * 1.6, lead_len=20),
    "to-3p": lambda: tab_package(15.6, 20, 0, pitch=5.45 * 1.6, lead_len=20),
    "to218": lambda: tab_package(15.5, 12.5, 8, pitch=5.45 * 1.6, lead_len=16),
    "super220": lambda: tab_package(10, 15, 0, pitch=2.54 * 2, hole=False),
    "super247": lambda: tab_package(15.9, 20.8, 0, pitch=5.45 * 1.6, hole=False, lead_len=20),
    "to-126": lambda: tab_package(7.8, 11, 0, pitch=2.28 * 2, lead_len=16),
    "sot82": lambda: tab_package(7.8, 11, 0, pitch=2.28 * 2, lead_len=16, hole=True),
    "ipak": lambda: tab_package(6.6, 6.1, 1.0, pitch=2.28 * 2, hole=False, lead_len=9),
    "to-258": lambda: tab_package(17.4, 13.8, 8, pitch=3.81 * 2, lead_len=14),
    "to259": lambda: tab_package(17.4, 13.8, 8, pitch=3.81 * 2, lead_len=14, tab_w=14),
    "tmax": lambda: smd_tab(10, 9, 10, 5, 3, 2.54 * 2, missing_middle=True, tab_number=2),
    "sot223": lambda: smd_tab(6.5, 3.5, 3, 1.8, 3, 2.3 * 1.6, tab_number=4),
    "sot89": lambda: smd_tab(4.5, 2.5, 1.8, 1.5, 3, 1.5 * 2.4, tab_number=2),
    "smd-1": lambda: smd_tab(13, 12, 13, 3, 3, 3.8 * 1.6),
    "to-3": to3,
    "to-92": to92,
    "to-18": lambda: can(5.8, 3),
    "to-1": lambda: can(6.6, 3),
    "to-8": lambda: can(8.9, 3),
    "to-9": lambda: can(8.5, 3),
    "to-22": lambda: can(6.0, 3, tab=False),
    "to-26": lambda: can(4.0, 3),
    "to-57": lambda: stud(3),
    "to72fe": lambda: can(5.8, 4, view="top"),
    "to17fe2": lambda: can(5.8, 4),
    "r-108": lambda: can(4.0, 3, tab=False),
    "su-1": lambda: flat_pack(3, body=(30, 24)),
    "mm-1": lambda: flat_pack(3, body=(26, 22)),
    "sot-23": lambda: sot23(),
    "cersot-23": lambda: sot23(ceramic=True),
    "sot-33": lambda: flat_pack(4, body=(30, 30)),
    "dip-14": lambda: dip(14),
    "n10(dip-12)": lambda: dip(12),
    "hvmdip": lambda: dip(4, width=22),
    "so8-irf1": lambda: dip(8, width=22, labels=["S", "S", "S", "G", "D", "D", "D", "D"]),
    "so8-irf2": lambda: dip(8, width=22, labels=["S1", "G1", "S2", "G2", "D2", "D2", "D1", "D1"]),
    "isotop": isotop,
    "axial": axial,
    "question_sign": question,
}

SW = 2.0  # symbol stroke


def s_line(x1, y1, x2, y2, sw=SW):
    return line(x1, y1, x2, y2, sw, "#000000")


def arrow(x1, y1, x2, y2, size=7):
    """A filled arrow head at (x2, y2), pointing from (x1, y1)."""
    a = math.atan2(y2 - y1, x2 - x1)
    left = (x2 - size * math.cos(a - 0.4), y2 - size * math.sin(a - 0.4))
    right = (x2 - size * math.cos(a + 0.4), y2 - size * math.sin(a + 0.4))
    return (f'<polygon points="{x2:.2f},{y2:.2f} {left[0]:.2f},{left[1]:.2f} {right[0]:.2f},{right[1]:.2f}" '
            f'fill="#000000"/>')


def bipolar(npn, x0=30, y0=40, scale=1.0, labels=True):
    """One transistor: base bar, collector up, emitter down with its arrow."""
    s = scale
    parts = [s_line(x0 - 22 * s, y0, x0, y0), s_line(x0, y0 - 14 * s, x0, y0 + 14 * s, 3),
             s_line(x0, y0 - 7 * s, x0 + 20 * s, y0 - 22 * s), s_line(x0 + 20 * s, y0 - 22 * s, x0 + 20 * s, y0 - 34 * s),
             s_line(x0, y0 + 7 * s, x0 + 20 * s, y0 + 22 * s), s_line(x0 + 20 * s, y0 + 22 * s, x0 + 20 * s, y0 + 34 * s)]
    if npn:
        parts.append(arrow(x0, y0 + 7 * s, x0 + 17 * s, y0 + 19.8 * s))
    else:
        parts.append(arrow(x0 + 20 * s, y0 + 22 * s, x0 + 3 * s, y0 + 9.2 * s))
    if labels:
        parts += [text(x0 - 24 * s, y0 - 4, "B", 9, "start"), text(x0 + 26 * s, y0 - 28 * s, "C", 9, "start"),
                  text(x0 + 26 * s, y0 + 34 * s, "E", 9, "start")]
    return parts


def darlington(npn):
    parts = [circle(55, 40, 34, "none", stroke="#000000", sw=1.5)]
    parts += bipolar(npn, 38, 34, 0.7, labels=False)
    # The first emitter drives the second base; the collectors are joined.
    parts += [s_line(52, 49.4, 52, 56), s_line(52, 56, 58, 56)]
    parts += bipolar(npn, 62, 56, 0.6, labels=False)
    parts += [s_line(52, 18.6, 52, 10), s_line(52, 10, 74, 10), s_line(74, 10, 74, 43)]
    parts += [text(10, 30, "B", 9, "start"), text(78, 12, "C", 9, "start"), text(78, 76, "E", 9, "start")]
    return parts


def igbt():
    parts = [circle(55, 40, 32, "none", stroke="#000000", sw=1.5),
             s_line(22, 52, 42, 52), s_line(42, 52, 42, 28),  # gate
             s_line(48, 24, 48, 30, 3), s_line(48, 37, 48, 43, 3), s_line(48, 50, 48, 56, 3),  # channel
             s_line(48, 27, 68, 27), s_line(68, 27, 68, 6), s_line(48, 53, 68, 53), s_line(68, 53, 68, 74),
             s_line(48, 40, 58, 40), s_line(58, 40, 58, 53), arrow(58, 40, 58, 50),
             text(20, 48, "G", 9, "start"), text(72, 10, "C", 9, "start"), text(72, 76, "E", 9, "start")]
    return parts


def fet(mos, n_channel):
    parts = [circle(55, 40, 32, "none", stroke="#000000", sw=1.5)]
    if mos:
        parts += [s_line(22, 52, 42, 52), s_line(42, 52, 42, 26),
                  s_line(48, 22, 48, 30, 3), s_line(48, 36, 48, 44, 3), s_line(48, 50, 48, 58, 3),
                  s_line(48, 26, 68, 26), s_line(68, 26, 68, 6), s_line(48, 54, 68, 54), s_line(68, 54, 68, 74),
                  s_line(48, 40, 68, 40), s_line(68, 40, 68, 54)]
        parts.append(arrow(68, 40, 51, 40) if n_channel else arrow(49, 40, 66, 40))
    else:
        parts += [s_line(46, 22, 46, 58, 3), s_line(46, 28, 68, 28), s_line(68, 28, 68, 6),
                  s_line(46, 52, 68, 52), s_line(68, 52, 68, 74), s_line(22, 52, 46, 52)]
        parts.append(arrow(24, 52, 44, 52) if n_channel else arrow(44, 52, 26, 52))
    parts += [text(20, 48, "G", 9, "start"), text(72, 10, "D", 9, "start"), text(72, 76, "S", 9, "start")]
    return parts


SYMBOLS = {
    "igbt_channel": igbt,
    "bipolar_npn": lambda: [circle(55, 40, 32, "none", stroke="#000000", sw=1.5)] + bipolar(True, 48, 40),
    "bipolar_pnp": lambda: [circle(55, 40, 32, "none", stroke="#000000", sw=1.5)] + bipolar(False, 48, 40),
    "darlington_npn": lambda: darlington(True),
    "darlington_pnp": lambda: darlington(False),
    "jfet-n": lambda: fet(False, True),
    "jfet-p": lambda: fet(False, False),
    "mosfet-n": lambda: fet(True, True),
    "mosfet-p": lambda: fet(True, False),
}


def spinner(frame, frames=25):
    parts = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        shade = ((i * frames / 12 - frame) % frames) / frames
        opacity = 0.25 + 0.75 * (1 - shade)
        x1, y1 = 25 + 11 * math.cos(a), 25 + 11 * math.sin(a)
        x2, y2 = 25 + 20 * math.cos(a), 25 + 20 * math.sin(a)
        parts.append(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="#ffffff" '
                     f'stroke-opacity="{opacity:.2f}" stroke-width="4" stroke-linecap="round"/>')
    return parts


def write(name, content):
    with open(os.path.join(IMAGES, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(content)


def main():
    for name, draw in PACKAGES.items():
        write(name, svg(W, H, draw()))
    for name, draw in SYMBOLS.items():
        write(name, svg(W, H, draw()))
    for frame in range(25):
        write(f"anim_icon{frame:05d}", svg(50, 50, spinner(frame)))
    print(f"{len(PACKAGES)} package pictures, {len(SYMBOLS)} symbols, 25 animation frames")


if __name__ == "__main__":
    main()
