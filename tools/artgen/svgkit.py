"""Small helpers that write sprites in the house style of assets/art (see its README).

Every filled part is drawn the same way: the shade colour fills the shape, the base colour is
the same shape moved up and left (the light comes from the upper left, so the shade is left
as a crescent on the lower right), a soft white highlight sits near the top left, all clipped
to the shape, and the shape gets the one outline colour on top. Standard library only.
"""
import math
import os

OUTLINE = "#2B1D3A"
WHITE = "#FFFFFF"


def num(value):
    """Short, stable number text: at most two decimals, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _fraction(value):
    """Pivot fractions keep four decimals, so a pivot lands within 0.02 units of its point."""
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return (f"M{num(cx - rx)} {num(cy)}A{num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)}"
            f"A{num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)}Z")


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)} {num(y)}H{num(x + w - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}"
            f"V{num(y + h - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)}H{num(x + r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)}V{num(y + r)}A{num(r)} {num(r)} 0 0 1 "
            f"{num(x + r)} {num(y)}Z")


def polygon(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    corners = []
    for k in range(points * 2):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(turn + k * 180.0 / points)
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(corners)


def sparkle(cx, cy, reach, waist=0.28):
    """A four-pointed twinkle with curved sides, like the one on the coin."""
    a = reach * waist
    return (f"M{num(cx)} {num(cy - reach)}Q{num(cx + a)} {num(cy - a)} {num(cx + reach)} {num(cy)}"
            f"Q{num(cx + a)} {num(cy + a)} {num(cx)} {num(cy + reach)}Q{num(cx - a)} {num(cy + a)} "
            f"{num(cx - reach)} {num(cy)}Q{num(cx - a)} {num(cy - a)} {num(cx)} {num(cy - reach)}Z")


def spikes(cx, cy, r_in, r_out, count, turn=0.0, half_width_deg=None):
    """Triangular spikes around a circle (the circle itself is drawn separately)."""
    half = half_width_deg if half_width_deg is not None else 180.0 / count * 0.55
    shapes = []
    for k in range(count):
        a = math.radians(turn + k * 360.0 / count)
        h = math.radians(half)
        shapes.append(polygon([
            (cx + r_in * math.cos(a - h), cy + r_in * math.sin(a - h)),
            (cx + r_out * math.cos(a), cy + r_out * math.sin(a)),
            (cx + r_in * math.cos(a + h), cy + r_in * math.sin(a + h)),
        ]))
    return shapes


class Sprite:
    """One SVG file. `pivot` is (x fraction from the left, y fraction from the bottom)."""

    def __init__(self, name, width, height, comment, pivot=None):
        self.name = name
        self.width = width
        self.height = height
        self.comment = comment
        self.pivot = pivot
        self._defs = []
        self._body = []
        self._clips = 0

    # -- drawing -----------------------------------------------------------------------------
    def raw(self, text):
        self._body.append(text)

    def begin(self, transform):
        self._body.append(f'<g transform="{transform}">')

    def end(self):
        self._body.append("</g>")

    def cel(self, d, base, shade, offset=2.5, highlight=None, inside=(), stroke=3.0,
            outline=OUTLINE, opacity=None):
        """A filled part in the house style.

        highlight: (cx, cy, rx, ry, degrees, opacity) of the white gloss, or None.
        inside: extra SVG elements drawn inside the part's clip (stripes, spots, patterns).
        """
        self._clips += 1
        clip = f"c{self._clips}"
        self._defs.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
        group = [f'<g clip-path="url(#{clip})"'
                 + (f' opacity="{num(opacity)}"' if opacity is not None else "") + ">"]
        group.append(f'<path d="{d}" fill="{shade}"/>')
        if offset:
            group.append(f'<path d="{d}" fill="{base}" transform="translate({num(-offset)} {num(-offset)})"/>')
        else:
            group.append(f'<path d="{d}" fill="{base}"/>')
        group.extend(inside)
        if highlight:
            cx, cy, rx, ry, deg, alpha = highlight
            group.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                         f'fill="{WHITE}" opacity="{num(alpha)}"'
                         + (f' transform="rotate({num(deg)} {num(cx)} {num(cy)})"' if deg else "") + "/>")
        group.append("</g>")
        self._body.append("".join(group))
        if stroke:
            self._body.append(f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{num(stroke)}" '
                              f'stroke-linejoin="round"/>')

    def blob(self, lobes, base, shade, offset=1.8, highlight=None, opacity=None, stroke=3.0):
        """A cloud made of round lobes (cx, cy, r) with one outline round the whole: the outline
        is a dark underlay a stroke's half-width larger, so the lobes show no seams inside."""
        grow = stroke / 2
        under = "".join(ellipse(x, y, r + grow) for x, y, r in lobes)
        d = "".join(ellipse(x, y, r) for x, y, r in lobes)
        group_opacity = f' opacity="{num(opacity)}"' if opacity is not None else ""
        self._body.append(f"<g{group_opacity}>")
        self._body.append(f'<path d="{under}" fill="{OUTLINE}"/>')
        self.cel(d, base, shade, offset=offset, highlight=highlight, stroke=0)
        self._body.append("</g>")

    def clip_open(self, d):
        """Opens a group clipped to the path `d`; close it with end()."""
        self._clips += 1
        clip = f"c{self._clips}"
        self._defs.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
        self._body.append(f'<g clip-path="url(#{clip})">')

    def flat(self, d, fill, stroke=0.0, outline=OUTLINE, opacity=None):
        """A flat part (eyes, mouths, small marks)."""
        attributes = f'd="{d}" fill="{fill}"'
        if stroke:
            attributes += f' stroke="{outline}" stroke-width="{num(stroke)}" stroke-linejoin="round"'
        if opacity is not None:
            attributes += f' opacity="{num(opacity)}"'
        self._body.append(f"<path {attributes}/>")

    def line(self, d, color=OUTLINE, width=2.0, opacity=None):
        self._body.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{num(width)}" '
                          f'stroke-linecap="round" stroke-linejoin="round"'
                          + (f' opacity="{num(opacity)}"' if opacity is not None else "") + "/>")

    def eye(self, cx, cy, rx, ry, glint=True, white=None):
        """A dark oval eye with a white glint at its upper left; optional white sclera."""
        if white:
            wx, wy = white
            self.flat(ellipse(cx, cy, wx, wy), WHITE, stroke=2.2)
        self.flat(ellipse(cx, cy, rx, ry), OUTLINE)
        if glint:
            self.flat(ellipse(cx - rx * 0.35, cy - ry * 0.38, rx * 0.42, rx * 0.42), WHITE)

    # -- output ------------------------------------------------------------------------------
    def text(self):
        pivot = ""
        if self.pivot is not None:
            pivot = f' data-pivot="{_fraction(self.pivot[0])} {_fraction(self.pivot[1])}"'
        lines = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            f"<!-- Quillorun {self.comment} -->",
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{num(self.width)}" '
            f'height="{num(self.height)}" viewBox="0 0 {num(self.width)} {num(self.height)}"{pivot}>',
        ]
        if self._defs:
            lines.append("<defs>")
            lines.extend(self._defs)
            lines.append("</defs>")
        lines.extend(self._body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"

    def write(self, art_root):
        path = os.path.join(art_root, self.name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(self.text())
        return path


def write_sprites(argv, sprites, description):
    """The command line every drawing script shares: [--art DIR] [--only PREFIX ...], then
    the sprites written (refused when two share a name)."""
    import argparse

    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--art", default=os.path.normpath(os.path.join(here, "..", "..", "assets", "art")))
    parser.add_argument("--only", action="append", default=[], help="write only sprites starting so")
    args = parser.parse_args(argv)
    names = [s.name for s in sprites]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise SystemExit(f"two drawings share a name: {', '.join(duplicates)}")
    written = 0
    for sprite in sprites:
        if args.only and not any(sprite.name.startswith(prefix) for prefix in args.only):
            continue
        sprite.write(args.art)
        written += 1
    print(f"wrote {written} sprites under {args.art}")
    return 0
