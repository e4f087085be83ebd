"""Hazards: the cannon and its ball, the leaping fireball, the fire chain (its links and the
block it turns about), the spike ball, the boss's projectile, the spring, and the lava and
water that fill pits cell by cell (a surface cell with its waves over deep cells). Everything that
flies points right as drawn (angle 0; a projectile mirrored with scale x -1 flies left)."""
import math

from svgkit import Sprite, ellipse, polygon, rounded_rect, spikes, num
from tilegeom import polyline, sample
import palette as P

CENTRE = None  # pivot: the viewBox centre


def cannon():
    s = Sprite("hazards/cannon", 56, 56,
               "hazard: cannon, one map cell; fires from either side (muzzles at x 0 and 56, "
               "centre height); pivot at the centre.", CENTRE)
    # A wooden carriage under an iron barrel with a muzzle at each end.
    s.cel(rounded_rect(7, 38, 42, 16.5, 4), *P.BROWN, offset=2, highlight=(14, 41, 5, 1.2, 0, 0.4),
          inside=[f'<path d="M7 46H49" stroke="{P.BROWN[1]}" stroke-width="1.6"/>']
          + [f'<path d="{ellipse(x, 46, 2.2)}" fill="{P.GOLD[0]}"/>' for x in (13, 43)])
    s.cel(rounded_rect(1.5, 17, 53, 18, 6), *P.IRON, offset=2, inside=[
        f'<path d="M9.5 17V35M46.5 17V35" stroke="{P.GOLD[0]}" stroke-width="3.4"/>'],
        highlight=(14, 20, 8, 1.4, 0, 0.45))
    for x in (4.5, 51.5):
        s.flat(ellipse(x, 26, 2.6, 6), P.OUTLINE)
    s.cel(ellipse(28, 26, 15, 15), *P.IRON, offset=2.6, highlight=(22, 18, 4.6, 2.4, -30, 0.5))
    s.cel(polygon([(30.5, 15), (22, 28), (28, 28), (25.5, 37), (34, 24), (28, 24)]), *P.GOLD, offset=1, stroke=2.2)
    return s


def cannon_ball():
    s = Sprite("hazards/cannon_ball", 44, 34,
               "hazard: cannon ball, flying right (mirror it to fly left); pivot at the centre.", CENTRE)
    s.cel("M3 4L12 9V25L3 30Q6 17 3 4Z", *P.STEEL, offset=1)
    body = "M10 5.5H26C36 5.5 42 11 42 17C42 23 36 28.5 26 28.5H10Z"
    s.cel(body, *P.IRON, offset=2.4, inside=[
        f'<path d="M32 4V30" stroke="{P.STEEL[1]}" stroke-width="3"/>'], highlight=(19, 10, 6, 1.8, 0, 0.45))
    s.eye(29, 16, 2.8, 3.8, white=(5, 6))
    s.line("M22 8.5L32.5 11.5", width=2.8)
    return s


def fireball(frame):
    s = Sprite(f"hazards/fireball{frame}", 60, 36,
               f"hazard: leaping fireball, frame {frame} of 2, flying right (turn it along its path); "
               "pivot at the centre of the ball.", (0.7, 0.5))
    if frame == 1:
        tail = "M42 4C30 4 18 0 3 6C12 9 16 11 18 13C10 15 6 18 2 22C14 22 20 24 24 27C20 30 16 32 12 33C26 34 36 32 42 32Z"
        core = "M42 10C34 10 27 9 20 12C25 15 26 17 25 19C29 20 31 23 33 26C37 27 40 27 42 26Z"
    else:
        tail = "M42 4C32 3 22 4 10 2C16 7 18 9 20 11C12 13 7 14 1 14C10 19 16 21 18 23C12 26 8 30 6 34C22 34 34 33 42 32Z"
        core = "M42 10C35 9 28 10 22 9C26 13 27 15 26 17C24 20 22 22 20 25C28 27 36 27 42 26Z"
    s.cel(tail, *P.ORANGE, offset=1.6, inside=[f'<path d="{core}" fill="{P.YELLOW}"/>'])
    s.cel(ellipse(42, 18, 13.5), P.YELLOW, P.ORANGE[0], offset=2.4, inside=[
        f'<path d="{ellipse(41, 17, 7.5)}" fill="{P.WHITE[0]}" opacity="0.85"/>'],
        highlight=(37, 11, 4, 2, -30, 0.7))
    return s


def fire_chain_link():
    s = Sprite("hazards/fire_chain_link", 32, 32,
               "hazard: one fireball of a fire chain (its flames point up; the chain keeps it upright); "
               "pivot at the centre.", CENTRE)
    flame = "M16 1.5C20 6 24 7 24 12C26 10 27 8 27 5.5C31 10 31 15 29.5 19H2.5C1 15 1 10 5 5.5C5 8 6 10 8 12C8 7 12 6 16 1.5Z"
    s.cel(flame, *P.ORANGE, offset=1.2, inside=[
        f'<path d="M16 8C18 11 21 12 20.5 16H11.5C11 12 14 11 16 8Z" fill="{P.YELLOW}"/>'])
    s.cel(ellipse(16, 20.5, 10), P.YELLOW, P.ORANGE[0], offset=2, inside=[
        f'<path d="{ellipse(15.5, 20, 5.2)}" fill="{P.WHITE[0]}" opacity="0.85"/>'],
        highlight=(12.5, 15.5, 3, 1.4, -30, 0.7))
    return s


