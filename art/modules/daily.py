"""The day's start and property: the login bonus cards, the present box, the news topics and their banners, the
canned messages, the property shop with its rows and card, the owned property, the property book, and every
property's picture."""

import json
import math
from pathlib import Path

from kit import Button, Caption, Drawn, EmojiPicture
from kit import draw
from kit.palette import INK, PAPER, WHITE, mix, rgb, style

CONTENT = Path(__file__).resolve().parents[2] / "content"
W, H = 480, 320


def board(ctx, x, y, w, h, radius=12, fill_style="cream", edge_width=3.0):
    s = style(fill_style)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, x, y, w, h, radius), offset=2.5)
    draw.rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source(draw.vertical_gradient(y, y + h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(edge_width)
    ctx.stroke()


def heart_path(ctx, cx, cy, size):
    """A heart of about `size` points across, centred on (cx, cy)."""
    s = size / 2
    ctx.move_to(cx, cy + s * 0.85)
    ctx.curve_to(cx - s * 1.25, cy - s * 0.05, cx - s * 0.55, cy - s * 1.05, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.55, cy - s * 1.05, cx + s * 1.25, cy - s * 0.05, cx, cy + s * 0.85)
    ctx.close_path()


# ---- Login bonuses ---------------------------------------------------------------------------------------------

# The seven days of the stamp card, where their stamps land (design points), in day order.
STAMPS = [(146, 91), (179, 146), (207, 91), (239, 146), (266, 91), (299, 146), (327, 91)]
CARD_CENTRE = (239, 155)
CARD_SIZE = (262, 212)


def paint_stamp_card(ctx, size):
    """The stamp card: a board low in the picture, so that the window's text stays clear above it, with a round
    cell for every day of the week; the seventh's is golden."""
    w, h = size
    left, top = CARD_CENTRE[0] - w / 2, CARD_CENTRE[1] + h / 2

    def at(point):
        return point[0] - left, top - point[1]

    board(ctx, 8, top - 186, w - 16, 134, radius=18, fill_style="note")
    # A dotted road that links the days.
    ctx.set_line_width(3)
    ctx.set_dash([2, 6])
    ctx.set_line_cap(1)
    for a, b in zip(STAMPS, STAMPS[1:]):
        ax, ay = at(a)
        bx, by = at(b)
        ctx.move_to(ax, ay)
        ctx.line_to(bx, by)
    draw.colour(ctx, "#F0B94A", 0.7)
    ctx.stroke()
    ctx.set_dash([])
    for day, point in enumerate(STAMPS, start=1):
        x, y = at(point)
        last = day == len(STAMPS)
        r = 25
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source(draw.vertical_gradient(y - r, y + r, "#FFFFFF", "#FFF0C8" if last else "#FFF7E4"))
        ctx.fill_preserve()
        draw.colour(ctx, "#E8A65A" if not last else "#E0709A")
        ctx.set_line_width(2.5)
        ctx.stroke()


def paint_day_tag(ctx, size):
    """The little tag on the lower left of a day's cell."""
    w, h = size
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    ctx.set_source(draw.vertical_gradient(0, h, "#FFEA8A", "#FFCB2E"))
    ctx.fill_preserve()
    draw.colour(ctx, "#C47A00")
    ctx.set_line_width(1.2)
    ctx.stroke()
    draw.caption(ctx, "GET", (2, 1, w - 4, h - 2), h * 0.62, WHITE, "#C47A00", 1.2)


def paint_stamp(ctx, size):
    """The stamp of a day done: a red seal with a star, a little tilted."""
    w, h = size
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 2.5
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-0.2)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    draw.colour(ctx, "#F25A46", 0.18)
    ctx.fill_preserve()
    draw.colour(ctx, "#E0392A", 0.95)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(0, 0, r - 5, 0, 2 * math.pi)
    ctx.set_line_width(1.2)
    ctx.stroke()
    draw.caption(ctx, "済", (-r, -r + 1, 2 * r, 2 * r), r * 1.05, "#E0392A", "", 0)
    ctx.restore()


def paint_reward_stage(ctx, size, frame_style, clear_top=0):
    """The panel a reward's picture stands on, for pages that write above it and over its top: solid and edged
    at the bottom, it fades out upward, so words near its top meet no border and an 80-point picture still sits
    in a frame. With `clear_top`, nothing of it shows in that many points at its top."""
    import cairo
    w, h = size
    s = style(frame_style)
    x, y, bw, bh, r = 3, 3, w - 6, h - 8, 16

    def fading(hex_colour, alpha, solid_from):
        gradient = cairo.LinearGradient(0, y + clear_top, 0, y + clear_top + (bh - clear_top) * solid_from)
        red, green, blue, _ = rgb(hex_colour)
        gradient.add_color_stop_rgba(0, red, green, blue, 0)
        gradient.add_color_stop_rgba(1, red, green, blue, alpha)
        return gradient

    # The shadow shows only under the solid bottom, not through the faded top.
    ctx.save()
    ctx.translate(0, 2.5)
    draw.rounded_rect(ctx, x, y, bw, bh, r)
    ctx.set_source(fading("#3B2418", 0.22, 0.9))
    ctx.fill()
    ctx.restore()
    draw.rounded_rect(ctx, x, y, bw, bh, r)
    ctx.set_source(fading(s.bottom, 1, 0.6))
    ctx.fill_preserve()
    ctx.set_source(fading(s.edge, 1, 0.55))
    ctx.set_line_width(3)
    ctx.stroke()
    cy, glow_r = h / 2 + 2, min(w, h) * 0.4
    glow = cairo.RadialGradient(w / 2, cy, 2, w / 2, cy, glow_r)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.95)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.arc(w / 2, cy, glow_r, 0, 2 * math.pi)
    ctx.set_source(glow)
    ctx.fill()


