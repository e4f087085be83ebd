"""The tile sets of worlds 2 and 3: `desert` (sand over sandstone strata), `tomb` (carved
masonry with hieroglyphs), `snowfield` (snow over frozen earth) and `icecave` (glassy ice over
dark crystal rock). Same indices, shapes and joins as world 1's themes
(assets/art/tiles/README.md); drawn in the house style of assets/art/README.md.
"""
import math
import random

import palette as P
from svgkit import OUTLINE, WHITE, Sprite, ellipse, num, polygon, rounded_rect
from tilegeom import (CELL, EDGE, GROUND, NAMES, OVER, corner_drop, ground_clip, ground_outline,
                      platform_shape, polyline, sample, wave)

LEFT, RIGHT = -OVER, CELL + OVER


def rng_for(theme, index):
    return random.Random(f"{theme}-{index}")


def band(points_top, points_bottom):
    """A closed area between two sampled curves (both left to right)."""
    return "M" + polyline(points_top) + "L" + polyline(list(reversed(points_bottom))) + "Z"


def scatter(rng, count, area, gap):
    """`count` points inside area (x0, y0, x1, y1), at least `gap` apart."""
    points = []
    tries = 0
    while len(points) < count and tries < 400:
        tries += 1
        x = rng.uniform(area[0], area[2])
        y = rng.uniform(area[1], area[3])
        if all(math.hypot(x - px, y - py) >= gap for px, py in points):
            points.append((x, y))
    return points


