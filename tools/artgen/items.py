"""Pick-up items. Each fills one map cell (56 x 56) with its pivot at the cell centre and stands
on the cell's bottom edge, so an item whose 0.56 box is centred on its object rests on the
ground it walks on. The coin itself (items/coin.svg) is older hand work; its turning frames
here copy its shapes."""
from svgkit import Sprite, ellipse, polygon, rounded_rect, sparkle, star, num
import palette as P


def mushroom():
    s = Sprite("items/mushroom", 56, 56, "item: growth mushroom (makes the hero big), 56 x 56; pivot at the centre.")
    s.cel(rounded_rect(17, 30, 22, 24.5, 9), *P.CREAM, offset=2.2, inside=[
        f'<path d="M14 41H42V45.5H14Z" fill="{P.GOLD[0]}"/>', f'<path d="M14 45.5H42V47H14Z" fill="{P.GOLD[1]}"/>'],
        highlight=(22, 36, 2, 4, 0, 0.5))
    s.cel("M30 10C30 5 34 2 40 2C40 7 36 10 30 10Z", *P.GRASS, offset=1.2)
    s.line("M28 12Q29 8 32 7", color=P.GRASS[1], width=2.4)
    cap = "M4 32C4 17 15 9 28 9C41 9 52 17 52 32C44 36 12 36 4 32Z"
    spots = [(15, 21, 4.6, 4.0), (29, 15.5, 3.6, 2.8), (41, 22, 4.8, 4.2), (25, 27, 2.8, 2.3), (48, 29.5, 2, 2)]
    s.cel(cap, *P.RED, offset=3, inside=[f'<path d="{ellipse(x, y, rx, ry)}" fill="{P.WHITE[0]}"/>'
                                        for x, y, rx, ry in spots]
          + [f'<path d="M6 32.5C14 35.5 42 35.5 50 32.5" fill="none" stroke="{P.RED[1]}" stroke-width="3"/>'],
          highlight=(14, 15, 6, 2.4, -25, 0.5))
    return s


def fire():
    s = Sprite("items/fire", 56, 56,
               "item: fire fruit, the fire power-up (BULLET), 56 x 56; pivot at the centre.")
    flame = "M28 3C34 9 40 12 39 22C42 19 43 16 42 13C47 18 47 27 42 31H14C9 27 9 20 13 15C14 18 15 20 17 21C16 13 22 9 28 3Z"
    s.cel(flame, *P.ORANGE, offset=2, inside=[
        f'<path d="M28 11C31 16 35 19 34 25C33 29 23 29 22 25C21 20 25 16 28 11Z" fill="{P.YELLOW}"/>'])
    s.cel(ellipse(28, 38, 17, 15.5), *P.RED, offset=3, highlight=(20, 31, 5, 2.8, -30, 0.6), inside=[
        f'<path d="M21 48Q28 51 35 48" fill="none" stroke="{P.RED[1]}" stroke-width="2"/>'])
    s.cel("M34 24C38 20 44 20 48 22C45 27 39 28 34 26Z", *P.GRASS, offset=1.2)
    s.flat(ellipse(33, 37, 1.6), P.WHITE[0], opacity=0.8)
    s.flat(ellipse(24, 43, 1.3), P.WHITE[0], opacity=0.6)
    s.flat(sparkle(9, 46, 5), P.WHITE[0], stroke=2)
    return s


def life():
    s = Sprite("items/life", 56, 56, "item: winged heart, an extra life (LIVE), 56 x 56; pivot at the centre.")
    for side in (-1, 1):
        x = 28 + side * 15
        s.begin(f"translate({x} 23) scale({num(side * 0.78)} 0.78)")
        s.cel("M0 0C4 -6 12 -9 18 -6C16 -3 17 0 14 1C16 3 14 6 10 6C8 9 3 9 0 7Z", *P.WHITE, offset=1.2,
              inside=[f'<path d="M3 1L13 -3M3 4L10 3" stroke="{P.WHITE[1]}" stroke-width="1.4" stroke-linecap="round"/>'])
        s.end()
    heart = "M28 49C23 45 11 37 11 24C11 17 16 12 21.5 12C25 12 27 14.5 28 17C29 14.5 31 12 34.5 12C40 12 45 17 45 24C45 37 33 45 28 49Z"
    s.cel(heart, *P.RED, offset=3, highlight=(19, 19, 4, 2.4, -35, 0.65))
    s.flat(sparkle(45, 46, 5), P.WHITE[0], stroke=2)
    return s


def shield():
    s = Sprite("items/shield", 56, 56, "item: shield (SHIELD), 56 x 56; pivot at the centre.")
    outer = "M28 3L49 10V26C49 40 39 49 28 54C17 49 7 40 7 26V10Z"
    inner = "M28 10L42 14.5V26C42 36 36 42 28 46C20 42 14 36 14 26V14.5Z"
    s.cel(outer, *P.STEEL, offset=2.6, highlight=(15, 13, 4, 2, -20, 0.6))
    s.cel(inner, *P.BLUE, offset=2.4, stroke=2.6, highlight=(20, 17, 3.4, 1.8, -20, 0.45))
    s.cel(star(28, 27.5, 9.5, 4.2), *P.GOLD, offset=1.2, stroke=2.4)
    return s


