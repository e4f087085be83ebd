"""The two themes of world 7, the sky: `sky` (billows of white cloud over a denser, periwinkle
cloud bank, under a high blue sky) and `airship` (inside a wooden airship: planked hull, brass
trim, crates, lanterns, portholes onto the sky). Tiles as assets/art/tiles/README.md numbers
them, drawn on tilesets.Theme; backgrounds as backdrops.py draws them.
"""
import math
import random

import palette as P
from backdrops import H, STROKE, W, glow, periodic, ridge, skyline, sky, twice
from svgkit import OUTLINE, WHITE, Sprite, ellipse, num, polygon, rounded_rect
from tilegeom import CELL, NAMES, polyline, sample
from tilesets import LEFT, RIGHT, Theme, bevel_block, layered_cap


def cloud_domes(s):
    """The inside of a cloud bank: billows 40 across in rows 28 apart, each row half a billow
    along from the one above and drawn after it, so every billow shows its rounded top; lit
    from the upper left like every part. The pattern repeats every 28 units across and 56
    down, so cells join."""
    for row in range(-1, 4):
        y = row * 28
        shift = 0 if row % 2 == 0 else 14
        for x in range(-28 + shift, 71, 28):
            s.raw(f'<circle cx="{x}" cy="{y}" r="20" fill="{P.CLOUD_BANK[1]}"/>')
            s.raw(f'<circle cx="{x - 2}" cy="{y - 2}" r="18.5" fill="{P.CLOUD_BANK[0]}"/>')
            s.raw(f'<path d="M{x - 20} {y}A20 20 0 0 1 {x + 20} {y}" fill="none" stroke="{P.CLOUD_LINE}" '
                  f'stroke-width="1.6"/>')
            s.raw(f'<path d="M{x - 14} {y - 5}A14 14 0 0 1 {x - 5} {y - 14}" fill="none" stroke="{P.CLOUD_PUFF}" '
                  f'stroke-width="2.6" stroke-linecap="round"/>')


