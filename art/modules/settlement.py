"""The settlement and the career crossroads: the settlement's pages, the event-idea form and the rebirth board; the
crossroads' sockets, buttons, uniform strip, result and tutorial pages. The jobs' uniforms are costumes, drawn with
the others by the items' module."""

import math

from kit import Button, Caption, Drawn, EmojiPicture
from kit import draw
from kit.palette import INK, STYLES, WHITE, mix, style

W, H = 480, 320
SEXES = ("m", "f")


def board(ctx, x, y, w, h, radius=12, fill_style="cream", edge_width=2.5, shadow=True):
    s = style(fill_style)
    if shadow:
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, x, y, w, h, radius), offset=2)
    draw.rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source(draw.vertical_gradient(y, y + h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(edge_width)
    ctx.stroke()


def paint_board(ctx, size, fill_style="note", heading=None, heading_style="orange", heading_top=3):
    """A board with a heading along its top, for the frames of the pages."""
    w, h = size
    board(ctx, 1.5, 1.5, w - 3, h - 5, radius=10, fill_style=fill_style, edge_width=2)
    if heading:
        draw.caption(ctx, heading, (8, heading_top, w - 16, 16), 12, WHITE, style(heading_style).edge, 2)


# The rows' names stand this far inside their picture's left edge, which lies close to the window's border.
LABEL_INSET = 8


def paint_label(ctx, size, text, emoji):
    """A row's name, read from near its left edge: its mark and its word, every row in one size."""
    w, h = size
    left = LABEL_INSET
    draw.emoji(ctx, emoji, (left + h / 2, h / 2), h * 0.95)
    text_size = h * 0.8
    width, _ = draw.text_extent(ctx, text, text_size)
    draw.caption(ctx, text, (left + h + 2, 0, min(width + 2, w - left - h - 2), h), text_size, INK, "", 0)


def paint_sticker(ctx, size, text, sticker_style):
    """A word on a tilted tab, stuck over a corner."""
    w, h = size
    s = style(sticker_style)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(math.radians(-10))
    tw, th = w - 12, h - 14
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, -tw / 2, -th / 2, tw, th, th / 2))
    draw.rounded_rect(ctx, -tw / 2, -th / 2, tw, th, th / 2)
    ctx.set_source(draw.vertical_gradient(-th / 2, th / 2, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw.caption(ctx, text, (-tw / 2 + 5, -th / 2 + 1, tw - 10, th - 2), 12, WHITE, s.edge, 1.6)
    ctx.restore()


def paint_text(ctx, size, text, text_size=13, colour=INK):
    w, h = size
    draw.paragraph(ctx, text, (4, 0, w - 8, h), text_size, colour, bold=True)


# ---- The settlement's results --------------------------------------------------------------------------------

def paint_sum_lines(ctx, size):
    """The ranking's sums: a dashed line between its two lives, and the line of the sum under them, for rows 20 and
    30 points apart about the picture's middle."""
    w, h = size
    ctx.move_to(6, h / 2 - 25)
    ctx.line_to(w - 6, h / 2 - 25)
    draw.colour(ctx, STYLES["cream"].edge, 0.7)
    ctx.set_line_width(1.2)
    ctx.set_dash([4, 3])
    ctx.stroke()
    ctx.set_dash([])
    ctx.move_to(6, h / 2)
    ctx.line_to(w - 6, h / 2)
    draw.colour(ctx, STYLES["orange"].edge, 0.8)
    ctx.set_line_width(2)
    ctx.stroke()


def result_assets():
    rows = [("dollar", "現金", "💵"), ("retirement", "退職金", "🎁"), ("house", "おうち", "🏠"),
            ("stock", "株", "📈"), ("assets", "その他", "💎"), ("spouse", "配偶者", "💑"), ("child", "子ども", "👶"),
            ("tensei", "転生", "🔄")]
    return [
        Caption("assets_result1.png", (240, 30), "人生の総決算", style="orange"),
        Caption("assets_ranking.png", (240, 30), "ランキング", style="purple"),
        *[Drawn(f"assets_result_{key}.png", (64, 14), paint_label, text=text, emoji=emoji)
          for key, text, emoji in rows],
        Caption("assets_result.png", (200, 22), "総資産", style="orange"),
        # Round the nickname line and the rank under it, from 197 to 253.
        Drawn("assets_rank.png", (260, 56), paint_board, fill_style="note"),
        Drawn("assets_rank_line.png", (280, 66), paint_sum_lines),
        # From 69 to 119, the heading below its top edge and above the rank written at 86.
        Drawn("assets_totalrank.png", (220, 50), paint_board, fill_style="note", heading="生涯ランキング",
              heading_style="purple", heading_top=5.5),
        EmojiPicture("item_pay1.png", (64, 64), "💴", plate="yellow"),
        EmojiPicture("item_coin3.png", (64, 64), "🪙", plate="yellow"),
        Drawn("assets_pay.png", (220, 40), paint_text, text="転生するたびに\n給料がアップするよ！", text_size=13),
    ]


# ---- The event-idea form -------------------------------------------------------------------------------------

def paint_field(ctx, size):
    """The edit box's field: white, with a soft edge."""
    w, h = size
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["sky"].edge)
    ctx.set_line_width(2)
    ctx.stroke()


def paint_option(ctx, size, emoji, option_style):
    """An option of the form: its mark on a plate of its colour. Options stand 30 points apart on the
    confirmation, so each is narrower than that."""
    w, h = size
    s = style(option_style)
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 7)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw.emoji(ctx, emoji, (w / 2, h / 2), h * 0.72)


