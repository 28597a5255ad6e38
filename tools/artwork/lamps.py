"""Lamps: push buttons, the nudge-now lamp, the cash ladder, the jackpot,
the streak grid lamps and the nudge panels. Every lamp comes as a lit and an
unlit picture of identical geometry, so swapping them never shifts a pixel.
"""

import math

from svgkit import (Doc, circle, ellipse, gear_path, glow, outlined_text, path, rect,
                    rounded_rect_path, star_path, text, translate)
import symbols

PANEL_DARK = "#0b0716"   # the cabinet recess colour the lamps sit in


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, rb = hex_rgb(a), hex_rgb(b)
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ra, rb))


def chrome(doc, vertical=True):
    if vertical:
        return doc.linear([(0, "#ffffff"), (0.25, "#c8ccd8"), (0.5, "#6a6e7c"),
                           (0.55, "#9a9eac"), (0.8, "#e8ecf4"), (1, "#5a5e6a")], 0, 0, 0, 1)
    return doc.linear([(0, "#f4f6fa"), (0.3, "#8a8e9c"), (0.6, "#e8eaf0"),
                       (1, "#4a4e5a")], 0, 0, 1, 1)


# ---- push buttons -------------------------------------------------------

BUTTON_W, BUTTON_H = 82, 52

# Picture stem -> word on the button face.
BUTTONS = (
    ("holdpic", "Hold"),
    ("startpic", "Start"),
    ("stoppic", "Streak"),
    ("cancelpic", "Cancel"),
    ("nudgepic", "Nudge"),
)


def button_svg(word, lit):
    w, h = BUTTON_W, BUTTON_H
    doc = Doc(w, h)
    if lit:
        face = doc.radial([(0, "#8cc8ff"), (0.35, "#2f7cff"), (0.8, "#0b44d8"),
                           (1, "#07288a")], cx=0.5, cy=0.35, r=0.7, fx=0.5, fy=0.2)
        ink, ink_edge = "#ffec3a", "#3a2a00"
    else:
        face = doc.radial([(0, "#23386e"), (0.5, "#12214e"), (1, "#070e2a")],
                          cx=0.5, cy=0.35, r=0.7, fx=0.5, fy=0.2)
        ink, ink_edge = "#6a6a2c", "#05081a"
    bevel = doc.linear([(0, "#05060c"), (0.5, "#1a1c28"), (1, "#3a3e50")], 0, 0, 0, 1)
    gloss = doc.linear([(0, "#ffffff", 0.55 if lit else 0.18), (1, "#ffffff", 0)], 0, 0, 0, 1)
    doc.add(rect(0, 0, w, h, fill=PANEL_DARK))
    doc.add(rect(0.5, 0.5, w - 1, h - 1, rx=11, fill=chrome(doc), stroke="#222430",
                 stroke_width=1))
    doc.add(rect(4, 4, w - 8, h - 8, rx=8, fill=bevel))
    if lit:
        # light spilling over the bevel from the lamp behind the face
        doc.add(rect(4, 4, w - 8, h - 8, rx=8, fill="#4aa0ff", fill_opacity=0.35))
    doc.add(rect(6, 6, w - 12, h - 12, rx=7, fill=face, stroke="#02081e", stroke_width=1))
    doc.add(path(rounded_rect_path(9, 8, w - 18, (h - 16) * 0.45, 5), fill=gloss))
    size = min(17.0, 64.0 / (0.64 * len(word)))
    if lit:
        doc.add(text(w / 2.0, h / 2.0 + size * 0.36, word, size, "none", weight="bold",
                     stroke="#fff6a0", stroke_width=4, stroke_opacity=0.3))
    doc.add(outlined_text(w / 2.0, h / 2.0 + size * 0.36, word, size, ink,
                          [(ink_edge, 2.2)]))
    return doc.render()


