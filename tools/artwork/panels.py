"""Fixed artwork: the cabinet front, frames, the pay-table strip, the coin,
the streak caption, the splash and the side-window backgrounds.

The cabinet front is laid out around the control rectangles of the machine
window, so those rectangles are written out here once as data; every recess,
label and marker is placed from them.
"""

import math
from xml.sax.saxutils import escape

from svgkit import (FONT, Doc, circle, glow, line, outlined_text, path, poly, rect,
                    star_path, text)
from lamps import chrome
import symbols

# Control -> (left, top, width, height) in the machine window.
CONTROLS = {
    "Picture1": (176, 72, 433, 47),
    "reel1": (200, 128, 119, 254),
    "reel2": (320, 128, 119, 254),
    "reel3": (440, 128, 119, 254),
    "Image1": (8, 128, 187, 189),
    "Label1": (8, 320, 185, 57),
    "nudgepanel": (576, 130, 214, 192),
    "nudgenow": (567, 328, 79, 47),
    "transfer": (632, 80, 40, 35),
    "cash_row": (11, 392, 640, 55),   # cash1 .. cash10, 64 apart
    "cash11": (651, 328, 127, 119),
    "image3": (11, 448, 769, 26),
}

# Button control -> (left, top, printed label). All buttons are 86 x 56.
BUTTON_ROW = (
    ("cancelbutton", 48, 496, "CANCEL"),
    ("hold1", 216, 496, "HOLD"),
    ("hold2", 336, 496, "HOLD"),
    ("hold3", 456, 496, "HOLD"),
    ("stopper", 568, 496, "STREAK"),
    ("start", 672, 496, "START"),
)
BUTTON_SIZE = (86, 56)

# Pay table, highest first: (the triple shown, prize).
PAY_TABLE = (
    (("bell", "bell", "bell"), "\u00a325"),
    (("rseven", "rseven", "rseven"), "\u00a315"),
    (("bseven", "bseven", "bseven"), "\u00a310"),
    (("rbar", "rbar", "rbar"), "\u00a37"),
    (("ybar", "ybar", "ybar"), "\u00a35"),
    (("gbar", "gbar", "gbar"), "\u00a34"),
    (("melon", "melon", "melon"), "\u00a33"),
    (("gbar", "ybar", "rbar"), "\u00a32.40"),   # any mix of bars
    (("cherry", "cherry", "cherry"), "\u00a32"),
    (("rseven", "bseven", "rseven"), "\u00a31.60"),   # any mix of sevens
    (("pound", "pound", "pound"), "\u00a31"),
)

# The caption, line by line: plain words and (word, colour) for the words
# printed in the lamp colours they stand for.
CAPTION = (
    ("Any 3 ", ("lit", "#ffe66a"), " pays low streak,"),
    ("3 ", ("blue", "#7ab4ff"), " pays medium streak,"),
    ("3 ", ("red", "#ff7a70"), " pays high streak."),
)
CAPTION_INK = "#f4f0ff"

NAME = "ZORVANE"


# ---- shared pieces ------------------------------------------------------

def logo(doc, x, y, size):
    """The product name as sign-written lettering: gold face, red and dark
    outlines, a chrome glint along the top of the letters."""
    gold = doc.linear([(0, "#fffbe0"), (0.35, "#ffe04a"), (0.55, "#f0a800"),
                       (0.62, "#ffd23a"), (1, "#a05a00")], 0, 0, 0, 1)
    out = [
        text(x + size * 0.05, y + size * 0.07, NAME, size, "#000000", weight="bold",
             style="italic", fill_opacity=0.5, stroke="#000000", stroke_width=size * 0.22,
             stroke_opacity=0.5, stroke_linejoin="round"),
        outlined_text(x, y, NAME, size, gold,
                      [("#12001c", size * 0.26), ("#e0102a", size * 0.16),
                       ("#ffe8b0", size * 0.05)], style="italic"),
    ]
    return "".join(out)


def recess(doc, x, y, w, h, pad=3, rx=6, fill="#05030a"):
    """A dark hole in the cabinet with a chrome lip, for a control to sit in."""
    return "".join([
        rect(x - pad - 2, y - pad - 2, w + 2 * pad + 4, h + 2 * pad + 4, rx=rx + 2,
             fill="#000000", fill_opacity=0.45),
        rect(x - pad, y - pad, w + 2 * pad, h + 2 * pad, rx=rx, fill=fill,
             stroke=chrome(doc), stroke_width=2),
    ])