def paint_marker(ctx, size, colour):
    """The glow under the selected option."""
    w, h = size
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 9)
    draw.colour(ctx, colour, 0.85)
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    draw.colour(ctx, colour, 0.35)
    ctx.fill()


OPTIONS = [("post_ic_chiryoku1.png", "💡", "sky"), ("post_ic_tairyoku1.png", "💪", "mint"),
           ("post_ic_miryoku1.png", "💖", "pink"), ("post_ic_shisan1.png", "💰", "yellow"),
           ("post_ic_plus1.png", "⬆️", "orange"), ("post_ic_minus1.png", "⬇️", "sky"),
           ("post_ic_normal1.png", "⭐", "mint"), ("post_ic_rare1.png", "🌟", "purple")]


def form_assets():
    # The confirm and submit buttons and the thanks are those of the proposal history's word posting.
    return [
        Caption("post_event_entry.png", (240, 30), "イベント投稿", style="pink"),
        # A sticker on the window's top-left corner.
        Drawn("post_bonus.png", (72, 36), paint_sticker, text="ボーナス", sticker_style="red"),
        Drawn("post_event_entry_text.png", (300, 70), paint_text,
              text="あなたが考えたイベントを投稿しよう！\n採用されると、みんなのボードの\nマスに登場するよ。"),
        Drawn("post_event_entry_present_text.png", (300, 44), paint_text,
              text="投稿してくれた人には、\nあとですてきなプレゼントがあるかも！", colour=STYLES["pink"].edge),
        Button("post_btn_entry2.png", (140, 40), "投稿する", style="pink", icon="✏️"),
        Button("post_btn_next.png", (140, 40), "次へすすむ", style="grey"),
        Caption("post_event_assent.png", (240, 30), "投稿の注意", style="pink"),
        Button("post_btn_assent.png", (140, 40), "同意する", style="pink"),
        Caption("post_event.png", (240, 30), "イベント投稿", style="pink"),
        Caption("post_event_input_text.png", (300, 20), "どんなイベントか書いてね", style="orange"),
        Caption("post_event_input_note_text.png", (120, 14), "（100文字まで）", style="grey"),
        Drawn("post_form_input.png", (300, 48), paint_field),
        Drawn("post_form_back1.png", (92, 84), paint_board, heading="ステータス", heading_style="sky"),
        Drawn("post_form_back2.png", (100, 74), paint_board, heading="マス", heading_style="orange"),
        Drawn("post_form_back3.png", (100, 74), paint_board, heading="レア度", heading_style="purple"),
        *[Drawn(name, (28, 24), paint_option, emoji=emoji, option_style=option_style)
          for name, emoji, option_style in OPTIONS],
        Drawn("post_ic_back1.png", (36, 32), paint_marker, colour="#FFB300"),
        Drawn("post_ic_back2.png", (32, 28), paint_marker, colour="#FFD54A"),
        Caption("post_event_text.png", (300, 20), "この内容で投稿しますか？", style="orange"),
        Drawn("post_conf_back.png", (300, 120), paint_board, fill_style="note"),
    ]


