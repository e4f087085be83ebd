"""Enemy sprites: the walking mushroom, the biting plant, the four tortoises and their shells,
the leaping fish, the dragon and the boss. Walkers face left as drawn (their bodies mirror
them to face right); the dragon faces right (its own code turns it with scale -1)."""
from svgkit import Sprite, ellipse, polygon, rounded_rect, num
import palette as P

FEET = (0.5, 0.0)  # pivot: bottom centre, where a walker stands


# -- the mushroom ------------------------------------------------------------------------------

def _mushroom_cap(s, dy):
    cap = (f"M3 {num(27 + dy)}C3 {num(11 + dy)} 15 {num(3.5 + dy)} 28 {num(3.5 + dy)}"
           f"C41 {num(3.5 + dy)} 53 {num(11 + dy)} 53 {num(27 + dy)}C45 {num(31.5 + dy)} 11 {num(31.5 + dy)} 3 {num(27 + dy)}Z")
    spots = [(15, 14, 4.6, 3.8), (30, 9.5, 3.4, 2.6), (42, 17, 4.6, 4.0), (25, 21.5, 2.6, 2.2), (49, 25, 2.2, 2.4)]
    inside = [f'<path d="{ellipse(x, y + dy, rx, ry)}" fill="{P.LAVENDER}"/>' for x, y, rx, ry in spots]
    inside.append(f'<path d="M5 {num(27.5 + dy)}C13 {num(31 + dy)} 43 {num(31 + dy)} 51 {num(27.5 + dy)}" '
                  f'fill="none" stroke="{P.PURPLE[1]}" stroke-width="3"/>')
    s.cel(cap, *P.PURPLE, offset=3, inside=inside, highlight=(13, 9 + dy, 6, 2.6, -22, 0.55))


def mushroom_walk(frame):
    s = Sprite(f"enemies/mushroom/walk{frame}", 56, 56,
               f"enemy: walking mushroom, walk frame {frame} of 2, faces left; pivot at the feet.", FEET)
    dy = 0 if frame == 1 else 1.2
    feet = [(15.5, 50.2), (40.5, 50.2)] if frame == 1 else [(22, 49.2), (35, 50.2)]
    # The far foot first, so the near one overlaps it when they come together.
    for x, y in reversed(feet):
        s.cel(ellipse(x, y, 8, 4.3), *P.NAVY, offset=1.6, highlight=(x - 3, y - 1.8, 3, 1.1, -10, 0.45))
    stem = (f"M18 {num(25 + dy)}H38Q43.5 {num(25 + dy)} 44 {num(36 + dy)}Q44.5 {num(49 + dy)} 34 {num(49 + dy)}"
            f"H22Q11.5 {num(49 + dy)} 12 {num(36 + dy)}Q12.5 {num(25 + dy)} 18 {num(25 + dy)}Z")
    s.cel(stem, *P.CREAM, offset=2.4)
    # Face, turned towards the way it walks (left).
    s.flat(ellipse(17.5, 42 + dy, 2.6, 1.5), P.PINK, opacity=0.55)
    s.flat(ellipse(33.5, 42 + dy, 2.2, 1.4), P.PINK, opacity=0.45)
    s.eye(20.5, 36.5 + dy, 2.5, 3.6)
    s.eye(29, 36.5 + dy, 2.5, 3.6)
    s.line(f"M16.5 {num(30.8 + dy)}L23.2 {num(32.6 + dy)}", width=2.2)
    s.line(f"M26.4 {num(32.6 + dy)}L32.6 {num(30.8 + dy)}", width=2.2)
    s.line(f"M21.5 {num(44.3 + dy)}Q25 {num(42.4 + dy)} 28.5 {num(44.3 + dy)}", width=2)
    _mushroom_cap(s, dy)
    return s


def mushroom_squashed():
    s = Sprite("enemies/mushroom/squashed", 60, 26,
               "enemy: walking mushroom, stomped flat (shown for a moment before it goes); pivot at the feet.", FEET)
    s.cel(ellipse(9.5, 21.3, 7.5, 3.2), *P.NAVY, offset=1.4)
    s.cel(ellipse(50.5, 21.3, 7.5, 3.2), *P.NAVY, offset=1.4)
    s.cel(rounded_rect(14, 13, 32, 11.5, 5), *P.CREAM, offset=1.6)
    s.line("M21 18.5L25 16.6M21 16.4L25 18.6", width=1.8)
    s.line("M32 18.5L36 16.6M32 16.4L36 18.6", width=1.8)
    cap = "M3 15C3 7 15 2 30 2C45 2 57 7 57 15C49 18 11 18 3 15Z"
    inside = [f'<path d="{ellipse(x, y, rx, ry)}" fill="{P.LAVENDER}"/>'
              for x, y, rx, ry in [(15, 8, 4.6, 2.4), (31, 5.5, 3.6, 1.8), (44, 9, 4.8, 2.6)]]
    s.cel(cap, *P.PURPLE, offset=2.2, inside=inside, highlight=(12, 5.6, 5, 1.4, -10, 0.5))
    return s