def bulbs(x1, y1, x2, y2, n, on_colour="#fff4c0", rim="#a06a10", r=2.6):
    out = []
    for i in range(n):
        t = i / float(n - 1)
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        lit = i % 2 == 0
        if lit:
            out.append(circle(x, y, r * 2.2, fill=on_colour, fill_opacity=0.18))
        out.append(circle(x, y, r, fill=on_colour if lit else "#b08a50", stroke=rim,
                          stroke_width=0.8))
    return "".join(out)


def rays(cx, cy, box, count, colour, opacity):
    """Sunburst wedges from (cx, cy), trimmed to the box (x, y, w, h)."""
    bx, by, bw, bh = box

    def edge(a):
        dx, dy = math.cos(a), math.sin(a)
        ts = []
        if dx > 1e-9:
            ts.append((bx + bw - cx) / dx)
        if dx < -1e-9:
            ts.append((bx - cx) / dx)
        if dy > 1e-9:
            ts.append((by + bh - cy) / dy)
        if dy < -1e-9:
            ts.append((by - cy) / dy)
        t = min(ts)
        return (cx + dx * t, cy + dy * t)

    out = []
    step = 2 * math.pi / count
    for i in range(0, count, 2):
        a1, a2 = i * step, (i + 1) * step
        out.append(poly([(cx, cy), edge(a1), edge((a1 + a2) / 2), edge(a2)], fill=colour,
                        fill_opacity=opacity))
    return "".join(out)


def sparkle(x, y, r, colour="#ffffff", opacity=0.8):
    return "".join([
        circle(x, y, r * 0.9, fill=colour, fill_opacity=opacity * 0.15),
        path(star_path(x, y, r, r * 0.18, 4), fill=colour, fill_opacity=opacity),
    ])


# ---- the cabinet front --------------------------------------------------

