#!/usr/bin/env python3
"""Draws the program's 32 x 32 icon, a small code chart, as a 16-colour PNG.

Run from the repository root: python3 tools/make_icon.py src/app/charthos.png
"""
import struct
import sys
import zlib

SIZE = 32
PALETTE = [
    (0, 0, 0), (255, 255, 255), (192, 192, 192), (128, 128, 128),
    (0, 0, 128), (0, 0, 255), (255, 255, 0), (0, 128, 0),
]
BLACK, WHITE, SILVER, GRAY, NAVY, BLUE, YELLOW, GREEN = range(8)


def draw():
    px = [[WHITE] * SIZE for _ in range(SIZE)]
    # Header row and column in the button colour, data cells white, grid lines.
    for y in range(SIZE):
        for x in range(SIZE):
            if x < 8 or y < 8:
                px[y][x] = SILVER
    for i in range(0, SIZE, 6):
        for j in range(SIZE):
            px[j][min(i + 7, SIZE - 1)] = GRAY
            px[min(i + 7, SIZE - 1)][j] = GRAY
    # The selected cell in the highlight colour with a yellow mark inside.
    for y in range(20, 25):
        for x in range(14, 19):
            px[y][x] = NAVY
    for y in range(21, 24):
        px[y][16] = YELLOW
    # Digits in the headers, as dots.
    for k in range(4):
        px[3][11 + 6 * k] = BLACK
        px[11 + 6 * k][3] = BLACK
    # Frame.
    for i in range(SIZE):
        px[0][i] = px[SIZE - 1][i] = px[i][0] = px[i][SIZE - 1] = BLACK
    return px


def png(pixels):
    raw = b"".join(b"\x00" + bytes((pixels[y][x] << 4) | pixels[y][x + 1]
                                   for x in range(0, SIZE, 2)) for y in range(SIZE))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    palette = b"".join(bytes(c) for c in PALETTE) + bytes(3 * (16 - len(PALETTE)))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(png(draw()))
