#!/usr/bin/env python3
"""Writes the program's icon and its two cursors, drawn here as pixel art.

    make_images.py OUTPUT_FOLDER

kestovane.ico: 48 x 48, 32 x 32 and 16 x 16, 32 bits with alpha.
launcher.ico: the same mark as one 32 x 32 image of 16 colours, the 766-byte
form that built executables carry.
hand.cur (hot spot 9,4) and magnify.cur (hot spot 9,8): 32 x 32, black and white.
"""
import math
import os
import struct
import sys

# '.' transparent, 'X' black, 'o' white.
HAND = """
................................
................................
................................
................................
........XXX.....................
.......XoooX....................
.......XoooX....................
.......XoooX....................
.......XoooX....................
.......XoooXXX..................
.......XoooXoooXX...............
.......XoooXoooXooXX............
.......XoooXoooXoooXoX..........
....XXXXoooXoooXoooXooX.........
...XoooXoooooooooooXooX.........
...XooooXooooooooooooooX........
....XoooXooooooooooooooX........
.....XooooooooooooooooooX.......
.....XooooooooooooooooooX.......
......XoooooooooooooooooX.......
......XooooooooooooooooX........
.......XoooooooooooooooX........
.......XooooooooooooooX.........
........XoooooooooooooX.........
........XoooooooooooooX.........
........XXXXXXXXXXXXXXX.........
................................
................................
................................
................................
................................
................................
"""


def magnify():
    rows = [["."] * 32 for _ in range(32)]
    cx, cy = 9, 8
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - cx, y - cy)
            if d <= 5.2:
                rows[y][x] = "o"
            elif d <= 6.8:
                rows[y][x] = "X"
    # The handle, down and to the right of the lens.
    for step in range(0, 11):
        x0, y0 = cx + 5 + step, cy + 5 + step
        for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1), (-1, 1), (1, -1), (2, 1), (1, 2)):
            x, y = x0 + dx, y0 + dy
            if 0 <= x < 32 and 0 <= y < 32:
                rows[y][x] = "X"
    rows[cy][cx] = "o"
    return ["".join(row) for row in rows]


def cursor_image(art):
    """A 1-bit XOR mask and AND mask, bottom-up, as a .cur image."""
    lines = [line.ljust(32, ".")[:32] for line in art][:32]
    xor_bits, and_bits = bytearray(), bytearray()
    for line in reversed(lines):
        xor_row, and_row = 0, 0
        for x, c in enumerate(line):
            bit = 1 << (31 - x)
            if c == ".":
                and_row |= bit
            elif c == "o":
                xor_row |= bit
        xor_bits += struct.pack(">I", xor_row)
        and_bits += struct.pack(">I", and_row)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    return header + palette + bytes(xor_bits) + bytes(and_bits)


def write_cursor(path, art, hot_x, hot_y):
    image = cursor_image(art)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 2, 0, hot_x, hot_y, len(image), 6 + 16)
    with open(path, "wb") as out:
        out.write(directory + entry + image)


def icon_pixel(x, y, size):
    """A blue rounded square with a white K: the program's mark."""
    s = size / 32.0
    margin, radius = 1.5 * s, 6 * s
    inside_x = min(max(x + 0.5, margin + radius), size - margin - radius)
    inside_y = min(max(y + 0.5, margin + radius), size - margin - radius)
    if math.hypot(x + 0.5 - inside_x, y + 0.5 - inside_y) > radius:
        return (0, 0, 0, 0)
    u, v = (x + 0.5) / s, (y + 0.5) / s
    stem = 9 <= u <= 13 and 7 <= v <= 25
    arm = abs((u - 13) - abs(v - 16) * 0.85) <= 2.3 and 13 <= u <= 24 and 7 <= v <= 25
    if stem or arm:
        return (255, 255, 255, 255)
    shade = int(150 + 60 * (1 - v / 32))
    return (shade, 90, 20, 255)   # blue, green, red


def icon_image(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            pixels += bytes(icon_pixel(x, y, size))
    mask_row = ((size + 31) // 32) * 4
    return header + bytes(pixels) + bytes(mask_row * size)


def write_icon(path, sizes):
    images = [icon_image(size) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, "wb") as target:
        target.write(out + b"".join(images))


# The 16 colours of the standard palette, as blue, green, red.
PALETTE16 = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128),
    (128, 0, 0), (128, 0, 128), (128, 128, 0), (192, 192, 192),
    (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]


def nearest16(colour):
    return min(range(16), key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE16[i], colour)))


def write_icon16(path):
    size = 32
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for b, g, r in PALETTE16)
    pixels, mask = bytearray(), bytearray()
    for y in reversed(range(size)):
        row_bits = 0
        for x in range(0, size, 2):
            pair = 0
            for dx in (0, 1):
                b, g, r, a = icon_pixel(x + dx, y, size)
                index = nearest16((b, g, r)) if a else 0
                pair = (pair << 4) | index
                row_bits = (row_bits << 1) | (0 if a else 1)
            pixels.append(pair)
        mask += row_bits.to_bytes(4, "big")
    image = header + palette + bytes(pixels) + bytes(mask)
    assert len(image) == 744
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 22)
    with open(path, "wb") as target:
        target.write(struct.pack("<HHH", 0, 1, 1) + entry + image)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_cursor(os.path.join(folder, "hand.cur"), HAND.strip("\n").split("\n"), 9, 4)
    write_cursor(os.path.join(folder, "magnify.cur"), magnify(), 9, 8)
    write_icon(os.path.join(folder, "kestovane.ico"), [48, 32, 16])
    write_icon16(os.path.join(folder, "launcher.ico"))


if __name__ == "__main__":
    main()
