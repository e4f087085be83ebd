"""The two parallax backgrounds of each theme of world 8, the dark fortress: `far` (the sky or
the back wall, opaque) and `near` (scenery in front of it, transparent between), 1280 x 720
and repeating left to right like every background (see backdrops.py). The night is deep but
never black, the scenery is a step darker and greyer than the tiles, and nothing in it has the
colours of a hazard's fire, so the ground, the hero, the enemies and the hazards stay in front.
"""
import random

import palette as P
from backdrops import H, STROKE, W, glow, periodic, ridge, skyline, sky, twice
from svgkit import OUTLINE, Sprite, ellipse, num, polygon, rounded_rect


# ---------------------------------------------------------------------------------------------
def tower(cx, base, width, height, broken, seed):
    """A city tower's outline: straight sides and, when broken, a jagged top instead of a roof."""
    rng = random.Random(seed)
    left, right, top = cx - width / 2, cx + width / 2, base - height
    if not broken:
        return polygon([(left, base), (left, top + 10), (left - 6, top + 10), (cx, top - width * 0.6),
                        (right + 6, top + 10), (right, top + 10), (right, base)])
    teeth = [(left, top + rng.uniform(10, 30))]
    steps = 5
    for k in range(1, steps):
        teeth.append((left + width * k / steps, top + rng.uniform(0, 36)))
    teeth.append((right, top + rng.uniform(16, 40)))
    return polygon([(left, base)] + teeth + [(right, base)])


def windows(cx, base, width, height, colour, rows, opacity):
    """Arched window holes up a tower, as dark (or faintly lit) marks."""
    marks = []
    for row in range(rows):
        y = base - height + 40 + row * 46
        if y > base - 30:
            break
        for dx in ((-width * 0.2, width * 0.2) if width > 60 else (0,)):
            x = cx + dx
            marks.append(f'<path d="M{num(x - 6)} {num(y + 18)}V{num(y + 6)}A6 6 0 0 1 {num(x + 6)} {num(y + 6)}'
                         f'V{num(y + 18)}Z" fill="{colour}" opacity="{opacity}"/>')
    return marks


def ruins_far():
    s = Sprite("backgrounds/ruins/far", W, H,
               "ruins background, far layer: a deep violet dusk over a red horizon, a pale moon, the broken "
               "towers of a ruined city and the dark fortress on its crag. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#1F1A40"), (0.45, "#3A2A5C"), (0.75, "#7A3F68"), (1, "#B35A62")])
    rng = random.Random("ruins-stars")
    stars = "".join(f'<circle cx="{num(rng.uniform(0, W))}" cy="{num(rng.uniform(10, 260))}" r="{num(rng.uniform(1.2, 2.6))}"/>'
                    for _ in range(40))
    s.raw(f'<g fill="#FFF3D6" opacity="0.6">{stars}</g>')
    glow(s, "moonglow", "#F6E6FF", 980, 160, 200, 0.45)
    s.cel(ellipse(980, 160, 64), "#F7ECDD", "#D9C6D8", offset=8, stroke=STROKE, outline="#8F7AA6",
          inside=[f'<circle cx="{x}" cy="{y}" r="{r}" fill="#D9C6D8" opacity="0.7"/>'
                  for x, y, r in ((960, 140, 12), (1004, 178, 9), (990, 130, 6))])
    for x, y, w in ((300, 150, 260), (660, 230, 200), (1180, 300, 220)):
        def cloud(cx, y=y, w=w):
            s.flat(rounded_rect(cx - w / 2, y, w, 14, 7), "#5A3F72", opacity=0.55)
            s.flat(rounded_rect(cx - w / 3, y - 9, w * 0.5, 12, 6), "#5A3F72", opacity=0.55)
        twice(cloud, x, w / 2)
    # The fortress on its crag, far away behind the city: dark, with a few red windows.
    def fortress(cx):
        crag = f"M{cx - 260} 560Q{cx - 170} 470 {cx - 120} 420L{cx + 110} 410Q{cx + 180} 470 {cx + 270} 560Z"
        s.raw(f'<path d="{crag}" fill="#33264A" stroke="#4A3866" stroke-width="{STROKE}" stroke-linejoin="round"/>')
        parts = [(cx - 95, 420, 60, 150), (cx - 30, 415, 80, 230), (cx + 55, 418, 56, 170), (cx + 105, 412, 36, 110)]
        for k, (x, base, w, h) in enumerate(parts):
            s.raw(f'<path d="{tower(x, base + 4, w, h, False, k)}" fill="#2A1F40" stroke="#4A3866" '
                  f'stroke-width="{STROKE}" stroke-linejoin="round"/>')
        s.raw(f'<path d="M{cx - 130} 424V380H{cx + 130}V424Z" fill="#2A1F40" stroke="#4A3866" stroke-width="{STROKE}"/>')
        for x, y in ((cx - 30, 250), (cx - 40, 300), (cx - 20, 300), (cx + 55, 320), (cx - 95, 350)):
            s.raw(f'<rect x="{x - 3}" y="{y}" width="7" height="12" rx="3" fill="#FF7A6A" opacity="0.9"/>')
    twice(fortress, 420, 280)
    # The ruined city: two rows of towers, the far one paler with haze.
    for depth, (fill, line, base, count) in enumerate((("#5A4474", "#6E5688", 600, 11), ("#4A3864", "#634E80", 640, 9))):
        rng = random.Random(f"ruins-city-{depth}")
        step = W / count
        for k in range(count):
            x = step * k + rng.uniform(-20, 20) + depth * step / 2
            w, h = rng.uniform(50, 100), rng.uniform(120, 260) - depth * 40
            broken = rng.random() < 0.7
            d = tower(x, base + 40, w, h, broken, f"{depth}-{k}")
            def draw(cx, d=d, x=x, w=w, h=h):
                shift = cx - x
                s.raw(f'<g transform="translate({num(shift)} 0)"><path d="{d}" fill="{fill}" stroke="{line}" '
                      f'stroke-width="{STROKE}" stroke-linejoin="round"/>'
                      + "".join(windows(x, base + 40, w, h, "#2A1F40", 4, 0.8)) + "</g>")
            twice(draw, x, w / 2 + 8)
    ridge(s, skyline(640, periodic([(3, 12, 0.1), (7, 5, 0.4)])), "#3E2E56", "#33264A", "#564274", lift=4)
    return s


