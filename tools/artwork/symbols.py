"""The eleven reel symbols and the reel windows built from them.

Each symbol is drawn around (0, 0) inside roughly 92 x 72 pixels, the space
one third of a reel window gives it, so the same fragment serves the reel
windows, the spin frames, the pay-table strip and the streak lamps.
"""

from svgkit import circle, ellipse, group, outlined_text, path, poly, rect, translate

# Position on the strip -> (picture name, above, on the line, below).
# Read down the middle column and it is the strip itself, so a nudge (one
# position lower) brings the symbol that was above the line onto it.
REEL_WINDOWS = (
    (1, "cbp", "cherry", "bell", "pound"),
    (2, "bps", "bell", "pound", "bseven"),
    (3, "psb", "pound", "bseven", "ybar"),
    (4, "sbc", "bseven", "ybar", "cherry"),
    (5, "bcm", "ybar", "cherry", "melon"),
    (6, "cmp", "cherry", "melon", "pound"),
    (7, "mps", "melon", "pound", "rbar"),
    (8, "psc", "pound", "rbar", "blue"),
    (9, "scp", "rbar", "blue", "pound"),
    (10, "cpb", "blue", "pound", "gbar"),
    (11, "pbs", "pound", "gbar", "bseven"),
    (12, "bsm", "gbar", "bseven", "melon"),
    (13, "sms", "bseven", "melon", "rseven"),
    (14, "msp", "melon", "rseven", "red"),
    (15, "spc", "rseven", "red", "cherry"),
    (16, "pcb", "red", "cherry", "bell"),
)

STRIP = tuple(row[3] for row in REEL_WINDOWS)

REEL_W, REEL_H = 115, 250
SLOT = REEL_H / 3.0

# Main colour of each symbol, used where a symbol is only a smear of colour.
SYMBOL_COLOUR = {
    "cherry": "#d8101e", "bell": "#f2b800", "melon": "#2f9a2a", "pound": "#e0201a",
    "gbar": "#1d9a34", "ybar": "#f4cc10", "rbar": "#d41a1a", "bseven": "#1c4fd8",
    "rseven": "#d81818", "blue": "#1f56d8", "red": "#d21c22",
}


# ---- the symbols --------------------------------------------------------

def cherry(doc):
    fruit = doc.radial([(0, "#ffd0c8"), (0.18, "#ff5a50"), (0.55, "#d40d1c"),
                        (1, "#6a0010")], cx=0.42, cy=0.4, r=0.62, fx=0.32, fy=0.28)
    leaf = doc.linear([(0, "#9be05a"), (0.5, "#3fa02a"), (1, "#1d5e14")], 0, 0, 1, 1)
    out = [
        # ground shadow
        ellipse(2, 34, 36, 3.5, fill="#000000", fill_opacity=0.16),
        # stems: dark edge then a lighter core, meeting at the twig
        path("M-16,10 C-14,-8 -2,-22 10,-30", fill="none", stroke="#1f4a10",
             stroke_width=4.2, stroke_linecap="round"),
        path("M16,14 C16,-4 14,-18 10,-30", fill="none", stroke="#1f4a10",
             stroke_width=4.2, stroke_linecap="round"),
        path("M-16,10 C-14,-8 -2,-22 10,-30", fill="none", stroke="#7cc24a",
             stroke_width=1.8, stroke_linecap="round"),
        path("M16,14 C16,-4 14,-18 10,-30", fill="none", stroke="#7cc24a",
             stroke_width=1.8, stroke_linecap="round"),
        # leaf
        path("M10,-30 C18,-40 34,-40 40,-32 C32,-24 18,-22 10,-30 Z", fill=leaf,
             stroke="#1a4a10", stroke_width=1.6, stroke_linejoin="round"),
        path("M12,-30 C20,-33 30,-34 38,-32", fill="none", stroke="#d8ffb0",
             stroke_width=1, stroke_opacity=0.8),
        circle(10, -30, 2.6, fill="#3a2410"),
    ]
    for cx, cy in ((-17, 17), (16, 20)):
        out += [
            circle(cx, cy, 16, fill=fruit, stroke="#4a0008", stroke_width=2),
            # dimple where the stem goes in
            path("M%d,%d q3,2.5 6,0" % (cx - 3, cy - 14), fill="none", stroke="#5a0010",
                 stroke_width=1.4, stroke_linecap="round"),
            ellipse(cx - 6, cy - 6, 5, 3.4, fill="#ffffff", fill_opacity=0.75,
                    transform="rotate(-35 %d %d)" % (cx - 6, cy - 6)),
            circle(cx + 7, cy + 8, 2.2, fill="#ffffff", fill_opacity=0.25),
        ]
    return "".join(out)