class Sky(Theme):
    """A white billow of cloud over a bank of denser cloud, drawn as rows of round domes."""
    name = "sky"
    cap_depth = 17.0
    corner_drop = 15.0
    ground_fill = P.CLOUD_BANK[0]
    rim = P.CLOUD_BANK[1]
    platform_bottom = 38.0

    def cap_edge(self, x):
        # Billows of two sizes, a big one and a small one every 28 units.
        t = x % 28
        if t < 18:
            return self.cap_depth + 7.5 * math.sin(math.pi * t / 18) ** 0.5
        return self.cap_depth + 4.0 * math.sin(math.pi * (t - 18) / 10) ** 0.5

    def draw_fill(self, s, rng, index, area):
        cloud_domes(s)

    def draw_side_rim(self, s, side):
        x = self.rim_width if side == "left" else CELL - self.rim_width
        out = LEFT if side == "left" else RIGHT
        sign = 1 if side == "left" else -1
        d = f"M{out} {LEFT}H{num(x)}" + "".join(f"Q{num(x + sign * 3)} {y + 7} {num(x)} {y + 14}" for y in range(-2, 58, 14))
        s.raw(f'<path d="{d}L{out} 58Z" fill="{self.rim}"/>')

    def draw_bottom_rim(self, s):
        y = CELL - self.rim_width
        d = f"M{LEFT} {RIGHT}V{num(y)}" + "".join(f"Q{x + 7} {num(y - 3)} {x + 14} {num(y)}" for x in range(-2, 58, 14))
        s.raw(f'<path d="{d}L{RIGHT} {RIGHT}Z" fill="{self.rim}"/>')

    def draw_cap(self, s, lower):
        light = (f'<path d="M{LEFT} 3H{RIGHT}V5.5C46 7 38 4.5 28 6C18 7.5 8 5 {LEFT} 6Z" fill="{WHITE}"/>'
                 f'<path d="M5 9q4 -3 8 0M33 9q4 -3 8 0" fill="none" stroke="{P.CLOUD[1]}" stroke-width="1.4" '
                 f'stroke-linecap="round"/>')
        layered_cap(s, lower, P.CLOUD[0], P.CLOUD[1], light, lift=3.0)

    def underside(self, x):
        # One round billow every 28 units under a small cloud.
        t = (x % 28) / 28
        return self.platform_bottom - 9.0 + 9.0 * math.sin(math.pi * t) ** 0.5

    def draw_platform_body(self, s, rng, index):
        # A small cloud: white all through, its lower billows in the cloud's shade.
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="60" fill="{P.CLOUD[0]}"/>')
        s.raw(f'<path d="M{LEFT} 26Q7 23 14 26T28 26T42 26T56 26L{RIGHT} 26V60H{LEFT}Z" fill="{P.CLOUD[1]}"/>')

    def draw_platform_cap(self, s, lower):
        # No billows across a small cloud: it is cloud all through, lit along the top.
        s.raw(f'<path d="M{LEFT} 4H{RIGHT}V7C46 9 38 6 28 8C18 10 8 7 {LEFT} 8Z" fill="{P.CLOUD_PUFF}" opacity="0.8"/>')

    def block(self):
        def motif(s):
            # A puff of cloud on the stone, the sky's sign.
            s.blob([(21, 31, 5.5), (28, 26, 7), (35, 31, 5.5)], P.CLOUD[0], P.CLOUD[1], offset=1.0, stroke=2.2)
            s.raw(f'<path d="M17 33H39" stroke="{P.CLOUD[0]}" stroke-width="4" stroke-linecap="round"/>')
        return bevel_block(f"tiles/{self.name}/tile10", f"{self.name} tile 10: {NAMES[10]}, a sky stone marked with a cloud.",
                           (P.LAVENDER, P.PURPLE[1], P.SKY_STONE_FACE, P.PURPLE[0]), motif)

    def decorations(self):
        return [self.pinwheel(), self.rainbow()]

    def pinwheel(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a pinwheel on a stick standing on the ground below.")
        s.cel(rounded_rect(26.5, 20, 4, 38, 2), P.BROWN[0], P.BROWN[1], offset=0.8, stroke=2.4)
        colours = (P.RED, P.TEAL, P.GOLD, P.BLUE)
        for k, colours_k in enumerate(colours):
            a = math.radians(k * 90 - 45)
            tip = (28.5 + 16 * math.cos(a), 18 + 16 * math.sin(a))
            side = (28.5 + 11 * math.cos(a + math.radians(50)), 18 + 11 * math.sin(a + math.radians(50)))
            s.cel(polygon([(28.5, 18), tip, side]), colours_k[0], colours_k[1], offset=1.0, stroke=2.2)
        s.flat(ellipse(28.5, 18, 2.8), P.WHITE[0], stroke=2)
        return s

    def rainbow(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a little rainbow between two puffs of cloud, standing on "
                   "the ground below.")
        bands = (P.RED[0], P.ORANGE[0], P.YELLOW, P.GRASS[0], P.BLUE[0])
        width, outer = 3.2, 22.0
        middle = outer - width * len(bands) / 2
        s.raw(f'<path d="M{num(28 - middle)} 49A{num(middle)} {num(middle)} 0 0 1 {num(28 + middle)} 49" fill="none" '
              f'stroke="{OUTLINE}" stroke-width="{num(width * len(bands) + 3)}"/>')
        for k, colour in enumerate(bands):
            r = outer - width * (k + 0.5)
            s.raw(f'<path d="M{num(28 - r)} 49A{num(r)} {num(r)} 0 0 1 {num(28 + r)} 49" fill="none" '
                  f'stroke="{colour}" stroke-width="{num(width + 0.1)}"/>')
        for x in (10, 46):
            s.blob([(x - 5, 51, 5.5), (x + 4, 50, 6.5), (x, 45, 6)], P.CLOUD[0], P.CLOUD[1], offset=1.2, stroke=2.4)
        return s


# ---------------------------------------------------------------------------------------------
def plank_rows(s, top=-2.0, bottom=58.0, row=14, stagger=True):
    """Horizontal boards `row` high with their seams at y 0, 14, 28 and 42 (the seams on the
    cell's top and bottom edges split between the two cells), a board a cell long: the end
    joints of alternate rows in the middle of the cell or on its edges, so the bond runs on
    across cells."""
    for k in range(-1, 5):
        y0 = k * row
        if y0 + row < top or y0 > bottom:
            continue
        colour = P.WOOD[0] if k % 2 == 0 else P.WOOD_MID
        s.raw(f'<rect x="{LEFT}" y="{num(max(top, y0))}" width="60" height="{num(min(bottom, y0 + row) - max(top, y0))}" '
              f'fill="{colour}"/>')
        s.raw(f'<rect x="{LEFT}" y="{num(y0 + row - 3.5)}" width="60" height="2.5" fill="{P.WOOD[1]}" opacity="0.8"/>')
        s.line(f"M{LEFT} {num(y0 + 4.5)}H{RIGHT}", P.WOOD_LIGHT, 1.2, opacity=0.6)
        joints = (28,) if k % 2 == 0 or not stagger else (0, 56)
        for x in joints:
            s.raw(f'<path d="M{x} {num(y0)}V{num(y0 + row)}" stroke="{P.WOOD_SEAM}" stroke-width="2"/>')
            for dx in (-3.2, 3.2):
                s.raw(f'<circle cx="{num(x + dx)}" cy="{num(y0 + row / 2)}" r="1.2" fill="{P.WOOD_SEAM}"/>')
        s.raw(f'<path d="M{LEFT} {num(y0)}H{RIGHT}" stroke="{P.WOOD_SEAM}" stroke-width="2"/>')


class Airship(Theme):
    """The planked hull of an airship, trimmed in brass."""
    name = "airship"
    cap_depth = 14.0
    corner_drop = 13.0
    ground_fill = P.WOOD[0]
    rim = P.WOOD_SEAM
    rim_width = 8.0
    platform_bottom = 30.0

    def cap_edge(self, x):
        return self.cap_depth

    def draw_fill(self, s, rng, index, area):
        plank_rows(s)

    def draw_side_rim(self, s, side):
        # A dark frame timber down the open side, pinned every 14 units.
        x0 = LEFT if side == "left" else CELL - self.rim_width
        s.raw(f'<rect x="{num(x0)}" y="{LEFT}" width="{num(self.rim_width + 2)}" height="60" fill="{P.WOOD_FRAME[1]}"/>')
        xc = (self.rim_width + 1.5) / 2 if side == "left" else CELL - (self.rim_width + 1.5) / 2
        for y in (7, 21, 35, 49):
            s.raw(f'<circle cx="{num(xc)}" cy="{y}" r="1.6" fill="{P.BRASS[0]}"/>')

    def draw_bottom_rim(self, s):
        s.raw(f'<rect x="{LEFT}" y="{num(CELL - self.rim_width)}" width="60" height="{num(self.rim_width + 2)}" '
              f'fill="{P.WOOD_FRAME[1]}"/>')
        for x in (7, 21, 35, 49):
            s.raw(f'<circle cx="{x}" cy="{num(CELL - (self.rim_width + 1.5) / 2)}" r="1.6" fill="{P.BRASS[0]}"/>')

    def draw_cap(self, s, lower):
        # The deck's edge beam: light wood under a strip of brass with rivets every 14 units.
        pts = sample(lower, LEFT, RIGHT)
        d = f"M{LEFT} {LEFT}H{RIGHT}L" + polyline(list(reversed(pts))) + "Z"
        s.raw(f'<path d="{d}" fill="{P.WOOD_FRAME[1]}"/>')
        s.raw(f'<path d="{d}" fill="{P.WOOD_FRAME[0]}" transform="translate(0 -2.5)"/>')
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="7.5" fill="{P.BRASS[1]}"/>')
        s.raw(f'<rect x="{LEFT}" y="{LEFT}" width="60" height="5.5" fill="{P.BRASS[0]}"/>')
        s.raw(f'<rect x="{LEFT}" y="2.6" width="60" height="1.4" fill="{P.BRASS_LIGHT}"/>')
        for x in (7, 21, 35, 49):
            s.raw(f'<circle cx="{x}" cy="10.2" r="1.7" fill="{P.WOOD_SEAM}"/>')
        s.raw(f'<path d="M{LEFT} 7.5H{RIGHT}" stroke="{OUTLINE}" stroke-width="1.2" opacity="0.6"/>')
        s.raw(f'<path d="M{polyline(pts)}" fill="none" stroke="{OUTLINE}" stroke-width="2.5" stroke-linecap="round" '
              f'stroke-linejoin="round"/>')

    def draw_platform_body(self, s, rng, index):
        plank_rows(s, top=14, bottom=40, stagger=False)

    def draw_platform_below(self, s, index):
        # An iron bracket under each end, bolted to the beam.
        xs = {11: (20,), 12: (), 13: (36,)}[index]
        for x in xs:
            d = f"M{x - 7} {num(self.platform_bottom - 1)}H{x + 7}L{x} {num(self.platform_bottom + 12)}Z"
            s.cel(d, P.IRON[0], P.IRON[1], offset=1.0, stroke=2.4)
            s.flat(ellipse(x, self.platform_bottom + 3, 1.5), P.STEEL[0])

    def block(self):
        s = Sprite(f"tiles/{self.name}/tile10", CELL, CELL,
                   f"{self.name} tile 10: {NAMES[10]}, a wooden crate bound with iron.")
        outer = rounded_rect(1.5, 1.5, 53, 53, 4)
        s.raw(f'<path d="{outer}" fill="{P.WOOD[1]}"/>')
        s.clip_open(outer)
        for k, y in enumerate((9, 21, 33)):
            s.raw(f'<rect x="9" y="{y}" width="38" height="11" fill="{P.WOOD[0] if k % 2 == 0 else P.WOOD_MID}"/>')
            s.raw(f'<rect x="9" y="{y + 8.5}" width="38" height="2.5" fill="{P.WOOD[1]}"/>')
        # The frame and the diagonal brace, lit from the upper left.
        frame = "M0 0H56V56H0ZM9 9V47H47V9Z"
        s.raw(f'<path d="{frame}" fill="{P.WOOD_FRAME[1]}" fill-rule="evenodd"/>')
        s.raw(f'<path d="M0 0H56L47 9H9V47L0 56Z" fill="{P.WOOD_FRAME[0]}"/>')
        s.raw(f'<path d="M9 42L42 9H47V14L14 47H9Z" fill="{P.WOOD_FRAME[0]}" stroke="{OUTLINE}" stroke-width="2"/>')
        s.raw(f'<path d="M9 9H47V47H9Z" fill="none" stroke="{OUTLINE}" stroke-width="2.2"/>')
        for x, y in ((5, 5), (51, 5), (5, 51), (51, 51)):
            s.raw(f'<path d="{rounded_rect(x - 4.5, y - 4.5, 9, 9, 2)}" fill="{P.IRON[0]}" stroke="{OUTLINE}" '
                  f'stroke-width="1.6"/>')
            s.raw(f'<circle cx="{x}" cy="{y}" r="1.4" fill="{P.STEEL[0]}"/>')
        s.raw(f'<ellipse cx="20" cy="5" rx="7" ry="1.6" fill="{WHITE}" opacity="0.35"/>')
        s.end()
        s.raw(f'<path d="{outer}" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
        return s

    def decorations(self):
        return [self.lantern(), self.rope_coil()]

    def lantern(self):
        s = Sprite(f"tiles/{self.name}/tile14", CELL, CELL,
                   f"{self.name} tile 14: decoration, a brass lantern hanging from the cell above.")
        s._defs.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFD27A" '
                       'stop-opacity="0.55"/><stop offset="1" stop-color="#FFD27A" stop-opacity="0"/></radialGradient>')
        s.raw('<circle cx="28" cy="34" r="24" fill="url(#glow)"/>')
        for y in (-1, 7):
            s.raw(f'<path d="{ellipse(28, y + 2.5, 2.4, 3.8)}" fill="none" stroke="{OUTLINE}" stroke-width="3.6"/>')
            s.raw(f'<path d="{ellipse(28, y + 2.5, 2.4, 3.8)}" fill="none" stroke="{P.IRON[0]}" stroke-width="1.6"/>')
        s.cel("M21 19H35L33 14H23Z", P.BRASS[0], P.BRASS[1], offset=1.0, stroke=2.4)
        s.cel(rounded_rect(20.5, 19, 15, 22, 3), P.LANTERN_GLASS[0], P.LANTERN_GLASS[1], offset=1.6, stroke=2.6,
              inside=[f'<path d="{ellipse(28, 31, 3, 5)}" fill="{P.YELLOW}"/>'])
        s.line("M24.5 20V40M31.5 20V40", P.BRASS[1], 1.6)
        s.cel("M20 41H36L33 46H23Z", P.BRASS[0], P.BRASS[1], offset=1.0, stroke=2.4)
        return s

    def rope_coil(self):
        s = Sprite(f"tiles/{self.name}/tile15", CELL, CELL,
                   f"{self.name} tile 15: decoration, a coil of rope lying on the deck below.")
        for k, (rx, ry, y) in enumerate(((22, 7, 50), (19, 6, 44), (15, 5, 39))):
            s.cel(ellipse(28, y, rx, ry), P.ROPE[0], P.ROPE[1], offset=1.2, stroke=2.6,
                  inside=[f'<path d="M{28 - rx * 0.6} {y - 1}L{28 - rx * 0.5} {y + 2}M{28} {y - ry + 1}L{28 + 1.5} '
                          f'{y + 1}M{28 + rx * 0.55} {y - 1}L{28 + rx * 0.62} {y + 2}" stroke="{P.ROPE[1]}" '
                          f'stroke-width="1.2"/>'])
        s.flat(ellipse(28, 38, 7, 2.2), P.WOOD_SEAM)
        s.line("M34 38Q44 36 47 28", OUTLINE, 5.4)
        s.line("M34 38Q44 36 47 28", P.ROPE[0], 2.8)
        return s


# ---------------------------------------------------------------------------------------------
def cloud(s, cx, cy, w, colours, outline, stroke=STROKE, seed=0, opacity=None):
    """A cumulus: big round lobes piled over a row of smaller ones that make its flat base,
    outlined as one shape as svgkit's blob does, in the outline colour given (tinted towards
    the sky when the cloud is far)."""
    rng = random.Random(f"cloud-{seed}")
    n = max(3, int(w / 60))
    step = w / n
    lobes = []
    for k in range(n):
        x = cx - w / 2 + (k + 0.5) * step
        lift = math.sin(math.pi * (k + 0.5) / n) * w * 0.12
        lobes.append((x, cy - lift, step * rng.uniform(0.75, 0.95)))
    base_r = step * 0.45
    for k in range(2 * n + 1):
        lobes.append((cx - w / 2 + k * step / 2, cy + step * 0.35, base_r))
    grow = stroke / 2
    group = f' opacity="{num(opacity)}"' if opacity is not None else ""
    s.raw(f'<g{group}><path d="{"".join(ellipse(x, y, r + grow) for x, y, r in lobes)}" fill="{outline}"/>')
    s.cel("".join(ellipse(x, y, r) for x, y, r in lobes), colours[0], colours[1], offset=6, stroke=0)
    s.raw("</g>")


def sky_far():
    s = Sprite("backgrounds/sky/far", W, H,
               "sky background, far layer: a high blue sky, the sun, banks of cloud far below and an airship far off. "
               "1280 x 720, repeats left to right.")
    sky(s, [(0, "#2F7FE0"), (0.55, "#6FB8F4"), (1, "#BFE4FF")])
    glow(s, "sunglow", "#FFF6C8", 250, 130, 170, 0.8)
    s.cel(ellipse(250, 130, 52), "#FFF2A8", "#FFD45A", offset=6, stroke=STROKE, outline="#E8B84A")
    # Thin high streaks.
    for x, y, w in ((600, 90, 260), (1000, 150, 200), (120, 300, 160)):
        twice(lambda cx, y=y, w=w: s.flat(rounded_rect(cx - w / 2, y, w, 12, 6), WHITE, opacity=0.6), x, w / 2)
    # An airship far off, small and hazy.
    def airship(cx):
        s.raw(f'<g opacity="0.55">')
        s.cel(ellipse(cx, 250, 70, 24), "#DDE6F6", "#B8C6E2", offset=4, stroke=3, outline="#8CA2C8")
        s.cel(rounded_rect(cx - 20, 276, 40, 12, 4), "#C8A890", "#A88A74", offset=2, stroke=3, outline="#8CA2C8")
        s.raw(f'<path d="M{cx - 14} 272L{cx - 10} 278M{cx + 14} 272L{cx + 10} 278" stroke="#8CA2C8" stroke-width="2"/>')
        s.raw(f'<path d="M{cx + 66} 250L{cx + 84} 234V266Z" fill="#B8C6E2" stroke="#8CA2C8" stroke-width="3" '
              f'stroke-linejoin="round"/>')
        s.raw("</g>")
    twice(airship, 600, 90)
    # Banks of cloud far below, in two depths, with outlines tinted towards the sky.
    for k, (y, colours, outline) in enumerate(((520, ("#CFE3FA", "#AECAEE"), "#8CB0DE"),
                                               (590, ("#DCEBFC", "#BAD2F0"), "#98B8E2"))):
        for j, x in enumerate(range(-40 + k * 90, W + 80, 180)):
            def bank(cx, y=y, colours=colours, outline=outline, seed=k * 100 + j):
                cloud(s, cx, y, 220, colours, outline, seed=seed)
            twice(bank, x, 130)
    s.raw(f'<rect y="630" width="{W}" height="90" fill="#DCEBFC"/>')
    return s


def sky_near():
    s = Sprite("backgrounds/sky/near", W, H,
               "sky background, near layer: big billowing clouds and a floating isle with a little tree, "
               "transparent sky. 1280 x 720, repeats left to right.")
    # A floating isle: grass on a rock that tapers below it.
    def isle(cx):
        s.cel(f"M{cx - 110} 300Q{cx - 80} 380 {cx - 20} 430L{cx} 470L{cx + 20} 426Q{cx + 80} 380 {cx + 110} 300Z",
              "#B98A5A", "#8E6440", offset=6, stroke=STROKE)
        s.cel(rounded_rect(cx - 118, 282, 236, 28, 14), P.GRASS[0], P.GRASS[1], offset=4, stroke=STROKE)
        s.cel(rounded_rect(cx + 24, 210, 12, 76, 4), P.BROWN[0], P.BROWN[1], offset=3, stroke=STROKE)
        s.blob([(cx + 30, 196, 34), (cx + 6, 212, 24), (cx + 56, 212, 24)], P.PINE[0], P.PINE[1], offset=4, stroke=STROKE)
    twice(isle, 930, 130)
    for x, y, w, seed in ((160, 560, 360, 1), (560, 610, 300, 2), (1100, 580, 380, 3), (420, 250, 160, 4)):
        twice(lambda cx, y=y, w=w, seed=seed: cloud(s, cx, y, w, P.NEAR_CLOUD, OUTLINE, seed=seed + 10), x, w / 2 + 40)
    # A sea of billows along the bottom, each billow drawn again one width over at the sides.
    rng = random.Random("sky-near-billows")
    lobes = []
    for x in range(0, W, 64):
        lobes.append((x + rng.uniform(-8, 8), 690 + rng.uniform(-14, 10), rng.uniform(46, 60)))
    lobes += [(x + W, y, r) for x, y, r in lobes if x - r < 0] + [(x - W, y, r) for x, y, r in lobes if x + r > W]
    s.blob(lobes, P.NEAR_CLOUD[0], P.NEAR_CLOUD[1], offset=6, stroke=STROKE)
    s.raw(f'<rect x="-10" y="700" width="{W + 20}" height="30" fill="{P.NEAR_CLOUD[0]}"/>')
    return s


# ---------------------------------------------------------------------------------------------
def airship_far():
    s = Sprite("backgrounds/airship/far", W, H,
               "airship background, far layer: the dim planked hull inside, its curved ribs with lamps, and "
               "portholes onto the blue sky. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#3A2418"), (0.5, "#4E3222"), (1, "#3A2418")])
    # Boards, faint.
    boards = "".join(f'<rect x="0" y="{y}" width="{W}" height="34" rx="2"/>' for y in range(4, H, 40))
    s.raw(f'<g fill="#FFFFFF" opacity="0.04">{boards}</g>')
    joints = "".join(f'<path d="M{(k * 160 + (80 if (y // 40) % 2 else 0)) % W} {y}v34"/>'
                     for y in range(4, H, 40) for k in range(8))
    s.raw(f'<g stroke="#24140C" stroke-width="3" opacity="0.5">{joints}</g>')
    # Portholes: brass rings round the sky, a cloud drifting past in each.
    for x in (160, 480, 800, 1120):
        def porthole(cx):
            s.raw(f'<circle cx="{cx}" cy="300" r="62" fill="#6E4A30" stroke="#2A180E" stroke-width="{STROKE}"/>')
            s.raw(f'<circle cx="{cx}" cy="300" r="48" fill="#7CC4F4"/>')
            s.raw(f'<path d="M{cx - 40} 320Q{cx - 30} 296 {cx - 8} 308Q{cx + 6} 288 {cx + 28} 304Q{cx + 46} 302 {cx + 44} '
                  f'320Z" fill="#F4F9FF"/>')
            s.raw(f'<path d="M{cx - 30} 272L{cx - 14} 256" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
                  f'opacity="0.5"/>')
            s.raw(f'<circle cx="{cx}" cy="300" r="50" fill="none" stroke="#B98A3A" stroke-width="10" opacity="0.8"/>')
            for k in range(8):
                a = math.radians(k * 45 + 22.5)
                s.raw(f'<circle cx="{num(cx + 57 * math.cos(a))}" cy="{num(300 + 57 * math.sin(a))}" r="3.2" '
                      f'fill="#C99A4A" opacity="0.8"/>')
        twice(porthole, x, 64)
    # Ribs between the portholes, curving in at the top.
    for x in (320, 640, 960, 0):
        def rib(cx):
            s.raw(f'<path d="M{cx - 22} 730V200Q{cx - 22} 60 {cx - 90} -10H{cx - 40}Q{cx + 22} 60 {cx + 22} 200V730Z" '
                  f'fill="#2E1C12" stroke="#1C100A" stroke-width="{STROKE}"/>')
        twice(rib, x, 100)
    # A lamp on every other rib, its warm light on the boards.
    for x in (320, 960):
        def lamp(cx):
            glow(s, f"lamp{int(cx)}", "#FFC86A", cx, 170, 120, 0.3)
            s.raw(f'<path d="M{cx - 9} 150H{cx + 9}L{cx + 7} 186H{cx - 7}Z" fill="#E8C46A" stroke="#2A180E" '
                  f'stroke-width="{STROKE}" stroke-linejoin="round"/>')
            s.raw(f'<rect x="{cx - 12}" y="142" width="24" height="9" rx="3" fill="#8A6634" stroke="#2A180E" '
                  f'stroke-width="3"/>')
        twice(lamp, x, 20)
    s._defs.append('<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1A0E08" '
                   'stop-opacity="0"/><stop offset="1" stop-color="#1A0E08" stop-opacity="0.6"/></linearGradient>')
    s.raw(f'<rect y="460" width="{W}" height="260" fill="url(#floor)"/>')
    return s