def broken_wall(s, cx, base, width, height, seed):
    """A standing piece of a city wall: blocks in courses, one arched window, a broken top."""
    rng = random.Random(seed)
    left, right = cx - width / 2, cx + width / 2
    top = [(left, base - height * rng.uniform(0.6, 0.8))]
    for k in range(1, 6):
        top.append((left + width * k / 6, base - height * rng.uniform(0.7, 1.0)))
    top.append((right, base - height * rng.uniform(0.45, 0.65)))
    outline = polygon([(left, base + 20)] + top + [(right, base + 20)])
    courses = [f'<path d="M{num(left - 10)} {y}H{num(right + 10)}" stroke="#30283F" stroke-width="3"/>'
               for y in range(int(base - height), int(base + 20), 34)]
    joints = []
    for row, y in enumerate(range(int(base - height), int(base + 20), 34)):
        for x in range(int(left) + (0 if row % 2 else 30), int(right), 60):
            joints.append(f'<path d="M{x} {y}v34" stroke="#30283F" stroke-width="3"/>')
    wx, wy = cx + rng.uniform(-width * 0.15, width * 0.15), base - height * 0.55
    window = (f'<path d="M{num(wx - 26)} {num(wy + 70)}V{num(wy)}A26 26 0 0 1 {num(wx + 26)} {num(wy)}V{num(wy + 70)}Z" '
              f'fill="#2A2140" stroke="{OUTLINE}" stroke-width="{STROKE}"/>')
    s.cel(outline, "#4A405E", "#3A3150", offset=8, stroke=STROKE, inside=courses + joints + [window])


