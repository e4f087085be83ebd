"""The shared geometry of a tile theme (see assets/art/tiles/README.md): which edges of each
ground tile are open, the outline and clip of every tile, and sampled curves.

A cell is 56 x 56 units. Open edges carry the 3-unit outline on the cell edge (its centre
1.5 units in) and outer corners are rounded with a radius of 13, as in world 1's themes.
Closed edges are filled to the cell edge (the drawing runs 2 units past it), so neighbours
join with no seam. Every curve that crosses a closed edge is periodic in 28 or 56 units.
"""
import math

from svgkit import num

CELL = 56
EDGE = 1.5      # centre line of an open edge's outline
CORNER = 13     # radius of an outer corner
OVER = 2        # how far the drawing runs past a closed edge

# Ground tiles: index -> the open edges (top, left, right, bottom).
GROUND = {
    1: ("top", "left"), 2: ("top",), 3: ("top", "right"),
    4: ("left",), 5: (), 6: ("right",),
    7: ("bottom", "left"), 8: ("bottom",), 9: ("bottom", "right"),
    16: (),
}
NAMES = {
    1: "ground, top-left corner", 2: "ground, top edge", 3: "ground, top-right corner",
    4: "ground, left edge", 5: "ground fill", 6: "ground, right edge",
    7: "ground, bottom-left corner", 8: "ground, bottom edge", 9: "ground, bottom-right corner",
    10: "solid block for stairs and walls",
    11: "floating platform, left end", 12: "floating platform, middle", 13: "floating platform, right end",
    16: "inner corner fill (ground fill whose top-right meets a ground top on the right and a wall "
        "rising above; mirror it for the other side)",
}


def polyline(points):
    return "L".join(f"{num(x)} {num(y)}" for x, y in points)


def sample(function, x0, x1, step=0.5):
    """Points (x, function(x)) from x0 to x1 inclusive (either direction)."""
    count = max(1, int(round(abs(x1 - x0) / step)))
    return [(x0 + (x1 - x0) * k / count, function(x0 + (x1 - x0) * k / count)) for k in range(count + 1)]


def smooth(t):
    """0 at t <= 0, 1 at t >= 1, eased at both ends."""
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def corner_drop(x, open_left, open_right, drop, reach=14.0):
    """How far a cap's lower edge bends down towards an open side, as over a rounded corner."""
    down = 0.0
    if open_left:
        down = max(down, drop * smooth(1 - (x - EDGE) / reach))
    if open_right:
        down = max(down, drop * smooth(1 - (CELL - EDGE - x) / reach))
    return down


def ground_clip(edges):
    """The filled area of a ground tile: open edges inset to the outline's centre, outer corners
    rounded."""
    top = "top" in edges
    bottom = "bottom" in edges
    left = "left" in edges
    right = "right" in edges
    x0 = EDGE if left else -OVER
    x1 = CELL - EDGE if right else CELL + OVER
    y0 = EDGE if top else -OVER
    y1 = CELL - EDGE if bottom else CELL + OVER
    r = CORNER
    d = []
    if top and left:
        d.append(f"M{num(x0 + r)} {num(y0)}")
    else:
        d.append(f"M{num(x0)} {num(y0)}")
    if top and right:
        d.append(f"H{num(x1 - r)}A{r} {r} 0 0 1 {num(x1)} {num(y0 + r)}")
    else:
        d.append(f"H{num(x1)}")
    if bottom and right:
        d.append(f"V{num(y1 - r)}A{r} {r} 0 0 1 {num(x1 - r)} {num(y1)}")
    else:
        d.append(f"V{num(y1)}")
    if bottom and left:
        d.append(f"H{num(x0 + r)}A{r} {r} 0 0 1 {num(x0)} {num(y1 - r)}")
    else:
        d.append(f"H{num(x0)}")
    if top and left:
        d.append(f"V{num(y0 + r)}A{r} {r} 0 0 1 {num(x0 + r)} {num(y0)}Z")
    else:
        d.append("Z")
    return "".join(d)


def ground_outline(edges):
    """The outline along a ground tile's open edges only (closed edges carry none)."""
    a, b, r, far = EDGE, CELL - EDGE, CORNER, CELL + OVER
    top, bottom = "top" in edges, "bottom" in edges
    left, right = "left" in edges, "right" in edges
    arc = f"A{r} {r} 0 0 1 "
    if top and left:
        return f"M{a} {far}V{num(a + r)}{arc}{num(a + r)} {a}H{far}"
    if top and right:
        return f"M{-OVER} {a}H{num(b - r)}{arc}{b} {num(a + r)}V{far}"
    if bottom and left:
        return f"M{far} {b}H{num(a + r)}{arc}{a} {num(b - r)}V{-OVER}"
    if bottom and right:
        return f"M{b} {-OVER}V{num(b - r)}{arc}{num(b - r)} {b}H{-OVER}"
    parts = []
    if top:
        parts.append(f"M{-OVER} {a}H{far}")
    if bottom:
        parts.append(f"M{far} {b}H{-OVER}")
    if left:
        parts.append(f"M{a} {far}V{-OVER}")
    if right:
        parts.append(f"M{b} {-OVER}V{far}")
    return "".join(parts)


def platform_shape(underside, left_end, right_end):
    """A floating platform's filled area: the top on the open top edge, the underside curve
    below; the ends rounded for the end pieces. `underside(x)` is the lower edge."""
    r = CORNER
    x0 = EDGE if left_end else -OVER
    x1 = CELL - EDGE if right_end else CELL + OVER
    d = [f"M{num(x0 + r) if left_end else num(x0)} {EDGE}"]
    if right_end:
        bottom = underside(x1 - r)
        d.append(f"H{num(x1 - r)}A{r} {r} 0 0 1 {num(x1)} {num(EDGE + r)}V{num(bottom - r)}"
                 f"A{r} {r} 0 0 1 {num(x1 - r)} {num(bottom)}")
        start = x1 - r
    else:
        d.append(f"H{num(x1)}V{num(underside(x1))}")
        start = x1
    stop = x0 + r if left_end else x0
    d.append("L" + polyline(sample(underside, start, stop)))
    if left_end:
        bottom = underside(stop)
        d.append(f"A{r} {r} 0 0 1 {num(x0)} {num(bottom - r)}V{num(EDGE + r)}A{r} {r} 0 0 1 {num(x0 + r)} {EDGE}Z")
    else:
        d.append("Z")
    return "".join(d)


def wave(x, period, amplitude, phase=0.0):
    return amplitude * math.sin(2 * math.pi * (x / period + phase))