def background_svg():
    W, H = 791, 555
    doc = Doc(W, H, title=NAME)
    body = doc.linear([(0, "#2a0c4a"), (0.45, "#160630"), (1, "#07020f")], 0, 0, 0, 1)
    doc.add(rect(0, 0, W, H, fill=body))
    doc.add(rays(395, 250, (0, 0, W, H), 48, "#7a3ac8", 0.07))

    # title marquee
    band = doc.radial([(0, "#d81a4a"), (0.55, "#7a0a3a"), (1, "#2a0620")],
                      cx=0.5, cy=0.6, r=0.6)
    doc.add(rect(0, 0, W, 66, fill=band))
    doc.add(rays(395, 44, (0, 0, W, 66), 60, "#ffd84a", 0.16))
    doc.add(rect(0, 64, W, 4, fill=chrome(doc)))
    doc.add(rect(0, 0, W, 3, fill=chrome(doc)))
    doc.add(bulbs(8, 10, 200, 10, 13))
    doc.add(bulbs(590, 10, 783, 10, 13))
    doc.add(glow(395, 36, 150, "#ffcc40", layers=5, peak=0.3, ry=30))
    doc.add(logo(doc, 395, 57, 50))
    # side plaques in the marquee
    for cx, top, bottom in ((100, "25p", "PLAY"), (690, "\u00a325", "JACKPOT")):
        plaque = doc.linear([(0, "#1a0830"), (1, "#05020c")], 0, 0, 0, 1)
        doc.add(rect(cx - 62, 19, 124, 40, rx=9, fill=plaque, stroke=chrome(doc),
                     stroke_width=2.2))
        gold = doc.linear([(0, "#fff6c0"), (0.5, "#ffd21a"), (1, "#c07000")], 0, 0, 0, 1)
        doc.add(outlined_text(cx - 22, 50, top, 24, gold, [("#3a0010", 4)], style="italic"))
        doc.add(outlined_text(cx + 32, 45, bottom, 11, "#ffffff", [("#3a0010", 3)]))
    for sx, sy, sr in ((222, 26, 7), (240, 48, 4), (566, 24, 6), (550, 50, 4)):
        doc.add(sparkle(sx, sy, sr))

    # chrome side rails down the cabinet
    for x in (0, W - 4):
        doc.add(rect(x, 68, 4, 408, fill=chrome(doc, vertical=False)))

    # left of the display: what the machine offers
    doc.add(rect(6, 74, 162, 46, rx=8, fill="#0a0418", stroke=chrome(doc), stroke_width=1.6))
    doc.add(outlined_text(87, 93, "HOLDS \u2022 NUDGES", 12.5, "#7af0ff", [("#001a2a", 3)]))
    doc.add(outlined_text(87, 112, "STREAKS", 14, "#ff6a8a", [("#2a0010", 3)],
                          style="italic"))

    # display and the transfer coin
    doc.add(recess(doc, *CONTROLS["Picture1"], pad=3, rx=6))
    tx, ty, tw, th = CONTROLS["transfer"]
    doc.add(circle(tx + tw / 2.0, ty + th / 2.0, 23, fill="#05030a", stroke=chrome(doc),
                   stroke_width=2))
    doc.add(outlined_text(730, 92, "TRANSFER", 11.5, "#ffe66a", [("#1a0a00", 3)]))
    doc.add(outlined_text(730, 107, "BANK \u2192 CREDIT", 8.5, "#f4f0ff", [("#1a0a00", 2.4)]))
    doc.add(path("M676,97.5 L690,97.5 M684,93 L690,97.5 L684,102", fill="none",
                 stroke="#ffe66a", stroke_width=2, stroke_linecap="round",
                 stroke_linejoin="round"))

    # reel housing: one chrome surround round all three reels
    rx0, ry0 = CONTROLS["reel1"][0], CONTROLS["reel1"][1]
    rx1 = CONTROLS["reel3"][0] + CONTROLS["reel3"][2]
    ry1 = ry0 + CONTROLS["reel1"][3]
    housing = doc.linear([(0, "#3a3e4a"), (0.5, "#12141a"), (1, "#3a3e4a")], 0, 0, 0, 1)
    doc.add(rect(rx0 - 5, ry0 - 6, rx1 - rx0 + 10, ry1 - ry0 + 12, rx=8, fill="#000000",
                 fill_opacity=0.5))
    doc.add(rect(rx0 - 3, ry0 - 4, rx1 - rx0 + 6, ry1 - ry0 + 8, rx=6, fill=housing,
                 stroke=chrome(doc), stroke_width=2.4))
    for name in ("reel1", "reel2", "reel3"):
        x, y, w, h = CONTROLS[name]
        doc.add(rect(x, y, w, h, fill="#020104"))
    # win line marker, right of the reels and a small pointer on the left
    wy = ry0 + CONTROLS["reel1"][3] / 2.0
    doc.add(poly([(rx1 + 3, wy), (rx1 + 15, wy - 8), (rx1 + 15, wy + 8)], fill="#ff2a2a",
                 stroke="#ffe0a0", stroke_width=1.2, stroke_linejoin="round"))
    doc.add(rect(rx1 + 14, wy - 2, 3, 4, fill="#ff2a2a"))
    doc.add(poly([(rx0 - 1, wy), (rx0 - 5, wy - 5), (rx0 - 5, wy + 5)], fill="#ff2a2a"))
    doc.add(circle(rx1 + 9, wy - 20, 2, fill="#ffe66a"))
    doc.add(circle(rx1 + 9, wy + 20, 2, fill="#ffe66a"))

    # left column: streak grid and its caption
    doc.add(recess(doc, *CONTROLS["Image1"], pad=2, rx=8))
    doc.add(recess(doc, *CONTROLS["Label1"], pad=2, rx=6))

    # right column: nudge panel, nudge-now lamp, jackpot
    x, y, w, h = CONTROLS["nudgepanel"]
    doc.add(rect(x - 3, y - 3, W - x + 2, h + 6, rx=8, fill="#05030a", stroke=chrome(doc),
                 stroke_width=2))
    doc.add(recess(doc, *CONTROLS["nudgenow"], pad=2, rx=10))
    x, y, w, h = CONTROLS["cash11"]
    doc.add(glow(x + w / 2.0, y + h / 2.0, 70, "#ffcc40", layers=5, peak=0.25))
    doc.add(recess(doc, x, y, w, h, pad=2, rx=10))

    # cash ladder and pay table
    x, y, w, h = CONTROLS["cash_row"]
    doc.add(recess(doc, x, y, w, h, pad=2, rx=6))
    x, y, w, h = CONTROLS["image3"]
    doc.add(recess(doc, x, y, w, h, pad=1, rx=3))

    # button deck
    deck = doc.linear([(0, "#1c1030"), (0.5, "#0c0618"), (1, "#040208")], 0, 0, 0, 1)
    doc.add(rect(0, 477, W, H - 477, fill=deck))
    doc.add(rect(0, 476, W, 3, fill=chrome(doc)))
    doc.add(rect(0, H - 2, W, 2, fill="#6a6e7c"))
    bw, bh = BUTTON_SIZE
    for name, x, y, label in BUTTON_ROW:
        cx = x + bw / 2.0
        # printed legend above the button, on a small enamel tab
        tab = doc.linear([(0, "#ffe66a"), (1, "#d8a010")], 0, 0, 0, 1)
        tw = 13 + 9.2 * len(label)
        doc.add(rect(cx - tw / 2.0, 481, tw, 14, rx=3, fill=tab, stroke="#3a2000",
                     stroke_width=1))
        doc.add(text(cx, 492, label, 11, "#1a0a00", weight="bold"))
        doc.add(rect(x - 2, y - 1, bw + 4, bh + 1, rx=10, fill="#000000", fill_opacity=0.6))
        doc.add(rect(x, y, bw, bh, rx=9, fill="#07050c", stroke="#4a4e5a", stroke_width=1))
    return doc.render()