# -- the biting plant --------------------------------------------------------------------------

PLANT_W, PLANT_H = 72, 90
HINGE = (36, 58)


def _plant_stalk(s):
    s.cel("M33 57H39Q40.5 72 39.5 88.5H32.5Q31.5 72 33 57Z", *P.GRASS, offset=1.6)
    s.cel("M33.5 76C27 66 16 64 8 67C12 75 24 80 33.5 78Z", *P.GRASS, offset=1.8,
          highlight=(17, 68.5, 5, 1.4, 8, 0.45))
    s.line("M31 76.5C25 71 18 69 12 68.5", color=P.GRASS[1], width=1.6)
    s.cel("M38.5 72C45 62 56 60 64 63C60 71 48 76 38.5 74Z", *P.GRASS, offset=1.8,
          highlight=(50, 64, 5, 1.4, -8, 0.45))
    s.line("M41 72.5C47 67 54 65 60 64.5", color=P.GRASS[1], width=1.6)


def _plant_jaw(s, side, turn, teeth_only=False):
    """One jaw of the pod; side -1 is the left jaw. turn opens it about the hinge. The teeth are
    drawn in a second pass, over both jaws, so they interlock across the seam."""
    x0, y0 = HINGE
    if turn:
        s.begin(f"rotate({num(turn)} {x0} {y0})")
    if teeth_only:
        rows = [15.5, 27, 38.5, 50] if side < 0 else [21, 32.5, 44]
        for y in rows:
            base, tip = 36 + 2.5 * side, 36 - 5 * side
            s.flat(polygon([(base, y - 4), (tip, y), (base, y + 4)]), P.WHITE[0], stroke=2.2)
    else:
        if side < 0:
            jaw = "M36 8C23 8 14 20 14 33C14 46 23 58 36 58Z"
            spot = [(24, 22, 3.2, 4), (21, 39, 2.6, 3.2), (29, 48, 2, 2.4)]
            glow = (24, 16, 4, 6, 20, 0.5)
        else:
            jaw = "M36 8C49 8 58 20 58 33C58 46 49 58 36 58Z"
            spot = [(47, 24, 3, 3.6), (49, 41, 2.4, 3), (42, 50, 2, 2.2)]
            glow = (45, 15, 3, 4.6, 30, 0.35)
        inside = [f'<path d="{ellipse(x, y, rx, ry)}" fill="{P.YELLOW}"/>' for x, y, rx, ry in spot]
        s.cel(jaw, *P.ORANGE, offset=2.6, inside=inside, highlight=glow)
    if turn:
        s.end()


def plant(opened):
    frame = "open" if opened else "closed"
    s = Sprite(f"enemies/plant/{frame}", PLANT_W, PLANT_H,
               f"enemy: biting plant rising from a pipe, jaws {frame}; pivot at the stalk's foot "
               "(the pipe's mouth).", FEET)
    _plant_stalk(s)
    if opened:
        s.cel(ellipse(36, 38, 13, 18), *P.MOUTH, offset=2, inside=[
            f'<path d="{ellipse(36, 46, 8, 6)}" fill="{P.TONGUE}"/>'])
        jaws = [(-1, -24), (1, 24)]
    else:
        jaws = [(1, 0), (-1, 0)]
    for side, turn in jaws:
        _plant_jaw(s, side, turn)
    for side, turn in jaws:
        _plant_jaw(s, side, turn, teeth_only=True)
    # A collar of sepals where the pod sits on the stalk.
    s.cel("M26 60C28 53 33 55 36 57C39 55 44 53 46 60C42 64 30 64 26 60Z", *P.GRASS, offset=1.4,
          highlight=(31, 57.6, 3, 1, 0, 0.45))
    return s


# -- tortoises ---------------------------------------------------------------------------------

TORTOISES = {
    # name: (shell, pattern line, rim, skin)
    "tortoiseMove": (P.TEAL, "#1A7C73", P.CREAM, P.SKIN_TORTOISE),
    "tortoiseJump": (P.ORANGE, "#C2521A", P.CREAM, P.SKIN_TORTOISE),
    "tortoiseFly": (P.BLUE, "#22479A", P.CREAM, P.SKIN_TORTOISE),
    "tortoisePoison": (P.PURPLE, "#55358F", P.CREAM, P.SKIN_POISON),
}
TORTOISE_W, TORTOISE_H = 66, 52


