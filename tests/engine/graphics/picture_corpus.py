#!/usr/bin/env python3
"""Writes the picture decoders' test corpus: small PNG and Windows bitmap files in every layout
the game reads, each beside a .expected file with the 8-bit RGBA pixels it must decode to.

    picture_corpus.py OUT_FOLDER

The files are written here byte by byte from known samples, so the expected pixels come from
those samples and not from any decoder. PIL (python3-pil, which applies no gamma) then reads
every file back and must find the same samples, so a file that does not hold what it claims
fails here rather than in the test.

A .expected file: width and height as 32-bit little-endian numbers, then one 32-bit
little-endian 0xAARRGGBB word per pixel, top row first.
"""

import os
import struct
import sys
import zlib
from fractions import Fraction

try:
    from PIL import Image
except ImportError:
    sys.exit("picture_corpus.py: PIL is missing; scripts/setup-debian.sh installs python3-pil")


def to8(value, bits):
    """A sample of `bits` bits as 8 bits, rounded to the nearest value."""
    top = (1 << bits) - 1
    return int(Fraction(value * 255, top) + Fraction(1, 2))


# ---- PNG -----------------------------------------------------------------------------------

GREY, RGB, PALETTE, GREY_ALPHA, RGBA = 0, 2, 3, 4, 6
CHANNELS = {GREY: 1, RGB: 3, PALETTE: 1, GREY_ALPHA: 2, RGBA: 4}
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def packed(values, bits):
    """Values of 1, 2, 4 or 8 bits packed into bytes, the first in the highest bits (PNG rows and
    bitmap rows alike), the last byte filled up with zero bits."""
    out = bytearray()
    acc, filled = 0, 0
    for v in values:
        acc, filled = (acc << bits) | v, filled + bits
        if filled == 8:
            out.append(acc)
            acc, filled = 0, 0
    if filled:
        out.append(acc << (8 - filled))
    return bytes(out)


def pack_row(samples, depth, sub_step):
    """One scanline: the filter byte, then the samples packed at `depth` bits; with a sub_step,
    each byte filtered as its difference to the byte of the pixel before (filter type Sub)."""
    if depth == 16:
        raw = b"".join(struct.pack(">H", s) for s in samples)
    else:
        raw = packed(samples, depth)
    if not sub_step:
        return b"\0" + raw
    return b"\1" + bytes((raw[i] - (raw[i - sub_step] if i >= sub_step else 0)) & 0xFF for i in range(len(raw)))


def encode_png(p):
    width, height, depth, kind = p["width"], p["height"], p["depth"], p["type"]
    pixels = p["pixels"]  # rows of tuples of samples
    channels = CHANNELS[kind]
    interlaced = p.get("interlaced", False)
    sub_step = channels * depth // 8 if p.get("sub_filter") and depth >= 8 else 0

    def row_bytes(xs, y):
        return pack_row([s for x in xs for s in pixels[y][x]], depth, sub_step)

    data = bytearray()
    if interlaced:
        for x0, y0, dx, dy in ADAM7:
            xs = list(range(x0, width, dx))
            if not xs:
                continue
            for y in range(y0, height, dy):
                data += row_bytes(xs, y)
    else:
        for y in range(height):
            data += row_bytes(range(width), y)

    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, kind, 0, 0, 1 if interlaced else 0))
    if "gamma" in p:
        out += chunk(b"gAMA", struct.pack(">I", p["gamma"]))
    if p.get("srgb"):
        out += chunk(b"sRGB", b"\0")
    if "sbit" in p:
        out += chunk(b"sBIT", bytes(p["sbit"]))
    if "palette" in p:
        out += chunk(b"PLTE", b"".join(bytes(c) for c in p["palette"]))
    if "trns" in p:
        if kind == PALETTE:
            out += chunk(b"tRNS", bytes(p["trns"]))
        else:
            out += chunk(b"tRNS", b"".join(struct.pack(">H", s) for s in p["trns"]))
    out += chunk(b"IDAT", zlib.compress(bytes(data), 9))
    out += chunk(b"IEND", b"")
    return out


