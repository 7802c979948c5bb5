"""The board screen around the map: the header of the life, the left dashboard, the roulette button and its stock,
the game menu, the change balloons, the news ticker, the status screen, the money popup, and the warp and LOVE
time animations."""

import math

import cairo

from kit import Animation, Button, Caption, EmojiPicture, Key, Picture, Section, SpriteSheet, Track
from kit import draw
from kit.palette import INK, PAPER, WHITE, mix, style
from modules.board import Particles
from modules.widgets import CREAM_BODY, Fill, Window

# Bump when a drawing below changes, so that its pictures are made again.
LOOK = 4

# The two looks of a life: a boy's sky, a girl's pink.
SEXES = {"m": "sky", "f": "pink"}


def _fill(ctx, top, bottom, y0, y1):
    ctx.set_source(draw.vertical_gradient(y0, y1, top, bottom))


# ---- The header ----------------------------------------------------------------------------------------------


class HeaderBack(Picture):
    """The band along the top of the board: the avatar's round frame at its left, a light field for the job, one for
    the money and one behind the stats, so that every value reads on any part of the town."""

    BAND = 48

    def __init__(self, name, sex):
        super().__init__(name, (480, 70))
        self.sex = sex
        self.look = LOOK

    def draw(self, ctx):
        s = style(SEXES[self.sex])
        w, band = self.size[0], self.BAND
        body = lambda: draw.rounded_rect(ctx, -20, -20, w + 40, band + 20, 16)  # noqa: E731
        draw.drop_shadow(ctx, body, offset=2.5, alpha=0.3)
        body()
        _fill(ctx, s.top, s.bottom, 0, band)
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(3)
        ctx.stroke()
        # A soft shine over the upper half, and a row of little dots along the lower edge.
        draw.rounded_rect(ctx, 70, 2, w - 76, band * 0.36, 8)
        draw.colour(ctx, WHITE, 0.22)
        ctx.fill()
        for i in range(int((w - 80) / 14)):
            ctx.arc(86 + i * 14, band - 5, 1.4, 0, 2 * math.pi)
            draw.colour(ctx, WHITE, 0.45)
            ctx.fill()
        # A deeper plate under the nickname, whose white writing would fade into the light band.
        draw.rounded_rect(ctx, 76, 2.5, 154, 17, 8.5)
        draw.colour(ctx, s.edge, 0.55)
        ctx.fill()
        # Fields: the job at the left, the money at the right (the coin button sits between them), the stats above.
        # The job and the money are written in boxes from 20 to 40 below the top edge, their lines in the middle.
        for x, y, fw, fh in ((74, 20.5, 156, 19), (258, 20.5, 154, 19)):
            draw.rounded_rect(ctx, x, y, fw, fh, fh / 2)
            draw.colour(ctx, PAPER, 0.93)
            ctx.fill_preserve()
            draw.colour(ctx, s.edge, 0.8)
            ctx.set_line_width(1.2)
            ctx.stroke()
        draw.rounded_rect(ctx, 262, 1.5, 148, 17, 8.5)
        draw.colour(ctx, WHITE, 0.88)
        ctx.fill()
        # The avatar's frame, hanging below the band.
        cx, cy, r = 35, 33, 31
        ctx.arc(cx, cy + 2, r, 0, 2 * math.pi)
        draw.colour(ctx, "#3B2418", 0.25)
        ctx.fill()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        gradient = cairo.RadialGradient(cx - 8, cy - 10, 4, cx, cy, r)
        gradient.add_color_stop_rgba(0, 1, 1, 1, 1)
        gradient.add_color_stop_rgba(1, *[c for c in _rgb(mix(s.top, WHITE, 0.55))])
        ctx.set_source(gradient)
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.arc(cx, cy, r - 4, 0, 2 * math.pi)
        draw.colour(ctx, s.top, 0.9)
        ctx.set_line_width(1.5)
        ctx.set_dash([3, 3])
        ctx.stroke()
        ctx.set_dash([])


def _rgb(hex_colour, alpha=1.0):
    value = hex_colour.lstrip("#")
    return (int(value[0:2], 16) / 255, int(value[2:4], 16) / 255, int(value[4:6], 16) / 255, alpha)


