"""The tile sets of worlds 4 and 5: `forest` (moss over dark loam, logs, ferns), `woodfort` (the
plank walls of a fort built inside a hollow tree), `beach` (pale sand over wet sand with shells,
driftwood bridges) and `seacave` (wet teal rock under a skin of algae, seaweed). Same indices,
shapes and joins as every other theme (assets/art/tiles/README.md), built on the theme
assembly of tilesets.py; drawn in the house style of assets/art/README.md. The second theme
of a world is drawn where world 1 puts its underground, so the inside themes' decorations
work as the underground's do: 14 repeats top to bottom as its chain, 15 hangs on the wall as
its torch.
"""
import math

import palette as P
from svgkit import OUTLINE, WHITE, Sprite, ellipse, num, polygon, rounded_rect
from tilegeom import CELL, NAMES, sample, polyline
from tilesets import LEFT, RIGHT, Theme, bevel_block, layered_cap, scatter


def wavy_side_rim(s, theme, side, sway=2.2, period=14):
    """A rim with a soft sway, one bend every `period` units, so stacked cells meet on the same
    point (the same on both hands, so a mirrored tile is the other hand)."""
    x = theme.rim_width if side == "left" else CELL - theme.rim_width
    out = LEFT if side == "left" else RIGHT
    sign = 1 if side == "left" else -1
    half = period / 2
    d = f"M{out} {LEFT}H{num(x)}" + "".join(
        f"Q{num(x + sign * sway)} {num(y + half)} {num(x)} {num(y + period)}" for y in range(-2, 58, period))
    s.raw(f'<path d="{d}L{out} 58Z" fill="{theme.rim}"/>')


def wavy_bottom_rim(s, theme, sway=2.2, period=14):
    y = CELL - theme.rim_width
    half = period / 2
    d = f"M{LEFT} {RIGHT}V{num(y)}" + "".join(
        f"Q{num(x + half)} {num(y - sway)} {num(x + period)} {num(y)}" for x in range(-2, 58, period))
    s.raw(f'<path d="{d}L{RIGHT} {RIGHT}Z" fill="{theme.rim}"/>')


def glow_defs(s, colour, strength):
    s._defs.append(f'<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{colour}" '
                   f'stop-opacity="{strength}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
                   '</radialGradient>')


def hanging_strands(s, xs, top, lengths, colours, width=3.2):
    """Strands of weed hanging from y = top, each waving once and ending round, shaded and
    outlined."""
    for k, x in enumerate(xs):
        length = lengths[k % len(lengths)]
        lean = 3.0 if k % 2 else -3.0
        w = width
        end = top + length - w * 0.6
        tip = x + lean * 0.3
        d = (f"M{num(x - w)} {num(top)}C{num(x - w + lean)} {num(top + length * 0.35)} {num(x - w - lean)} "
             f"{num(top + length * 0.65)} {num(tip - w * 0.6)} {num(end)}Q{num(tip)} {num(top + length + w * 0.5)} "
             f"{num(tip + w * 0.6)} {num(end)}C{num(x + w - lean)} {num(top + length * 0.65)} {num(x + w + lean)} "
             f"{num(top + length * 0.35)} {num(x + w)} {num(top)}Z")
        s.cel(d, colours[0], colours[1], offset=0.9, stroke=2.2)


