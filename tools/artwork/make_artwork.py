#!/usr/bin/env python3
"""Write every picture of the machine as SVG into assets/images/.

    python3 tools/artwork/make_artwork.py [--out DIR]

The output is committed; run this again after changing any module here and
commit the regenerated files with it. Output is deterministic, so an
unchanged generator gives byte-identical files.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

from svgkit import Doc  # noqa: E402
import glyphs  # noqa: E402
import lamps  # noqa: E402
import panels  # noqa: E402
import symbols  # noqa: E402

SPIN_FRAMES = 4


def library():
    """Every picture: name -> SVG text."""
    out = {}
    out.update(glyphs.all_glyphs())

    for _pos, name, above, middle, below in symbols.REEL_WINDOWS:
        doc = Doc(symbols.REEL_W, symbols.REEL_H)
        doc.add(symbols.reel_window(doc, above, middle, below))
        out[name] = doc.render()
    for phase in range(1, SPIN_FRAMES + 1):
        doc = Doc(symbols.REEL_W, symbols.REEL_H)
        doc.add(symbols.spin_frame(doc, phase - 1))
        out["effect%d" % phase] = doc.render()

    for stem, word in lamps.BUTTONS:
        out[stem + "light"] = lamps.button_svg(word, True)
        out[stem + "dark"] = lamps.button_svg(word, False)
    out["nudgenowpiclight"] = lamps.nudgenow_svg(True)
    out["nudgenowpicdark"] = lamps.nudgenow_svg(False)

    for n, label, colour in lamps.CASH_LAMPS:
        out["cash%dlight" % n] = lamps.cash_svg(label, colour, True)
        out["cash%ddark" % n] = lamps.cash_svg(label, colour, False)
    out["cash11light"] = lamps.jackpot_svg(True)
    out["cash11dark"] = lamps.jackpot_svg(False)

    for name, colour in lamps.STREAK_LAMPS:
        out[name] = lamps.streak_svg(colour)
    for name, lit in lamps.NUDGE_PANELS.items():
        out[name] = lamps.nudge_svg(lit)

    for name, make in panels.FIXED.items():
        out[name] = make()
    return out


def main(argv=None):
    root = os.path.normpath(os.path.join(HERE, "..", ".."))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(root, "assets", "images"),
                    help="folder to write into (default: assets/images)")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    pictures = library()
    for name in sorted(pictures):
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8",
                  newline="\n") as f:
            f.write(pictures[name])
    print("wrote %d pictures to %s" % (len(pictures), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