def gear(s, cx, cy, r, teeth, colours):
    points = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        rr = r if k % 4 in (0, 1) else r * 0.84
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    hub = ellipse(cx, cy, r * 0.3)
    s.cel(polygon(points), colours[0], colours[1], offset=5, stroke=STROKE,
          inside=[f'<path d="{ellipse(cx, cy, r * 0.62)}" fill="none" stroke="{colours[1]}" stroke-width="6"/>'])
    s.cel(hub, colours[1], colours[1], offset=0, stroke=STROKE)


def airship_near():
    s = Sprite("backgrounds/airship/near", W, H,
               "airship background, near layer: a brass steam pipe under the deck beams, a great gear, hanging "
               "ropes and stacked crates, transparent between. 1280 x 720, repeats left to right.")
    # Deck beams across the top and a steam pipe along them.
    s.cel(f"M-10 0H{W + 10}V46H-10Z", "#6E4A30", "#4E321F", offset=5, stroke=STROKE)
    s.cel(f"M-10 70H{W + 10}V96H-10Z", P.BRASS[0], P.BRASS[1], offset=4, stroke=STROKE)
    for x in range(80, W, 320):
        s.cel(rounded_rect(x - 14, 62, 28, 42, 6), P.BRASS[0], P.BRASS[1], offset=3, stroke=STROKE)
        s.line(f"M{x} 46V62", OUTLINE, 4)
    # A great gear, half behind the floor.
    # The works are dim brass and dark wood, so the lit planks of the ground stand in front.
    twice(lambda cx: gear(s, cx, 600, 130, 13, ("#6E5434", "#54402A")), 300, 140)
    twice(lambda cx: gear(s, cx, 520, 70, 9, ("#80643C", "#5E482C")), 470, 80)
    # Hanging ropes.
    for x, length in ((700, 320), (760, 260), (1180, 380)):
        def rope(cx, length=length):
            s.line(f"M{cx} 96V{96 + length}", OUTLINE, 10)
            s.line(f"M{cx} 96V{96 + length}", P.ROPE[1], 5)
            s.cel(ellipse(cx, 96 + length + 8, 10, 12), P.ROPE[0], P.ROPE[1], offset=2, stroke=STROKE)
        twice(rope, x, 20)
    # Crates stacked by the hull.
    for x, y, size in ((900, 600, 110), (1010, 630, 80), (940, 520, 80)):
        def crate(cx, y=y, size=size):
            s.cel(rounded_rect(cx - size / 2, y - size / 2, size, size, 6), "#6E4A2E", "#543822", offset=5, stroke=STROKE,
                  inside=[f'<path d="M{num(cx - size / 2)} {num(y + size / 2)}L{num(cx + size / 2)} {num(y - size / 2)}" '
                          f'stroke="#4A301C" stroke-width="10"/>'])
        twice(crate, x, 60)
    ridge(s, skyline(690, periodic([(1, 0.1, 0.0)])), "#5E3E28", "#4A2F1E", OUTLINE, lift=4)
    return s


def all_sprites():
    sprites = []
    for theme in (Sky, Airship):
        sprites.extend(theme().sprites())
    return sprites + [sky_far(), sky_near(), airship_far(), airship_near()]
