"""The two parallax backgrounds of each theme of worlds 4 and 5: `far` (the sky or the back wall,
opaque) and `near` (scenery in front of it, transparent between), drawn as backdrops.py draws
those of worlds 2 and 3: 1280 x 720, repeating left to right, distant shapes outlined in a
colour tinted towards the sky, near ones in the house outline. The near layers stay darker and
greyer than the tiles, so the ground, the hero and the enemies read in front of them.
"""
import math
import random

import palette as P
from backdrops import H, STROKE, W, filled_below, glow, path_of, periodic, ridge, skyline, sky, twice
from svgkit import OUTLINE, WHITE, Sprite, ellipse, num, polygon, rounded_rect


def stars(s, seed, count, top, bottom, colour="#FFFFFF", opacity=0.8):
    rng = random.Random(seed)
    dots = "".join(f'<circle cx="{num(rng.uniform(4, W - 4))}" cy="{num(rng.uniform(top, bottom))}" '
                   f'r="{num(rng.uniform(1.2, 3.0))}"/>' for _ in range(count))
    s.raw(f'<g fill="{colour}" opacity="{num(opacity)}">{dots}</g>')


def fireflies(s, seed, count, top, bottom):
    """Small glowing dots, each in a soft halo."""
    s._defs.append('<radialGradient id="firefly" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF3A0" '
                   'stop-opacity="0.7"/><stop offset="1" stop-color="#FFF3A0" stop-opacity="0"/></radialGradient>')
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(20, W - 20), rng.uniform(top, bottom)
        s.raw(f'<circle cx="{num(x)}" cy="{num(y)}" r="16" fill="url(#firefly)"/>')
        s.raw(f'<circle cx="{num(x)}" cy="{num(y)}" r="3" fill="{P.FIREFLY}"/>')


def conifer_line(s, base, shape, count, seed, colour, outline, height=(70, 130), width=(26, 40)):
    """A row of pointed trees standing on a ridge line; the ones that cross a side are drawn
    again one width over."""
    rng = random.Random(seed)
    step = W / count
    for k in range(count):
        x = k * step + rng.uniform(-step * 0.3, step * 0.3)
        h, w = rng.uniform(*height), rng.uniform(*width)
        def tree(cx, h=h, w=w):
            ground = base + shape(cx % W) + 20
            pts = [(cx - w, ground), (cx - w * 0.55, ground - h * 0.45), (cx - w * 0.75, ground - h * 0.42),
                   (cx, ground - h), (cx + w * 0.75, ground - h * 0.42), (cx + w * 0.55, ground - h * 0.45),
                   (cx + w, ground)]
            s.raw(f'<path d="{polygon(pts)}" fill="{colour}" stroke="{outline}" stroke-width="{STROKE}" '
                  f'stroke-linejoin="round"/>')
        twice(tree, x, w)


# ---------------------------------------------------------------------------------------------
def forest_far():
    s = Sprite("backgrounds/forest/far", W, H,
               "forest background, far layer: a dusk sky from indigo to orange, the first stars, a setting sun "
               "and two rows of wooded hills. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#2E2A66"), (0.35, "#6A4C96"), (0.62, "#D8738E"), (0.8, "#FFAE6E"), (1, "#FFC98A")])
    stars(s, "forest-stars", 40, 10, 240)
    glow(s, "sunglow", "#FFE0A0", 860, 500, 260, 0.8)
    s.cel(ellipse(860, 500, 70), "#FFE08A", "#FFB45C", offset=7, stroke=STROKE, outline="#E98A6A")
    # A thin moon high on the left.
    s.raw('<path d="M388 92A42 42 0 1 0 440 146A34 34 0 1 1 388 92Z" fill="#FFF4D8" stroke="#B8A6D8" stroke-width="4"/>')
    back = periodic([(2, 18, 0.15), (5, 8, 0.6)])
    # Dark silhouettes against the glow, so the purple and blue enemies stand out in front.
    ridge(s, skyline(530, back), "#5E4A84", "#52407A", "#43346A", lift=4)
    conifer_line(s, 530, back, 26, "forest-far-trees", "#52407A", "#43346A")
    front = periodic([(3, 14, 0.4), (7, 6, 0.1)])
    ridge(s, skyline(610, front), "#342A52", "#2C2348", "#201A38", lift=4)
    conifer_line(s, 610, front, 20, "forest-near-trees", "#2C2348", "#201A38", height=(110, 180), width=(34, 52))
    ridge(s, skyline(672, periodic([(4, 8, 0.2), (9, 3, 0.7)])), "#241C3A", "#1E1732", "#161128", lift=3)
    return s


