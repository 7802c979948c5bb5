"""Drawing in design points on canvases made at twice that size: shapes, outlined text and emoji."""

import math

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

from .palette import rgb  # noqa: E402

SCALE = 2  # pixels to a design point
FONT = "Noto Sans CJK JP"
EMOJI_FONT = "Noto Color Emoji"


def pixels(points):
    return max(1, round(points * SCALE))


def canvas(size):
    """A clear surface for a picture of `size` points, and a context that draws in points."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, pixels(size[0]), pixels(size[1]))
    ctx = cairo.Context(surface)
    ctx.scale(SCALE, SCALE)
    return surface, ctx


def colour(ctx, hex_colour, alpha=1.0):
    ctx.set_source_rgba(*rgb(hex_colour, alpha))


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def vertical_gradient(y0, y1, top, bottom):
    gradient = cairo.LinearGradient(0, y0, 0, y1)
    gradient.add_color_stop_rgba(0, *rgb(top))
    gradient.add_color_stop_rgba(1, *rgb(bottom))
    return gradient


def star(ctx, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    ctx.new_path()
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = turn + i * math.pi / points
        ctx.line_to(cx + radius * math.cos(angle), cy + radius * math.sin(angle))
    ctx.close_path()


def _layout(ctx, text, size, bold, font, width=None):
    layout = PangoCairo.create_layout(ctx)
    options = cairo.FontOptions()
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    PangoCairo.context_set_font_options(layout.get_context(), options)
    layout.context_changed()
    description = Pango.FontDescription.from_string(font)
    description.set_weight(Pango.Weight.BOLD if bold else Pango.Weight.NORMAL)
    description.set_absolute_size(size * Pango.SCALE)
    layout.set_font_description(description)
    layout.set_alignment(Pango.Alignment.CENTER)
    if width is not None:
        layout.set_width(int(width * Pango.SCALE))
        layout.set_wrap(Pango.WrapMode.WORD_CHAR)
    layout.set_text(text, -1)
    return layout


def text_extent(ctx, text, size, bold=True, font=FONT):
    """The advance width and the height of the letters themselves."""
    ink, logical = _layout(ctx, text, size, bold, font).get_pixel_extents()
    return logical.width, ink.height


def ink_box(ctx, text, size, bold=True, font=FONT):
    """Where the letters' own strokes lie, unrounded: (x, y, w, h) from the layout's top left."""
    ink, _ = _layout(ctx, text, size, bold, font).get_extents()
    return ink.x / Pango.SCALE, ink.y / Pango.SCALE, ink.width / Pango.SCALE, ink.height / Pango.SCALE


def fit_size(ctx, text, size, box_w, box_h, bold=True, font=FONT, outline=0.0):
    """The largest size up to `size` at which the text, with its outline, fits the box on its own lines."""
    while size > 4:
        w, h = text_extent(ctx, text, size, bold, font)
        if w + 2 * outline <= box_w and h + 2 * outline <= box_h:
            break
        size -= 0.5
    return size


def caption(ctx, text, box, size, fill, edge="", edge_width=0.0, bold=True, font=FONT, shrink=True,
            shadow=False, align_with=None, align="centre"):
    """Text centred in box (x, y, w, h), outlined in `edge`; shrunk to fit unless told not to.

    With `align_with`, the text sits on the baseline that would centre that other text, as digits in a strip do.
    `align` "left" or "right" puts it against that side of the box instead, its outline just inside."""
    x, y, w, h = box
    if shrink:
        size = fit_size(ctx, text, size, w, h, bold, font, edge_width)
    layout = _layout(ctx, text, size, bold, font)
    ink, logical = layout.get_pixel_extents()
    # Centre the letters' own height: the line box of CJK fonts leaves more room below than above.
    if align == "left":
        left = x + edge_width + 0.5 - logical.x
    elif align == "right":
        left = x + w - edge_width - 0.5 - logical.width - logical.x
    else:
        left = x + (w - logical.width) / 2 - logical.x
    if align_with is not None:
        ink, _ = _layout(ctx, align_with, size, bold, font).get_pixel_extents()
    top = y + (h - ink.height) / 2 - ink.y
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    if shadow and edge_width > 0:
        ctx.move_to(left, top + edge_width * 0.6)
        PangoCairo.layout_path(ctx, layout)
        colour(ctx, edge or fill, 0.45)
        ctx.set_line_width(edge_width * 2)
        ctx.stroke()
    ctx.move_to(left, top)
    PangoCairo.layout_path(ctx, layout)
    if edge and edge_width > 0:
        colour(ctx, edge)
        ctx.set_line_width(edge_width * 2)
        ctx.stroke_preserve()
    colour(ctx, fill)
    ctx.fill()
    ctx.restore()
    return size


def paragraph(ctx, text, box, size, fill, bold=False, font=FONT, keep_lines=False):
    """Wrapped text for the inside of panels, centred in box.

    With `keep_lines`, the text is broken only where it says so: it shrinks until each of its lines fits the box."""
    x, y, w, h = box
    layout = _layout(ctx, text, size, bold, font, width=w)
    while keep_lines and size > 4 and layout.get_line_count() > text.count("\n") + 1:
        size -= 0.25
        layout = _layout(ctx, text, size, bold, font, width=w)
    _, logical = layout.get_pixel_extents()
    ctx.move_to(x, y + (h - logical.height) / 2)
    colour(ctx, fill)
    PangoCairo.show_layout(ctx, layout)
    return size


def emoji(ctx, symbol, centre, size):
    """A colour emoji about `size` points tall, centred on `centre`."""
    layout = _layout(ctx, symbol, size * 0.8, False, EMOJI_FONT)
    ink, _ = layout.get_pixel_extents()
    scale = size / max(ink.width, ink.height, 1)
    ctx.save()
    ctx.translate(centre[0], centre[1])
    ctx.scale(scale, scale)
    ctx.move_to(-(ink.x + ink.width / 2), -(ink.y + ink.height / 2))
    PangoCairo.show_layout(ctx, layout)
    ctx.restore()


def drop_shadow(ctx, draw_path, offset=2.0, alpha=0.22, hex_colour="#3B2418"):
    """Fills the path that draw_path makes, moved down by `offset`, as a soft shadow."""
    ctx.save()
    ctx.translate(0, offset)
    draw_path()
    colour(ctx, hex_colour, alpha)
    ctx.fill()
    ctx.restore()


def name_band(ctx, size, light, edge):
    """The band behind a book entry's name. The name starts 5 points left of the band with its "【", so the band
    has no edge on its left: it fades in under the bracket, and its outline starts after it."""
    w, h = size
    band = (0, 2.5, w - 1, h - 5)
    fade = cairo.LinearGradient(3, 0, 16, 0)
    fade.add_color_stop_rgba(0, 1, 1, 1, 0)
    fade.add_color_stop_rgba(1, 1, 1, 1, 1)
    ctx.push_group()
    rounded_rect(ctx, *band, band[3] / 2)
    ctx.set_source(vertical_gradient(band[1], band[1] + band[3], "#FFFFFF", light))
    ctx.fill_preserve()
    colour(ctx, edge)
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.pop_group_to_source()
    ctx.mask(fade)
