#!/usr/bin/env python3
"""Draws the configurator's own pictures: the flags of the shipped languages, the flag
shown for a language without one, and the logo of the About box.

The pictures are simple geometric drawings, rendered here point by point with 4 x 4
samples per pixel, so the script needs nothing beyond the standard library and always
writes the same bytes. Run it from anywhere after changing a drawing and commit its output:

    python3 scripts/draw_pictures.py
"""

import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGUAGE_DIR = ROOT / "resources" / "LANGUAGE"
LOGO_FILE = ROOT / "resources" / "About_Logo.png"

FLAG_SIZE = 48  # the language picker shows 48 x 48 pictures
LOGO_SIZE = 96
SAMPLES = 4  # per pixel side

WINDOW = (248, 247, 237, 255)  # the windows' background, around the flag cloth
BORDER = (128, 128, 128, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# The flag cloth inside the 48 x 48 picture, with a one-pixel border around it.
CLOTH = (3.0, 9.0, 45.0, 39.0)


def inside_rect(x, y, rect):
    left, top, right, bottom = rect
    return left <= x < right and top <= y < bottom


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def inside_rounded_rect(x, y, rect, radius):
    left, top, right, bottom = rect
    if not inside_rect(x, y, rect):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def on_ellipse(x, y, cx, cy, rx, ry, width):
    """True on an elliptic line of the given width around centre (cx, cy)."""
    if rx <= 0:
        return abs(x - cx) <= width / 2 and abs(y - cy) <= ry
    d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
    # Distance from the line, approximated through the normalised radius.
    return abs(d ** 0.5 - 1.0) * min(rx, ry) <= width / 2


def flag(cloth):
    """A flag picture: the cloth drawn by `cloth`, a grey border, the window colour around."""

    def paint(x, y):
        left, top, right, bottom = CLOTH
        if inside_rect(x, y, CLOTH):
            return cloth(x - left, y - top, right - left, bottom - top)
        if inside_rect(x, y, (left - 1, top - 1, right + 1, bottom + 1)):
            return BORDER
        return WINDOW

    return paint


def cross_of_st_george(x, y, w, h):
    red = (200, 16, 46, 255)
    half_bar = h / 10
    if abs(x - w / 2) < half_bar or abs(y - h / 2) < half_bar:
        return red
    return WHITE


def tricolour(x, y, w, h):
    green, white, red = (0, 146, 70, 255), (244, 245, 240, 255), (206, 43, 55, 255)
    return (green, white, red)[min(int(3 * x / w), 2)]


def globe(x, y, w, h):
    sea, line = (203, 219, 233, 255), (38, 72, 122, 255)
    cx, cy, r = w / 2, h / 2, h * 0.36
    on_globe = (
        on_ellipse(x, y, cx, cy, r, r, 1.6)
        or ((x - cx) ** 2 + (y - cy) ** 2 <= r * r
            and (on_ellipse(x, y, cx, cy, r * 0.45, r, 1.3)
                 or on_ellipse(x, y, cx, cy, 0, r, 1.3)
                 or abs(y - cy) <= 0.65
                 or abs(abs(y - cy) - r * 0.5) <= 0.55))
    )
    return line if on_globe else sea


def logo(x, y):
    """A rounded square with a white K; the orange corner is the converter's serial side."""
    blue, orange = (0, 88, 128, 255), (240, 138, 24, 255)
    if not inside_rounded_rect(x, y, (4, 4, 92, 92), 18):
        return CLEAR
    stem = [(26, 20), (40, 20), (40, 76), (26, 76)]
    arms = [(62, 20), (40, 44), (40, 52), (62, 76), (78, 76), (52, 48), (78, 20)]
    if inside_polygon(x, y, stem) or inside_polygon(x, y, arms):
        return WHITE
    if inside_polygon(x, y, [(92, 62), (92, 92), (62, 92)]):
        return orange
    return blue


def render(paint, size):
    """Rows of RGBA pixels, top row first, each the mean of its samples."""
    rows = []
    step = 1.0 / SAMPLES
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = paint(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3]
            if alpha == 0:
                row.append(CLEAR)
                continue
            row.append(tuple(round(c / alpha) for c in total[:3]) + (round(alpha / SAMPLES ** 2),))
        rows.append(row)
    return rows


def write_bmp(path, rows):
    """24-bit uncompressed BMP, rows stored bottom-up and padded to four bytes."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b, _ in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    path.write_bytes(file_header + info_header + bytes(pixels))


def write_png(path, rows):
    """8-bit RGBA PNG, no filtering."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def main():
    flags = {"English.bmp": cross_of_st_george, "Italiano.bmp": tricolour, "DefaultFlag.bmp": globe}
    for name, cloth in flags.items():
        write_bmp(LANGUAGE_DIR / name, render(flag(cloth), FLAG_SIZE))
    write_png(LOGO_FILE, render(logo, LOGO_SIZE))


if __name__ == "__main__":
    main()