class Tab(Picture):
    """A small rounded tab of the deep colour of the sex, for white writing: the square counter under the header.
    Its body lies `body` = (top, height) within the picture, so that the writing placed on it sits in its middle."""

    def __init__(self, name, size, sex, body):
        super().__init__(name, size)
        self.sex = sex
        self.body = body
        self.look = LOOK

    def draw(self, ctx):
        s = style(SEXES[self.sex])
        w = self.size[0]
        top, h = self.body
        shape = lambda: draw.rounded_rect(ctx, 1.5, top, w - 3, h, h / 2)  # noqa: E731
        draw.drop_shadow(ctx, shape, offset=1.5, alpha=0.3)
        shape()
        _fill(ctx, mix(s.bottom, s.edge, 0.35), s.edge, top, top + h)
        ctx.fill_preserve()
        draw.colour(ctx, WHITE)
        ctx.set_line_width(1.6)
        ctx.stroke()


class DashboardTab(Picture):
    """A value of the left dashboard: a tab out of the screen's left edge with the value's emoji, and a dark field
    that the white number sits on, right-aligned at x 68. The number sits `drop` points below the picture's middle,
    and so does the tab."""

    BODY = 20

    def __init__(self, name, sex, emoji, drop):
        super().__init__(name, (76, 32))
        self.sex = sex
        self.emoji = emoji
        self.drop = drop
        self.look = LOOK

    def draw(self, ctx):
        s = style(SEXES[self.sex])
        w, h = self.size
        mid = h / 2 + self.drop
        top, body = mid - self.BODY / 2, self.BODY
        shape = lambda: draw.rounded_rect(ctx, -12, top, w + 10.5, body, body / 2)  # noqa: E731
        draw.drop_shadow(ctx, shape, offset=1.5, alpha=0.3)
        shape()
        _fill(ctx, s.top, s.bottom, top, top + body)
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(1.8)
        ctx.stroke()
        field = body - 4
        draw.rounded_rect(ctx, 21, mid - field / 2, w - 25, field, field / 2)
        draw.colour(ctx, mix(s.edge, INK, 0.35), 0.8)
        ctx.fill()
        draw.emoji(ctx, self.emoji, (11, mid), 14)


class CoinButton(Picture):
    """The money button between the job and the money: a gold coin with the dollar sign."""

    def __init__(self, name):
        super().__init__(name, (26, 24))
        self.look = LOOK

    def draw(self, ctx):
        cx, cy, r = 13, 11.5, 10.5
        ctx.arc(cx, cy + 1.5, r, 0, 2 * math.pi)
        draw.colour(ctx, "#3B2418", 0.3)
        ctx.fill()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        _fill(ctx, "#FFE88A", "#F5B400", cy - r, cy + r)
        ctx.fill_preserve()
        draw.colour(ctx, "#C47A00")
        ctx.set_line_width(1.8)
        ctx.stroke()
        ctx.arc(cx, cy, r - 3, 0, 2 * math.pi)
        draw.colour(ctx, "#C47A00", 0.5)
        ctx.set_line_width(1)
        ctx.stroke()
        draw.caption(ctx, "$", (cx - 8, cy - 8, 16, 16), 13, WHITE, "#C47A00", 1.6)


# ---- The roulette button and the stock -----------------------------------------------------------------------


def _wheel(ctx, cx, cy, r, segments=10):
    colours = ["#FF6F91", "#FFC75F", "#43B3F5", "#3CCB8E", "#9A78F2"]
    for i in range(segments):
        a0 = -math.pi / 2 + i * 2 * math.pi / segments
        a1 = a0 + 2 * math.pi / segments
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a1)
        ctx.close_path()
        draw.colour(ctx, colours[i % len(colours)])
        ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    draw.colour(ctx, WHITE)
    ctx.set_line_width(2.2)
    ctx.stroke()
    ctx.arc(cx, cy, r * 0.28, 0, 2 * math.pi)
    _fill(ctx, WHITE, "#FFE6B0", cy - r * 0.28, cy + r * 0.28)
    ctx.fill_preserve()
    draw.colour(ctx, "#D4660F")
    ctx.set_line_width(1.5)
    ctx.stroke()


