"""The program's icon: a cabinet front with three reels on a winning line.

Draws with the artwork kit and the reel symbols of tools/artwork, so the
icon shows the very cherry, seven and bell of the machine. Writes
assets/icons/zorvane.svg (committed output; regenerate after a change):

    python3 tools/icons/make_icon.py [--out FILE]

The PNG sizes of the hicolor theme are rendered from it at build time by
render_icon (tools/icons/render_icon.cpp).
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "artwork"))

from svgkit import Doc, line, rect, rounded_rect_path, path  # noqa: E402
from symbols import symbol  # noqa: E402

SIZE = 256
REELS = ("cherry", "rseven", "bell")


def icon():
    doc = Doc(SIZE, SIZE, title="Zorvane")
    body = doc.linear([(0, "#e23a2a"), (0.55, "#a50e14"), (1, "#55040a")])
    rim = doc.linear([(0, "#fff1a8"), (0.45, "#f2b800"), (1, "#8a5a00")])
    glass = doc.linear([(0, "#d8dde6"), (0.18, "#ffffff"), (0.82, "#ffffff"),
                        (1, "#c6ccd8")])
    doc.add(
        path(rounded_rect_path(8, 8, 240, 240, 40), fill=rim),
        path(rounded_rect_path(16, 16, 224, 224, 33), fill=body),
        # the reel window, with a dark edge so it reads at 48 pixels
        path(rounded_rect_path(26, 66, 204, 124, 14), fill="#1a0204"),
        path(rounded_rect_path(31, 71, 194, 114, 10), fill=glass),
        line(31, 128, 225, 128, stroke="#f2b800", stroke_width=3, stroke_opacity=0.85),
    )
    for i, name in enumerate(REELS):
        x = 63 + 65 * i
        if i:
            doc.add(rect(x - 33.5, 71, 2, 114, fill="#9aa2b0"))
        doc.add(symbol(doc, name, x, 128, scale=0.78))
    doc.add(
        # the lit lamp row above and the start button below
        *[path(rounded_rect_path(34 + 40 * k, 32, 28, 20, 6),
               fill="#ffd21a" if k % 2 == 0 else "#ff8a1a") for k in range(5)],
        path(rounded_rect_path(88, 202, 80, 26, 9), fill="#26c23a"),
        path(rounded_rect_path(94, 206, 68, 9, 4), fill="#b8ffb0", fill_opacity=0.6),
    )
    return doc.render()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "icons", "zorvane.svg"))
    args = parser.parse_args(argv)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