def login_assets():
    return [
        Caption("loginbonus_cotinuity.png", (220, 30), "連続ログインボーナス", style="pink"),
        Caption("loginbonus_sum.png", (220, 30), "通算ログインボーナス", style="purple"),
        Drawn("event_loginbonus.png", CARD_SIZE, paint_stamp_card),
        Drawn("loginbonus_get10point.png", (26, 12), paint_day_tag),
        Drawn("loginbonus_getstamp.png", (44, 44), paint_stamp),
        # Centred on the screen, under three lines of text that end about 190 from the bottom: it fades out upward
        # as the present's stage does, so the words meet no border.
        Drawn("event_item_back.png", (104, 104), paint_reward_stage, frame_style="note", clear_top=18),
        # Shared by every window of the game that closes with the cross in its top-right corner.
        Button("common_game_btn_close.png", (36, 36), "×", style="red", radius=18),
    ]


# ---- The present box and the topics -----------------------------------------------------------------------------

def paint_arrow(ctx, size, pointing):
    """A fat round-tipped arrow at the edge of a paged screen."""
    w, h = size
    s = style("orange")
    tip, back = (2, w - 3) if pointing == "left" else (w - 2, 3)
    ctx.move_to(tip, h / 2)
    ctx.line_to(back, 4)
    ctx.line_to(back, h - 4)
    ctx.close_path()
    ctx.set_line_join(1)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()


def paint_banner(ctx, size, title, lines, emoji, banner_style):
    """A topic's picture: a bright banner with a big emoji and a few words."""
    w, h = size
    s = style(banner_style)
    board(ctx, 3, 3, w - 6, h - 8, radius=14, fill_style=banner_style)
    for i in range(7):
        ctx.arc(w * (0.1 + 0.13 * i), h * (0.2 + 0.6 * (i % 2)), 10 + 3 * (i % 3), 0, 2 * math.pi)
        draw.colour(ctx, WHITE, 0.18)
        ctx.fill()
    draw.emoji(ctx, emoji, (w * 0.2, h / 2), h * 0.55)
    draw.caption(ctx, title, (w * 0.36, h * 0.16, w * 0.6, h * 0.3), 20, WHITE, s.edge, 2.4, shadow=True)
    draw.paragraph(ctx, lines, (w * 0.37, h * 0.5, w * 0.58, h * 0.36), 11, WHITE, bold=True, keep_lines=True)


def paint_heart(ctx, size, filled):
    w, h = size
    heart_path(ctx, w / 2, h / 2 + 0.5, min(w, h) - 3)
    if filled:
        ctx.set_source(draw.vertical_gradient(0, h, "#FF8FB8", "#FF3F86"))
        ctx.fill_preserve()
        draw.colour(ctx, "#C2185B")
    else:
        draw.colour(ctx, WHITE, 0.9)
        ctx.fill_preserve()
        draw.colour(ctx, "#F3A9C6")
    ctx.set_line_width(1.5)
    ctx.stroke()


