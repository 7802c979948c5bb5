"""The item box, mixing, the dressing room and the trophy book: their screens and windows, the mixing press, the
sixteen tutorial pages, every item's picture, the clothes that the avatar wears (the jobs' uniforms among them),
and the trophies."""

import json
import math
from pathlib import Path

from kit import Button, Caption, Drawn, EmojiPicture, Panel, Picture, SpriteSheet
from kit import draw
from kit.palette import CREAM, INK, PAPER, WHITE, mix, style

CONTENT = Path(__file__).resolve().parents[2] / "content"

SEXES = ("m", "f")
# Every item picture is this size; the cells show it at half, the detail panel whole.
ITEM_SIZE = (80, 80)
W, H = 480, 320


def design_rect(x, y, w, h):
    """A rectangle of the game's design space (origin at the lower left) in the canvas's (origin at the top)."""
    return (x, H - y - h, w, h)


# ---- Shared shapes ---------------------------------------------------------------------------------------------

class EdgeButton(Picture):
    """A button of the bottom row, which its screen places partly below (or left of) the screen's edge: the button
    is drawn only in the part of the picture that shows, a little clear of the edge, and the rest stays clear.
    `clear` is the room left free at the picture's left, bottom and right, in points."""

    def __init__(self, name, size, caption, clear, **options):
        super().__init__(name, size)
        left, bottom, right = clear
        self.clear = (float(left), float(bottom), float(right))
        self.button = Button(name, (self.size[0] - left - right, self.size[1] - bottom), caption, **options)

    def draw(self, ctx):
        ctx.save()
        ctx.translate(self.clear[0], 0)
        self.button.draw(ctx)
        ctx.restore()


def board(ctx, x, y, w, h, radius=12, fill_style="cream", edge_width=3.0, shadow=True):
    s = style(fill_style)
    if shadow:
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, x, y, w, h, radius), offset=2.5)
    draw.rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source(draw.vertical_gradient(y, y + h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(edge_width)
    ctx.stroke()


def dots(ctx, w, h, hex_colour, spacing=24, radius=2.2, alpha=0.35):
    for row, y in enumerate(range(8, int(h), spacing)):
        for x in range(8 + (row % 2) * spacing // 2, int(w), spacing):
            ctx.arc(x, y, radius, 0, 2 * math.pi)
            ctx.close_path()
    draw.colour(ctx, hex_colour, alpha)
    ctx.fill()


def title_ribbon(ctx, box, text, ribbon_style):
    x, y, w, h = box
    s = style(ribbon_style)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, x, y, w, h, h / 2), offset=2)
    draw.rounded_rect(ctx, x, y, w, h, h / 2)
    ctx.set_source(draw.vertical_gradient(y, y + h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    if text:
        draw.caption(ctx, text, (x + 8, y + 2, w - 16, h - 4), h * 0.6, WHITE, s.edge, 2.0)


def arrow_shape(ctx, x0, y0, x1, y1, width=9, head=16):
    """A fat arrow from (x0, y0) to its tip at (x1, y1)."""
    angle = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rotate(angle)
    ctx.new_path()
    ctx.move_to(0, -width / 2)
    ctx.line_to(length - head, -width / 2)
    ctx.line_to(length - head, -head * 0.75)
    ctx.line_to(length, 0)
    ctx.line_to(length - head, head * 0.75)
    ctx.line_to(length - head, width / 2)
    ctx.line_to(0, width / 2)
    ctx.close_path()
    ctx.restore()


# ---- Screens ---------------------------------------------------------------------------------------------------

SCREEN_THEMES = {
    # background top, bottom, dots, left board style
    "itembox": ("#FFF3D9", "#FFE2B0", "#F0A850", "note"),
    "mix": ("#EAF6FF", "#CBE7FF", "#6FB6E8", "note"),
    "room": ("#FFEAF3", "#FFD3E5", "#F08AB5", "note"),
    "trophy": ("#F3EDFF", "#DCCFFF", "#9A82E0", "note"),
}


def paint_screen(ctx, size, theme, left_panel=True, stage=False, cover=None, panel_left=6, panel_width=210):
    """A whole screen: a soft dotted background, a header band and, on the left, the board of the details; or,
    with a cover style, the cover of a book whose spread of 442 × 281 lies at (18, 5)."""
    top, bottom, dot, panel = SCREEN_THEMES[theme]
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, top, bottom))
    ctx.fill()
    dots(ctx, w, h, dot)
    # The header band under the title and the closing buttons.
    draw.rounded_rect(ctx, -10, -10, w + 20, 46, 14)
    draw.colour(ctx, mix(dot, WHITE, 0.35), 0.85)
    ctx.fill()
    if left_panel:
        board(ctx, panel_left, 40, panel_width, 236, radius=16, fill_style=panel)
    if cover:
        board(ctx, 12, h - 5 - 281 - 6, 454, 293, radius=10, fill_style=cover, edge_width=3)
    if stage:
        # A round stage for the avatar of the dressing room.
        ctx.save()
        ctx.translate(110, H - 90)
        ctx.scale(1, 0.28)
        ctx.arc(0, 0, 78, 0, 2 * math.pi)
        ctx.restore()
        draw.colour(ctx, mix(dot, WHITE, 0.2), 0.7)
        ctx.fill()


def paint_box_frame(ctx, size):
    """The frame of the grid: a box whose inside holds the 3 × 3 cells, with the page tag standing up from its rim.

    The frame is centred at (480 − w/2, 170) of the screen; the grid's 222 × 232 lie at (230, 53). The box itself
    keeps below 290, out of the way of the closing button in the corner; only the tag rises above it."""
    w, h = size
    left, top = W - w, H - 170 - h / 2          # the frame's corner on the screen, y from the top
    body_top = H - 290 - top
    board(ctx, 3, body_top, w - 6, (H - 50 - top) - body_top, radius=18, fill_style="note", edge_width=3.5)
    gx, gy, gw, gh = design_rect(230, 53, 222, 232)
    draw.rounded_rect(ctx, gx - left + 2, max(gy - top + 2, body_top + 6), gw - 4, gh - 8, 12)
    draw.colour(ctx, "#FFFFFF")
    ctx.fill_preserve()
    draw.colour(ctx, "#F0B94A")
    ctx.set_line_width(2)
    ctx.stroke()
    # Faint squares where the nine cells sit.
    for column in range(3):
        for row in range(3):
            cx, cy, cw, ch = design_rect(230 + 12 + 74 * column, 53 + 15 + 71 * row, 50, 50)
            draw.rounded_rect(ctx, cx - left - 5, cy - top - 5, cw + 10, ch + 10, 12)
            draw.colour(ctx, "#FFF1D6")
            ctx.fill()
    # The tag where the page number is written in white (at 337, 297 of the screen).
    tx, ty, tw, th = design_rect(337 - 32, 297 - 11, 64, 22)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, tx - left, ty - top, tw, th, th / 2), offset=1.5)
    draw.rounded_rect(ctx, tx - left, ty - top, tw, th, th / 2)
    draw.colour(ctx, "#D4660F")
    ctx.fill()


def paint_arrow_button(ctx, size, pointing):
    w, h = size
    s = style("orange")
    ctx.save()
    if pointing == "left":
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    ctx.new_path()
    ctx.move_to(3, 3)
    ctx.line_to(w - 3, h / 2)
    ctx.line_to(3, h - 3)
    ctx.close_path()
    ctx.set_line_join(1)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.restore()


def screen_assets():
    return [
        # The item's details are centred on x 100 and reach from 10 to about 195; the next-page arrow stands at 200.
        Drawn("itembox_back.png", (W, H), paint_screen, theme="itembox", panel_left=4, panel_width=196),
        Drawn("itembox_mix_back.png", (W, H), paint_screen, theme="mix"),
        Drawn("room_back.png", (W, H), paint_screen, theme="room", stage=True),
        Drawn("trophy_back.png", (W, H), paint_screen, theme="trophy", left_panel=False, cover="purple"),
        Drawn("itembox_box.png", (252, 276), paint_box_frame),
        Caption("item.png", (150, 26), "アイテムボックス", style="orange"),
        Caption("itembox_mix.png", (150, 26), "アイテム合成", style="sky"),
        Caption("room.png", (150, 26), "きせかえルーム", style="pink"),
        Caption("trophy.png", (140, 26), "トロフィー", style="purple"),
        # The one drawn on the left goes to the next page, the one on the right to the previous.
        Drawn("itembox_arrow_next_left.png", (26, 42), paint_arrow_button, pointing="left"),
        Drawn("itembox_arrow_next_right.png", (24, 40), paint_arrow_button, pointing="right"),
        Button("itembox_btn_shop.png", (120, 46), "ショップ", style="pink", icon="🛍️"),
        # The row stands at y -5, the wear and use buttons at 3: all stand 2 points clear of the screen's bottom.
        EdgeButton("itembox_btn_mix1.png", (62, 44), "合成", (0, 7, 0), style="sky"),
        EdgeButton("itembox_btn_sell.png", (62, 44), "売る", (0, 7, 0), style="yellow"),
        Button("itembox_btn_avatar1.png", (62, 40), "着る", style="pink"),
        Button("itembox_btn_show1.png", (62, 40), "はく", style="pink"),
        Button("itembox_btn_use.png", (62, 40), "使う", style="mint"),
        Drawn("avatarroom_item_use.png", (56, 22), paint_in_use),
        EmojiPicture("item_image_question.png", (46, 46), "❓"),
    ]


def paint_in_use(ctx, size):
    w, h = size
    title_ribbon(ctx, (1, 1, w - 2, h - 3), "着用中", "red")


# ---- Windows of using and selling ------------------------------------------------------------------------------

def paint_question(ctx, size, text, question_style):
    w, h = size
    board(ctx, 3, 3, w - 6, h - 8, radius=h / 3, fill_style="note")
    s = style(question_style)
    draw.caption(ctx, text, (14, 6, w - 28, h - 14), 17, s.edge, WHITE, 2.2)


def paint_window(ctx, size, title, title_style, window_style="note"):
    w, h = size
    # A title ribbon stands on the top edge; without one the board takes the whole picture.
    top = 14 if title else 3
    board(ctx, 4, top, w - 8, h - top - 6, radius=18, fill_style=window_style)
    if title:
        title_ribbon(ctx, (w * 0.2, 2, w * 0.6, 28), title, title_style)


def paint_price_plate(ctx, size):
    """The sale price stands on it from x 48 in orange, so the plate is pale and only its caption is yellow."""
    w, h = size
    board(ctx, 2, 2, w - 4, h - 5, radius=h / 2 - 2, fill_style="note", edge_width=2.2, shadow=False)
    chip = (5, 5, 38, h - 11)
    draw.rounded_rect(ctx, *chip, chip[3] / 2)
    draw.colour(ctx, style("yellow").bottom)
    ctx.fill()
    draw.caption(ctx, "売値", chip, 12, WHITE, "#C47A00", 1.6)


