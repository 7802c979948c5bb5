"""The shops and the gachas: the shop menu, the coin shop and its purchase popup, the exchange shop, both gachas
with their show and result list, and the gacha tutorial.

Rows of the two shops draw no name or price of their own in the game, so their pictures are made here from the
catalogue (content/shops.json and content/items.json). The windows leave room where the game writes its numbers:
each window below says which screen point lands where in its picture."""

import json
import math
from pathlib import Path

from kit import Animation, Button, Caption, DigitStrip, Key, Panel, Picture, Section, Track
from kit import draw
from kit.palette import INK, PAPER, STYLES, WHITE, mix

# Bump when a drawing below changes, so that its pictures are made again.
LOOK = 9

CONTENT = Path(__file__).resolve().parents[2] / "content"


def catalogue(name):
    return json.loads((CONTENT / f"{name}.json").read_text(encoding="utf-8"))


# What each exchange entry shows; an entry the table misses shows a present.
EXCHANGE_EMOJI = {"loveticket": "💌", "itemmax": "📦"}
ITEM_EMOJI = {3: "🥼", 4: "👗", 102: "🩴", 103: "👠", 201: "🎟️", 202: "🧃"}


def exchange_emoji(entry):
    for key, symbol in EXCHANGE_EMOJI.items():
        if key in entry:
            return symbol
    return ITEM_EMOJI.get(entry.get("itemid"), "🎁")


def board(ctx, box, body, edge, radius=14, line=3.0, shadow=True):
    """A padded board: a rounded body shading downwards, its edge, and a dashed line inside."""
    if shadow:
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *box, radius), offset=3)
    draw.rounded_rect(ctx, *box, radius)
    ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], body[0], body[1]))
    ctx.fill_preserve()
    draw.colour(ctx, edge)
    ctx.set_line_width(line)
    ctx.stroke()
    inset = line + 3
    draw.rounded_rect(ctx, box[0] + inset, box[1] + inset, box[2] - 2 * inset, box[3] - 2 * inset,
                      max(2, radius - inset))
    draw.colour(ctx, mix(edge, WHITE, 0.5), 0.85)
    ctx.set_line_width(1.2)
    ctx.set_dash([5, 4])
    ctx.stroke()
    ctx.set_dash([])


def tab(ctx, text, centre_x, top, width, style_name, size=15):
    s = STYLES[style_name]
    box = (centre_x - width / 2, top, width, 26)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *box, 13), offset=2)
    draw.rounded_rect(ctx, *box, 13)
    ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.2)
    ctx.stroke()
    draw.caption(ctx, text, (box[0] + 6, box[1] + 2, box[2] - 12, box[3] - 4), size, WHITE, s.edge, 2)


def write(ctx, text, centre, size, colour=INK, width=None, bold=True):
    """Dark writing centred on a point, shrunk to the width when one is given."""
    w = width or 400
    draw.caption(ctx, text, (centre[0] - w / 2, centre[1] - size, w, size * 2), size, colour, bold=bold,
                 shrink=width is not None)


def write_left(ctx, text, left, centre_y, size, colour=INK):
    """Writing that starts at `left`."""
    w, _ = draw.text_extent(ctx, text, size)
    draw.caption(ctx, text, (left, centre_y - size, w + 2, size * 2), size, colour, shrink=False)


def write_right(ctx, text, right, centre_y, size, colour=INK):
    """Writing that ends at `right`, as the labels before the game's right-aligned numbers do."""
    w, _ = draw.text_extent(ctx, text, size)
    draw.caption(ctx, text, (right - w - 2, centre_y - size, w + 2, size * 2), size, colour, shrink=False)


def slot(ctx, box, colour="#FFFFFF"):
    """The light well in which the game draws a number."""
    draw.rounded_rect(ctx, *box, box[3] / 2)
    draw.colour(ctx, colour, 0.95)
    ctx.fill_preserve()
    draw.colour(ctx, mix(STYLES["cream"].edge, WHITE, 0.3))
    ctx.set_line_width(1.2)
    ctx.stroke()


class Drawing(Picture):
    """A picture drawn by a function of the module, which takes the context and the size."""

    def __init__(self, name, size, painter, *args):
        super().__init__(name, size)
        self.painter = painter.__name__
        self.args = args
        self.look = LOOK

    def draw(self, ctx):
        globals()[self.painter](ctx, self.size, *self.args)


# ---- Backgrounds

def paint_backdrop(ctx, size, top, bottom, pattern, title=None, title_style="orange", list_box=None):
    """A full-screen backdrop: a soft gradient, a scatter of its emoji, a title band, and a board for a list."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, top, bottom))
    ctx.fill()
    for i in range(14):
        x = 18 + (i * 71) % 460
        y = 52 + (i * 47) % 250
        ctx.save()
        ctx.push_group()
        draw.emoji(ctx, pattern[i % len(pattern)], (x, y), 16)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.18)
        ctx.restore()
    if title:
        s = STYLES[title_style]
        ctx.rectangle(0, 0, w, 40)
        ctx.set_source(draw.vertical_gradient(0, 40, s.top, s.bottom))
        ctx.fill()
        ctx.rectangle(0, 39, w, 3)
        draw.colour(ctx, s.edge)
        ctx.fill()
        draw.caption(ctx, title, (150, 4, 180, 32), 20, WHITE, s.edge, 2.4, shadow=True)
    if list_box:
        board(ctx, list_box, (PAPER, mix(PAPER, top, 0.5)), STYLES["cream"].edge, radius=12)


def paint_awning(ctx, size):
    """The shop menu: a shop front with a striped awning over two doors."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, "#FFF3DA", "#FFD9A8"))
    ctx.fill()
    for i in range(12):
        ctx.rectangle(i * 40, 0, 40, 44)
        draw.colour(ctx, STYLES["red"].bottom if i % 2 == 0 else WHITE)
        ctx.fill()
    for i in range(12):
        ctx.arc(i * 40 + 20, 44, 20, 0, math.pi)
        draw.colour(ctx, STYLES["red"].bottom if i % 2 == 0 else WHITE)
        ctx.fill()
    ctx.rectangle(0, 270, w, 50)
    ctx.set_source(draw.vertical_gradient(270, 320, "#E7B27A", "#C98D52"))
    ctx.fill()
    for x in (40, 440):
        draw.emoji(ctx, "🪴", (x, 250), 34)
    # On the floor, below the gap between the two doors, which is narrower than the bags.
    draw.emoji(ctx, "🛍️", (240, 292), 26)


