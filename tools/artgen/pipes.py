"""The pipe pieces of every tile theme (assets/art/tiles/<theme>/tile17.svg .. tile24.svg).

A pipe is two cells thick. Each piece is one cell of a drawing two cells across: the mouth's
lip and the tube below it for a standing pipe (17 left, 18 right), the tube alone (19, 20);
a side pipe is the same drawing laid along the row with its mouth at the left end (21 top,
22 bottom of the mouth, 23 and 24 of the tube). The light comes from the upper left, as on
every sprite: the gloss runs down the left of a standing pipe and along the top of a side one.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import palette as P  # noqa: E402
from svgkit import Sprite, num  # noqa: E402

CELL = 56
SPAN = 2 * CELL  # across the pipe
TUBE = (8, 104)  # the tube's sides, across
LIP = (1.5, 110.5)
LIP_DEPTH = 26  # along the pipe, from the mouth

THEMES = {
    # base, shade, light
    "overworld": (P.TEAL[0], P.TEAL[1], P.TEAL_LIGHT),
    "underground": (P.STEEL[0], P.STEEL[1], "#FFFFFF"),
    # World 2: teal stands out on sand; gold on the tomb's sandstone blocks.
    "desert": (P.TEAL[0], P.TEAL[1], P.TEAL_LIGHT),
    "tomb": (P.GOLD[0], P.GOLD[1], P.GOLD_LIGHT),
    # World 3: red on white snow; purple on the ice cave's blue.
    "snowfield": (P.RED[0], P.RED[1], "#FF9A8E"),
    "icecave": (P.PURPLE[0], P.PURPLE[1], P.LAVENDER),
    # World 4: blue among the forest's greens and browns; green on the fort's planks.
    "forest": (P.BLUE[0], P.BLUE[1], P.BLUE_LIGHT),
    "woodfort": (P.GRASS[0], P.GRASS[1], P.GRASS_LIGHT),
    # World 5: red on pale sand and blue sea; gold in the dark teal sea cave.
    "beach": (P.RED[0], P.RED[1], "#FF9A8E"),
    "seacave": (P.GOLD[0], P.GOLD[1], P.GOLD_LIGHT),
    # World 6: green on grey ash and basalt; steel on the lava cave's dark rock.
    "volcano": (P.GRASS[0], P.GRASS[1], P.GRASS_LIGHT),
    "lavacave": (P.STEEL[0], P.STEEL[1], "#FFFFFF"),
    # World 7: red on white cloud; brass in the airship.
    "sky": (P.RED[0], P.RED[1], "#FF9A8E"),
    "airship": (P.BRASS[0], P.BRASS[1], P.BRASS_LIGHT),
    # World 8: verdigris teal on the ruins' grey-lilac stone; red in the dark dungeon.
    "ruins": (P.TEAL[0], P.TEAL[1], P.TEAL_LIGHT),
    "dungeon": (P.RED[0], P.RED[1], "#FF9A8E"),
}


def rect(x0, y0, x1, y1, r=0.0):
    if r <= 0:
        return f"M{num(x0)} {num(y0)}H{num(x1)}V{num(y1)}H{num(x0)}Z"
    return (f"M{num(x0 + r)} {num(y0)}H{num(x1 - r)}A{num(r)} {num(r)} 0 0 1 {num(x1)} {num(y0 + r)}"
            f"V{num(y1 - r)}A{num(r)} {num(r)} 0 0 1 {num(x1 - r)} {num(y1)}H{num(x0 + r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x0)} {num(y1 - r)}V{num(y0 + r)}A{num(r)} {num(r)} 0 0 1 {num(x0 + r)} {num(y0)}Z")


def draw_segment(s, colours, mouth):
    """One cell's length of the pipe in the standing frame: x across (0..112), y along (0..56)."""
    base, shade, light = colours
    tube_top = LIP_DEPTH if mouth else -4  # past the cell's edge, so tubes join without a seam
    tube = rect(TUBE[0], tube_top, TUBE[1], CELL + 4)
    s.cel(tube, base, shade, offset=0, stroke=0,
          inside=[f'<path d="{rect(TUBE[1] - 26, tube_top, TUBE[1], CELL + 4)}" fill="{shade}"/>',
                  f'<path d="{rect(TUBE[0] + 12, tube_top, TUBE[0] + 22, CELL + 4)}" fill="{light}" opacity="0.8"/>',
                  f'<path d="{rect(TUBE[0] + 28, tube_top, TUBE[0] + 32, CELL + 4)}" fill="{light}" opacity="0.45"/>'])
    s.line(f"M{num(TUBE[0])} {num(tube_top)}V{num(CELL + 4)}", width=3)
    s.line(f"M{num(TUBE[1])} {num(tube_top)}V{num(CELL + 4)}", width=3)
    if not mouth:
        return
    lip = rect(LIP[0], 1.5, LIP[1], LIP_DEPTH + 1.5, 7)
    s.cel(lip, base, shade, offset=2.5, stroke=3,
          inside=[f'<path d="{rect(LIP[1] - 24, 0, LIP[1], LIP_DEPTH + 2)}" fill="{shade}"/>',
                  f'<path d="{rect(LIP[0] + 10, 5, LIP[0] + 20, LIP_DEPTH - 3, 3)}" fill="{light}" opacity="0.8"/>'])
    # The dark shadow of the lip on the tube.
    s.flat(rect(TUBE[0] + 1.5, LIP_DEPTH + 1.5, TUBE[1] - 1.5, LIP_DEPTH + 5), P.OUTLINE, opacity=0.35)


def piece(theme, number, mouth, second_half, sideways):
    what = ("side pipe, " if sideways else "standing pipe, ") + ("mouth" if mouth else "tube")
    half = ("bottom" if second_half else "top") if sideways else ("right" if second_half else "left")
    s = Sprite(f"tiles/{theme}/tile{number}", CELL, CELL, f"{theme} tile {number}: {what}, {half} half.")
    shift = -CELL if second_half else 0
    if sideways:
        # Laid along the row: the standing drawing mirrored about the diagonal, so its mouth is
        # at the left and its gloss on top.
        s.begin(f"translate(0 {num(shift)}) matrix(0 1 1 0 0 0)")
    else:
        s.begin(f"translate({num(shift)} 0)")
    draw_segment(s, THEMES[theme], mouth)
    s.end()
    return s


def all_sprites():
    sprites = []
    for theme in THEMES:
        sprites += [piece(theme, 17, True, False, False), piece(theme, 18, True, True, False),
                    piece(theme, 19, False, False, False), piece(theme, 20, False, True, False),
                    piece(theme, 21, True, False, True), piece(theme, 22, True, True, True),
                    piece(theme, 23, False, False, True), piece(theme, 24, False, True, True)]
    return sprites