def paint_got_heart(ctx, size):
    """A heart with a sparkle: the hearts just gained."""
    w, h = size
    paint_heart(ctx, size, True)
    draw.star(ctx, w - 5, 5, 4.5, 1.8)
    draw.colour(ctx, "#FFD54A")
    ctx.fill()


def paint_pair(ctx, size, emoji, sign, sign_style):
    """Two avatars side by side with a sign between them: what a LOVE game or an event did to them."""
    w, h = size
    draw.emoji(ctx, emoji, (w / 2 - 10, h / 2 + 2), h * 0.8)
    s = style(sign_style)
    cx, cy, r = w - 16, 14, 11
    ctx.new_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(draw.vertical_gradient(cy - r, cy + r, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2)
    ctx.stroke()
    draw.caption(ctx, sign, (cx - r, cy - r, 2 * r, 2 * r), 16, WHITE, s.edge, 1.6)


def start_assets():
    return [
        Caption("present.png", (180, 30), "プレゼント", style="pink"),
        # Behind the settlement's rewards, whose words reach down over its top, and the present's 80-point picture.
        Drawn("event_item_back2.png", (100, 100), paint_reward_stage, frame_style="cream"),
        Button("event_present_btn_on.png", (150, 40), "うけとる", style="pink", icon="🎁"),
        Button("event_present_btn_off.png", (150, 40), "うけとりずみ", style="grey", pressed=True),
        Drawn("topics_prev.png", (20, 44), paint_arrow, pointing="left"),
        Drawn("topics_next.png", (20, 44), paint_arrow, pointing="right"),
        Caption("info.png", (160, 30), "おしらせ", style="orange"),
        Drawn("topics_banner_love.png", (280, 150), paint_banner, title="LOVEタイム",
              lines="毎日ひらく出会いの時間。\nゲームで遊んでハートを集めよう！", emoji="💕", banner_style="pink"),
        Drawn("topics_banner_property.png", (280, 150), paint_banner, title="物件ショップ",
              lines="おうちや株を買って、\n決算で大きく増やそう！", emoji="🏠", banner_style="mint"),
        # Between words 18 apart on the LOVE games' result: "あと" ends at x 161 and the line after it starts at 180.
        Drawn("lovegame_get_heart.png", (18, 17), paint_got_heart),
        Drawn("lovegame_heart.png", (20, 18), paint_heart, filled=True),
        Drawn("lovegame_heart_empty.png", (20, 18), paint_heart, filled=False),
        Caption("lovegame_intimacy.png", (120, 18), "との親密度がアップ！", style="pink"),
        Drawn("window_avatar_plus.png", (96, 70), paint_pair, emoji="💑", sign="+", sign_style="mint"),
        Drawn("window_avatar_minus.png", (96, 70), paint_pair, emoji="😢", sign="−", sign_style="sky"),
        Caption("tweet_text.png", (220, 28), "メッセージをえらぼう", style="sky"),
    ]


# ---- Property ---------------------------------------------------------------------------------------------------

# The picture of every property: an emoji on a plate of its kind.
PROPERTY_LOOKS = {
    1: "🏖️", 2: "🧸", 3: "⛵", 4: "🏢", 5: "🥐", 6: "🕰️", 7: "🛖", 8: "🚀", 9: "🖼️", 10: "🏰",
}
KIND_PLATES = {"house": "mint", "stock": "sky", "other": "yellow"}


def property_pictures():
    catalogue = json.loads((CONTENT / "properties.json").read_text(encoding="utf-8"))
    pictures = [Drawn("property0.png", (100, 100), paint_unknown_property)]
    for entry in catalogue["properties"]:
        emoji = PROPERTY_LOOKS.get(entry["id"], "🏠")
        pictures.append(EmojiPicture(f"property{entry['id']}.png", (100, 100), emoji,
                                     plate=KIND_PLATES.get(entry["type"], "yellow")))
    return pictures


def paint_unknown_property(ctx, size):
    """A property not yet got: a grey plate with a question mark."""
    w, h = size
    side = min(w, h) - 4
    plate = ((w - side) / 2, 1.5, side, side - 2)
    draw.rounded_rect(ctx, *plate, side * 0.3)
    ctx.set_source(draw.vertical_gradient(plate[1], plate[1] + plate[3], "#E6E1D8", "#BDB4A7"))
    ctx.fill_preserve()
    draw.colour(ctx, "#8A8074")
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.caption(ctx, "？", plate, side * 0.6, WHITE, "#8A8074", 3)


def paint_row(ctx, size, row_style, shade=False):
    """A row of the property lists: a board with a round frame on the left for the picture."""
    w, h = size
    # The board reaches down to its shadow's room, so that the row's lowest line (the price) stays clear of its edge.
    if shade:
        draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 4, 12)
        draw.colour(ctx, "#3B2418", 0.45)
        ctx.fill()
        return
    board(ctx, 1.5, 1.5, w - 3, h - 4, radius=12, fill_style=row_style, edge_width=2.5)
    draw.rounded_rect(ctx, 6, 6, 64, 62, 12)
    draw.colour(ctx, WHITE, 0.85)
    ctx.fill()


