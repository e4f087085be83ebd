#!/usr/bin/env python3
"""Writes the tiles and backgrounds of the themes of worlds 2 and 3 into assets/art (or
--art DIR): desert, tomb, snowfield and icecave.

The SVG files under assets/art/tiles/<theme>/ and assets/art/backgrounds/<theme>/ of those
themes come from this script: change the drawing here and run it again rather than editing
the files by hand. Standard library only.

  tools/artgen/draw_themes.py [--art assets/art] [--only tiles/desert]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backdrops  # noqa: E402
import tilesets  # noqa: E402


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--art", default=os.path.normpath(os.path.join(here, "..", "..", "assets", "art")))
    parser.add_argument("--only", action="append", default=[], help="write only sprites starting so")
    args = parser.parse_args(argv)
    sprites = tilesets.all_sprites() + backdrops.all_sprites()
    names = [s.name for s in sprites]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise SystemExit(f"two drawings share a name: {', '.join(duplicates)}")
    written = 0
    for sprite in sprites:
        if args.only and not any(sprite.name.startswith(prefix) for prefix in args.only):
            continue
        sprite.write(args.art)
        written += 1
    print(f"wrote {written} sprites under {args.art}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
