"""The roulette wheels of 10 and 6 numbers, the ticket wheels, the needle, the stand, the back button and the
hand that shows how to flick.

On every wheel "1" stands at twelve o'clock and the numbers rise clockwise. The game turns the picture clockwise
and reads the number under the needle, which points at the wheel from its lower left, 240 degrees round from
twelve o'clock: that is where the boundary between the numbers shown at rest (8 of 10, 5 of 6) and the next lies.
"""

import hashlib
import math
from pathlib import Path

import cairo

from kit import EmojiPicture, Picture
from kit import draw
from kit.palette import INK, WHITE, mix

REVISION = hashlib.sha256(Path(__file__).read_bytes()).hexdigest()[:16]

WHEEL = 240
SEGMENT_COLOURS = ["#FF6FA3", "#FFCB2E", "#43B3F5", "#3CCB8E", "#FF9A2E", "#9A78F2"]
# The needle's pivot and where it points, as the game places them: the pivot lies at (-101, -60) from the wheel's
# middle, in points with y up.
PIVOT_FROM_WHEEL = (-101, -60)
NEEDLE_SIZE = (72, 50)
NEEDLE_ANCHOR = (0.32, 0.44)
NEEDLE_LENGTH = 37


def clockwise(angle_degrees, radius, centre):
    """The point `radius` from the centre, `angle_degrees` clockwise from twelve o'clock, y pointing down."""
    a = math.radians(angle_degrees)
    return centre[0] + radius * math.sin(a), centre[1] - radius * math.cos(a)


class WheelPicture(Picture):
    """A wheel of `count` numbers; with a ticket, that number's segment shines and the hub shows the ticket."""

    def __init__(self, name, count, ticket=None):
        super().__init__(name, (WHEEL, WHEEL))
        self.count = count
        self.ticket = ticket
        self.revision = REVISION

    def draw(self, ctx):
        c = (WHEEL / 2, WHEEL / 2)
        seg = 360 / self.count
        outer, rim = WHEEL / 2 - 1.5, 9
        # The rim.
        ctx.arc(*c, outer, 0, 2 * math.pi)
        ctx.set_source(draw.vertical_gradient(0, WHEEL, "#FFE08A", "#D99A1E"))
        ctx.fill()
        ctx.arc(*c, outer, 0, 2 * math.pi)
        draw.colour(ctx, "#A86A00")
        ctx.set_line_width(2)
        ctx.stroke()
        face = outer - rim
        for n in range(1, self.count + 1):
            middle = (n - 1) * seg
            start, end = math.radians(middle - seg / 2 - 90), math.radians(middle + seg / 2 - 90)
            colour = SEGMENT_COLOURS[(n - 1) % len(SEGMENT_COLOURS)]
            if self.count == 10 and n == 10:
                colour = SEGMENT_COLOURS[4]
            lit = self.ticket is not None and n == self.ticket
            dim = self.ticket is not None and not lit
            ctx.move_to(*c)
            ctx.arc(*c, face, start, end)
            ctx.close_path()
            gradient = cairo.RadialGradient(c[0], c[1], face * 0.2, c[0], c[1], face)
            top = mix(colour, WHITE, 0.45 if not lit else 0.7)
            gradient.add_color_stop_rgba(0, *draw_rgb(top, 0.55 if dim else 1))
            gradient.add_color_stop_rgba(1, *draw_rgb(colour, 0.55 if dim else 1))
            ctx.set_source(gradient)
            ctx.fill_preserve()
            draw.colour(ctx, WHITE)
            ctx.set_line_width(2)
            ctx.stroke()
            # The number stands upright along its segment, read from outside.
            x, y = clockwise(middle, face * 0.66, c)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(math.radians(middle))
            size = 30 if self.count == 10 else 36
            edge = mix(colour, INK, 0.45)
            draw.caption(ctx, str(n), (-size, -size * 0.7, 2 * size, size * 1.4), size, WHITE, edge, 3.0,
                         shrink=False, shadow=True)
            if n in (6, 9):
                # A bar under 6 and 9, so that neither reads as the other upside down.
                draw.rounded_rect(ctx, -size * 0.26, size * 0.44, size * 0.52, size * 0.13, size * 0.06)
                draw.colour(ctx, edge)
                ctx.fill_preserve()
                draw.colour(ctx, WHITE)
                ctx.set_line_width(1.2)
                ctx.stroke()
            ctx.restore()
            if lit:
                for k in (-0.3, 0.3):
                    sx, sy = clockwise(middle + k * seg, face * 0.88, c)
                    draw.star(ctx, sx, sy, 6, 2.4, 4)
                    draw.colour(ctx, WHITE)
                    ctx.fill()
        # Pegs on the rim at every boundary: they flick the needle as they pass it.
        for n in range(self.count):
            x, y = clockwise(n * seg + seg / 2, outer - rim / 2, c)
            ctx.arc(x, y, 4, 0, 2 * math.pi)
            ctx.set_source(draw.vertical_gradient(y - 4, y + 4, "#FFFFFF", "#C9C2B6"))
            ctx.fill_preserve()
            draw.colour(ctx, "#8A8074")
            ctx.set_line_width(1)
            ctx.stroke()
        # The hub.
        hub = 30 if self.ticket is None else 36
        ctx.arc(*c, hub, 0, 2 * math.pi)
        ctx.set_source(draw.vertical_gradient(c[1] - hub, c[1] + hub, "#FFFFFF", "#FFE7B0"))
        ctx.fill_preserve()
        draw.colour(ctx, "#D99A1E")
        ctx.set_line_width(3)
        ctx.stroke()
        if self.ticket is None:
            draw.star(ctx, c[0], c[1], 17, 7.5)
            ctx.set_source(draw.vertical_gradient(c[1] - 17, c[1] + 17, "#FFE45C", "#FFA61E"))
            ctx.fill_preserve()
            draw.colour(ctx, "#D4660F")
            ctx.set_line_width(1.6)
            ctx.stroke()
        else:
            draw.caption(ctx, "チケット", (c[0] - 32, c[1] - 26, 64, 14), 11, "#D23F78", WHITE, 2, shrink=True)
            draw.caption(ctx, str(self.ticket), (c[0] - 30, c[1] - 14, 60, 40), 32, WHITE, "#D23F78", 3,
                         shrink=False, shadow=True)


