"""Isometric tiled maps (.tmx): tile pictures, tilesets made of them, and layers of tile ids."""

import base64
import struct
import zlib
from pathlib import Path
from xml.sax.saxutils import quoteattr

import cairo

from . import draw
from .asset import Asset, check_name
from .cover import write_picture
from .palette import WHITE, mix, style
from .pictures import Picture
from .trim import parts_text, shown_parts

# A map draws its tiles over one another, and the more closely their bands follow a diamond, the fewer pixels
# the ground covers twice: a band of a tile costs less than one of a picture.
TILE_QUAD_COST = 150


def tile_shapes(tiles):
    """The <tile> elements that say what of each tile shows: `shows`, rectangles "x,y,w,h" in pixels from the
    tile's top left joined by ";", outside which the tile is clear (empty for a tile clear all over)."""
    return [f'  <tile id="{i}"><properties><property name="shows" value="{parts_text(shown_parts(tile.render(), TILE_QUAD_COST))}"/>'
            "</properties></tile>" for i, tile in enumerate(tiles)]


class IsoTile(Picture):
    """A diamond cell of `size` points, filled in a style, with an optional emoji or outlined mark on it."""

    def __init__(self, name, size, style="mint", mark=None, emoji=None, plain=False):
        super().__init__(name, size)
        self.style = style
        self.mark = mark
        self.emoji = emoji
        self.plain = plain

    def diamond(self, ctx, inset):
        w, h = self.size
        k = h / w
        ctx.new_path()
        ctx.move_to(w / 2, inset * k)
        ctx.line_to(w - inset, h / 2)
        ctx.line_to(w / 2, h - inset * k)
        ctx.line_to(inset, h / 2)
        ctx.close_path()

    def draw(self, ctx):
        s = style(self.style)
        w, h = self.size
        self.diamond(ctx, 0.5)
        ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
        ctx.fill()
        if self.plain:
            return
        self.diamond(ctx, 5)
        draw.colour(ctx, mix(s.top, WHITE, 0.5), 0.9)
        ctx.set_line_width(1.6)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
        self.diamond(ctx, 1.2)
        draw.colour(ctx, s.edge)
        ctx.set_line_width(1.6)
        ctx.stroke()
        if self.emoji:
            draw.emoji(ctx, self.emoji, (w / 2, h / 2), h * 0.62)
        elif self.mark:
            ctx.save()
            # Marks lie flat on the ground, squashed as the diamond is.
            ctx.translate(w / 2, h / 2)
            ctx.scale(1, h / w * 1.6)
            draw.caption(ctx, self.mark, (-w * 0.3, -h * 0.45, w * 0.6, h * 0.9), h * 0.75, WHITE, s.edge, 2.2)
            ctx.restore()


class Tileset:
    """A named row of tiles; the first tile gets the tileset's first id."""

    def __init__(self, name, image, tiles):
        self.name = name
        self.image = check_name(image, ".png")
        self.tiles = list(tiles)
        if not self.tiles or len({t.size for t in self.tiles}) != 1:
            raise ValueError(f"tileset {name} needs tiles of one size")

    @property
    def tile_pixels(self):
        return tuple(draw.pixels(v) for v in self.tiles[0].size)

    def build(self, hd: Path):
        tw, th = self.tile_pixels
        sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, tw * len(self.tiles), th)
        ctx = cairo.Context(sheet)
        for i, tile in enumerate(self.tiles):
            ctx.set_source_surface(tile.render(), i * tw, 0)
            ctx.paint()
        write_picture(sheet, hd / self.image)


class TileMap(Asset):
    """An isometric map of `size` tiles of `tile` points. `layers` are (name, rows of ids), row 0 first;
    id 0 is an empty cell, and a tileset's tiles count on from its first id."""

    def __init__(self, name, size, tile, tilesets, layers):
        self.name = check_name(name, ".tmx")
        self.size = (int(size[0]), int(size[1]))
        self.tile = (float(tile[0]), float(tile[1]))
        self.tilesets = list(tilesets)
        self.layers = [(layer_name, [list(row) for row in rows]) for layer_name, rows in layers]
        last = sum(len(t.tiles) for t in self.tilesets)
        for layer_name, rows in self.layers:
            if len(rows) != self.size[1] or any(len(row) != self.size[0] for row in rows):
                raise ValueError(f"{name}: layer {layer_name} is not {self.size[0]}×{self.size[1]}")
            if any(not 0 <= gid <= last for row in rows for gid in row):
                raise ValueError(f"{name}: layer {layer_name} uses an id that no tileset has")

    def first_ids(self):
        ids, next_id = [], 1
        for tileset in self.tilesets:
            ids.append(next_id)
            next_id += len(tileset.tiles)
        return ids

    def outputs(self):
        return [self.name] + [t.image for t in self.tilesets]

    def text(self):
        tw, th = draw.pixels(self.tile[0]), draw.pixels(self.tile[1])
        width, height = self.size
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 f'<map version="1.0" orientation="isometric" renderorder="right-down" width="{width}" '
                 f'height="{height}" tilewidth="{tw}" tileheight="{th}">']
        for first, tileset in zip(self.first_ids(), self.tilesets):
            sw, sh = tileset.tile_pixels
            lines += [f' <tileset firstgid="{first}" name={quoteattr(tileset.name)} tilewidth="{sw}" '
                      f'tileheight="{sh}" tilecount="{len(tileset.tiles)}" columns="{len(tileset.tiles)}">',
                      f'  <image source={quoteattr(tileset.image)} width="{sw * len(tileset.tiles)}" height="{sh}"/>',
                      *tile_shapes(tileset.tiles),
                      " </tileset>"]
        for layer_name, rows in self.layers:
            raw = b"".join(struct.pack("<I", gid) for row in rows for gid in row)
            data = base64.b64encode(zlib.compress(raw, 9)).decode("ascii")
            lines += [f' <layer name={quoteattr(layer_name)} width="{width}" height="{height}">',
                      f'  <data encoding="base64" compression="zlib">{data}</data>',
                      " </layer>"]
        lines += ["</map>", ""]
        return "\n".join(lines)

    def build(self, hd: Path):
        for tileset in self.tilesets:
            tileset.build(hd)
        (hd / self.name).write_text(self.text(), encoding="utf-8")