def nudgenow_svg(lit):
    w, h = 79, 47
    doc = Doc(w, h)
    if lit:
        face = doc.radial([(0, "#fffbe0"), (0.3, "#ffe45a"), (0.75, "#ff9a00"),
                           (1, "#b04400")], cx=0.5, cy=0.4, r=0.7, fx=0.5, fy=0.3)
        ink, edge = "#8a0a00", "#fff4b0"
    else:
        face = doc.radial([(0, "#5a4218"), (0.6, "#3a2608"), (1, "#1a0e02")],
                          cx=0.5, cy=0.4, r=0.7)
        ink, edge = "#8a6424", "#120a02"
    doc.add(rect(0, 0, w, h, fill=PANEL_DARK))
    doc.add(rect(0.5, 0.5, w - 1, h - 1, rx=9, fill=chrome(doc), stroke="#222430",
                 stroke_width=1))
    doc.add(rect(4, 4, w - 8, h - 8, rx=6, fill="#140a02"))
    doc.add(rect(5.5, 5.5, w - 11, h - 11, rx=5, fill=face))
    gloss = doc.linear([(0, "#ffffff", 0.5 if lit else 0.12), (1, "#ffffff", 0)], 0, 0, 0, 1)
    doc.add(path(rounded_rect_path(8, 7, w - 16, 14, 4), fill=gloss))
    doc.add(outlined_text(w / 2.0, 22, "NUDGE", 14, ink, [(edge, 2)]))
    doc.add(outlined_text(w / 2.0, 38, "NOW", 14, ink, [(edge, 2)]))
    return doc.render()


# ---- cash ladder --------------------------------------------------------

CASH_W, CASH_H = 63, 55

# Lamp -> (prize text, lamp colour). Colours warm up towards the jackpot.
CASH_LAMPS = (
    (1, "\u00a31", "#3ad24c"),
    (2, "\u00a31.60", "#20c8c0"),
    (3, "\u00a32", "#3a8cff"),
    (4, "\u00a32.40", "#7a5cff"),
    (5, "\u00a33", "#c84cff"),
    (6, "\u00a34", "#ff4aa8"),
    (7, "\u00a35", "#ff3c3c"),
    (8, "\u00a37", "#ff7a1a"),
    (9, "\u00a310", "#ffae00"),
    (10, "\u00a315", "#ffdc28"),
)


def cash_svg(label, colour, lit):
    w, h = CASH_W, CASH_H
    cx, cy = w / 2.0, h / 2.0
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill=PANEL_DARK))
    if lit:
        doc.add(glow(cx, cy, cy, colour, layers=6, peak=0.5))
        face = doc.radial([(0, "#ffffff"), (0.25, mix(colour, "#ffffff", 0.55)),
                           (0.7, colour), (1, mix(colour, "#000000", 0.45))],
                          cx=0.5, cy=0.45, r=0.55, fx=0.42, fy=0.3)
        ink, edge = "#ffffff", mix(colour, "#000000", 0.75)
    else:
        dim = mix(colour, "#000000", 0.72)
        face = doc.radial([(0, mix(dim, "#ffffff", 0.12)), (0.7, dim),
                           (1, mix(dim, "#000000", 0.5))], cx=0.5, cy=0.45, r=0.55,
                          fx=0.42, fy=0.3)
        ink, edge = mix(colour, "#000000", 0.45), mix(colour, "#000000", 0.9)
    doc.add(circle(cx, cy, 25.5, fill=chrome(doc, vertical=False), stroke="#15151c",
                   stroke_width=1))
    doc.add(circle(cx, cy, 22.3, fill="#0a0a10"))
    doc.add(circle(cx, cy, 21.2, fill=face))
    doc.add(ellipse(cx, cy - 11, 13, 6.5, fill="#ffffff", fill_opacity=0.4 if lit else 0.08))
    size = {2: 21, 3: 19, 4: 15, 5: 12.5}[len(label)]
    doc.add(outlined_text(cx, cy + size * 0.36, label, size, ink, [(edge, 2.6)]))
    return doc.render()