def bell(doc):
    gold = doc.linear([(0, "#7a4a00"), (0.18, "#e0a410"), (0.34, "#fff2a8"),
                       (0.45, "#ffd838"), (0.72, "#e09a00"), (1, "#6a3c00")], 0, 0, 1, 0)
    rim = doc.linear([(0, "#8a5400"), (0.3, "#ffe680"), (0.55, "#f2b000"),
                      (1, "#7a4600")], 0, 0, 1, 0)
    clap = doc.radial([(0, "#fff6c0"), (0.5, "#e0a000"), (1, "#6a4000")],
                      fx=0.35, fy=0.3)
    body = ("M-7,-27 C-22,-26 -26,-8 -27,8 C-28,17 -33,22 -38,25 L38,25 "
            "C33,22 28,17 27,8 C26,-8 22,-26 7,-27 Z")
    return "".join([
        ellipse(0, 35, 34, 3.5, fill="#000000", fill_opacity=0.16),
        circle(0, 31, 7, fill=clap, stroke="#4a2c00", stroke_width=1.6),
        # hanging loop
        circle(0, -30, 6, fill="none", stroke="#5a3600", stroke_width=4.6),
        circle(0, -30, 6, fill="none", stroke="#ffd23a", stroke_width=2.2),
        path(body, fill=gold, stroke="#4a2a00", stroke_width=2.2, stroke_linejoin="round"),
        rect(-40, 22, 80, 8, rx=4, fill=rim, stroke="#4a2a00", stroke_width=2),
        # sheen down the left shoulder and a rim glint
        path("M-14,-20 C-20,-10 -21,4 -22,14 C-17,10 -15,-4 -10,-18 Z", fill="#ffffff",
             fill_opacity=0.55),
        ellipse(-4, -21, 5, 2.4, fill="#ffffff", fill_opacity=0.6),
        rect(-30, 23.5, 22, 2, rx=1, fill="#ffffff", fill_opacity=0.6),
        # engraved band
        path("M-25,6 C-10,10 10,10 25,6", fill="none", stroke="#7a4a00", stroke_width=1.4,
             stroke_opacity=0.7),
    ])


def melon(doc):
    rind = doc.linear([(0, "#4cb43c"), (0.6, "#1f7a1c"), (1, "#0c4010")], 0, 0, 0, 1)
    flesh = doc.radial([(0, "#ff8a8a"), (0.55, "#f0283a"), (1, "#b00c24")],
                       cx=0.5, cy=0.0, r=1.0, fx=0.5, fy=0.05)
    # slice: flat cut face on top, curved rind below, turned a little for life
    out = [
        path("M-44,-14 A44,44 0 0 0 44,-14 Z", fill=rind, stroke="#0a300c",
             stroke_width=2, stroke_linejoin="round"),
    ]
    # rind stripes
    for a in (-30, -15, 0, 15, 30):
        out.append(path("M%d,%d q%d,14 0,%d" % (a * 1.1, 12 + abs(a) * -0.35, 4, 16),
                        fill="none", stroke="#0c4a10", stroke_width=2.4,
                        stroke_opacity=0.55))
    out += [
        path("M-40,-14 A40,40 0 0 0 40,-14 Z", fill="#e8f8c8"),
        path("M-36,-14 A36,36 0 0 0 36,-14 Z", fill=flesh),
        # the cut face catches the light
        rect(-44, -17.5, 88, 5, rx=2.5, fill="#ff6a78", stroke="#8a0a1a", stroke_width=1.2),
        rect(-38, -16.6, 50, 1.6, rx=0.8, fill="#ffffff", fill_opacity=0.6),
    ]
    for sx, sy, rot in ((-20, -3, 30), (-8, 4, 10), (6, 4, -10), (18, -3, -30),
                        (-13, 13, 20), (1, 15, 0), (14, 12, -20), (-27, -8, 45), (27, -8, -45)):
        out.append(ellipse(sx, sy, 2, 3.4, fill="#1a0a0a",
                           transform="rotate(%d %d %d)" % (rot, sx, sy)))
        out.append(circle(sx - 0.6, sy - 1.2, 0.7, fill="#ffffff", fill_opacity=0.6))
    out.append(path("M-30,-6 A32,32 0 0 0 -12,14", fill="none", stroke="#ffffff",
                    stroke_width=2, stroke_opacity=0.3, stroke_linecap="round"))
    return (ellipse(0, 35, 38, 3.5, fill="#000000", fill_opacity=0.16)
            + group(out, transform="translate(0,6) rotate(-8)"))