# ---- Rows

def paint_coin_row(ctx, size, name, description, price, coins, extra):
    """A coin pack of the coin shop; the buy button lies on its right, from x 352."""
    w, h = size
    board(ctx, (1.5, 1.5, w - 3, h - 5), ("#FFFFFF", "#FFF3D2"), STYLES["yellow"].edge, radius=12, line=2.5,
          shadow=False)
    stack = min(5, 1 + coins // 1000)
    for i in range(stack):
        draw.emoji(ctx, "🪙", (24 + i * 3, h / 2 - 2 - i * 2), 28)
    write_left(ctx, name, 58, 17, 15)
    write_left(ctx, description, 58, 37, 10, mix(INK, WHITE, 0.25))
    if extra:
        badge = (206, 8, 62, 18)
        draw.rounded_rect(ctx, *badge, 9)
        draw.colour(ctx, STYLES["pink"].bottom)
        ctx.fill()
        draw.caption(ctx, f"+{extra}枚", badge, 11, WHITE, STYLES["pink"].edge, 1.4)
    write_right(ctx, f"¥{price:,}", 342, h / 2 - 1, 17, STYLES["red"].edge)


def paint_coin_note(ctx, size):
    w, h = size
    board(ctx, (1.5, 1.5, w - 3, h - 5), ("#FFFFFF", "#FFF8E6"), STYLES["note"].edge, radius=12, line=2,
          shadow=False)
    write(ctx, "ご購入の前に", (w / 2, 17), 12, STYLES["orange"].edge)
    draw.paragraph(ctx, "※購入したコインは、ガチャやアイテムショップで使えます。\n"
                        "※購入したコインの払い戻しはできません。\n"
                        "※通信が切れても、購入したコインは次の起動でお届けします。\n"
                        "※未成年の方は、保護者の方の同意を得てから購入してください。",
                   (16, 30, w - 32, h - 40), 10.5, INK)


def paint_exchange_row(ctx, size, name, description, price):
    """An entry of the exchange shop; its picture button lies at (4, 6), the buy button at (356, 69). The row
    stands at screen x 8, so its board stops as far from the screen's right edge."""
    w, h = size
    board(ctx, (1.5, 1.5, w - 9, h - 5), ("#FFFFFF", "#F3FBFF"), STYLES["sky"].edge, radius=14, line=2.5,
          shadow=False)
    write_left(ctx, name, 120, 24, 16)
    draw.paragraph(ctx, description, (118, 40, 226, 56), 11, mix(INK, WHITE, 0.2))
    slot(ctx, (356, 62, 90, 26), "#FFF8DD")
    draw.emoji(ctx, "🪙", (372, 75), 17)
    write_right(ctx, f"{price}", 436, 75, 15, STYLES["orange"].edge)


def paint_exchange_icon(ctx, size, symbol):
    """The entry's picture, a button that opens its description."""
    w, h = size
    board(ctx, (2, 2, w - 4, h - 6), ("#FFFDF5", "#FFEFD0"), STYLES["cream"].edge, radius=16, line=2.5,
          shadow=True)
    draw.emoji(ctx, symbol, (w / 2, h / 2 - 8), 56)
    mark = (w / 2 - 34, h - 27, 68, 18)
    draw.rounded_rect(ctx, *mark, 9)
    draw.colour(ctx, STYLES["sky"].bottom)
    ctx.fill()
    draw.caption(ctx, "？ くわしく", mark, 10, WHITE, STYLES["sky"].edge, 1.4)


def paint_exchange_detail(ctx, size, name, description, price, symbol):
    """The description of an entry over the whole shop; its back button lies at the bottom, from y 40."""
    w, h = size
    board(ctx, (3, 14, w - 6, h - 20), ("#FFFFFF", "#FFF6E0"), STYLES["sky"].edge, radius=18)
    tab(ctx, name, w / 2, 1, min(w - 60, 40 + 17 * len(name)), "sky", 15)
    draw.emoji(ctx, symbol, (w / 2, 78), 60)
    draw.paragraph(ctx, description, (34, 116, w - 68, 44), 13, INK)
    slot(ctx, (w / 2 - 70, 166, 140, 26), "#FFF8DD")
    draw.emoji(ctx, "🪙", (w / 2 - 50, 179), 17)
    write(ctx, f"{price} コイン", (w / 2 + 8, 179), 14, STYLES["orange"].edge)


# ---- Windows

def window(ctx, size, title, style_name="orange"):
    w, h = size
    board(ctx, (3, 14, w - 6, h - 20), ("#FFFFFF", "#FFF5DF"), STYLES[style_name].edge, radius=16)
    tab(ctx, title, w / 2, 1, min(w - 60, 40 + 17 * len(title)), style_name)


def paint_purchase_window(ctx, size):
    """The purchase popup: the pack's line at y 50, the coins ending at x 225 on y 85. It asks nothing in words: a
    refusal leaves it with only its close button, and its reason in the pack's line."""
    window(ctx, size, "コインの購入")
    slot(ctx, (150, 73, 84, 24))
    write_right(ctx, "所持コイン", 144, 85, 13)
    write_left(ctx, "枚", 238, 85, 13)


def paint_done_window(ctx, size):
    """Coins before and after, ending at x 197 and 270 on y 105. Both stand right of the middle, so their label
    goes before them on the same line, and the whole line is centred."""
    window(ctx, size, "ありがとうございます！", "pink")
    write_right(ctx, "所持コイン", 124, 105, 13)
    slot(ctx, (128, 93, 76, 24))
    slot(ctx, (220, 93, 58, 24), "#FFF3C4")
    write(ctx, "▶", (212, 105), 12, STYLES["pink"].edge)
    write_left(ctx, "枚", 282, 105, 13)


def paint_exchange_window(ctx, size):
    """Enough coins: the name at y 50, the price centred on x 60 and the coins ending at x 282, both on y 85."""
    window(ctx, size, "アイテムの交換", "sky")
    write(ctx, "ひつようコイン", (60, 68), 10, mix(INK, WHITE, 0.2))
    slot(ctx, (24, 74, 72, 24), "#FFF8DD")
    write(ctx, "▶", (116, 85), 12, STYLES["sky"].edge)
    write_right(ctx, "所持コイン", 212, 85, 12)
    slot(ctx, (214, 73, 72, 24))
    write_left(ctx, "枚", 290, 85, 12)


def paint_short_window(ctx, size):
    """Too few coins: the price centred on x 85 and the coins ending at x 275, both on y 85."""
    window(ctx, size, "コインが足りません", "red")
    write(ctx, "ひつようコイン", (85, 64), 10, mix(INK, WHITE, 0.2))
    slot(ctx, (49, 73, 72, 24), "#FFF8DD")
    write(ctx, "所持コイン", (240, 64), 10, mix(INK, WHITE, 0.2))
    slot(ctx, (206, 73, 72, 24))
    write_left(ctx, "枚", 280, 85, 12)
    write(ctx, "コインを購入しますか？", (size[0] / 2, 130), 14)


def paint_balance_window(ctx, size):
    """The coin balance, from screen (70, 63): both counts end at x 208, on y 80 and 110; a tap anywhere closes
    it. The close mark at screen (108, 243) sits on the frame's top-left corner."""
    window(ctx, size, "コインの内訳", "yellow")
    for y, label in ((80, "購入したコイン"), (110, "もらったコイン")):
        write_right(ctx, label, 134, y, 12)
        slot(ctx, (138, y - 12, 74, 24))
        write_left(ctx, "枚", 216, y, 12)
    write(ctx, "タップでとじる", (size[0] / 2, 148), 10, mix(INK, WHITE, 0.35))


def paint_gacha_short(ctx, size, kind):
    """The shortage popup, from screen (75, 51): price and balance centred on x 72 and 248, y 85 (coins), or on
    x 56 and 260, y 105 (points). The close mark at screen (115, 225) sits on the frame's top-left corner."""
    coin = kind == "coin"
    window(ctx, size, "コインが足りません" if coin else "ポイントが足りません", "orange" if coin else "mint")
    price_x, balance_x, y = (72, 248, 85) if coin else (56, 260, 105)
    unit = "コイン" if coin else "ポイント"
    write(ctx, "ひつよう", (price_x, y - 20), 10, mix(INK, WHITE, 0.2))
    slot(ctx, (price_x - 30, y - 12, 60, 24), "#FFF8DD")
    write(ctx, "いま", (balance_x, y - 20), 10, mix(INK, WHITE, 0.2))
    slot(ctx, (balance_x - 30, y - 12, 60, 24))
    write(ctx, unit, ((price_x + balance_x) / 2, y), 12)
    if coin:
        write(ctx, "コインを購入しますか？", (size[0] / 2, 130), 13)
    else:
        write(ctx, "ボードをすすむとポイントがたまるよ", (size[0] / 2, 138), 11)
        write(ctx, "タップでとじる", (size[0] / 2, 158), 10, mix(INK, WHITE, 0.35))


# ---- Gacha pages

def paint_memo_small(ctx, size, title, unit, style_name):
    """The price note of the gacha list: the price centred on x 57, y 43."""
    w, h = size
    board(ctx, (1.5, 1.5, w - 3, h - 5), ("#FFFFFF", mix(STYLES[style_name].top, WHITE, 0.6)),
          STYLES[style_name].edge, radius=10, line=2, shadow=False)
    write(ctx, title, (w / 2, 15), 11, STYLES[style_name].edge)
    write(ctx, "1回", (24, 43), 12)
    slot(ctx, (38, 32, 38, 22))
    # Small enough that "ポイント" ends well inside the border.
    write_left(ctx, unit, 79, 43, 10)


def paint_memo(ctx, size, unit, style_name, pack_row, pack_label, balance_label, count_right, balance_right):
    """The counts of a gacha page: prices and draws affordable on rows 21 and 41, the balance on 61 after its
    label, which ends at `balance_right`. Its board starts a little below the picture's top, clear of the line
    of prices that the coin page shows just above it."""
    w, h = size
    board(ctx, (1.5, 7, w - 3, h - 10.5), ("#FFFFFF", mix(STYLES[style_name].top, WHITE, 0.65)),
          STYLES[style_name].edge, radius=10, line=2, shadow=False)
    price_right, can_right = count_right
    rows = [(21, "1回")] + ([(41, pack_label)] if pack_row else [])
    for y, label in rows:
        if label:
            write_right(ctx, label, price_right - 52, y, 11)
        slot(ctx, (price_right - 48, y - 9, 50, 18))
        write_left(ctx, unit, price_right + 4, y, 10)
        slot(ctx, (can_right - 34, y - 9, 36, 18), "#FFF8DD")
        write_left(ctx, "回ひける", can_right + 4, y, 10)
    if pack_row and not pack_label:
        # The game writes the pack's size, ending at x 34, before this.
        write_left(ctx, "回", 36, 41, 11)
    if not pack_row:
        write(ctx, "20ポイントからまとめてひけるよ", (w / 2, 41), 10, mix(INK, WHITE, 0.3))
    write_right(ctx, balance_label, balance_right, 61, 11)


def paint_gacha_button(ctx, size, title, line, style_name, symbol):
    """A big draw button: an emoji, the title and its price line."""
    s = STYLES[style_name]
    w, h = size
    body = (2, 2, w - 4, h - 8)
    draw.rounded_rect(ctx, body[0], body[1] + 4, body[2], body[3], 18)
    draw.colour(ctx, s.edge)
    ctx.fill()
    draw.rounded_rect(ctx, *body, 18)
    ctx.set_source(draw.vertical_gradient(body[1], body[1] + body[3], s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.rounded_rect(ctx, body[0] + 5, body[1] + 4, body[2] - 10, body[3] * 0.4, 12)
    draw.colour(ctx, WHITE, 0.3)
    ctx.fill()
    draw.emoji(ctx, symbol, (w / 2, body[1] + body[3] * 0.34), body[3] * 0.42)
    draw.caption(ctx, title, (8, body[3] * 0.6, w - 16, body[3] * 0.24), 17, WHITE, s.edge, 2.2, shadow=True)
    draw.caption(ctx, line, (8, body[3] * 0.82, w - 16, body[3] * 0.17), 10, WHITE, s.edge, 1.5)


def paint_balloon(ctx, size, text, style_name):
    """A speech balloon whose tail points right, to the button beside it."""
    s = STYLES[style_name]
    w, h = size
    body = (2, 2, w - 14, h - 8)
    draw.rounded_rect(ctx, *body, 14)
    ctx.move_to(body[0] + body[2] - 2, body[1] + body[3] * 0.55)
    ctx.line_to(w - 2, body[1] + body[3] * 0.85)
    ctx.line_to(body[0] + body[2] - 14, body[1] + body[3] - 1)
    ctx.close_path()
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2)
    ctx.stroke()
    draw.paragraph(ctx, text, (body[0] + 6, body[1] + 4, body[2] - 12, body[3] - 8), 11, INK, bold=True)


# ---- The result list

def paint_dots(ctx, size, colour):
    w, h = size
    for row in range(0, int(h // 20) + 1):
        for col in range(0, int(w // 20) + 1):
            x = col * 20 + (10 if row % 2 else 0)
            ctx.arc(x, row * 20 + 10, 2.4, 0, 2 * math.pi)
            draw.colour(ctx, colour, 0.55)
            ctx.fill()


def paint_result_back(ctx, size, top, bottom):
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, top, bottom))
    ctx.fill()
    for i in range(16):
        angle = i * math.pi / 8
        ctx.move_to(w / 2, h / 2)
        ctx.arc(w / 2, h / 2, 420, angle, angle + math.pi / 16)
        ctx.close_path()
        draw.colour(ctx, WHITE, 0.12)
        ctx.fill()


def paint_result_frame(ctx, size, style_name):
    """A border round the result list; its middle is clear, so the dots show through."""
    s = STYLES[style_name]
    w, h = size
    ctx.rectangle(0, 0, w, h)
    # The cards stand from 52 to 284 above the bottom; the caption blinks at 25.
    inner = (8, 30, w - 16, h - 70)
    ctx.rectangle(inner[0], inner[1], inner[2], inner[3])
    ctx.set_fill_rule(1)  # even-odd: the frame only
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill()
    ctx.set_fill_rule(0)
    draw.rounded_rect(ctx, *inner, 8)
    draw.colour(ctx, s.edge)
    ctx.set_line_width(3)
    ctx.stroke()
    draw.caption(ctx, "ゲットしたアイテム", (150, 2, 180, 26), 16, WHITE, s.edge, 2.0, shadow=True)


def paint_tap_note(ctx, size, text, style_name):
    """A line that blinks on the coloured band under a frame: dark writing on a light pill, so that it reads on a
    band of its own colour."""
    s = STYLES[style_name]
    w, h = size
    text_w, _ = draw.text_extent(ctx, text, h * 0.62)
    pill_w = min(w - 3, text_w + 30)
    pill = ((w - pill_w) / 2, 1.5, pill_w, h - 4)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *pill, pill[3] / 2), offset=1.5)
    draw.rounded_rect(ctx, *pill, pill[3] / 2)
    ctx.set_source(draw.vertical_gradient(pill[1], pill[1] + pill[3], WHITE, PAPER))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw.caption(ctx, text, (pill[0] + 10, pill[1], pill[2] - 20, pill[3]), h * 0.62, s.edge)


RARITY_STYLE = {1: "grey", 2: "sky", 3: "mint", 4: "purple", 5: "yellow"}


def paint_rarity_frame(ctx, size, stars):
    """The card of one result: the item stands in its middle, the rarity caption at its foot."""
    s = STYLES[RARITY_STYLE[stars]]
    w, h = size
    body = (2, 2, w - 4, h - 5)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *body, 12), offset=2.5)
    draw.rounded_rect(ctx, *body, 12)
    ctx.set_source(draw.vertical_gradient(body[1], body[1] + body[3], WHITE, mix(s.top, WHITE, 0.35)))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(3)
    ctx.stroke()
    # The stars line up from the top-right corner: a new item's badge turns on the top-left one.
    for i in range(stars):
        x = w - 13 - (stars - 1 - i) * 11.5
        draw.star(ctx, x, 13, 5.5, 2.4)
        draw.colour(ctx, STYLES["yellow"].bottom)
        ctx.fill_preserve()
        draw.colour(ctx, STYLES["yellow"].edge)
        ctx.set_line_width(1)
        ctx.stroke()
    # The ribbon on which the game writes the rarity, at the card's foot.
    draw.rounded_rect(ctx, 6, h - 16, w - 12, 14, 7)
    draw.colour(ctx, s.bottom)
    ctx.fill()


