"""What of a picture shows: a few rectangles outside which it is clear. The game draws only those, so a clear
margin, or the clear corners round a diamond, cost it nothing; each rectangle is one quad that the renderers copy
texel for pixel, so what shows is drawn exactly as the whole picture would draw it."""

import struct
import zlib

# Filtering may spread a pixel half a pixel further when a picture lies between whole pixels: the rectangles
# hold every pixel that is not clear and a pixel all round it.
SPREAD = 1
# What one more quad costs against pixels drawn: a rectangle is split only where that saves more pixels.
QUAD_COST = 600
# A tall picture's bands start every few rows, so that finding them stays quick.
BANDS = 128
# The key of the PNG text chunk that carries a picture's rectangles.
PNG_KEY = "shows"


def alpha_rows(surface):
    """The alpha of each row of an ARGB32 surface (cairo keeps it in native order: the fourth byte here)."""
    data = bytes(surface.get_data())
    stride, width, height = surface.get_stride(), surface.get_width(), surface.get_height()
    offset = 3 if struct.pack("=I", 1)[0] == 1 else 0
    return [data[y * stride + offset:y * stride + 4 * width:4] for y in range(height)]


def row_extents(rows):
    """For each row, (first, last + 1) of the columns that are not clear, or None."""
    extents = []
    for row in rows:
        lead = len(row) - len(row.lstrip(b"\0"))
        extents.append(None if lead == len(row) else (lead, len(row.rstrip(b"\0"))))
    return extents


def union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), max(a[1], b[1]))


def spread(extents, width):
    """Each row's extent widened to that of its neighbours above and below, and a pixel each side."""
    spread_rows = []
    for y in range(len(extents)):
        near = None
        for other in extents[max(0, y - SPREAD):y + SPREAD + 1]:
            near = union(near, other)
        spread_rows.append(None if near is None else (max(0, near[0] - SPREAD), min(width, near[1] + SPREAD)))
    return spread_rows


def shown_parts(surface, quad_cost=QUAD_COST):
    """Bands of whole rows, (x, y, w, h) in pixels from the top left, that together hold all of the picture that
    is not clear (with its spread), chosen so that their area and their count (at `quad_cost` pixels each) are
    least. Bands start on every row of a small picture, and every few rows of a tall one. An empty list for a
    picture clear all over."""
    width = surface.get_width()
    rows = spread(row_extents(alpha_rows(surface)), width)
    step = max(1, len(rows) // BANDS)
    # Blocks of `step` rows: (first row, rows, extent).
    blocks = []
    for top in range(0, len(rows), step):
        extent = None
        for row in rows[top:top + step]:
            extent = union(extent, row)
        blocks.append((top, min(step, len(rows) - top), extent))
    # best[j]: the least cost of the blocks before j, and the band that ends there.
    best = [(0, None)] + [None] * len(blocks)
    for j in range(1, len(blocks) + 1):
        if blocks[j - 1][2] is None:
            best[j] = (best[j - 1][0], None)
            continue
        choice = None
        extent = None
        rows_in = 0
        for i in range(j - 1, -1, -1):
            if blocks[i][2] is None:
                break
            extent = union(extent, blocks[i][2])
            rows_in += blocks[i][1]
            cost = best[i][0] + (extent[1] - extent[0]) * rows_in + quad_cost
            if choice is None or cost < choice[0]:
                choice = (cost, (i, extent))
        best[j] = choice
    parts = []
    j = len(blocks)
    while j > 0:
        band = best[j][1]
        if band is None:
            j -= 1
            continue
        i, (x0, x1) = band
        top = blocks[i][0]
        bottom = blocks[j - 1][0] + blocks[j - 1][1]
        parts.append((x0, top, x1 - x0, bottom - top))
        j = i
    return sorted(parts, key=lambda part: part[1])


def parts_text(parts):
    """Rectangles as the map and picture files carry them: "x,y,w,h" joined by ";"."""
    return ";".join(",".join(str(v) for v in part) for part in parts)


def png_with_text(png, key, text):
    """The PNG's bytes with a tEXt chunk of `key` and `text` right after its header, where a reader of the size
    finds it."""
    header_end = 8 + 12 + struct.unpack(">I", png[8:12])[0]
    body = key.encode("latin-1") + b"\0" + text.encode("latin-1")
    chunk = struct.pack(">I", len(body)) + b"tEXt" + body + struct.pack(">I", zlib.crc32(b"tEXt" + body))
    return png[:header_end] + chunk + png[header_end:]