def pound(doc):
    red = doc.linear([(0, "#ff7a5a"), (0.45, "#e8141c"), (1, "#8a0010")], 0, 0, 0, 1)
    return "".join([
        ellipse(0, 35, 30, 3.2, fill="#000000", fill_opacity=0.16),
        outlined_text(2, 29, "\u00a3", 80, red,
                      [("#3a0004", 11), ("#ffd21a", 6.5), ("#fff6b0", 2)]),
    ])


def _bar(doc, y, h, face, edge, ink, glint):
    body = doc.linear([(0, glint), (0.22, face), (0.75, face), (1, edge)], 0, 0, 0, 1)
    return "".join([
        rect(-41, y, 82, h, rx=5, fill=body, stroke="#1a1a1a", stroke_width=2),
        rect(-37, y + 2, 74, max(2.0, h * 0.18), rx=2, fill="#ffffff", fill_opacity=0.4),
        outlined_text(0, y + h * 0.5 + h * 0.3, "BAR", h * 0.78, ink,
                      [("#1a1a1a" if ink == "#ffffff" else "#ffffff", 2.4)],
                      family="DejaVu Sans, sans-serif"),
    ])


def _bars(doc, count, face, edge, ink, glint):
    h = {1: 32, 2: 25, 3: 20}[count]
    gap = {1: 0, 2: 6, 3: 4}[count]
    total = count * h + (count - 1) * gap
    y0 = -total / 2.0
    out = [ellipse(0, total / 2.0 + 6, 38, 3, fill="#000000", fill_opacity=0.16)]
    for i in range(count):
        out.append(_bar(doc, y0 + i * (h + gap), h, face, edge, ink, glint))
    return "".join(out)


# Bar symbol -> (bars, face, edge, lettering, glint).
BAR_STYLES = {
    "gbar": (1, "#1fa03a", "#0a4a16", "#ffffff", "#9af0a8"),
    "ybar": (2, "#f6cf1a", "#a07000", "#1a1a1a", "#fff8c0"),
    "rbar": (3, "#e01c1c", "#7a0608", "#ffffff", "#ffb0a0"),
}


def gbar(doc):
    return _bars(doc, *BAR_STYLES["gbar"])


def ybar(doc):
    return _bars(doc, *BAR_STYLES["ybar"])


def rbar(doc):
    return _bars(doc, *BAR_STYLES["rbar"])


def small_bars(doc, name, cx, cy, w, h):
    """A bar symbol for a small space (w x h around (cx, cy)): the bars
    stretched to fill its height, unlettered, since lettering that small
    could not be read and would only blur the count of bars."""
    count, face, edge, _, glint = BAR_STYLES[name]
    bar_w = w - 2.5   # a clear gap between neighbouring symbols
    gap = h * 0.09
    bar_h = min((h - gap * (count - 1)) / count, h * 0.55)
    total = count * bar_h + (count - 1) * gap
    y = cy - total / 2.0
    body = doc.linear([(0, glint), (0.3, face), (0.75, face), (1, edge)], 0, 0, 0, 1)
    out = []
    for i in range(count):
        top = y + i * (bar_h + gap)
        out.append(rect(cx - bar_w / 2.0, top, bar_w, bar_h, rx=min(1.5, bar_h / 3.0),
                        fill=body, stroke="#1a1a1a", stroke_width=0.6))
    return "".join(out)


SEVEN = ((-30, -34), (31, -34), (31, -21), (3, 34), (-17, 34), (10, -19),
         (-18, -19), (-20, -12), (-30, -12))


def _seven(doc, light, mid, dark, trim):
    fill = doc.linear([(0, light), (0.35, mid), (1, dark)], 0, 0, 0.4, 1)
    shadow = [(x + 4, y + 3) for x, y in SEVEN]
    return "".join([
        poly(shadow, fill="#000000", fill_opacity=0.22, stroke="#000000",
             stroke_opacity=0.22, stroke_width=7, stroke_linejoin="round"),
        poly(SEVEN, fill="none", stroke="#10101c", stroke_width=9, stroke_linejoin="round"),
        poly(SEVEN, fill="none", stroke=trim, stroke_width=5, stroke_linejoin="round"),
        poly(SEVEN, fill=fill),
        poly([(-27, -31), (28, -31), (28, -28), (-27, -28)], fill="#ffffff",
             fill_opacity=0.55),
        poly([(13, -18), (27, -20), (4, 30), (0, 30)], fill="#ffffff", fill_opacity=0.22),
    ])


