#!/usr/bin/env python3
"""Draws the program's icon, a small code chart, in every size it is installed in.

The icon is drawn twice. The small sizes (16 to 64 pixels) are pixel art: a
list of rectangles on a 32 x 32 grid, in 16 colours, every edge snapped to
whole pixels so that they stay sharp. The large sizes (128 and 256 pixels)
and the scalable SVG come from the vector design: the same chart with thin
grid lines, hexadecimal digits in its headers and a letter in the selected
cell, as rectangles at any fraction of the grid, each pixel painted with the
share of it that a rectangle covers. The Windows icon charthos.ico holds the
same pictures in the sizes Windows asks for. Only the standard library is
used, and the output depends on nothing but this file, so the committed
icons can be made again byte for byte.

Run from the repository root: python3 tools/make_icon.py src/app/icons
"""
import os
import struct
import sys
import zlib

GRID = 32
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
VECTOR_SIZES = (128, 256)  # drawn from the vector design
ICO_SIZES = (16, 24, 32, 48, 64, 256)
PALETTE = [
    (0, 0, 0), (255, 255, 255), (192, 192, 192), (128, 128, 128),
    (0, 0, 128), (0, 0, 255), (255, 255, 0), (0, 128, 0),
]
BLACK, WHITE, SILVER, GRAY, NAVY, BLUE, YELLOW, GREEN = range(8)


def picture():
    """The rectangles (x, y, width, height, colour), painted in this order."""
    rects = [(0, 0, GRID, GRID, WHITE)]
    # Header row and column in the button colour, data cells white.
    rects += [(0, 0, GRID, 8, SILVER), (0, 0, 8, GRID, SILVER)]
    # Grid lines after the headers and after every data cell.
    for line in (7, 13, 19, 25):
        rects += [(line, 0, 1, GRID, GRAY), (0, line, GRID, 1, GRAY)]
    # The selected cell in the highlight colour with a yellow mark inside.
    rects += [(14, 20, 5, 5, NAVY), (16, 21, 1, 3, YELLOW)]
    # Digits in the headers, as dots.
    for k in range(4):
        rects += [(11 + 6 * k, 3, 1, 1, BLACK), (3, 11 + 6 * k, 1, 1, BLACK)]
    # Frame.
    rects += [(0, 0, GRID, 1, BLACK), (0, GRID - 1, GRID, 1, BLACK),
              (0, 0, 1, GRID, BLACK), (GRID - 1, 0, 1, GRID, BLACK)]
    return rects


# The seven segments of a digit in a box 2 wide and 3.5 tall, stroke 0.4:
# top, upper right, lower right, bottom, lower left, upper left, middle.
SEGMENTS = {
    "a": (0, 0, 2, 0.4), "b": (1.6, 0, 0.4, 1.95), "c": (1.6, 1.55, 0.4, 1.95),
    "d": (0, 3.1, 2, 0.4), "e": (0, 1.55, 0.4, 1.95), "f": (0, 0, 0.4, 1.95),
    "g": (0, 1.55, 2, 0.4),
}
GLYPHS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "A": "abcefg"}


def glyph(character, x, y, colour):
    """The rectangles of `character` with its box's top-left corner at (x, y)."""
    return [(x + sx, y + sy, w, h, colour)
            for sx, sy, w, h in (SEGMENTS[s] for s in GLYPHS[character])]


def vector_picture():
    """The vector design: rectangles (x, y, width, height, colour) at any
    fraction of the 32-unit grid, painted in this order."""
    line = 0.25
    rects = [(0, 0, GRID, GRID, BLACK), (0.5, 0.5, GRID - 1, GRID - 1, WHITE)]
    rects += [(0.5, 0.5, GRID - 1, 7, SILVER), (0.5, 0.5, 7, GRID - 1, SILVER)]
    for edge in (7.5, 13.5, 19.5, 25.5):
        rects += [(edge - line / 2, 0.5, line, GRID - 1, GRAY),
                  (0.5, edge - line / 2, GRID - 1, line, GRAY)]
    # The low digits along the header row, the high digits down the column.
    for k, digit in enumerate("0123"):
        centre = 10.5 + 6 * k
        rects += glyph(digit, centre - 1, 4 - 1.75, BLACK)
        rects += glyph(digit, 4 - 1, centre - 1.75, BLACK)
    # The selected cell in the highlight colour, its character in yellow.
    rects += [(13.5 + line / 2, 19.5 + line / 2, 6 - line, 6 - line, NAVY)]
    rects += glyph("A", 16.5 - 1, 22.5 - 1.75, YELLOW)
    return rects


