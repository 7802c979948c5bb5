"""The shared pieces of every screen: the message windows, the backdrops, the alert's buttons and the waiting icon."""

import math

from kit import Button, EmojiPicture, Panel, Picture
from kit import draw
from kit.palette import INK, PAPER, SHADOW, STYLES, WHITE, mix

# Bump when a drawing below changes, so that its pictures are made again.
LOOK = 1


class Fill(Picture):
    """A full-screen sheet of one colour: the dimming backdrop, its transparent twin, the flashes."""

    def __init__(self, name, colour, alpha, size=(480, 320)):
        super().__init__(name, size)
        self.colour = colour
        self.alpha = alpha
        self.look = LOOK

    def draw(self, ctx):
        if self.alpha <= 0:
            return
        draw.colour(ctx, self.colour, self.alpha)
        ctx.paint()


class Window(Picture):
    """A message window: a padded board with a soft edge, and a few marks of its kind in the corners."""

    def __init__(self, name, size, body, edge, marks=(), mark_size=16):
        super().__init__(name, size)
        self.body = body
        self.edge = edge
        self.marks = list(marks)
        self.mark_size = mark_size
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        box = (2.5, 2.5, w - 5, h - 8)
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *box, 16), offset=3)
        draw.rounded_rect(ctx, *box, 16)
        ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], self.body[0], self.body[1]))
        ctx.fill_preserve()
        draw.colour(ctx, self.edge)
        ctx.set_line_width(4)
        ctx.stroke()
        inset = 7
        draw.rounded_rect(ctx, box[0] + inset, box[1] + inset, box[2] - 2 * inset, box[3] - 2 * inset, 10)
        draw.colour(ctx, mix(self.edge, WHITE, 0.5), 0.9)
        ctx.set_line_width(1.5)
        ctx.set_dash([5, 4])
        ctx.stroke()
        ctx.set_dash([])
        corners = [(box[0] + 14, box[1] + 14), (box[0] + box[2] - 14, box[1] + box[3] - 14)]
        for mark, centre in zip(self.marks, corners):
            draw.emoji(ctx, mark, centre, self.mark_size)


class Spinner(Picture):
    """The waiting icon: a ring of dots that fade round it, turned by the game."""

    def __init__(self, name, size, colour):
        super().__init__(name, size)
        self.colour = colour
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        cx, cy = w / 2, h / 2
        ring = min(w, h) / 2 - 5
        dots = 10
        for i in range(dots):
            angle = -math.pi / 2 + i * 2 * math.pi / dots
            ctx.arc(cx + ring * math.cos(angle), cy + ring * math.sin(angle), 2 + 2.2 * i / dots, 0, 2 * math.pi)
            draw.colour(ctx, self.colour, 0.25 + 0.75 * i / dots)
            ctx.fill()


CREAM_BODY = (PAPER, "#FFF1D6")
LOVE_BODY = (mix(PAPER, STYLES["pink"].top, 0.12), mix(PAPER, STYLES["pink"].top, 0.35))


def windows():
    return [
        # The medium window of events, lists and pages; the LOVE window has its size, so that one replaces the other.
        Window("common_game_window_m1.png", (343, 263), CREAM_BODY, STYLES["cream"].edge),
        Window("common_game_window_s_loveevent.png", (343, 263), LOVE_BODY, STYLES["pink"].edge, marks=("💕", "💗")),
        # The text window of notices, questions and the alert: its text is 400 wide; its buttons, at 20 or 35 from
        # the bottom of the screen, sit on its lower edge.
        Window("common_game_window_text.png", (420, 240), ("#FFFFFF", "#FFF6E2"), STYLES["note"].edge),
        Spinner("common_loading_ic.png", (40, 40), STYLES["orange"].edge),
        # The two answers of a question.
        Button("common_avatar_btn_a.png", (140, 44), "Ａ をえらぶ", style="sky"),
        Button("common_avatar_btn_b.png", (140, 44), "Ｂ をえらぶ", style="pink"),
        # An event idea that another player sent in: its mark, the help button on it, and the card with the sender.
        EmojiPicture("post_mark.png", (44, 44), "📮", plate="red"),
        Button("post_mark_btn.png", (24, 24), "？", style="sky", radius=12),
        Panel("common_game_event_post.png", (320, 30), style="note", radius=10),
        # The alert's buttons.
        Button("propose_btn_ok.png", (120, 40), "OK"),
        Button("common_system_btn_retry.png", (120, 40), "リトライ", style="sky"),
    ]


def backdrops():
    return [
        Fill("common_overlay.png", SHADOW, 0.55),
        Fill("common_overlay_alpla0.png", SHADOW, 0),
        Fill("common_overlay_black.png", INK, 1),
        Fill("common_overlay_white.png", WHITE, 1),
    ]


def assets():
    return windows() + backdrops()
