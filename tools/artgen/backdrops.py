"""The two parallax backgrounds of each theme of worlds 2 and 3: `far` (the sky or the back
wall, opaque) and `near` (scenery in front of it, transparent between). Each is 1280 x 720
and repeats left to right: every curve is periodic in 1280 and anything that crosses a side
is drawn again one width over. Distant shapes carry a tinted outline, near ones the house
outline, 4 units wide, as world 1's backgrounds do.
"""
import math
import random

import palette as P
from svgkit import OUTLINE, WHITE, Sprite, ellipse, num, polygon, rounded_rect
from tilesets import glyph

W, H = 1280, 720
STROKE = 4


def periodic(terms):
    """y offset from sine terms (cycles per width, amplitude, phase): repeats every 1280."""
    return lambda x: sum(a * math.sin(2 * math.pi * (c * x / W + p)) for c, a, p in terms)


def skyline(base, shape, step=8):
    """Points of a ridge line across the picture (a little past both sides)."""
    return [(x, base + shape(x)) for x in range(-32, W + 33, step)]


def path_of(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def filled_below(points, bottom=H + 10):
    return path_of(points) + f"L{num(points[-1][0])} {bottom}L{num(points[0][0])} {bottom}Z"


def twice(draw, x, reach):
    """Draws something centred at x, and again one width over where it crosses a side."""
    draw(x)
    if x - reach < 0:
        draw(x + W)
    if x + reach > W:
        draw(x - W)


def ridge(s, points, base, shade, outline, lift=6, stroke=STROKE):
    d = filled_below(points)
    s.raw(f'<path d="{d}" fill="{shade}"/>')
    s.raw(f'<path d="{d}" fill="{base}" transform="translate({lift} {lift + 2})"/>')
    s.raw(f'<path d="{path_of(points)}" fill="none" stroke="{outline}" stroke-width="{stroke}" stroke-linejoin="round"/>')


def sky(s, stops):
    text = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    s._defs.append(f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">{text}</linearGradient>')
    s.raw(f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')


def glow(s, name, colour, cx, cy, r, strength=0.8):
    s._defs.append(f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{colour}" '
                   f'stop-opacity="{strength}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    s.raw(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="url(#{name})"/>')


# ---------------------------------------------------------------------------------------------
def mesa_path(x, top, width_top, width_base, ground=H + 10):
    """A flat-topped butte: steep sides stepping out once where a harder layer juts."""
    a, b = width_top / 2, width_base / 2
    mid = top + (ground - top) * 0.35
    return polygon([(x - b, ground), (x - b * 0.78, mid + 12), (x - a * 1.12, mid), (x - a, top + 8), (x - a + 8, top),
                    (x + a - 8, top), (x + a, top + 8), (x + a * 1.12, mid), (x + b * 0.78, mid + 12), (x + b, ground)])


def desert_far():
    s = Sprite("backgrounds/desert/far", W, H,
               "desert background, far layer: warm sky, a low sun, thin clouds and banded mesas. "
               "1280 x 720, repeats left to right.")
    sky(s, [(0, "#56BDF0"), (0.55, "#B9E4F0"), (0.82, "#FFE6B0"), (1, "#FFD38A")])
    glow(s, "sunglow", "#FFF0B8", 330, 170, 190, 0.85)
    s.cel(ellipse(330, 170, 66), "#FFE27A", "#FFC23F", offset=8, highlight=(306, 146, 22, 12, -30, 0.55), stroke=STROKE)
    for x, y, w in ((620, 120, 220), (980, 90, 160), (120, 260, 180), (1120, 230, 150)):
        def cloud(cx, y=y, w=w):
            s.flat(rounded_rect(cx - w / 2, y, w, 16, 8), WHITE, opacity=0.75)
            s.flat(rounded_rect(cx - w / 3, y - 10, w * 0.55, 14, 7), WHITE, opacity=0.75)
        twice(cloud, x, w / 2)
    # Far mesas, pale with haze.
    far = [(90, 430, 170, 300), (470, 470, 120, 260), (760, 400, 230, 380), (1130, 450, 150, 280)]
    for x, top, wt, wb in far:
        twice(lambda cx, top=top, wt=wt, wb=wb: s.cel(mesa_path(cx, top, wt, wb), "#F4BE96", "#E2A07E", offset=6,
                                                        stroke=STROKE, outline="#D08C70"), x, wb / 2)
    # Nearer mesas, banded sandstone.
    near = [(300, 480, 260, 420), (980, 500, 300, 460)]
    for x, top, wt, wb in near:
        def mesa(cx, top=top, wt=wt, wb=wb):
            d = mesa_path(cx, top, wt, wb)
            bands = []
            for k, y in enumerate(range(top + 30, H, 46)):
                colour = "#F0A972" if k % 2 == 0 else "#D98658"
                bands.append(f'<path d="M{num(cx - wb)} {y}Q{num(cx)} {y - 8} {num(cx + wb)} {y}V{y + 18}'
                             f'Q{num(cx)} {y + 10} {num(cx - wb)} {y + 18}Z" fill="{colour}" opacity="0.8"/>')
            s.cel(d, "#E89763", "#C97650", offset=8, inside=bands, stroke=STROKE, outline="#B5634A")
        twice(mesa, x, wb / 2)
    # The haze where the mesas meet the plain, and the plain's far edge.
    ridge(s, skyline(650, periodic([(2, 10, 0.1), (5, 4, 0.6)])), "#F7D38E", "#E9B774", "#CF9A62", lift=4)
    return s


def saguaro(s, x, ground, height, arms):
    """A big cactus: trunk and arms, shaded, ribbed, outlined."""
    w = height * 0.13
    trunk = rounded_rect(x - w / 2, ground - height, w, height + 20, w / 2)
    parts = []
    for side, up, reach in arms:
        y0 = ground - height * up
        ax = x + side * (w / 2 + reach)
        arm_w = w * 0.8
        top = y0 - height * 0.3
        parts.append(rounded_rect(ax - arm_w / 2, top, arm_w, y0 - top + arm_w / 2, arm_w / 2))
        parts.append(rounded_rect(min(x, ax), y0 - arm_w / 2, abs(ax - x), arm_w, arm_w / 2))
    for d in parts + [trunk]:
        s.cel(d, P.CACTUS[0], P.CACTUS[1], offset=5, stroke=STROKE)
    for dx in (-w * 0.18, w * 0.18):
        s.line(f"M{num(x + dx)} {num(ground - height + w * 0.6)}V{num(ground)}", P.CACTUS[1], 3)


def desert_near():
    s = Sprite("backgrounds/desert/near", W, H,
               "desert background, near layer: dunes, a sandstone arch, a hoodoo and tall cacti, transparent sky. "
               "1280 x 720, repeats left to right.")
    # The arch: two legs of banded rock under a span.
    def arch(cx):
        outer = (f"M{cx - 190} 730L{cx - 176} 420Q{cx - 170} 300 {cx - 60} 285H{cx + 70}Q{cx + 180} 300 {cx + 186} 430"
                 f"L{cx + 196} 730H{cx + 110}L{cx + 104} 470Q{cx + 96} 380 {cx + 10} 376Q{cx - 86} 380 {cx - 96} 470"
                 f"L{cx - 104} 730Z")
        bands = [f'<path d="M{cx - 220} {y}Q{cx} {y - 14} {cx + 220} {y}V{y + 22}Q{cx} {y + 8} {cx - 220} {y + 22}Z" '
                 f'fill="#F5BE8C"/>' for y in range(320, 720, 70)]
        s.cel(outer, "#EBA474", "#D08457", offset=8, inside=bands, stroke=STROKE)
    twice(arch, 820, 200)
    # A hoodoo: a pillar with a cap stone.
    def hoodoo(cx):
        s.cel(f"M{cx - 40} 730L{cx - 30} 520Q{cx - 38} 470 {cx - 20} 440H{cx + 22}Q{cx + 36} 470 {cx + 30} 520L{cx + 44} 730Z",
              P.SANDSTONE_LIGHT, P.SANDSTONE[1], offset=6, stroke=STROKE)
        s.cel(rounded_rect(cx - 50, 412, 100, 34, 14), P.SANDSTONE[0], P.SANDSTONE_RIM, offset=5, stroke=STROKE)
    twice(hoodoo, 380, 60)
    saguaro(s, 150, 650, 250, [(1, 0.55, 34), (-1, 0.42, 30)])
    saguaro(s, 560, 660, 180, [(-1, 0.5, 26)])
    saguaro(s, 1130, 655, 220, [(1, 0.45, 30), (-1, 0.62, 26)])
    # Dunes over the feet of everything.
    ridge(s, skyline(640, periodic([(3, 22, 0.0), (7, 8, 0.3)])), P.SAND[0], P.SAND[1], "#B97A3A", lift=6)
    for k in range(14):
        x = (k * 97 + 30) % W
        s.line(f"M{x} {672 + (k % 3) * 14}q14 -8 28 0", "#D9953F", 3)
    return s


# ---------------------------------------------------------------------------------------------
def tomb_far():
    s = Sprite("backgrounds/tomb/far", W, H,
               "tomb background, far layer: a dim wall of great blocks, panels of carved signs, a painted "
               "frieze and dark doorways. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#22130E"), (1, "#4A2D1F")])
    # Great blocks, faint.
    blocks = []
    for row, y in enumerate(range(0, H, 60)):
        shift = 0 if row % 2 == 0 else -80
        for x in range(shift - 160, W + 160, 160):
            blocks.append(f'<rect x="{x + 3}" y="{y + 3}" width="154" height="54" rx="5"/>')
    s.raw(f'<g fill="#FFFFFF" opacity="0.05">{"".join(blocks)}</g>')
    # A painted frieze along the top: gold, teal and red tiles.
    colours = ("#C9962F", "#1E7F74", "#9E3A2E")
    for k, x in enumerate(range(0, W, 40)):
        s.raw(f'<rect x="{x + 2}" y="40" width="36" height="26" rx="3" fill="{colours[k % 3]}" opacity="0.55"/>')
    s.raw(f'<rect x="0" y="36" width="{W}" height="4" fill="#C9962F" opacity="0.5"/><rect x="0" y="66" width="{W}" '
          f'height="4" fill="#C9962F" opacity="0.5"/>')
    # Carved panels with rows of signs, and doorways between them.
    kinds = ("eye", "bird", "water", "reed", "sun", "beetle")
    for p, x in enumerate((80, 720)):
        s.raw(f'<rect x="{x}" y="130" width="300" height="330" rx="10" fill="#5A3826" opacity="0.7" '
              f'stroke="#6E4530" stroke-width="{STROKE}"/>')
        rng = random.Random(f"tomb-panel-{p}")
        for row in range(6):
            for col in range(7):
                kind = kinds[rng.randrange(len(kinds))]
                s.raw(f'<g opacity="0.7">{glyph(kind, x + 30 + col * 40, 165 + row * 52, "#2A170E", "#8A5C3A")}</g>')
    for x in (520, 1160):
        def door(cx):
            s.raw(f'<path d="M{cx - 70} 720V330L{cx - 56} 300H{cx + 56}L{cx + 70} 330V720Z" fill="#140A06" '
                  f'stroke="#6E4530" stroke-width="{STROKE}"/>')
            s.raw(f'<rect x="{cx - 90}" y="282" width="180" height="26" rx="4" fill="#6E4530"/>')
        twice(door, x, 90)
    s._defs.append('<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#140A06" '
                   'stop-opacity="0"/><stop offset="1" stop-color="#140A06" stop-opacity="0.75"/></linearGradient>')
    s.raw(f'<rect y="480" width="{W}" height="240" fill="url(#floor)"/>')
    return s


def tomb_near():
    s = Sprite("backgrounds/tomb/near", W, H,
               "tomb background, near layer: papyrus columns with painted bands and carved signs, jars and "
               "drifted sand, transparent between. 1280 x 720, repeats left to right.")
    def column(cx):
        shaft = f"M{cx - 46} 660L{cx - 40} 170H{cx + 40}L{cx + 46} 660Z"
        bands = [f'<rect x="{cx - 60}" y="{y}" width="120" height="10" fill="{c}"/>'
                 for y, c in ((200, "#1E9C8D"), (214, P.GOLD[0]), (228, "#B8402F"))]
        # A shade darker than the tomb's blocks, so the columns stay behind the ground.
        s.cel(shaft, "#9E6F45", "#76502F", offset=10, inside=bands, stroke=STROKE)
        for k, kind in enumerate(("eye", "bird", "reed", "water", "sun")):
            s.raw(glyph(kind, cx - 4, 290 + k * 64, "#5A3620", "#D7A467"))
        # The papyrus capital flaring out, and the abacus on it.
        s.cel(f"M{cx - 40} 176Q{cx - 92} 150 {cx - 84} 108H{cx + 84}Q{cx + 92} 150 {cx + 40} 176Z", "#D9A766", "#A97A40",
              offset=5, stroke=STROKE, inside=[f'<path d="M{cx - 50} 110L{cx - 30} 170M{cx} 110V172M{cx + 50} 110'
                                              f'L{cx + 30} 170" stroke="#8F6039" stroke-width="3"/>'])
        s.cel(rounded_rect(cx - 76, 80, 152, 30, 6), "#C89A5E", "#9C7745", offset=4, stroke=STROKE)
        s.cel(rounded_rect(cx - 64, 650, 128, 40, 8), "#C89A5E", "#9C7745", offset=4, stroke=STROKE)
    twice(column, 170, 100)
    twice(column, 810, 100)
    # Jars by the walls.
    for x, h in ((420, 110), (1010, 90), (1080, 70)):
        def jar(cx, h=h):
            body = (f"M{cx - 16} {690 - h}H{cx + 16}Q{cx + 44} {690 - h * 0.7} {cx + 36} {690 - h * 0.25}"
                    f"Q{cx + 26} 690 {cx} 690Q{cx - 26} 690 {cx - 36} {690 - h * 0.25}Q{cx - 44} {690 - h * 0.7} "
                    f"{cx - 16} {690 - h}Z")
            s.cel(body, "#C9744A", "#9C5334", offset=6, stroke=STROKE,
                  inside=[f'<rect x="{cx - 50}" y="{num(690 - h * 0.62)}" width="100" height="8" fill="#1E9C8D"/>'],
                  highlight=(cx - 18, 690 - h * 0.55, 6, 12, 10, 0.35))
            s.cel(rounded_rect(cx - 22, 682 - h, 44, 12, 5), "#C9744A", "#9C5334", offset=3, stroke=STROKE)
        twice(jar, x, 50)
    ridge(s, skyline(670, periodic([(4, 14, 0.2), (9, 5, 0.7)])), P.SAND[0], P.SAND[1], "#9A6A34", lift=5)
    return s


# ---------------------------------------------------------------------------------------------
def peaks(base, teeth, seed):
    """A mountain line of sharp peaks (x, height) that repeats every width."""
    def y(x):
        best = 0.0
        for px, ph, pw in teeth:
            for shift in (-W, 0, W):
                d = abs(x - px - shift)
                best = max(best, ph * max(0.0, 1 - d / pw))
        return base - best
    return [(x, y(x)) for x in range(-32, W + 33, 4)]


def snow_caps(s, points, teeth, cap, colour_line):
    """White caps on each peak: the top `cap` fraction of its height, with a jagged lower edge."""
    for px, ph, pw in teeth:
        for shift in (-W, 0, W):
            cx = px + shift
            if cx + pw < -40 or cx - pw > W + 40:
                continue
            top = [(x, y) for x, y in points if abs(x - cx) <= pw * cap]
            if len(top) < 3:
                continue
            lower = top[0][1]
            jag = []
            n = 6
            for k in range(n + 1):
                x = top[-1][0] - (top[-1][0] - top[0][0]) * k / n
                jag.append((x, lower + (14 if k % 2 else 0)))
            d = path_of(top) + "L" + "L".join(f"{num(x)} {num(y)}" for x, y in jag) + "Z"
            s.cel(d, WHITE, "#CFE0F5", offset=4, stroke=3, outline=colour_line)


def snowfield_far():
    s = Sprite("backgrounds/snowfield/far", W, H,
               "snowfield background, far layer: a clear cold sky, a pale sun, snow-capped mountains and falling "
               "snow. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#6FC2F4"), (0.6, "#BFE6FB"), (1, "#EEF9FF")])
    glow(s, "sunglow", "#FFFFFF", 1000, 140, 150, 0.8)
    s.cel(ellipse(1000, 140, 48), "#FFF6D0", "#FFE08A", offset=6, stroke=STROKE)
    teeth = [(80, 250, 190), (360, 310, 230), (640, 220, 170), (900, 330, 240), (1180, 260, 200)]
    back = peaks(600, teeth, 1)
    s.raw(f'<path d="{filled_below(back)}" fill="#A9BCE4"/>')
    s.raw(f'<path d="{filled_below(back)}" fill="#C2D2F0" transform="translate(-6 0)"/>')
    s.raw(f'<path d="{path_of(back)}" fill="none" stroke="#7F95C6" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    snow_caps(s, back, teeth, 0.42, "#7F95C6")
    teeth2 = [(220, 170, 200), (520, 210, 220), (790, 150, 170), (1060, 200, 230)]
    front = peaks(680, teeth2, 2)
    s.raw(f'<path d="{filled_below(front)}" fill="#8EA6D8"/>')
    s.raw(f'<path d="{filled_below(front)}" fill="#A4B9E4" transform="translate(-6 0)"/>')
    s.raw(f'<path d="{path_of(front)}" fill="none" stroke="#6F86B8" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    snow_caps(s, front, teeth2, 0.5, "#6F86B8")
    ridge(s, skyline(650, periodic([(2, 10, 0.0), (5, 5, 0.4)])), "#F4F9FF", "#D3E2F4", "#9FB6DA", lift=4)
    rng = random.Random("snowfield-flakes")
    flakes = "".join(f'<circle cx="{num(rng.uniform(0, W))}" cy="{num(rng.uniform(0, 560))}" '
                     f'r="{num(rng.uniform(2, 4.5))}"/>' for _ in range(90))
    s.raw(f'<g fill="#FFFFFF" opacity="0.8">{flakes}</g>')
    return s


def pine(s, x, ground, height):
    w = height * 0.42
    s.cel(rounded_rect(x - 10, ground - 40, 20, 60, 4), P.BARK[0], P.BARK[1], offset=4, stroke=STROKE)
    for k in range(4):
        bottom = ground - 30 - k * height * 0.2
        half = w * (1 - k * 0.2)
        apex = bottom - height * 0.36
        s.cel(f"M{num(x - half)} {num(bottom)}Q{num(x)} {num(bottom + 12)} {num(x + half)} {num(bottom)}L{num(x)} {num(apex)}Z",
              P.PINE[0], P.PINE[1], offset=6, stroke=STROKE)
        cap = f"M{num(x - half * 0.5)} {num(apex + (bottom - apex) * 0.52)}Q{num(x)} {num(apex + (bottom - apex) * 0.62)} " \
              f"{num(x + half * 0.5)} {num(apex + (bottom - apex) * 0.52)}L{num(x)} {num(apex)}Z"
        s.cel(cap, P.SNOW[0], P.SNOW[1], offset=3, stroke=3)


def snowfield_near():
    s = Sprite("backgrounds/snowfield/near", W, H,
               "snowfield background, near layer: snow-laden pines and drifts, transparent sky. "
               "1280 x 720, repeats left to right.")
    for x, ground, h in ((110, 640, 300), (260, 660, 200), (700, 650, 340), (860, 670, 220), (1150, 650, 260)):
        twice(lambda cx, ground=ground, h=h: pine(s, cx, ground, h), x, h * 0.45)
    ridge(s, skyline(640, periodic([(3, 18, 0.1), (8, 6, 0.5)])), P.SNOW[0], P.SNOW[1], "#8FA9CF", lift=6)
    for k in range(12):
        x = (k * 113 + 40) % W
        s.line(f"M{x} {676 + (k % 3) * 12}h18", "#BCD3EE", 3)
    return s


# ---------------------------------------------------------------------------------------------
def hanging(points_x, top, lengths, width):
    return [polygon([(x - width, top), (x + width, top), (x, top + lengths[k % len(lengths)])])
            for k, x in enumerate(points_x)]


def icecave_far():
    s = Sprite("backgrounds/icecave/far", W, H,
               "ice cave background, far layer: deep blue rock, stalactites and stalagmites, faintly glowing "
               "crystals. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#0E1834"), (0.5, "#17295A"), (1, "#1F3A70")])
    glow(s, "light1", "#6FD6FF", 320, 380, 260, 0.35)
    glow(s, "light2", "#B89CFF", 980, 330, 240, 0.3)
    # Stalactites from the roof and stalagmites from the floor, in two depths.
    for depth, (colour, line, lift) in enumerate((("#1B2F5E", "#2B4A86", 0), ("#223B72", "#35599C", 40))):
        rng = random.Random(f"icecave-far-{depth}")
        xs = list(range(-20 + depth * 40, W + 20, 80))
        for x in xs:
            length = rng.uniform(80, 200) - lift
            w = rng.uniform(26, 40)
            s.raw(f'<path d="M{x - w} -5L{x + w} -5L{num(x + rng.uniform(-6, 6))} {num(length)}Z" fill="{colour}" '
                  f'stroke="{line}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
            height = rng.uniform(70, 170) - lift
            s.raw(f'<path d="M{x + 40 - w} 725L{x + 40 + w} 725L{num(x + 40 + rng.uniform(-6, 6))} {num(720 - height)}Z" '
                  f'fill="{colour}" stroke="{line}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
    rng = random.Random("icecave-crystals")
    for _ in range(14):
        x, y, size = rng.uniform(40, W - 40), rng.uniform(220, 560), rng.uniform(18, 34)
        colour = "#5FB4E2" if rng.random() < 0.6 else "#8C6CE0"
        s.raw(f'<path d="{polygon([(x - size * 0.4, y), (x, y - size), (x + size * 0.4, y), (x, y + size * 0.3)])}" '
              f'fill="{colour}" opacity="0.45"/>')
    return s


def icecave_near():
    s = Sprite("backgrounds/icecave/near", W, H,
               "ice cave background, near layer: icicles from the roof, columns of ice and crystal clusters, "
               "transparent between. 1280 x 720, repeats left to right.")
    # Icicles all along the roof.
    roof = skyline(30, periodic([(5, 10, 0.2), (11, 5, 0.6)]))
    d = path_of(roof) + f"L{W + 32} -10L-32 -10Z"
    s.raw(f'<path d="{d}" fill="{P.ICE[1]}"/>')
    s.raw(f'<path d="{d}" fill="{P.ICE[0]}" transform="translate(0 -6)"/>')
    for k, shape in enumerate(hanging(range(10, W, 54), 24, (70, 40, 110, 55, 85, 35), 14)):
        s.cel(shape, P.ICE_LIGHT, P.ICE[1], offset=4, stroke=STROKE)
    s.raw(f'<path d="{path_of(roof)}" fill="none" stroke="{OUTLINE}" stroke-width="{STROKE}"/>')
    # Columns where an icicle met the floor.
    def column(cx):
        shape = (f"M{cx - 60} 730Q{cx - 20} 600 {cx - 26} 420Q{cx - 34} 250 {cx - 70} 20H{cx + 70}Q{cx + 34} 250 "
                 f"{cx + 26} 420Q{cx + 20} 600 {cx + 60} 730Z")
        s.cel(shape, P.ICE[0], P.ICE[1], offset=10, stroke=STROKE, opacity=0.85,
              inside=[f'<path d="M{cx - 14} 80Q{cx - 8} 300 {cx - 12} 640" stroke="{WHITE}" stroke-width="8" '
                      f'fill="none" opacity="0.6"/>'])
    twice(column, 420, 80)
    twice(column, 1060, 80)
    # Crystal clusters on the floor.
    for x, scale, colours in ((160, 1.2, P.CRYSTAL_VIOLET), (640, 1.0, P.CRYSTAL), (820, 0.8, P.CRYSTAL_VIOLET),
                              (1220, 1.1, P.CRYSTAL)):
        def cluster(cx, scale=scale, colours=colours):
            for dx, h, lean in ((-34, 90, -14), (30, 100, 12), (0, 150, 0)):
                x0, w = cx + dx * scale, 24 * scale
                top = 700 - h * scale
                s.cel(polygon([(x0 - w, 705), (x0 - w * 0.8 + lean, top + h * scale * 0.25), (x0 + lean * 1.2, top),
                               (x0 + w * 0.8 + lean, top + h * scale * 0.25), (x0 + w, 705)]),
                      colours[0], colours[1], offset=5, stroke=STROKE)
                s.line(f"M{num(x0 - w * 0.3 + lean * 0.5)} {num(top + h * scale * 0.35)}L{num(x0 + lean)} {num(top + 12)}",
                       WHITE, 4, opacity=0.7)
        twice(cluster, x, 70)
    ridge(s, skyline(680, periodic([(4, 10, 0.3), (9, 4, 0.1)])), "#2E4C86", "#1F3566", "#4B6FB0", lift=5)
    return s


def all_sprites():
    return [desert_far(), desert_near(), tomb_far(), tomb_near(), snowfield_far(), snowfield_near(), icecave_far(),
            icecave_near()]
