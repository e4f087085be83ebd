"""The two themes of world 6, the volcano: `volcano` (a crust of pale ash over dark basalt
columns, under a dusky, smoky sky) and `lavacave` (cooled crust over red-brown rock veined with
magma, deep in a cave lit from below). Tiles as assets/art/tiles/README.md numbers them, drawn on
tilesets.Theme; backgrounds as backdrops.py draws them. Lava pits (the shared hazards/lava
sprites, orange over red) lie in both, so neither theme uses orange or red on a large area:
the basalt is cool and violet, the cave rock a dark plum, and the skies stay away from the
fireball's orange.
"""
import math
import random

import palette as P
from backdrops import H, STROKE, W, glow, path_of, periodic, ridge, skyline, sky, twice
from svgkit import OUTLINE, WHITE, Sprite, ellipse, num, polygon
from tilegeom import CELL, NAMES, polyline
from tilesets import LEFT, RIGHT, Theme, bevel_block, layered_cap, scatter


def basalt_columns(s, top=-2.0, bottom=58.0, colours=None):
    """Upright basalt columns 28 wide, their joints at x 14 and 42 of every cell (so the column
    across a cell edge is split between the two cells): a lit left face and a dark right one."""
    line, light, dark = colours or (P.BASALT_LINE, P.BASALT_LIGHT, P.BASALT[1])
    for x0 in (-14, 14, 42):
        s.raw(f'<rect x="{x0}" y="{num(top)}" width="6" height="{num(bottom - top)}" fill="{light}"/>')
        s.raw(f'<rect x="{x0 + 21}" y="{num(top)}" width="7" height="{num(bottom - top)}" fill="{dark}"/>')
        s.raw(f'<path d="M{x0} {num(top)}V{num(bottom)}" stroke="{line}" stroke-width="2"/>')


