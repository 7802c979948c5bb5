"""Sprite sheets: pictures packed into one PNG, with a plist that names each frame."""

from pathlib import Path
from xml.sax.saxutils import escape

import cairo

from .asset import Asset, check_name
from .cover import opaque_area, png_bytes, with_opaque

PADDING = 2  # pixels around each frame, so that filtering never bleeds a neighbour in
MAX_WIDTH = 2048


def pack(sizes, max_width=MAX_WIDTH):
    """Shelf packing, tallest first. Returns the (x, y) pixel places in the order given, and the sheet size."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    widest = max((w for w, _ in sizes), default=0) + 2 * PADDING
    # A square-ish sheet keeps both sides small.
    area = sum((w + 2 * PADDING) * (h + 2 * PADDING) for w, h in sizes)
    width = min(max_width, max(widest, int(area ** 0.5 * 1.15)))
    places = [None] * len(sizes)
    x = y = shelf = 0
    used_w = 0
    for i in order:
        w, h = sizes[i][0] + 2 * PADDING, sizes[i][1] + 2 * PADDING
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        places[i] = (x + PADDING, y + PADDING)
        x += w
        shelf = max(shelf, h)
        used_w = max(used_w, x)
    return places, (max(1, used_w), max(1, y + shelf))


def plist_text(frames, texture, texture_size):
    """The sheet's plist: frames by name with frame, offset, rotated, sourceColorRect and sourceSize (format 2).

    `frames` holds (name, x, y, w, h) in pixels of the texture."""
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
        "    <key>frames</key>",
        "    <dict>",
    ]
    for name, x, y, w, h in sorted(frames):
        lines += [
            f"        <key>{escape(name)}</key>",
            "        <dict>",
            f"            <key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>",
            "            <key>offset</key><string>{0,0}</string>",
            "            <key>rotated</key><false/>",
            f"            <key>sourceColorRect</key><string>{{{{0,0}},{{{w},{h}}}}}</string>",
            f"            <key>sourceSize</key><string>{{{w},{h}}}</string>",
            "        </dict>",
        ]
    lines += [
        "    </dict>",
        "    <key>metadata</key>",
        "    <dict>",
        "        <key>format</key><integer>2</integer>",
        f"        <key>realTextureFileName</key><string>{escape(texture)}</string>",
        f"        <key>size</key><string>{{{texture_size[0]},{texture_size[1]}}}</string>",
        f"        <key>textureFileName</key><string>{escape(texture)}</string>",
        "    </dict>",
        "</dict>",
        "</plist>",
        "",
    ]
    return "\n".join(lines)


class SpriteSheet(Asset):
    """`name`.plist and `name`.png; each picture becomes the frame of its own file name."""

    def __init__(self, name, pictures):
        self.name = check_name(name, ".plist")
        self.pictures = list(pictures)
        names = [p.name for p in self.pictures]
        if len(set(names)) != len(names):
            raise ValueError(f"{name}: two frames share a name")

    @property
    def texture(self):
        return self.name[: -len(".plist")] + ".png"

    def outputs(self):
        return [self.name, self.texture]

    def build(self, hd: Path):
        surfaces = [p.render() for p in self.pictures]
        sizes = [(s.get_width(), s.get_height()) for s in surfaces]
        places, size = pack(sizes)
        sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
        ctx = cairo.Context(sheet)
        frames = []
        # Each frame hides what lies under it as its picture on its own would: its opaque rectangle, in the sheet.
        areas = []
        for picture, surface, (x, y) in zip(self.pictures, surfaces, places):
            ctx.set_source_surface(surface, x, y)
            ctx.paint()
            frames.append((picture.name, x, y, surface.get_width(), surface.get_height()))
            area = opaque_area(surface)
            if area:
                areas.append((area[0] + x, area[1] + y, area[2], area[3]))
        (hd / self.texture).write_bytes(with_opaque(png_bytes(sheet), areas))
        (hd / self.name).write_text(plist_text(frames, self.texture, size), encoding="utf-8")