def shell(s, left, top, colours, roll=0.0, poison=False):
    """The tortoise's shell: a dome 46 wide and 30 tall over a rim 51 wide, its top-left at
    (left, top). roll shifts the plate pattern sideways, which is how the shell spins."""
    (base, shade), line, rim, _ = colours
    x0, x1, y0, y1 = left + 3, left + 49, top, top + 30
    cx = (x0 + x1) / 2 + roll
    dome = (f"M{num(x0)} {num(y1)}C{num(x0)} {num(y0 + 10)} {num(x0 + 11)} {num(y0)} {num((x0 + x1) / 2)} {num(y0)}"
            f"C{num(x1 - 11)} {num(y0)} {num(x1)} {num(y0 + 10)} {num(x1)} {num(y1)}Z")
    hexagon = [(cx - 7, top + 14), (cx - 3.5, top + 7), (cx + 3.5, top + 7), (cx + 7, top + 14),
               (cx + 3.5, top + 21), (cx - 3.5, top + 21)]
    pattern = [f'<path d="{polygon(hexagon)}" fill="{base}" stroke="{line}" stroke-width="2.2" '
               f'stroke-linejoin="round"/>']
    for (hx, hy), (ex, ey) in zip(hexagon, [(cx - 19, top + 15), (cx - 9, top - 2), (cx + 9, top - 2),
                                           (cx + 19, top + 15), (cx + 9, top + 31), (cx - 9, top + 31)]):
        pattern.append(f'<path d="M{num(hx)} {num(hy)}L{num(ex)} {num(ey)}" stroke="{line}" stroke-width="2.2"/>')
    for side in (-1, 1):  # the next plates round the dome, so a roll shows them coming round
        px = cx + side * 24
        pattern.append(f'<path d="M{num(px - 4)} {num(top + 7)}L{num(px + 4)} {num(top + 7)}L{num(px + 6.5)} '
                       f'{num(top + 14)}L{num(px + 4)} {num(top + 21)}L{num(px - 4)} {num(top + 21)}L{num(px - 6.5)} '
                       f'{num(top + 14)}Z" fill="none" stroke="{line}" stroke-width="2.2" stroke-linejoin="round"/>')
    if poison:
        for x, y, r in [(cx - 12, top + 22, 2.6), (cx + 13, top + 9, 2.2), (cx, top + 14, 2.4)]:
            pattern.append(f'<path d="{ellipse(x, y, r)}" fill="{P.GRASS_LIGHT}"/>')
    if poison:
        for k, x in enumerate((x0 + 13, (x0 + x1) / 2, x1 - 13)):
            h = 6.5 if k == 1 else 5
            y = y0 + (1.5 if k == 1 else 4)
            s.cel(polygon([(x - 3.6, y + 2.5), (x, y - h), (x + 3.6, y + 2.5)]), *P.STEEL, offset=1)
    s.cel(dome, base, shade, offset=3, inside=pattern,
          highlight=(x0 + 12, y0 + 7, 6.5, 2.8, -30, 0.5))
    s.cel(rounded_rect(left, top + 25, 51, 8.5, 4.2), *rim, offset=1.6,
          inside=[f'<path d="M{num(left + 5 + k * 8 + roll % 8)} {num(top + 26)}V{num(top + 33)}" '
                  f'stroke="{rim[1]}" stroke-width="1.6"/>' for k in range(-1, 6)])


def _tortoise_leg(s, x, top, length, skin, far):
    base, shade = skin
    if far:
        base, shade = shade, "#A97F3C" if skin == P.SKIN_TORTOISE else "#6A9A3A"
    s.cel(rounded_rect(x, top, 9, length, 4), base, shade, offset=1.6)
    s.line(f"M{num(x + 2.5)} {num(top + length - 2)}V{num(top + length - 4.5)}M{num(x + 5.5)} "
           f"{num(top + length - 2)}V{num(top + length - 4.5)}", color=shade, width=1.4)