def fire_chain_base():
    s = Sprite("hazards/fire_chain_base", 56, 56,
               "hazard: the block a fire chain turns about, one map cell; pivot at the centre (the axle).",
               CENTRE)
    s.cel(rounded_rect(1.5, 1.5, 53, 53, 7), *P.STEEL, offset=3.5, inside=[
        f'<path d="M5 8V44" stroke="{P.WHITE[0]}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>',
        f'<path d="M8 5H44" stroke="{P.WHITE[0]}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'])
    for x, y in ((9.5, 9.5), (46.5, 9.5), (9.5, 46.5), (46.5, 46.5)):
        s.flat(ellipse(x, y, 2.6), P.STEEL[1])
        s.flat(ellipse(x - 0.8, y - 0.8, 0.9), P.WHITE[0], opacity=0.6)
    s.cel(ellipse(28, 28, 13), *P.IRON, offset=2.2, highlight=(23.5, 22.5, 3.4, 1.8, -30, 0.5))
    s.cel(ellipse(28, 28, 5), *P.ORANGE, offset=1, stroke=2.4)
    return s


def spike_ball():
    s = Sprite("hazards/spike_ball", 44, 44,
               "hazard: spike ball (the dragon holds and drops it; it hatches into a walker); pivot at the centre.",
               CENTRE)
    for shape in spikes(22, 22, 12, 21, 8, turn=22.5, half_width_deg=17):
        s.cel(shape, *P.STEEL, offset=1, stroke=2.6)
    s.cel(ellipse(22, 22, 14), *P.IRON, offset=2.6, highlight=(16.5, 15.5, 5, 2.6, -35, 0.5), inside=[
        f'<path d="{ellipse(27, 27, 3.2)}" fill="{P.IRON[1]}"/>', f'<path d="{ellipse(16, 27, 2)}" fill="{P.IRON[1]}"/>'])
    return s


def boss_projectile(frame):
    s = Sprite(f"hazards/boss_projectile{frame}", 52, 32,
               f"hazard: the boss's fire bolt, frame {frame} of 2, flying right at scale x 1 (the code "
               "mirrors it with scale x -1); pivot at the centre of the bolt's head.", (0.66, 0.5))
    if frame == 1:
        tail = "M34 5C24 5 14 2 2 6C9 10 13 12 14 14C8 17 5 20 3 26C14 24 22 26 34 27Z"
    else:
        tail = "M34 5C26 3 16 6 6 3C10 8 12 10 12 12C6 14 3 16 1 18C10 20 14 22 15 24C12 26 10 28 8 30C18 29 26 28 34 27Z"
    s.cel(tail, *P.MAGENTA, offset=1.4, inside=[f'<path d="M34 11C28 11 22 11 16 13C20 16 20 18 24 21C28 22 32 22 34 21Z" '
                                               f'fill="{P.MAGENTA_LIGHT}"/>'])
    s.cel(ellipse(34, 16, 11.5), P.MAGENTA_LIGHT, P.MAGENTA[0], offset=2, inside=[
        f'<path d="{ellipse(33.5, 15.5, 6)}" fill="{P.WHITE[0]}" opacity="0.9"/>'], highlight=(30, 10, 3, 1.6, -30, 0.7))
    return s


SPRING_FRAMES = {
    # name: (canvas height, top of the top plate, coil rings, comment)
    "spring_rest": (56, 14, 4, "at rest"),
    "spring_compressed": (56, 30, 2, "pressed down (the first half of \"Active\")"),
    "spring_extended": (84, 2, 7, "stretched as it launches (the second half of \"Active\")"),
}


def spring(name):
    height, top, rings, what = SPRING_FRAMES[name]
    # The pivot is the centre of the spring's map cell (its bottom 56 units) in every frame.
    s = Sprite(f"hazards/{name}", 56, height,
               f"block: spring, {what}; pivot at the centre of its map cell (28 units above the bottom).",
               (0.5, 28 / height))
    base_top = height - 10.5
    s.cel(rounded_rect(6, base_top, 44, 9, 3.5), *P.NAVY, offset=1.6, highlight=(13, base_top + 2, 5, 1, 0, 0.4))
    plate_bottom = top + 10
    span = base_top - plate_bottom
    for k in range(rings):
        y = base_top - (k + 0.5) * span / rings
        ry = max(1.6, min(4.5, span / rings / 2 + 0.6))
        s.cel(ellipse(28, y, 15, ry), *P.STEEL, offset=1, stroke=2.6)
    s.cel(rounded_rect(4, top, 48, 10.5, 4), *P.RED, offset=1.8, inside=[
        f'<path d="M4 {num(top + 4)}H52" stroke="{P.WHITE[0]}" stroke-width="2.4" opacity="0.9"/>'],
        highlight=(11, top + 2, 5, 1, 0, 0.4))
    return s


