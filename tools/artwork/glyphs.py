"""Fourteen-segment display cells (17 x 30).

Every segment is always drawn: a lit one in light cyan with a soft halo, an
unlit one in dark blue, so a blank cell still shows the dim segment outline
as a real vacuum-fluorescent display does.
"""

from svgkit import Doc, line, rect

CELL_W, CELL_H = 17, 30

LIT = "#8ff4ff"
LIT_CORE = "#e6ffff"
HALO = "#38d8ff"
UNLIT = "#0d1f4e"
GROUND = "#000000"

# Element keys, in the order the segments are listed for the display.
TOP, UL, ULD, UC, URD, UR, ML, MR, LL, LLD, LC, LRD, LR, BOT, PT = (
    "top", "ul", "uld", "uc", "urd", "ur", "ml", "mr", "ll", "lld", "lc", "lrd", "lr",
    "bot", "pt")
DIAGONALS = (ULD, URD, LLD, LRD)

# Library picture -> lit elements.
GLYPHS = {
    "none": (),
    "zero": (TOP, UL, URD, UR, LL, LLD, LR, BOT),
    "one": (UC, LC),
    "two": (TOP, UR, ML, MR, LL, BOT),
    "three": (TOP, UR, ML, MR, LR, BOT),
    "four": (UL, UR, ML, MR, LR),
    "five": (TOP, UL, ML, MR, LR, BOT),
    "six": (TOP, UL, ML, MR, LL, LR, BOT),
    "seven": (TOP, UR, LR),
    "eight": (TOP, UL, UR, ML, MR, LL, LR, BOT),
    "nine": (TOP, UL, UR, ML, MR, LR, BOT),
    "a": (TOP, UL, UR, ML, MR, LL, LR),
    "b": (TOP, UC, UR, MR, LC, LR, BOT),
    "c": (TOP, UL, LL, BOT),
    "dee": (TOP, UC, UR, LC, LR, BOT),
    "e": (TOP, UL, ML, MR, LL, BOT),
    "f": (TOP, UL, ML, MR, LL),
    "g": (TOP, UL, MR, LL, LR, BOT),
    "h": (UL, UR, ML, MR, LL, LR),
    "i": (TOP, UC, LC, BOT),
    "j": (UR, LL, LR, BOT),
    "k": (UL, URD, ML, LL, LRD),
    "l": (UL, LL, BOT),
    "m": (UL, ULD, URD, UR, LL, LR),
    "n": (UL, ULD, UR, LL, LRD, LR),
    "o": (TOP, UL, UR, LL, LR, BOT),
    "p": (TOP, UL, UR, ML, MR, LL),
    "q": (TOP, UL, UR, LL, LRD, LR, BOT, PT),
    "r": (TOP, UL, UR, ML, MR, LL, LRD),
    "s": (TOP, UL, ML, MR, LR, BOT),
    "t": (TOP, UC, LC),
    "u": (UL, UR, LL, LR, BOT),
    "v": (UL, URD, LL, LLD),
    "w": (UL, UR, LL, LLD, LRD, LR),
    "x": DIAGONALS,
    "y": (ULD, URD, LC),
    "z": (TOP, URD, LLD, BOT),
    "BS": (ULD, LRD),
    "FS": (URD, LLD),
    "STAR": DIAGONALS + (UC, LC, ML, MR),
    "POUND": (URD, ML, MR, LLD, BOT),
    "minus": (ML, MR),
    "PLUS": (UC, LC, ML, MR),
    "EQUALS": (ML, MR, BOT),
    "underscore": (BOT,),
    "dot": (PT,),
    "comma": (URD,),
    "question": (TOP, UR, MR, LC),
}

