"""Short-lived effects: where the hero is hit, an enemy's puff, coin sparkles, the cannon's
muzzle flash, the small burst where a projectile ends, and the dark-theme brick fragment.
All pivot at their centre except the muzzle flash, which pivots on the muzzle."""
from svgkit import Sprite, ellipse, polygon, sparkle, star, num
import palette as P

CENTRE = None


def hit_star():
    s = Sprite("effects/hit_star", 48, 48, "effect: hit star, spawned where the hero is hurt; pivot at the centre.",
               CENTRE)
    for k in range(4):
        s.begin(f"rotate({k * 90 + 45} 24 24)")
        s.flat(polygon([(24, 3), (26, 9), (22, 9)]), P.YELLOW, stroke=2)
        s.end()
    s.cel(star(24, 24, 19.5, 10.5, points=8, turn=-90), P.WHITE[0], P.GOLD_LIGHT, offset=1.6, stroke=2.8)
    s.cel(star(24, 24, 10, 5, points=5), P.YELLOW, P.GOLD[0], offset=1, stroke=2.2)
    return s


PUFFS = {
    # frame: (canvas, lobes as (dx, dy, r) from the centre, opacity)
    1: (32, [(0, 0, 8), (-6, 3, 5), (6, 3, 5.5), (1, -5, 5)], None),
    2: (48, [(0, 1, 10), (-11, 4, 7.5), (11, 4, 8), (-5, -8, 8), (7, -7, 7.5)], None),
    3: (60, [(-14, 6, 7), (15, 5, 7.5), (-7, -12, 7.5), (10, -11, 6.5), (0, 10, 6), (0, -1, 5)], 0.65),
}


def puff(frame):
    size, lobes, opacity = PUFFS[frame]
    c = size / 2
    s = Sprite(f"effects/puff{frame}", size, size,
               f"effect: puff of smoke where an enemy or a spike ball vanishes, frame {frame} of 3; pivot at the centre.",
               CENTRE)
    s.blob([(c + dx, c + dy, r) for dx, dy, r in lobes], *P.WHITE, opacity=opacity,
           highlight=(c - size * 0.16, c - size * 0.16, size * 0.08, size * 0.04, -25, 0.8))
    return s


def coin_sparkle(frame):
    s = Sprite(f"effects/coin_sparkle{frame}", 44, 44,
               f"effect: sparkle where a coin is taken or pops from a box, frame {frame} of 2; pivot at the centre.",
               CENTRE)
    if frame == 1:
        s.flat(ellipse(22, 22, 9), P.GOLD_LIGHT, opacity=0.6)
        s.cel(sparkle(22, 22, 15, 0.22), P.WHITE[0], P.GOLD_LIGHT, offset=1, stroke=2.4)
        for x, y, r in ((8, 9, 4.5), (36, 35, 4), (37, 9, 3)):
            s.flat(sparkle(x, y, r), P.GOLD_LIGHT, stroke=1.8)
    else:
        s.cel(sparkle(22, 22, 7, 0.24), P.WHITE[0], P.GOLD_LIGHT, offset=0.6, stroke=2)
        for x, y, r in ((6, 7, 5), (38, 37, 5), (39, 6, 4), (6, 36, 3.6)):
            s.flat(sparkle(x, y, r), P.WHITE[0], stroke=1.8)
        for x, y in ((22, 4), (41, 22), (22, 40), (3, 22)):
            s.flat(ellipse(x, y, 1.8), P.GOLD_LIGHT, stroke=1.4)
    return s


def muzzle_flash():
    s = Sprite("effects/muzzle_flash", 40, 36,
               "effect: cannon muzzle flash, blasting right (mirror it for the left muzzle); pivot on the "
               "muzzle, at the middle of the left edge.", (0.0, 0.5))
    flash = polygon([(1.5, 13), (10, 5), (14, 10.5), (22, 2), (25, 10), (36, 6), (31, 14), (38.5, 18), (31, 22),
                     (36, 30), (25, 26), (22, 34), (14, 25.5), (10, 31), (1.5, 23)])
    s.cel(flash, P.YELLOW, P.ORANGE[0], offset=1.6, stroke=2.6, inside=[
        f'<path d="{ellipse(12, 18, 7, 5.5)}" fill="{P.WHITE[0]}" opacity="0.9"/>'])
    return s


def burst(frame):
    s = Sprite(f"effects/burst{frame}", 48, 48,
               f"effect: small fiery burst where a cannon ball or a boss projectile ends, frame {frame} of 2; "
               "pivot at the centre.", CENTRE)
    if frame == 1:
        s.cel(star(24, 24, 20, 11, points=9, turn=-80), P.YELLOW, P.ORANGE[0], offset=2, stroke=2.8, inside=[
            f'<path d="{ellipse(23, 23, 8)}" fill="{P.WHITE[0]}" opacity="0.9"/>'])
    else:
        s.blob([(15, 17, 8), (32, 15, 7.5), (34, 32, 8.5), (16, 33, 7), (24, 24, 9)], *P.STEEL, opacity=0.85)
        for x, y in ((6, 6), (42, 8), (42, 42), (5, 40)):
            s.flat(ellipse(x, y, 2.6), P.ORANGE[0], stroke=1.8)
    return s


def brick_fragment_dark():
    s = Sprite("blocks/brick_fragment_dark", 20, 20,
               "effect: broken underground-brick fragment, 20 x 20, pivot at the centre (spins when thrown).",
               CENTRE)
    d = "M3 6L9 2.5L16.5 4.5L17.5 11L14 17.5L6 16.5L2.5 11.5Z"
    s.cel(d, "#5C74A0", "#3D5078", offset=2, stroke=2.6, inside=[
        '<path d="M2 12.5L11 11L18 13" fill="none" stroke="#1C2340" stroke-width="2.2"/>'],
        highlight=(8, 6, 3, 1.4, -15, 0.55))
    return s


def all_sprites():
    return ([hit_star()] + [puff(k) for k in PUFFS] + [coin_sparkle(1), coin_sparkle(2), muzzle_flash(),
            burst(1), burst(2), brick_fragment_dark()])