def jackpot_svg(lit):
    w, h = 127, 119
    cx, cy = w / 2.0, h / 2.0
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill=PANEL_DARK))
    if lit:
        rays = doc.radial([(0, "#fff8c0"), (0.6, "#ffc81a"), (1, "#c06000")])
        face = doc.radial([(0, "#ff9a7a"), (0.45, "#e8101c"), (1, "#5a0008")],
                          cx=0.5, cy=0.42, r=0.6, fx=0.45, fy=0.3)
        gold = doc.linear([(0, "#fffbd0"), (0.45, "#ffd21a"), (1, "#c07800")], 0, 0, 0, 1)
        word, edge = "#ffffff", "#3a0004"
        doc.add(glow(cx, cy, cy, "#ffcc30", layers=7, peak=0.45))
    else:
        rays = doc.radial([(0, "#5a4a20"), (1, "#2a1a04")])
        face = doc.radial([(0, "#4a1a1a"), (0.6, "#2a0808"), (1, "#140204")],
                          cx=0.5, cy=0.42, r=0.6)
        gold = doc.linear([(0, "#6a5a30"), (1, "#3a2a08")], 0, 0, 0, 1)
        word, edge = "#6a5050", "#0a0204"
    doc.add(path(star_path(cx, cy, 58, 47, 18), fill=rays, stroke="#3a2000",
                 stroke_width=1))
    doc.add(circle(cx, cy, 48, fill=chrome(doc, vertical=False), stroke="#15151c",
                   stroke_width=1))
    doc.add(circle(cx, cy, 44, fill="#0a0a10"))
    doc.add(circle(cx, cy, 42.5, fill=face))
    # chaser bulbs round the rim
    for i in range(16):
        a = 2 * math.pi * i / 16
        on = lit and i % 2 == 0
        doc.add(circle(cx + 40 * math.cos(a), cy + 40 * math.sin(a), 1.8,
                       fill="#fff6c0" if on else ("#c89a3a" if lit else "#3a2a1a")))
    doc.add(ellipse(cx, cy - 22, 26, 11, fill="#ffffff", fill_opacity=0.3 if lit else 0.06))
    doc.add(outlined_text(cx, cy + 12, "\u00a325", 33, gold, [(edge, 5)]))
    doc.add(outlined_text(cx, cy - 15, "JACKPOT", 11.5, word, [(edge, 3)]))
    doc.add(outlined_text(cx, cy + 29, "TOP PRIZE", 8.5, word, [(edge, 2.4)]))
    return doc.render()


# ---- streak lamps -------------------------------------------------------

STREAK_LAMPS = (
    ("slight", None),
    ("sblue", "blue"),
    ("sred", "red"),
)


def streak_svg(colour):
    w = h = 47
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill="#06040c"))
    doc.add(rect(1.5, 1.5, w - 3, h - 3, rx=6, fill="#14121e", stroke="#3a3848",
                 stroke_width=1))
    if colour == "blue":
        doc.add(glow(23.5, 23.5, 23, "#3a8cff", layers=6, peak=0.6))
        art = symbols.shield(doc, "#b0d4ff", "#2a6cff", "#0a2a8a", shadow=False)
    elif colour == "red":
        doc.add(glow(23.5, 23.5, 23, "#ff3a2a", layers=6, peak=0.6))
        art = symbols.shield(doc, "#ffb8a0", "#ee2426", "#6a0208", rim="#f4e0c0",
                             ink="#2a0406", shadow=False)
    else:
        art = symbols.shield(doc, "#8a8a94", "#55555e", "#2a2a30", rim="#8a8c94",
                             letter="#9a9aa2", ink="#15151a", shadow=False)
    doc.add(translate(23.5, 23.5, art, scale=0.55))
    return doc.render()


# ---- nudge panel --------------------------------------------------------

NUDGE_W, NUDGE_H = 213, 194

# Cog number -> centre. They rise in an arc opening to the right:
# 1 bottom right, 2 bottom middle, 3 left, 4 top middle, 5 top right.
COG_RADIUS = 25
_ARC_CX, _ARC_CY, _ARC_RX, _ARC_RY = 182.0, 97.0, 128.0, 70.0
_COG_ANGLE = {1: 107, 2: 143, 3: 180, 4: 217, 5: 253}
COGS = {n: (_ARC_CX + _ARC_RX * math.cos(math.radians(a)),
            _ARC_CY + _ARC_RY * math.sin(math.radians(a)))
        for n, a in _COG_ANGLE.items()}

