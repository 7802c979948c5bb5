"""Pictures: panel, button, caption, emoji picture, digit strip, and pictures drawn by a module's own function.
Sizes are design points; files are twice that."""

import hashlib
import io
import sys
from pathlib import Path

from . import draw
from .asset import Asset, check_name
from .cover import opaque_area, with_opaque
from .palette import INK, WHITE, mix, style
from .trim import PNG_KEY, parts_text, png_with_text, shown_parts

# A picture says what of it shows when that spares the game at least this share of its pixels.
WORTH_SAYING = 0.2


class Picture(Asset):
    """A PNG of `size` points. Subclasses draw into a context that works in points, y pointing down."""

    def __init__(self, name, size):
        self.name = check_name(name, ".png")
        self.size = (float(size[0]), float(size[1]))

    def draw(self, ctx):
        raise NotImplementedError

    def render(self):
        surface, ctx = draw.canvas(self.size)
        self.draw(ctx)
        surface.flush()
        return surface

    def build(self, hd: Path):
        surface = self.render()
        png = io.BytesIO()
        surface.write_to_png(png)
        png = png.getvalue()
        # The rectangles outside which it is clear ride in the file, where the game reads them with its size.
        parts = shown_parts(surface)
        whole = surface.get_width() * surface.get_height()
        if sum(w * h for _, _, w, h in parts) <= whole * (1 - WORTH_SAYING):
            png = png_with_text(png, PNG_KEY, parts_text(parts))
        # And what of it hides what lies under it, which the game would otherwise look for in every pixel.
        area = opaque_area(surface)
        png = with_opaque(png, [area] if area else [])
        (hd / self.name).write_bytes(png)


class Drawn(Picture):
    """A picture drawn by a function of a feature's module, `painter(ctx, size, **look)`. It is declared by the
    function's name, the arguments that decide its look and the source of the function's module, so that a change
    to the drawing makes it again."""

    def __init__(self, name, size, painter, **look):
        super().__init__(name, size)
        self.painter = painter.__name__
        self.look = look
        self.source = module_source(painter)
        self._paint = painter

    def draw(self, ctx):
        self._paint(ctx, self.size, **self.look)


def module_source(function):
    """A short digest of the file of the module that holds `function`."""
    path = Path(sys.modules[function.__module__].__file__)
    return hashlib.sha256(path.read_bytes()).hexdigest()[:16]


class Panel(Picture):
    """A rounded, outlined board for windows and lists, with an optional title tab and text."""

    def __init__(self, name, size, style="cream", radius=12, title=None, title_style="orange", text=None,
                 text_size=13):
        super().__init__(name, size)
        self.style = style
        self.radius = radius
        self.title = title
        self.title_style = title_style
        self.text = text
        self.text_size = text_size

    def draw(self, ctx):
        s = style(self.style)
        w, h = self.size
        edge = 3.0
        top = 14.0 if self.title else 0.0
        body = (edge / 2 + 1, top + edge / 2 + 1, w - edge - 2, h - top - edge - 3.5)
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *body, self.radius), offset=2.5)
        draw.rounded_rect(ctx, *body, self.radius)
        ctx.set_source(draw.vertical_gradient(body[1], body[1] + body[3], s.top, s.bottom))
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(edge)
        ctx.stroke()
        # A thin light line inside the edge makes the board look padded.
        inset = edge + 1.5
        draw.rounded_rect(ctx, body[0] + inset, body[1] + inset, body[2] - 2 * inset, body[3] - 2 * inset,
                          max(2, self.radius - inset))
        draw.colour(ctx, mix(s.edge, WHITE, 0.55), 0.8)
        ctx.set_line_width(1.2)
        ctx.set_dash([4, 3])
        ctx.stroke()
        ctx.set_dash([])
        if self.title:
            ts = style(self.title_style)
            tab_w, tab_h = min(w * 0.7, max(90, len(self.title) * 17 + 36)), 28
            tab = ((w - tab_w) / 2, 1, tab_w, tab_h)
            draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *tab, tab_h / 2), offset=2)
            draw.rounded_rect(ctx, *tab, tab_h / 2)
            ctx.set_source(draw.vertical_gradient(tab[1], tab[1] + tab_h, ts.top, ts.bottom))
            ctx.fill_preserve()
            draw.colour(ctx, ts.edge)
            ctx.set_line_width(2.5)
            ctx.stroke()
            draw.caption(ctx, self.title, (tab[0] + 8, tab[1] + 2, tab_w - 16, tab_h - 4), 17, ts.caption,
                         ts.outline, 2.2)
        if self.text:
            pad = 14
            draw.paragraph(ctx, self.text, (pad, top + pad, w - 2 * pad, h - top - 2 * pad), self.text_size,
                           s.caption)