# ---- The rebirth board ---------------------------------------------------------------------------------------

def paint_sign(ctx, size, colour):
    w, h = size
    draw.caption(ctx, "+", (0, 0, w, h), h, WHITE, colour, 2)


def paint_down(ctx, size):
    w, h = size
    ctx.move_to(w * 0.3, 1)
    ctx.line_to(w * 0.7, 1)
    ctx.line_to(w * 0.7, h * 0.45)
    ctx.line_to(w - 1, h * 0.45)
    ctx.line_to(w / 2, h - 1)
    ctx.line_to(1, h * 0.45)
    ctx.line_to(w * 0.3, h * 0.45)
    ctx.close_path()
    ctx.set_source(draw.vertical_gradient(0, h, STYLES["orange"].top, STYLES["orange"].bottom))
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["orange"].edge)
    ctx.set_line_width(1.5)
    ctx.stroke()


def paint_buy(ctx, size):
    """The rebirth board of a life with spins in stock: the stats on the left, the spins' shop on the right."""
    w, h = size
    board(ctx, 1.5, 1.5, w - 3, h - 5, radius=12, fill_style="note", edge_width=2)
    draw.rounded_rect(ctx, w * 0.58, 10, w * 0.38, h - 24, 10)
    draw.colour(ctx, mix(STYLES["yellow"].top, WHITE, 0.5))
    ctx.fill()
    draw.caption(ctx, "ゴールのステータス", (12, 24, w * 0.52, 18), 12, WHITE, STYLES["sky"].edge, 2)
    draw.caption(ctx, "ルーレットを買って", (w * 0.58, 14, w * 0.38, 18), 11, INK, "", 0)
    draw.caption(ctx, "すぐに次の人生へ！", (w * 0.58, 32, w * 0.38, 18), 11, INK, "", 0)


def rebirth_assets():
    return [
        Caption("assets_goal.png", (200, 30), "ゴール！", style="orange"),
        Caption("assets_rebirth_text.png", (320, 22), "生まれかわって、次の人生へ！", style="pink"),
        Button("assets_rebirth_btn_retry.png", (180, 40), "次の人生へ", style="orange", icon="🔄"),
        Drawn("assets_rebirth_frame.png", (260, 110), paint_board, fill_style="note"),
        Caption("assets_rebirth_parameter.png", (200, 16), "ゴールのステータス", style="sky"),
        Drawn("assets_rebirth_arrow.png", (22, 14), paint_down),
        Drawn("assets_rebirth_arrow2.png", (22, 14), paint_down),
        Caption("assets_rebirth_bonus.png", (220, 16), "次の人生へのボーナス", style="pink"),
        Drawn("assets_rebirth_plus_int.png", (12, 12), paint_sign, colour=STYLES["sky"].edge),
        Drawn("assets_rebirth_plus_vit.png", (12, 12), paint_sign, colour=STYLES["mint"].edge),
        Drawn("assets_rebirth_plus_cha.png", (12, 12), paint_sign, colour=STYLES["pink"].edge),
        Drawn("assets_rebirth_buy.png", (330, 130), paint_buy),
        Button("assets_rebirth_btn_buy.png", (110, 36), "買う", style="yellow", icon="🎡"),
    ]


# ---- The crossroads ------------------------------------------------------------------------------------------

NUMBERS = "①②③④⑤⑥"


def paint_socket(ctx, size, number):
    """A socket of the roulette: its number, and a dark plate for the job's name in white."""
    w, h = size
    s = STYLES["night"]
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, h / 2 - 1.5)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.arc(h / 2 + 1, h / 2, h / 2 - 3, 0, 2 * math.pi)
    draw.colour(ctx, STYLES["yellow"].bottom)
    ctx.fill()
    draw.caption(ctx, str(number), (3, 0, h - 4, h), h * 0.62, INK, "", 0)