def window_assets():
    return [
        Drawn("itembox_use_conf.png", (300, 56), paint_question, text="このアイテムを使いますか？",
              question_style="mint"),
        Button("itembox_btn_use_ok.png", (110, 42), "使う", style="mint"),
        Button("itembox_btn_use_no.png", (110, 42), "やめる", style="grey"),
        Drawn("itemuse_back.png", (340, 250), paint_window, title="アイテムを使った！", title_style="mint"),
        Button("itemuse_ok.png", (110, 38), "OK", style="orange"),
        Drawn("itembox_use_message.png", (320, 170), paint_window, title="おしらせ", title_style="orange"),
        Button("itembox_use_close.png", (110, 38), "とじる", style="sky"),
        Drawn("itembox_shop_list_back_l.png", (400, 140), paint_window, title=None, title_style="orange"),
        Drawn("itembox_shop_list_price_l.png", (170, 30), paint_price_plate),
        Drawn("itembox_btn_sell_check.png", (300, 56), paint_question, text="このアイテムを売りますか？",
              question_style="yellow"),
        Drawn("itembox_btn_sell_check2.png", (320, 56), paint_question,
              text="レアなアイテムです。本当に売りますか？", question_style="red"),
        Button("itembox_btn_sell_ok.png", (110, 42), "売る", style="yellow"),
        Button("itembox_btn_sell_no.png", (110, 42), "やめる", style="grey"),
        Button("itembox_btn_sell_check1.png", (250, 56), "売りました！ありがとう", style="orange", icon="💰"),
    ]


# ---- Mixing ----------------------------------------------------------------------------------------------------

def paint_press_back(ctx, size):
    """Behind the items: the dark inside of the mixing machine, with a stand for the base."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    draw.colour(ctx, "#20324F", 0.55)
    ctx.fill()
    board(ctx, 140, 20, 200, 290, radius=20, fill_style="night")
    draw.rounded_rect(ctx, 160, H - 75, 160, 16, 8)
    draw.colour(ctx, "#B8C6E0")
    ctx.fill()


def paint_press(ctx, size):
    """The press head: a piston with a broad plate at its foot."""
    w, h = size
    ctx.rectangle(w / 2 - 18, 0, 36, h - 34)
    ctx.set_source(draw.vertical_gradient(0, h, "#D9E1EE", "#8E9CB5"))
    ctx.fill()
    draw.rounded_rect(ctx, 6, h - 40, w - 12, 36, 10)
    ctx.set_source(draw.vertical_gradient(h - 40, h, "#FFE08A", "#E9A521"))
    ctx.fill_preserve()
    draw.colour(ctx, "#A8700A")
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.caption(ctx, "MIX", (6, h - 38, w - 12, 32), 20, WHITE, "#A8700A", 2)


def paint_press_front(ctx, size):
    """Before the items: the machine's two pillars and its crown; the middle stays clear."""
    w, h = size
    for x in (146, 306):
        draw.rounded_rect(ctx, x, 40, 28, 250, 10)
        ctx.set_source(draw.vertical_gradient(40, 290, "#9FB3D6", "#56698F"))
        ctx.fill_preserve()
        draw.colour(ctx, "#2F3E5C")
        ctx.set_line_width(2)
        ctx.stroke()
    board(ctx, 130, 14, 220, 40, radius=14, fill_style="sky")
    draw.caption(ctx, "アイテム合成マシン", (140, 16, 200, 34), 16, WHITE, "#1F7FC4", 2)


def paint_spark(ctx, size, side):
    w, h = size
    ctx.save()
    if side == "left":
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    for i, (angle, length) in enumerate(((-0.9, 0.95), (-0.45, 0.8), (0.0, 1.0), (-1.3, 0.7))):
        ctx.save()
        ctx.translate(4, h - 6)
        ctx.rotate(angle)
        draw.star(ctx, w * length * 0.8, 0, 9 - i, 4 - i * 0.6)
        draw.colour(ctx, ("#FFE45C", "#FFFFFF", "#FFB84D", "#FF8FD0")[i])
        ctx.fill()
        ctx.restore()
    ctx.restore()


def paint_after_back(ctx, size):
    w, h = size
    board(ctx, 3, 3, w - 6, h - 8, radius=20, fill_style="yellow")
    for i in range(12):
        angle = i * math.pi / 6
        ctx.move_to(w / 2, h / 2)
        ctx.arc(w / 2, h / 2, w, angle, angle + math.pi / 14)
        ctx.close_path()
    draw.colour(ctx, WHITE, 0.35)
    ctx.fill()


def mix_assets():
    return [
        # At x -5, 65 and 135 and y -10, -5 and -10, these three touch each other and pass the screen's edges.
        EdgeButton("itembox_btn_prev.png", (68, 46), "まえへ", (7, 12, 2), style="purple"),
        EdgeButton("itembox_btn_next.png", (68, 46), "つぎへ", (2, 12, 2), style="purple"),
        EdgeButton("itembox_btn_mix3.png", (70, 46), "合成する", (2, 7, 2), style="sky"),
        Button("itembox_after.png", (52, 46), "合成後", style="yellow", caption_size=13),
        Drawn("itembox_after_back.png", (190, 140), paint_after_back),
        Drawn("itembox_mix_press1-2.png", (W, H), paint_press_back),
        Drawn("itembox_mix_press2.png", (150, 170), paint_press),
        Drawn("itembox_mix_press1-1.png", (W, H), paint_press_front),
        Drawn("itembox_mix_effect_left.png", (70, 60), paint_spark, side="left"),
        Drawn("itembox_mix_effect_right.png", (70, 60), paint_spark, side="right"),
        Button("itembox_btn_mix_skip.png", (96, 38), "スキップ", style="grey"),
    ]


# ---- The dressing room and the trophy book ---------------------------------------------------------------------

def paint_take_off(ctx, size, part):
    w, h = size
    board(ctx, 6, 6, w - 12, h - 14, radius=22, fill_style="note")
    draw.emoji(ctx, "👕" if part == "body" else "🦶", (w / 2, h / 2 - 6), w * 0.42)
    ctx.set_line_width(6)
    draw.colour(ctx, "#E0453A", 0.85)
    ctx.arc(w / 2, h / 2 - 6, w * 0.28, 0, 2 * math.pi)
    ctx.stroke()
    ctx.move_to(w / 2 - w * 0.2, h / 2 - 6 - w * 0.2)
    ctx.line_to(w / 2 + w * 0.2, h / 2 - 6 + w * 0.2)
    ctx.stroke()
    draw.caption(ctx, "ぬぐ", (8, h - 30, w - 16, 22), 18, WHITE, "#D23F78", 2.2)


def paint_book_page(ctx, size, side):
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, PAPER, "#F6EEDC"))
    ctx.fill()
    # The spine's shadow on the inner edge.
    import cairo
    x0, x1 = (w - 18, w) if side == "l" else (18, 0)
    shade = cairo.LinearGradient(x0, 0, x1, 0)
    shade.add_color_stop_rgba(0, 0.35, 0.23, 0.16, 0)
    shade.add_color_stop_rgba(1, 0.35, 0.23, 0.16, 0.28)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(shade)
    ctx.fill()
    ctx.set_line_width(1)
    for y in range(36, int(h) - 20, 26):
        ctx.move_to(14, y)
        ctx.line_to(w - 14, y)
    draw.colour(ctx, "#E8DCC2", 0.6)
    ctx.stroke()
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 4, 6)
    draw.colour(ctx, "#C9A97A")
    ctx.set_line_width(2)
    ctx.stroke()


def room_trophy_assets():
    return [
        # Both tabs stand at y -10.
        EdgeButton("room_btn_avatar_on.png", (120, 46), "服", (0, 12, 0), style="pink", icon="👕"),
        EdgeButton("room_btn_item_on.png", (120, 46), "くつ", (0, 12, 0), style="sky", icon="👟"),
        Drawn("item_takeoff_body.png", ITEM_SIZE, paint_take_off, part="body"),
        Drawn("item_takeoff_foot.png", ITEM_SIZE, paint_take_off, part="foot"),
        Drawn("trophy_name_back.png", (170, 18), draw.name_band, light="#E9E2FF", edge="#9A82E0"),
        Drawn("book_paper_l.png", (221, 281), paint_book_page, side="l"),
        Drawn("book_paper_r.png", (221, 281), paint_book_page, side="r"),
    ]


TROPHY_LOOKS = {
    # id: emoji, plate
    1: ("⚗️", "sky"), 2: ("🧪", "purple"), 3: ("🧃", "mint"), 4: ("🧰", "mint"), 5: ("🪙", "yellow"),
    6: ("💰", "yellow"), 7: ("👕", "pink"), 8: ("👗", "pink"), 9: ("📦", "orange"), 10: ("🏆", "orange"),
    11: ("🎩", "purple"), 12: ("🌱", "mint"), 13: ("🌳", "mint"), 14: ("📅", "sky"), 15: ("🗓️", "sky"),
    16: ("💎", "sky"), 17: ("💍", "pink"), 18: ("👨‍👩‍👧‍👦", "orange"),
}