# ---------------------------------------------------------------------------------------------
class Forest(Theme):
    """A thick cover of moss with fallen leaves over dark loam, roots and stones; mossy logs."""
    name = "forest"
    cap_depth = 15.0
    corner_drop = 15.0
    ground_fill = P.LOAM[0]
    rim = P.LOAM[1]
    platform_bottom = 41.0

    def cap_edge(self, x):
        # Moss hangs in soft lobes, one every 14 units, every other one a little longer.
        t = (x % 14) / 14
        return self.cap_depth + 3.2 * math.sin(math.pi * t) ** 1.5 + (1.6 * math.sin(math.pi * t) if x % 28 < 14 else 0)

    def draw_fill(self, s, rng, index, area):
        # Specks of leaf mould, then stones; all inside the cell, so fills stack.
        for x, y in scatter(rng, 3, area, 12):
            s.flat(ellipse(x, y, 1.3, 1.0), P.LOAM_LINE, opacity=0.8)
        for x, y in scatter(rng, 2, area, 15):
            r = rng.uniform(2.6, 3.6)
            s.raw(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r)}" ry="{num(r * 0.72)}" fill="{P.LOAM_PEBBLE}" '
                  f'stroke="{P.LOAM_LINE}" stroke-width="1.6"/>')
            s.raw(f'<ellipse cx="{num(x - r * 0.3)}" cy="{num(y - r * 0.3)}" rx="{num(r * 0.35)}" ry="{num(r * 0.2)}" '
                  f'fill="{WHITE}" opacity="0.45"/>')

    def draw_side_rim(self, s, side):
        wavy_side_rim(s, self, side)

    def draw_bottom_rim(self, s):
        wavy_bottom_rim(s, self)

    def draw_cap(self, s, lower):
        leaves = "".join(
            f'<path d="M{x - 4} {y}Q{x} {y - 3.2} {x + 4} {y}Q{x} {y + 3.2} {x - 4} {y}Z" fill="{P.LEAF_AUTUMN[0]}" '
            f'stroke="{P.LEAF_AUTUMN[1]}" stroke-width="1.2" transform="rotate({a} {x} {y})"/>'
            for x, y, a in ((13, 8.5, -18), (41, 9, 24)))
        light = (f'<path d="M{LEFT} 3H{RIGHT}V5.5C46 7 36 4.5 26 6.5C16 8 8 5.5 {LEFT} 6Z" fill="{P.MOSS_LIGHT}" '
                 f'opacity="0.9"/>' + leaves)
        layered_cap(s, lower, P.MOSS[0], P.MOSS[1], light)

    def draw_platform_body(self, s, rng, index):
        # A fallen log: bark with furrows every 28 units, darker underneath.
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.BARK[0]}"/>')
        shade = sample(lambda x: 33 - 1.2 * math.sin(2 * math.pi * x / 28), LEFT, RIGHT, 1.0)
        s.raw(f'<path d="M{polyline(shade)}V60H{LEFT}Z" fill="{P.BARK[1]}"/>')
        # Furrows in the bark: short strokes clear of the cell's sides, so logs join.
        for y in (24, 30):
            s.raw(f'<path d="M3 {y}Q8 {y - 2} 13 {y}T23 {y}M31 {y + 1}Q36 {y - 1} 41 {y + 1}T51 {y + 1}" '
                  f'fill="none" stroke="{P.ROOT[1]}" stroke-width="1.6" stroke-linecap="round"/>')
        if index in (11, 13):
            # The cut end: pale wood with its rings.
            cx = 12 if index == 11 else 44
            s.cel(ellipse(cx, 28, 9, 13), P.PLANK_LIGHT, P.PLANK[0], offset=1.2, stroke=2.4)
            for r in (3.5, 6.5):
                s.raw(f'<path d="{ellipse(cx, 28.5, r * 0.7, r)}" fill="none" stroke="{P.PLANK[1]}" stroke-width="1.4"/>')

    def underside(self, x):
        # Bark knobs: a shallow bump every 14 units.
        return self.platform_bottom + 1.6 * math.sin(math.pi * (x % 14) / 14)

    def block(self):
        def motif(s):
            # The end of a sawn log: growth rings round a dark heart, and a crack.
            for r, colour in ((14, P.PLANK[1]), (10, P.PLANK_LIGHT), (6, P.PLANK[1])):
                s.raw(f'<path d="{ellipse(28, 28, r)}" fill="none" stroke="{colour}" stroke-width="2"/>')
            s.flat(ellipse(28, 28, 2.4), P.PLANK_LINE)
            s.raw(f'<path d="M28 28L36 19L39 21" fill="none" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round" '
                  f'stroke-linejoin="round"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, the end of a log.",
                           (P.PLANK_LIGHT, P.BARK[1], P.PLANK[0], P.PLANK[1]), motif)

    def decorations(self):
        return [self.fern(), self.bellflowers()]

    def fern(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a fern standing on the ground below.")
        fronds = [(-62, 24), (62, 24), (-32, 36), (32, 36), (0, 44)]
        for angle, length in fronds:
            a = math.radians(angle)
            tip = (28 + length * math.sin(a), 57 - length * math.cos(a))
            bend = 7 if angle > 0 else -7
            mid = (28 + length * 0.55 * math.sin(a) + bend * 0.2, 57 - length * 0.55 * math.cos(a))
            px, py = math.cos(a), math.sin(a)
            w = 6.5 if angle else 7.5
            d = (f"M27 57Q{num(mid[0] - px * w)} {num(mid[1] - py * w)} {num(tip[0])} {num(tip[1])}"
                 f"Q{num(mid[0] + px * w)} {num(mid[1] + py * w)} 29 57Z")
            s.cel(d, P.FERN[0], P.FERN[1], offset=1.4, stroke=2.4)
            s.line(f"M28 56Q{num(mid[0])} {num(mid[1])} {num(tip[0])} {num(tip[1])}", P.FERN[1], 1.3)
        return s

    def bellflowers(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, glowing bellflowers standing on the ground below.")
        glow_defs(s, "#BFD8FF", 0.55)
        s.raw('<circle cx="28" cy="30" r="26" fill="url(#glow)"/>')
        for d in ("M28 57Q27 38 17 24", "M28 57Q30 34 40 18", "M28 57Q28 44 31 36"):
            s.line(d, OUTLINE, 4.6)
            s.line(d, P.FERN[0], 2.2)
        s.cel("M28 57Q20 50 14 52Q20 46 28 52Z", P.FERN[0], P.FERN[1], offset=0.8, stroke=2.2)
        s.cel("M28 57Q36 48 43 50Q37 44 28 52Z", P.FERN[0], P.FERN[1], offset=0.8, stroke=2.2)
        for x, y, r in ((17, 24, 7), (40, 18, 7.5), (31, 36, 6.5)):
            bell = (f"M{x - r} {y + r * 1.5}Q{x - r} {y} {x} {y}Q{x + r} {y} {x + r} {y + r * 1.5}"
                    f"L{num(x + r * 0.5)} {num(y + r * 1.2)}L{x} {num(y + r * 1.55)}L{num(x - r * 0.5)} {num(y + r * 1.2)}Z")
            s.cel(bell, "#D6E4FF", "#8EA6E8", offset=1.2, stroke=2.4, highlight=(x - r * 0.4, y + r * 0.5, 1.6, 2.6, 0, 0.6))
            s.flat(ellipse(x, y + r * 1.75, 1.6), P.FIREFLY, stroke=1.2)
        return s


# ---------------------------------------------------------------------------------------------
class WoodFort(Theme):
    """The plank walls and beams of a fort built inside a hollow tree."""
    name = "woodfort"
    cap_depth = 16.0
    corner_drop = 3.0
    ground_fill = P.PLANK_DARK[0]
    rim = P.PLANK_DARK[1]
    platform_bottom = 31.0

    def cap_edge(self, x):
        return self.cap_depth

    def draw_fill(self, s, rng, index, area):
        # Long boards 14 units high, one joint a cell in each row, staggered by 28 from row to
        # row, so the wall runs on across cells.
        for row in range(4):
            y = row * 14
            s.raw(f'<rect x="{LEFT}" y="{y}" width="60" height="2" fill="{P.PLANK[0]}" opacity="0.35"/>')
            s.raw(f'<path d="M{LEFT} {num(y + 8)}Q14 {num(y + 6.8)} 28 {num(y + 8)}T{RIGHT} {num(y + 8)}" fill="none" '
                  f'stroke="{P.PLANK_LINE}" stroke-width="1" opacity="0.35"/>')
            s.raw(f'<rect x="{LEFT}" y="{num(y + 12.6)}" width="60" height="1.6" fill="{P.PLANK_LINE}"/>')
            for x in ((14,) if row % 2 == 0 else (42,)):
                s.raw(f'<rect x="{num(x - 0.7)}" y="{y}" width="1.4" height="13.5" fill="{P.PLANK_LINE}"/>')
        for x, y in scatter(rng, 1, area, 10):
            # A knot in one board of the cell.
            s.raw(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="3.4" ry="2" fill="{P.PLANK_DARK[1]}" '
                  f'stroke="{P.PLANK_LINE}" stroke-width="1.2"/>')

    def draw_side_rim(self, s, side):
        super().draw_side_rim(s, side)
        x = self.rim_width / 2 if side == "left" else CELL - self.rim_width / 2
        for y in (7, 35):
            s.flat(ellipse(x, y, 1.4), P.NAIL)

    def draw_cap(self, s, lower):
        # A beam along the top: one joint a cell, nailed on both sides.
        joints = "".join(f'<rect x="{x - 0.8}" y="0" width="1.6" height="{num(self.cap_depth - 3)}" fill="{P.PLANK_LINE}"/>'
                         f'<circle cx="{x - 4}" cy="8" r="1.2" fill="{P.NAIL}"/><circle cx="{x + 4}" cy="8" r="1.2" '
                         f'fill="{P.NAIL}"/>' for x in (30,))
        light = (f'<path d="M{LEFT} 3H{RIGHT}V5H{LEFT}Z" fill="{P.PLANK_LIGHT}"/>'
                 f'<path d="M{LEFT} 9.5Q14 8.5 28 9.5T{RIGHT} 9.5" fill="none" stroke="{P.PLANK[1]}" stroke-width="1" '
                 f'opacity="0.7"/>' + joints)
        layered_cap(s, lower, P.PLANK[0], P.PLANK[1], light, lift=2.5)

    def draw_platform_body(self, s, rng, index):
        # A shelf: the beam over a darker board.
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.PLANK_DARK[0]}"/>')
        s.raw(f'<rect x="{LEFT}" y="24" width="60" height="10" fill="{P.PLANK_DARK[1]}"/>')
        s.raw(f'<path d="M{LEFT} 21Q14 20 28 21T{RIGHT} 21" fill="none" stroke="{P.PLANK_LINE}" stroke-width="1" '
              f'opacity="0.5"/>')

    def block(self):
        def motif(s):
            # A crate: a diagonal brace between nailed corners.
            s.raw(f'<path d="M10 16L40 46H46V40L16 10H10Z" fill="{P.PLANK_DARK[0]}" stroke="{OUTLINE}" stroke-width="2" '
                  f'stroke-linejoin="round"/>')
            for x, y in ((14, 14), (42, 42)):
                s.flat(ellipse(x, y, 1.5), P.NAIL)
            s.raw(f'<path d="M10 28H46" stroke="{P.PLANK_LINE}" stroke-width="1" opacity="0.5"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a braced crate.",
                           (P.PLANK_LIGHT, P.PLANK_DARK[1], P.PLANK[0], P.PLANK[1]), motif, radius=4)

    def decorations(self):
        return [self.ivy(), self.lantern()]

    def ivy(self):
        return climbing_strand(self.name, "a climbing ivy", P.IVY, leaf=13, sway=6)

    def lantern(self):
        return wall_lantern(self.name, "a lantern hung on the wall by its bracket", P.IRON, ("#FFE08A", P.GOLD[1]),
                            P.ORANGE[0], "#FFC266")


# ---------------------------------------------------------------------------------------------
class Beach(Theme):
    """Pale dry sand over darker wet sand full of shells; bridges of driftwood."""
    name = "beach"
    cap_depth = 15.0
    corner_drop = 14.0
    ground_fill = P.WET_SAND[0]
    rim = P.WET_SAND[1]
    platform_bottom = 33.0

    def cap_edge(self, x):
        # Low, wind-smoothed ripples: one every 14 units.
        return self.cap_depth + 2.6 * math.sin(math.pi * x / 14) ** 2

    def tide_lines(self, s, bottom=58.0):
        """Two faint bands across the wet sand; each sways once a cell, clear of the cell's top
        and bottom, so stacked fills join."""
        for y0 in (20, 40):
            if y0 > bottom:
                continue
            pts = sample(lambda x: y0 + 1.5 * math.sin(2 * math.pi * x / 56), LEFT, RIGHT, 1.0)
            s.raw(f'<path d="M{polyline(pts)}" fill="none" stroke="{P.WET_SAND_LINE}" stroke-width="1.4" opacity="0.5"/>')

    def shell(self, s, x, y, r, angle):
        d = (f"M{num(x - r)} {num(y + r * 0.3)}Q{num(x - r)} {num(y - r)} {num(x)} {num(y - r)}Q{num(x + r)} {num(y - r)} "
             f"{num(x + r)} {num(y + r * 0.3)}L{num(x + r * 0.3)} {num(y + r * 0.7)}H{num(x - r * 0.3)}Z")
        s.begin(f"rotate({num(angle)} {num(x)} {num(y)})")
        s.cel(d, P.SHELL[0], P.SHELL[1], offset=0.6, stroke=1.6)
        s.line(f"M{num(x)} {num(y + r * 0.6)}V{num(y - r * 0.75)}M{num(x - r * 0.5)} {num(y + r * 0.5)}L{num(x - r * 0.75)} "
               f"{num(y - r * 0.4)}M{num(x + r * 0.5)} {num(y + r * 0.5)}L{num(x + r * 0.75)} {num(y - r * 0.4)}",
               P.SHELL[1], 1.0)
        s.end()

    def draw_fill(self, s, rng, index, area):
        self.tide_lines(s)
        for k, (x, y) in enumerate(scatter(rng, 3, area, 14)):
            kind = (index + k) % 3
            if kind == 0:
                self.shell(s, x, y, rng.uniform(3.2, 4.0), rng.uniform(-30, 30))
            else:
                r = rng.uniform(2.2, 3.2)
                colour = "#A9B7C6" if kind == 1 else "#E9C9A0"
                s.raw(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r)}" ry="{num(r * 0.7)}" fill="{colour}" '
                      f'stroke="{P.WET_SAND_LINE}" stroke-width="1.5"/>')

    def draw_side_rim(self, s, side):
        wavy_side_rim(s, self, side, sway=1.8)

    def draw_bottom_rim(self, s):
        wavy_bottom_rim(s, self, sway=1.8)

    def draw_cap(self, s, lower):
        light = (f'<path d="M{LEFT} 3H{RIGHT}V5.2H{LEFT}Z" fill="{P.BEACH_SAND_LIGHT}"/>'
                 f'<circle cx="9" cy="9" r="0.9" fill="{WHITE}"/><circle cx="33" cy="8" r="0.9" fill="{WHITE}"/>'
                 f'<circle cx="47" cy="10" r="0.9" fill="{WHITE}"/>'
                 f'<path d="M18 10.5Q21 8.5 24 10.5" fill="none" stroke="{P.BEACH_SAND[1]}" stroke-width="1.5" '
                 f'stroke-linecap="round"/>')
        layered_cap(s, lower, P.BEACH_SAND[0], P.BEACH_SAND[1], light)

    # The bridges: a driftwood deck beam, lashed with rope every 28 units.
    def draw_platform_body(self, s, rng, index):
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.DRIFTWOOD[1]}"/>')
        s.raw(f'<path d="M{LEFT} 22Q14 21 28 22T{RIGHT} 22" fill="none" stroke="{P.DRIFTWOOD_LINE}" stroke-width="1.2" '
              f'opacity="0.6"/>')
        for x in (14, 42):
            s.raw(f'<rect x="{x - 4}" y="-2" width="8" height="40" fill="{P.ROPE_SEA[1]}"/>')
            for y in range(0, 36, 5):
                s.raw(f'<path d="M{x - 4} {y}L{x + 4} {y + 3}V{y + 5}L{x - 4} {y + 2}Z" fill="{P.ROPE_SEA[0]}"/>')
            s.raw(f'<path d="M{x - 4} -2V38M{x + 4} -2V38" stroke="{OUTLINE}" stroke-width="1.4" opacity="0.7"/>')

    def draw_platform_cap(self, s, lower):
        # Planks laid across: their ends show as boards 14 wide with dark gaps.
        h = 15.0
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="{num(h + 2)}" fill="{P.DRIFTWOOD_LINE}"/>')
        for x in (-7, 7, 21, 35, 49):
            s.raw(f'<rect x="{x + 0.8}" y="-1" width="12.4" height="{num(h - 0.5)}" rx="2" fill="{P.DRIFTWOOD[1]}"/>')
            s.raw(f'<rect x="{x + 0.8}" y="-1" width="11" height="{num(h - 2.5)}" rx="2" fill="{P.DRIFTWOOD[0]}"/>')
            s.raw(f'<rect x="{x + 2.5}" y="3.4" width="6" height="1.6" rx="0.8" fill="{WHITE}" opacity="0.4"/>')
        s.raw(f'<rect x="{LEFT}" y="{num(h - 0.2)}" width="60" height="1.6" fill="{OUTLINE}" opacity="0.7"/>')

    def block(self):
        theme = self

        def motif(s):
            # A scallop shell pressed into the sand.
            theme.shell(s, 28, 30, 12, 0)
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a sand block with a shell.",
                           (P.BEACH_SAND_LIGHT, P.WET_SAND[1], P.BEACH_SAND[0], P.BEACH_SAND[1]), motif)

    def decorations(self):
        return [self.dune_grass(), self.sand_castle()]

    def dune_grass(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a tuft of dune grass standing on the ground below.")
        for base, tip, bend in ((20, (6, 24), -4), (24, (16, 10), -3), (29, (30, 6), 2), (32, (44, 14), 4),
                                (35, (50, 30), 4)):
            d = (f"M{base - 5} 57Q{num((base + tip[0]) / 2 + bend - 3)} {num((57 + tip[1]) / 2)} {tip[0]} {tip[1]}"
                 f"Q{num((base + tip[0]) / 2 + bend + 5)} {num((57 + tip[1]) / 2 + 2)} {base + 5} 57Z")
            s.cel(d, "#B4D86A", "#789F40", offset=1.4, stroke=2.2)
        return s

    def sand_castle(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a sand castle with a flag standing on the ground below.")
        s.line("M28 24V8", OUTLINE, 2.4)
        s.cel("M28 8L39 11.5L28 15Z", P.RED[0], P.RED[1], offset=0.8, stroke=2)
        body = "M8 57V38H13V34H18V38H22V28H25V25H31V28H34V38H38V34H43V38H48V57Z"
        s.cel(body, P.BEACH_SAND[0], P.BEACH_SAND[1], offset=1.8, stroke=2.6)
        s.flat("M24.5 57V48Q28 43 31.5 48V57Z", P.WET_SAND[1], stroke=2)
        s.line("M12 46H20M36 46H44", P.BEACH_SAND[1], 1.4)
        return s


# ---------------------------------------------------------------------------------------------
class SeaCave(Theme):
    """Wet teal rock with barnacles and mussels under a slick skin of algae; seaweed."""
    name = "seacave"
    cap_depth = 12.0
    corner_drop = 12.0
    ground_fill = P.SEA_ROCK[0]
    rim = P.SEA_ROCK[1]
    platform_bottom = 35.0

    def cap_edge(self, x):
        # The algae drips: a short drop every 14 units, a longer one every 28.
        t = (x % 14) / 14
        drop = 5.5 if x % 28 < 14 else 3.5
        return self.cap_depth + drop * math.sin(math.pi * t) ** 6 + 0.8 * math.sin(math.pi * t)

    def draw_fill(self, s, rng, index, area):
        for x, y in scatter(rng, 1, area, 18):
            s.line(f"M{num(x - 7)} {num(y + 2)}L{num(x - 1)} {num(y - 2)}L{num(x + 6)} {num(y + 1)}", P.SEA_ROCK_LINE, 1.8)
        # Two shells a cell, big enough to read as barnacles and mussels rather than dots.
        for k, (x, y) in enumerate(scatter(rng, 2, area, 16)):
            if (index + k) % 3 == 0:
                # A mussel: a dark blue shell, shut.
                s.begin(f"rotate({num(rng.uniform(-40, 40))} {num(x)} {num(y)})")
                s.cel(f"M{num(x - 6.5)} {num(y)}Q{num(x)} {num(y - 5.2)} {num(x + 6.5)} {num(y)}Q{num(x)} {num(y + 4)} "
                      f"{num(x - 6.5)} {num(y)}Z", P.NAVY[0], P.NAVY[1], offset=0.8, stroke=1.8)
                s.end()
            else:
                # A barnacle: a pale cone with its dark slit.
                r = rng.uniform(4.4, 5.4)
                s.cel(f"M{num(x - r)} {num(y + r * 0.6)}L{num(x - r * 0.45)} {num(y - r * 0.6)}H{num(x + r * 0.45)}"
                      f"L{num(x + r)} {num(y + r * 0.6)}Z", P.BARNACLE[0], P.BARNACLE[1], offset=0.7, stroke=1.6)
                s.line(f"M{num(x - r * 0.25)} {num(y - r * 0.45)}H{num(x + r * 0.25)}", OUTLINE, 1.4)

    def draw_side_rim(self, s, side):
        wavy_side_rim(s, self, side, sway=2.6)

    def draw_bottom_rim(self, s):
        wavy_bottom_rim(s, self, sway=2.6)

    def draw_cap(self, s, lower):
        light = (f'<path d="M{LEFT} 3H{RIGHT}V4.8H{LEFT}Z" fill="{P.ALGAE_LIGHT}" opacity="0.9"/>'
                 f'<path d="M8 8.5L13 7M36 8.5L41 7" stroke="{WHITE}" stroke-width="1.5" stroke-linecap="round" '
                 f'opacity="0.7"/>')
        layered_cap(s, lower, P.ALGAE[0], P.ALGAE[1], light)

    def draw_platform_body(self, s, rng, index):
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.SEA_ROCK_FACE[0]}"/>')
        # A zigzag that repeats every 14 units from one side to the other, so slabs join.
        teeth = [(x, 28 if (x // 7) % 2 else 26) for x in range(-7, 64, 7)]
        s.raw(f'<path d="M{polyline(teeth)}V60H-7Z" fill="{P.SEA_ROCK_FACE[1]}"/>')
        for x in (10, 38):
            s.cel(f"M{x - 3.2} 23.5L{x - 1.5} 19H{x + 1.5}L{x + 3.2} 23.5Z", P.BARNACLE[0], P.BARNACLE[1], offset=0.5,
                  stroke=1.4)

    def draw_platform_below(self, s, index):
        hanging_strands(s, {11: (22, 38), 12: (10, 27, 44), 13: (18, 34)}[index], self.platform_bottom - 2,
                        (14, 9, 17), P.KELP)

    def underside(self, x):
        t = (x % 14) / 14
        return self.platform_bottom + 1.8 * math.sin(math.pi * t) - (1.2 if x % 28 < 14 else 0) * math.sin(math.pi * t)

    def block(self):
        def motif(s):
            # A fossil shell coiled in the stone.
            spiral = []
            for k in range(0, 200):
                a = k * 0.1
                r = 1.2 + a * 0.85
                spiral.append((28 + r * math.cos(a), 28 + r * math.sin(a)))
            path = "M" + polyline(spiral)
            s.raw(f'<path d="{path}" fill="none" stroke="{P.SEA_ROCK_LINE}" stroke-width="2.4" stroke-linecap="round"/>')
            s.raw(f'<path d="{path}" fill="none" stroke="{P.BARNACLE[1]}" stroke-width="1" stroke-linecap="round" '
                  f'transform="translate(0.8 0.8)" opacity="0.6"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a stone with a fossil shell.",
                           (P.SEA_STONE_LIGHT, P.SEA_STONE[1], P.SEA_STONE[0], P.SEA_STONE[1]), motif)

    def decorations(self):
        return [self.kelp(), self.lamp()]

    def kelp(self):
        return climbing_strand(self.name, "a strand of kelp", P.KELP, leaf=15, sway=7)

    def lamp(self):
        return wall_lantern(self.name, "a brass ship's lamp hung on the rock by its bracket", P.GOLD,
                            ("#C8FFF0", "#6FD6C0"), "#7FE3D2", "#9BF5E0")


def wall_lantern(theme, what, metal, glass, flame, glow):
    """Decoration 15 of the inside themes: a lantern on a bracket of its own, so it reads on
    any wall, as the underground's torch does."""
    s = Sprite(f"tiles/{theme}/tile15", CELL, CELL, f"{theme} tile 15: decoration, {what}.")
    glow_defs(s, glow, 0.55)
    s.raw('<circle cx="28" cy="34" r="26" fill="url(#glow)"/>')
    s.cel(rounded_rect(22, 2, 12, 9, 2.5), metal[0], metal[1], offset=0.8, stroke=2.4)
    s.line("M28 11V17", OUTLINE, 2.6)
    s.cel("M18 25L22 18H34L38 25Z", metal[0], metal[1], offset=1.0, stroke=2.6)
    s.cel(rounded_rect(20, 24, 16, 21, 3), glass[0], glass[1], offset=1.6, stroke=2.6)
    s.flat("M28 41C24.5 41 23.5 38.5 24.4 35.8C25.3 34 27 33 27 30.5C29.6 32.3 31.4 35 31.4 37.7"
           "C31.4 39.8 30 41 28 41Z", flame)
    s.line("M24.5 24V45M31.5 24V45", metal[1], 1.8)
    s.cel(rounded_rect(19, 44, 18, 6, 2), metal[0], metal[1], offset=0.8, stroke=2.4)
    return s


def climbing_strand(theme, what, colours, leaf, sway):
    """A stem swaying once a cell with a leaf every 14 units, alternately left and right, so
    that stacked cells join: decoration 14 of the themes whose levels hang it in columns."""
    s = Sprite(f"tiles/{theme}/tile14", CELL, CELL, f"{theme} tile 14: decoration, {what}, repeats top to bottom.")
    stem = f"M28 -2Q{28 + sway} 12 28 26Q{28 - sway} 40 28 58"
    s.line(stem, OUTLINE, 5)
    s.line(stem, colours[1], 2.4)
    for y, side in ((5, 1), (19, -1), (33, 1), (47, -1)):
        x = 28 + side * 3
        tip = x + side * leaf
        d = f"M{x} {y}Q{num((x + tip) / 2)} {y - 9} {tip} {y - 1}Q{num((x + tip) / 2)} {y + 7} {x} {y}Z"
        s.cel(d, colours[0], colours[1], offset=1.0, stroke=2.2)
    return s


THEMES = (Forest, WoodFort, Beach, SeaCave)


def all_sprites():
    sprites = []
    for theme in THEMES:
        sprites.extend(theme().sprites())
    return sprites