class RouletteButton(Picture):
    """The roulette button of the lower-left corner, of which the lower 22 points lie below the screen: a wheel and
    the word to spin it; with a ticket, its fixed number on the wheel."""

    def __init__(self, name, ticket=None):
        super().__init__(name, (66, 80))
        self.ticket = ticket
        self.look = LOOK

    def draw(self, ctx):
        s = style("yellow" if self.ticket else "orange")
        w, h = self.size
        body = lambda: draw.rounded_rect(ctx, 2, 3, w - 4, h + 10, 16)  # noqa: E731
        draw.drop_shadow(ctx, body, offset=2, alpha=0.3)
        body()
        _fill(ctx, s.top, s.bottom, 3, 58)
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(2.5)
        ctx.stroke()
        draw.rounded_rect(ctx, 6, 6, w - 12, 16, 8)
        draw.colour(ctx, WHITE, 0.3)
        ctx.fill()
        _wheel(ctx, w / 2, 24, 18.5)
        # The needle at the top of the wheel.
        ctx.move_to(w / 2 - 4.5, 2.5)
        ctx.line_to(w / 2 + 4.5, 2.5)
        ctx.line_to(w / 2, 10)
        ctx.close_path()
        draw.colour(ctx, "#E8403A")
        ctx.fill_preserve()
        draw.colour(ctx, WHITE)
        ctx.set_line_width(1.2)
        ctx.stroke()
        if self.ticket:
            ctx.arc(w / 2, 24, 10, 0, 2 * math.pi)
            draw.colour(ctx, WHITE)
            ctx.fill()
            draw.caption(ctx, str(self.ticket), (w / 2 - 10, 14, 20, 20), 15, "#E8403A", WHITE, 1.2)
        draw.caption(ctx, "チケット" if self.ticket else "まわす", (3, 44, w - 6, 13), 12, WHITE, s.edge, 2,
                     shadow=True)


class StockBadge(Picture):
    """The stock of spins beside the roulette button: a bubble with room for the count at its left and the word
    for spins at its right."""

    def __init__(self, name):
        super().__init__(name, (46, 24))
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        shape = lambda: (draw.rounded_rect(ctx, 4, 2, w - 6, h - 5, 9), ctx.move_to(6, h / 2 - 4),  # noqa: E731
                         ctx.line_to(0.5, h / 2), ctx.line_to(6, h / 2 + 3), ctx.close_path())
        draw.drop_shadow(ctx, shape, offset=1.5, alpha=0.25)
        shape()
        draw.colour(ctx, WHITE)
        ctx.fill_preserve()
        draw.colour(ctx, "#FF2987")
        ctx.set_line_width(1.8)
        ctx.stroke()
        draw.caption(ctx, "回", (w - 17, 4, 13, h - 9), 10, "#FF2987")


# ---- The left dashboard's buttons ----------------------------------------------------------------------------


class LoveTimeButton(Picture):
    """The LOVE time button: a heart that glows while LOVE time is open, and sleeps while it is closed."""

    def __init__(self, name, open_):
        super().__init__(name, (60, 44))
        self.open = open_
        self.look = LOOK

    def draw(self, ctx):
        s = style("pink" if self.open else "grey")
        w, h = self.size
        body = lambda: draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 5, 14)  # noqa: E731
        draw.drop_shadow(ctx, body, offset=2, alpha=0.3)
        body()
        _fill(ctx, s.top, s.bottom, 1.5, h - 3.5)
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(2.2)
        ctx.stroke()
        draw.rounded_rect(ctx, 5, 4, w - 10, 12, 6)
        draw.colour(ctx, WHITE, 0.3)
        ctx.fill()
        draw.emoji(ctx, "💗" if self.open else "💤", (w / 2, 15), 18)
        draw.caption(ctx, "LOVE", (3, 25, w - 6, 13), 12, WHITE, s.edge, 2)


class MenuButton(Picture):
    """The button of the game menu on the left dashboard: dice over the word."""

    def __init__(self, name):
        super().__init__(name, (56, 44))
        self.look = LOOK

    def draw(self, ctx):
        s = style("orange")
        w, h = self.size
        body = lambda: draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 5, 14)  # noqa: E731
        draw.drop_shadow(ctx, body, offset=2, alpha=0.3)
        body()
        _fill(ctx, s.top, s.bottom, 1.5, h - 3.5)
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(2.2)
        ctx.stroke()
        draw.rounded_rect(ctx, 5, 4, w - 10, 12, 6)
        draw.colour(ctx, WHITE, 0.3)
        ctx.fill()
        draw.emoji(ctx, "🎲", (w / 2, 15), 18)
        draw.caption(ctx, "ゲーム", (3, 25, w - 6, 13), 12, WHITE, s.edge, 2)


# ---- The game menu -------------------------------------------------------------------------------------------


