"""The tile sets of world 8, the dark fortress: `ruins` (worn paving slabs with moss over plum
earth full of broken brick, outdoors at dusk) and `dungeon` (great dark blocks under a dressed
cap stone, the final dungeon inside). Same indices, shapes and joins as every theme
(assets/art/tiles/README.md), assembled by tilesets.Theme; drawn in the house style of
assets/art/README.md. Both stay lighter and warmer than their backgrounds, so the ground reads
as solid in front of the dark scenery and the hero and enemies stand out on it.
"""
import math

import palette as P
from svgkit import OUTLINE, WHITE, Sprite, ellipse, num, polygon, rounded_rect
from tilegeom import CELL, NAMES, polyline
from tilesets import LEFT, RIGHT, Theme, bevel_block, layered_cap, scatter


# ---------------------------------------------------------------------------------------------
class Ruins(Theme):
    """A ruined city's street: worn paving slabs, moss in the joints, over dark plum earth in
    which old bricks and rubble lie."""
    name = "ruins"
    cap_depth = 15.0
    corner_drop = 14.0
    ground_fill = P.RUIN_EARTH[0]
    rim = P.RUIN_EARTH[1]
    platform_bottom = 40.0

    def cap_edge(self, x):
        # Chipped slab edges: a slab every 28 units, its lower edge sagging a little in the middle.
        t = (x % 28) / 28
        return self.cap_depth + 2.4 * math.sin(math.pi * t) - 0.8 + 0.6 * math.sin(2 * math.pi * x / 56)

    def draw_fill(self, s, rng, index, area):
        # Faint layers in the earth, then an old brick or two and some rubble.
        for y in (24, 44):
            s.raw(f'<path d="M{LEFT} {y}Q14 {y - 2} 28 {y}T{RIGHT} {y}" fill="none" stroke="{P.RUIN_EARTH[1]}" '
                  f'stroke-width="2.2" opacity="0.8"/>')
        # The top edge repeats along every floor: there only small rubble, so no mark lines up
        # cell after cell; the other cells get an old brick too.
        points = scatter(rng, 3 if index != 2 else 2, area, 15)
        for k, (x, y) in enumerate(points):
            if k == 0 and index != 2:
                angle = rng.uniform(-18, 18)
                s.raw(f'<g transform="rotate({num(angle)} {num(x)} {num(y)})">'
                      f'<rect x="{num(x - 8)}" y="{num(y - 4)}" width="16" height="8" rx="1.6" fill="{P.OLD_BRICK[1]}" '
                      f'stroke="{P.RUIN_EARTH_LINE}" stroke-width="1.6"/>'
                      f'<rect x="{num(x - 7)}" y="{num(y - 3.2)}" width="13" height="4.6" rx="1.2" '
                      f'fill="{P.OLD_BRICK[0]}"/></g>')
            else:
                r = rng.uniform(2.4, 3.4)
                s.raw(f'<path d="{polygon([(x - r, y + r * 0.5), (x - r * 0.6, y - r * 0.7), (x + r * 0.7, y - r * 0.6), (x + r, y + r * 0.4), (x + r * 0.1, y + r * 0.8)])}" '
                      f'fill="{P.RUBBLE}" stroke="{P.RUIN_EARTH_LINE}" stroke-width="1.5" stroke-linejoin="round"/>')

    def draw_side_rim(self, s, side):
        x = self.rim_width if side == "left" else CELL - self.rim_width
        out = LEFT if side == "left" else RIGHT
        sign = 1 if side == "left" else -1
        # Crumbled: a small step in and out every 14 units, so stacked cells meet on the same point.
        pts = [(x + sign * (2.0 if k % 4 in (1, 2) else 0), -2 + 7 * k) for k in range(9)]
        s.raw(f'<path d="M{out} {LEFT}L{polyline(pts)}L{out} 58Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        y = CELL - self.rim_width
        pts = [(-2 + 7 * k, y - (2.0 if k % 4 in (1, 2) else 0)) for k in range(9)]
        s.raw(f'<path d="M{LEFT} {RIGHT}L{polyline(pts)}L{RIGHT} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_cap(self, s, lower):
        joints = []
        for x in (12, 40):
            joints.append(f'<path d="M{x} -2V{num(lower(x) + 1)}" stroke="{P.PAVING_LINE}" stroke-width="2" '
                          f'stroke-linecap="round"/>')
            joints.append(f'<path d="M{x + 1.8} 4V{num(lower(x) - 3)}" stroke="{P.PAVING_LIGHT}" stroke-width="1.2" '
                          f'stroke-linecap="round" opacity="0.7"/>')
        light = (f'<path d="M{LEFT} 3.2H{RIGHT}V5.2H{LEFT}Z" fill="{P.PAVING_LIGHT}" opacity="0.9"/>'
                 f'<path d="M22 9l4 -1.5M48 10l3 1" stroke="{P.PAVING_LINE}" stroke-width="1.3" stroke-linecap="round" '
                 f'opacity="0.7"/>' + "".join(joints))
        layered_cap(s, lower, P.PAVING[0], P.PAVING[1], light, lift=3.0)
        # Moss in one joint a cell, hanging a little over the slab's lower edge.
        x = 40
        y = lower(x)
        tuft = (f"M{x - 4} {num(y - 2)}Q{x - 3.5} {num(y + 3.5)} {x - 1.5} {num(y + 2)}Q{x} {num(y + 5)} {x + 1.5} "
                f"{num(y + 2)}Q{x + 3.5} {num(y + 3.5)} {x + 4} {num(y - 2)}Q{x} {num(y - 4.5)} {x - 4} {num(y - 2)}Z")
        s.cel(tuft, P.RUIN_MOSS[0], P.RUIN_MOSS[1], offset=1.0, stroke=2.0)

    def draw_platform_body(self, s, rng, index):
        # Two courses of old brick under the slab: a piece of wall that stayed up.
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.RUIN_EARTH_LINE}"/>')
        for row, y in enumerate((15.5, 28)):
            shift = 0 if row == 0 else -14
            for x in range(shift - 28, 70, 28):
                s.raw(f'<rect x="{x + 1.2}" y="{y + 1.2}" width="25.6" height="10.1" rx="1.6" fill="{P.OLD_BRICK[1]}"/>')
                s.raw(f'<rect x="{x + 1.2}" y="{y + 1.2}" width="23.4" height="7.6" rx="1.6" fill="{P.OLD_BRICK[0]}"/>')

    def underside(self, x):
        # A broken lower course: a brick missing here and there, every 28 units.
        t = (x % 28) / 28
        return self.platform_bottom - 3.5 * max(0.0, math.sin(math.pi * (t * 2 - 0.3))) ** 2

    def block(self):
        def motif(s):
            s.raw(f'<path d="M24 11L27 19L22 25L26 33L23 40" fill="none" stroke="{P.PAVING_LINE}" stroke-width="2.2" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>')
            s.raw(f'<path d="M27 19L34 22M26 33L33 35" fill="none" stroke="{P.PAVING_LINE}" stroke-width="1.6" '
                  f'stroke-linecap="round"/>')
            s.cel("M36 45Q38 38 43 39Q46 42 46 46Z", P.RUIN_MOSS[0], P.RUIN_MOSS[1], offset=0.8, stroke=1.8)
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a cracked cut stone.",
                           (P.PAVING_LIGHT, P.PAVING_LINE, P.PAVING[0], P.PAVING[1]), motif)

    def decorations(self):
        return [self.broken_column(), self.urn()]

    def broken_column(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a broken column standing on the ground below.")
        shaft = "M17 50V22L21 17L25 21L29 12L33 19L36 15L39 20V50Z"
        s.cel(shaft, P.PAVING[0], P.PAVING[1], offset=2.0,
              inside=[f'<path d="M{x} 14V50" stroke="{P.PAVING[1]}" stroke-width="1.6"/>' for x in (23, 28.5, 34)],
              highlight=(20.5, 30, 1.5, 7, 0, 0.45))
        s.cel(rounded_rect(12, 48, 32, 9, 2.5), P.PAVING[0], P.PAVING[1], offset=1.4)
        s.cel("M39 28Q45 27 46 34Q42 33 39 34Z", P.RUIN_IVY[0], P.RUIN_IVY[1], offset=0.8, stroke=2.0)
        s.cel("M17 38Q11 37 10 44Q14 43 17 44Z", P.RUIN_IVY[0], P.RUIN_IVY[1], offset=0.8, stroke=2.0)
        s.line("M39 24Q43 32 38 40Q36 44 39 48", P.RUIN_IVY[1], 1.8)
        return s

    def urn(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a cracked stone urn with ivy standing on the ground below.")
        s.cel(rounded_rect(18, 50, 20, 7, 2), P.PAVING[0], P.PAVING[1], offset=1.2)
        body = "M20 50Q12 42 15 32Q17 26 22 25H34Q39 26 41 32Q44 42 36 50Z"
        s.cel(body, P.PAVING[0], P.PAVING[1], offset=2.0, highlight=(21, 33, 2.5, 4.5, 20, 0.45),
              inside=[f'<path d="M14 36H42" stroke="{P.PAVING[1]}" stroke-width="2"/>'])
        s.cel(rounded_rect(17, 21, 22, 6, 2.5), P.PAVING_LIGHT, P.PAVING[1], offset=1.0, stroke=2.6)
        s.line("M33 27L30 34L34 39", P.PAVING_LINE, 1.8)
        for cx, cy, turn in ((16, 30, -30), (13, 38, 10), (41, 44, 40)):
            leaf = (f"M{cx} {cy}q-4 -5 0 -8q4 3 0 8z")
            s.raw(f'<g transform="rotate({turn} {cx} {cy})">')
            s.cel(leaf, P.RUIN_IVY[0], P.RUIN_IVY[1], offset=0.6, stroke=1.8)
            s.raw("</g>")
        s.line("M17 24Q12 30 15 36Q17 42 13 46", P.RUIN_IVY[1], 1.6)
        return s


# ---------------------------------------------------------------------------------------------
class Dungeon(Theme):
    """The fortress's own masonry: great dark blocks in a running bond under dressed cap stones
    with iron studs, lit from the upper left like everything else."""
    name = "dungeon"
    cap_depth = 16.0
    ground_fill = P.DUNGEON_MORTAR
    rim_width = 11.5
    platform_bottom = 34.0

    def block_row(self, s, y, height, offset, cells=(-1, 0, 1)):
        for k in cells:
            x = offset + 56 * k
            s.raw(f'<rect x="{num(x + 1.25)}" y="{num(y + 1.25)}" width="53.5" height="{num(height - 2.5)}" rx="3" '
                  f'fill="{P.DUNGEON_STONE[1]}"/>')
            s.raw(f'<rect x="{num(x + 1.25)}" y="{num(y + 1.25)}" width="51" height="{num(height - 5.5)}" rx="3" '
                  f'fill="{P.DUNGEON_STONE[0]}"/>')
            s.raw(f'<rect x="{num(x + 3.5)}" y="{num(y + 2.8)}" width="22" height="1.8" rx="0.9" '
                  f'fill="{P.DUNGEON_STONE_LIGHT}" opacity="0.9"/>')

    def draw_fill(self, s, rng, index, area):
        # Rows 28 units high; the upper row's joints on the cell edges (split half and half),
        # the lower row's in the middle, so the bond runs on across cells.
        self.block_row(s, -28, 28, -28)
        self.block_row(s, 0, 28, 0)
        self.block_row(s, 28, 28, -28)
        self.block_row(s, 56, 28, 0)
        # A crack only in the wall's side and bottom cells: the floor and the fill repeat cell
        # after cell, where any mark would line up into a pattern.
        if index in (4, 9):
            s.raw(f'<path d="M38 6L35 12L39 16L36 22" fill="none" stroke="{P.DUNGEON_MORTAR}" stroke-width="1.8" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>')
        if index in (6, 7):
            s.raw(f'<path d="M16 34L20 40L17 46" fill="none" stroke="{P.DUNGEON_MORTAR}" stroke-width="1.8" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>')

    def draw_side_rim(self, s, side):
        x0 = LEFT if side == "left" else CELL - self.rim_width
        s.raw(f'<rect x="{num(x0)}" y="{LEFT}" width="{num(self.rim_width + 2)}" height="60" '
              f'fill="{P.DUNGEON_SHADOW}" opacity="0.45"/>')

    def draw_bottom_rim(self, s):
        s.raw(f'<rect x="{LEFT}" y="{num(CELL - self.rim_width)}" width="60" height="{num(self.rim_width + 2)}" '
              f'fill="{P.DUNGEON_SHADOW}" opacity="0.45"/>')

    def draw_cap(self, s, lower, depth=None):
        # Cap stones 28 wide, lighter than the wall below, each with an iron stud.
        h = self.cap_depth if depth is None else depth
        s.raw(f'<rect x="{LEFT}" y="-1.5" width="60" height="{num(h + 1.25)}" fill="{P.DUNGEON_MORTAR}"/>')
        for x in (-26.75, 1.25, 29.25, 57.25):
            s.raw(f'<rect x="{x}" y="-1.5" width="25.5" height="{num(h - 0.5)}" rx="2.5" fill="{P.DUNGEON_CAP[1]}"/>')
            s.raw(f'<rect x="{x}" y="-1.5" width="23" height="{num(h - 3.5)}" rx="2.5" fill="{P.DUNGEON_CAP[0]}"/>')
            s.raw(f'<rect x="{x + 2.5}" y="3.2" width="17" height="2" rx="1" fill="{WHITE}" opacity="0.35"/>')
            s.raw(f'<circle cx="{num(x + 12.75)}" cy="{num(h - 6.5)}" r="2.2" fill="{P.IRON[1]}" stroke="{OUTLINE}" '
                  f'stroke-width="1.4"/>')
        s.raw(f'<rect x="{LEFT}" y="{num(h - 1.5)}" width="60" height="1.25" fill="{OUTLINE}" opacity="0.7"/>')

    def draw_inner_corner(self, s):
        s.raw(f'<path d="M{num(CELL - self.rim_width)} {LEFT}V8Q{num(CELL - self.rim_width)} 14 '
              f'{num(CELL - self.rim_width + 6)} 14H{RIGHT}V{LEFT}Z" fill="{P.DUNGEON_SHADOW}" opacity="0.45"/>')

    def draw_platform_body(self, s, rng, index):
        # A slab on an iron strap, riveted every 28 units.
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.DUNGEON_MORTAR}"/>')
        s.raw(f'<rect x="{LEFT}" y="17" width="60" height="12" fill="{P.IRON[1]}"/>')
        s.raw(f'<rect x="{LEFT}" y="17" width="60" height="7" fill="{P.IRON[0]}"/>')
        for x in (14, 42):
            s.raw(f'<circle cx="{x}" cy="22.5" r="2.4" fill="{P.STEEL[1]}" stroke="{OUTLINE}" stroke-width="1.4"/>')

    def draw_platform_cap(self, s, lower):
        self.draw_cap(s, lower, 16.0)

    def block(self):
        def motif(s):
            s.raw(f'<path d="M10 28H46M28 10V46" stroke="{P.IRON[1]}" stroke-width="7"/>')
            s.raw(f'<path d="M10 27H46M27 10V46" stroke="{P.IRON[0]}" stroke-width="4"/>')
            for x, y in ((16, 16), (40, 16), (16, 40), (40, 40), (27.5, 27.5)):
                s.raw(f'<circle cx="{x}" cy="{y}" r="2.3" fill="{P.STEEL[1]}" stroke="{OUTLINE}" stroke-width="1.4"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, an iron-bound block.",
                           (P.DUNGEON_CAP[0], P.DUNGEON_STONE[1], P.DUNGEON_STONE_LIGHT, P.DUNGEON_STONE[0]), motif)

    def decorations(self):
        return [self.banner(), self.candles()]

    def banner(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a torn banner hanging from the cell above.")
        s.cel(rounded_rect(6, 0, 44, 6, 3), P.IRON[0], P.IRON[1], offset=1.0, stroke=2.4)
        cloth = "M11 5H45V46L39 40L34 50L28 43L22 52L17 42L11 47Z"
        s.cel(cloth, P.CRIMSON[0], P.CRIMSON[1], offset=2.0,
              inside=[f'<path d="M11 9H45" stroke="{P.GOLD[1]}" stroke-width="2.4"/>'])
        # The fortress's sign: a pair of gold horns.
        horns = "M20 30Q17 20 22 15Q22 23 26 27ZM36 30Q39 20 34 15Q34 23 30 27Z"
        s.flat(horns, P.GOLD[0], stroke=1.8)
        s.flat(ellipse(28, 31, 5.5, 4.5), P.GOLD[0], stroke=1.8)
        return s

    def candles(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a cluster of candles standing on the ground below.")
        s._defs.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFD98A" '
                       'stop-opacity="0.5"/><stop offset="1" stop-color="#FFD98A" stop-opacity="0"/></radialGradient>')
        s.raw('<circle cx="28" cy="28" r="27" fill="url(#glow)"/>')
        s.cel("M10 57Q10 50 18 50H38Q46 50 46 57Z", P.WAX[0], P.WAX[1], offset=1.2, stroke=2.4)
        for x, top, w in ((18, 36, 7), (28, 24, 8), (38, 32, 7)):
            s.cel(f"M{x - w / 2} 52V{top}Q{x} {top - 2} {x + w / 2} {top}V52Z", P.WAX[0], P.WAX[1], offset=1.2,
                  stroke=2.4, inside=[f'<path d="M{x + w / 2 - 1.5} {top + 1}v6" stroke="{WHITE}" stroke-width="1.6" '
                                      f'opacity="0.7"/>'])
            s.line(f"M{x} {top - 1}v-3", OUTLINE, 1.6)
            flame = f"M{x} {top - 3}C{x - 3.2} {top - 5} {x - 2.6} {top - 9} {x} {top - 12}C{x + 2.6} {top - 9} {x + 3.2} {top - 5} {x} {top - 3}Z"
            s.cel(flame, P.YELLOW, P.ORANGE[0], offset=0.8, stroke=1.8)
        return s


THEMES = (Ruins, Dungeon)


def all_sprites():
    sprites = []
    for theme in THEMES:
        sprites.extend(theme().sprites())
    return sprites