# Picture name -> lit cogs.
NUDGE_PANELS = {
    "nudge0": (),
    "nudge1": (1,), "nudge2": (2,), "nudge3": (3,), "nudge4": (4,), "nudge5": (5,),
    "nudge12": (1, 2), "nudge123": (1, 2, 3), "nudge1234": (1, 2, 3, 4),
    "nudge12345": (1, 2, 3, 4, 5),
}


def _cog(doc, n, lit):
    x, y = COGS[n]
    out = []
    if lit:
        out.append(glow(x, y, min(COG_RADIUS + 12, NUDGE_H - 3 - y, y - 3), "#ff7ac8", layers=6,
                        peak=0.55))
        body = doc.radial([(0, "#fff0f8"), (0.45, "#ff9ad2"), (0.85, "#f05aa8"),
                           (1, "#a02a6a")], fx=0.4, fy=0.3)
        num_fill, num_edge = "#fff030", "#6a1a00"
        teeth_edge = "#7a1048"
    else:
        body = doc.radial([(0, "#d8443c"), (0.55, "#a8141a"), (1, "#4a0408")],
                          fx=0.4, fy=0.3)
        num_fill, num_edge = "#3a5cff", "#0a0a30"
        teeth_edge = "#2a0204"
    out.append(path(gear_path(x + 2, y + 2.5, COG_RADIUS, COG_RADIUS - 6, 12),
                    fill="#000000", fill_opacity=0.4))
    out.append(path(gear_path(x, y, COG_RADIUS, COG_RADIUS - 6, 12), fill=body,
                    stroke=teeth_edge, stroke_width=1.5, stroke_linejoin="round"))
    out.append(circle(x, y, COG_RADIUS - 9, fill="none", stroke="#000000",
                      stroke_width=1.2, stroke_opacity=0.35))
    out.append(ellipse(x - 5, y - 9, 9, 4.5, fill="#ffffff", fill_opacity=0.45 if lit else 0.15,
                       transform="rotate(-25 %s %s)" % (round(x - 5, 2), round(y - 9, 2))))
    out.append(outlined_text(x, y + 9.5, str(n), 27, num_fill, [(num_edge, 3.5)]))
    return "".join(out)


def nudge_svg(lit_cogs):
    w, h = NUDGE_W, NUDGE_H
    doc = Doc(w, h)
    back = doc.radial([(0, "#2a1650"), (0.7, "#140a2c"), (1, "#07040f")],
                      cx=0.75, cy=0.5, r=0.8)
    doc.add(rect(0, 0, w, h, fill=PANEL_DARK))
    doc.add(rect(1, 1, w - 2, h - 2, rx=12, fill=back, stroke=chrome(doc), stroke_width=2))
    # the track the cogs ride on
    pts = [COGS[n] for n in (1, 2, 3, 4, 5)]
    d = "M%.1f,%.1f" % pts[0]
    d += " A%.0f,%.0f 0 0 1 %.1f,%.1f" % (_ARC_RX, _ARC_RY, pts[2][0], pts[2][1])
    d += " A%.0f,%.0f 0 0 1 %.1f,%.1f" % (_ARC_RX, _ARC_RY, pts[4][0], pts[4][1])
    doc.add(path(d, fill="none", stroke="#000000", stroke_width=12, stroke_opacity=0.5,
                 stroke_linecap="round"))
    doc.add(path(d, fill="none", stroke="#6a5a8a", stroke_width=5, stroke_linecap="round"))
    doc.add(path(d, fill="none", stroke="#c8b8f0", stroke_width=1.4, stroke_opacity=0.6,
                 stroke_linecap="round"))
    anylit = bool(lit_cogs)
    title = "#ffe66a" if anylit else "#b89a4a"
    doc.add(outlined_text(150, 92, "NUDGE", 17, title, [("#1a0a2a", 4)], style="italic"))
    doc.add(outlined_text(150, 110, "FEATURE", 10.5, "#e0d0ff", [("#1a0a2a", 3)]))
    doc.add(path("M126,118 L174,118", stroke="#c8b8f0", stroke_width=1, stroke_opacity=0.5))
    for n in (1, 2, 3, 4, 5):
        doc.add(_cog(doc, n, n in lit_cogs))
    return doc.render()