class MenuWindow(Window):
    """The game menu's window: the medium window with a line of little pictures along its foot."""

    def draw(self, ctx):
        super().draw(ctx)
        w, h = self.size
        for i, mark in enumerate("🎲🏠🎁💬🏆"):
            draw.emoji(ctx, mark, (w / 2 + (i - 2) * 34, h - 40), 16)
        draw.caption(ctx, "あそびたいものをえらんでね", (40, h - 70, w - 80, 18), 12, INK)


MENU_ENTRIES = (
    ("submenu_btn_lovetime.png", "LOVE", "💕", "pink"),
    ("submenu_btn_lovetime_off.png", "LOVE", "💤", "grey"),
    ("submenu_btn_proposelist.png", "プロポーズ", "💍", "purple"),
    ("submenu_btn_job.png", "しごと体験", "🛠️", "mint"),
    ("submenu_btn_frienddemand.png", "出会った人", "👋", "sky"),
    ("submenu_btn_detail.png", "もちもの", "🏠", "yellow"),
    ("submenu_btn_itemmix.png", "アイテム", "🎁", "orange"),
    ("submenu_btn_tweet.png", "ひとこと", "💬", "sky"),
    ("submenu_btn_book.png", "物件図鑑", "📖", "mint"),
    ("submenu_btn_trophy.png", "トロフィー", "🏆", "yellow"),
)


# ---- The change balloons -------------------------------------------------------------------------------------


class ChangeBalloon(Picture):
    """The bubble of a value's change, its tail towards the value; the game writes the change in black on it."""

    def __init__(self, name, colour, tail_up, emoji, width=46):
        super().__init__(name, (width, 24))
        self.colour = colour
        self.tail_up = tail_up
        self.emoji = emoji
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        top = 5 if self.tail_up else 1
        bh = h - 6

        def shape():
            draw.rounded_rect(ctx, 1.5, top, w - 3, bh, bh / 2)
            if self.tail_up:
                ctx.move_to(w / 2 - 5, top + 0.5)
                ctx.line_to(w / 2, 0.5)
                ctx.line_to(w / 2 + 5, top + 0.5)
            else:
                ctx.move_to(w / 2 - 5, top + bh - 0.5)
                ctx.line_to(w / 2, h - 0.5)
                ctx.line_to(w / 2 + 5, top + bh - 0.5)
            ctx.close_path()

        shape()
        draw.colour(ctx, WHITE, 0.96)
        ctx.fill_preserve()
        draw.colour(ctx, self.colour)
        ctx.set_line_width(1.8)
        ctx.stroke()
        draw.emoji(ctx, self.emoji, (8, top + bh / 2), 9)


# ---- The news ticker -----------------------------------------------------------------------------------------


class TickerStrip(Picture):
    """The strip that the news runs through: a dark glassy band with a little speaker at its left end."""

    def __init__(self, name, size):
        super().__init__(name, size)
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
        _fill(ctx, "#3A2A4A", "#1E1430", 1, h - 1)
        ctx.fill_preserve()
        ctx.set_source_rgba(1, 1, 1, 0.0)
        draw.colour(ctx, "#FFC46B", 0.9)
        ctx.set_line_width(1.5)
        ctx.stroke()
        draw.rounded_rect(ctx, 4, 2.5, w - 8, (h - 5) * 0.4, 4)
        draw.colour(ctx, WHITE, 0.12)
        ctx.fill()


# ---- The status screen ---------------------------------------------------------------------------------------


class StatusBar(Picture):
    """The light bar of a row of the status screen, that its text is written on from 3 points inside its left end;
    so its ends are only a little rounded, and the text starts on the flat of the bar."""

    def __init__(self, name, size, colour):
        super().__init__(name, size)
        self.colour = colour
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        draw.rounded_rect(ctx, 0.75, 0.75, w - 1.5, h - 1.5, min(4, (h - 1.5) / 2))
        draw.colour(ctx, WHITE)
        ctx.fill_preserve()
        draw.colour(ctx, self.colour)
        ctx.set_line_width(1.2)
        ctx.stroke()


