#!/usr/bin/env python3
"""Contact sheet of built sprites, for looking at the art the way the game gets it.

Reads the atlas the build wrote (atlas.json and its page PNGs) and lays the chosen sprites out
in a grid, each cut from its page exactly as the game cuts it, over a checkerboard, with:
  - a grey square of one map cell (0.56 world units) placed like the sprite's pivot suggests
    (standing on the pivot for bottom pivots, centred on it otherwise), to judge sizes;
  - a red cross on the pivot;
  - the sprite's name and its size in SVG units under it.
The sheet is written as SVG; with rsvg-convert on the PATH it is also rasterised to PNG.

  contact_sheet.py --atlas build/release/assets/atlas --out /tmp/sheet.png \
      [--prefix enemies/ --prefix items/ ...] [--scale 1] [--columns 8]
      [--backdrop backgrounds/underground/far] [--plain]

--scale 1 shows the atlas pixels 1:1 (128 pixels per world unit), 2 doubles them; 0.5 is
about the size on a phone that shows 21 map rows. Standard library only.
"""
import argparse
import base64
import json
import os
import shutil
import subprocess
import sys
from xml.sax.saxutils import escape

SVG_UNITS_PER_WORLD_UNIT = 100.0
CELL_WORLD = 0.56
LABEL_HEIGHT = 30.0
PADDING = 14.0


def load_atlas(folder):
    with open(os.path.join(folder, "atlas.json"), encoding="utf-8") as handle:
        index = json.load(handle)
    pages = []
    for page in index["pages"]:
        with open(os.path.join(folder, page), "rb") as handle:
            pages.append(base64.b64encode(handle.read()).decode("ascii"))
    return index, pages


def choose(index, prefixes):
    names = sorted(index["sprites"])
    if not prefixes:
        return names
    return [name for name in names if any(name.startswith(prefix) for prefix in prefixes)]