# ---- frames and strips --------------------------------------------------

def displayframe_svg():
    w, h = CONTROLS["Picture1"][2:]
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill="#05030a"))
    doc.add(rect(0, 0, w, h, rx=6, fill=chrome(doc)))
    doc.add(rect(2.5, 2.5, w - 5, h - 5, rx=4.5, fill="#1a1c26"))
    doc.add(rect(5, 5, w - 10, h - 10, rx=3, fill="#000000", stroke="#0a2a4a",
                 stroke_width=1))
    # the cells cover x 8..425, y 8..38; a faint blue glass tint shows round them
    doc.add(rect(6, 6, w - 12, 2, fill="#1a4a8a", fill_opacity=0.35))
    doc.add(rect(6, h - 8, w - 12, 2, fill="#1a4a8a", fill_opacity=0.35))
    return doc.render()


def gridframe_svg():
    w, h = CONTROLS["Image1"][2:]
    doc = Doc(w, h)
    back = doc.radial([(0, "#24104a"), (1, "#08030f")], cx=0.5, cy=0.5, r=0.7)
    doc.add(rect(0, 0, w, h, fill="#05030a"))
    doc.add(rect(1, 1, w - 2, h - 2, rx=8, fill=back, stroke=chrome(doc), stroke_width=2))
    doc.add(text(w / 2.0, 12.5, "STREAK  GRID", 9.5, "#ffe66a", weight="bold"))
    # lamps stand at 16, 72, 128 from the frame's corner, 49 pixels square
    for row in range(3):
        for col in range(3):
            x, y = 16 + 56 * col, 16 + 56 * row
            doc.add(rect(x - 3, y - 3, 55, 55, rx=7, fill="#000000", stroke=chrome(doc),
                         stroke_width=1.4))
            doc.add(text(x + 24.5, y + 36, "S", 34, "#3a3448", weight="bold"))
    # the middle row is the win line
    wy = 16 + 56 + 24.5
    doc.add(poly([(11, wy), (4, wy - 6), (4, wy + 6)], fill="#ff2a2a"))
    doc.add(poly([(w - 11, wy), (w - 4, wy - 6), (w - 4, wy + 6)], fill="#ff2a2a"))
    return doc.render()


# Every prize on the strip is printed in this one size, in pixels.
PRIZE_SIZE = 11
# Advance widths of the prize characters in the bold face, in ems.
PRIZE_ADVANCE = dict([(d, 0.696) for d in "0123456789"] + [("\u00a3", 0.696), (".", 0.380)])
PAY_TILE_W = 41
PAY_SLOT_W = 13