def ruins_near():
    s = Sprite("backgrounds/ruins/near", W, H,
               "ruins background, near layer: broken walls with arched windows, a broken column, ivy and rubble, "
               "transparent between. 1280 x 720, repeats left to right.")
    twice(lambda cx: broken_wall(s, cx, 640, 300, 300, "wall-a"), 230, 160)
    twice(lambda cx: broken_wall(s, cx, 650, 220, 380, "wall-b"), 860, 120)
    # A column still standing; its foot is lost in the rubble, so nothing level shows where
    # the ground has a pit.
    def column(cx):
        shaft = f"M{cx - 34} 730V300L{cx - 20} 286L{cx - 6} 300L{cx + 8} 280L{cx + 22} 296L{cx + 34} 290V730Z"
        flutes = [f'<path d="M{cx + dx} 290V730" stroke="#3A3150" stroke-width="4"/>' for dx in (-18, 0, 18)]
        s.cel(shaft, "#524866", "#3E3652", offset=7, stroke=STROKE, inside=flutes)
    twice(column, 560, 60)
    # Ivy down the walls.
    for x, top, length in ((150, 400, 180), (300, 420, 150), (800, 330, 220), (930, 380, 160)):
        def ivy(cx, top=top, length=length):
            s.line(f"M{cx} {top}Q{cx + 14} {top + length / 2} {cx - 6} {top + length}", "#263F33", 5)
            for k in range(6):
                y = top + length * (k + 0.5) / 6
                side = -1 if k % 2 else 1
                s.cel(ellipse(cx + side * 10 + (k % 3) * 2, y, 9, 6), "#3F6A4A", "#2E5038", offset=2, stroke=3)
        twice(ivy, x, 20)
    # The rubble the walls stand in: low and dark, so a pit in the ground never looks floored.
    ridge(s, skyline(676, periodic([(4, 12, 0.2), (9, 5, 0.6)])), "#2E2542", "#231C34", "#2B1D3A", lift=5)
    return s


# ---------------------------------------------------------------------------------------------
def dungeon_far():
    s = Sprite("backgrounds/dungeon/far", W, H,
               "dungeon background, far layer: the fortress's dim inner wall of great blocks, tall arched niches "
               "lit faintly from below and far banners. 1280 x 720, repeats left to right.")
    sky(s, [(0, "#150F22"), (0.6, "#241A34"), (1, "#2E2240")])
    blocks = []
    for row, y in enumerate(range(0, H, 64)):
        shift = 0 if row % 2 == 0 else -80
        for x in range(shift - 160, W + 160, 160):
            blocks.append(f'<rect x="{x + 3}" y="{y + 3}" width="154" height="58" rx="6"/>')
    s.raw(f'<g fill="#FFFFFF" opacity="0.045">{"".join(blocks)}</g>')
    # Niches: tall arches, darker inside, with a warm glow low in each.
    for k, x in enumerate((160, 480, 800, 1120)):
        def niche(cx, k=k):
            s.raw(f'<path d="M{cx - 80} 720V250A80 80 0 0 1 {cx + 80} 250V720Z" fill="#0F0A18" stroke="#3E2F52" '
                  f'stroke-width="{STROKE}"/>')
            glow(s, f"niche{k}", "#E0875A", cx, 620, 150, 0.22)
            s.raw(f'<path d="M{cx - 100} 250A100 100 0 0 1 {cx + 100} 250" fill="none" stroke="#3E2F52" '
                  f'stroke-width="14" opacity="0.9"/>')
        twice(niche, x, 110)
    # Far banners between the niches.
    for x in (320, 960):
        def banner(cx):
            s.raw(f'<path d="M{cx - 40} 60H{cx + 40}V300L{cx} 270L{cx - 40} 300Z" fill="#5C2238" stroke="#6E3A52" '
                  f'stroke-width="{STROKE}" stroke-linejoin="round"/>')
            s.raw(f'<path d="M{cx - 14} 170Q{cx - 20} 140 {cx - 8} 125Q{cx - 8} 150 {cx} 158Q{cx + 8} 150 {cx + 8} 125'
                  f'Q{cx + 20} 140 {cx + 14} 170Z" fill="#8C6A3A" opacity="0.8"/>')
        twice(banner, x, 50)
    s._defs.append('<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0B0712" '
                   'stop-opacity="0"/><stop offset="1" stop-color="#0B0712" stop-opacity="0.7"/></linearGradient>')
    s.raw(f'<rect y="470" width="{W}" height="250" fill="url(#floor)"/>')
    return s


def chain(s, x, top, bottom):
    """A hanging chain: links alternately face on and edge on."""
    y = top
    k = 0
    while y < bottom:
        if k % 2 == 0:
            s.raw(f'<ellipse cx="{x}" cy="{y + 11}" rx="8" ry="13" fill="none" stroke="{OUTLINE}" stroke-width="8"/>')
            s.raw(f'<ellipse cx="{x}" cy="{y + 11}" rx="8" ry="13" fill="none" stroke="{P.IRON[0]}" stroke-width="4"/>')
        else:
            s.raw(f'<rect x="{x - 3.5}" y="{y - 1}" width="7" height="24" rx="3.5" fill="{P.IRON[1]}" stroke="{OUTLINE}" '
                  f'stroke-width="3"/>')
        y += 20
        k += 1