def broadleaf(s, x, ground, height, crown):
    """A big dusky tree: a trunk with roots, a few boughs and a cloud of leaves."""
    trunk_w = height * 0.11
    trunk = (f"M{num(x - trunk_w * 1.6)} {num(ground + 20)}Q{num(x - trunk_w * 0.6)} {num(ground - 20)} "
             f"{num(x - trunk_w * 0.5)} {num(ground - height * 0.5)}L{num(x - trunk_w * 0.4)} {num(ground - height)}"
             f"H{num(x + trunk_w * 0.4)}L{num(x + trunk_w * 0.5)} {num(ground - height * 0.5)}"
             f"Q{num(x + trunk_w * 0.6)} {num(ground - 20)} {num(x + trunk_w * 1.6)} {num(ground + 20)}Z")
    s.cel(trunk, "#5E4660", "#4A3650", offset=6, stroke=STROKE,
          inside=[f'<path d="M{num(x - trunk_w * 0.15)} {num(ground - height * 0.9)}Q{num(x + 4)} {num(ground - height * 0.5)} '
                  f'{num(x - trunk_w * 0.1)} {num(ground - 30)}" stroke="#4A3650" stroke-width="4" fill="none"/>'])
    top = ground - height
    lobes = [(x + dx * crown, top + dy * crown, r * crown) for dx, dy, r in
             ((-0.9, 0.15, 0.55), (0.9, 0.2, 0.55), (-0.4, -0.3, 0.6), (0.45, -0.25, 0.62), (0, 0.25, 0.7),
              (-0.05, -0.55, 0.5))]
    s.blob(lobes, "#386A5A", "#2A5246", offset=8, highlight=(x - crown * 0.5, top - crown * 0.5, crown * 0.3,
                                                            crown * 0.12, -20, 0.08), stroke=STROKE)


def forest_near():
    s = Sprite("backgrounds/forest/near", W, H,
               "forest background, near layer: big broadleaf trees, ferny undergrowth and fireflies in the dusk, "
               "transparent sky. 1280 x 720, repeats left to right.")
    for x, ground, height, crown in ((140, 660, 420, 150), (620, 670, 360, 130), (1010, 660, 460, 160)):
        twice(lambda cx, ground=ground, height=height, crown=crown: broadleaf(s, cx, ground, height, crown), x,
              crown * 1.6)
    # Bushes along the foot of the trees.
    bushes = [(x, 650 + 18 * math.sin(x / 97.0), 44 + 18 * ((x * 7) % 5) / 5) for x in range(0, W, 80)]
    for x, y, r in bushes:
        twice(lambda cx, y=y, r=r: s.blob([(cx - r * 0.7, y + r * 0.2, r * 0.7), (cx + r * 0.6, y + r * 0.25, r * 0.65),
                                           (cx, y - r * 0.1, r * 0.8)], "#35604F", "#2A4E41", offset=5, stroke=STROKE),
              x, r * 1.5)
    ridge(s, skyline(688, periodic([(5, 8, 0.1), (11, 3, 0.5)])), "#2F5243", "#264438", OUTLINE, lift=4)
    fireflies(s, "forest-fireflies", 16, 330, 620)
    return s