def _key(s):
    """Gold key, bow up-left and bit down-right."""
    s.begin("rotate(40 28 28)")
    s.cel(rounded_rect(22, 24.5, 31, 7.5, 3.5), *P.GOLD, offset=1.4, highlight=(34, 26, 6, 1, 0, 0.6))
    s.cel("M40 31H45V39H40ZM47.5 31H52V37H47.5Z", *P.GOLD, offset=1.2)
    bow = ellipse(15, 28, 12.5, 12.5) + ellipse(15, 28, 5, 5)
    s.cel(bow, *P.GOLD, offset=2, highlight=(10, 21, 4, 2, -20, 0.6))
    s.end()


def key(active):
    frame = "key_active" if active else "key"
    what = "touched (glowing), shown once the hero takes it" if active else "waiting to be taken"
    s = Sprite(f"items/{frame}", 56, 56, f"item: castle key, {what}, 56 x 56; pivot at the centre.")
    if active:
        rays = "".join(f'<path d="M28 28L{num(28 + 30 * c)} {num(28 + 30 * d)}" stroke="{P.GOLD_LIGHT}" '
                       f'stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
                       for c, d in [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)])
        s.raw(rays)
        s.flat(ellipse(28, 28, 20), P.GOLD_LIGHT, opacity=0.5)
    _key(s)
    if active:
        s.flat(sparkle(46, 10, 7), P.WHITE[0], stroke=2.2)
        s.flat(sparkle(9, 45, 5), P.WHITE[0], stroke=2)
    return s


def gift(opened):
    frame = "gift_open" if opened else "gift"
    s = Sprite(f"items/{frame}", 56, 56,
               f"item: video gift box, {'opened' if opened else 'closed'}, 56 x 56; pivot at the centre.")
    ribbon = [f'<path d="M24 0H32V56H24Z" fill="{P.GOLD[0]}"/>', f'<path d="M30 0H32V56H30Z" fill="{P.GOLD[1]}"/>']
    if opened:
        s.raw("".join(f'<path d="M28 30L{x} {y}" stroke="{P.GOLD_LIGHT}" stroke-width="6" stroke-linecap="round" '
                      f'opacity="0.75"/>' for x, y in ((12, 6), (28, 2), (44, 6))))
    s.cel(rounded_rect(8, 28, 40, 26.5, 4), *P.RED, offset=2.6, inside=ribbon, highlight=(14, 32, 3, 1.6, 0, 0.45))
    if opened:  # the lid swings up on its left edge; the bow has come undone
        s.begin("rotate(-12 6 28) translate(0 -6)")
    else:
        bow = "M28 18C20 8 12 10 14 16C15 19 22 19 28 18ZM28 18C36 8 44 10 42 16C41 19 34 19 28 18Z"
        s.cel(bow, *P.GOLD, offset=1.4)
    s.cel(rounded_rect(5, 17.5, 46, 11, 4), *P.RED, offset=2, inside=ribbon, highlight=(12, 20, 5, 1.4, 0, 0.5))
    if opened:
        s.end()
        s.flat(sparkle(46, 24, 6), P.WHITE[0], stroke=2)
        s.flat(sparkle(14, 26, 4), P.WHITE[0], stroke=2)
    else:
        s.cel(ellipse(28, 18, 3.6, 3), *P.GOLD, offset=1)
    return s


def coin_turn(step):
    """The coin turning about its vertical axis: step 1 is three-quarter on, step 2 edge on."""
    s = Sprite(f"items/coin_turn{step}", 56, 56,
               f"item: gold coin turning, frame {step} (items/coin, coin_turn1, coin_turn2, coin_turn1 "
               "mirrored make the turn), 56 x 56; pivot at the centre.")
    if step == 1:
        back, front = ellipse(28.5, 28, 11, 23.5), ellipse(26.5, 28, 11, 23.5)
        s.cel(back, "#E79A2C", "#B8681E", offset=1)
        s.cel(front, *P.GOLD, offset=2.4, highlight=(21.5, 17.5, 2.4, 3.6, -20, 0.65), inside=[
            f'<path d="{ellipse(26.5, 28, 6.6, 16)}" fill="none" stroke="{P.GOLD[1]}" stroke-width="2.4"/>'])
        s.begin("translate(26.5 28) scale(0.55 1) translate(-26.5 -28)")
        s.cel(star(26.5, 28, 10, 4.4), P.GOLD_LIGHT, P.GOLD[1], offset=0, stroke=2.5)
        s.end()
    else:
        s.cel(rounded_rect(23, 4.5, 9, 47, 4.5), *P.GOLD, offset=1.6, inside=[
            f'<path d="M27.5 8V48" stroke="{P.GOLD_LIGHT}" stroke-width="2" opacity="0.8"/>'])
    s.flat("M44 3Q45.26 8.74 51 10Q45.26 11.26 44 17Q42.74 11.26 37 10Q42.74 8.74 44 3Z", P.WHITE[0], stroke=2.5)
    return s


def all_sprites():
    return [mushroom(), fire(), life(), shield(), key(False), key(True), gift(False), gift(True),
            coin_turn(1), coin_turn(2)]