def png_expected(p):
    """The pixels as 8-bit RGBA, from the samples alone."""
    depth, kind = p["depth"], p["type"]
    rows = []
    for row in p["pixels"]:
        out = []
        for px in row:
            if kind == PALETTE:
                r, g, b = p["palette"][px[0]]
                alphas = p.get("trns", [])
                a = alphas[px[0]] if px[0] < len(alphas) else 255
            else:
                colour = px[:1] * 3 if kind in (GREY, GREY_ALPHA) else px[:3]
                r, g, b = (to8(s, depth) for s in colour)
                if kind in (GREY_ALPHA, RGBA):
                    a = to8(px[-1], depth)
                else:
                    a = 0 if "trns" in p and tuple(px) == tuple(p["trns"]) else 255
            out.append((r, g, b, a))
        rows.append(out)
    return rows


def pil_view(p):
    """What PIL's decode of the file must show per pixel, in the mode PIL opens it in: it keeps
    16-bit grey whole, takes the high byte of other 16-bit samples (opening grey with alpha as
    RGBA) and stretches grey of 1, 2 and 4 bits to 8. Palettes are compared through PIL's conversion to RGBA."""
    depth, kind = p["depth"], p["type"]
    if kind == PALETTE:
        return png_expected(p)
    rows = []
    for row in p["pixels"]:
        out = []
        for px in row:
            if depth == 16 and kind == GREY_ALPHA:  # opened as RGBA
                px = (px[0] >> 8,) * 3 + (px[1] >> 8,)
            elif depth == 16 and kind != GREY:
                px = tuple(s >> 8 for s in px)
            elif depth < 8:
                px = (to8(px[0], depth),)
            out.append(px if len(px) > 1 else px[0])
        rows.append(out)
    return rows


def check_png_with_pil(path, p):
    with Image.open(path) as im:
        im.load()
        view = im.convert("RGBA") if p["type"] == PALETTE else im
        got = [[view.getpixel((x, y)) for x in range(p["width"])] for y in range(p["height"])]
        if got != pil_view(p):
            sys.exit(f"picture_corpus.py: PIL reads other samples from {path} ({im.mode}):\n{got}")
        if "trns" in p and p["type"] != PALETTE:
            want = p["trns"][0] if p["type"] == GREY else tuple(p["trns"])
            if im.info.get("transparency") != want:
                sys.exit(f"picture_corpus.py: PIL reads another tRNS from {path}: {im.info.get('transparency')}")