# ---------------------------------------------------------------------------------------------
def woodfort_far():
    s = Sprite("backgrounds/woodfort/far", W, H,
               "wooden fort background, far layer: the inside of a hollow tree, its grain curving round knots, "
               "knot holes open to the dusk and shafts of light. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#2C1A14"), (0.5, "#432819"), (1, "#54331F")])
    # The grain: long strands that sway, bowing round the knots.
    rng = random.Random("woodfort-grain")
    knots = [(250, 300), (700, 180), (1050, 430)]
    strands = []
    # Fifty strands across, so the spacing is the same over the picture's sides.
    for x0 in (12.8 + 25.6 * k for k in range(50)):
        pts = []
        for y in range(-10, H + 11, 20):
            dx = 6 * math.sin(y / 70.0 + x0 * 0.05)
            for kx, ky in knots:
                d = math.hypot(x0 - kx, y - ky)
                if d < 120:
                    dx += (x0 - kx) / max(abs(x0 - kx), 1) * (120 - d) * 0.25
            pts.append((x0 + dx, y))
        strands.append(f'<path d="{path_of(pts)}"/>')
    s.raw(f'<g fill="none" stroke="#6B4428" stroke-width="3" opacity="0.55">{"".join(strands)}</g>')
    for kx, ky in knots:
        s.raw(f'<ellipse cx="{kx}" cy="{ky}" rx="34" ry="46" fill="#3A2214" stroke="#6B4428" stroke-width="{STROKE}"/>')
    # Two holes in the trunk, open to the dusk outside, and the light that falls through them.
    for hx, hy, r in ((460, 120, 46), (1160, 90, 38)):
        def hole(cx, hy=hy, r=r):
            s.raw(f'<path d="M{cx - r * 0.6} {hy}L{cx - r * 2.6} {H}H{cx + r * 3.4}L{cx + r * 0.6} {hy}Z" fill="#FFC98A" '
                  f'opacity="0.10"/>')
            s.raw(f'<ellipse cx="{cx}" cy="{hy}" rx="{r}" ry="{r * 1.2}" fill="#D8738E" stroke="#7A4C30" '
                  f'stroke-width="{STROKE * 2}"/>')
            s.raw(f'<ellipse cx="{cx + r * 0.2}" cy="{hy + r * 0.45}" rx="{r * 0.7}" ry="{r * 0.5}" fill="#FFAE6E"/>')
        twice(hole, hx, r * 3.4)
    s._defs.append('<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1C100A" '
                   'stop-opacity="0"/><stop offset="1" stop-color="#1C100A" stop-opacity="0.7"/></linearGradient>')
    s.raw(f'<rect y="460" width="{W}" height="260" fill="url(#floor)"/>')
    return s