def prize_width(prize):
    return sum(PRIZE_ADVANCE[c] for c in prize) * PRIZE_SIZE


def paytable_svg():
    """The pay-table strip: for each prize a tile with its three symbols and
    the prize beside it. Each cell is as wide as its tile and its prize need,
    and what is left is shared out, so "\u00a32.40" gets the same type as
    "\u00a31"."""
    w, h = CONTROLS["image3"][2:]
    doc = Doc(w, h)
    back = doc.linear([(0, "#1a0a30"), (0.5, "#0a0418"), (1, "#1a0a30")], 0, 0, 0, 1)
    doc.add(rect(0, 0, w, h, fill=back))
    doc.add(rect(0, 0, w, 1.5, fill="#8a8ea0"))
    doc.add(rect(0, h - 1.5, w, 1.5, fill="#8a8ea0"))
    needs = [PAY_TILE_W + prize_width(prize) for _, prize in PAY_TABLE]
    spare = (w - sum(needs)) / float(len(PAY_TABLE))
    x0 = 0.0
    for i, (triple, prize) in enumerate(PAY_TABLE):
        cell = needs[i] + spare
        if i:
            doc.add(rect(x0 - 0.5, 4, 1, h - 8, fill="#6a5a8a"))
        tile_x = x0 + 2
        doc.add(rect(tile_x, 3, PAY_TILE_W, h - 6, rx=3, fill="#fbf4dc"))
        for k, name in enumerate(triple):
            doc.add(symbols.small_symbol(doc, name, tile_x + 7.5 + PAY_SLOT_W * k, h / 2.0,
                                         PAY_SLOT_W, h - 9))
        doc.add(text(tile_x + PAY_TILE_W + (cell - 2 - PAY_TILE_W) / 2.0,
                     h / 2.0 + PRIZE_SIZE * 0.36, prize, PRIZE_SIZE,
                     "#ffd84a" if i == 0 else "#ffffff", weight="bold"))
        x0 += cell
    return doc.render()


def coin_svg():
    w, h = CONTROLS["transfer"][2:]
    doc = Doc(w, h)
    cx, cy = w / 2.0, h / 2.0
    doc.add(rect(0, 0, w, h, fill="#05030a"))
    rim = doc.linear([(0, "#fff4b0"), (0.5, "#d8a020"), (1, "#6a4200")], 0, 0, 1, 1)
    face = doc.radial([(0, "#fff8d0"), (0.5, "#f0c040"), (1, "#a06a08")], cx=0.45, cy=0.4,
                      r=0.6, fx=0.35, fy=0.3)
    doc.add(circle(cx + 1, cy + 1.2, 16, fill="#000000", fill_opacity=0.5))
    doc.add(circle(cx, cy, 16, fill=rim, stroke="#3a2400", stroke_width=1))
    # milled edge
    for i in range(36):
        a = 2 * math.pi * i / 36
        doc.add(line(cx + 14 * math.cos(a), cy + 14 * math.sin(a), cx + 15.6 * math.cos(a),
                     cy + 15.6 * math.sin(a), stroke="#6a4200", stroke_width=0.7))
    doc.add(circle(cx, cy, 12.8, fill=face, stroke="#8a5a00", stroke_width=0.8))
    doc.add(outlined_text(cx, cy + 5, "\u00a31", 14, "#7a4a00", [("#fff0b0", 1.6)]))
    return doc.render()


def label1_svg():
    w, h = CONTROLS["Label1"][2:]
    doc = Doc(w, h)
    back = doc.linear([(0, "#1a0a30"), (1, "#0a0418")], 0, 0, 0, 1)
    doc.add(rect(0, 0, w, h, fill="#05030a"))
    doc.add(rect(0.5, 0.5, w - 1, h - 1, rx=5, fill=back, stroke="#6a5a8a", stroke_width=1))
    for i, parts in enumerate(CAPTION):
        # coloured words as spans inside one run of text: the spaces around
        # them stay part of the plain text, which every renderer keeps
        body = "".join(escape(p) if isinstance(p, str) else
                       '<tspan fill="%s">%s</tspan>' % (p[1], escape(p[0])) for p in parts)
        doc.add('<text x="%s" y="%d" font-family="%s" font-size="11" font-weight="bold" '
                'text-anchor="middle" fill="%s">%s</text>'
                % (w / 2.0, 17 + 15 * i, FONT, CAPTION_INK, body))
    return doc.render()


