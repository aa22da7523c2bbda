#!/usr/bin/env python3
"""Draws the program's icon, a small code chart, in every size it is installed in.

The picture is a list of rectangles on a 32 x 32 grid, in 16 colours. From it
come a PNG for each size (16 to 256 pixels), with every edge snapped to whole
pixels so that small sizes stay sharp, a scalable SVG, and the Windows icon
charthos.ico (the same pictures in the sizes Windows asks for). Only the standard
library is used, and the output depends on nothing but this file, so the
committed icons can be made again byte for byte.

Run from the repository root: python3 tools/make_icon.py src/app/icons
"""
import os
import struct
import sys
import zlib

GRID = 32
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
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


def png(pixels):
    """A 4-bit palette PNG of the pixels."""
    size = len(pixels)
    rows = []
    for row in pixels:
        padded = row + [0] * (len(row) % 2)
        rows.append(b"\x00" + bytes((padded[i] << 4) | padded[i + 1]
                                    for i in range(0, len(padded), 2)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    palette = b"".join(bytes(c) for c in PALETTE) + bytes(3 * (16 - len(PALETTE)))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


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
    images = [png(raster(size)) if size == 256 else dib(raster(size)) for size in ICO_SIZES]
    offset = 6 + 16 * len(images)
    out = struct.pack("<HHH", 0, 1, len(images))
    for size, image in zip(ICO_SIZES, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def svg():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
             f'viewBox="0 0 {GRID} {GRID}" shape-rendering="crispEdges">']
    for x, y, width, height, colour in picture():
        fill = "#%02x%02x%02x" % PALETTE[colour]
        lines.append(f'  <rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}"/>')
    lines.append("</svg>")
    return ("\n".join(lines) + "\n").encode()


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(folder, f"{size}.png"), "wb") as f:
            f.write(png(raster(size)))
    with open(os.path.join(folder, "scalable.svg"), "wb") as f:
        f.write(svg())
    with open(os.path.join(folder, "charthos.ico"), "wb") as f:
        f.write(ico())


if __name__ == "__main__":
    main(sys.argv[1])