def woodfort_near():
    s = Sprite("backgrounds/woodfort/near", W, H,
               "wooden fort background, near layer: posts and beams of the fort's frame, braces, a hoist, "
               "hanging lanterns and sacks, transparent between. 1280 x 720, repeats left to right.")
    wood, wood_shade = "#66422B", "#4E321F"
    # A beam across the top, all the way round.
    s.cel(f"M-10 70H{W + 10}V112H-10Z", wood, wood_shade, offset=5, stroke=STROKE,
          inside=[f'<path d="M-10 92H{W + 10}" stroke="{wood_shade}" stroke-width="3"/>'])
    for x in (180, 820):
        def frame(cx):
            s.cel(rounded_rect(cx - 30, 40, 60, 700, 8), wood, wood_shade, offset=6, stroke=STROKE,
                  inside=[f'<path d="M{cx - 8} 60V720" stroke="{wood_shade}" stroke-width="3"/>'])
            for side in (-1, 1):
                brace = polygon([(cx + side * 28, 250), (cx + side * 28, 290), (cx + side * 160, 112),
                                 (cx + side * 120, 112)])
                s.cel(brace, wood, wood_shade, offset=4, stroke=STROKE)
            for y in (150, 420):
                s.flat(ellipse(cx, y, 6), P.NAIL)
        twice(frame, x, 170)
    # A hoist: a rope from a pulley on the beam with a bucket at its end, well above the floor
    # (nothing in a pit should look like a way up or a place to stand).
    def hoist(cx):
        s.cel(ellipse(cx, 124, 16), P.IRON[0], P.IRON[1], offset=2, stroke=STROKE)
        s.line(f"M{cx} 124V392", "#C9A66B", 6)
        s.line(f"M{cx} 124V392", OUTLINE, 2)
        s.cel(f"M{cx - 28} 396H{cx + 28}L{cx + 22} 452H{cx - 22}Z", wood, wood_shade, offset=3, stroke=STROKE,
              inside=[f'<rect x="{cx - 40}" y="{y}" width="80" height="7" fill="{P.IRON[1]}"/>' for y in (408, 436)])
    twice(hoist, 500, 40)
    # Lanterns hanging from the beam.
    s._defs.append('<radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFC266" '
                   'stop-opacity="0.55"/><stop offset="1" stop-color="#FFC266" stop-opacity="0"/></radialGradient>')
    for x, drop in ((360, 170), (640, 120), (1080, 200)):
        def lantern(cx, drop=drop):
            y = 112 + drop
            s.line(f"M{cx} 112V{y - 30}", OUTLINE, 4)
            s.raw(f'<circle cx="{cx}" cy="{y}" r="90" fill="url(#lamp)"/>')
            s.cel(rounded_rect(cx - 18, y - 24, 36, 46, 8), "#FFD77A", "#E0A040", offset=4, stroke=STROKE)
            s.cel(f"M{cx - 24} {y - 22}L{cx - 12} {y - 36}H{cx + 12}L{cx + 24} {y - 22}Z", P.IRON[0], P.IRON[1],
                  offset=3, stroke=STROKE)
            s.cel(rounded_rect(cx - 22, y + 20, 44, 10, 4), P.IRON[0], P.IRON[1], offset=2, stroke=STROKE)
        twice(lantern, x, 100)
    # Sacks along the floor: round-topped, so none of them looks like a step in a pit.
    for x, kind in ((330, "sack"), (960, "sack"), (1180, "sack")):
        def thing(cx, kind=kind):
            if kind == "barrel":
                s.cel(f"M{cx - 40} 720Q{cx - 50} 660 {cx - 40} 600H{cx + 40}Q{cx + 50} 660 {cx + 40} 720Z", "#74503A",
                      wood_shade, offset=5, stroke=STROKE,
                      inside=[f'<rect x="{cx - 60}" y="{y}" width="120" height="10" fill="{P.IRON[1]}"/>' for y in (618, 690)])
            else:
                s.cel(f"M{cx - 44} 720Q{cx - 52} 650 {cx - 16} 640L{cx - 24} 622H{cx + 24}L{cx + 16} 640"
                      f"Q{cx + 52} 650 {cx + 44} 720Z", "#B59A72", "#8E7656", offset=5, stroke=STROKE)
        twice(thing, x, 60)
    ridge(s, skyline(712, periodic([(6, 3, 0.2)])), "#3E2619", "#321E14", OUTLINE, lift=3)
    return s