def splash_svg():
    w, h = 468, 60
    doc = Doc(w, h, title=NAME)
    band = doc.radial([(0, "#e01a4a"), (0.6, "#7a0a3a"), (1, "#1a0418")], cx=0.5, cy=0.55,
                      r=0.6)
    doc.add(rect(0, 0, w, h, fill=band))
    doc.add(rays(w / 2.0, 36, (0, 0, w, h), 56, "#ffd84a", 0.16))
    doc.add(rect(2, 2, w - 4, h - 4, fill="none", stroke=chrome(doc), stroke_width=4))
    doc.add(bulbs(12, 8, 120, 8, 8))
    doc.add(bulbs(348, 8, 456, 8, 8))
    doc.add(bulbs(12, 52, 120, 52, 8))
    doc.add(bulbs(348, 52, 456, 52, 8))
    doc.add(glow(w / 2.0, 30, 120, "#ffcc40", layers=5, peak=0.3, ry=26))
    doc.add(logo(doc, w / 2.0, 44, 38))
    doc.add(outlined_text(66, 36, "25p PLAY", 12, "#ffffff", [("#3a0010", 3)]))
    doc.add(outlined_text(402, 36, "\u00a325 JACKPOT", 12, "#ffe66a", [("#3a0010", 3)]))
    return doc.render()


def _window_back(doc, w, h):
    back = doc.linear([(0, "#22104a"), (0.6, "#100626"), (1, "#07020f")], 0, 0, 0, 1)
    doc.add(rect(0, 0, w, h, fill=back))
    doc.add(rays(w * 0.5, h - 1, (0, 0, w, h), 40, "#7a3ac8", 0.06))
    doc.add(rect(1.5, 1.5, w - 3, h - 3, rx=6, fill="none", stroke=chrome(doc),
                 stroke_width=3))


def statsbg_svg():
    w, h = 420, 300
    doc = Doc(w, h)
    _window_back(doc, w, h)
    # faint ledger rules behind the figures
    for y in range(40, h - 20, 24):
        doc.add(rect(14, y, w - 28, 1, fill="#8a7ab8", fill_opacity=0.16))
    doc.add(text(w - 14, h - 12, NAME, 14, "#ffffff", weight="bold", style="italic",
                 anchor="end", fill_opacity=0.12))
    return doc.render()


def hscorebg_svg():
    w, h = 460, 420
    doc = Doc(w, h)
    _window_back(doc, w, h)
    band = doc.radial([(0, "#d81a4a"), (0.6, "#7a0a3a"), (1, "#2a0620")], cx=0.5, cy=0.6,
                      r=0.6)
    doc.add(rect(3, 3, w - 6, 58, rx=4, fill=band))
    doc.add(rays(w / 2.0, 40, (3, 3, w - 6, 58), 48, "#ffd84a", 0.15))
    doc.add(rect(3, 60, w - 6, 3, fill=chrome(doc)))
    gold = doc.linear([(0, "#fffbe0"), (0.4, "#ffe04a"), (0.6, "#f0a800"), (1, "#a05a00")],
                      0, 0, 0, 1)
    doc.add(outlined_text(w / 2.0, 44, "Highscore Table", 30, gold,
                          [("#12001c", 8), ("#e0102a", 5)], style="italic"))
    for x in (40, w - 40):
        doc.add(sparkle(x, 32, 11, "#fff4c0", 0.9))
    for i in range(10):
        y = 80 + i * 30
        doc.add(rect(16, y, w - 32, 26, rx=4, fill="#ffffff",
                     fill_opacity=0.06 if i % 2 == 0 else 0.03))
    doc.add(text(w - 14, h - 12, NAME, 14, "#ffffff", weight="bold", style="italic",
                 anchor="end", fill_opacity=0.12))
    return doc.render()


FIXED = {
    "background": background_svg,
    "displayframe": displayframe_svg,
    "gridframe": gridframe_svg,
    "paytable": paytable_svg,
    "coin": coin_svg,
    "label1": label1_svg,
    "splash": splash_svg,
    "statsbg": statsbg_svg,
    "hscorebg": hscorebg_svg,
}