class Volcano(Theme):
    """A drift of pale ash over dark, cool basalt standing in columns."""
    name = "volcano"
    cap_depth = 15.0
    corner_drop = 14.0
    ground_fill = P.BASALT[0]
    rim = P.BASALT[1]
    platform_bottom = 40.0

    def cap_edge(self, x):
        # Ash settles in soft, uneven heaps: one heap per 28 units, a ripple on each.
        t = (x % 28) / 28
        return self.cap_depth + 4.0 * math.sin(math.pi * t) ** 1.3 + 1.0 * math.sin(2 * math.pi * x / 14)

    def draw_fill(self, s, rng, index, area):
        basalt_columns(s)
        # A cross joint in the middle column, and cinders caught in the rock.
        y = rng.uniform(area[1] + 4, area[3] - 6)
        s.line(f"M15 {num(y)}L{num(28 + rng.uniform(-3, 3))} {num(y + 2.5)}L41 {num(y + 0.5)}", P.BASALT_LINE, 2)
        s.line(f"M16 {num(y + 2)}L27 {num(y + 4.5)}", P.BASALT_LIGHT, 1.2, opacity=0.7)
        for x, yy in scatter(rng, 2, (area[0], area[1], area[2], area[3]), 16):
            if 11 < x % 28 < 17:
                x += 5  # keep the cinder off a joint
            r = rng.uniform(1.8, 2.6)
            s.raw(f'<ellipse cx="{num(x)}" cy="{num(yy)}" rx="{num(r)}" ry="{num(r * 0.75)}" fill="{P.CINDER}" '
                  f'stroke="{P.BASALT_LINE}" stroke-width="1.4"/>')

    def draw_side_rim(self, s, side):
        x = self.rim_width if side == "left" else CELL - self.rim_width
        out = LEFT if side == "left" else RIGHT
        sign = 1 if side == "left" else -1
        # Broken column ends: a step in and out every 14 units.
        pts = []
        for k in range(5):
            y = -2 + 14 * k
            dx = sign * (2.0 if k % 2 else 0.0)
            pts += [(x + dx, y), (x + dx, y + 14)]
        s.raw(f'<path d="M{out} {LEFT}L{polyline(pts)}L{out} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        y = CELL - self.rim_width
        pts = []
        for k in range(5):
            x = -2 + 14 * k
            dy = -2.0 if k % 2 else 0.0
            pts += [(x, y + dy), (x + 14, y + dy)]
        s.raw(f'<path d="M{LEFT} {RIGHT}L{polyline(pts)}L{RIGHT} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_cap(self, s, lower):
        specks = "".join(f'<circle cx="{x}" cy="{y}" r="1.2" fill="{P.CINDER}"/>'
                         for x, y in ((6, 9), (19, 7), (33, 10), (47, 8)))
        light = (f'<path d="M{LEFT} 3H{RIGHT}V5.5C46 7 36 4.5 24 6.5C14 8 6 6 {LEFT} 6Z" fill="{P.ASH_LIGHT}"/>'
                 + specks)
        layered_cap(s, lower, P.ASH[0], P.ASH[1], light, lift=3.0)

    def underside(self, x):
        # Broken columns: the one across the cell edge reaches lower than the middle one.
        column = ((x + 14) % 56) // 28
        t = ((x + 14) % 28) / 28
        return (self.platform_bottom if column == 0 else self.platform_bottom - 5) + 2.0 * (t - 0.5)

    def draw_platform_body(self, s, rng, index):
        basalt_columns(s, bottom=46)
        s.raw(f'<path d="M{LEFT} 31H{RIGHT}V60H{LEFT}Z" fill="{self.rim}" opacity="0.6"/>')

    def block(self):
        def motif(s):
            # The end of a basalt column: a hexagon with its upper facets lit.
            hexagon = [(28 + 12 * math.cos(math.radians(a)), 28 + 12 * math.sin(math.radians(a)))
                       for a in range(0, 360, 60)]
            s.raw(f'<path d="{polygon(hexagon)}" fill="{P.BASALT[1]}"/>')
            s.raw(f'<path d="{polygon([hexagon[3], hexagon[4], hexagon[5], (28, 28)])}" fill="{P.BASALT_LIGHT}"/>')
            s.raw(f'<path d="{polygon(hexagon)}" fill="none" stroke="{OUTLINE}" stroke-width="2.2" '
                  f'stroke-linejoin="round"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a basalt column end.",
                           (P.BASALT_BEVEL, P.BASALT_LINE, P.BASALT_FACE, P.BASALT[0]), motif)

    def decorations(self):
        return [self.dead_tree(), self.steam_vent()]

    def dead_tree(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a charred dead tree standing on the ground below.")
        limbs = ["M27 40L14 22L11 12L15 11L18 20L27 31Z", "M29 34L40 20L45 9L49 11L45 22L31 40Z",
                 "M16 22L8 19L7 15L10 15L17 18Z"]
        for d in limbs:
            s.cel(d, P.CHARRED[0], P.CHARRED[1], offset=1.2, stroke=2.6)
        s.cel("M23 58L25 34Q24 26 28 20Q32 26 31 34L34 58Z", P.CHARRED[0], P.CHARRED[1], offset=1.8, stroke=2.8)
        s.line("M27 54V38M30 50V42", P.CHARRED[1], 1.4)
        # A little ash caught in the forks.
        s.flat(ellipse(28, 31, 4, 1.6), P.ASH[0], stroke=1.6)
        s.flat(ellipse(42, 19, 3, 1.3), P.ASH[0], stroke=1.6)
        return s

    def steam_vent(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a steaming vent among rocks standing on the ground below.")
        s.blob([(24, 20, 7), (31, 14, 8), (36, 23, 6), (27, 8, 5)], P.STEAM[0], P.STEAM[1], offset=1.6,
               opacity=0.85, stroke=2.4)
        s.cel("M8 57C8 47 14 41 22 42C24 37 33 36 36 41C44 39 50 47 49 57Z", P.BASALT_FACE, P.BASALT[1], offset=2,
              highlight=(17, 46, 3.5, 1.6, -20, 0.35))
        s.flat("M24 45Q28 40 32 45Q28 47 24 45Z", P.BASALT_LINE, stroke=1.6)
        return s


# ---------------------------------------------------------------------------------------------
def magma_vein(s, points, width=3.2):
    """A thin crack in the rock with a dim ember glow deep in it, well under the lava's
    brightness so the ground never reads as a hazard."""
    d = "M" + polyline(points)
    s.raw(f'<path d="{d}" fill="none" stroke="{P.CAVE_MAGMA_LINE}" stroke-width="{num(width)}" stroke-linecap="round" '
          f'stroke-linejoin="round"/>')
    s.raw(f'<path d="{d}" fill="none" stroke="{P.MAGMA_DARK}" stroke-width="{num(width * 0.45)}" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')


class LavaCave(Theme):
    """Cooled grey crust over dark plum rock with dim veins of magma in it."""
    name = "lavacave"
    cap_depth = 13.0
    corner_drop = 13.0
    ground_fill = P.CAVE_MAGMA_ROCK[0]
    rim = P.CAVE_MAGMA_ROCK[1]
    platform_bottom = 36.0

    def cap_edge(self, x):
        # A crust broken into plates: a low notch every 14 units, a deeper one every 28.
        t = (x % 14) / 14
        return self.cap_depth + 2.4 * math.sin(math.pi * t) + (1.4 * math.sin(math.pi * t) if x % 28 < 14 else 0)

    def draw_fill(self, s, rng, index, area):
        # One short vein in the cell, and a darker stone.
        x0, y0, x1, y1 = area
        y = rng.uniform(y0 + 4, y1 - 6)
        start = rng.uniform(x0, x0 + 10)
        # It runs aslant, so that a row of fill cells does not line its veins up into a seam.
        magma_vein(s, [(start, y - 7), (start + 7, y - 2), (start + 12, y - 1), (start + 19, y + 6)], 2.6)
        for x, yy in scatter(rng, 1, area, 14):
            r = rng.uniform(2.6, 3.4)
            s.raw(f'<ellipse cx="{num(x)}" cy="{num(yy)}" rx="{num(r)}" ry="{num(r * 0.7)}" fill="{P.CAVE_MAGMA_PEBBLE}" '
                  f'stroke="{P.CAVE_MAGMA_LINE}" stroke-width="1.5"/>')

    def draw_side_rim(self, s, side):
        x = self.rim_width if side == "left" else CELL - self.rim_width
        out = LEFT if side == "left" else RIGHT
        sign = 1 if side == "left" else -1
        pts = [(x + sign * (2.0 if k % 2 else 0), -2 + 7 * k) for k in range(9)]
        s.raw(f'<path d="M{out} {LEFT}L{polyline(pts)}L{out} 58Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        y = CELL - self.rim_width
        pts = [(-2 + 7 * k, y - (2.0 if k % 2 else 0)) for k in range(9)]
        s.raw(f'<path d="M{LEFT} {RIGHT}L{polyline(pts)}L{RIGHT} {RIGHT}Z" fill="{self.rim}"/>')
        # The glow of the lava below catches the rock's underside.
        s.raw(f'<path d="M{LEFT} {num(y + 3)}H{RIGHT}V{RIGHT}H{LEFT}Z" fill="{P.MAGMA_DARK}" opacity="0.45"/>')

    def draw_cap(self, s, lower):
        # The crust's plates meet in dark cracks, every 28 units, on the notches of its edge.
        cracks = "".join(f'<path d="M{x} 4L{x + 1.5} 9L{x - 0.5} 13" fill="none" stroke="{P.CAVE_MAGMA_LINE}" '
                         f'stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>' for x in (14, 42))
        light = (f'<path d="M{LEFT} 3H{RIGHT}V5H{LEFT}Z" fill="{P.CRUST_LIGHT}"/>' + cracks)
        layered_cap(s, lower, P.CRUST[0], P.CRUST[1], light, lift=2.5)

    def draw_platform_body(self, s, rng, index):
        s.raw(f'<path d="M{LEFT} 27L7 29L14 27L21 29L28 27L35 29L42 27L49 29L56 27L{RIGHT} 29V60H{LEFT}Z" '
              f'fill="{self.rim}"/>')
        magma_vein(s, [(LEFT, 22), (12, 20), (24, 23), (40, 20), (RIGHT, 22)], 2.6)
        s.raw(f'<path d="M{LEFT} 31H{RIGHT}V60H{LEFT}Z" fill="{P.MAGMA_DARK}" opacity="0.4"/>')

    def underside(self, x):
        t = (x % 14) / 14
        return self.platform_bottom - 2.0 * math.sin(math.pi * t) + (2.5 * math.sin(math.pi * t) if x % 28 < 14 else 0)

    def block(self):
        def motif(s):
            # A glowing heart of magma behind a cracked obsidian face.
            s.raw(f'<path d="M28 15L39 28L28 41L17 28Z" fill="{P.MAGMA_DARK}"/>')
            s.raw(f'<path d="M28 20L34 28L28 36L22 28Z" fill="{P.ORANGE[0]}"/><path d="M28 24L31 28L28 32L25 28Z" '
                  f'fill="{P.YELLOW}"/>')
            s.raw(f'<path d="M28 15L39 28L28 41L17 28Z" fill="none" stroke="{OUTLINE}" stroke-width="2.2" '
                  f'stroke-linejoin="round"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, an obsidian block.",
                           (P.OBSIDIAN_BEVEL, P.OBSIDIAN[1], P.OBSIDIAN[0], P.OBSIDIAN_FACE), motif)

    def decorations(self):
        return [self.dripping_rock(), self.ember_crystals()]

    def dripping_rock(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, stalactites hanging from the cell above, a glowing drop on one.")
        s.cel(f"M{LEFT} {LEFT}H{RIGHT}V4Q42 8 28 5Q14 8 {LEFT} 4Z", P.CRUST[0], P.CRUST[1], offset=1.2, stroke=2.4)
        for x, length, w in ((11, 22, 6), (27, 38, 7.5), (43, 28, 6.5)):
            d = polygon([(x - w, 4.5), (x + w, 4.5), (x + 0.5, 4.5 + length)])
            s.cel(d, P.CAVE_MAGMA_ROCK[0], P.CAVE_MAGMA_ROCK[1], offset=1.2, stroke=2.4)
        s.cel(ellipse(27.5, 48, 2.6, 3.4), P.ORANGE[0], P.ORANGE[1], offset=0.6, stroke=2.0,
              highlight=(26.8, 46.8, 0.9, 1.2, 0, 0.8))
        return s

    def ember_crystals(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a cluster of glowing ember crystals standing on the ground below.")
        s._defs.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFB347" '
                       'stop-opacity="0.45"/><stop offset="1" stop-color="#FFB347" stop-opacity="0"/></radialGradient>')
        s.raw('<circle cx="28" cy="36" r="26" fill="url(#glow)"/>')
        for x, size, lean, colours in ((16, 22, -5, P.GARNET), (40, 25, 5, P.GARNET), (28, 38, 0, P.AMBER)):
            w, h = size * 0.42, size
            d = polygon([(x - w, 54), (x - w * 0.8 + lean, 54 - h * 0.7), (x + lean, 54 - h),
                         (x + w * 0.8 + lean, 54 - h * 0.7), (x + w, 54), (x, 54 + h * 0.12)])
            s.cel(d, colours[0], colours[1], offset=1.2, stroke=2.0)
            s.line(f"M{num(x - w * 0.4 + lean * 0.5)} {num(54 - h * 0.55)}L{num(x + lean * 0.9)} {num(54 - h * 0.88)}",
                   WHITE, 1.3, opacity=0.75)
        return s


# ---------------------------------------------------------------------------------------------
def cone(cx, base_y, top_y, half_base, half_top):
    """A volcano's cone with a notched crater, as a path."""
    return (f"M{num(cx - half_base)} {num(base_y)}Q{num(cx - half_base * 0.45)} {num(base_y - (base_y - top_y) * 0.35)} "
            f"{num(cx - half_top)} {num(top_y)}L{num(cx - half_top * 0.4)} {num(top_y + 10)}L{num(cx + half_top * 0.2)} "
            f"{num(top_y + 4)}L{num(cx + half_top)} {num(top_y)}Q{num(cx + half_base * 0.45)} "
            f"{num(base_y - (base_y - top_y) * 0.35)} {num(cx + half_base)} {num(base_y)}Z")


def plume(s, cx, top, rng, colour, shade, outline, opacity):
    """A column of smoke leaning right as it rises and spreads."""
    lobes = []
    for k in range(7):
        y = top - k * 46
        lobes.append((cx + k * k * 3.0 + rng.uniform(-8, 8), y, 34 + k * 9))
    for x, y, r in lobes:
        s.raw(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r + 2)}" fill="{outline}" opacity="{num(opacity)}"/>')
    d = "".join(ellipse(x, y, r) for x, y, r in lobes)
    s.raw(f'<path d="{d}" fill="{shade}" opacity="{num(opacity)}"/>')
    d2 = "".join(ellipse(x - 6, y - 6, r * 0.92) for x, y, r in lobes)
    s.raw(f'<path d="{d2}" fill="{colour}" opacity="{num(opacity)}"/>')


def volcano_far():
    s = Sprite("backgrounds/volcano/far", W, H,
               "volcano background, far layer: a dusky violet sky heavy with ash, a smoking volcano far off and "
               "ridges of grey basalt. 1280 x 720, repeats left to right.")
    # Cool at the top, a dull mauve haze low down: no orange where the fireballs fly.
    sky(s, [(0, "#2E2A52"), (0.45, "#56477A"), (0.8, "#8A6E92"), (1, "#A88AA2")])
    rng = random.Random("volcano-far")
    # Banks of ash cloud drifting high: lumpy, dull, outlined a shade darker than the sky.
    for k, (x, y, w) in enumerate(((160, 120, 300), (620, 80, 380), (1040, 150, 320))):
        def bank(cx, y=y, w=w, seed=k):
            lumps = random.Random(f"ash-bank-{seed}")
            lobes = [(cx - w / 2 + (j + 0.5) * w / 6, y - lumps.uniform(0, 14), w * lumps.uniform(0.1, 0.13))
                     for j in range(6)]
            lobes += [(cx - w / 2 + j * w / 8, y + w * 0.06, w * 0.075) for j in range(9)]
            s.raw(f'<path d="{"".join(ellipse(lx, ly, r + 2) for lx, ly, r in lobes)}" fill="#3A3260" opacity="0.9"/>')
            s.cel("".join(ellipse(lx, ly, r) for lx, ly, r in lobes), "#51477A", "#463D6E", offset=4, stroke=0)
        twice(bank, x, 200)
    # The volcano, far and hazy: a dull glow in its crater, smoke pouring out.
    def mountain(cx):
        plume(s, cx + 10, 250, random.Random("volcano-plume"), "#6D6080", "#5A4E6E", "#4A3F5E", 0.9)
        glow(s, f"crater{int(cx)}", "#E07A5F", cx, 268, 70, 0.45)
        gullies = [f'<path d="M{cx + dx} {280 + abs(dx) * 0.3}Q{cx + dx * 2.2} 470 {cx + dx * 3.4} 720" fill="none" '
                   f'stroke="#5E5478" stroke-width="6" stroke-linecap="round"/>' for dx in (-34, -12, 14, 38)]
        s.cel(cone(cx, 720, 262, 420, 54), "#6E6488", "#5A5072", offset=8, stroke=STROKE, outline="#4A3F62",
              inside=gullies)
        s.raw(f'<path d="M{cx - 40} 268L{cx - 22} 300L{cx - 30} 340M{cx + 34} 266L{cx + 20} 310" fill="none" '
              f'stroke="#A0607A" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    twice(mountain, 760, 430)
    # Ridges of basalt in two depths.
    ridge(s, skyline(560, periodic([(2, 26, 0.15), (5, 12, 0.6), (11, 5, 0.3)])), "#5E5678", "#4E4766", "#40395A",
          lift=5)
    ridge(s, skyline(640, periodic([(3, 22, 0.4), (7, 9, 0.1)])), "#4E4866", "#403A58", "#332D4A", lift=5)
    # Ash falling, pale flecks.
    flecks = "".join(f'<circle cx="{num(rng.uniform(0, W))}" cy="{num(rng.uniform(0, 600))}" '
                     f'r="{num(rng.uniform(1.5, 3.2))}"/>' for _ in range(80))
    s.raw(f'<g fill="#D8CCDD" opacity="0.55">{flecks}</g>')
    return s


# The near layer's basalt, paler and hazier than the ground's so the ground stays in front.
NEAR_BASALT = ("#7D7396", "#675E82")
NEAR_BASALT_TOP = "#988EB2"
NEAR_BASALT_LINE = "#544B6E"


def basalt_stack(s, x, ground, heights, width=46):
    """A stack of basalt columns of these heights, side by side from x, with lit tops."""
    for k, h in enumerate(heights):
        x0 = x + k * width
        top = ground - h
        s.cel(f"M{x0} {ground + 40}V{top + 10}L{x0 + 10} {top}H{x0 + width - 10}L{x0 + width} {top + 10}V{ground + 40}Z",
              NEAR_BASALT[0], NEAR_BASALT[1], offset=5, stroke=STROKE,
              inside=[f'<path d="M{x0} {top}H{x0 + width}V{top + 12}H{x0}Z" fill="{NEAR_BASALT_TOP}"/>',
                      f'<rect x="{x0 + width - 12}" y="{top + 12}" width="12" height="{h + 40}" fill="{NEAR_BASALT[1]}"/>'])
        s.line(f"M{x0 + 4} {top + 12}H{x0 + width - 4}", NEAR_BASALT_LINE, 3)


def volcano_near():
    s = Sprite("backgrounds/volcano/near", W, H,
               "volcano background, near layer: stacks of basalt columns, charred trees and drifts of ash, "
               "transparent sky. 1280 x 720, repeats left to right.")
    twice(lambda cx: basalt_stack(s, cx, 620, (150, 220, 180, 110)), 90, 200)
    twice(lambda cx: basalt_stack(s, cx, 630, (120, 170, 90)), 780, 140)
    def tree(cx, h):
        s.cel(f"M{cx - 14} 700L{cx - 8} {700 - h * 0.6}L{cx - 40} {700 - h * 0.9}L{cx - 34} {700 - h * 0.95}"
              f"L{cx - 4} {700 - h * 0.72}L{cx} {700 - h}L{cx + 6} {700 - h * 0.7}L{cx + 36} {700 - h * 0.88}"
              f"L{cx + 40} {700 - h * 0.82}L{cx + 10} {700 - h * 0.55}L{cx + 14} 700Z",
              P.CHARRED[0], P.CHARRED[1], offset=4, stroke=STROKE)
    twice(lambda cx: tree(cx, 250), 520, 60)
    twice(lambda cx: tree(cx, 190), 1130, 60)
    # Drifts of ash, hazier than the ground's.
    ridge(s, skyline(650, periodic([(3, 16, 0.1), (8, 6, 0.5)])), "#9C90A2", "#85798E", "#5E5470", lift=6)
    for k in range(12):
        x = (k * 109 + 50) % W
        s.line(f"M{x} {676 + (k % 3) * 12}q12 -6 24 0", P.CINDER, 3)
    return s


# ---------------------------------------------------------------------------------------------
def lavacave_far():
    s = Sprite("backgrounds/lavacave/far", W, H,
               "lava cave background, far layer: a dark cave, stalactites, far lavafalls dimmed by heat haze and a "
               "red glow from below. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#160C16"), (0.55, "#2A1424"), (1, "#4A1C24")])
    # Lavafalls far off, deep red and dim, well under the fireballs' orange.
    for x in (250, 900):
        def fall(cx):
            glow(s, f"fall{int(cx)}", "#7A2A2E", cx, 420, 190, 0.3)
            s.raw(f'<path d="M{cx - 22} 120Q{cx - 30} 400 {cx - 44} 720H{cx + 44}Q{cx + 30} 400 {cx + 22} 120Z" '
                  f'fill="#4E1A24" stroke="#3A1420" stroke-width="{STROKE}"/>')
            s.raw(f'<path d="M{cx - 6} 130Q{cx - 10} 400 {cx - 14} 720" stroke="#6A2428" stroke-width="8" fill="none"/>')
        twice(fall, x, 200)
    for depth, (colour, line, lift) in enumerate((("#24121E", "#3A1E2C", 0), ("#2E1826", "#48263A", 40))):
        rng = random.Random(f"lavacave-far-{depth}")
        for x in range(-20 + depth * 40, W + 20, 80):
            length = rng.uniform(80, 210) - lift
            w = rng.uniform(26, 42)
            s.raw(f'<path d="M{x - w} -5L{x + w} -5L{num(x + rng.uniform(-6, 6))} {num(length)}Z" fill="{colour}" '
                  f'stroke="{line}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
            height = rng.uniform(60, 160) - lift
            s.raw(f'<path d="M{x + 40 - w} 725L{x + 40 + w} 725L{num(x + 40 + rng.uniform(-6, 6))} {num(720 - height)}Z" '
                  f'fill="{colour}" stroke="{line}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    s._defs.append('<linearGradient id="heat" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8A2A22" '
                   'stop-opacity="0"/><stop offset="1" stop-color="#8A2A22" stop-opacity="0.5"/></linearGradient>')
    s.raw(f'<rect y="520" width="{W}" height="200" fill="url(#heat)"/>')
    return s


NEAR_GARNET = ("#A8405A", "#7E2C46")
NEAR_AMBER = ("#C8884A", "#9A6034")


def lavacave_near():
    s = Sprite("backgrounds/lavacave/near", W, H,
               "lava cave background, near layer: a jagged roof, rock pillars veined with magma and clusters of "
               "ember crystals, transparent between. 1280 x 720, repeats left to right.")
    roof = skyline(34, periodic([(5, 12, 0.3), (13, 6, 0.7)]))
    d = path_of(roof) + f"L{W + 32} -10L-32 -10Z"
    s.raw(f'<path d="{d}" fill="{P.CAVE_MAGMA_ROCK[1]}"/>')
    s.raw(f'<path d="{d}" fill="{P.CAVE_MAGMA_ROCK[0]}" transform="translate(0 -6)"/>')
    for x, length in zip(range(20, W, 64), (60, 110, 40, 90, 70, 130, 50, 100, 80, 45, 120, 65, 95, 55, 85, 75, 105, 60,
                                            90, 70)):
        s.cel(polygon([(x - 18, 26), (x + 18, 26), (x + 2, 26 + length)]), P.CAVE_MAGMA_ROCK[0],
              P.CAVE_MAGMA_ROCK[1], offset=4, stroke=STROKE)
    s.raw(f'<path d="{path_of(roof)}" fill="none" stroke="{OUTLINE}" stroke-width="{STROKE}"/>')
    def pillar(cx):
        shape = (f"M{cx - 70} 730Q{cx - 30} 600 {cx - 36} 430Q{cx - 44} 250 {cx - 80} 20H{cx + 80}Q{cx + 44} 250 "
                 f"{cx + 36} 430Q{cx + 30} 600 {cx + 70} 730Z")
        # Its vein dim, a glow in the rock rather than a light: the fireballs stay the brightest.
        vein = (f'<path d="M{cx - 20} 120Q{cx + 10} 220 {cx - 6} 330T{cx + 4} 560" fill="none" stroke="#5E2230" '
                f'stroke-width="12"/><path d="M{cx - 20} 120Q{cx + 10} 220 {cx - 6} 330T{cx + 4} 560" fill="none" '
                f'stroke="{P.MAGMA_DARK}" stroke-width="4"/>')
        s.cel(shape, "#4A2E3C", "#38222E", offset=10, stroke=STROKE, inside=[vein])
    twice(pillar, 440, 90)
    twice(pillar, 1080, 90)
    for x, scale in ((170, 1.1), (700, 0.9), (860, 0.7)):
        def cluster(cx, scale=scale):
            # Duller than the tiles' crystals and the coins, so nothing here looks like a pick-up.
            glow(s, f"ember{int(cx)}", "#E0703A", cx, 640, 110 * scale, 0.25)
            for dx, h, lean, colours in ((-30, 80, -12, NEAR_GARNET), (28, 90, 10, NEAR_GARNET), (0, 130, 0, NEAR_AMBER)):
                x0, w = cx + dx * scale, 22 * scale
                top = 700 - h * scale
                s.cel(polygon([(x0 - w, 705), (x0 - w * 0.8 + lean, top + h * scale * 0.25), (x0 + lean * 1.2, top),
                               (x0 + w * 0.8 + lean, top + h * scale * 0.25), (x0 + w, 705)]),
                      colours[0], colours[1], offset=5, stroke=STROKE)
        twice(cluster, x, 70)
    ridge(s, skyline(680, periodic([(4, 10, 0.2), (9, 4, 0.6)])), "#4A2E3C", "#34202C", "#6A3A46", lift=5)
    return s


def all_sprites():
    sprites = []
    for theme in (Volcano, LavaCave):
        sprites.extend(theme().sprites())
    return sprites + [volcano_far(), volcano_near(), lavacave_far(), lavacave_near()]