def paint_socket_on(ctx, size):
    w, h = size
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, h / 2 - 1.5)
    draw.colour(ctx, "#FFD54A")
    ctx.set_line_width(3)
    ctx.stroke()


def paint_badge(ctx, size, number):
    w, h = size
    ctx.arc(w / 2, h / 2, w / 2 - 1, 0, 2 * math.pi)
    draw.colour(ctx, STYLES["night"].bottom)
    ctx.fill_preserve()
    draw.colour(ctx, WHITE)
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw.caption(ctx, str(number), (0, 0, w, h), h * 0.7, WHITE, "", 0)


# The uniforms scroll in a window 15 points inside each end of their strip.
STRIP_END = 15


def paint_strip(ctx, size):
    """The strip under the uniforms: a board, and the sunken window in which they scroll, so that a uniform half
    out of sight is cut at the window's edge."""
    w, h = size
    board(ctx, 1.5, 1.5, w - 3, h - 4, radius=12, fill_style="note", edge_width=2, shadow=False)
    draw.rounded_rect(ctx, STRIP_END, 5, w - 2 * STRIP_END, h - 12, 8)
    draw.colour(ctx, mix(STYLES["note"].bottom, STYLES["cream"].edge, 0.12))
    ctx.fill_preserve()
    draw.colour(ctx, mix(STYLES["cream"].edge, WHITE, 0.35))
    ctx.set_line_width(1.2)
    ctx.stroke()


def paint_window(ctx, size):
    """The crossroads' large board."""
    w, h = size
    board(ctx, 2.5, 2.5, w - 5, h - 8, radius=16, fill_style="cream", edge_width=4)
    draw.rounded_rect(ctx, 9, 9, w - 18, h - 22, 10)
    draw.colour(ctx, mix(STYLES["cream"].edge, WHITE, 0.5), 0.9)
    ctx.set_line_width(1.5)
    ctx.set_dash([5, 4])
    ctx.stroke()
    ctx.set_dash([])


def crossroads_assets():
    return [
        Caption("kiro.png", (220, 30), "人生の分かれ道", style="purple"),
        # From 32 to 312, so that the button in its top-left corner stays on the screen, and from x 20 to 460, so
        # that the two columns of job sockets, 200 wide around x 130 and 350, stand inside it.
        Drawn("common_game_window_m2.png", (440, 280), paint_window),
        *[Drawn(f"kiro_select{n}.png", (200, 26), paint_socket, number=n) for n in range(1, 7)],
        Drawn("kiro_select_on.png", (200, 26), paint_socket_on),
        *[Drawn(f"kiro_select{n}_ic.png", (16, 16), paint_badge, number=n) for n in range(1, 7)],
        # 92 high, so that the lower of the uniforms' names, which alternate in height, stays off its edge.
        Drawn("kiro_select_back.png", (360, 92), paint_strip),
        Button("kiro_btn_roulette.png", (150, 40), "ルーレット", style="orange", icon="🎡"),
        Button("kiro_btn_change.png", (150, 40), "転職しない", style="grey"),
        Button("event_shop_btn_reload.png", (30, 30), "", style="sky", icon="🔄"),
        Caption("kiro_result.png", (200, 30), "結果発表", style="purple"),
    ]


# ---- The crossroads' tutorial --------------------------------------------------------------------------------
#
# Each page dims the screen but for the control it speaks of, says what to do, and leaves the foot of the screen
# clear for its OK button. Holes are lower-left x, y, width and height in design points.