def tortoise(name, frame):
    colours = TORTOISES[name]
    skin = colours[3]
    poison = name == "tortoisePoison"
    what = {"walk1": "walk frame 1 of 2", "walk2": "walk frame 2 of 2", "jump": "in the air (hopping)"}[frame]
    s = Sprite(f"enemies/{name}/{frame}", TORTOISE_W, TORTOISE_H,
               f"enemy: tortoise ({name}), {what}, faces left; pivot at the feet. Its shell is "
               f"enemies/{name}/shell.", FEET)
    dy = 1.0 if frame == "walk2" else (-2.0 if frame == "jump" else 0.0)
    # Legs: far pair (darker) behind, near pair in front; walk frames swap which is forward.
    if frame == "walk1":
        legs = [(26, True), (48, True), (16.5, False), (45, False)]
    elif frame == "walk2":
        legs = [(20, True), (52, True), (22, False), (40.5, False)]
    else:
        legs = [(15, True), (53, True), (19, False), (49, False)]
    for x, far in legs:
        length = 12.5 - dy if frame != "jump" else 14.5
        _tortoise_leg(s, x, 38 + dy, length, skin, far)
    s.cel(polygon([(60, 35 + dy), (65, 38.5 + dy), (59.5, 41 + dy)]), *skin, offset=1)
    # Neck and head reach out to the left, clear of the shell.
    s.cel(rounded_rect(11, 22 + dy, 14, 13, 5.5), *skin, offset=1.6)
    s.cel(ellipse(11.5, 21 + dy, 10, 9.2), *skin, offset=2.2, highlight=(7.5, 15.5 + dy, 4, 2, -20, 0.5))
    s.flat(ellipse(13.5, 26.5 + dy, 2.4, 1.4), P.PINK, opacity=0.55)
    s.eye(8.2, 19.5 + dy, 2.6, 3.5, white=(4.4, 5.0))
    if frame == "jump":
        s.flat(f"M2.4 {num(25 + dy)}Q7 {num(26 + dy)} 11 {num(24.6 + dy)}Q9.5 {num(30 + dy)} 5.6 {num(29 + dy)}"
               f"Q3 {num(28.2 + dy)} 2.4 {num(25 + dy)}Z", P.OUTLINE)
    else:
        s.line(f"M2.8 {num(25.6 + dy)}Q6.5 {num(27.6 + dy)} 10.5 {num(25.6 + dy)}", width=1.8)
    if poison:
        s.flat(ellipse(15, 15 + dy, 1.8), P.GRASS[1], opacity=0.7)
        s.flat(ellipse(17.5, 19 + dy, 1.3), P.GRASS[1], opacity=0.7)
    shell(s, 14, 8 + dy, colours, poison=poison)
    return s


def tortoise_shell(name, roll_step):
    colours = TORTOISES[name]
    label = "resting" if roll_step == 0 else f"spin frame {roll_step} of 2 (after the resting picture)"
    frame = "shell" if roll_step == 0 else f"shell_spin{roll_step}"
    s = Sprite(f"enemies/{name}/{frame}", 54, 36,
               f"enemy: shell of {name}, {label}; pivot at its bottom centre.", FEET)
    # The openings where the head and legs were, under the rim.
    s.flat(rounded_rect(6, 29, 42, 6, 3), P.OUTLINE)
    shell(s, 1.5, 1.5, colours, roll=(0, 8, -8)[roll_step], poison=name == "tortoisePoison")
    if roll_step:
        s.line("M6 8Q3 14 3.5 20" if roll_step == 1 else "M48 8Q51 14 50.5 20", color=P.WHITE[0], width=2.4,
               opacity=0.8)
    return s


def wing(up):
    frame = "wing_up" if up else "wing_down"
    s = Sprite(f"enemies/tortoiseFly/{frame}", 46, 50,
               f"enemy: flying tortoise's wing, {'raised' if up else 'lowered'} (flap between the two); "
               "pivot at the wing's root, which goes on the top of the shell.", (8 / 46, 16 / 50))
    root = (8, 34)
    # Three feathers fanned from the root, the longest in front.
    fan = [(-26, 22), (-45, 27), (-64, 30)] if up else [(24, 20), (8, 27), (-8, 32)]
    for angle, length in fan:
        s.begin(f"rotate({angle} {root[0]} {root[1]})")
        s.cel(ellipse(root[0] + length / 2 + 1, root[1], length / 2, 6.2), *P.WHITE, offset=1.4,
              inside=[f'<path d="M{root[0] + 6} {root[1]}H{root[0] + length - 3}" stroke="{P.WHITE[1]}" '
                      f'stroke-width="1.4" stroke-linecap="round"/>'],
              highlight=(root[0] + length / 2, root[1] - 2.2, length / 3.5, 1.2, 0, 0.6))
        s.end()
    s.cel(ellipse(root[0] + 3, root[1] - 1, 7, 6), *P.WHITE, offset=1.4, highlight=(root[0] + 1, root[1] - 4, 3, 1.4, 0, 0.7))
    return s


# -- the fish ----------------------------------------------------------------------------------

