"""Small SVG writing kit shared by the artwork modules.

Everything written here stays inside what QtSvg renders (SVG Tiny 1.2):
shapes, paths, text, groups with transforms and linear/radial gradients.
No filters, masks, clip paths, stylesheets or group opacity, so soft glows
and shadows are faked with stacked translucent shapes.
"""

import math
from xml.sax.saxutils import escape

FONT = "DejaVu Sans, sans-serif"
FONT_SERIF = "DejaVu Serif, serif"


def num(v):
    """Short, stable number text so the generated files diff cleanly."""
    if isinstance(v, int):
        return str(v)
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append('%s="%s"' % (name, escape(str(v), {'"': "&quot;"})))
    return " ".join(out)


class Doc:
    """One SVG file: collects gradient definitions and body fragments."""

    def __init__(self, width, height, title=None):
        self.w = width
        self.h = height
        self.title = title
        self.defs = []
        self.body = []
        self._next = 0

    def _id(self, prefix):
        self._next += 1
        return "%s%d" % (prefix, self._next)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Gradient from (x1,y1) to (x2,y2); stops are (offset, colour[, opacity])."""
        gid = self._id("l")
        units = "userSpaceOnUse" if user else None
        s = ['<linearGradient %s>' % attrs(id=gid, x1=x1, y1=y1, x2=x2, y2=y2,
                                           gradientUnits=units)]
        s += [_stop(st) for st in stops]
        s.append("</linearGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = "userSpaceOnUse" if user else None
        s = ['<radialGradient %s>' % attrs(id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                                           gradientUnits=units)]
        s += [_stop(st) for st in stops]
        s.append("</radialGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    def add(self, *frags):
        for f in frags:
            if f:
                self.body.append(f)

    def render(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
                'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        parts = [head]
        if self.title:
            parts.append("<title>%s</title>\n" % escape(self.title))
        if self.defs:
            parts.append("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n")
        parts.append("\n".join(self.body))
        parts.append("\n</svg>\n")
        return "".join(parts)


def _stop(st):
    off, col = st[0], st[1]
    op = st[2] if len(st) > 2 else None
    return "<stop %s/>" % attrs(offset=off, stop_color=col, stop_opacity=op)


# ---- shapes -------------------------------------------------------------

def rect(x, y, w, h, rx=None, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx, ry=rx, **kw)


def circle(cx, cy, r, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def line(x1, y1, x2, y2, **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def path(d, **kw):
    return "<path %s/>" % attrs(d=d, **kw)


def poly(points, **kw):
    """Closed polygon as a path (pairs of coordinates)."""
    d = "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in points) + " Z"
    return path(d, **kw)


def text(x, y, s, size, fill, weight=None, anchor="middle", family=FONT,
         style=None, **kw):
    return "<text %s>%s</text>" % (
        attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight,
              font_style=style, text_anchor=anchor, fill=fill, **kw),
        escape(s))


def group(frags, transform=None, **kw):
    if isinstance(frags, str):
        frags = [frags]
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), "".join(f for f in frags if f))


def translate(x, y, frags, scale=None):
    t = "translate(%s,%s)" % (num(x), num(y))
    if scale is not None:
        if isinstance(scale, tuple):
            t += " scale(%s,%s)" % (num(scale[0]), num(scale[1]))
        else:
            t += " scale(%s)" % num(scale)
    return group(frags, transform=t)


def rounded_rect_path(x, y, w, h, r):
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s "
            "A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
                x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def glow(cx, cy, r, colour, layers=6, peak=0.35, ry=None):
    """A soft halo: concentric translucent discs (or ellipses), faint at the rim."""
    out = []
    for i in range(layers):
        k = 1 - i / float(layers)
        op = peak / layers * 1.6
        if ry is None:
            out.append(circle(cx, cy, r * k, fill=colour, fill_opacity=op))
        else:
            out.append(ellipse(cx, cy, r * k, ry * k, fill=colour, fill_opacity=op))
    return "".join(out)


def gear_path(cx, cy, r_out, r_in, teeth, hole=None):
    """Cog outline with trapezoid teeth; optional round hole (even-odd)."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        for frac, rad in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            aa = a + frac * step
            pts.append((cx + rad * math.cos(aa), cy + rad * math.sin(aa)))
        # the valley between teeth follows the root circle
        aa = a + 0.5 * step
        pts.append((cx + r_in * math.cos(aa), cy + r_in * math.sin(aa)))
    d = "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in pts) + " Z"
    if hole:
        d += (" M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % (
            num(cx + hole), num(cy), num(hole), num(hole), num(cx - hole), num(cy),
            num(hole), num(hole), num(cx + hole), num(cy)))
    return d


def star_path(cx, cy, r_out, r_in, points, rot=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180.0 / points)
        rad = r_out if i % 2 == 0 else r_in
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in pts) + " Z"


def outlined_text(x, y, s, size, fill, outlines, weight="bold", anchor="middle",
                  family=FONT, style=None):
    """Text with stacked outlines, widest first: [(colour, width), ...].

    Strokes drawn under the fill give sign-writer lettering without filters.
    """
    out = []
    for colour, width in outlines:
        out.append(text(x, y, s, size, "none", weight=weight, anchor=anchor,
                        family=family, style=style, stroke=colour, stroke_width=width,
                        stroke_linejoin="round"))
    out.append(text(x, y, s, size, fill, weight=weight, anchor=anchor, family=family,
                    style=style))
    return "".join(out)