def page_sizes(folder, index):
    sizes = []
    for page in index["pages"]:
        with open(os.path.join(folder, page), "rb") as handle:
            header = handle.read(24)
        if header[:8] != b"\x89PNG\r\n\x1a\n":
            raise SystemExit(f"{page}: not a PNG file")
        sizes.append((int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")))
    return sizes


def sprite_image(sprite, x, y, w, h, aspect="none"):
    return (f'<svg x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" '
            f'viewBox="{sprite["x"]} {sprite["y"]} {sprite["w"]} {sprite["h"]}" '
            f'preserveAspectRatio="{aspect}"><use xlink:href="#page{sprite["page"]}"/></svg>')


def sheet_svg(index, pages, sizes, names, scale, columns, backdrop=None, plain=False):
    ppu = float(index["pixelsPerUnit"])
    cell_px = CELL_WORLD * ppu * scale
    sprites = [index["sprites"][name] for name in names]
    # Every slot is as large as the largest sprite (or a cell) so the grid stays readable.
    padding = PADDING * (0.5 if plain else 1.0)
    label_height = 0.0 if plain else LABEL_HEIGHT
    slot_w = max([cell_px] + [s["w"] * scale for s in sprites]) + 2 * padding
    slot_h = max([cell_px] + [s["h"] * scale for s in sprites]) + 2 * padding + label_height
    if not plain:
        slot_w = max(slot_w, 150.0)
    rows = (len(sprites) + columns - 1) // columns
    width, height = slot_w * min(columns, max(1, len(sprites))), slot_h * max(1, rows)
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width:.0f}" height="{height:.0f}" viewBox="0 0 {width:.0f} {height:.0f}">',
        "<defs>",
        '<pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse">'
        '<rect width="16" height="16" fill="#9fd3f2"/><rect width="8" height="8" fill="#b9e1f7"/>'
        '<rect x="8" y="8" width="8" height="8" fill="#b9e1f7"/></pattern>',
    ]
    for number, data in enumerate(pages):
        pw, ph = sizes[number]
        out.append(f'<image id="page{number}" width="{pw}" height="{ph}" '
                   f'xlink:href="data:image/png;base64,{data}"/>')
    out.append("</defs>")
    out.append(f'<rect width="{width:.0f}" height="{height:.0f}" fill="url(#checker)"/>')
    if backdrop:
        out.append(sprite_image(index["sprites"][backdrop], 0, 0, width, height, "xMidYMid slice"))
    for slot, (name, sprite) in enumerate(zip(names, sprites)):
        left = (slot % columns) * slot_w
        top = (slot // columns) * slot_h
        w, h = sprite["w"] * scale, sprite["h"] * scale
        x = left + (slot_w - w) / 2
        y = top + padding + (slot_h - label_height - 2 * padding - h) / 2
        pivot_x = x + sprite["pivotX"] * w
        pivot_y = y + (1.0 - sprite["pivotY"]) * h
        cell_top = pivot_y - cell_px if sprite["pivotY"] < 0.02 else pivot_y - cell_px / 2
        if plain:
            out.append(sprite_image(sprite, x, y, w, h))
            continue
        out.append(f'<rect x="{left + 2:.1f}" y="{top + 2:.1f}" width="{slot_w - 4:.1f}" '
                   f'height="{slot_h - 4:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.6"/>')
        out.append(f'<rect x="{pivot_x - cell_px / 2:.1f}" y="{cell_top:.1f}" width="{cell_px:.1f}" '
                   f'height="{cell_px:.1f}" fill="#000000" fill-opacity="0.10" stroke="#55606e" '
                   f'stroke-opacity="0.5" stroke-dasharray="4 3"/>')
        out.append(sprite_image(sprite, x, y, w, h))
        out.append(f'<path d="M{pivot_x - 6:.1f} {pivot_y:.1f}H{pivot_x + 6:.1f}M{pivot_x:.1f} '
                   f'{pivot_y - 6:.1f}V{pivot_y + 6:.1f}" stroke="#ff2050" stroke-width="2"/>')
        units_w = sprite["width"] * SVG_UNITS_PER_WORLD_UNIT
        units_h = sprite["height"] * SVG_UNITS_PER_WORLD_UNIT
        label_y = top + slot_h - LABEL_HEIGHT + 10
        out.append(f'<text x="{left + slot_w / 2:.1f}" y="{label_y:.1f}" font-family="sans-serif" '
                   f'font-size="12" text-anchor="middle" fill="#1b2233">{escape(name)}</text>')
        out.append(f'<text x="{left + slot_w / 2:.1f}" y="{label_y + 14:.1f}" font-family="sans-serif" '
                   f'font-size="11" text-anchor="middle" fill="#3b4558">{units_w:.0f} x {units_h:.0f}, '
                   f'pivot {sprite["pivotX"]:.2f} {sprite["pivotY"]:.2f}</text>')
    out.append("</svg>")
    return "\n".join(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--atlas", required=True, help="folder holding atlas.json and its pages")
    parser.add_argument("--out", required=True, help="output .png (an .svg is written beside it)")
    parser.add_argument("--prefix", action="append", default=[], help="keep sprites whose name starts so")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--plain", action="store_true",
                        help="sprites only, packed close: no labels, cell squares or pivot marks")
    parser.add_argument("--backdrop", help="a sprite (e.g. backgrounds/underground/far) behind the whole sheet")
    args = parser.parse_args(argv)
    if args.scale <= 0 or args.columns <= 0:
        parser.error("--scale and --columns must be positive")

    index, pages = load_atlas(args.atlas)
    names = choose(index, args.prefix)
    if not names:
        raise SystemExit(f"no sprite in {args.atlas} starts with any of {args.prefix}")
    if args.backdrop and args.backdrop not in index["sprites"]:
        raise SystemExit(f"--backdrop {args.backdrop}: no such sprite in {args.atlas}")
    svg_path = os.path.splitext(args.out)[0] + ".svg"
    with open(svg_path, "w", encoding="utf-8") as handle:
        handle.write(sheet_svg(index, pages, page_sizes(args.atlas, index), names, args.scale, args.columns,
                                     args.backdrop, args.plain))
    if shutil.which("rsvg-convert") is None:
        print(f"wrote {svg_path} ({len(names)} sprites); rsvg-convert not found, no PNG")
        return 0
    subprocess.run(["rsvg-convert", svg_path, "-o", args.out], check=True)
    print(f"wrote {args.out} ({len(names)} sprites)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