def fish(frame):
    s = Sprite(f"enemies/fish/swim{frame}", 64, 48,
               f"enemy: leaping fish, swim frame {frame} of 2, faces left; pivot at the centre "
               "(it turns along its leap, nose first).", None)
    flap = -1 if frame == 1 else 1
    s.begin(f"rotate({num(11 * flap)} 50 25)")
    s.cel("M49 25C52 19 55 13 59 10C58.5 16 58 21 55.5 25C58 29 58.5 34 59 40C55 37 52 31 49 25Z", *P.ORANGE,
          offset=1.6, highlight=(57, 14, 1.6, 3.5, 30, 0.4))
    s.end()
    s.cel("M22 10L25 2.5L29.5 8L33.5 2L37 8.5L41 4.5L42 12Z", *P.ORANGE, offset=1.4)
    body = "M6 25C6 13 19 6 30 6.5C43 7 51.5 15 51.5 25C51.5 35 43 42 30 42.5C18 43 6 36 6 25Z"
    belly = f'<path d="M4 28C14 33 30 36 54 29V46H4Z" fill="{P.STEEL[0]}"/>'
    scales = "".join(f'<path d="M{x} {y}q3 3 0 6" fill="none" stroke="{P.BLUE[1]}" stroke-width="1.6"/>'
                     for x, y in [(34, 13), (40, 17), (34, 20), (44, 23), (40, 26)])
    s.cel(body, *P.BLUE, offset=3, inside=[belly, scales], highlight=(17, 12, 6.5, 2.6, -25, 0.55))
    # Toothy mouth at the front.
    s.flat("M5.6 25.5L16 24.5L12.5 31.5Q8 31.5 5.6 25.5Z", P.MOUTH[1], stroke=2.2)
    s.flat(polygon([(8, 25.4), (9.6, 28.6), (11, 25.1)]), P.WHITE[0])
    s.flat(polygon([(12, 24.9), (13.4, 27.8), (14.6, 24.7)]), P.WHITE[0])
    s.eye(17.5, 17.2, 2.6, 3.2, white=(5, 5.2))
    s.line("M12 11.5L21 13", width=2.4)
    s.begin(f"rotate({num(-18 * flap)} 30 29)")
    s.cel("M27 28C31 26 37 26 41 30C37 33 31 34 27 31Z", *P.ORANGE, offset=1.2)
    s.end()
    return s


# -- the dragon (faces right) ------------------------------------------------------------------

DRAGON_W, DRAGON_H = 210, 196
DRAGON_LIFT = 10  # the drawing below is laid out 10 units higher than the canvas holds it
DRAGON_BODY = (100, 102 + DRAGON_LIFT)  # centre of the body on the canvas: the pivot
WING_POSES = {  # wrist and three finger tips, relative to the shoulder
    "up": [(-18, -52), (-40, -82), (-74, -66), (-86, -32)],
    "mid": [(-30, -36), (-62, -60), (-86, -36), (-84, -2)],
    "down": [(-34, -8), (-72, -20), (-86, 8), (-66, 34)],
}