def bseven(doc):
    return _seven(doc, "#8ab8ff", "#1c52e0", "#081c6a", "#ffffff")


def rseven(doc):
    return _seven(doc, "#ff9a80", "#e01818", "#6a0006", "#ffd21a")


SHIELD = ("M0,-35 C12,-29 23,-29 33,-31 L33,-7 C33,13 19,27 0,36 "
          "C-19,27 -33,13 -33,-7 L-33,-31 C-23,-29 -12,-29 0,-35 Z")


def shield(doc, light, mid, dark, rim="#e8ecf4", letter="#ffffff", ink="#0a1030",
           shadow=True):
    fill = doc.radial([(0, light), (0.45, mid), (1, dark)], cx=0.45, cy=0.35, r=0.75,
                      fx=0.38, fy=0.25)
    rimg = doc.linear([(0, "#ffffff"), (0.5, rim), (1, "#6a7080")], 0, 0, 1, 1)
    out = []
    if shadow:
        out.append(path(SHIELD, fill="#000000", fill_opacity=0.2, transform="translate(3,3)"))
    out += [
        path(SHIELD, fill="none", stroke=ink, stroke_width=8, stroke_linejoin="round"),
        path(SHIELD, fill=fill, stroke=rimg, stroke_width=4, stroke_linejoin="round"),
        path(SHIELD, fill="none", stroke="#ffffff", stroke_width=1.2, stroke_opacity=0.45,
             transform="scale(0.8)"),
        path("M-26,-24 C-16,-23 -8,-25 0,-29 L0,-10 C-10,-8 -20,-6 -27,0 Z", fill="#ffffff",
             fill_opacity=0.28),
        outlined_text(0, 16, "S", 46, letter, [(ink, 6)]),
    ]
    return "".join(out)


def blue(doc):
    return shield(doc, "#9cc4ff", "#1f56d8", "#071a66")


def red(doc):
    return shield(doc, "#ffa890", "#d41c22", "#5a0208", rim="#f4e0c0", ink="#2a0406")


SYMBOLS = {
    "cherry": cherry, "bell": bell, "melon": melon, "pound": pound, "gbar": gbar,
    "ybar": ybar, "rbar": rbar, "bseven": bseven, "rseven": rseven, "blue": blue,
    "red": red,
}


def symbol(doc, name, x, y, scale=1.0):
    return translate(x, y, SYMBOLS[name](doc), scale=scale)


def small_symbol(doc, name, cx, cy, w, h):
    """A symbol in a small space (w x h around (cx, cy)), as large as the
    space allows; bars fill its height."""
    if name in BAR_STYLES:
        return small_bars(doc, name, cx, cy, w, h)
    return symbol(doc, name, cx, cy, scale=min(w / 78.0, h / 72.0))


# ---- reel face ----------------------------------------------------------

def reel_face(doc, w=REEL_W, h=REEL_H):
    paper = doc.linear([(0, "#fff9e8"), (0.5, "#fffdf6"), (1, "#f4ead0")], 0, 0, 1, 0)
    return rect(0, 0, w, h, fill=paper)


def reel_shade(doc, w=REEL_W, h=REEL_H):
    """Cylinder lighting laid over the symbols: dark at the rims, a soft
    highlight just above the win line where the cabinet lamps catch it."""
    v = doc.linear([(0, "#000000", 0.72), (0.07, "#000000", 0.42), (0.2, "#000000", 0.14),
                    (0.34, "#000000", 0.02), (0.42, "#ffffff", 0.1), (0.5, "#000000", 0),
                    (0.66, "#000000", 0.02), (0.8, "#000000", 0.14), (0.93, "#000000", 0.42),
                    (1, "#000000", 0.72)], 0, 0, 0, 1)
    s = doc.linear([(0, "#000000", 0.28), (0.1, "#000000", 0.06), (0.5, "#000000", 0),
                    (0.9, "#000000", 0.06), (1, "#000000", 0.28)], 0, 0, 1, 0)
    return rect(0, 0, w, h, fill=v) + rect(0, 0, w, h, fill=s)