def dungeon_near():
    s = Sprite("backgrounds/dungeon/near", W, H,
               "dungeon background, near layer: heavy pillars bound with iron, torn banners with the fortress's "
               "horns, hanging chains and wall torches, transparent between. 1280 x 720, repeats left to right.")
    def pillar(cx, banner):
        shaft = f"M{cx - 56} 720V140H{cx + 56}V720Z"
        courses = [f'<path d="M{cx - 60} {y}H{cx + 60}" stroke="#262034" stroke-width="3"/>' for y in range(180, 720, 60)]
        bands = [f'<rect x="{cx - 64}" y="{y}" width="128" height="16" fill="{P.IRON[1]}"/>' for y in (230, 520)]
        s.cel(shaft, "#3E3552", "#2E2740", offset=10, stroke=STROKE, inside=courses + bands)
        for y in (230, 520):
            s.raw(f'<path d="M{cx - 56} {y}H{cx + 56}M{cx - 56} {y + 16}H{cx + 56}" stroke="{OUTLINE}" '
                  f'stroke-width="{STROKE}"/>')
            for dx in (-36, 0, 36):
                s.raw(f'<circle cx="{cx + dx}" cy="{y + 8}" r="4" fill="{P.STEEL[1]}" stroke="{OUTLINE}" stroke-width="2"/>')
        s.cel(rounded_rect(cx - 80, 104, 160, 40, 8), "#4A4060", "#352D48", offset=4, stroke=STROKE)
        if banner:
            cloth = f"M{cx - 38} 250H{cx + 38}V450L{cx + 22} 430L{cx + 8} 470L{cx - 8} 440L{cx - 24} 476L{cx - 38} 450Z"
            s.cel(cloth, "#A0304A", "#741E38", offset=5, stroke=STROKE,
                  inside=[f'<path d="M{cx - 40} 262H{cx + 40}" stroke="#C79A3C" stroke-width="5"/>'])
            s.flat(f"M{cx - 16} 350Q{cx - 24} 316 {cx - 10} 298Q{cx - 10} 326 {cx} 336Q{cx + 10} 326 {cx + 10} 298"
                   f"Q{cx + 24} 316 {cx + 16} 350Z", "#D9AE48", stroke=3)
            s.raw(f'<rect x="{cx - 46}" y="244" width="92" height="10" rx="5" fill="{P.IRON[0]}" stroke="{OUTLINE}" '
                  f'stroke-width="3"/>')
    twice(lambda cx: pillar(cx, True), 200, 90)
    twice(lambda cx: pillar(cx, False), 840, 90)
    # A beam across the top, chains hanging from it.
    s.cel(f"M-10 0H{W + 10}V46H-10Z", "#352D48", "#262036", offset=5, stroke=STROKE,
          inside=[f'<path d="M{x} 0V46" stroke="#262036" stroke-width="3"/>' for x in range(60, W, 160)])
    for x, length in ((420, 220), (470, 150), (1040, 260), (1100, 170), (640, 120)):
        twice(lambda cx, length=length: chain(s, cx, 40, 40 + length), x, 12)
    # Wall torches on the pillars: a warm light, the flame small and yellow.
    for x in (520, 1180):
        def torch(cx):
            glow(s, f"torch{int(cx)}", "#FFC978", cx, 330, 130, 0.35)
            s.cel(f"M{cx - 14} 350H{cx + 14}L{cx + 8} 380H{cx - 8}Z", P.IRON[0], P.IRON[1], offset=2, stroke=3)
            s.cel(f"M{cx - 4} 380V420H{cx + 4}V380Z", P.IRON[0], P.IRON[1], offset=1, stroke=3)
            s.cel(f"M{cx} 352C{cx - 14} 344 {cx - 12} 326 {cx} 306C{cx + 12} 326 {cx + 14} 344 {cx} 352Z",
                  P.YELLOW, P.ORANGE[0], offset=2, stroke=3)
        twice(torch, x, 20)
    # The hall's floor far below: dark, so a pit in the ground never looks floored.
    ridge(s, skyline(680, periodic([(5, 4, 0.2), (11, 2, 0.6)])), "#241C34", "#1A1426", "#2B1D3A", lift=4)
    return s


def all_sprites():
    return [ruins_far(), ruins_near(), dungeon_far(), dungeon_near()]