def snap(start, length, scale):
    """The pixel span of a grid span: edges rounded, at least one pixel wide."""
    first = int(start * scale + 0.5)
    last = max(first + 1, int((start + length) * scale + 0.5))
    return first, last


def raster(size):
    scale = size / GRID
    pixels = [[WHITE] * size for _ in range(size)]
    for x, y, width, height, colour in picture():
        x0, x1 = snap(x, width, scale)
        y0, y1 = snap(y, height, scale)
        for row in range(y0, min(y1, size)):
            for column in range(x0, min(x1, size)):
                pixels[row][column] = colour
    return pixels


def vector_raster(size):
    """The vector design at `size` pixels: rows of (r, g, b). A pixel takes
    each rectangle's colour in the share of its area the rectangle covers."""
    scale = size / GRID
    pixels = [[(255.0, 255.0, 255.0)] * size for _ in range(size)]
    for x, y, width, height, colour in vector_picture():
        left, top = x * scale, y * scale
        right, bottom = (x + width) * scale, (y + height) * scale
        paint = PALETTE[colour]
        for row in range(max(int(top), 0), min(int(bottom) + 1, size)):
            cover_y = min(bottom, row + 1) - max(top, row)
            if cover_y <= 0:
                continue
            for column in range(max(int(left), 0), min(int(right) + 1, size)):
                cover = cover_y * (min(right, column + 1) - max(left, column))
                if cover <= 0:
                    continue
                old = pixels[row][column]
                pixels[row][column] = tuple(o + (p - o) * cover for o, p in zip(old, paint))
    return [[tuple(int(c + 0.5) for c in pixel) for pixel in row] for row in pixels]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(pixels):
    """A 4-bit palette PNG of the pixels."""
    size = len(pixels)
    rows = []
    for row in pixels:
        padded = row + [0] * (len(row) % 2)
        rows.append(b"\x00" + bytes((padded[i] << 4) | padded[i + 1]
                                    for i in range(0, len(padded), 2)))
    palette = b"".join(bytes(c) for c in PALETTE) + bytes(3 * (16 - len(PALETTE)))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def rgb_png(pixels):
    """An 8-bit RGB PNG of the pixels."""
    size = len(pixels)
    rows = [b"\x00" + b"".join(bytes(pixel) for pixel in row) for row in pixels]
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def icon_png(size):
    """The PNG of one size: the vector design for the large sizes, the pixel
    art for the small ones."""
    return rgb_png(vector_raster(size)) if size in VECTOR_SIZES else png(raster(size))


def dib(pixels):
    """A 32-bit bitmap of the pixels as an icon stores it: bottom row first,
    then an all-zero AND mask (the alpha channel says everything is opaque)."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = b"".join(bytes((b, g, r, 255)) for r, g, b in PALETTE)
    rows = b"".join(b"".join(colours[4 * c:4 * c + 4] for c in row) for row in reversed(pixels))
    mask = bytes(((size + 31) // 32) * 4 * size)
    return header + rows + mask


def ico():
    """The Windows icon: bitmaps up to 64 pixels, which every Windows reads,
    and the 256-pixel picture as PNG, as icons store that size."""
    images = [icon_png(size) if size == 256 else dib(raster(size)) for size in ICO_SIZES]
    offset = 6 + 16 * len(images)
    out = struct.pack("<HHH", 0, 1, len(images))
    for size, image in zip(ICO_SIZES, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def svg():
    """The vector design as SVG."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
             f'viewBox="0 0 {GRID} {GRID}">']
    for x, y, width, height, colour in vector_picture():
        fill = "#%02x%02x%02x" % PALETTE[colour]
        lines.append(f'  <rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" '
                     f'fill="{fill}"/>')
    lines.append("</svg>")
    return ("\n".join(lines) + "\n").encode()


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(folder, f"{size}.png"), "wb") as f:
            f.write(icon_png(size))
    with open(os.path.join(folder, "scalable.svg"), "wb") as f:
        f.write(svg())
    with open(os.path.join(folder, "charthos.ico"), "wb") as f:
        f.write(ico())


if __name__ == "__main__":
    main(sys.argv[1])