class GaugeFrame(Picture):
    """The frame of the three stat gauges: three grooves, left open so that the markers below show, and a white
    plate in each for the stat's number."""

    ROWS = (104.5 - 51.5, 83.5 - 51.5, 62.5 - 51.5)

    def __init__(self, name):
        super().__init__(name, (216, 64))
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
        draw.colour(ctx, "#FFF6E2")
        ctx.fill()
        # Cut the grooves out of the board, from x 87.5 − 82.5 on, 100 long.
        for row in self.ROWS:
            cy = h - row
            draw.rounded_rect(ctx, 4, cy - 6, 104, 12, 6)
            ctx.set_operator(cairo.OPERATOR_CLEAR)
            ctx.fill()
            ctx.set_operator(cairo.OPERATOR_OVER)
            draw.rounded_rect(ctx, 4, cy - 6, 104, 12, 6)
            draw.colour(ctx, "#D9C7A6")
            ctx.set_line_width(1.2)
            ctx.stroke()
            draw.rounded_rect(ctx, 52, cy - 7.5, 26, 15, 5)
            draw.colour(ctx, WHITE)
            ctx.fill_preserve()
            draw.colour(ctx, "#D9C7A6")
            ctx.stroke()
        draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
        draw.colour(ctx, "#E8A65A")
        ctx.set_line_width(2)
        ctx.stroke()
        for i, (label, colour) in enumerate((("ちりょく", "#1F7FC4"), ("たいりょく", "#D4660F"), ("みりょく", "#D23F78"))):
            cy = h - self.ROWS[i]
            draw.caption(ctx, label, (118, cy - 8, 90, 16), 11, colour)


class GaugeMarker(Picture):
    """The marker of a stat on its groove: a bar of the stat's colour, reaching back from its left end."""

    def __init__(self, name, colour):
        super().__init__(name, (12, 12))
        self.colour = colour
        self.look = LOOK

    def draw(self, ctx):
        ctx.arc(6, 6, 5, 0, 2 * math.pi)
        _fill(ctx, mix(self.colour, WHITE, 0.35), self.colour, 1, 11)
        ctx.fill_preserve()
        draw.colour(ctx, WHITE)
        ctx.set_line_width(1.5)
        ctx.stroke()


# ---- The money popup -----------------------------------------------------------------------------------------


class Banknote(Picture):
    """A bank note of one value, in its own colour, or the dashed place of a value the player has none of."""

    def __init__(self, name, value, colour, empty=False):
        super().__init__(name, (58, 30))
        self.value = value
        self.colour = colour
        self.empty = empty
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        if self.empty:
            draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 3)
            draw.colour(ctx, WHITE, 0.15)
            ctx.fill_preserve()
            draw.colour(ctx, WHITE, 0.6)
            ctx.set_line_width(1.4)
            ctx.set_dash([3, 2])
            ctx.stroke()
            ctx.set_dash([])
            return
        draw.rounded_rect(ctx, 0.75, 0.75, w - 1.5, h - 1.5, 2.5)
        _fill(ctx, mix(self.colour, WHITE, 0.55), mix(self.colour, WHITE, 0.2), 1, h - 1)
        ctx.fill_preserve()
        draw.colour(ctx, mix(self.colour, INK, 0.45))
        ctx.set_line_width(1.2)
        ctx.stroke()
        draw.rounded_rect(ctx, 3.5, 3.5, w - 7, h - 7, 2)
        draw.colour(ctx, mix(self.colour, INK, 0.3), 0.7)
        ctx.set_line_width(0.8)
        ctx.stroke()
        ctx.arc(w - 13, h / 2, 7.5, 0, 2 * math.pi)
        draw.colour(ctx, WHITE, 0.7)
        ctx.fill()
        draw.emoji(ctx, "🌸", (w - 13, h / 2), 10)
        draw.caption(ctx, self.value, (4, 4, w - 26, h - 8), 13, mix(self.colour, INK, 0.6))


NOTES = (("bill_1k.png", "1000", "#7FBF6A"), ("bill_5k.png", "5000", "#B48AD8"), ("bill_10k.png", "1万", "#E0A050"),
         ("bill_20k.png", "2万", "#5FA8D8"), ("bill_50k.png", "5万", "#E07070"), ("bill_100k.png", "10万", "#D4B020"))


# ---- The animations ------------------------------------------------------------------------------------------


class Swirl(Picture):
    """The warp's whirl: arms of light turning round a bright core."""

    def __init__(self, name, size, arms, colours):
        super().__init__(name, size)
        self.arms = arms
        self.colours = colours
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        cx, cy = w / 2, h / 2
        r = min(w, h) / 2
        glow = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
        glow.add_color_stop_rgba(0, 1, 1, 1, 0.95)
        glow.add_color_stop_rgba(0.35, *_rgb(self.colours[0], 0.6))
        glow.add_color_stop_rgba(1, *_rgb(self.colours[1], 0))
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.set_source(glow)
        ctx.fill()
        for arm in range(self.arms):
            turn = arm * 2 * math.pi / self.arms
            ctx.new_path()
            for step in range(60):
                t = step / 59
                angle = turn + t * 2.6
                rr = r * (0.12 + 0.85 * t)
                ctx.line_to(cx + rr * math.cos(angle), cy + rr * math.sin(angle))
            draw.colour(ctx, WHITE, 0.75)
            ctx.set_line_width(r * 0.07)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.stroke()