# Geometry of the lower half; the upper half sits one pixel to the right so
# the characters lean like the italic faces of real machine displays.
X_L, X_C, X_R = 2.5, 7.5, 12.5
Y_T, Y_M, Y_B = 2.5, 15.0, 27.5
LEAN = 1.0
GAP = 1.4       # space between neighbouring segment ends
BAR = 2.0       # stroke width of bars
DIAG = 1.5      # diagonals are finer, as on the real tubes


def _segments():
    """element -> (x1, y1, x2, y2, width)."""
    u = LEAN          # upper half offset
    m = LEAN / 2.0    # the middle bars straddle both halves
    g = GAP
    return {
        TOP: (X_L + g + u, Y_T, X_R - g + u, Y_T, BAR),
        UL: (X_L + u, Y_T + g, X_L + m + 0.1, Y_M - g, BAR),
        ULD: (X_C - 1.2 + u, Y_M - g - 0.6, X_L + g + u, Y_T + g + 0.6, DIAG),
        UC: (X_C + u, Y_T + g, X_C + m + 0.1, Y_M - g, BAR),
        URD: (X_C + 1.2 + u, Y_M - g - 0.6, X_R - g + u, Y_T + g + 0.6, DIAG),
        UR: (X_R + u, Y_T + g, X_R + m + 0.1, Y_M - g, BAR),
        ML: (X_L + g + m, Y_M, X_C - g * 0.7 + m, Y_M, BAR),
        MR: (X_C + g * 0.7 + m, Y_M, X_R - g + m, Y_M, BAR),
        LL: (X_L + m - 0.1, Y_M + g, X_L, Y_B - g, BAR),
        LLD: (X_C - 1.2, Y_M + g + 0.6, X_L + g, Y_B - g - 0.6, DIAG),
        LC: (X_C + m - 0.1, Y_M + g, X_C, Y_B - g, BAR),
        LRD: (X_C + 1.2, Y_M + g + 0.6, X_R - g, Y_B - g - 0.6, DIAG),
        LR: (X_R + m - 0.1, Y_M + g, X_R, Y_B - g, BAR),
        BOT: (X_L + g, Y_B, X_R - g, Y_B, BAR),
    }


POINT = (13.9, 26.5, 2.0)   # x, y, side of the square point beside the bottom bar


def glyph_svg(name):
    lit = set(GLYPHS[name])
    doc = Doc(CELL_W, CELL_H)
    doc.add(rect(0, 0, CELL_W, CELL_H, fill=GROUND))
    segs = _segments()
    # unlit segments first so a halo never sits under a dark segment
    for key, (x1, y1, x2, y2, w) in segs.items():
        if key not in lit:
            doc.add(line(x1, y1, x2, y2, stroke=UNLIT, stroke_width=w,
                         stroke_linecap="round"))
    px, py, ps = POINT
    if PT not in lit:
        doc.add(rect(px, py, ps, ps, fill=UNLIT))
    for key, (x1, y1, x2, y2, w) in segs.items():
        if key in lit:
            doc.add(line(x1, y1, x2, y2, stroke=HALO, stroke_width=w + 2.6,
                         stroke_linecap="round", stroke_opacity=0.16))
            doc.add(line(x1, y1, x2, y2, stroke=HALO, stroke_width=w + 1.2,
                         stroke_linecap="round", stroke_opacity=0.28))
    for key, (x1, y1, x2, y2, w) in segs.items():
        if key in lit:
            doc.add(line(x1, y1, x2, y2, stroke=LIT, stroke_width=w,
                         stroke_linecap="round"))
            doc.add(line(x1, y1, x2, y2, stroke=LIT_CORE, stroke_width=w * 0.4,
                         stroke_linecap="round", stroke_opacity=0.8))
    if PT in lit:
        doc.add(rect(px - 1, py - 1, ps + 2, ps + 2, rx=1, fill=HALO, fill_opacity=0.3))
        doc.add(rect(px, py, ps, ps, fill=LIT))
    return doc.render()


def all_glyphs():
    return {name: glyph_svg(name) for name in GLYPHS}