# ---------------------------------------------------------------------------------------------
def beach_far():
    s = Sprite("backgrounds/beach/far", W, H,
               "beach background, far layer: a bright sky with clouds, the sun, the sea to the horizon with its "
               "waves, an island with palms and a lighthouse. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#3FAAF0"), (0.45, "#8FD2F6"), (0.62, "#D8F3FC"), (1, "#D8F3FC")])
    glow(s, "sunglow", "#FFFFFF", 1040, 120, 170, 0.8)
    s.cel(ellipse(1040, 120, 54), "#FFF2A0", "#FFD34A", offset=6, stroke=STROKE, outline="#F0B040")
    for x, y, w in ((220, 150, 1.0), (600, 90, 0.8), (860, 230, 0.7), (1240, 260, 0.6)):
        def cloud(cx, y=y, w=w):
            s.blob([(cx - 60 * w, y + 10 * w, 34 * w), (cx, y - 8 * w, 48 * w), (cx + 64 * w, y + 12 * w, 30 * w)],
                   WHITE, "#D3E9F8", offset=4, stroke=STROKE)
        twice(cloud, x, 110 * w)
    horizon = 440
    # The island, low on the horizon, with palms and a lighthouse.
    def island(cx):
        s.cel(f"M{cx - 170} {horizon + 4}Q{cx - 90} {horizon - 50} {cx} {horizon - 56}Q{cx + 100} {horizon - 52} "
              f"{cx + 180} {horizon + 4}Z", "#9CCB8E", "#7DB07A", offset=4, stroke=STROKE, outline="#6AA0B8")
        for dx, lean in ((-70, -8), (-40, 6)):
            bx = cx + dx
            s.line(f"M{bx} {horizon - 40}Q{bx + lean} {horizon - 80} {bx + lean * 2} {horizon - 110}", "#6AA0B8", 5)
            for a in (-150, -110, -60, -20):
                r = math.radians(a)
                tx, ty = bx + lean * 2 + 30 * math.cos(r), horizon - 110 + 18 * math.sin(r) + 12
                s.line(f"M{bx + lean * 2} {horizon - 110}Q{num((bx + lean * 2 + tx) / 2)} {horizon - 124} {num(tx)} {num(ty)}",
                       "#6AA0B8", 5)
        lx = cx + 70
        s.cel(f"M{lx - 16} {horizon - 50}L{lx - 10} {horizon - 150}H{lx + 10}L{lx + 16} {horizon - 50}Z", WHITE, "#D3E0EE",
              offset=3, stroke=3, outline="#6AA0B8",
              inside=[f'<rect x="{lx - 20}" y="{horizon - 120}" width="40" height="20" fill="#F28A80"/>',
                      f'<rect x="{lx - 20}" y="{horizon - 80}" width="40" height="18" fill="#F28A80"/>'])
        s.cel(rounded_rect(lx - 14, horizon - 172, 28, 24, 6), "#FFE89A", "#F0C050", offset=2, stroke=3, outline="#6AA0B8")
    twice(island, 420, 180)
    # The sea: a light turquoise, a little deeper towards the shore, with rows of little wave
    # crests; lighter and greener than the blue of the water in the pits and of the fish.
    s._defs.append('<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8ADCE6"/>'
                   '<stop offset="1" stop-color="#52BCD2"/></linearGradient>')
    s.raw(f'<rect x="0" y="{horizon}" width="{W}" height="{H - horizon}" fill="url(#sea)"/>')
    s.raw(f'<path d="M0 {horizon}H{W}" stroke="#4FA6C4" stroke-width="{STROKE}"/>')
    rng = random.Random("beach-waves")
    crests = []
    for row, y in enumerate(range(horizon + 26, H, 36)):
        size = 10 + row * 4
        for k in range(0, W, 90 + row * 10):
            x = min(k + rng.uniform(0, 60), W - size - 4)
            crests.append(f"M{num(x)} {y}q{num(size / 2)} {num(-size * 0.45)} {num(size)} 0")
    s.raw(f'<path d="{"".join(crests)}" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" '
          f'opacity="0.75"/>')
    return s


def palm(s, x, ground, height, lean):
    """A palm: a curved, ringed trunk and a crown of drooping fronds."""
    top = (x + lean, ground - height)
    trunk = (f"M{x - 16} {ground + 20}Q{num(x + lean * 0.2 - 14)} {num(ground - height * 0.5)} {num(top[0] - 8)} {num(top[1])}"
             f"H{num(top[0] + 8)}Q{num(x + lean * 0.2 + 14)} {num(ground - height * 0.5)} {x + 16} {ground + 20}Z")
    rings = [f'<path d="M{num(x + lean * t * t - 30)} {num(ground - height * t)}h60" stroke="#8C6A48" stroke-width="4"/>'
             for t in (0.15, 0.3, 0.45, 0.6, 0.75, 0.9)]
    s.cel(trunk, "#B48C62", "#8C6A48", offset=4, stroke=STROKE, inside=rings)
    for angle, length in ((-170, 130), (-140, 150), (-100, 110), (-70, 120), (-35, 150), (-5, 130), (-120, 90)):
        a = math.radians(angle)
        tip = (top[0] + length * math.cos(a), top[1] + length * math.sin(a) + length * 0.45)
        mid = (top[0] + length * 0.5 * math.cos(a), top[1] + length * 0.5 * math.sin(a) - 14)
        nx, ny = -math.sin(a), math.cos(a)
        w = 16
        d = (f"M{num(top[0])} {num(top[1])}Q{num(mid[0] + nx * w)} {num(mid[1] + ny * w)} {num(tip[0])} {num(tip[1])}"
             f"Q{num(mid[0] - nx * w * 0.4)} {num(mid[1] - ny * w * 0.4)} {num(top[0])} {num(top[1])}Z")
        s.cel(d, "#4E9E5A", "#377A46", offset=3, stroke=STROKE)
    for dx in (-10, 8):
        s.cel(ellipse(top[0] + dx, top[1] + 8, 9), "#8C6A48", "#6A4E36", offset=2, stroke=3)