def draw_rgb(hex_colour, alpha):
    from kit.palette import rgb
    return rgb(hex_colour, alpha)


class NeedlePicture(Picture):
    """The needle: a round hub on its pivot and a red point reaching for the wheel's middle."""

    def __init__(self, name):
        super().__init__(name, NEEDLE_SIZE)
        self.revision = REVISION

    def draw(self, ctx):
        w, h = self.size
        pivot = (w * NEEDLE_ANCHOR[0], h * (1 - NEEDLE_ANCHOR[1]))
        # Towards the wheel's middle: the opposite of the pivot's place from it, y turned down.
        dx, dy = -PIVOT_FROM_WHEEL[0], PIVOT_FROM_WHEEL[1]
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        tip = (pivot[0] + ux * NEEDLE_LENGTH, pivot[1] + uy * NEEDLE_LENGTH)
        side = (-uy * 9, ux * 9)
        path = lambda: (ctx.move_to(*tip),  # noqa: E731
                        ctx.line_to(pivot[0] + side[0], pivot[1] + side[1]),
                        ctx.arc(pivot[0], pivot[1], 9.5, math.atan2(side[1], side[0]),
                                math.atan2(side[1], side[0]) + math.pi),
                        ctx.close_path())
        draw.drop_shadow(ctx, path, offset=1.8, alpha=0.3)
        path()
        ctx.set_source(draw.vertical_gradient(pivot[1] - 10, pivot[1] + 10, "#FF7A70", "#D8261A"))
        ctx.fill_preserve()
        draw.colour(ctx, "#8E1A10")
        ctx.set_line_width(1.4)
        ctx.stroke()
        ctx.arc(pivot[0], pivot[1], 5, 0, 2 * math.pi)
        ctx.set_source(draw.vertical_gradient(pivot[1] - 5, pivot[1] + 5, "#FFF6B0", "#E0A030"))
        ctx.fill_preserve()
        draw.colour(ctx, "#A86A00")
        ctx.set_line_width(1)
        ctx.stroke()


