#!/usr/bin/env python3
"""Writes the enemy, item, hazard and effect sprites and the pipe tiles into assets/art (or --art DIR).

The SVG files under assets/art/enemies, items (all but coin.svg), hazards and effects,
blocks/brick_fragment_dark.svg and the pipe tiles tiles/<theme>/tile17 .. tile24 come from
this script: change the drawing here and run it
again rather than editing those files by hand. Standard library only.

  tools/artgen/draw_sprites.py [--art assets/art] [--only enemies/boss]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import enemies  # noqa: E402
import hazards  # noqa: E402
import items  # noqa: E402
import pipes  # noqa: E402
from svgkit import write_sprites  # noqa: E402


def all_sprites():
    return (enemies.all_sprites() + items.all_sprites() + hazards.all_sprites() + effects.all_sprites()
            + pipes.all_sprites())


def main(argv):
    return write_sprites(argv, all_sprites(), __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