class Button(Picture):
    """A rounded, glossy button with a bold outlined caption; `pressed` draws it pushed in. `icon_scale` is the
    icon's height against the button's, smaller on a narrow button whose caption needs the room."""

    def __init__(self, name, size, caption, style="orange", pressed=False, icon=None, radius=None,
                 caption_size=None, icon_scale=0.74):
        super().__init__(name, size)
        self.caption = caption
        self.style = style
        self.pressed = pressed
        self.icon = icon
        self.radius = radius
        self.caption_size = caption_size
        self.icon_scale = icon_scale

    def draw(self, ctx):
        s = style(self.style)
        w, h = self.size
        lip = 0.0 if self.pressed else max(2.5, h * 0.08)
        drop = max(2.5, h * 0.08) - lip
        radius = self.radius if self.radius is not None else min(h * 0.42, 18)
        x, y = 1.5, 1.5 + drop
        bw, bh = w - 3, h - 3 - max(2.5, h * 0.08)
        # The lip under the body gives the button its thickness.
        draw.rounded_rect(ctx, x, y + lip, bw, bh, radius)
        draw.colour(ctx, s.edge)
        ctx.fill()
        top, bottom = (s.top, s.bottom) if not self.pressed else (mix(s.top, s.edge, 0.18),
                                                                  mix(s.bottom, s.edge, 0.22))
        draw.rounded_rect(ctx, x, y, bw, bh, radius)
        ctx.set_source(draw.vertical_gradient(y, y + bh, top, bottom))
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(2.5)
        ctx.stroke()
        # Gloss on the upper half.
        draw.rounded_rect(ctx, x + 4, y + 3, bw - 8, bh * 0.42, max(2, radius - 4))
        draw.colour(ctx, WHITE, 0.32 if not self.pressed else 0.16)
        ctx.fill()
        text_x, text_w = x + 8, bw - 16
        if self.icon:
            icon_size = bh * self.icon_scale
            draw.emoji(ctx, self.icon, (x + 8 + icon_size / 2, y + bh / 2), icon_size)
            text_x, text_w = x + 12 + icon_size, bw - 20 - icon_size
        size = self.caption_size or min(bh * 0.56, 26)
        draw.caption(ctx, self.caption, (text_x, y + 2, text_w, bh - 4), size, s.caption, s.outline,
                     max(1.6, size * 0.13), shadow=not self.pressed)


class Caption(Picture):
    """A bold outlined word or line on its own, for titles and banners."""

    def __init__(self, name, size, text, style="orange", font_size=None, align="centre"):
        if align not in ("left", "centre", "right"):
            raise ValueError(f"{name}: a caption is aligned left, centre or right, not {align!r}")
        super().__init__(name, size)
        self.text = text
        self.style = style
        self.font_size = font_size
        self.align = align

    def draw(self, ctx):
        s = style(self.style)
        w, h = self.size
        size = self.font_size or h * 0.7
        fill = s.caption if s.caption != INK else WHITE
        draw.caption(ctx, self.text, (0, 0, w, h), size, fill, s.edge, max(1.8, size * 0.12), shadow=True,
                     align=self.align)


class EmojiPicture(Picture):
    """An emoji illustration, bare or on a round plate, with an optional caption under it."""

    def __init__(self, name, size, emoji, plate=None, caption=None, caption_style="orange", emoji_scale=0.78):
        super().__init__(name, size)
        self.emoji = emoji
        self.plate = plate
        self.caption = caption
        self.caption_style = caption_style
        self.emoji_scale = emoji_scale

    def draw(self, ctx):
        w, h = self.size
        art_h = h * 0.74 if self.caption else h
        if self.plate:
            s = style(self.plate)
            side = min(w, art_h) - 4
            plate = ((w - side) / 2, 1.5, side, side - 2)
            draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *plate, side * 0.3), offset=2)
            draw.rounded_rect(ctx, *plate, side * 0.3)
            ctx.set_source(draw.vertical_gradient(plate[1], plate[1] + plate[3], s.top, s.bottom))
            ctx.fill_preserve()
            draw.colour(ctx, s.edge)
            ctx.set_line_width(2.5)
            ctx.stroke()
            draw.emoji(ctx, self.emoji, (w / 2, plate[1] + plate[3] / 2), side * self.emoji_scale * 0.85)
        else:
            draw.emoji(ctx, self.emoji, (w / 2, art_h / 2), min(w, art_h) * self.emoji_scale)
        if self.caption:
            s = style(self.caption_style)
            cap_h = h - art_h
            draw.caption(ctx, self.caption, (1, art_h - 1, w - 2, cap_h), cap_h * 0.8, WHITE, s.edge,
                         max(1.5, cap_h * 0.12))


class DigitStrip(Picture):
    """One row of fixed cells for a digit label: `chars` are consecutive characters starting at the first."""

    def __init__(self, name, chars, cell, style="orange", fill=WHITE, font_size=None):
        if not chars or any(ord(b) - ord(a) != 1 for a, b in zip(chars, chars[1:])):
            raise ValueError(f"{name}: the characters of a digit strip must follow each other: {chars!r}")
        super().__init__(name, (cell[0] * len(chars), cell[1]))
        self.chars = chars
        self.cell = (float(cell[0]), float(cell[1]))
        self.style = style
        self.fill = fill
        self.font_size = font_size

    @property
    def first(self):
        return self.chars[0]

    def draw(self, ctx):
        s = style(self.style)
        cw, ch = self.cell
        size = self.font_size or ch * 0.92
        # One size for every cell, so that the digits line up.
        for c in self.chars:
            size = min(size, draw.fit_size(ctx, c, size, cw, ch, outline=max(1.2, size * 0.1)))
        for i, c in enumerate(self.chars):
            draw.caption(ctx, c, (i * cw, 0, cw, ch), size, self.fill, s.edge, max(1.2, size * 0.1), shrink=False,
                         align_with="0")