def beach_near():
    s = Sprite("backgrounds/beach/near", W, H,
               "beach background, near layer: tall palms leaning over the sea, transparent sky. "
               "1280 x 720, repeats left to right.")
    # The palms stand below the picture: nothing sandy at its foot, so that a pit in the
    # ground shows the sea and reads as one.
    for x, ground, height, lean in ((120, 740, 420, 60), (560, 740, 340, -50), (1160, 740, 380, 40)):
        twice(lambda cx, ground=ground, height=height, lean=lean: palm(s, cx, ground, height, lean), x, 180)
    # Gulls gliding high over the water.
    for x, y, size in ((330, 170, 1.0), (380, 205, 0.8), (860, 120, 0.9), (1230, 230, 0.7)):
        twice(lambda cx, y=y, size=size: s.line(f"M{num(cx - 22 * size)} {num(y)}q{num(11 * size)} {num(-12 * size)} "
                                                f"{num(22 * size)} 0q{num(11 * size)} {num(-12 * size)} {num(22 * size)} 0",
                                                "#4A5A78", 4), x, 24)
    return s


# ---------------------------------------------------------------------------------------------
def seacave_far():
    s = Sprite("backgrounds/seacave/far", W, H,
               "sea cave background, far layer: dark wet rock, the cave's mouth open on the bright sea and sky, "
               "rippling light on the walls and hanging rock. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#0C2630"), (0.55, "#123A46"), (1, "#184A56")])
    # The mouth of the cave: the sky and sea seen through an arch.
    mouth = "M560 720L590 470Q600 250 760 230Q930 240 950 460L990 720Z"
    s._defs.append('<clipPath id="mouth"><path d="' + mouth + '"/></clipPath>')
    s._defs.append('<linearGradient id="outside" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD8F6"/>'
                   '<stop offset="0.62" stop-color="#D8F3FC"/><stop offset="0.62" stop-color="#7AD2E0"/>'
                   '<stop offset="1" stop-color="#4AAFC8"/></linearGradient>')
    glow(s, "mouthglow", "#8FE0F0", 770, 470, 420, 0.45)
    s.raw(f'<path d="{mouth}" fill="url(#outside)"/>')
    s.raw('<g clip-path="url(#mouth)" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7">'
          '<path d="M640 560q10 -8 20 0M760 590q12 -9 24 0M860 548q10 -8 20 0M700 640q14 -10 28 0M880 650q14 -10 28 0"/>'
          '</g>')
    s.raw(f'<path d="{mouth}" fill="none" stroke="#2E6A78" stroke-width="{STROKE * 2}"/>')
    # Rippling light thrown on the walls by the water.
    rng = random.Random("seacave-ripples")
    ripples = []
    for _ in range(60):
        x, y = rng.uniform(0, W - 50), rng.uniform(120, 620)
        if 520 < x < 1030 and y > 200:
            continue
        w = rng.uniform(20, 46)
        ripples.append(f"M{num(x)} {num(y)}q{num(w / 4)} {num(-w / 6)} {num(w / 2)} 0t{num(w / 2)} 0")
    s.raw(f'<path d="{"".join(ripples)}" fill="none" stroke="#6FD6E0" stroke-width="3" stroke-linecap="round" '
          f'opacity="0.35"/>')
    # Hanging rock in two depths.
    for depth, (colour, line, lift) in enumerate((("#0F303A", "#1F5260", 0), ("#143C48", "#27606E", 50))):
        rng = random.Random(f"seacave-far-{depth}")
        for x in range(depth * 50, W, 100):
            length = rng.uniform(90, 210) - lift
            w = rng.uniform(30, 48)
            tip = rng.uniform(-8, 8)
            def rock(cx, length=length, w=w, tip=tip):
                s.raw(f'<path d="M{num(cx - w)} -5L{num(cx + w)} -5L{num(cx + tip)} {num(length)}Z" fill="{colour}" '
                      f'stroke="{line}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
            twice(rock, x, w + STROKE)
    ridge(s, skyline(680, periodic([(3, 10, 0.2), (8, 4, 0.6)])), "#173F4A", "#10323C", "#2A5E6A", lift=4)
    return s


def seacave_near():
    s = Sprite("backgrounds/seacave/near", W, H,
               "sea cave background, near layer: rock pillars hung with seaweed, the cave roof, rock pools and "
               "shells on the floor, transparent between. 1280 x 720, repeats left to right.")
    rock, rock_shade = "#1C434E", "#14343D"
    roof = skyline(40, periodic([(4, 14, 0.1), (9, 6, 0.4)]))
    d = path_of(roof) + f"L{W + 32} -10L-32 -10Z"
    s.raw(f'<path d="{d}" fill="{rock_shade}"/>')
    s.raw(f'<path d="{d}" fill="{rock}" transform="translate(0 -6)"/>')
    for x, length in ((60, 90), (250, 140), (430, 70), (700, 120), (1000, 100), (1200, 150)):
        def stalactite(cx, length=length):
            s.cel(polygon([(cx - 30, 20), (cx + 30, 20), (cx + 4, 20 + length)]), rock, rock_shade, offset=4, stroke=STROKE)
        twice(stalactite, x, 32)
    s.raw(f'<path d="{path_of(roof)}" fill="none" stroke="{OUTLINE}" stroke-width="{STROKE}"/>')
    # Pillars of rock hung with weed.
    def pillar(cx):
        shape = (f"M{cx - 70} 730Q{cx - 30} 600 {cx - 40} 430Q{cx - 50} 240 {cx - 80} 20H{cx + 80}Q{cx + 44} 240 "
                 f"{cx + 40} 430Q{cx + 34} 600 {cx + 74} 730Z")
        s.cel(shape, rock, rock_shade, offset=10, stroke=STROKE,
              inside=[f'<path d="M{cx - 20} 120Q{cx - 6} 300 {cx - 14} 600" stroke="#2F6470" stroke-width="8" fill="none"/>'])
        for k, dx in enumerate((-40, -14, 16, 42)):
            top = 40 + (k % 2) * 30
            length = 120 + (k % 3) * 50
            lean = 14 if k % 2 else -14
            weed = (f"M{cx + dx - 7} {top}Q{cx + dx + lean} {top + length * 0.5} {cx + dx + lean * 0.4} {top + length}"
                    f"Q{cx + dx + lean + 10} {top + length * 0.45} {cx + dx + 7} {top}Z")
            s.cel(weed, "#4E8A44", "#3A6C36", offset=3, stroke=STROKE)
    twice(pillar, 300, 90)
    twice(pillar, 1080, 90)
    # A rock pool with a bright surface and shells on the floor.
    def pool(cx):
        s.cel(f"M{cx - 110} 662Q{cx} 700 {cx + 110} 662Z", "#3FA8C8", "#2C86A8", offset=3, stroke=STROKE)
        s.line(f"M{cx - 60} 670h30M{cx + 20} 674h26", WHITE, 3, opacity=0.7)
    twice(pool, 650, 120)
    ridge(s, skyline(664, periodic([(5, 10, 0.3), (11, 4, 0.1)])), "#1E4450", "#163640", OUTLINE, lift=5)
    for x in (90, 520, 800, 1150):
        def starfish(cx):
            pts = []
            for k in range(10):
                a = math.radians(-90 + k * 36)
                r = 16 if k % 2 == 0 else 7
                pts.append((cx + r * math.cos(a), 690 + r * math.sin(a)))
            s.cel(polygon(pts), "#D9806A", "#B3604E", offset=2, stroke=3)
        twice(starfish, x, 20)
    return s


def all_sprites():
    return [forest_far(), forest_near(), woodfort_far(), woodfort_near(), beach_far(), beach_near(), seacave_far(),
            seacave_near()]