def reel_window(doc, above, middle, below):
    cx = REEL_W / 2.0
    return "".join([
        reel_face(doc),
        # symbols round the drum are foreshortened towards the rims
        symbol(doc, above, cx, SLOT * 0.5 + 3, scale=(0.9, 0.76)),
        symbol(doc, middle, cx, SLOT * 1.5, scale=(0.98, 0.98)),
        symbol(doc, below, cx, SLOT * 2.5 - 3, scale=(0.9, 0.76)),
        reel_shade(doc),
    ])


# How each symbol smears when the reel is moving too fast to see it: columns
# of colour (offset from the centre, width, colour, strength) that follow the
# symbol's vertical structure, so a blurred cherry still reads red and green.
SMEAR = {
    "cherry": ((-17, 30, "#d8101e", 0.55), (16, 30, "#c80c1a", 0.55),
               (-4, 3, "#2f7a1a", 0.6), (12, 3, "#2f7a1a", 0.6), (24, 10, "#4fb03a", 0.3)),
    "bell": ((0, 62, "#e8a800", 0.5), (-14, 8, "#fff2a8", 0.45), (0, 78, "#b07800", 0.18)),
    "melon": ((0, 84, "#1f7a1c", 0.45), (0, 70, "#f0283a", 0.5), (-10, 2, "#1a0a0a", 0.5),
              (8, 2, "#1a0a0a", 0.5)),
    "pound": ((2, 40, "#e0201a", 0.55), (-16, 4, "#ffd21a", 0.55), (20, 4, "#ffd21a", 0.5)),
    "gbar": ((0, 80, "#1d9a34", 0.35), (0, 36, "#ffffff", 0.3)),
    "ybar": ((0, 80, "#f4cc10", 0.5), (0, 40, "#1a1a1a", 0.2)),
    "rbar": ((0, 80, "#d41a1a", 0.55), (0, 40, "#ffffff", 0.3)),
    "bseven": ((-4, 56, "#1c4fd8", 0.5), (-10, 6, "#ffffff", 0.4), (14, 6, "#ffffff", 0.3)),
    "rseven": ((-4, 56, "#d81818", 0.5), (-10, 6, "#ffd21a", 0.45), (14, 6, "#ffd21a", 0.35)),
    "blue": ((0, 66, "#1f56d8", 0.5), (0, 16, "#ffffff", 0.45), (-31, 4, "#e8ecf4", 0.5),
             (31, 4, "#e8ecf4", 0.5)),
    "red": ((0, 66, "#d21c22", 0.5), (0, 16, "#ffffff", 0.45), (-31, 4, "#f4e0c0", 0.5),
            (31, 4, "#f4e0c0", 0.5)),
}


def spin_frame(doc, phase):
    """A reel in motion: the strip smeared downwards.

    Each phase moves the strip a third of a symbol further and starts at a
    different point of the strip, so the four frames shown in turn never
    settle into a recognisable picture.
    """
    cx = REEL_W / 2.0
    out = [reel_face(doc)]
    shift = phase * SLOT / 3.0
    start = phase * 5
    reach = SLOT * 0.5 + 18        # a smear is longer than the symbol it comes from
    for i in range(-1, 5):
        name = STRIP[(start + i) % len(STRIP)]
        y = i * SLOT + shift - SLOT * 0.5
        # kept inside the picture: QtSvg does not clip to the view box
        top, bottom = max(0.0, y - reach), min(float(REEL_H), y + reach)
        if bottom - top < 10:
            continue
        for dx, wd, col, peak in SMEAR[name]:
            # the fade is laid over the whole smear, so one cut by the edge of
            # the window simply ends there at the strength it has reached
            grad = doc.linear([(0, col, 0), (0.5, col, peak), (1, col, 0)],
                              0, y - reach, 0, y + reach, user=True)
            out.append(rect(cx + dx - wd / 2.0, top, wd, bottom - top, rx=min(wd / 2.0, 8),
                            fill=grad))
            if wd >= 30:
                # the symbol's dark outline smears into a fine line at each side
                edge = doc.linear([(0, "#1a1020", 0), (0.5, "#1a1020", peak * 0.55),
                                   (1, "#1a1020", 0)], 0, y - reach, 0, y + reach, user=True)
                for ex in (cx + dx - wd / 2.0, cx + dx + wd / 2.0 - 1.6):
                    out.append(rect(ex, top, 1.6, bottom - top, fill=edge))
    # speed lines
    for k in range(9):
        y = (k * 29 + phase * 11) % (REEL_H - 2)
        out.append(rect(6, y, REEL_W - 12, 1.2, fill="#ffffff", fill_opacity=0.35))
    out.append(reel_shade(doc))
    return "".join(out)