def _toward(a, b, c, amount):
    """The middle of a-b pulled towards c: the control point of a scalloped membrane edge."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    return mx + (c[0] - mx) * amount, my + (c[1] - my) * amount


def _dragon_wing(s, pose, near):
    """A bat wing: arm up to the wrist, three fingers fanning back, scalloped skin between."""
    membrane = P.PURPLE if near else ("#6E4BB0", "#4E3288")
    sx, sy = (92, 80) if near else (112, 70)
    size = 1.0 if near else 0.8
    wrist, *tips = [(sx + x * size, sy + y * size) for x, y in WING_POSES[pose]]
    root = (sx - 12, sy + 14)
    edge = [tips[0], tips[1], tips[2], root]
    d = f"M{sx} {sy}L{num(wrist[0])} {num(wrist[1])}L{num(tips[0][0])} {num(tips[0][1])}"
    for a, b in zip(edge, edge[1:]):
        cx, cy = _toward(a, b, wrist, 0.42)
        d += f"Q{num(cx)} {num(cy)} {num(b[0])} {num(b[1])}"
    d += "Z"
    bones = [f'<path d="M{num(wrist[0])} {num(wrist[1])}L{num(t[0])} {num(t[1])}" stroke="{membrane[1]}" '
             f'stroke-width="3.2" stroke-linecap="round"/>' for t in tips]
    bones.append(f'<path d="M{sx} {sy}L{num(wrist[0])} {num(wrist[1])}" stroke="{membrane[1]}" '
                 f'stroke-width="5" stroke-linecap="round"/>')
    glow = ((wrist[0] + tips[0][0]) / 2 - 4, (wrist[1] + tips[0][1]) / 2 + 6, 9, 2.6, -60, 0.35) if near else None
    s.cel(d, *membrane, offset=3, inside=bones, highlight=glow)
    s.cel(polygon([(wrist[0] - 3, wrist[1] + 2), (wrist[0] + 1, wrist[1] - 8), (wrist[0] + 4, wrist[1] + 1)]),
          *P.CREAM, offset=1, stroke=2.4)


def _dragon_leg(s, x, y, colours, reach):
    """A stubby leg with a three-clawed foot; reach brings the foot forward and down (holding)."""
    fx, fy = x + reach[0], y + 14 + reach[1]
    for k in (-6, 0, 6):
        s.cel(polygon([(fx + k - 2.8, fy + 2), (fx + k + 0.5, fy + 10), (fx + k + 3, fy + 2)]), *P.STEEL,
              offset=0.8, stroke=2.2)
    s.begin(f"rotate({num(-reach[0] * 2.2)} {x} {y - 8})")
    s.cel(rounded_rect(x - 9, y - 16, 18, 30 + reach[1], 9), *colours, offset=1.8)
    s.end()
    s.cel(ellipse(fx, fy + 1, 11, 5.5), *colours, offset=1.4, highlight=(fx - 4, fy - 1, 3.4, 1.2, 0, 0.4))


def dragon(frame):
    colours = P.HURT_RED if frame == "hurt" else P.RED
    what = {"idle1": "flying, wings up (frame 1 of 2)", "idle2": "flying, wings down (frame 2 of 2)",
            "attack": "holding and dropping a spike ball (\"Hold\"/\"Drop\"), mouth open",
            "hurt": "hurt or dying (\"Die\"), eyes shut"}[frame]
    s = Sprite(f"enemies/dragon/{frame}", DRAGON_W, DRAGON_H,
               f"boss: the dragon, {what}; faces right; pivot at the centre of the body.",
               (DRAGON_BODY[0] / DRAGON_W, 1 - DRAGON_BODY[1] / DRAGON_H))
    s.begin(f"translate(0 {DRAGON_LIFT})")
    wings = {"idle1": "up", "idle2": "down", "attack": "mid", "hurt": "up"}[frame]
    _dragon_wing(s, wings, near=False)
    # Tail, curling back to a spade.
    s.cel("M70 112C48 120 30 124 18 116C26 128 46 134 74 126Z", *colours, offset=2.4)
    s.cel("M24 116C14 104 6 103 2 106C6 112 6 118 3 125C10 129 18 128 26 124Z", *P.GOLD, offset=1.6,
          highlight=(10, 110, 3, 1.4, 30, 0.5))
    # Legs under the belly; in the attack frame they reach down together round the held ball.
    holding = frame == "attack"
    _dragon_leg(s, 84, 138, colours, (8, 6) if holding else (0, 0))
    _dragon_leg(s, 118, 136, colours, (-8, 8) if holding else (0, 0))
    # Back ridge.
    for x, y, h in ((74, 68, 12), (90, 58, 13), (108, 56, 12)):
        s.cel(polygon([(x - 7, y + 6), (x - 1, y - h), (x + 7, y + 4)]), *P.CREAM, offset=1.4)
    plates = "".join(f'<path d="M{96 + k} {96 + 12 * k}Q112 {100 + 12 * k} 132 {94 + 12 * k}" fill="none" '
                     f'stroke="{P.GOLD[1]}" stroke-width="2.2"/>' for k in range(4))
    belly = f'<path d="{ellipse(116, 112, 24, 30)}" fill="{P.GOLD[0]}"/>' + plates
    s.cel(ellipse(100, 102, 42, 40), *colours, offset=3.5, inside=[belly],
          highlight=(80, 76, 12, 5, -35, 0.45))
    # Neck and head.
    s.cel("M124 86C126 70 132 58 144 52L160 72C150 78 142 88 140 100Z", *colours, offset=2.4)
    open_mouth = frame in ("attack", "hurt")
    s.cel("M136 38C122 32 118 20 122 8C128 22 138 26 148 30Z", *P.CREAM, offset=1.6)
    s.cel("M150 34C146 20 150 10 160 4C158 16 160 24 166 32Z", *P.CREAM, offset=1.6)
    head = ("M136 52C136 36 150 28 166 30C178 31 186 36 196 42C205 47 206 58 200 64"
            "C196 68 186 70 174 70C160 74 140 72 136 52Z")
    if open_mouth:  # the lower jaw drops below the snout
        s.cel("M150 66C166 68 184 68 196 72C194 84 180 90 164 88C152 86 146 76 150 66Z", *colours, offset=2)
    s.cel(head, *colours, offset=3, highlight=(154, 38, 8, 3, -15, 0.45))
    if open_mouth:  # the open mouth, over the snout's lower edge
        s.flat("M158 64C172 64 188 60 200 58C202 66 198 74 192 76C180 78 166 76 158 64Z", P.MOUTH[0], stroke=2.4)
        if frame == "attack":  # embers glowing in the throat
            s.flat(ellipse(176, 70, 10, 3.6), P.ORANGE[0])
            s.flat(ellipse(174, 70, 5, 1.8), P.YELLOW)
        for x, y in ((176, 62.6), (190, 60.2)):
            s.flat(polygon([(x - 3, y), (x, y + 6), (x + 3, y - 0.6)]), P.WHITE[0], stroke=1.6)
    s.flat(ellipse(192, 48, 2.2, 1.5), P.OUTLINE)
    if frame == "hurt":
        s.line("M158 46L166 50L158 54", width=3)
        s.flat(ellipse(176, 60, 3.5, 2), P.PINK, opacity=0.6)
    else:
        s.eye(164, 48, 3.4, 5.2, white=(7.4, 8.2))
        s.line("M154 38L172 42", width=3.4)
        s.flat(ellipse(176, 60, 3.5, 2), P.PINK, opacity=0.5)
    if not open_mouth:
        s.line("M168 64Q180 66 194 60", width=2.4)
        s.flat(polygon([(178, 64.6), (181, 70), (184, 64)]), P.WHITE[0], stroke=1.6)
    if frame == "attack":  # smoke and sparks from the nose
        s.cel(ellipse(203, 38, 4.4), *P.STEEL, offset=1.2)
        s.cel(ellipse(199, 29, 3.2), *P.STEEL, offset=1)
    # Near arm folded in front of the belly.
    s.cel("M128 104C136 104 142 110 140 118C136 122 128 120 124 114Z", *colours, offset=1.6)
    _dragon_wing(s, wings, near=True)
    if frame == "hurt":
        for x, y in ((140, 18), (186, 20)):
            s.flat(_star_path(x, y, 6, 2.6), P.YELLOW, stroke=2)
    s.end()
    return s


def _star_path(cx, cy, outer, inner):
    from svgkit import star
    return star(cx, cy, outer, inner)


# -- the boss (faces left) ---------------------------------------------------------------------

BOSS_W, BOSS_H = 190, 200


def boss(frame):
    colours = P.HURT_GREEN if frame == "hurt" else P.BOSS_GREEN
    what = {"walk1": "walk frame 1 of 2 (also the standing picture)", "walk2": "walk frame 2 of 2",
            "attack": "firing from its mouth", "hurt": "taking damage or dying (\"TakeDamage\", \"Die\")"}[frame]
    s = Sprite(f"enemies/boss/{frame}", BOSS_W, BOSS_H,
               f"boss: the horned brute, {what}; faces left; pivot at the feet.", FEET)
    dy = 2.0 if frame == "walk2" else 0.0
    legs = {"walk1": (48, 112), "walk2": (56, 104), "attack": (46, 114), "hurt": (50, 110)}[frame]
    for k, x in enumerate(reversed(legs)):
        lift = 3 if (frame == "walk2" and k == 0) else 0
        s.cel(rounded_rect(x, 160 - lift, 30, 30, 10), colours[1], "#2F6B28" if frame != "hurt" else "#5E9A4C",
              offset=1.8)
        s.cel(rounded_rect(x - 5, 180 - lift, 40, 18.5, 8), *P.NAVY, offset=2,
              highlight=(x + 6, 184 - lift, 7, 2, 0, 0.4))
    # Back arm, behind the body.
    back_arm = {"walk1": 0, "walk2": 10, "attack": -40, "hurt": -20}[frame]
    s.begin(f"rotate({back_arm} 150 {num(112 + dy)})")
    s.cel(rounded_rect(142, 104 + dy, 26, 52, 12), colours[1], "#2F6B28" if frame != "hurt" else "#5E9A4C",
          offset=1.6)
    s.end()
    # Horns.
    s.cel(f"M52 {num(66 + dy)}C34 {num(56 + dy)} 22 {num(38 + dy)} 24 {num(14 + dy)}C34 {num(30 + dy)} 48 "
          f"{num(38 + dy)} 66 {num(46 + dy)}Z", *P.STEEL, offset=2, highlight=(30, 30 + dy, 2.4, 6, -30, 0.5))
    s.cel(f"M128 {num(48 + dy)}C146 {num(40 + dy)} 160 {num(26 + dy)} 162 {num(6 + dy)}C168 {num(28 + dy)} 160 "
          f"{num(50 + dy)} 140 {num(66 + dy)}Z", *P.STEEL, offset=2)
    spots = "".join(f'<path d="{ellipse(x, y + dy, r, r * 0.8)}" fill="{colours[1]}" opacity="0.55"/>'
                    for x, y, r in ((128, 70, 7), (146, 92, 5), (118, 56, 4), (150, 120, 4)))
    belly = f'<path d="{ellipse(86, 154 + dy, 46, 28)}" fill="{P.CREAM[0]}"/>'
    belly_lines = "".join(f'<path d="M{54 + 5 * k} {num(142 + 11 * k + dy)}Q86 {num(148 + 11 * k + dy)} '
                          f'{118 - 5 * k} {num(142 + 11 * k + dy)}" fill="none" stroke="{P.CREAM[1]}" '
                          f'stroke-width="2.4"/>' for k in range(3))
    s.cel(ellipse(95, 112 + dy, 71, 66), *colours, offset=4, inside=[belly, belly_lines, spots],
          highlight=(60, 62 + dy, 16, 6, -30, 0.45))
    # Crown.
    crown = (f"M72 {num(52 + dy)}L70 {num(26 + dy)}L84 {num(38 + dy)}L95 {num(20 + dy)}L106 {num(38 + dy)}"
             f"L120 {num(26 + dy)}L118 {num(52 + dy)}Q95 {num(58 + dy)} 72 {num(52 + dy)}Z")
    s.cel(crown, *P.GOLD, offset=2, highlight=(80, 36 + dy, 2.2, 5, 0, 0.5))
    s.cel(ellipse(95, 44 + dy, 4.4), *P.RED, offset=1.2)
    for x, y in ((70, 26), (95, 20), (120, 26)):
        s.cel(ellipse(x, y + dy, 3.2), *P.GOLD, offset=0.8, stroke=2.4)
    # Face, turned left.
    if frame == "hurt":
        s.line(f"M44 {num(80 + dy)}L56 {num(86 + dy)}L44 {num(92 + dy)}", width=3.6)
        s.line(f"M90 {num(80 + dy)}L78 {num(86 + dy)}L90 {num(92 + dy)}", width=3.6)
    else:
        s.eye(52, 86 + dy, 4.4, 6, white=(9, 10))
        s.eye(82, 86 + dy, 4.4, 6, white=(9, 10))
        s.line(f"M38 {num(72 + dy)}L62 {num(80 + dy)}", width=4.4)
        s.line(f"M72 {num(80 + dy)}L96 {num(72 + dy)}", width=4.4)
    if frame in ("attack", "hurt"):
        mouth = (f"M36 {num(106 + dy)}Q68 {num(98 + dy)} 100 {num(106 + dy)}Q100 {num(140 + dy)} 68 {num(142 + dy)}"
                 f"Q36 {num(140 + dy)} 36 {num(106 + dy)}Z")
        glow = ([f'<path d="{ellipse(68, 126 + dy, 20, 12)}" fill="{P.ORANGE[0]}"/>',
                 f'<path d="{ellipse(66, 124 + dy, 11, 6)}" fill="{P.YELLOW}"/>'] if frame == "attack"
                else [f'<path d="{ellipse(68, 134 + dy, 16, 7)}" fill="{P.TONGUE}"/>'])
        s.cel(mouth, *P.MOUTH, offset=2, inside=glow)
        for x in (48, 88):
            s.cel(polygon([(x - 5, 138 + dy), (x, 124 + dy), (x + 5, 138 + dy)]), *P.WHITE, offset=1)
    else:
        s.cel(f"M38 {num(112 + dy)}Q68 {num(124 + dy)} 98 {num(112 + dy)}Q96 {num(130 + dy)} 68 {num(132 + dy)}"
              f"Q40 {num(130 + dy)} 38 {num(112 + dy)}Z", *P.MOUTH, offset=1.6)
        for x in (48, 88):
            s.cel(polygon([(x - 5, 124 + dy), (x, 104 + dy), (x + 5, 124 + dy)]), *P.WHITE, offset=1.2)
    # Near arm, in front.
    near_arm = {"walk1": 10, "walk2": -10, "attack": 38, "hurt": 26}[frame]
    s.begin(f"rotate({near_arm} 44 {num(124 + dy)})")
    s.cel(rounded_rect(30, 118 + dy, 26, 46, 12), *colours, offset=2, highlight=(37, 126 + dy, 3, 7, 0, 0.4))
    s.cel(ellipse(43, 164 + dy, 15, 13), *colours, offset=2)
    s.line(f"M36 {num(158 + dy)}Q43 {num(162 + dy)} 50 {num(158 + dy)}", color=colours[1], width=2.4)
    s.end()
    if frame == "hurt":
        for x, y in ((20, 60), (168, 54), (100, 6)):
            s.flat(_star_path(x, y, 7, 3), P.YELLOW, stroke=2)
    return s


def all_sprites():
    sprites = [mushroom_walk(1), mushroom_walk(2), mushroom_squashed(), plant(False), plant(True)]
    for name in TORTOISES:
        frames = ["walk1", "walk2"] + (["jump"] if name == "tortoiseJump" else [])
        sprites += [tortoise(name, f) for f in frames]
        sprites += [tortoise_shell(name, k) for k in (0, 1, 2)]
    sprites += [wing(True), wing(False), fish(1), fish(2)]
    sprites += [dragon(f) for f in ("idle1", "idle2", "attack", "hurt")]
    sprites += [boss(f) for f in ("walk1", "walk2", "attack", "hurt")]
    return sprites
