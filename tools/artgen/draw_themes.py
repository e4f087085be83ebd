#!/usr/bin/env python3
"""Writes the tiles and backgrounds of the themes of worlds 2 to 8 into assets/art (or
--art DIR): desert, tomb, snowfield and icecave (tilesets.py, backdrops.py); forest, woodfort,
beach and seacave (tiles_forest_sea.py, backdrops_forest_sea.py); volcano and lavacave
(volcano_themes.py); sky and airship (sky_themes.py); ruins and dungeon (fortress_tiles.py,
fortress_backdrops.py).

The SVG files under assets/art/tiles/<theme>/ and assets/art/backgrounds/<theme>/ of those
themes come from this script: change the drawing here and run it again rather than editing
the files by hand. Standard library only.

  tools/artgen/draw_themes.py [--art assets/art] [--only tiles/desert]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backdrops  # noqa: E402
import backdrops_forest_sea  # noqa: E402
import fortress_backdrops  # noqa: E402
import fortress_tiles  # noqa: E402
import sky_themes  # noqa: E402
import tiles_forest_sea  # noqa: E402
import tilesets  # noqa: E402
import volcano_themes  # noqa: E402
from svgkit import write_sprites  # noqa: E402


def main(argv):
    sprites = tilesets.all_sprites() + backdrops.all_sprites()
    sprites += tiles_forest_sea.all_sprites() + backdrops_forest_sea.all_sprites()  # worlds 4 and 5
    sprites += volcano_themes.all_sprites() + sky_themes.all_sprites()  # worlds 6 and 7
    # World 8, the dark fortress.
    sprites += fortress_tiles.all_sprites() + fortress_backdrops.all_sprites()
    return write_sprites(argv, sprites, __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