# A pit fill is drawn one cell at a time and the cells lie edge to edge, so a fill has no
# outline at its sides: only the surface's waves are outlined, and they meet the next cell's
# at the same height (y 12 at x 0 and x 56).
WAVE = "M0 12C7 6 14 6 19 10C24 14 32 15 37 10C42 5 50 6 56 12"


def _fill(name, comment, colours, light, spots, surface, bubbles=()):
    s = Sprite(name, 56, 56, comment, CENTRE)
    base, shade = colours
    body = (WAVE + "V56H0Z") if surface else "M0 0H56V56H0Z"
    inside = [f'<path d="{ellipse(x, y, r, r * 0.7)}" fill="{shade}"/>' for x, y, r in spots]
    if surface:
        inside.append(f'<path d="M0 18C8 13 14 14 19 16C25 19 31 20 37 16C43 12 50 13 56 18V22H0Z" fill="{light}" '
                      'opacity="0.6"/>')
    inside += [f'<path d="{ellipse(x, y, r)}" fill="none" stroke="{light}" stroke-width="1.8"/>'
               for x, y, r in bubbles]
    s.cel(body, base, shade, offset=0, inside=inside, stroke=0)
    if surface:
        s.line(WAVE, width=3.0)
    return s


def lava(surface):
    part = "surface" if surface else "deep"
    # Glowing red under a bright orange skin, with rising bubbles: it must read as deadly.
    return _fill(f"hazards/lava{'_top' if surface else ''}",
                 f"hazard: lava, {part} cell of a pit fill (deadly to touch); cells tile edge to edge; "
                 "pivot at the centre.", P.ORANGE if surface else P.RED, P.YELLOW,
                 [(12, 36, 5), (40, 46, 6), (27, 54, 4)] if surface else
                 [(10, 14, 6), (38, 24, 7.5), (22, 42, 6.5), (48, 50, 5)], surface,
                 bubbles=[(30, 30, 3.2), (45, 25, 2.2)] if surface else [(16, 28, 2.6), (36, 46, 3.4)])


def water(surface):
    if surface:
        return water_surface()
    return _fill("hazards/water",
                 "hazard: water, deep cell of a pit fill (deadly to fall into; fish leap from it); cells "
                 "tile edge to edge; pivot at the centre.", P.NAVY, P.BLUE_LIGHT,
                 [(12, 18, 3.4), (40, 30, 2.6), (24, 48, 3)], False, bubbles=[(30, 20, 2), (44, 44, 1.6)])


def _water_wave(x):
    """The water's surface: a smooth swell twice a cell, so it repeats every 56 units."""
    return 11.0 + 2.6 * math.sin(2 * math.pi * x / 28)


def water_surface():
    """The surface cell of water. The game lets its texture drift sideways as the level plays
    (FillTemplates), so the picture must join itself at any shift: the waves are one smooth
    curve that repeats within the cell and runs past both sides, and nothing else touches a
    side."""
    s = Sprite("hazards/water_top", 56, 56,
               "hazard: water, surface cell of a pit fill (deadly to fall into; fish leap from it); cells tile "
               "edge to edge and the waves join at any sideways shift, as the surface drifts; pivot at the centre.",
               CENTRE)
    wave = sample(_water_wave, -4, 60, 1.0)
    body = "M" + polyline(wave) + "V60H-4Z"
    light_top = sample(lambda x: 17.5 + 1.8 * math.sin(2 * math.pi * x / 28 - 0.9), -4, 60, 1.0)
    light = "M" + polyline(light_top) + "V21.5H-4Z"
    inside = [f'<path d="{ellipse(x, y, r, r * 0.7)}" fill="{P.BLUE[1]}"/>' for x, y, r in ((14, 38, 3), (42, 48, 2.4))]
    inside.append(f'<path d="{light}" fill="{P.BLUE_LIGHT}" opacity="0.6"/>')
    inside.append(f'<path d="{ellipse(22, 34, 1.8)}" fill="none" stroke="{P.BLUE_LIGHT}" stroke-width="1.8"/>')
    # A glint on each crest.
    inside += [f'<path d="M{x - 3} {num(_water_wave(x) + 2.6)}Q{x} {num(_water_wave(x) + 1.2)} {x + 3} '
               f'{num(_water_wave(x) + 2.6)}" fill="none" stroke="{P.WHITE[0]}" stroke-width="1.4" '
               f'stroke-linecap="round" opacity="0.8"/>' for x in (7, 35)]
    s.cel(body, P.BLUE[0], P.BLUE[1], offset=0, inside=inside, stroke=0)
    s.line("M" + polyline(wave), width=3.0)
    return s


def all_sprites():
    return [cannon(), cannon_ball(), fireball(1), fireball(2), fire_chain_link(), fire_chain_base(),
            spike_ball(), boss_projectile(1), boss_projectile(2)] + [spring(n) for n in SPRING_FRAMES] + [
                lava(True), lava(False), water(True), water(False)]