def lovetime_animation():
    hearts = [(-170, 90), (170, 100), (-140, -80), (150, -90), (0, 125), (-60, -120), (80, -125), (-205, 10),
              (210, -15)]
    veil = Fill("lovetime_anim_veil.png", "#FF6FA3", 0.35)
    banner = Caption("lovetime_anim_title.png", (340, 64), "LOVEタイム スタート！", style="pink")
    alert = Caption("lovetime_anim_alert.png", (320, 56), "LOVEタイム開催中！", style="pink")
    sub = Caption("lovetime_anim_sub.png", (300, 28), "ロビーで すてきな出会いを さがそう", style="purple")
    glow = Swirl("lovetime_anim_glow.png", (280, 280), 0, ("#FF9CC4", "#FF6FA3"))
    big = EmojiPicture("lovetime_anim_big.png", (120, 120), "💝")
    heart = EmojiPicture("lovetime_anim_heart.png", (48, 48), "💖")
    heart2 = EmojiPicture("lovetime_anim_heart2.png", (36, 36), "💕")

    def flying_hearts(frames):
        return [Track(heart.name if i % 2 else heart2.name,
                      [Key(0, pos=(0, 0), scale=0.2, opacity=0), Key(frames // 2, pos=(x, y), scale=1.1, opacity=255,
                                                                     ease="out"),
                       Key(frames - 1, pos=(x * 1.1, y * 1.1 + 12), scale=0.9, opacity=0, ease="in")])
                for i, (x, y) in enumerate(hearts)]

    def veiled(frames, fade_out=True):
        keys = [Key(0, opacity=0), Key(6, opacity=255)]
        if fade_out:
            keys += [Key(frames - 8, opacity=255), Key(frames - 1, opacity=0)]
        return Track(veil.name, keys)

    return Animation("lovetime.sam", 24, (480, 320), [veil, glow, big, banner, alert, sub, heart, heart2], [
        Section("lovetime_start", 60, [
            veiled(60),
            Track(glow.name, [Key(0, scale=0.2, opacity=0), Key(14, scale=1.3, opacity=230, ease="out"),
                              Key(59, scale=1.6, opacity=0, ease="in")]),
            Track(big.name, [Key(0, pos=(0, 40), scale=0.1, opacity=0), Key(10, scale=1.3, opacity=255, ease="out"),
                             Key(16, scale=1.0, rotation=-8, ease="inout"), Key(24, rotation=8, ease="inout"),
                             Key(32, rotation=0, ease="inout"), Key(50, scale=1.0, opacity=255),
                             Key(59, scale=1.4, opacity=0, ease="in")]),
            *flying_hearts(60),
            Track(banner.name, [Key(4, pos=(0, -20), scale=0.2, opacity=0),
                                Key(16, pos=(0, -20), scale=1.15, opacity=255, ease="out"),
                                Key(22, scale=1.0, ease="inout"), Key(50, scale=1.0),
                                Key(59, scale=1.2, opacity=0, ease="in")], hold=False),
            Track(sub.name, [Key(14, pos=(0, -62), opacity=0), Key(24, pos=(0, -66), opacity=255, ease="out"),
                             Key(50, pos=(0, -66)), Key(59, pos=(0, -72), opacity=0)], hold=False),
        ]),
        Section("lovetime_alert", 30, [
            veiled(30, fade_out=False),
            Track(glow.name, [Key(0, scale=0.3, opacity=0), Key(12, scale=1.1, opacity=200, ease="out"),
                              Key(29, scale=1.2, opacity=160)]),
            Track(big.name, [Key(0, pos=(0, 40), scale=0.1, opacity=0), Key(10, scale=1.2, opacity=255, ease="out"),
                             Key(16, scale=1.0, ease="inout"), Key(29, scale=1.0)]),
            Track(alert.name, [Key(0, pos=(0, -30), scale=0.2, opacity=0),
                               Key(12, pos=(0, -30), scale=1.12, opacity=255, ease="out"),
                               Key(18, scale=1.0, ease="inout"), Key(29, scale=1.0)]),
            *flying_hearts(30),
        ]),
        Section("lovetime_alert2", 30, [
            Track(veil.name, [Key(0, opacity=255), Key(22, opacity=255), Key(29, opacity=0)]),
            Track(glow.name, [Key(0, scale=1.2, opacity=160), Key(29, scale=1.5, opacity=0, ease="in")]),
            Track(big.name, [Key(0, pos=(0, 40), scale=1.0, opacity=255), Key(20, scale=1.05),
                             Key(29, scale=1.3, opacity=0, ease="in")]),
            Track(alert.name, [Key(0, pos=(0, -30), scale=1.0, opacity=255), Key(20, pos=(0, -30)),
                               Key(29, pos=(0, -10), scale=1.1, opacity=0, ease="in")]),
        ]),
    ])