class StandPicture(Picture):
    """What the wheel stands on: a soft round shadow under it and an arm that holds the needle."""

    def __init__(self, name):
        super().__init__(name, (300, 270))
        self.revision = REVISION

    def draw(self, ctx):
        w, h = self.size
        c = (w / 2, h / 2)
        wheel = (c[0] + 11, c[1] + 4)
        gradient = cairo.RadialGradient(wheel[0], wheel[1], WHEEL / 2 - 6, wheel[0], wheel[1], WHEEL / 2 + 14)
        gradient.add_color_stop_rgba(0, 0.23, 0.14, 0.09, 0.45)
        gradient.add_color_stop_rgba(1, 0.23, 0.14, 0.09, 0)
        ctx.arc(*wheel, WHEEL / 2 + 14, 0, 2 * math.pi)
        ctx.set_source(gradient)
        ctx.fill()
        pivot = (c[0] - 90, c[1] + 60)
        # The arm from under the wheel's rim out to the needle's pivot.
        ctx.move_to(pivot[0] - 7, pivot[1] + 4)
        ctx.line_to(pivot[0] + 30, pivot[1] + 24)
        ctx.line_to(pivot[0] + 36, pivot[1] + 12)
        ctx.line_to(pivot[0] + 4, pivot[1] - 8)
        ctx.close_path()
        ctx.set_source(draw.vertical_gradient(pivot[1] - 8, pivot[1] + 24, "#E9C06A", "#B07A18"))
        ctx.fill_preserve()
        draw.colour(ctx, "#7A5210")
        ctx.set_line_width(1.2)
        ctx.stroke()
        ctx.arc(pivot[0], pivot[1], 11, 0, 2 * math.pi)
        ctx.set_source(draw.vertical_gradient(pivot[1] - 11, pivot[1] + 11, "#FFE08A", "#C98A14"))
        ctx.fill_preserve()
        draw.colour(ctx, "#7A5210")
        ctx.stroke()


class BackButtonPicture(Picture):
    """The round button that closes the wheel, where the roulette button was."""

    def __init__(self, name):
        super().__init__(name, (66, 66))
        self.revision = REVISION

    def draw(self, ctx):
        r = 31
        c = (33, 33)
        ctx.arc(c[0], c[1] + 1.5, r, 0, 2 * math.pi)
        draw.colour(ctx, "#8A8074")
        ctx.fill()
        ctx.arc(*c, r, 0, 2 * math.pi)
        ctx.set_source(draw.vertical_gradient(2, 64, "#E6E1D8", "#BDB4A7"))
        ctx.fill_preserve()
        draw.colour(ctx, "#8A8074")
        ctx.set_line_width(2.5)
        ctx.stroke()
        # A turning-back arrow over the word, both in the upper two thirds: the screens set the button 22 points
        # below the screen's foot.
        arrow_y, arrow_r = 13, 7.5
        ctx.arc_negative(c[0], arrow_y, arrow_r, math.radians(-20), math.radians(200))
        draw.colour(ctx, WHITE)
        ctx.set_line_width(3.5)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
        x, y = c[0] - arrow_r * math.cos(math.radians(20)), arrow_y + arrow_r * math.sin(math.radians(20))
        ctx.move_to(x - 5, y - 2)
        ctx.line_to(x, y + 4)
        ctx.line_to(x + 4, y - 3)
        ctx.stroke()
        draw.caption(ctx, "もどる", (8, 24, 50, 15), 13, WHITE, "#8A8074", 2.2)


class ArrowPicture(Picture):
    """A curved arrow down the wheel's right side: the way to flick it."""

    def __init__(self, name):
        super().__init__(name, (40, 70))
        self.revision = REVISION

    def draw(self, ctx):
        path = lambda: (ctx.move_to(10, 6), ctx.curve_to(30, 18, 32, 40, 22, 54))  # noqa: E731
        for width, colour in ((11, WHITE), (6, "#FF9A2E")):
            path()
            draw.colour(ctx, colour)
            ctx.set_line_width(width)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.stroke()
        for grow, colour in ((3, WHITE), (0, "#FF9A2E")):
            ctx.move_to(12 - grow, 50 - grow)
            ctx.line_to(20, 68 + grow)
            ctx.line_to(33 + grow, 52 - grow * 0.5)
            ctx.close_path()
            draw.colour(ctx, colour)
            ctx.fill()


def assets():
    return [
        WheelPicture("roulette10.png", 10),
        WheelPicture("roulette6.png", 6),
        *[WheelPicture(f"roulette10_ticket{n}.png", 10, n) for n in range(1, 11)],
        NeedlePicture("roulette_pin.png"),
        StandPicture("roulette_base.png"),
        BackButtonPicture("menu_game_roulette_back.png"),
        ArrowPicture("common_support_arrow.png"),
        EmojiPicture("common_support_hand.png", (40, 40), "👇"),
    ]