SOCKET_ONE = (28, 140, 204, 30)
FIRST_UNIFORM = (88, 176, 70, 80)
TUTORIAL = {
    "tutorial_kiro1.png": dict(hole=None, text="ここは人生の分かれ道。\nルーレットで、つく職業が\n決まるよ！",
                               panel=(90, 150, 300, 100)),
    "tutorial_kiro3.png": dict(hole=SOCKET_ONE, text="まず、①のソケットを\nタップしてね。", panel=(240, 180, 230, 70)),
    "tutorial_kiro4.png": dict(hole=FIRST_UNIFORM, text="なりたい職業の服を\nタップすると、\n①にセットされるよ。",
                               panel=(180, 70, 260, 90)),
    "tutorial_kiro5.png": dict(hole=SOCKET_ONE, text="①がバイト見習いに\nなったね！\nルーレットが①で止まれば、\nその職業につけるよ。",
                               panel=(236, 60, 240, 110)),
    "tutorial_kiro6-1.png": dict(hole=FIRST_UNIFORM, text="セットした服を\nもう一度タップすると、\nソケットから外せるよ。",
                                 panel=(180, 70, 260, 90)),
    "tutorial_kiro6-2.png": dict(hole=SOCKET_ONE, text="①が今の職業に\nもどったね。", panel=(240, 180, 230, 70)),
    "tutorial_kiro7-1.png": dict(hole=(28, 80, 424, 92), text="服をセットしていない\nソケットは、\n今のままの職業だよ。",
                                 panel=(90, 185, 300, 90)),
    "tutorial_kiro7-3.png": dict(hole=(58, 173, 364, 96), text="パラメーターが足りない服は\n暗く表示されて、えらべないよ。",
                                 panel=(70, 80, 340, 80)),
    # The OK button stands on the roulette button, so the page shows the button it speaks of in its panel.
    "tutorial_kiro7-4.png": dict(hole=(160, 6, 160, 48), text="準備ができたら、\nルーレットをまわそう！",
                                 panel=(110, 110, 260, 104), button=("ルーレット", "orange", "🎡")),
    "tutorial_kiro8.png": dict(hole=None, text="", panel=(90, 212, 300, 68), guide=True),
}
GUIDE = {"m": "👦", "f": "👧", None: "🦉"}


def design_rect(x, y, w, h):
    return (x, H - y - h, w, h)


def paint_tutorial(ctx, size, hole, text, panel, sex=None, guide=False, button=None):
    w, h = size
    ctx.rectangle(0, 0, w, h)
    if hole:
        hx, hy, hw, hh = design_rect(*hole)
        ctx.new_sub_path()
        draw.rounded_rect(ctx, hx, hy, hw, hh, 10)
        ctx.set_fill_rule(1)
    draw.colour(ctx, "#2A1A10", 0.5)
    ctx.fill()
    ctx.set_fill_rule(0)
    if hole:
        draw.rounded_rect(ctx, hx, hy, hw, hh, 10)
        draw.colour(ctx, "#FFE45C")
        ctx.set_line_width(3)
        ctx.set_dash([7, 4])
        ctx.stroke()
        ctx.set_dash([])
    px, py, pw, ph = design_rect(*panel)
    board(ctx, px, py, pw, ph, radius=16, fill_style="note")
    face = 34
    draw.emoji(ctx, GUIDE[sex if guide or sex else None], (px + 12 + face / 2, py + ph / 2), face)
    text_height = ph - 16
    if button:
        caption, button_style, icon = button
        bw, bh = 120, 32
        text_height -= bh + 4
        ctx.save()
        ctx.translate(px + face + 20 + (pw - face - 30 - bw) / 2, py + ph - 8 - bh)
        Button("tutorial_button.png", (bw, bh), caption, style=button_style, icon=icon).draw(ctx)
        ctx.restore()
    if text:
        draw.paragraph(ctx, text, (px + face + 20, py + 8, pw - face - 30, text_height), 13, INK, bold=True)


def tutorial_assets():
    pictures = [Drawn(name, (W, H), paint_tutorial, **layout) for name, layout in TUTORIAL.items()]
    for sex in SEXES:
        pictures.append(Drawn(f"tutorial_kiro2_{sex}.png", (W, H), paint_tutorial, hole=(28, 80, 424, 92),
                              text="6つのソケットに、\nなりたい職業の服を\nセットしよう！", panel=(70, 185, 340, 90),
                              sex=sex))
    return pictures


def assets():
    return result_assets() + form_assets() + rebirth_assets() + crossroads_assets() + tutorial_assets()