def paint_new_back(ctx, size):
    w, h = size
    draw.star(ctx, w / 2, h / 2, w / 2 - 1, w / 2 - 7, points=12)
    draw.colour(ctx, STYLES["red"].bottom)
    ctx.fill_preserve()
    draw.colour(ctx, WHITE)
    ctx.set_line_width(1.5)
    ctx.stroke()


# ---- The gacha tutorial

def paint_tutorial(ctx, size, text, target, box_y, ok):
    """A page of the tutorial: dim round the button it points at, a speech board, and a finger."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    if target:
        ctx.arc(target[0], target[1], target[2], 0, 2 * math.pi)
        ctx.set_fill_rule(1)
    draw.colour(ctx, "#3B2418", 0.45)
    ctx.fill()
    ctx.set_fill_rule(0)
    if target:
        ctx.arc(target[0], target[1], target[2], 0, 2 * math.pi)
        draw.colour(ctx, STYLES["yellow"].bottom)
        ctx.set_line_width(3)
        ctx.set_dash([7, 4])
        ctx.stroke()
        ctx.set_dash([])
    box = (60, box_y, 360, 96)
    board(ctx, box, ("#FFFFFF", "#FFF4DA"), STYLES["orange"].edge, radius=18)
    draw.emoji(ctx, "🧑‍🏫", (box[0] + 34, box[1] + box[3] / 2), 42)
    draw.paragraph(ctx, text, (box[0] + 66, box[1] + 10, box[2] - 80, box[3] - 20), 13, INK, bold=True)
    if target:
        fx, fy = target[0], target[1] + target[2] + 18
        if fy > h - 20:
            fy = target[1] - target[2] - 18
        draw.emoji(ctx, "👆" if fy > target[1] else "👇", (fx, fy), 30)
    if ok:
        write(ctx, "▼", (240, h - 62), 12, STYLES["orange"].edge)


TUTORIAL = [
    # Over the board and its menu, which stays closed.
    ("ガチャのひきかたを教えるね！\nはじめての1回は、コインがなくても\nタダでひけるよ。", None, 110, True),
    ("ガチャでは、服や靴などの\nアイテムがもらえるよ。\nレアなアイテムも出るかも！", None, 110, True),
    # The menu opens; its gacha button lies at the panel's x 405, y 230.
    ("メニューの「ガチャ」をタップしてね。", (440, 70, 34), 150, False),
    # Over the gacha list.
    ("ガチャは2しゅるい。\nコインでひくガチャと、\nポイントでひくガチャがあるよ。", None, 60, True),
    ("「コインガチャ」をタップしてね。", (170, 245, 52), 40, False),
    ("「1回ひく」をタップしてね。\n今回はタダでひけるよ！", (170, 248, 50), 40, False),
    ("おめでとう！\nひいたアイテムは\nアイテムボックスに入っているよ。", None, 80, True),
]


# ---- The gacha show

def show(kind):
    """gacha_coingacha.sam or gacha_pointgacha.sam: the machine turns, a capsule drops and opens (the sound comes at
    2.39 s of "start"), stars of the rarity burst, and the result holds on its loop while the item is shown."""
    coin = kind == "coin"
    style_name = "orange" if coin else "mint"
    s = STYLES[style_name]
    prefix = f"gacha_anim_{kind}_"
    names = {part: f"{prefix}{part}.png" for part in
             ("back", "machine", "capsule_top", "capsule_bottom", "flash", "rays", "star_w", "star_b", "star_g", "sparkle",
              "new", "banner1", "banner2", "banner3", "banner4")}
    images = [
        Drawing(names["back"], (480, 320), paint_show_back, style_name),
        Drawing(names["machine"], (170, 210), paint_machine, style_name),
        Drawing(names["capsule_top"], (64, 34), paint_capsule, style_name, True),
        Drawing(names["capsule_bottom"], (64, 34), paint_capsule, "cream", False),
        Drawing(names["flash"], (200, 200), paint_flash),
        Drawing(names["rays"], (420, 420), paint_rays, s.top),
        Drawing(names["star_w"], (34, 34), paint_star, "#FFFFFF"),
        Drawing(names["star_b"], (34, 34), paint_star, STYLES["sky"].top),
        Drawing(names["star_g"], (40, 40), paint_star, STYLES["yellow"].bottom),
        Drawing(names["sparkle"], (24, 24), paint_sparkle),
        Caption(names["new"], (90, 34), "NEW!", style="red"),
    ] + [Drawing(names[f"banner{n}"], (220, 44), paint_banner, n) for n in range(1, 5)]
    fps = 24

    # Every section lies on the show's own backdrop, which hides the page beneath.
    def backdrop(fade_in=False):
        keys = [Key(0, opacity=0), Key(6, opacity=255)] if fade_in else [Key(0, opacity=255)]
        return Track(names["back"], keys)

    start = Section("start", 72, [
        backdrop(fade_in=True),
        # The machine comes in, shakes, and a capsule drops out; it cracks open at frame 57 (2.39 s).
        Track(names["machine"], [Key(0, pos=(0, 20), scale=0.6, opacity=0), Key(8, scale=1.0, opacity=255, ease="out"),
                                 Key(20, rotation=0), Key(24, rotation=-6), Key(28, rotation=6), Key(32, rotation=-6),
                                 Key(36, rotation=0), Key(44, pos=(0, 20)), Key(52, pos=(0, 40), opacity=0)]),
        Track(names["capsule_top"], [Key(36, pos=(0, -40), opacity=0), Key(38, opacity=255),
                                     Key(46, pos=(0, -10), ease="in"), Key(50, pos=(0, 0), ease="out"),
                                     Key(57, pos=(0, 0), rotation=0), Key(62, pos=(-30, 60), rotation=-50),
                                     Key(71, pos=(-70, 90), rotation=-90, opacity=0)], hold=False),
        Track(names["capsule_bottom"], [Key(36, pos=(0, -72), opacity=0), Key(38, opacity=255),
                                        Key(46, pos=(0, -42), ease="in"), Key(50, pos=(0, -32), ease="out"),
                                        Key(57, pos=(0, -32), rotation=0), Key(62, pos=(30, -70), rotation=40),
                                        Key(71, pos=(70, -110), rotation=80, opacity=0)], hold=False),
        Track(names["flash"], [Key(56, scale=0.2, opacity=0), Key(58, scale=1.2, opacity=255, ease="out"),
                               Key(71, scale=2.2, opacity=0)], hold=False),
    ])

    def burst(name, star, count, frames, reach, rays=False):
        tracks = [backdrop()]
        if rays:
            tracks.append(Track(names["rays"], [Key(0, scale=0.3, opacity=0, rotation=0),
                                                Key(10, scale=1.0, opacity=220, ease="out"),
                                                Key(frames - 1, rotation=60, opacity=200)]))
        for i in range(count):
            angle = 2 * math.pi * i / count
            end = (reach * math.cos(angle), reach * math.sin(angle))
            delay = (i % 3) * 2
            tracks.append(Track(names[star], [Key(delay, pos=(0, 0), scale=0.3, opacity=0),
                                              Key(delay + 3, opacity=255),
                                              Key(frames - 4, pos=end, scale=1.2, rotation=180, ease="out"),
                                              Key(frames - 1, opacity=0)], hold=False))
        return Section(name, frames, tracks)

    effects = [burst("ef_star1", "star_w", 6, 24, 90),
               burst("ef_star2", "star_b", 8, 24, 110),
               # The big one: the sound comes after a second, when the rays are full.
               burst("ef_star3+4", "star_g", 12, 38, 140, rays=True)]

    def result(n, new, loop):
        tracks = [backdrop()]
        if n >= 2:
            tracks.append(Track(names["rays"], [Key(0, rotation=0, scale=0.9 if loop else 0.2,
                                                    opacity=150 if loop else 0),
                                                Key(6, scale=0.9, opacity=150, ease="out"),
                                                Key(23, rotation=30 if loop else 10)]))
        banner_y = 118
        if loop:
            tracks.append(Track(names[f"banner{n}"], [Key(0, pos=(0, banner_y), scale=1.0),
                                                      Key(12, scale=1.05, ease="inout"), Key(23, scale=1.0)]))
        else:
            tracks.append(Track(names[f"banner{n}"], [Key(0, pos=(0, banner_y + 40), scale=0.2, opacity=0),
                                                      Key(8, pos=(0, banner_y), scale=1.15, opacity=255, ease="out"),
                                                      Key(14, scale=1.0)]))
        for i, (x, y) in enumerate(((-150, 60), (150, 70), (-130, -80), (140, -70))):
            if i >= n:
                break
            phase = (i * 5) % 24
            tracks.append(Track(names["sparkle"], [Key(0, pos=(x, y), scale=0.5, opacity=80),
                                                   Key(max(1, phase), scale=1.1, opacity=255),
                                                   Key(23, scale=0.5, opacity=80)]))
        if new:
            tracks.append(Track(names["new"], [Key(0, pos=(118, 70), rotation=-12, scale=1.0 if loop else 0.1),
                                               Key(6, scale=1.1, ease="out"), Key(12, scale=1.0),
                                               Key(23, rotation=-12)]))
        suffix = ("_new" if new else "") + ("-loop" if loop else "")
        return Section(f"result_star{n}{suffix}", 24, tracks)

    results = [result(n, new, loop) for n in range(1, 5) for new in (False, True) for loop in (False, True)]
    return Animation(f"gacha_{kind}gacha.sam", fps=fps, stage=(480, 320), images=images,
                     sections=[start] + effects + results)


def paint_show_back(ctx, size, style_name):
    """The show's backdrop: a deep glow of the gacha's colour round the middle."""
    import cairo
    s = STYLES[style_name]
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, mix(s.edge, INK, 0.35), mix(s.edge, INK, 0.6)))
    ctx.fill()
    glow = cairo.RadialGradient(w / 2, h / 2, 10, w / 2, h / 2, w / 2)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.45)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(glow)
    ctx.fill()


def paint_machine(ctx, size, style_name):
    s = STYLES[style_name]
    w, h = size
    dome = (w / 2, 66, 62)
    ctx.arc(*dome, 0, 2 * math.pi)
    ctx.set_source(draw.vertical_gradient(4, 128, "#FFFFFF", mix(s.top, WHITE, 0.5)))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(3)
    ctx.stroke()
    for i, (x, y, c) in enumerate(((-28, 20, "pink"), (10, 30, "sky"), (30, -6, "yellow"), (-8, -14, "mint"),
                                   (-34, -20, "purple"))):
        ctx.arc(w / 2 + x, 66 + y, 13, 0, 2 * math.pi)
        draw.colour(ctx, STYLES[c].bottom)
        ctx.fill()
    body = (w / 2 - 66, 118, 132, 86)
    draw.rounded_rect(ctx, *body, 16)
    ctx.set_source(draw.vertical_gradient(body[1], body[1] + body[3], s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.stroke()
    ctx.arc(w / 2, 150, 16, 0, 2 * math.pi)
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.stroke()
    ctx.rectangle(w / 2 - 14, 148, 28, 4)
    draw.colour(ctx, s.edge)
    ctx.fill()
    draw.rounded_rect(ctx, w / 2 - 26, 178, 52, 18, 6)
    draw.colour(ctx, mix(s.edge, INK, 0.3))
    ctx.fill()


def paint_capsule(ctx, size, style_name, top):
    s = STYLES[style_name]
    w, h = size
    if top:
        ctx.arc(w / 2, h - 2, w / 2 - 2, math.pi, 2 * math.pi)
    else:
        ctx.arc(w / 2, 2, w / 2 - 2, 0, math.pi)
    ctx.close_path()
    ctx.set_source(draw.vertical_gradient(0, h, s.top if top else WHITE, s.bottom if top else s.top))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()


def paint_flash(ctx, size):
    w, h = size
    import cairo
    gradient = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    gradient.add_color_stop_rgba(0, 1, 1, 1, 1)
    gradient.add_color_stop_rgba(0.5, 1, 0.97, 0.8, 0.6)
    gradient.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.arc(w / 2, h / 2, w / 2, 0, 2 * math.pi)
    ctx.set_source(gradient)
    ctx.fill()


def paint_rays(ctx, size, colour):
    w, h = size
    for i in range(12):
        angle = i * math.pi / 6
        ctx.move_to(w / 2, h / 2)
        ctx.arc(w / 2, h / 2, w / 2, angle, angle + math.pi / 14)
        ctx.close_path()
        draw.colour(ctx, colour, 0.55)
        ctx.fill()


def paint_star(ctx, size, colour):
    w, h = size
    draw.star(ctx, w / 2, h / 2, w / 2 - 2, w / 5)
    draw.colour(ctx, colour)
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["yellow"].edge)
    ctx.set_line_width(1.5)
    ctx.stroke()


def paint_sparkle(ctx, size):
    w, h = size
    draw.star(ctx, w / 2, h / 2, w / 2 - 1, 2.5, points=4)
    draw.colour(ctx, WHITE)
    ctx.fill()


def paint_banner(ctx, size, stars):
    s = STYLES[RARITY_STYLE[stars]]
    w, h = size
    draw.rounded_rect(ctx, 2, 4, w - 4, h - 8, (h - 8) / 2)
    ctx.set_source(draw.vertical_gradient(4, h - 4, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    for i in range(stars):
        x = w / 2 + (i - (stars - 1) / 2) * 36
        draw.star(ctx, x, h / 2, 15, 6.5)
        draw.colour(ctx, STYLES["yellow"].bottom)
        ctx.fill_preserve()
        draw.colour(ctx, STYLES["yellow"].edge)
        ctx.set_line_width(1.5)
        ctx.stroke()


# ---- The declarations

def shop_menu():
    return [
        Drawing("shop_back.png", (480, 320), paint_awning),
        Caption("shop.png", (170, 36), "ショップ", style="red"),
        Caption("shop_select_text.png", (300, 28), "どちらのお店にいく？", style="orange"),
        Drawing("shop_btn_coinshop.png", (150, 120), paint_gacha_button, "コインショップ", "コインを買う", "yellow",
                "🪙"),
        Drawing("shop_btn_itemshop.png", (150, 120), paint_gacha_button, "アイテムショップ", "コインと交換", "sky",
                "🎁"),
        # The back button of both shops, and of the menu itself.
        Button("coinshop_btn_back.png", (80, 32), "もどる", style="grey"),
    ]


def coin_shop():
    products = catalogue("shops")["charging"]
    rows = [Drawing(f"coinshop_list_back{p['marketitemid']}.png", (453, 55), paint_coin_row, p["name"],
                    p.get("description", ""), p["price"], p["coin"], p.get("extracoin", 0)) for p in products]
    return rows + [
        Drawing("coinshop_back.png", (480, 320), paint_backdrop, "#FFF6D8", "#FFE3A3", ["🪙", "✨"],
                "コインショップ", "yellow", (8, 48, 464, 272)),
        Button("coinshop_btn_check.png", (90, 32), "内訳を見る", style="mint"),
        Button("coinshop_btn_buy.png", (90, 32), "購入する", style="pink"),
        Drawing("coinshop_note.png", (453, 121), paint_coin_note),
        Drawing("coinshop_window_s.png", (340, 194), paint_balance_window),
        # The digits of counts and prices start at "+".
        DigitStrip("gacha_num.png", "+,-./0123456789", (10, 15), style="orange"),
        DigitStrip("gacha_num_lg.png", "+,-./0123456789", (10, 15), style="red"),
        DigitStrip("gacha_num_r.png", "+,-./0123456789", (15, 20), style="pink"),
        DigitStrip("gacha_num_g.png", "+,-./0123456789", (10, 15), style="mint"),
        Drawing("itemshop_window_s1.png", (360, 190), paint_purchase_window),
        Drawing("itemshop_window_s2.png", (360, 190), paint_done_window),
        Button("common_avatar_btn_buy.png", (110, 40), "購入する", style="pink"),
        Button("itembox_shop_btn_nobuy.png", (110, 40), "やめる", style="grey"),
        # The way out of the retry window: the purchase stays kept and is sent again at the next start.
        Button("coinshop_btn_later.png", (120, 40), "あとで", style="grey"),
    ]


def exchange_shop():
    items = {item["id"]: item for item in catalogue("items")["items"]}
    pictures = [
        Drawing("itemshop_back.png", (480, 320), paint_backdrop, "#E9F7FF", "#BFE6FF", ["🎁", "⭐"],
                "アイテムショップ", "sky", (4, 48, 478, 272)),
        Drawing("itemshop_window_s.png", (360, 190), paint_exchange_window),
        Drawing("itemshop_window_s3.png", (360, 190), paint_short_window),
        Button("itembox_shop_btn_thanks.png", (130, 40), "ありがとう！", style="pink"),
    ]
    for entry in catalogue("shops")["exchange"]:
        symbol = exchange_emoji(entry)
        item = items.get(entry.get("itemid"), {})
        description = entry.get("description") or item.get("description", "")
        pictures += [
            Drawing(f"itemshop_cell{entry['id']}.png", (470, 115), paint_exchange_row, entry["name"], description,
                    entry["coinprice"]),
            Drawing(f"itemshop_cell_detail{entry['id']}.png", (105, 105), paint_exchange_icon, symbol),
            Drawing(f"itemshop_detail{entry['id']}.png", (380, 250), paint_exchange_detail, entry["name"],
                    description, entry["coinprice"], symbol),
        ]
    return pictures


def gacha_pages():
    coin = catalogue("shops")["coingacha"]
    point = catalogue("shops")["pointgacha"]
    pack = point["pack"]
    pictures = [
        Drawing("gacha_back.png", (480, 320), paint_backdrop, "#FFEFF6", "#FFD3E6", ["🎀", "⭐", "💎"]),
        Caption("gacha.png", (130, 30), "ガチャ", style="pink"),
        Caption("gacha_select_text.png", (320, 26), "ひきたいガチャをえらんでね", style="orange"),
        Drawing("gacha_coingacha_memo_s.png", (130, 56), paint_memo_small, "コインガチャ", "コイン", "orange"),
        Drawing("gacha_pointgacha_memo_s.png", (130, 56), paint_memo_small, "ポイントガチャ", "ポイント", "mint"),
        Drawing("gacha_coingacha_fukidasi_text.png", (100, 56), paint_balloon, "レアが\n出やすい！", "orange"),
        Drawing("gacha_btn_coingacha.png", (120, 96), paint_gacha_button, "コインガチャ",
                f"1回 {coin['price']}コイン", "orange", "🪙"),
        Drawing("gacha_btn_pointgacha.png", (120, 96), paint_gacha_button, "ポイントガチャ",
                f"1回 {point['price']}ポイント", "mint", "🎫"),
        Caption("coingacha.png", (130, 30), "コインガチャ", style="orange"),
        Caption("pointgacha.png", (140, 30), "ポイントガチャ", style="mint"),
        Caption("gacha_count_text.png", (260, 26), "何回ひく？", style="pink"),
        Caption("gacha_coingacha_text.png", (320, 20),
                f"{coin['price']}コインで1回、{coin['packprice']}コインで{coin['pack']}個！", style="orange"),
        # The counts end at screen x 203 and 296 on rows 185 and 165, the balance at 278 on 143.
        Drawing("gacha_coingacha_memo.png", (280, 76), paint_memo, "コイン", "orange", True, f"{coin['pack']}個",
                "所持コイン", (103, 196), 140),
        # The pack size ends at 124; prices at 215 and the draws at 299; the balance is centred on 275.
        Drawing("gacha_pointgacha_memo.png", (300, 76), paint_memo, "ポイント", "mint", True, "", "所持ポイント",
                (125, 209), 160),
        Drawing("gacha_pointgacha_memo2.png", (300, 76), paint_memo, "ポイント", "mint", False, "", "所持ポイント",
                (125, 209), 160),
        Drawing("gacha_coingacha_fukidasi_text1.png", (100, 56), paint_balloon,
                f"{coin['pack']}個なら\nおトク！", "orange"),
        Drawing("gacha_coingacha_btn_count1.png", (120, 90), paint_gacha_button, "1回ひく",
                f"{coin['price']}コイン", "orange", "🪙"),
        Drawing(f"gacha_coingacha_btn_count{coin['pack']}.png", (120, 90), paint_gacha_button,
                f"{coin['pack']}個ひく", f"{coin['packprice']}コイン", "pink", "💰"),
        Drawing("gacha_pointgacha_btn_count1.png", (120, 90), paint_gacha_button, "1回ひく",
                f"{point['price']}ポイント", "mint", "🎫"),
        Drawing("gacha_coingacha_window_s.png", (330, 188), paint_gacha_short, "coin"),
        Drawing("gacha_pointgacha_window_s.png", (330, 188), paint_gacha_short, "point"),
        Button("gacha_btn_skip.png", (56, 28), "スキップ", style="grey"),
    ]
    for n in range(2, pack + 1):
        pictures.append(Drawing(f"gacha_pointgacha_btn_count{n}.png", (120, 90), paint_gacha_button, f"{n}回ひく",
                                f"{n * point['price']}ポイント", "sky", "🎫"))
    return pictures


def gacha_results():
    pictures = [
        Drawing("gacha_result_coingacha_back.png", (480, 320), paint_result_back, "#FFE9B8", "#FFB65C"),
        Drawing("gacha_result_pointgacha_back.png", (480, 320), paint_result_back, "#D5F7E6", "#7FDDB0"),
        Drawing("gacha_result_dot_back.png", (480, 320), paint_dots, "#FFFFFF"),
        Drawing("gacha_result_line_back.png", (480, 320), paint_result_frame, "pink"),
        Drawing("gacha_result_new_back.png", (40, 40), paint_new_back),
        Caption("gacha_result_new.png", (34, 18), "NEW", style="red"),
        Caption("gacha_result_rare.png", (28, 16), "レア", style="purple"),
        # The rarity digit is the one strip that starts at "0".
        DigitStrip("gacha_result_rare_num.png", "0123456789", (15, 20), style="purple"),
        Drawing("gacha_result_text.png", (220, 22), paint_tap_note, "タップしてもどる", "pink"),
    ]
    pictures += [Drawing(f"gacha_result_star{n}.png", (84, 112), paint_rarity_frame, n) for n in range(1, 6)]
    return pictures


def tutorial():
    return [Drawing(f"tutorial_gacha{i + 1}.png", (480, 320), paint_tutorial, text, target, box_y, ok)
            for i, (text, target, box_y, ok) in enumerate(TUTORIAL)]


def assets():
    return shop_menu() + coin_shop() + exchange_shop() + gacha_pages() + gacha_results() + tutorial() + [
        show("coin"), show("point")]