class Theme:
    """What a theme draws; the ground, platform and block tiles are assembled from it."""
    name = ""
    cap_depth = 15.0     # the cap's lower edge at the cell edges (01-03, 11-13, 16)
    corner_drop = 15.0   # how far the cap bends down over a rounded corner
    rim = "#000000"
    rim_width = 9.5
    ground_fill = "#000000"

    # -- what each theme gives ---------------------------------------------------------------
    def cap_edge(self, x):
        return self.cap_depth

    def draw_fill(self, s, rng, index, area):
        pass

    def draw_cap(self, s, lower):
        pass

    def draw_side_rim(self, s, side):
        x0 = LEFT if side == "left" else CELL - self.rim_width
        x1 = self.rim_width if side == "left" else RIGHT
        s.raw(f'<path d="M{num(x0)} {LEFT}H{num(x1)}V{RIGHT}H{num(x0)}Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        s.raw(f'<path d="M{LEFT} {num(CELL - self.rim_width)}H{RIGHT}V{RIGHT}H{LEFT}Z" fill="{self.rim}"/>')

    # -- assembly ----------------------------------------------------------------------------
    def lower_edge(self, open_left, open_right):
        return lambda x: self.cap_edge(x) + corner_drop(x, open_left, open_right, self.corner_drop)

    def ground(self, index):
        edges = GROUND[index]
        s = Sprite(f"tiles/{self.name}/tile{index:02d}", CELL, CELL,
                   f"{self.name} tile {index:02d}: {NAMES[index]}.")
        s.clip_open(ground_clip(edges))
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{self.ground_fill}"/>')
        top = "top" in edges
        self.draw_fill(s, rng_for(self.name, index), index,
                       (10, (self.cap_depth + 8) if top else 6, 46, 50 if "bottom" not in edges else 42))
        for side in ("left", "right"):
            if side in edges:
                self.draw_side_rim(s, side)
        if "bottom" in edges:
            self.draw_bottom_rim(s)
        if top:
            self.draw_cap(s, self.lower_edge("left" in edges, "right" in edges))
        if index == 16:
            self.draw_inner_corner(s)
        s.end()
        if index == 16:
            s.raw(f'<path d="M{num(CELL - EDGE)} {LEFT}V{EDGE}H{RIGHT}" fill="none" stroke="{OUTLINE}" '
                  f'stroke-width="3" stroke-linejoin="round"/>')
        elif edges:
            s.raw(f'<path d="{ground_outline(edges)}" fill="none" stroke="{OUTLINE}" stroke-width="3" '
                  f'stroke-linejoin="round" stroke-linecap="butt"/>')
        return s

    def draw_inner_corner(self, s):
        """The wall above continues its right rim down to the ground top that starts on the
        right; the cap of that top comes in over the corner."""
        h = self.cap_edge(CELL)
        s.clip_open(f"M{num(CELL - self.rim_width)} {LEFT}H{RIGHT}V{num(h)}H{num(CELL - self.rim_width)}Z")
        self.draw_side_rim(s, "right")
        s.end()
        lower = (f"M{RIGHT} {LEFT}H46C43 4 45 {num(h + 4)} 50 {num(h + 5)}C53 {num(h + 5)} 56 {num(h + 2)} "
                 f"56 {num(h)}L{RIGHT} {num(h)}Z")
        s.clip_open(lower)
        self.draw_cap(s, lambda x: h + 6)
        s.end()
        s.raw(f'<path d="M46.4 {LEFT}C43 4 45 {num(h + 4)} 50 {num(h + 5)}C53 {num(h + 5)} 56 {num(h + 2)} 56 '
              f'{num(h)}L{RIGHT} {num(h)}" fill="none" stroke="{OUTLINE}" stroke-width="2.5" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')

    # Platforms: the underside, and what is drawn inside between the cap and the underside.
    platform_bottom = 42.0

    def underside(self, x):
        return self.platform_bottom

    def draw_platform_body(self, s, rng, index):
        pass

    def draw_platform_cap(self, s, lower):
        self.draw_cap(s, lower)

    def draw_platform_below(self, s, index):
        """Anything that hangs under the platform (drawn after its outline)."""

    def platform(self, index):
        left_end, right_end = index == 11, index == 13
        s = Sprite(f"tiles/{self.name}/tile{index:02d}", CELL, CELL,
                   f"{self.name} tile {index:02d}: {NAMES[index]}.")
        shape = platform_shape(self.underside, left_end, right_end)
        s.clip_open(shape)
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{self.ground_fill}"/>')
        self.draw_platform_body(s, rng_for(self.name, index), index)
        self.draw_platform_cap(s, self.lower_edge(left_end, right_end))
        s.end()
        # The outline on the ends and the underside; the cut sides of a middle join are hidden.
        x0, x1 = (-3 if left_end else 0), (59 if right_end else 56)
        s.clip_open(f"M{x0} -3H{x1}V59H{x0}Z")
        s.raw(f'<path d="{shape}" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
        s.end()
        self.draw_platform_below(s, index)
        return s

    def block(self):
        return None

    def decorations(self):
        return []

    def sprites(self):
        tiles = [self.ground(i) for i in (1, 2, 3, 4, 5, 6, 7, 8, 9)]
        tiles.append(self.block())
        tiles += [self.platform(i) for i in (11, 12, 13)]
        tiles += self.decorations()
        tiles.append(self.ground(16))
        return tiles


def bevel_block(name, comment, colours, motif, radius=7):
    """The solid block of every theme: a rounded square with a bevel lit from the upper left
    around an inner face; `motif(s)` draws on the face."""
    light, dark, face, face_shade = colours
    s = Sprite(name, CELL, CELL, comment)
    outer = rounded_rect(1.5, 1.5, 53, 53, radius)
    inner = rounded_rect(10.5, 10.5, 35, 35, 4)
    s.raw(f'<path d="{outer}" fill="{dark}"/>')
    s.clip_open(outer)
    s.raw(f'<path d="M0 0H56L44 12H12V44L0 56Z" fill="{light}"/>')
    s.raw(f'<path d="M56 56H0L12 44H44V12L56 0Z" fill="{dark}"/>')
    s.end()
    s.clip_open(inner)
    s.raw(f'<path d="{inner}" fill="{face_shade}"/>')
    s.raw(f'<path d="{inner}" fill="{face}" transform="translate(-3 -3)"/>')
    motif(s)
    s.raw(f'<ellipse cx="20" cy="17" rx="7" ry="2.4" fill="{WHITE}" opacity="0.4" transform="rotate(-20 20 17)"/>')
    s.end()
    s.raw(f'<path d="{inner}" fill="none" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>')
    s.raw(f'<path d="M3.5 3.5L11 11M52.5 3.5L45 11M3.5 52.5L11 45M52.5 52.5L45 45" fill="none" stroke="{dark}" '
          f'stroke-width="2" stroke-linecap="round"/>')
    s.raw(f'<path d="{outer}" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    return s


def layered_cap(s, lower, base, shade, light, lift=3.0, line=2.5):
    """A soft layer over the ground (sand, snow, ice): the shade shape, the base lifted over it,
    and the outline along the lower edge."""
    pts = sample(lower, LEFT, RIGHT)
    d = f"M{LEFT} {LEFT}H{RIGHT}L" + polyline(list(reversed(pts))) + "Z"
    s.raw(f'<path d="{d}" fill="{shade}"/>')
    s.raw(f'<path d="{d}" fill="{base}" transform="translate(0 {num(-lift)})"/>')
    if light:
        s.raw(light)
    s.raw(f'<path d="M{polyline(pts)}" fill="none" stroke="{OUTLINE}" stroke-width="{num(line)}" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')


# ---------------------------------------------------------------------------------------------
class Desert(Theme):
    """Warm sand drifted over banded sandstone."""
    name = "desert"
    cap_depth = 17.0
    corner_drop = 15.0
    ground_fill = P.SANDSTONE[0]
    rim = P.SANDSTONE_RIM

    def cap_edge(self, x):
        # Long, soft drifts rather than the grass's tight scallops: one swell per 28 units.
        return self.cap_depth + 3.2 * math.sin(2 * math.pi * x / 28) ** 2 - 1.6 + 1.2 * math.sin(2 * math.pi * x / 56)

    def strata(self, s, top=-2.0, bottom=58.0):
        """Bands across the rock, the same colour at the top and bottom of the cell so stacked
        fill tiles join; each band's edge sways once per cell."""
        edges = [(9, 0.0), (20, 0.25), (31, 0.5), (43, 0.75)]
        colours = [P.SANDSTONE_LIGHT, None, P.SANDSTONE[1], None]
        for (y0, p0), (y1, p1), colour in zip(edges, edges[1:] + [(54, 0.0)], colours):
            if colour is None:
                continue
            upper = sample(lambda x: max(top, y0 + wave(x, 56, 1.6, p0)), LEFT, RIGHT, 1.0)
            lower = sample(lambda x: min(bottom, y1 + wave(x, 56, 1.6, p1)), LEFT, RIGHT, 1.0)
            s.raw(f'<path d="{band(upper, lower)}" fill="{colour}"/>')
            s.raw(f'<path d="M{polyline(lower)}" fill="none" stroke="{P.SANDSTONE_LINE}" stroke-width="1.4" '
                  f'opacity="0.7"/>')

    def draw_fill(self, s, rng, index, area):
        self.strata(s)
        for x, y in scatter(rng, 2, area, 16):
            r = rng.uniform(2.6, 3.6)
            s.raw(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r)}" ry="{num(r * 0.7)}" fill="{P.SANDSTONE_PEBBLE}" '
                  f'stroke="{P.SANDSTONE_LINE}" stroke-width="1.6"/>')
            s.raw(f'<ellipse cx="{num(x - r * 0.3)}" cy="{num(y - r * 0.3)}" rx="{num(r * 0.35)}" ry="{num(r * 0.2)}" '
                  f'fill="{WHITE}" opacity="0.5"/>')

    def draw_side_rim(self, s, side):
        x = self.rim_width if side == "left" else CELL - self.rim_width
        out = LEFT if side == "left" else RIGHT
        # A notch every 14 units, so stacked and neighbouring cells meet on the same point.
        pts = [(x + (1.8 if k % 2 else 0) * (1 if side == "left" else -1), -2 + 7 * k) for k in range(9)]
        s.raw(f'<path d="M{out} {LEFT}L{polyline(pts)}L{out} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        y = CELL - self.rim_width
        pts = [(-2 + 7 * k, y + (1.8 if k % 2 else 0)) for k in range(9)]
        s.raw(f'<path d="M{LEFT} {RIGHT}L{polyline(pts)}L{RIGHT} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_cap(self, s, lower):
        ripples = []
        for x in (4, 18, 32, 46):
            ripples.append(f'<path d="M{x} 10Q{x + 4} 7 {x + 8} 10" fill="none" stroke="{P.SAND_RIPPLE}" '
                           f'stroke-width="1.8" stroke-linecap="round"/>')
        light = (f'<path d="M{LEFT} 3.2H{RIGHT}V5.2H{LEFT}Z" fill="{P.SAND_LIGHT}" opacity="0.9"/>' + "".join(ripples))
        layered_cap(s, lower, P.SAND[0], P.SAND[1], light)

    def draw_platform_body(self, s, rng, index):
        self.strata(s, bottom=40)
        s.raw(f'<path d="M{LEFT} 33L' + polyline(sample(lambda x: 33 + wave(x, 14, 1.0), LEFT, RIGHT, 1.0))
              + f'L{RIGHT} 60H{LEFT}Z" fill="{self.rim}"/>')

    def underside(self, x):
        # A broken rock edge: shallow notches every 14 units, one deeper per 28.
        t = (x % 14) / 14
        return 41 + 2.5 * math.sin(math.pi * t) + (2.0 * math.sin(math.pi * t) if (x % 28) < 14 else 0)

    def block(self):
        def motif(s):
            for y, colour in ((22, P.SANDSTONE_LIGHT), (33, P.SANDSTONE[1])):
                s.raw(f'<path d="M8 {y}Q20 {y - 2} 30 {y}T50 {y}V{y + 5}Q40 {y + 7} 30 {y + 5}T8 {y + 5}Z" '
                      f'fill="{colour}"/>')
            s.raw(f'<path d="M39 12L36 18L40 21L37 26" fill="none" stroke="{OUTLINE}" stroke-width="2.2" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}.",
                           (P.SANDSTONE_BEVEL, P.SANDSTONE_RIM, P.SANDSTONE_LIGHT, P.SANDSTONE[0]), motif)

    def decorations(self):
        return [self.cactus(), self.barrel_cactus()]

    def cactus(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a cactus standing on the ground below.")
        trunk = rounded_rect(21, 6, 14, 52, 7)
        left_arm = "M23 36H15A6 6 0 0 1 9 30V20A4.5 4.5 0 0 1 18 20V27H23Z"
        right_arm = "M33 30H40V15A4.5 4.5 0 0 1 49 15V26A8 8 0 0 1 41 34H33Z"
        for d in (left_arm, right_arm, trunk):
            s.cel(d, P.CACTUS[0], P.CACTUS[1], offset=2.2, highlight=None)
        for x in (25.5, 30.5):
            s.line(f"M{x} 12V52", P.CACTUS[1], 1.6)
        s.raw(f'<ellipse cx="25" cy="14" rx="1.6" ry="4" fill="{WHITE}" opacity="0.5"/>')
        for x, y in ((20.5, 20), (35.5, 26), (20.5, 42), (35.5, 46), (9, 24), (49, 19)):
            s.line(f"M{x - 1.6} {y}H{x + 1.6}", P.CACTUS_SPINE, 1.2)
        return s

    def barrel_cactus(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a barrel cactus in flower standing on the ground below.")
        body = "M12 57C9 45 15 33 28 33C41 33 47 45 44 57Z"
        s.cel(body, P.CACTUS[0], P.CACTUS[1], offset=2.2, highlight=(21, 40, 3.5, 1.8, -30, 0.45))
        for d in ("M20 36Q16 46 18 57", "M28 34V57", "M36 36Q40 46 38 57"):
            s.line(d, P.CACTUS[1], 1.6)
        for k in range(5):
            a = math.radians(-90 + k * 72)
            cx, cy = 28 + 6 * math.cos(a), 27 + 6 * math.sin(a)
            s.cel(ellipse(cx, cy, 4.2), P.BLOSSOM[0], P.BLOSSOM[1], offset=1.0, stroke=2.4)
        s.cel(ellipse(28, 27, 3.4), P.YELLOW_FLOWER[0], P.YELLOW_FLOWER[1], offset=0.8, stroke=2.4)
        return s


# ---------------------------------------------------------------------------------------------
GLYPHS = ("eye", "bird", "water", "reed", "sun", "beetle")


def glyph(kind, x, y, carve, lit):
    """A carved sign about 14 units across centred on (x, y): a dark cut with a lit lower lip."""
    paths = {
        "eye": (f"M{x - 7} {y}Q{x} {y - 6} {x + 7} {y}Q{x} {y + 5} {x - 7} {y}Z"
                f"M{x - 1.8} {y}A1.8 1.8 0 1 0 {x + 1.8} {y}A1.8 1.8 0 1 0 {x - 1.8} {y}Z"
                f"M{x - 3} {y + 3.5}L{x - 5} {y + 8}M{x + 2} {y + 3.6}Q{x + 4} {y + 8} {x + 7} {y + 7}"),
        "bird": (f"M{x - 6} {y + 6}L{x - 2} {y}Q{x - 2} {y - 6} {x + 2} {y - 6}L{x + 5} {y - 4}L{x + 2} {y - 3}"
                 f"Q{x + 4} {y + 2} {x + 1} {y + 6}ZM{x - 1} {y + 6}V{y + 8}M{x + 1} {y + 6}V{y + 8}"),
        "water": "".join(f"M{x - 7} {y + dy}l2.3 -2 2.3 2 2.3 -2 2.3 2 2.3 -2 2.3 2" for dy in (-3, 2)),
        "reed": (f"M{x} {y + 8}V{y - 4}M{x} {y - 4}Q{x - 5} {y - 7} {x - 3} {y - 1}M{x} {y - 2}"
                 f"Q{x + 5} {y - 5} {x + 3} {y + 1}M{x - 4} {y + 8}H{x + 4}"),
        "sun": (f"M{x - 4} {y - 1}A4 4 0 1 0 {x + 4} {y - 1}A4 4 0 1 0 {x - 4} {y - 1}Z"
                f"M{x - 7} {y + 6}H{x + 7}M{x - 6} {y + 3}L{x - 4} {y + 6}M{x + 6} {y + 3}L{x + 4} {y + 6}"),
        "beetle": (f"M{x} {y - 6}C{x + 6} {y - 6} {x + 6} {y + 7} {x} {y + 7}C{x - 6} {y + 7} {x - 6} {y - 6} {x} {y - 6}Z"
                   f"M{x} {y - 2}V{y + 7}M{x - 5} {y - 3}L{x - 8} {y - 6}M{x + 5} {y - 3}L{x + 8} {y - 6}"
                   f"M{x - 5} {y + 3}L{x - 8} {y + 5}M{x + 5} {y + 3}L{x + 8} {y + 5}"),
    }
    d = paths[kind]
    return (f'<path d="{d}" fill="none" stroke="{lit}" stroke-width="2" stroke-linecap="round" '
            f'stroke-linejoin="round" transform="translate(0.8 0.8)"/>'
            f'<path d="{d}" fill="none" stroke="{carve}" stroke-width="2" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


class Tomb(Theme):
    """Big dressed blocks, every other one carved with a sign, under a gilded frieze."""
    name = "tomb"
    cap_depth = 18.0
    ground_fill = P.TOMB_MORTAR
    rim_width = 11.5
    platform_bottom = 34.0

    def block_row(self, s, y, height, offset, carve, cells=(-1, 0, 1)):
        for k in cells:
            x = offset + 56 * k
            s.raw(f'<rect x="{num(x + 1.25)}" y="{num(y + 1.25)}" width="53.5" height="{num(height - 2.5)}" rx="2.5" '
                  f'fill="{P.TOMB_STONE[1]}"/>')
            s.raw(f'<rect x="{num(x + 1.25)}" y="{num(y + 1.25)}" width="51" height="{num(height - 5.5)}" rx="2.5" '
                  f'fill="{P.TOMB_STONE[0]}"/>')
            s.raw(f'<rect x="{num(x + 3.5)}" y="{num(y + 2.8)}" width="20" height="1.8" rx="0.9" '
                  f'fill="{P.TOMB_STONE_LIGHT}" opacity="0.8"/>')
            if carve and offset == 0 and k == 0:
                for dx, kind in zip((15, 40), carve):
                    s.raw(glyph(kind, x + dx, y + height / 2 - 0.5, P.TOMB_CARVE, P.TOMB_STONE_LIGHT))

    def draw_fill(self, s, rng, index, area):
        # Rows 28 units high; the upper row's joints on the cell edges (split half and half),
        # the lower row's in the middle, so the bond runs on across cells.
        kinds = list(GLYPHS)
        self.block_row(s, -28, 28, -28, None)
        self.block_row(s, 0, 28, 0, (kinds[index % len(kinds)], kinds[(index + 2) % len(kinds)]))
        self.block_row(s, 28, 28, -28, None)
        self.block_row(s, 56, 28, 0, None)

    def draw_side_rim(self, s, side):
        x0 = LEFT if side == "left" else CELL - self.rim_width
        s.raw(f'<rect x="{num(x0)}" y="{LEFT}" width="{num(self.rim_width + 2)}" height="60" fill="{P.TOMB_SHADOW}" '
              f'opacity="0.4"/>')

    def draw_bottom_rim(self, s):
        s.raw(f'<rect x="{LEFT}" y="{num(CELL - self.rim_width)}" width="60" height="{num(self.rim_width + 2)}" '
              f'fill="{P.TOMB_SHADOW}" opacity="0.4"/>')

    def draw_cap(self, s, lower, depth=None):
        # Cap stones 28 wide with the gold band and a row of carved triangles, the frieze.
        h = self.cap_depth if depth is None else depth
        s.raw(f'<rect x="{LEFT}" y="-1.5" width="60" height="{num(h + 1.25)}" fill="{P.TOMB_MORTAR}"/>')
        for x in (-26.75, 1.25, 29.25, 57.25):
            s.raw(f'<rect x="{x}" y="-1.5" width="25.5" height="{num(h - 0.5)}" rx="2.5" fill="{P.TOMB_CAP[1]}"/>')
            s.raw(f'<rect x="{x}" y="-1.5" width="23" height="{num(h - 4)}" rx="2.5" fill="{P.TOMB_CAP[0]}"/>')
            s.raw(f'<rect x="{x + 2.5}" y="3.2" width="18.5" height="2.2" rx="1.1" fill="{P.GOLD[0]}"/>')
            s.raw(f'<path d="M{x + 3} {num(h - 5)}l3 -5 3 5 3 -5 3 5 3 -5 3 5" fill="none" stroke="{P.TOMB_CARVE}" '
                  f'stroke-width="1.6" stroke-linejoin="round" opacity="0.85"/>')
        s.raw(f'<rect x="{LEFT}" y="{num(h - 1.5)}" width="60" height="1.25" fill="{OUTLINE}" opacity="0.6"/>')

    def draw_inner_corner(self, s):
        s.raw(f'<path d="M{num(CELL - self.rim_width)} {LEFT}V8Q{num(CELL - self.rim_width)} 14 '
              f'{num(CELL - self.rim_width + 6)} 14H{RIGHT}V{LEFT}Z" fill="{P.TOMB_SHADOW}" opacity="0.4"/>')

    def draw_platform_body(self, s, rng, index):
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.TOMB_MORTAR}"/>')
        for x in (-12.75, 15.25, 43.25):
            s.raw(f'<rect x="{x}" y="17.8" width="25.5" height="18" rx="2.5" fill="{P.TOMB_STONE[1]}"/>')
            s.raw(f'<rect x="{x}" y="17.8" width="23" height="13.6" rx="2.5" fill="{P.TOMB_STONE[0]}"/>')
        if index == 12:
            s.raw(glyph("water", 28, 25, P.TOMB_CARVE, P.TOMB_STONE_LIGHT))

    def draw_platform_cap(self, s, lower):
        self.draw_cap(s, lower, 17.0)

    def block(self):
        def motif(s):
            s.raw(glyph("eye", 28, 27, P.TOMB_CARVE, P.GOLD[0]))
            s.raw(f'<path d="M15 40H41" stroke="{P.GOLD[1]}" stroke-width="2.4" stroke-linecap="round"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a carved eye.",
                           (P.TOMB_CAP[0], P.TOMB_STONE[1], P.TOMB_STONE_LIGHT, P.TOMB_STONE[0]), motif)

    def decorations(self):
        return [self.rope(), self.brazier()]

    def rope(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a hanging rope, repeats top to bottom.")
        # Twisted strands, one turn every 7 units (so 8 turns a cell and the rope repeats), the
        # outline 3 units wide on each side as on every world sprite.
        s.raw(f'<rect x="21" y="-2" width="14" height="60" fill="{OUTLINE}"/>')
        s.raw(f'<rect x="24" y="-2" width="8" height="60" fill="{P.ROPE[1]}"/>')
        for y in range(-7, 63, 7):
            s.raw(f'<path d="M24 {y}L32 {y + 4}V{y + 7}L24 {y + 3}Z" fill="{P.ROPE[0]}"/>')
            s.raw(f'<path d="M24 {y + 3}L32 {y + 7}" stroke="{OUTLINE}" stroke-width="1.2" opacity="0.6"/>')
        return s

    def brazier(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a brazier standing on the ground below.")
        s.raw(f'<circle cx="28" cy="22" r="26" fill="url(#glow)"/>')
        s._defs.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFB347" '
                       'stop-opacity="0.5"/><stop offset="1" stop-color="#FFB347" stop-opacity="0"/></radialGradient>')
        s.cel("M22 57L25 40H31L34 57Z", P.GOLD[0], P.GOLD[1], offset=1.2)
        s.cel("M13 30H43Q42 41 28 42Q14 41 13 30Z", P.GOLD[0], P.GOLD[1], offset=1.6,
              highlight=(19, 33, 3, 1.4, -10, 0.6))
        s.cel(rounded_rect(11, 27, 34, 5, 2.5), P.GOLD_LIGHT_PAIR[0], P.GOLD[1], offset=1.0, stroke=2.6)
        flame = ("M28 28C22 28 19 25 19 20C19 16 22 14 22.5 11C25 13 25 15 25.5 16C26.5 12 28 9 28 6"
                 "C33 10 37 15 37 20C37 25 34 28 28 28Z")
        s.cel(flame, P.ORANGE[0], P.ORANGE[1], offset=1.6)
        s.flat("M28.3 27C25.4 27 23.7 25.3 23.7 22.4C23.7 20.1 25.4 19 25.7 17.2C27.1 18.4 27.1 19.5 27.4 20.1"
               "C28 17.8 28.8 16 28.8 14.3C31.7 16.6 32.9 19.5 32.9 22.4C32.9 25.3 31.2 27 28.3 27Z", P.YELLOW)
        return s


# ---------------------------------------------------------------------------------------------
class Snowfield(Theme):
    """A deep, lumpy snow cover over frozen, mauve earth with ice in it."""
    name = "snowfield"
    cap_depth = 19.0
    corner_drop = 17.0
    ground_fill = P.FROZEN_EARTH[0]
    rim = P.FROZEN_EARTH[1]

    def cap_edge(self, x):
        # Round lobes of snow, one per 28 units, hanging a little over the earth.
        t = (x % 28) / 28
        return 15 + 8 * math.sin(math.pi * t) ** 0.6

    def draw_fill(self, s, rng, index, area):
        for x, y in scatter(rng, 3, area, 14):
            kind = rng.random()
            if kind < 0.45:
                r = rng.uniform(3.0, 4.0)
                s.raw(f'<path d="{polygon([(x - r, y), (x, y - r * 1.3), (x + r, y), (x, y + r * 1.1)])}" '
                      f'fill="{P.ICE[0]}" stroke="{P.FROZEN_LINE}" stroke-width="1.6" stroke-linejoin="round"/>')
                s.raw(f'<path d="M{num(x - r * 0.4)} {num(y - r * 0.4)}L{num(x)} {num(y - r * 0.95)}" stroke="{WHITE}" '
                      f'stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>')
            else:
                r = rng.uniform(2.6, 3.6)
                s.raw(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r)}" ry="{num(r * 0.7)}" fill="{P.FROZEN_PEBBLE}" '
                      f'stroke="{P.FROZEN_LINE}" stroke-width="1.6"/>')
        # Frost: a few short pale streaks in the earth.
        for x, y in scatter(rng, 2, area, 18):
            s.line(f"M{num(x - 4)} {num(y)}h8", P.FROZEN_FROST, 1.4, opacity=0.5)

    def draw_side_rim(self, s, side):
        x = self.rim_width if side == "left" else CELL - self.rim_width
        out = LEFT if side == "left" else RIGHT
        sign = 1 if side == "left" else -1
        d = f"M{out} {LEFT}H{num(x)}" + "".join(f"Q{num(x + sign * 2.4)} {y + 7} {num(x)} {y + 14}" for y in range(-2, 58, 14))
        s.raw(f'<path d="{d}L{out} 58Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        y = CELL - self.rim_width
        d = f"M{LEFT} {RIGHT}V{num(y)}" + "".join(f"Q{x + 7} {num(y - 2.4)} {x + 14} {num(y)}" for x in range(-2, 58, 14))
        s.raw(f'<path d="{d}L{RIGHT} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_cap(self, s, lower):
        light = (f'<path d="M{LEFT} 3H{RIGHT}V6.5C44 8.5 30 4.5 16 7.5C8 9 2 7 {LEFT} 6.5Z" fill="{P.SNOW_LIGHT}"/>'
                 f'<path d="M10 9.5l1.2 -1.2M40 10.5l1.2 -1.2" stroke="{P.SNOW[1]}" stroke-width="1.4" '
                 f'stroke-linecap="round"/>')
        layered_cap(s, lower, P.SNOW[0], P.SNOW[1], light, lift=3.5)

    def draw_platform_body(self, s, rng, index):
        s.raw(f'<path d="M{LEFT} 33Q7 31 14 33T28 33T42 33T56 33L{RIGHT} 33V60H{LEFT}Z" fill="{self.rim}"/>')
        for x, y in scatter(rng, 1, (14, 24, 42, 30), 10):
            s.raw(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="3" ry="2.1" fill="{P.FROZEN_PEBBLE}" '
                  f'stroke="{P.FROZEN_LINE}" stroke-width="1.6"/>')

    def draw_platform_below(self, s, index):
        icicles(s, {11: (22, 38), 12: (12, 30, 46), 13: (18, 34)}[index], self.platform_bottom - 1.5, (9, 13), (3.6, 4.4))

    def block(self):
        def motif(s):
            s.raw(f'<path d="M14 40L38 14M24 44L42 24" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" '
                  f'opacity="0.55"/>')
            s.raw(f'<path d="M31 34l5 5M34 34l-3 5" stroke="{P.ICE[1]}" stroke-width="1.6" stroke-linecap="round"/>')
        s = bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a block of ice.",
                        (P.ICE_LIGHT, P.ICE[1], P.ICE[0], P.ICE_SHADE), motif)
        return s

    def decorations(self):
        return [self.pine(), self.snowman()]

    def pine(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a snowy pine standing on the ground below.")
        s.cel(rounded_rect(24.5, 46, 7, 12, 2), P.BARK[0], P.BARK[1], offset=1.4, stroke=2.6)
        tiers = [(48, 26, 34), (36, 20, 24), (24, 14, 14)]
        for bottom, half, top in tiers:
            d = f"M{28 - half} {bottom}Q28 {bottom + 3} {28 + half} {bottom}L28 {top - 12}Z"
            s.cel(d, P.PINE[0], P.PINE[1], offset=2.0)
            snow = (f"M{28 - half * 0.55} {bottom - (bottom - top + 12) * 0.45}Q28 {bottom - (bottom - top + 12) * 0.3} "
                    f"{28 + half * 0.55} {bottom - (bottom - top + 12) * 0.45}L28 {top - 12}Z")
            s.cel(snow, P.SNOW[0], P.SNOW[1], offset=1.0, stroke=2.4)
        return s

    def snowman(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a little snowman standing on the ground below.")
        s.cel(ellipse(28, 46, 12, 10.5), P.SNOW[0], P.SNOW[1], offset=2.2, highlight=(23, 41, 3.5, 2, -30, 0.0))
        s.cel(ellipse(28, 28, 8.5), P.SNOW[0], P.SNOW[1], offset=1.8)
        s.cel("M18 34Q28 39 38 34L37.5 38Q28 42 18.5 38Z", P.RED[0], P.RED[1], offset=0.8, stroke=2.2)
        s.cel(rounded_rect(21, 12, 14, 8, 2), P.NAVY[0], P.NAVY[1], offset=1.0, stroke=2.4)
        s.cel(rounded_rect(18, 18.5, 20, 3.5, 1.6), P.NAVY[0], P.NAVY[1], offset=0.6, stroke=2.2)
        s.eye(25, 27, 1.2, 1.4, glint=False)
        s.eye(31, 27, 1.2, 1.4, glint=False)
        s.flat("M28 29.5L35 31L28 31.8Z", P.ORANGE[0], stroke=1.6)
        for y in (44, 50):
            s.flat(ellipse(28, y, 1.4), OUTLINE)
        return s


def icicles(s, xs, top, lengths, widths=(2.6, 3.4)):
    """Icicles hanging from y = top: a pale spike each, shaded on the right, outlined."""
    for k, x in enumerate(xs):
        length = lengths[k % len(lengths)]
        w = widths[k % len(widths)]
        d = polygon([(x - w, top), (x + w, top), (x + 0.3, top + length)])
        s.cel(d, P.ICE_LIGHT, P.ICE[1], offset=0.9, stroke=2.2)


# ---------------------------------------------------------------------------------------------
class IceCave(Theme):
    """Dark blue rock with crystals grown through it under a glassy sheet of ice."""
    name = "icecave"
    cap_depth = 12.0
    corner_drop = 13.0
    ground_fill = P.CAVE_ROCK[0]
    rim = P.CAVE_ROCK[1]
    platform_bottom = 36.0

    def cap_edge(self, x):
        # Faceted ice: a zigzag edge, one tooth per 14 units.
        t = (x % 14) / 14
        return self.cap_depth + 3.2 * (1 - abs(2 * t - 1))

    def crystal(self, s, x, y, size, colours, lean=0.0):
        w, h = size * 0.42, size
        d = polygon([(x - w, y), (x - w * 0.8 + lean, y - h * 0.7), (x + lean, y - h), (x + w * 0.8 + lean, y - h * 0.7),
                     (x + w, y), (x, y + h * 0.25)])
        s.cel(d, colours[0], colours[1], offset=1.2, stroke=2.0)
        s.raw(f'<path d="M{num(x - w * 0.4 + lean * 0.5)} {num(y - h * 0.55)}L{num(x + lean * 0.9)} {num(y - h * 0.88)}" '
              f'stroke="{WHITE}" stroke-width="1.3" stroke-linecap="round" opacity="0.8"/>')

    def shards(self, s, x, y, size, colours):
        """A small cluster grown through the rock: three prisms fanning out from one root, each
        with a slanted tip, shaded on the right."""
        for lean, h, w in ((-0.55, 0.62, 3.2), (0.55, 0.7, 3.2), (0.0, 1.0, 4.2)):
            angle = lean
            dx, dy = math.sin(angle), -math.cos(angle)
            px, py = -dy, dx
            length = size * h
            tip = (x + dx * length, y + dy * length)
            shoulder = length - w * 1.4
            points = [(x - px * w, y - py * w), (x - px * w + dx * shoulder, y - py * w + dy * shoulder), tip,
                      (x + px * w + dx * shoulder, y + py * w + dy * shoulder), (x + px * w, y + py * w)]
            s.cel(polygon(points), colours[0], colours[1], offset=1.0, stroke=1.8)

    def draw_fill(self, s, rng, index, area):
        # Facets: a few pale crack lines, then crystals grown in clusters.
        for x, y in scatter(rng, 2, area, 20):
            s.line(f"M{num(x - 6)} {num(y + 3)}L{num(x)} {num(y - 1)}L{num(x + 5)} {num(y + 4)}", P.CAVE_ROCK_LIGHT, 1.6)
        # One cluster a cell: fewer, bigger crystals keep the repeated fill from looking dotted.
        for x, y in scatter(rng, 1, (area[0] + 10, area[1] + 16, area[2] - 10, area[3] + 2), 22):
            colours = P.CRYSTAL if index % 3 else P.CRYSTAL_VIOLET
            self.shards(s, x, y, rng.uniform(20, 23), colours)

    def draw_side_rim(self, s, side):
        x = self.rim_width if side == "left" else CELL - self.rim_width
        out = LEFT if side == "left" else RIGHT
        sign = 1 if side == "left" else -1
        pts = [(x + sign * (2.2 if k % 2 else 0), -2 + 7 * k) for k in range(9)]
        s.raw(f'<path d="M{out} {LEFT}L{polyline(pts)}L{out} 58Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        y = CELL - self.rim_width
        pts = [(-2 + 7 * k, y - (2.2 if k % 2 else 0)) for k in range(9)]
        s.raw(f'<path d="M{LEFT} {RIGHT}L{polyline(pts)}L{RIGHT} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_cap(self, s, lower):
        light = (f'<path d="M{LEFT} 3H{RIGHT}V5H{LEFT}Z" fill="{P.ICE_SHINE}" opacity="0.9"/>'
                 f'<path d="M6 9L11 6M34 9L39 6" stroke="{WHITE}" stroke-width="1.6" stroke-linecap="round" '
                 f'opacity="0.8"/>')
        layered_cap(s, lower, P.ICE[0], P.ICE[1], light)

    def draw_platform_body(self, s, rng, index):
        # A slab of clear ice, so a platform stands out from the dark rock behind it.
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.ICE_SHADE}"/>')
        s.raw(f'<path d="M{LEFT} 27L7 25L14 27L21 25L28 27L35 25L42 27L49 25L56 27L{RIGHT} 27V60H{LEFT}Z" '
              f'fill="{P.ICE[1]}"/>')
        for x in (8, 30, 50):
            s.raw(f'<path d="M{x - 4} 31L{x + 4} 17" stroke="{WHITE}" stroke-width="2.4" stroke-linecap="round" '
                  f'opacity="0.6"/>')

    def draw_platform_below(self, s, index):
        icicles(s, {11: (22, 38), 12: (10, 26, 42), 13: (18, 34)}[index], self.platform_bottom - 1.5, (14, 9, 17), (4, 3.4))

    def block(self):
        def motif(s):
            s.raw(f'<path d="M28 14L40 28L28 42L16 28Z" fill="{P.CRYSTAL_VIOLET[1]}"/>')
            s.raw(f'<path d="M28 14L40 28L28 28Z" fill="{P.CRYSTAL_VIOLET[0]}"/><path d="M16 28L28 14V28Z" '
                  f'fill="{P.LAVENDER}"/>')
            s.raw(f'<path d="M28 14L40 28L28 42L16 28Z" fill="none" stroke="{OUTLINE}" stroke-width="2.2" '
                  f'stroke-linejoin="round"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a crystal block.",
                           (P.CRYSTAL[0], P.CAVE_ROCK[1], P.CAVE_ROCK_FACE[0], P.CAVE_ROCK_FACE[1]), motif)

    def decorations(self):
        return [self.hanging_icicles(), self.crystal_cluster()]

    def hanging_icicles(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, icicles hanging from the cell above.")
        s.cel(f"M{LEFT} {LEFT}H{RIGHT}V4Q42 8 28 5Q14 8 {LEFT} 4Z", P.ICE[0], P.ICE[1], offset=1.2, stroke=2.4)
        icicles(s, (10, 23, 36, 47), 4.5, (26, 44, 32, 20), (5, 6.2, 5.5, 4.4))
        return s

    def crystal_cluster(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a glowing crystal cluster standing on the ground below.")
        s._defs.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#9BE7FF" '
                       'stop-opacity="0.55"/><stop offset="1" stop-color="#9BE7FF" stop-opacity="0"/></radialGradient>')
        s.raw('<circle cx="28" cy="34" r="27" fill="url(#glow)"/>')
        self.crystal(s, 15, 54, 24, P.CRYSTAL_VIOLET, -5)
        self.crystal(s, 41, 54, 27, P.CRYSTAL_VIOLET, 5)
        self.crystal(s, 28, 54, 44, P.CRYSTAL, 0)
        return s


THEMES = (Desert, Tomb, Snowfield, IceCave)


def all_sprites():
    sprites = []
    for theme in THEMES:
        sprites.extend(theme().sprites())
    return sprites