def paint_sold_out(ctx, size):
    w, h = size
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-0.25)
    bw, bh = w - 12, h * 0.52
    draw.rounded_rect(ctx, -bw / 2, -bh / 2, bw, bh, 6)
    draw.colour(ctx, WHITE, 0.85)
    ctx.fill_preserve()
    draw.colour(ctx, "#E0392A")
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.caption(ctx, "SOLD OUT", (-bw / 2 + 3, -bh / 2, bw - 6, bh), bh * 0.6, "#E0392A", "", 0)
    ctx.restore()


def paint_book_back(ctx, size):
    """The property book's screen: a warm desk with the open book's cover behind the pages."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, "#E9F7EE", "#CBEBD7"))
    ctx.fill()
    for row, y in enumerate(range(8, int(h), 24)):
        for x in range(8 + (row % 2) * 12, int(w), 24):
            ctx.arc(x, y, 2.2, 0, 2 * math.pi)
            ctx.close_path()
    draw.colour(ctx, "#6FC49A", 0.35)
    ctx.fill()
    draw.rounded_rect(ctx, -10, -10, w + 20, 46, 14)
    draw.colour(ctx, "#B7E3C8", 0.9)
    ctx.fill()
    # The cover, a little larger than the spread of 442 × 281 at (18, 5).
    board(ctx, 12, h - 5 - 281 - 6, 454, 293, radius=10, fill_style="mint", edge_width=3)


def property_assets():
    return property_pictures() + [
        Caption("shop_asset_buy_text.png", (200, 28), "物件ショップ", style="mint"),
        Caption("shop_dollar_text.png", (60, 16), "所持金", style="orange"),
        Drawn("event_shop_item_back.png", (275, 75), paint_row, row_style="note"),
        Drawn("event_shop_item_back_black.png", (275, 75), paint_row, row_style="note", shade=True),
        Drawn("event_shop_item_soldout.png", (74, 44), paint_sold_out),
        Caption("shop_buy_check_text.png", (240, 28), "この物件を買いますか？", style="mint"),
        Button("event_shop_btn_buy.png", (120, 40), "かう", style="orange", icon="💰"),
        Button("event_shop_btn_change.png", (120, 40), "やめる", style="grey"),
        Caption("event_minus.png", (200, 28), "ざんねん…", style="sky"),
        # The captions of a card's rows stand against the left, where the card lines them up.
        Caption("status_text_purchase_price.png", (56, 14), "購入金額", style="orange", align="left"),
        Caption("status_text_settlement_figure.png", (56, 14), "決算額", style="orange", align="left"),
        Caption("status_text_explanation.png", (56, 14), "せつめい", style="orange", align="left"),
        Caption("status_text_number_of_possessions.png", (56, 14), "もちかず", style="orange", align="left"),
        Caption("status_headline_aseets.png", (200, 28), "もっている資産", style="mint"),
        Caption("status_text_assets.png", (200, 16), "おうち・株・そのほか", style="orange"),
        Drawn("status_back.png", (275, 75), paint_row, row_style="cream"),
        Drawn("book_back.png", (W, H), paint_book_back),
        Caption("book.png", (140, 26), "物件図鑑", style="mint"),
        Drawn("book_name_back.png", (170, 18), draw.name_band, light="#DDF3E6", edge="#5DB58A"),
    ]


def assets():
    return login_assets() + start_assets() + property_assets()