def paint_trophy(ctx, size, emoji, plate):
    """A cup on a stand with the trophy's emblem; trophy 0, the unearned one, is a grey shadow of a cup."""
    w, h = size
    earned = emoji is not None
    cup = style(plate if earned else "grey")
    gold_top, gold_bottom, gold_edge = ("#FFE98A", "#F2B523", "#B27A05") if earned else ("#D8D2C8", "#B4ACA0",
                                                                                        "#857C70")
    # Handles, cup, stem and base.
    ctx.set_line_width(6)
    draw.colour(ctx, gold_edge)
    ctx.arc(w * 0.22, h * 0.36, w * 0.12, math.pi * 0.5, math.pi * 1.5)
    ctx.stroke()
    ctx.arc(w * 0.78, h * 0.36, w * 0.12, -math.pi * 0.5, math.pi * 0.5)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(w * 0.2, h * 0.14)
    ctx.line_to(w * 0.8, h * 0.14)
    ctx.curve_to(w * 0.8, h * 0.52, w * 0.62, h * 0.62, w * 0.5, h * 0.62)
    ctx.curve_to(w * 0.38, h * 0.62, w * 0.2, h * 0.52, w * 0.2, h * 0.14)
    ctx.close_path()
    ctx.set_source(draw.vertical_gradient(h * 0.14, h * 0.62, gold_top, gold_bottom))
    ctx.fill_preserve()
    draw.colour(ctx, gold_edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.rectangle(w * 0.45, h * 0.62, w * 0.1, h * 0.14)
    draw.colour(ctx, gold_edge)
    ctx.fill()
    draw.rounded_rect(ctx, w * 0.24, h * 0.76, w * 0.52, h * 0.17, 5)
    ctx.set_source(draw.vertical_gradient(h * 0.76, h * 0.93, cup.top, cup.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, cup.edge)
    ctx.stroke()
    if earned:
        draw.emoji(ctx, emoji, (w / 2, h * 0.36), w * 0.3)
    else:
        draw.caption(ctx, "？", (w * 0.3, h * 0.2, w * 0.4, h * 0.32), 26, WHITE, "#857C70", 2)


def trophy_assets():
    trophies = json.loads((CONTENT / "trophies.json").read_text(encoding="utf-8"))["trophies"]
    pictures = [Drawn("trophy0.png", ITEM_SIZE, paint_trophy, emoji=None, plate="grey")]
    for trophy in trophies:
        emoji, plate = TROPHY_LOOKS[trophy["id"]]
        pictures.append(Drawn(f"trophy{trophy['id']}.png", ITEM_SIZE, paint_trophy, emoji=emoji, plate=plate))
    return [SpriteSheet("trophysheet0-36.plist", pictures)]


# ---- The avatar's clothes --------------------------------------------------------------------------------------
#
# The avatar figure (the widgets' avatar module) stacks, centred on one point, the base body, the face, the hair,
# then a costume's body part and head part, all pictures of the figure's size. The clothes here are drawn on that
# body: a round head over a small body whose arms hang out to the sides, standing on two legs.

FIGURE = (100, 140)
HEAD = (50, 44, 27)          # centre x, centre y, radius
CX = 50
SHOULDER_Y, WAIST_Y, HIP_Y, ANKLE_Y = 67, 97, 104, 124
TORSO_X = (33, 67)
# Each arm from the shoulder to the hand.
ARMS = (((35, 74), (25, 99)), ((65, 74), (75, 99)))
LEG_X = ((37, 49), (51, 63))


def fill_edged(ctx, fill, edge=INK, width=1.8):
    draw.colour(ctx, fill)
    ctx.fill_preserve()
    draw.colour(ctx, edge)
    ctx.set_line_width(width)
    ctx.stroke()


def capsule(ctx, x0, y0, x1, y1, width):
    angle = math.atan2(y1 - y0, x1 - x0)
    r = width / 2
    ctx.new_sub_path()
    ctx.arc(x1, y1, r, angle - math.pi / 2, angle + math.pi / 2)
    ctx.arc(x0, y0, r, angle + math.pi / 2, angle + 3 * math.pi / 2)
    ctx.close_path()


def shirt(ctx, colour, length=WAIST_Y + 4, sleeves="short", flare=0):
    """The top: sleeves along the arms, then the torso from the shoulders down to `length`, flaring at the hem."""
    reach = {"short": 0.45, "long": 0.92, "none": 0}[sleeves]
    if reach:
        for (x0, y0), (x1, y1) in ARMS:
            capsule(ctx, x0, y0 - 1, x0 + (x1 - x0) * reach, y0 + (y1 - y0) * reach, 12)
            fill_edged(ctx, colour)
    left, right = TORSO_X
    ctx.new_path()
    ctx.move_to(left + 4, SHOULDER_Y)
    ctx.line_to(right - 4, SHOULDER_Y)
    ctx.curve_to(right + 1, SHOULDER_Y, right + 1, SHOULDER_Y + 6, right + 1, SHOULDER_Y + 8)
    ctx.line_to(right + 1 + flare, length)
    ctx.line_to(left - 1 - flare, length)
    ctx.line_to(left - 1, SHOULDER_Y + 8)
    ctx.curve_to(left - 1, SHOULDER_Y + 6, left - 1, SHOULDER_Y, left + 4, SHOULDER_Y)
    ctx.close_path()
    fill_edged(ctx, colour)


def trousers(ctx, colour, length=ANKLE_Y):
    for a, b in LEG_X:
        draw.rounded_rect(ctx, a, WAIST_Y - 2, b - a, length - WAIST_Y + 2, 4)
        fill_edged(ctx, colour)
    ctx.rectangle(LEG_X[0][0], WAIST_Y - 2, LEG_X[1][1] - LEG_X[0][0], 8)
    draw.colour(ctx, colour)
    ctx.fill()


def skirt(ctx, colour, length=HIP_Y + 8, flare=7):
    left, right = TORSO_X
    ctx.new_path()
    ctx.move_to(left + 1, WAIST_Y - 5)
    ctx.line_to(right - 1, WAIST_Y - 5)
    ctx.line_to(right + flare, length)
    ctx.curve_to(right, length + 4, left, length + 4, left - flare, length)
    ctx.close_path()
    fill_edged(ctx, colour)


def buttons_down(ctx, x, ys, colour="#FFFFFF"):
    for y in ys:
        ctx.new_sub_path()
        ctx.arc(x, y, 1.7, 0, 2 * math.pi)
    draw.colour(ctx, colour)
    ctx.fill()


def collar(ctx, colour):
    ctx.new_path()
    ctx.move_to(CX - 10, SHOULDER_Y)
    ctx.line_to(CX, SHOULDER_Y + 10)
    ctx.line_to(CX + 10, SHOULDER_Y)
    ctx.line_to(CX + 14, SHOULDER_Y + 7)
    ctx.line_to(CX, SHOULDER_Y + 17)
    ctx.line_to(CX - 14, SHOULDER_Y + 7)
    ctx.close_path()
    fill_edged(ctx, colour, width=1.4)


def bow(ctx, x, y, colour, size=5):
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.line_to(x + side * size * 1.5, y - size)
        ctx.line_to(x + side * size * 1.5, y + size)
        ctx.close_path()
        fill_edged(ctx, colour, width=1.2)
    ctx.new_path()
    ctx.arc(x, y, size * 0.45, 0, 2 * math.pi)
    fill_edged(ctx, colour, width=1.2)


def stars_on(ctx, points, colour="#FFE45C", size=3.2):
    for x, y in points:
        draw.star(ctx, x, y, size, size * 0.45)
        draw.colour(ctx, colour)
        ctx.fill()


def wear_body(ctx, costume, sex):
    """The costume's body part: what covers the torso, the arms and the legs."""
    f = sex == "f"
    if costume in UNIFORMS:
        UNIFORMS[costume][0](ctx, f)
        return
    bottom = skirt if f else trousers
    if costume == 1:
        bottom(ctx, "#5C7FC9")
        shirt(ctx, "#FFD45C" if f else "#7DC96B")
        if f:
            collar(ctx, "#FFFFFF")
    elif costume == 2:
        (skirt(ctx, "#D94A4A") if f else trousers(ctx, "#D94A4A", length=HIP_Y + 8))
        shirt(ctx, "#FFFFFF")
        draw.rounded_rect(ctx, CX + 3, SHOULDER_Y + 9, 11, 8, 2)
        fill_edged(ctx, "#FFFFFF", "#D94A4A", 1.2)
    elif costume == 3:
        bottom(ctx, "#4E5D80")
        shirt(ctx, "#F4F7FB", length=HIP_Y + 12, sleeves="long", flare=4)
        ctx.move_to(CX, SHOULDER_Y + 2)
        ctx.line_to(CX, HIP_Y + 12)
        draw.colour(ctx, "#B8C3D6")
        ctx.set_line_width(1.4)
        ctx.stroke()
        draw.rounded_rect(ctx, CX + 4, SHOULDER_Y + 9, 8, 9, 2)
        fill_edged(ctx, "#DDE6F4", "#8E9CB5", 1.1)
    elif costume == 4:
        if f:
            shirt(ctx, "#FF7FB0", length=ANKLE_Y - 4, sleeves="none", flare=13)
            stars_on(ctx, [(40, 96), (58, 106), (46, 114), (60, 88), (36, 110)], "#FFFFFF", 2.8)
            bow(ctx, CX, WAIST_Y - 8, "#FFD2E4", 4.5)
        else:
            trousers(ctx, "#2C2C3A")
            shirt(ctx, "#2C2C3A", sleeves="long")
            collar(ctx, "#FFFFFF")
            bow(ctx, CX, SHOULDER_Y + 5, "#E0453A", 4.5)
    elif costume == 5:
        bottom(ctx, "#6F8FD8")
        shirt(ctx, "#FFFFFF")
    elif costume == 6:
        bottom(ctx, "#2F5FB0" if f else "#FFFFFF")
        shirt(ctx, "#FFFFFF")
        collar(ctx, "#2F5FB0")
        bow(ctx, CX, SHOULDER_Y + 15, "#E0453A", 4.5)
    elif costume == 7:
        bottom(ctx, "#8A5A3C" if f else "#5A4634")
        shirt(ctx, "#D9433B", sleeves="long")
        stars_on(ctx, [(x, y) for y in (SHOULDER_Y + 9, SHOULDER_Y + 20) for x in range(38, 64, 6)], "#FFFFFF", 2.3)
    elif costume == 8:
        bottom(ctx, "#3A3A3A")
        shirt(ctx, "#FFFFFF", length=HIP_Y, sleeves="long")
        for x in (CX - 6, CX + 6):
            buttons_down(ctx, x, (SHOULDER_Y + 12, SHOULDER_Y + 20, SHOULDER_Y + 28), "#9AA6B8")
        collar(ctx, "#E0453A")
    elif costume == 9:
        shirt(ctx, "#6B48C8", length=ANKLE_Y - 2, sleeves="long", flare=11)
        stars_on(ctx, [(40, 84), (58, 94), (44, 106), (58, 114), (36, 116)])
        if f:
            bow(ctx, CX, SHOULDER_Y + 4, "#FFE45C", 4)
    elif costume == 10:
        # The bear suit covers everything but the face, its tummy lighter.
        trousers(ctx, "#A8703F", length=ANKLE_Y + 2)
        shirt(ctx, "#A8703F", length=HIP_Y + 2, sleeves="long", flare=2)
        ctx.save()
        ctx.translate(CX, 88)
        ctx.scale(1, 1.25)
        ctx.new_path()
        ctx.arc(0, 0, 9, 0, 2 * math.pi)
        ctx.restore()
        fill_edged(ctx, "#F2D2A9", "#A8703F", 1.2)
    else:
        raise ValueError(f"no look for costume {costume}")


def glasses(ctx, lens, frame, width, tint, bridge):
    """A lens made by `lens(x)` before each eye, faintly tinted, framed and joined by a bridge (half width, y)."""
    cx, cy, r = HEAD
    for x in (cx - 10, cx + 10):
        ctx.new_path()
        lens(x)
        draw.colour(ctx, "#CFE8FF", tint)
        ctx.fill_preserve()
        draw.colour(ctx, frame)
        ctx.set_line_width(width)
        ctx.stroke()
    half, y = bridge
    ctx.move_to(cx - half, y)
    ctx.line_to(cx + half, y)
    ctx.stroke()


def wear_head(ctx, costume, sex):
    """The costume's head part: a hat, a band, glasses, a ribbon or a hood."""
    cx, cy, r = HEAD
    f = sex == "f"
    if costume in UNIFORMS:
        UNIFORMS[costume][1](ctx, f)
        return
    if costume == 5:
        # The plain shirt goes with a plain cap for him and a blue ribbon for her.
        if f:
            bow(ctx, cx - r * 0.55, cy - r * 0.78, "#6F8FD8", 5)
        else:
            ctx.arc(cx, cy, r + 1.5, math.pi * 1.1, math.pi * 1.9)
            draw.colour(ctx, "#6F8FD8")
            ctx.set_line_width(4)
            ctx.stroke()
        return
    if costume == 1:
        if f:
            ctx.arc(cx, cy, r + 2, math.pi * 1.15, math.pi * 1.85)
            draw.colour(ctx, "#FFD45C")
            ctx.set_line_width(5)
            ctx.stroke()
        else:
            ctx.new_path()
            ctx.arc(cx, cy - 5, r, math.pi, 2 * math.pi)
            ctx.close_path()
            fill_edged(ctx, "#7DC96B")
            draw.rounded_rect(ctx, cx - 2, cy - 8, r + 9, 6, 3)
            fill_edged(ctx, "#5BA84A")
    elif costume == 2:
        ctx.arc(cx, cy, r + 1, math.pi * 1.08, math.pi * 1.92)
        draw.colour(ctx, "#FFFFFF")
        ctx.set_line_width(7)
        ctx.stroke_preserve()
        draw.colour(ctx, "#D94A4A")
        ctx.set_line_width(4)
        ctx.stroke()
    elif costume == 3:
        glasses(ctx, lambda x: ctx.arc(x, cy + 3, 7, 0, 2 * math.pi), "#333A4A", 2, 0.35, (3, cy + 3))
    elif costume == 4:
        if f:
            ctx.new_path()
            base = cy - r + 3
            for i, x in enumerate(range(cx - 12, cx + 13, 6)):
                ctx.line_to(x, base - (9 if i % 2 == 0 else 3))
            ctx.line_to(cx + 12, base + 3)
            ctx.line_to(cx - 12, base + 3)
            ctx.close_path()
            fill_edged(ctx, "#FFD23F", "#B27A05", 1.4)
        else:
            draw.rounded_rect(ctx, cx - 26, cy - r + 1, 52, 6, 3)
            fill_edged(ctx, "#2C2C3A")
            draw.rounded_rect(ctx, cx - 15, 1, 30, cy - r + 1, 3)
            fill_edged(ctx, "#2C2C3A")
            ctx.rectangle(cx - 15, cy - r - 6, 30, 4)
            draw.colour(ctx, "#E0453A")
            ctx.fill()
    elif costume == 6:
        ctx.save()
        ctx.translate(cx, cy - r + 5)
        ctx.scale(1, 0.45)
        ctx.new_path()
        ctx.arc(0, 0, 20, 0, 2 * math.pi)
        ctx.restore()
        fill_edged(ctx, "#FFFFFF")
        draw.rounded_rect(ctx, cx - 14, cy - r + 3, 28, 4, 2)
        fill_edged(ctx, "#2F5FB0", width=1.1)
    elif costume == 7:
        ctx.new_path()
        ctx.arc(cx, cy - 3, r + 1, math.pi, 2 * math.pi)
        ctx.close_path()
        fill_edged(ctx, "#D9433B")
        draw.rounded_rect(ctx, cx - r - 1, cy - 7, 2 * r + 2, 7, 3.5)
        fill_edged(ctx, "#FFFFFF")
        ctx.new_path()
        ctx.arc(cx, cy - r - 5, 6, 0, 2 * math.pi)
        fill_edged(ctx, "#FFFFFF")
    elif costume == 8:
        for x, y, radius in ((cx - 10, 9, 9), (cx + 10, 9, 9), (cx, 5, 10)):
            ctx.new_path()
            ctx.arc(x, y, radius, 0, 2 * math.pi)
            fill_edged(ctx, "#FFFFFF")
        ctx.rectangle(cx - 16, 9, 32, cy - r - 6)
        draw.colour(ctx, "#FFFFFF")
        ctx.fill()
        draw.rounded_rect(ctx, cx - 17, cy - r - 4, 34, 10, 3)
        fill_edged(ctx, "#FFFFFF")
    elif costume == 9:
        ctx.new_path()
        ctx.move_to(cx - 28, cy - r + 8)
        ctx.line_to(cx + 28, cy - r + 8)
        ctx.line_to(cx + 15, cy - r + 1)
        ctx.line_to(cx + 7, 0)
        ctx.line_to(cx - 15, cy - r + 1)
        ctx.close_path()
        fill_edged(ctx, "#6B48C8")
        stars_on(ctx, [(cx - 3, cy - r - 3), (cx + 6, 9)])
    elif costume == 10:
        # A hood round the face, with the ears on top.
        for x in (cx - 19, cx + 19):
            ctx.new_path()
            ctx.arc(x, cy - r + 3, 8, 0, 2 * math.pi)
            fill_edged(ctx, "#A8703F")
            ctx.new_path()
            ctx.arc(x, cy - r + 3, 4, 0, 2 * math.pi)
            draw.colour(ctx, "#F2D2A9")
            ctx.fill()
        ctx.new_path()
        ctx.arc(cx, cy, r + 4, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc_negative(cx, cy + 4, r - 6, 2 * math.pi, 0)
        draw.colour(ctx, "#A8703F")
        ctx.fill_preserve()
        draw.colour(ctx, INK)
        ctx.set_line_width(1.8)
        ctx.stroke()
    else:
        raise ValueError(f"no look for costume {costume}")


# ---- The jobs' uniforms ----------------------------------------------------------------------------------------
#
# A crossroads offers each job with its uniform (content/jobs.json names them); the player wears it like any other
# costume, so it is drawn on the same figure, in what the job is known by: an apron, a cap, a helmet, a stethoscope.

HANDS = ((25, 101), (75, 101))


def apron(ctx, colour, top=SHOULDER_Y + 10, length=HIP_Y + 10, bib=True):
    """An apron over the front: a bib on straps from `top`, or only the skirt from the waist."""
    left, right = TORSO_X
    ctx.new_path()
    if bib:
        ctx.move_to(CX - 10, top)
        ctx.line_to(CX + 10, top)
        ctx.line_to(CX + 10, WAIST_Y - 4)
    else:
        ctx.move_to(CX + 10, WAIST_Y - 4)
    ctx.line_to(right + 2, WAIST_Y - 4)
    ctx.line_to(right + 3, length)
    ctx.curve_to(right, length + 2, left, length + 2, left - 3, length)
    ctx.line_to(left - 2, WAIST_Y - 4)
    if bib:
        ctx.line_to(CX - 10, WAIST_Y - 4)
    ctx.close_path()
    fill_edged(ctx, colour, mix(colour, INK, 0.5), 1.4)
    if bib:
        for x in (CX - 9, CX + 9):
            ctx.move_to(x, top)
            ctx.line_to(x + (x - CX) * 0.5, SHOULDER_Y)
        draw.colour(ctx, mix(colour, INK, 0.3))
        ctx.set_line_width(2)
        ctx.stroke()
    # The pocket.
    draw.rounded_rect(ctx, CX - 7, WAIST_Y + 1, 14, 7, 2)
    fill_edged(ctx, mix(colour, WHITE, 0.35), mix(colour, INK, 0.5), 1.1)


def tie(ctx, colour, length=20):
    ctx.new_path()
    ctx.move_to(CX - 2.5, SHOULDER_Y + 4)
    ctx.line_to(CX + 2.5, SHOULDER_Y + 4)
    ctx.line_to(CX + 4, SHOULDER_Y + length)
    ctx.line_to(CX, SHOULDER_Y + length + 4)
    ctx.line_to(CX - 4, SHOULDER_Y + length)
    ctx.close_path()
    fill_edged(ctx, colour, mix(colour, INK, 0.5), 1.1)


def jacket(ctx, colour, inner="#FFFFFF", length=HIP_Y + 2, flare=2):
    """A jacket with long sleeves, open at the neck over a shirt of `inner`, its lapels folded back."""
    shirt(ctx, colour, length=length, sleeves="long", flare=flare)
    ctx.new_path()
    ctx.move_to(CX - 9, SHOULDER_Y)
    ctx.line_to(CX, SHOULDER_Y + 22)
    ctx.line_to(CX + 9, SHOULDER_Y)
    ctx.close_path()
    fill_edged(ctx, inner, INK, 1.2)
    edge = mix(colour, INK, 0.45)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(CX + side * 9, SHOULDER_Y)
        ctx.line_to(CX + side * 13, SHOULDER_Y + 9)
        ctx.line_to(CX + side * 8, SHOULDER_Y + 11)
        ctx.line_to(CX + side * 1.5, SHOULDER_Y + 22)
        ctx.close_path()
        fill_edged(ctx, mix(colour, WHITE, 0.15), edge, 1.1)


def gloves(ctx, colour):
    for x, y in HANDS:
        ctx.new_path()
        ctx.arc(x, y, 5.5, 0, 2 * math.pi)
        fill_edged(ctx, colour, width=1.4)


def bands(ctx, ys, colour, left=TORSO_X[0] - 2, right=TORSO_X[1] + 2, height=3.5):
    """Reflective stripes across the front."""
    for y in ys:
        ctx.rectangle(left, y, right - left, height)
    draw.colour(ctx, colour)
    ctx.fill()


def peaked_cap(ctx, colour, badge="#FFD23F"):
    """The cap of a uniform: a crown that rises and widens above the head, a black peak and a badge."""
    cx, cy, r = HEAD
    ctx.new_path()
    ctx.move_to(cx - 20, cy - r + 8)
    ctx.line_to(cx - 25, cy - r - 5)
    ctx.curve_to(cx - 12, cy - r - 12, cx + 12, cy - r - 12, cx + 25, cy - r - 5)
    ctx.line_to(cx + 20, cy - r + 8)
    ctx.close_path()
    fill_edged(ctx, colour)
    ctx.new_path()
    ctx.move_to(cx - 20, cy - r + 7)
    ctx.curve_to(cx - 8, cy - r + 16, cx + 8, cy - r + 16, cx + 20, cy - r + 7)
    ctx.curve_to(cx + 8, cy - r + 11, cx - 8, cy - r + 11, cx - 20, cy - r + 7)
    ctx.close_path()
    fill_edged(ctx, "#2B2B33", width=1.2)
    ctx.new_path()
    ctx.arc(cx, cy - r - 2, 3.6, 0, 2 * math.pi)
    fill_edged(ctx, badge, "#B27A05", 1.1)


def body_part_timer(ctx, f):
    """A striped shirt under the shop's orange apron, with the beginner's mark on its bib."""
    (skirt(ctx, "#3F5A8A") if f else trousers(ctx, "#3F5A8A"))
    shirt(ctx, "#FFFFFF")
    left, right = TORSO_X
    for y in range(SHOULDER_Y + 4, WAIST_Y + 2, 6):
        ctx.rectangle(left - 1, y, right - left + 2, 2.5)
    for (x0, y0), (x1, y1) in ARMS:
        capsule(ctx, x0, y0 + 1, x0 + (x1 - x0) * 0.4, y0 + 1 + (y1 - y0) * 0.4, 3)
    draw.colour(ctx, "#6FB6E8")
    ctx.fill()
    apron(ctx, "#FF9A2E")
    draw.emoji(ctx, "🔰", (CX, SHOULDER_Y + 17), 10)


def head_part_timer(ctx, f):
    """The shop's visor: an orange band round the head with a peak to the front."""
    cx, cy, r = HEAD
    ctx.arc(cx, cy, r + 1, math.pi * 1.1, math.pi * 1.9)
    draw.colour(ctx, INK)
    ctx.set_line_width(8.5)
    ctx.stroke_preserve()
    draw.colour(ctx, "#FF9A2E")
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(cx - 14, cy - r + 4)
    ctx.curve_to(cx - 6, cy - r + 13, cx + 18, cy - r + 13, cx + 30, cy - r + 8)
    ctx.curve_to(cx + 18, cy - r + 4, cx + 2, cy - r + 2, cx - 14, cy - r + 4)
    ctx.close_path()
    fill_edged(ctx, "#D4660F", width=1.4)


def body_baker(ctx, f):
    (skirt(ctx, "#8A5A3C") if f else trousers(ctx, "#8A5A3C"))
    shirt(ctx, "#FFFFFF")
    apron(ctx, "#E3A868", length=HIP_Y + 14)
    draw.emoji(ctx, "🥐", (CX, SHOULDER_Y + 17), 11)


def head_baker(ctx, f):
    """A brown-checked headscarf, tied at the side."""
    cx, cy, r = HEAD
    ctx.new_path()
    ctx.arc(cx, cy, r + 2, math.pi * 1.02, math.pi * 1.98)
    ctx.curve_to(cx + r, cy - 4, cx - r, cy - 4, cx - r - 2, cy - 1)
    ctx.close_path()
    ctx.save()
    ctx.clip_preserve()
    draw.colour(ctx, "#C98A4B")
    ctx.fill()
    for x in range(cx - r - 2, cx + r + 4, 8):
        ctx.rectangle(x, 0, 3, cy)
    for y in range(cy - r - 2, cy, 8):
        ctx.rectangle(cx - r - 4, y, 2 * r + 8, 3)
    draw.colour(ctx, "#8A5A3C", 0.45)
    ctx.fill()
    ctx.restore()
    ctx.arc(cx, cy, r + 2, math.pi * 1.02, math.pi * 1.98)
    ctx.curve_to(cx + r, cy - 4, cx - r, cy - 4, cx - r - 2, cy - 1)
    ctx.close_path()
    draw.colour(ctx, INK)
    ctx.set_line_width(1.8)
    ctx.stroke()
    # The knot and its two ends.
    for dx, dy in ((9, -7), (11, 3)):
        ctx.new_path()
        ctx.move_to(cx + r - 1, cy - 3)
        ctx.line_to(cx + r + dx, cy - 3 + dy - 3)
        ctx.line_to(cx + r + dx - 1, cy - 3 + dy + 3)
        ctx.close_path()
        fill_edged(ctx, "#C98A4B", width=1.3)
    ctx.new_path()
    ctx.arc(cx + r, cy - 3, 3.2, 0, 2 * math.pi)
    fill_edged(ctx, "#C98A4B", width=1.3)


def body_driver(ctx, f):
    """The bus company's navy jacket with gold buttons and a tie, and white gloves."""
    (skirt(ctx, "#26365E") if f else trousers(ctx, "#26365E"))
    jacket(ctx, "#2E4A7D", length=HIP_Y + 3)
    tie(ctx, "#43B3F5", 16)
    buttons_down(ctx, CX + 5, (SHOULDER_Y + 25, SHOULDER_Y + 32), "#FFD23F")
    buttons_down(ctx, CX - 5, (SHOULDER_Y + 25, SHOULDER_Y + 32), "#FFD23F")
    gloves(ctx, "#FFFFFF")


def head_driver(ctx, f):
    peaked_cap(ctx, "#2E4A7D")


def body_new_employee(ctx, f):
    """A fresh dark suit: a red tie for him, a white blouse with a bow for her, and an ID card on a strap."""
    (skirt(ctx, "#2F3648", length=HIP_Y + 10, flare=3) if f else trousers(ctx, "#2F3648"))
    jacket(ctx, "#3A4460")
    if f:
        bow(ctx, CX, SHOULDER_Y + 6, "#FFFFFF", 4)
    else:
        tie(ctx, "#D9433B")
    ctx.move_to(CX - 9, SHOULDER_Y + 1)
    ctx.line_to(CX - 11, SHOULDER_Y + 20)
    draw.colour(ctx, "#43B3F5")
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw.rounded_rect(ctx, CX - 15, SHOULDER_Y + 19, 9, 11, 1.5)
    fill_edged(ctx, "#FFFFFF", "#8E9CB5", 1.1)
    ctx.rectangle(CX - 13.5, SHOULDER_Y + 21, 6, 3)
    draw.colour(ctx, "#43B3F5")
    ctx.fill()


def head_new_employee(ctx, f):
    """Nothing on the head on the first day."""


def body_teacher(ctx, f):
    """A brown tweed suit, a green tie or bow, and a red pen in the breast pocket."""
    (skirt(ctx, "#7A4F2E", length=HIP_Y + 10, flare=3) if f else trousers(ctx, "#7A4F2E"))
    jacket(ctx, "#A8703F", inner="#FFF6E0")
    (bow(ctx, CX, SHOULDER_Y + 6, "#3CA56E", 4) if f else tie(ctx, "#3CA56E"))
    ctx.rectangle(CX + 7, SHOULDER_Y + 14, 9, 1.6)
    draw.colour(ctx, mix("#A8703F", INK, 0.5))
    ctx.fill()
    draw.rounded_rect(ctx, CX + 12, SHOULDER_Y + 8, 2.4, 8, 1)
    draw.colour(ctx, "#E0453A")
    ctx.fill()


def head_teacher(ctx, f):
    """Square dark glasses."""
    cx, cy, r = HEAD
    glasses(ctx, lambda x: draw.rounded_rect(ctx, x - 7.5, cy - 2, 15, 10, 2.5), "#3A2A22", 2.2, 0.3, (2.5, cy + 2))


def body_firefighter(ctx, f):
    """The fire coat and trousers, red with yellow reflective stripes, and thick gloves."""
    trousers(ctx, "#C8392B")
    bands(ctx, (ANKLE_Y - 9,), "#FFE45C", LEG_X[0][0], LEG_X[1][1])
    shirt(ctx, "#E8542F", length=HIP_Y + 4, sleeves="long", flare=3)
    for (x0, y0), (x1, y1) in ARMS:
        capsule(ctx, x0 + (x1 - x0) * 0.72, y0 + (y1 - y0) * 0.72, x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8, 8)
    draw.colour(ctx, "#FFE45C")
    ctx.fill()
    bands(ctx, (SHOULDER_Y + 16, HIP_Y - 4), "#FFE45C")
    bands(ctx, (SHOULDER_Y + 17.2, HIP_Y - 2.8), "#F4F7FB", height=1.2)
    ctx.move_to(CX, SHOULDER_Y + 1)
    ctx.line_to(CX, HIP_Y + 4)
    draw.colour(ctx, "#8A2418")
    ctx.set_line_width(1.4)
    ctx.stroke()
    gloves(ctx, "#5A4634")


def head_firefighter(ctx, f):
    """A yellow helmet with a brim all round and a red badge, and the flap that covers the neck."""
    cx, cy, r = HEAD
    for x in (cx - r - 4, cx + r - 6):
        draw.rounded_rect(ctx, x, cy - 10, 10, 26, 4)
        fill_edged(ctx, "#F4F1EA", width=1.4)
    ctx.new_path()
    ctx.arc(cx, cy - 6, r + 1, math.pi, 2 * math.pi)
    ctx.close_path()
    fill_edged(ctx, "#FFD23F", "#8A5A00")
    ctx.save()
    ctx.translate(cx, cy - 6)
    ctx.scale(1, 0.22)
    ctx.new_path()
    ctx.arc(0, 0, r + 9, 0, 2 * math.pi)
    ctx.restore()
    fill_edged(ctx, "#FFC21A", "#8A5A00", 1.6)
    ctx.move_to(cx, cy - r - 7)
    ctx.line_to(cx, cy - 12)
    draw.colour(ctx, "#E0A800")
    ctx.set_line_width(3)
    ctx.stroke()
    draw.star(ctx, cx, cy - 18, 6, 2.8)
    fill_edged(ctx, "#E0453A", "#8A2418", 1.1)


def body_patissier(ctx, f):
    """The white coat of the kitchen with a pink scarf, and a pink apron round the waist with a strawberry."""
    (skirt(ctx, "#3A3A3A") if f else trousers(ctx, "#3A3A3A"))
    shirt(ctx, "#FFFFFF", length=HIP_Y, sleeves="long")
    for x in (CX - 6, CX + 6):
        buttons_down(ctx, x, (SHOULDER_Y + 14, SHOULDER_Y + 21), "#F08AB5")
    apron(ctx, "#FF8FBF", bib=False, length=HIP_Y + 12)
    draw.emoji(ctx, "🍓", (CX, WAIST_Y + 5), 7)
    # The scarf round the neck, knotted in front.
    ctx.new_path()
    ctx.move_to(CX - 11, SHOULDER_Y)
    ctx.curve_to(CX - 6, SHOULDER_Y + 7, CX + 6, SHOULDER_Y + 7, CX + 11, SHOULDER_Y)
    ctx.line_to(CX + 11, SHOULDER_Y + 3)
    ctx.curve_to(CX + 6, SHOULDER_Y + 10, CX - 6, SHOULDER_Y + 10, CX - 11, SHOULDER_Y + 3)
    ctx.close_path()
    fill_edged(ctx, "#FF6FA3", "#D23F78", 1.2)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(CX, SHOULDER_Y + 8)
        ctx.line_to(CX + side * 5, SHOULDER_Y + 17)
        ctx.line_to(CX + side * 1, SHOULDER_Y + 18)
        ctx.close_path()
        fill_edged(ctx, "#FF6FA3", "#D23F78", 1.1)


def head_patissier(ctx, f):
    """A tall pleated toque with a pink band."""
    cx, cy, r = HEAD
    top = cy - r - 13
    ctx.new_path()
    ctx.move_to(cx - 14, cy - r + 4)
    ctx.line_to(cx - 16, top + 8)
    ctx.curve_to(cx - 22, top - 4, cx - 4, top - 8, cx, top + 1)
    ctx.curve_to(cx + 4, top - 8, cx + 22, top - 4, cx + 16, top + 8)
    ctx.line_to(cx + 14, cy - r + 4)
    ctx.close_path()
    fill_edged(ctx, "#FFFFFF")
    for x in (cx - 7, cx, cx + 7):
        ctx.move_to(x, top + 5)
        ctx.line_to(x, cy - r - 2)
    draw.colour(ctx, "#D9DEE8")
    ctx.set_line_width(1.2)
    ctx.stroke()
    draw.rounded_rect(ctx, cx - 16, cy - r - 2, 32, 7, 3)
    fill_edged(ctx, "#FF8FBF", "#D23F78", 1.3)


def body_idol(ctx, f):
    """A shining stage outfit: a frilled dress for her, a sequined jacket and bow tie for him, stars all over."""
    if f:
        for i, (colour, length) in enumerate((("#B08CFF", HIP_Y + 12), ("#FF6FA3", HIP_Y + 6))):
            skirt(ctx, colour, length=length, flare=10 - i * 3)
        shirt(ctx, "#FF8FBF", length=WAIST_Y - 2, sleeves="none")
        for (x0, y0), (x1, y1) in ARMS:
            ctx.new_path()
            ctx.arc(x0, y0, 6.5, 0, 2 * math.pi)
            fill_edged(ctx, "#FFD2E4", "#D23F78", 1.2)
        bow(ctx, CX, WAIST_Y - 4, "#FFE45C", 4.5)
    else:
        trousers(ctx, "#FFFFFF")
        jacket(ctx, "#9A78F2", inner="#FFFFFF", length=WAIST_Y + 4)
        bow(ctx, CX, SHOULDER_Y + 5, "#FFE45C", 4)
    stars_on(ctx, [(38, 80), (62, 76), (44, 92), (58, 90), (36, 108), (64, 106)], "#FFF3A0", 2.6)


def head_idol(ctx, f):
    """A headset with its microphone at the mouth, and a star in the hair."""
    cx, cy, r = HEAD
    ctx.new_path()
    ctx.arc(cx, cy, r + 1.5, math.pi * 1.05, math.pi * 2.02)
    draw.colour(ctx, "#3A3A48")
    ctx.set_line_width(2.6)
    ctx.stroke()
    draw.rounded_rect(ctx, cx + r - 3, cy - 4, 8, 13, 3)
    fill_edged(ctx, "#3A3A48", width=1.2)
    ctx.move_to(cx + r + 1, cy + 6)
    ctx.curve_to(cx + r - 2, cy + 15, cx + 14, cy + 14, cx + 8, cy + 12)
    draw.colour(ctx, "#3A3A48")
    ctx.set_line_width(1.8)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(cx + 7, cy + 12, 2.8, 0, 2 * math.pi)
    fill_edged(ctx, "#3A3A48", width=1)
    draw.star(ctx, cx - 14, cy - r + 4, 7.5, 3.4)
    fill_edged(ctx, "#FFE45C", "#B27A05", 1.3)


def body_doctor(ctx, f):
    """A long white coat open over blue scrubs, a stethoscope round the neck."""
    (skirt(ctx, "#6FB6E8", length=HIP_Y + 10) if f else trousers(ctx, "#6FB6E8"))
    shirt(ctx, "#F8FBFF", length=HIP_Y + 14, sleeves="long", flare=6)
    ctx.new_path()
    ctx.move_to(CX - 8, SHOULDER_Y)
    ctx.line_to(CX, SHOULDER_Y + 12)
    ctx.line_to(CX + 8, SHOULDER_Y)
    ctx.close_path()
    fill_edged(ctx, "#6FB6E8", INK, 1.2)
    ctx.move_to(CX, SHOULDER_Y + 12)
    ctx.line_to(CX, HIP_Y + 14)
    draw.colour(ctx, "#B8C3D6")
    ctx.set_line_width(1.4)
    ctx.stroke()
    # The stethoscope hangs from the neck; its bell rests on the chest.
    ctx.move_to(CX - 10, SHOULDER_Y + 1)
    ctx.curve_to(CX - 14, SHOULDER_Y + 18, CX - 4, SHOULDER_Y + 22, CX - 2, SHOULDER_Y + 24)
    ctx.move_to(CX + 10, SHOULDER_Y + 1)
    ctx.curve_to(CX + 13, SHOULDER_Y + 14, CX + 10, SHOULDER_Y + 19, CX + 9, SHOULDER_Y + 22)
    draw.colour(ctx, "#4A5266")
    ctx.set_line_width(2.2)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(CX - 2, SHOULDER_Y + 26, 3.6, 0, 2 * math.pi)
    fill_edged(ctx, "#D9DEE8", "#4A5266", 1.4)
    draw.rounded_rect(ctx, CX + 5, SHOULDER_Y + 21, 8, 3, 1.5)
    fill_edged(ctx, "#D9DEE8", "#4A5266", 1)
    draw.rounded_rect(ctx, CX + 6, SHOULDER_Y + 28, 9, 9, 2)
    fill_edged(ctx, "#F8FBFF", "#B8C3D6", 1.1)


def head_doctor(ctx, f):
    """The round mirror on a band over the forehead."""
    cx, cy, r = HEAD
    ctx.arc(cx, cy, r + 1, math.pi * 1.06, math.pi * 1.94)
    draw.colour(ctx, "#4A5266")
    ctx.set_line_width(3.5)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(cx - 8, cy - r + 5, 8, 0, 2 * math.pi)
    ctx.set_source(draw.vertical_gradient(cy - r - 3, cy - r + 13, "#FFFFFF", "#AEB8CC"))
    ctx.fill_preserve()
    draw.colour(ctx, "#4A5266")
    ctx.set_line_width(1.8)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(cx - 8, cy - r + 5, 2, 0, 2 * math.pi)
    draw.colour(ctx, "#4A5266")
    ctx.fill()


def body_astronaut(ctx, f):
    """A white spacesuit from neck to boots: a control box on the chest, an orange patch, grey gloves and boots."""
    trousers(ctx, "#F4F5F9", length=ANKLE_Y + 3)
    for a, b in LEG_X:
        draw.rounded_rect(ctx, a - 1, ANKLE_Y - 4, b - a + 2, 9, 3)
        fill_edged(ctx, "#9AA3B5", width=1.4)
    shirt(ctx, "#F4F5F9", length=HIP_Y + 2, sleeves="long", flare=2)
    ctx.rectangle(TORSO_X[0] - 1, WAIST_Y - 1, TORSO_X[1] - TORSO_X[0] + 2, 3)
    draw.colour(ctx, "#9AA3B5")
    ctx.fill()
    draw.rounded_rect(ctx, CX - 9, SHOULDER_Y + 10, 18, 12, 2.5)
    fill_edged(ctx, "#D9DEE8", "#6B7488", 1.3)
    for x, colour in ((CX - 4.5, "#E0453A"), (CX, "#FFD23F"), (CX + 4.5, "#3CCB8E")):
        ctx.new_path()
        ctx.arc(x, SHOULDER_Y + 16, 1.8, 0, 2 * math.pi)
        draw.colour(ctx, colour)
        ctx.fill()
    draw.rounded_rect(ctx, CX - 15, SHOULDER_Y + 3, 6, 5, 1)
    fill_edged(ctx, "#FF9A2E", "#D4660F", 1)
    gloves(ctx, "#9AA3B5")


def head_astronaut(ctx, f):
    """A round glass helmet over the whole head, on a grey neck ring."""
    cx, cy, r = HEAD
    draw.rounded_rect(ctx, cx - 24, cy + r - 6, 48, 9, 4)
    fill_edged(ctx, "#B8C0D0", "#6B7488", 1.4)
    ctx.new_path()
    ctx.arc(cx, cy - 1, r + 7, 0, 2 * math.pi)
    draw.colour(ctx, "#E8F4FF", 0.14)
    ctx.fill_preserve()
    draw.colour(ctx, "#F4F5F9")
    ctx.set_line_width(3.5)
    ctx.stroke_preserve()
    draw.colour(ctx, "#6B7488")
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.arc(cx, cy - 1, r + 1, math.pi * 1.15, math.pi * 1.45)
    draw.colour(ctx, WHITE, 0.85)
    ctx.set_line_width(3)
    ctx.stroke()


UNIFORMS = {
    21: (body_part_timer, head_part_timer),
    22: (body_baker, head_baker),
    23: (body_driver, head_driver),
    24: (body_new_employee, head_new_employee),
    25: (body_teacher, head_teacher),
    26: (body_firefighter, head_firefighter),
    27: (body_patissier, head_patissier),
    28: (body_idol, head_idol),
    29: (body_doctor, head_doctor),
    30: (body_astronaut, head_astronaut),
}


def paint_body(ctx, size, costume, sex):
    wear_body(ctx, costume, sex)


def paint_head(ctx, size, costume, sex):
    wear_head(ctx, costume, sex)


# The part of the figure (x, y, w, h) that a costume's picture in the box holds.
COSTUME_ICON_FRAME = (8, 0, 84, 112)


def paint_costume_icon(ctx, size, costume, sex):
    """The costume as the item box shows it: the clothes on their own, from the hat down to the knees."""
    w, h = size
    shown = COSTUME_ICON_FRAME
    scale = min(w / shown[2], h / shown[3])
    ctx.save()
    ctx.translate((w - shown[2] * scale) / 2 - shown[0] * scale, (h - shown[3] * scale) / 2 - shown[1] * scale)
    ctx.scale(scale, scale)
    # A faint head, so that the clothes read as worn.
    cx, cy, r = HEAD
    ctx.arc(cx, cy, r - 1, 0, 2 * math.pi)
    draw.colour(ctx, "#F3E6D6", 0.9)
    ctx.fill()
    wear_body(ctx, costume, sex)
    ctx.new_path()
    wear_head(ctx, costume, sex)
    ctx.restore()


def costume_ids():
    """The costumes of the catalogue, then the uniforms that the jobs name."""
    items = json.loads((CONTENT / "items.json").read_text(encoding="utf-8"))["items"]
    jobs = json.loads((CONTENT / "jobs.json").read_text(encoding="utf-8"))["jobs"]
    costumes = [item["id"] for item in items if item["type"] == "1"]
    uniforms = sorted({job["itemid"] for job in jobs if job.get("itemid", 0) > 0} - {item["id"] for item in items})
    return costumes + uniforms


def costume_assets():
    """Each costume's clothes and headwear for him and for her, and its picture in the box; the jobs' uniforms are
    among them. Costume 0, the clothes of a player who wears none of these, belongs to the avatar."""
    pictures = []
    for costume in costume_ids():
        for sex in SEXES:
            pictures.append(Drawn(f"item{costume}_body_{sex}.png", FIGURE, paint_body, costume=costume, sex=sex))
            pictures.append(Drawn(f"item{costume}_head_{sex}.png", FIGURE, paint_head, costume=costume, sex=sex))
            pictures.append(Drawn(f"item{costume}_{sex}.png", ITEM_SIZE, paint_costume_icon, costume=costume,
                                  sex=sex))
    return pictures


# ---- Every other item ------------------------------------------------------------------------------------------
#
# An item that an emoji shows as it is named is that emoji; the others are drawn here, in the emoji's manner: soft
# gradients and an edge of a deeper shade, no ink outline.

def shaded(ctx, y0, y1, top, bottom, edge, width=2.2):
    ctx.set_source(draw.vertical_gradient(y0, y1, top, bottom))
    ctx.fill_preserve()
    draw.colour(ctx, edge)
    ctx.set_line_width(width)
    ctx.stroke()


def shine(ctx, x, y, w, h, alpha=0.55):
    draw.rounded_rect(ctx, x, y, w, h, min(w, h) / 2)
    draw.colour(ctx, WHITE, alpha)
    ctx.fill()


def shine_arc(ctx, circle, turns, width, alpha):
    """The light on a round thing: an arc of the circle (x, y, radius) between two angles in half turns."""
    x, y, radius = circle
    ctx.new_path()
    ctx.arc(x, y, radius, math.pi * turns[0], math.pi * turns[1])
    draw.colour(ctx, WHITE, alpha)
    ctx.set_line_width(width)
    ctx.set_line_cap(1)
    ctx.stroke()


def sparkles(ctx, stars, colour):
    """Four-pointed glints, each (x, y, radius)."""
    for x, y, r in stars:
        draw.star(ctx, x, y, r, r * 0.32, points=4)
        draw.colour(ctx, colour)
        ctx.fill()


def paint_geta(ctx, size):
    """A pair of wooden clogs seen from above, their red thongs tied between the toes."""
    for x, y in ((8, 14), (42, 8)):
        w, h = 30, 58
        # The clog's thickness and its teeth show below its top.
        draw.rounded_rect(ctx, x, y + 6, w, h, 12)
        shaded(ctx, y + 6, y + h + 6, "#8A5A30", "#5A3418", "#3A2210", 1.6)
        draw.rounded_rect(ctx, x, y, w, h, 12)
        shaded(ctx, y, y + h, "#F2CF98", "#DDA865", "#A8703F")
        ctx.set_line_width(1)
        draw.colour(ctx, "#C48A4E", 0.6)
        for gx in (x + 8, x + 15, x + 22):
            ctx.move_to(gx, y + 6)
            ctx.curve_to(gx - 2, y + 20, gx + 2, y + 38, gx, y + h - 6)
        ctx.stroke()
        cx, knot = x + w / 2, y + 13
        ctx.new_path()
        ctx.move_to(x + 3, y + 36)
        ctx.curve_to(x + 4, y + 22, cx - 4, knot + 2, cx, knot)
        ctx.curve_to(cx + 4, knot + 2, x + w - 4, y + 22, x + w - 3, y + 36)
        draw.colour(ctx, "#A81E2A")
        ctx.set_line_width(7)
        ctx.stroke_preserve()
        draw.colour(ctx, "#E84A52")
        ctx.set_line_width(4.4)
        ctx.stroke()
        ctx.new_path()
        ctx.arc(cx, knot, 3.6, 0, 2 * math.pi)
        shaded(ctx, knot - 4, knot + 4, "#FF7A80", "#D82E3A", "#A81E2A", 1.4)


def slipper_outline(ctx):
    """A high-heeled slipper, toe to the left."""
    ctx.new_path()
    ctx.move_to(8, 60)
    ctx.curve_to(8, 50, 18, 46, 28, 46)
    ctx.curve_to(38, 46, 46, 42, 54, 30)
    ctx.curve_to(58, 22, 68, 20, 72, 26)
    ctx.line_to(72, 38)
    ctx.line_to(68, 68)
    ctx.line_to(63, 68)
    ctx.line_to(63, 44)
    ctx.curve_to(54, 54, 44, 62, 30, 64)
    ctx.curve_to(20, 66, 8, 66, 8, 60)
    ctx.close_path()


def paint_glass_slipper(ctx, size):
    """A slipper of clear, pale blue glass, with its shine and a sparkle."""
    slipper_outline(ctx)
    shaded(ctx, 20, 68, "#F2FBFF", "#9BD8F2", "#5AAED6", 2.4)
    # The opening, seen from above the heel.
    ctx.new_path()
    ctx.move_to(30, 50)
    ctx.curve_to(40, 48, 50, 40, 57, 30)
    ctx.curve_to(61, 25, 67, 25, 68, 30)
    ctx.curve_to(62, 42, 48, 54, 30, 54)
    ctx.close_path()
    draw.colour(ctx, "#6FC0E6", 0.55)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(14, 56)
    ctx.curve_to(18, 51, 24, 50, 30, 50)
    draw.colour(ctx, WHITE, 0.9)
    ctx.set_line_width(2.6)
    ctx.set_line_cap(1)
    ctx.stroke()
    ctx.move_to(66, 44)
    ctx.line_to(65, 62)
    ctx.stroke()
    sparkles(ctx, ((20, 24, 7), (33, 14, 4.5), (70, 10, 5)), "#7CCBF0")


def paint_rain_boot(ctx, size):
    """A yellow rubber boot standing in a puddle."""
    ctx.save()
    ctx.translate(40, 70)
    ctx.scale(1, 0.22)
    ctx.new_path()
    ctx.arc(0, 0, 34, 0, 2 * math.pi)
    ctx.restore()
    draw.colour(ctx, "#8ECFF2", 0.8)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(22, 10)
    ctx.line_to(50, 10)
    ctx.line_to(50, 46)
    ctx.curve_to(62, 46, 70, 52, 70, 60)
    ctx.line_to(70, 66)
    ctx.line_to(20, 66)
    ctx.line_to(22, 10)
    ctx.close_path()
    shaded(ctx, 10, 66, "#FFE66B", "#FFC21A", "#C48A00")
    draw.rounded_rect(ctx, 18, 62, 54, 7, 3)
    shaded(ctx, 62, 69, "#7A5A3A", "#5A3E24", "#3A2616", 1.6)
    draw.rounded_rect(ctx, 19, 7, 34, 9, 4)
    shaded(ctx, 7, 16, "#FFF1A8", "#FFD84A", "#C48A00", 1.8)
    shine(ctx, 26, 20, 5, 34)
    for x, y in ((8, 30), (62, 22)):
        ctx.new_path()
        ctx.move_to(x, y - 7)
        ctx.curve_to(x + 5, y, x + 4, y + 5, x, y + 5)
        ctx.curve_to(x - 4, y + 5, x - 5, y, x, y - 7)
        draw.colour(ctx, "#43B3F5")
        ctx.fill()


def paint_energy_drink(ctx, size):
    """A small brown bottle of the tonic that keeps one going, a gold cap and its label."""
    draw.rounded_rect(ctx, 31, 6, 18, 10, 2.5)
    shaded(ctx, 6, 16, "#FFE98A", "#E0A800", "#A87A00", 1.8)
    ctx.new_path()
    ctx.move_to(33, 15)
    ctx.line_to(47, 15)
    ctx.curve_to(47, 24, 58, 24, 58, 32)
    ctx.line_to(58, 70)
    ctx.curve_to(58, 74, 56, 75, 52, 75)
    ctx.line_to(28, 75)
    ctx.curve_to(24, 75, 22, 74, 22, 70)
    ctx.line_to(22, 32)
    ctx.curve_to(22, 24, 33, 24, 33, 15)
    ctx.close_path()
    shaded(ctx, 15, 75, "#B8672A", "#6E340E", "#4A2008")
    ctx.rectangle(22, 36, 36, 26)
    draw.colour(ctx, "#FFF4D6")
    ctx.fill()
    ctx.rectangle(22, 40, 36, 18)
    draw.colour(ctx, "#E0453A")
    ctx.fill()
    draw.caption(ctx, "元気", (23, 40, 34, 18), 13, WHITE, "#A81E2A", 1.4)
    shine(ctx, 26, 20, 4, 14, 0.45)
    shine(ctx, 26, 64, 4, 8, 0.35)


def paint_perfume(ctx, size):
    """A round bottle of pink scent with a gold collar, and the bulb that sprays it."""
    # The bulb and its tube, behind the bottle's neck.
    ctx.move_to(44, 22)
    ctx.curve_to(54, 22, 58, 18, 62, 24)
    draw.colour(ctx, "#B27A05")
    ctx.set_line_width(2.2)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(66, 30, 8, 0, 2 * math.pi)
    shaded(ctx, 22, 38, "#FFA8C8", "#E0508A", "#B0306A", 1.6)
    ctx.move_to(68, 38)
    ctx.line_to(70, 48)
    draw.colour(ctx, "#FFD23F")
    ctx.set_line_width(2)
    ctx.stroke()
    draw.rounded_rect(ctx, 30, 12, 16, 8, 2)
    shaded(ctx, 12, 20, "#FFF1A8", "#E0A800", "#A87A00", 1.6)
    draw.rounded_rect(ctx, 27, 19, 22, 8, 2)
    shaded(ctx, 19, 27, "#FFE98A", "#D49A00", "#A87A00", 1.6)
    ctx.new_path()
    ctx.arc(38, 50, 24, 0, 2 * math.pi)
    shaded(ctx, 26, 74, "#FFE3EF", "#FFB3D1", "#D23F78")
    # The scent inside, below its level.
    ctx.save()
    ctx.arc(38, 50, 22, 0, 2 * math.pi)
    ctx.clip()
    ctx.rectangle(10, 52, 60, 30)
    ctx.set_source(draw.vertical_gradient(52, 74, "#FF8FBF", "#F2558F"))
    ctx.fill()
    ctx.restore()
    shine_arc(ctx, (38, 50, 17), (1.1, 1.45), 3.2, 0.85)
    sparkles(ctx, ((12, 20, 5.5), (70, 62, 4.5)), "#FF8FBF")


def paint_cloth(ctx, size):
    """A square of blue cloth with pinked edges, a corner turned over and a row of stitches."""
    ctx.save()
    ctx.translate(40, 41)
    ctx.rotate(-0.12)
    side, tooth = 54, 3.4
    half = side / 2
    corners = ((-half, -half), (half, -half), (half, half - 14), (half - 14, half), (-half, half))
    ctx.new_path()
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        steps = max(1, round(math.hypot(x1 - x0, y1 - y0) / (2 * tooth)))
        nx, ny = (y1 - y0), -(x1 - x0)
        length = math.hypot(nx, ny)
        nx, ny = nx / length * tooth, ny / length * tooth
        for i in range(steps):
            ax, ay = x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps
            bx, by = x0 + (x1 - x0) * (i + 0.5) / steps, y0 + (y1 - y0) * (i + 0.5) / steps
            ctx.line_to(ax, ay)
            ctx.line_to(bx - nx, by - ny)
    ctx.close_path()
    shaded(ctx, -half, half, "#6FB6F0", "#2F78C8", "#1F5A9E")
    # Checks woven in a lighter blue.
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    for x in range(-24, 28, 12):
        ctx.rectangle(x, -half, 4, side)
        ctx.rectangle(-half, x, side, 4)
    draw.colour(ctx, WHITE, 0.18)
    ctx.fill()
    ctx.restore()
    ctx.new_path()
    ctx.move_to(half, half - 14)
    ctx.line_to(half - 14, half)
    ctx.line_to(half - 16, half - 16)
    ctx.close_path()
    shaded(ctx, half - 16, half, "#A8D4F8", "#6FB6F0", "#1F5A9E", 1.8)
    ctx.rectangle(-half + 7, -half + 7, side - 14, side - 14)
    draw.colour(ctx, WHITE, 0.9)
    ctx.set_line_width(1.6)
    ctx.set_dash([3.5, 2.5])
    ctx.stroke()
    ctx.set_dash([])
    ctx.restore()


def paint_wooden_button(ctx, size):
    """A round wooden button with a raised rim and four holes."""
    ctx.new_path()
    ctx.arc(40, 40, 31, 0, 2 * math.pi)
    shaded(ctx, 9, 71, "#E8B27A", "#A8703F", "#7A4A22", 2.4)
    ctx.save()
    ctx.arc(40, 40, 30, 0, 2 * math.pi)
    ctx.clip()
    ctx.set_line_width(1.2)
    draw.colour(ctx, "#8A5A30", 0.35)
    for i, y in enumerate(range(14, 70, 7)):
        ctx.move_to(8, y)
        ctx.curve_to(28, y - 4 + i % 3, 52, y + 4 - i % 2, 72, y)
    ctx.stroke()
    ctx.restore()
    ctx.new_path()
    ctx.arc(40, 40, 22, 0, 2 * math.pi)
    shaded(ctx, 18, 62, "#B97F48", "#D9A066", "#8A5A30", 1.6)
    for dx, dy in ((-7, -7), (7, -7), (-7, 7), (7, 7)):
        ctx.new_path()
        ctx.arc(40 + dx, 40 + dy, 3.8, 0, 2 * math.pi)
        draw.colour(ctx, "#5A3418")
        ctx.fill()
    shine_arc(ctx, (40, 40, 27), (1.1, 1.4), 3, 0.5)


# Each item's picture: an emoji or a painter of this module.
ITEM_LOOKS = {
    101: "👟", 102: paint_geta, 103: paint_glass_slipper, 104: paint_rain_boot, 105: "🛼",
    201: "🎫", 202: paint_energy_drink, 203: "📘", 204: paint_perfume, 205: "🪶", 206: "🎁",
    301: paint_cloth, 302: "🎀", 303: "🧶", 304: paint_wooden_button, 305: "🌟",
}
# What using an item looks like in the result window.
USE_EMOJI = {201: "🎯", 202: "💪", 203: "💡", 204: "💖", 205: "🚀", 206: "🌈"}


def item_picture(item_id):
    look = ITEM_LOOKS[item_id]
    name = f"item{item_id}.png"
    if isinstance(look, str):
        return EmojiPicture(name, ITEM_SIZE, look, emoji_scale=0.8)
    return Drawn(name, ITEM_SIZE, look)


def item_assets():
    items = json.loads((CONTENT / "items.json").read_text(encoding="utf-8"))["items"]
    pictures = []
    for item in items:
        if item["type"] == "1":
            continue
        pictures.append(item_picture(item["id"]))
        if item["type"] == "6":
            # 60 high, so that the stat changes 36 below its centre stay clear of it.
            pictures.append(EmojiPicture(f"itemuse_image_result{item['id']}.png", (60, 60), USE_EMOJI[item["id"]],
                                         plate="yellow"))
    return pictures


# ---- The tutorial ----------------------------------------------------------------------------------------------

# Where on the screen each page points (lower-left x, y, width, height, in design points), its words, where its
# words stand, and whether the player's avatar guides it. Pages 10 and 13 carry an OK button of their own.
OK_LOW, OK_RIGHT, OK_FAR = (204, 15), (305, 75), (295, 5)
TUTORIAL = {
    1: dict(hole=None, text="アイテムボックスへようこそ！\nここでは、持っているアイテムを使ったり、売ったり、着たりできるよ。",
            panel=(70, 70, 340, 150)),
    2: dict(hole=None, text="アイテムどうしを組み合わせると、新しいアイテムが作れるよ。\nこれを「合成」というんだ。",
            panel=(150, 70, 300, 150), guide=True),
    3: dict(hole=(4, 40, 196, 236), text="左には、選んだアイテムの\nくわしい説明が出るよ。\nいまは「Tシャツ」を\n選んでいるね。",
            panel=(230, 110, 230, 140), arrow=((232, 180), (203, 180))),
    4: dict(hole=(130, 0, 72, 48), text="このTシャツは合成に使えるよ。\n「合成」ボタンを押してみよう！",
            panel=(170, 110, 290, 100), arrow=((220, 110), (178, 44))),
    5: dict(hole=None, text="ここは合成の画面。\n選んだアイテムと材料を組み合わせて、\n新しいアイテムを作るよ。",
            panel=(70, 70, 340, 150)),
    6: dict(hole=(226, 50, 232, 240), text="ボックスの中で明るく見えるのが、\n合成に使う材料だよ。",
            panel=(10, 120, 210, 110), arrow=((196, 170), (236, 170))),
    7: dict(hole=(30, 170, 160, 80), text="上にならんでいるのが必要な材料。\n足りないものは暗く表示されるよ。",
            panel=(200, 110, 270, 100), arrow=((210, 190), (176, 205))),
    8: dict(hole=(0, 212, 56, 54), text="「合成後」ボタンで、\nできあがるアイテムを見られるよ。",
            panel=(130, 110, 300, 100), arrow=((140, 190), (58, 232))),
    9: dict(hole=(0, 212, 56, 54), text="「合成後」ボタンを\n押してみよう！", panel=(130, 120, 250, 80),
            arrow=((140, 170), (58, 228))),
    10: dict(hole=(12, 92, 196, 148), text="これが、できあがるアイテム。\nまだ持っていないものは、\n黒いかげで表示されるよ。",
             panel=(230, 120, 240, 130)),
    11: dict(hole=(130, 0, 76, 50), text="このアイテムには、別のレシピもあるよ。\n「つぎへ」を押してみよう。",
             panel=(140, 110, 300, 90), arrow=((200, 110), (172, 50))),
    12: dict(hole=(0, 212, 56, 54), text="このレシピでできるものも\n見てみよう。「合成後」を押してね。",
             panel=(130, 120, 270, 90), arrow=((140, 170), (58, 228))),
    13: dict(hole=(12, 92, 196, 148), text="材料がそろっていないと、\n合成はできないんだ。",
             panel=(230, 120, 240, 110)),
    14: dict(hole=(60, 0, 80, 50), text="では、最初のレシピで合成しよう！\n「合成する」を押してね。",
             panel=(140, 100, 300, 90), arrow=((180, 100), (110, 50))),
    15: dict(hole=None, text="合成成功！\n新しいアイテムは、ボックスの先頭に入ったよ。", panel=(150, 70, 300, 150),
             guide=True),
    16: dict(hole=None, text="服やくつは「きせかえルーム」で着がえられるよ。\nいろいろ組み合わせて楽しんでね！",
             panel=(150, 70, 300, 150), guide=True),
}
GUIDE_FACE = {"m": "👦", "f": "👧", None: "🐻"}


def paint_tutorial(ctx, size, page, sex):
    """A page over its screen: dim all round, clear where the control it talks of lies, with its words."""
    w, h = size
    layout = TUTORIAL[page]
    ctx.rectangle(0, 0, w, h)
    if layout["hole"]:
        hx, hy, hw, hh = design_rect(*layout["hole"])
        ctx.new_sub_path()
        draw.rounded_rect(ctx, hx, hy, hw, hh, 10)
        ctx.set_fill_rule(1)
    draw.colour(ctx, "#2A1A10", 0.5)
    ctx.fill()
    ctx.set_fill_rule(0)
    if layout["hole"]:
        draw.rounded_rect(ctx, hx, hy, hw, hh, 10)
        draw.colour(ctx, "#FFE45C")
        ctx.set_line_width(3)
        ctx.set_dash([7, 4])
        ctx.stroke()
        ctx.set_dash([])
    if layout.get("arrow"):
        (x0, y0), (x1, y1) = layout["arrow"]
        arrow_shape(ctx, x0, H - y0, x1, H - y1)
        draw.colour(ctx, "#FF6FA3")
        ctx.fill_preserve()
        draw.colour(ctx, WHITE)
        ctx.set_line_width(2)
        ctx.stroke()
    px, py, pw, ph = design_rect(*layout["panel"])
    board(ctx, px, py, pw, ph, radius=16, fill_style="note")
    guide = GUIDE_FACE[sex if layout.get("guide") else None]
    face = 34 if layout.get("guide") else 26
    draw.emoji(ctx, guide, (px + 12 + face / 2, py + 12 + face / 2), face)
    draw.paragraph(ctx, layout["text"], (px + face + 18, py + 10, pw - face - 28, ph - 20), 13, INK, bold=True)
    ribbon = f"{page}/16"
    draw.caption(ctx, ribbon, (px + pw - 46, py + ph - 20, 40, 16), 11, WHITE, "#D4660F", 1.5)


def tutorial_assets():
    pictures = []
    for page, layout in TUTORIAL.items():
        if layout.get("guide"):
            for sex in SEXES:
                pictures.append(Drawn(f"tutorial_itemmix{page}_{sex}.png", (W, H), paint_tutorial, page=page,
                                      sex=sex))
        else:
            pictures.append(Drawn(f"tutorial_itemmix{page}.png", (W, H), paint_tutorial, page=page, sex=None))
    return pictures


def assets():
    return (screen_assets() + window_assets() + mix_assets() + room_trophy_assets() + trophy_assets()
            + costume_assets() + item_assets() + tutorial_assets())