def samples(width, height, channels, depth, salt=0):
    """Rows of pixels whose samples run over the whole range: 0, the top value, mid-tones and,
    at 16 bits, the values next to each rounding boundary."""
    top = (1 << depth) - 1
    special = [0, top, top // 2, top // 2 + 1]
    if depth == 16:
        special += [0x8080, 257 * 100 + 128, 257 * 100 + 129, 257 * 254 + 128, 257 * 254 + 129, 0x7F7F]
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            px = []
            for c in range(channels):
                i = (x + width * y) * channels + c + salt
                px.append(special[i % len(special)] if i % 3 == 0 else (i * 2654435761 >> 7) % (top + 1))
            row.append(tuple(px))
        rows.append(row)
    return rows


def png_cases():
    w, h = 9, 7  # odd sizes: rows end inside a byte, and every pass of Adam7 holds pixels
    cases = {}

    def add(name, **p):
        p.setdefault("width", w)
        p.setdefault("height", h)
        if "pixels" not in p:
            p["pixels"] = samples(p["width"], p["height"], CHANNELS[p["type"]], p["depth"], len(cases))
        cases[name] = p

    for depth in (1, 2, 4, 8, 16):
        add(f"grey{depth}", type=GREY, depth=depth)
    pixels = samples(w, h, 1, 4)
    add("grey4-trns", type=GREY, depth=4, pixels=pixels, trns=[pixels[0][1][0]])
    pixels = samples(w, h, 1, 16)
    add("grey16-trns", type=GREY, depth=16, pixels=pixels, trns=[pixels[1][2][0]])
    for depth in (8, 16):
        add(f"rgb{depth}", type=RGB, depth=depth)
        add(f"grey-alpha{depth}", type=GREY_ALPHA, depth=depth)
        add(f"rgba{depth}", type=RGBA, depth=depth)
        pixels = samples(w, h, 3, depth)
        add(f"rgb{depth}-trns", type=RGB, depth=depth, pixels=pixels, trns=list(pixels[2][3]))
    for depth in (1, 2, 4, 8):
        count = min(1 << depth, 12)
        palette = [((37 * i) % 256, (91 * i + 7) % 256, 255 - (53 * i) % 256) for i in range(count)]
        pixels = [[((x + 2 * y) % count,) for x in range(w)] for y in range(h)]
        add(f"palette{depth}", type=PALETTE, depth=depth, palette=palette, pixels=pixels)
        # Fewer tRNS entries than colours: the rest stay opaque.
        trns = [0, 128, 255, 64][: max(1, count - 1)]
        add(f"palette{depth}-trns", type=PALETTE, depth=depth, palette=palette, pixels=pixels, trns=trns)

    # Colour-space chunks change nothing: the stored values are the pixels. gAMA 1.0 is the
    # case where a 127 used to come out as 186.
    grey127 = [[(127, 127, 127)] * w for _ in range(h)]
    add("rgb8-gamma1", type=RGB, depth=8, pixels=grey127, gamma=100000)
    add("rgb8-gamma-srgb", type=RGB, depth=8, gamma=45455, srgb=True)
    add("rgba16-gamma", type=RGBA, depth=16, gamma=45455, sbit=[12, 12, 12, 12])
    add("grey8-gamma-sbit", type=GREY, depth=8, gamma=220000, sbit=[5])

    for name in ("grey1", "grey16-trns", "palette4-trns", "rgb8-gamma1", "grey-alpha16", "rgba16", "rgb16-trns"):
        p = dict(cases[name])
        p["interlaced"] = True
        cases[name + "-interlaced"] = p
    add("rgba8-interlaced-1x1", type=RGBA, depth=8, width=1, height=1, interlaced=True)
    add("grey8-interlaced-3x2", type=GREY, depth=8, width=3, height=2, interlaced=True)

    # Every 16-bit value once: the rounding to 8 bits, checked for all of them.
    ramp = [[(256 * y + x,) for x in range(256)] for y in range(256)]
    add("grey16-every-value", type=GREY, depth=16, width=256, height=256, pixels=ramp, sub_filter=True)
    return cases


# ---- Windows bitmaps -----------------------------------------------------------------------

def le(value, size):
    return (value & ((1 << (8 * size)) - 1)).to_bytes(size, "little")


def bmp_file(info, palette, pixels):
    offset = 14 + len(info) + len(palette)
    return b"BM" + le(offset + len(pixels), 4) + le(0, 4) + le(offset, 4) + info + palette + pixels


def info_header(size, width, height, bits, compression=0, colours=0, masks=()):
    """A Windows header of 40 or more bytes, or an OS/2 2.x header of 16 to 64 bytes (the same
    fields in the same places, cut after any of them)."""
    head = (le(size, 4) + le(width, 4) + le(height, 4) + le(1, 2) + le(bits, 2) + le(compression, 4) +
            le(0, 4) + le(2835, 4) + le(2835, 4) + le(colours, 4) + le(0, 4))
    head = (head + b"".join(le(m, 4) for m in masks) + bytes(size))[:size]
    return head


def padded(row):
    return row + bytes(-len(row) % 4)


def bmp_cases():
    w, h = 7, 5
    cases = {}
    palette4 = [(250, 20, 30), (10, 200, 40), (0, 0, 255), (128, 127, 126)]  # (r, g, b)
    indices = [[(x * 3 + y) % 4 for x in range(w)] for y in range(h)]

    def palette_bytes(colours, entry=4):
        return b"".join(bytes((b, g, r, 0))[:entry] for r, g, b in colours)

    def with_palette(colours, rows):
        return [[(*colours[i], 255) for i in row] for row in rows]

    # 2 bits per pixel, bottom-up and top-down.
    rows = b"".join(padded(packed(indices[y], 2)) for y in reversed(range(h)))
    cases["bits2"] = (bmp_file(info_header(40, w, h, 2, colours=4), palette_bytes(palette4), rows),
                      with_palette(palette4, indices))
    rows = b"".join(padded(packed(indices[y], 2)) for y in range(h))
    cases["bits2-topdown"] = (bmp_file(info_header(40, w, -h, 2), palette_bytes(palette4), rows),
                              with_palette(palette4, indices))

    # OS/2 2.x headers: a short one (16 bytes) and the full 64 bytes.
    palette16 = [((17 * i) % 256, (255 - 9 * i) % 256, (40 * i) % 256) for i in range(16)]
    idx8 = [[(x + 5 * y) % 16 for x in range(w)] for y in range(h)]
    rows = b"".join(padded(bytes(idx8[y])) for y in reversed(range(h)))
    cases["os2-short-header-bits8"] = (bmp_file(info_header(16, w, h, 8), palette_bytes(palette16), rows),
                                       with_palette(palette16, idx8))
    colours = [[((31 * x + 50 * y) % 256, (200 - 20 * x) % 256, (7 * x * y) % 256) for x in range(w)]
               for y in range(h)]
    rows = b"".join(padded(b"".join(bytes((b, g, r)) for r, g, b in colours[y])) for y in reversed(range(h)))
    cases["os2-header-bits24"] = (bmp_file(info_header(64, w, h, 24), b"", rows),
                                  [[(*c, 255) for c in row] for row in colours])

    # OS/2 24-bit run-length encoding: runs, an absolute run of an odd byte count (padded), a
    # move right and up over pixels that stay black, end of line and end of bitmap.
    def bgr(c):
        return bytes((c[2], c[1], c[0]))

    red, green, blue, grey = (200, 10, 20), (5, 180, 60), (30, 40, 250), (99, 98, 97)
    black = (0, 0, 0)
    want = [[black] * w for _ in range(h)]  # top row first
    data = bytearray()
    # Bottom row (y = 4): a run of 3 red, an absolute run of 3 (9 bytes, padded), a run of 1 blue.
    data += bytes([3]) + bgr(red) + bytes([0, 3]) + bgr(green) + bgr(grey) + bgr(blue) + b"\0"
    data += bytes([1]) + bgr(blue) + b"\0\0"
    want[4] = [red] * 3 + [green, grey, blue, blue]
    # Next row (y = 3): a run of 7 grey that runs past the row's end is cut at it.
    data += bytes([9]) + bgr(grey) + b"\0\0"
    want[3] = [grey] * 7
    # y = 2: 2 blue, then move 3 right and 1 up (to y = 1, x = 5): 2 red there.
    data += bytes([2]) + bgr(blue) + bytes([0, 2, 3, 1]) + bytes([2]) + bgr(red) + b"\0\0"
    want[2][0:2] = [blue] * 2
    want[1][5:7] = [red] * 2
    # y = 0 (the top row): an absolute run of 4, then end of bitmap.
    data += bytes([0, 4]) + bgr(red) + bgr(green) + bgr(blue) + bgr(grey) + bytes([0, 1])
    want[0][0:4] = [red, green, blue, grey]
    cases["os2-rle24"] = (bmp_file(info_header(64, w, h, 24, compression=4), b"", bytes(data)),
                          [[(*c, 255) for c in row] for row in want])

    # Bit fields of other widths than 8, each channel rounded to the nearest 8-bit value.
    def fields(name, bits, masks, version_header, alpha_in_header=True):
        top = [m >> ((m & -m).bit_length() - 1) if m else 0 for m in masks]
        pixels_rows, want_rows = [], []
        for y in range(h):
            row, out = bytearray(), []
            for x in range(w):
                i = x + w * y
                values = [((i * 2654435761 + 97 * c) >> 5) % (t + 1) if t else 0 for c, t in enumerate(top)]
                if i % 4 == 0:
                    values = [t for t in top]
                elif i % 4 == 1:
                    values = [t // 2 for t in top]
                word = 0
                for m, v in zip(masks, values):
                    if m:
                        word |= v << ((m & -m).bit_length() - 1)
                row += le(word, bits // 8)
                rgba = [to8(v, t.bit_length()) if t else 0 for v, t in zip(values, top)]
                if len(masks) < 4 or not masks[3]:
                    rgba = rgba[:3] + [255]
                out.append(tuple(rgba))
            pixels_rows.append(padded(bytes(row)))
            want_rows.append(out)
        rows = b"".join(reversed(pixels_rows))
        if version_header:
            info = info_header(108, w, h, bits, compression=3, masks=masks)
            cases[name] = (bmp_file(info, b"", rows), want_rows)
        else:  # a 40-byte header with the masks after it
            compression = 6 if len(masks) == 4 else 3
            info = info_header(40, w, h, bits, compression=compression)
            cases[name] = (bmp_file(info, b"".join(le(m, 4) for m in masks), rows), want_rows)

    fields("fields32-10-10-10-2", 32, [0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000], True)
    fields("fields32-11-11-10", 32, [0xFFE00000, 0x001FFC00, 0x000003FF], False)
    fields("fields32-25-7-0", 32, [0x01FFFFFF, 0xFE000000, 0], False)
    fields("fields16-4-4-4-4", 16, [0x0F00, 0x00F0, 0x000F, 0xF000], False)
    fields("fields16-1-5-5-5", 16, [0x7C00, 0x03E0, 0x001F, 0x8000], True)
    fields("fields16-3-6-7", 16, [0xE000, 0x1F80, 0x007F], False)

    # A 24-bit bitmap PIL reads too, as a check of the writer above.
    cases["bits24"] = (bmp_file(info_header(40, w, h, 24), b"",
                                b"".join(padded(b"".join(bgr(c) for c in colours[y])) for y in reversed(range(h)))),
                       [[(*c, 255) for c in row] for row in colours])
    return cases


def check_bmp_with_pil(path, want):
    with Image.open(path) as im:
        got = [[im.convert("RGB").getpixel((x, y)) for x in range(im.width)] for y in range(im.height)]
    if got != [[px[:3] for px in row] for row in want]:
        sys.exit(f"picture_corpus.py: PIL reads other colours from {path}:\n{got}")


# Bitmaps PIL reads: those with an ordinary Windows header, palette or 24 bits.
PIL_READS_BMP = {"bits24", "os2-header-bits24"}


# ---- output --------------------------------------------------------------------------------

def write_expected(path, rows):
    height, width = len(rows), len(rows[0])
    with open(path, "wb") as f:
        f.write(struct.pack("<II", width, height))
        for row in rows:
            for r, g, b, a in row:
                f.write(struct.pack("<I", (a << 24) | (r << 16) | (g << 8) | b))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: picture_corpus.py OUT_FOLDER")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, p in png_cases().items():
        path = os.path.join(out, name + ".png")
        with open(path, "wb") as f:
            f.write(encode_png(p))
        check_png_with_pil(path, p)
        write_expected(os.path.join(out, name + ".expected"), png_expected(p))
    for name, (data, want) in bmp_cases().items():
        path = os.path.join(out, name + ".bmp")
        with open(path, "wb") as f:
            f.write(data)
        if name in PIL_READS_BMP:
            check_bmp_with_pil(path, want)
        write_expected(os.path.join(out, name + ".expected"), want)


if __name__ == "__main__":
    main()