def warp_animation():
    veil = Fill("warp_anim_veil.png", "#2A1850", 0.65)
    portal = Swirl("warp_anim_portal.png", (260, 260), 5, ("#B9A2FF", "#6B48C8"))
    ring = Swirl("warp_anim_ring.png", (140, 140), 3, ("#8EDBFF", "#1F7FC4"))
    title = Caption("warp_anim_title.png", (220, 48), "ワープ！", style="purple")
    star = EmojiPicture("warp_anim_star.png", (28, 28), "✨")
    stars = [(-150, 80), (150, 70), (-120, -90), (130, -80), (0, 130), (-180, -10), (185, 5)]

    def twinkle(frames, shift):
        return [Track(star.name, [Key(0, pos=(x, y), scale=0.4 + 0.3 * ((i + shift) % 2), opacity=60),
                                  Key(frames // 2, pos=(x, y), scale=1.0, opacity=255, ease="inout"),
                                  Key(frames - 1, pos=(x, y), scale=0.4 + 0.3 * ((i + shift) % 2), opacity=60,
                                      ease="inout")])
                for i, (x, y) in enumerate(stars)]

    return Animation("warp_anim.sam", 24, (480, 320), [veil, portal, ring, title, star], [
        Section("warp_start", 24, [
            Track(veil.name, [Key(0, opacity=0), Key(10, opacity=255)]),
            Track(portal.name, [Key(0, scale=0.1, rotation=0, opacity=0),
                                Key(18, scale=1.0, rotation=200, opacity=255, ease="out"), Key(23, rotation=240)]),
            Track(title.name, [Key(6, pos=(0, 112), scale=0.3, opacity=0),
                               Key(16, pos=(0, 112), scale=1.1, opacity=255, ease="out"), Key(23, scale=1.0)]),
            *twinkle(24, 0),
        ]),
        Section("warp-loop", 24, [
            Track(veil.name, [Key(0, opacity=255)]),
            Track(portal.name, [Key(0, scale=1.0, rotation=240), Key(23, scale=1.0, rotation=600)]),
            Track(ring.name, [Key(0, scale=0.6, rotation=0, opacity=200), Key(23, scale=1.4, rotation=-300,
                                                                              opacity=0)]),
            Track(title.name, [Key(0, pos=(0, 112), scale=1.0), Key(12, scale=1.06, ease="inout"),
                               Key(23, scale=1.0, ease="inout")]),
            *twinkle(24, 1),
        ]),
        Section("warp_car", 18, [
            Track(veil.name, [Key(0, opacity=255)]),
            Track(portal.name, [Key(0, scale=1.0, rotation=600), Key(17, scale=1.15, rotation=900)]),
            Track(title.name, [Key(0, pos=(0, 112), opacity=255), Key(17, pos=(0, 122), opacity=0)]),
        ]),
        Section("warp_end", 18, [
            Track(veil.name, [Key(0, opacity=255), Key(17, opacity=0)]),
            Track(portal.name, [Key(0, scale=1.15, rotation=900, opacity=255),
                                Key(17, scale=0.05, rotation=1260, opacity=0, ease="in")]),
            *twinkle(18, 0),
        ]),
    ])


# ---- The module ----------------------------------------------------------------------------------------------


def assets():
    header = []
    for sex in SEXES:
        header += [
            HeaderBack(f"main_status_back_{sex}.png", sex),
            # The counter is written 3 points below the tab's middle, on a body 20 high.
            Tab(f"main_status_masu_back_{sex}.png", (100, 30), sex, (8, 20)),
            DashboardTab(f"main_coin_back_{sex}.png", sex, "🪙", 3),
            DashboardTab(f"main_point_back_{sex}.png", sex, "🌟", 4),
            DashboardTab(f"main_loveticket_back_{sex}.png", sex, "🎫", 2),
        ]
    stock = [RouletteButton("menu_game_roulette.png")]
    stock += [RouletteButton(f"menu_game_roulette_ticket{n}.png", n) for n in range(1, 11)]
    stock.append(StockBadge("main_charge_count_back.png"))
    menu = [
        MenuWindow("common_game_window_menu.png", (340, 250), CREAM_BODY, style("orange").edge, marks=("🎲", "⭐")),
        Caption("submenu.png", (170, 32), "ゲームメニュー", style="orange"),
        # A small icon leaves the five-letter captions room to be read.
        *[Button(name, (92, 42), caption, style=colour, icon=icon, caption_size=12, icon_scale=0.56)
          for name, caption, icon, colour in MENU_ENTRIES],
    ]
    balloons = [
        ChangeBalloon("main_balloon_chiryoku.png", style("sky").edge, True, "📘"),
        ChangeBalloon("main_balloon_tairyoku.png", style("orange").edge, True, "💪"),
        ChangeBalloon("main_balloon_miryoku.png", style("pink").edge, True, "💖"),
        # Wide enough for a change of five digits and its sign beside the bag, in the title font the game writes.
        ChangeBalloon("main_balloon_dollar.png", "#C47A00", False, "💰", width=100),
        ChangeBalloon("avatar_balloon_coin.png", "#C47A00", False, "🪙"),
        ChangeBalloon("avatar_balloon_ticket.png", style("pink").edge, False, "🎫"),
        ChangeBalloon("avatar_balloon_point.png", style("sky").edge, False, "🌟"),
    ]
    status = [
        Caption("status.png", (170, 32), "ステータス", style="sky"),
        *[EmojiPicture(name, (22, 17), emoji, emoji_scale=1.0) for name, emoji in (
            ("status_child.png", "👶"), ("status_spouse.png", "💑"), ("status_mas.png", "🚩"),
            ("status_parameter.png", "📊"), ("status_job.png", "💼"), ("status_zone.png", "🌱"),
            ("status_dollar_l.png", "💰"), ("status_life.png", "🔄"))],
        # The rows of the small bars stand 17 apart, those of the large ones 26: each bar holds its text's height.
        StatusBar("status_back1.png", (220, 16), "#E8A65A"),
        StatusBar("status_back2.png", (220, 24), "#F0B94A"),
        GaugeFrame("status_parameter_base.png"),
        GaugeMarker("status_parameter_int2.png", style("sky").edge),
        GaugeMarker("status_parameter_vit2.png", style("orange").edge),
        GaugeMarker("status_parameter_cha2.png", style("pink").edge),
    ]
    money = [
        SpriteSheet("billsheet.plist", [Banknote(name, value, colour) for name, value, colour in NOTES]
                    + [Banknote("bill_none.png", "", "#FFFFFF", empty=True)]),
    ]
    return [
        *header,
        CoinButton("main_status_dollar_back.png"),
        *stock,
        LoveTimeButton("main_btn_lovetime.png", True),
        LoveTimeButton("main_btn_lovetime_off.png", False),
        MenuButton("main_btn_submenu.png"),
        *menu,
        *balloons,
        # Clear of the spin-stock badge at its left.
        TickerStrip("common_game_window_back.png", (240, 22)),
        *status,
        *money,
        lovetime_animation(),
        warp_animation(),
        Particles("warp.plist", "board_sparkle.png", {
            "duration": -1.0, "maxParticles": 80, "particleLifespan": 1.2, "particleLifespanVariance": 0.4,
            "angle": 90.0, "angleVariance": 180.0, "speed": 120.0, "speedVariance": 40.0,
            "sourcePositionVariancex": 40.0, "sourcePositionVariancey": 40.0, "gravityx": 0.0, "gravityy": 0.0,
            "startParticleSize": 18.0, "startParticleSizeVariance": 8.0, "finishParticleSize": 4.0,
            "startColorRed": 0.85, "startColorGreen": 0.75, "startColorBlue": 1.0, "startColorAlpha": 1.0,
            "finishColorRed": 1.0, "finishColorGreen": 0.7, "finishColorBlue": 0.95, "finishColorAlpha": 0.0,
            "emitterType": 0, "blendFuncSource": 770, "blendFuncDestination": 1,
        }),
    ]
