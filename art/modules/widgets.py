"""The shared pieces of every screen: the message windows, the backdrops, the alert's buttons and the waiting icon."""

import math

from kit import Button, Caption, DigitStrip, EmojiPicture, Panel, Picture
from kit import draw
from kit.palette import INK, PAPER, SHADOW, STYLES, WHITE, mix, style

# Bump when a drawing below changes, so that its pictures are made again.
LOOK = 2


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
        # The alert's buttons, and the answers of a question.
        Button("propose_btn_ok.png", (120, 40), "OK"),
        Button("loveevent_btn_yes.png", (120, 40), "はい", style="pink"),
        Button("loveevent_btn_no.png", (120, 40), "いいえ", style="grey"),
        Button("common_system_btn_retry.png", (120, 40), "リトライ", style="sky"),
    ]


def backdrops():
    return [
        Fill("common_overlay.png", SHADOW, 0.55),
        Fill("common_overlay_alpla0.png", SHADOW, 0),
        Fill("common_overlay_black.png", INK, 1),
        Fill("common_overlay_white.png", WHITE, 1),
    ]


class Star(Picture):
    """One slot of the rarity column: a gold star, or its empty outline."""

    def __init__(self, name, size, filled):
        super().__init__(name, size)
        self.filled = filled
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        gold = STYLES["yellow"]
        draw.star(ctx, w / 2, h / 2 + 0.5, h / 2 - 1, h / 4 - 0.5)
        if self.filled:
            ctx.set_source(draw.vertical_gradient(0, h, gold.top, gold.bottom))
            ctx.fill_preserve()
            draw.colour(ctx, gold.edge)
        else:
            draw.colour(ctx, STYLES["grey"].top, 0.9)
            ctx.fill_preserve()
            draw.colour(ctx, STYLES["grey"].edge)
        ctx.set_line_width(1.2)
        ctx.stroke()


class StatDigits(DigitStrip):
    """The digits of a stat, in cells 10 × 14 whose last row stays blank: some screens cut them at 13."""

    def __init__(self, name, style_name):
        super().__init__(name, ",-./0123456789", (10, 14), style=style_name)
        self.look = LOOK

    def draw(self, ctx):
        s = style(self.style)
        cw, ch = self.cell[0], self.cell[1] - 1
        outline = 1.2
        # The label steps a whole cell for each character, so the digits' own strokes fill the cell, about a point
        # apart; the tall "/" has a size of its own rather than shrinking every digit.
        def fits(c, size):
            # Every character stands on the baseline of a centred "0"; nothing reaches the blank last row.
            _, y, w, h = draw.ink_box(ctx, c, size)
            _, zero_y, _, zero_h = draw.ink_box(ctx, "0", size)
            top = (ch - zero_h) / 2 + y - zero_y
            return w + 2 * outline <= cw - 1 and top >= outline and top + h + outline <= ch

        size = ch * 1.2
        while size > 4 and not all(fits(c, size) for c in "0123456789"):
            size -= 0.25
        for i, c in enumerate(self.chars):
            own = size
            while own > 4 and not fits(c, own):
                own -= 0.25
            draw.caption(ctx, c, (i * cw, 0, cw, ch), own, self.fill, s.edge, outline, shrink=False, align_with="0")


STATS = (("chiryoku", "📘", "sky"), ("tairyoku", "💪", "orange"), ("miryoku", "💖", "pink"))


def rewards():
    return [
        # The reward popup: its window (a tap on it closes it), the close mark, and the buttons under the reward.
        Window("common_avatar_window_s.png", (260, 250), CREAM_BODY, STYLES["orange"].edge, marks=("✨", "🎁")),
        Button("common_avatar_get_close.png", (76, 22), "✕ とじる", style="grey"),
        Button("common_avatar_itemget.png", (160, 36), "アイテムボックスへ", style="orange"),
        Button("common_avatar_itemget1.png", (160, 36), "OK", style="orange"),
        Button("common_avatar_trophyget.png", (160, 36), "トロフィーを見る", style="yellow"),
        Button("itembox_btn_mix_comp.png", (160, 36), "アイテムボックスへ", style="mint"),
        # Rarity: the caption over a column of four slots.
        Caption("common_avatar_rare.png", (50, 16), "レア度", style="yellow"),
        Star("common_avatar_rare_star.png", (24, 17), True),
        Star("common_avatar_rare_base1.png", (24, 17), False),
        # The rewards that are no items.
        EmojiPicture("item_coin1.png", (80, 80), "🪙", plate="yellow"),
        EmojiPicture("item_coin2.png", (80, 80), "💰", plate="yellow"),
        EmojiPicture("item_loveticket1.png", (80, 80), "🎫", plate="pink"),
        EmojiPicture("item_loveticket2.png", (80, 80), "🎟️", plate="pink"),
        EmojiPicture("item_point1.png", (80, 80), "🌟", plate="sky"),
        # The three stats: an icon each, and digits in the stat's colour.
        # Smaller than their box: a number follows each close on its right, on the board header and the goal board.
        *[EmojiPicture(f"main_status_parameter_{stat}.png", (20, 20), emoji, emoji_scale=0.68)
          for stat, emoji, _ in STATS],
        *[StatDigits(f"main_status_num_{stat}.png", colour) for stat, _, colour in STATS],
    ]


class Balloon(Picture):
    """The avatar's speech balloon, its tail pointing up and left at the avatar; its text is the game's."""

    def __init__(self, name, size, body, edge, caption=None, emoji=None, inset=(1.5, 2.5)):
        super().__init__(name, size)
        self.inset = inset
        self.body = body
        self.edge = edge
        self.caption = caption
        self.emoji = emoji
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        top, below = self.inset
        box = (7, top, w - 8.5, h - top - below)

        def shape():
            draw.rounded_rect(ctx, *box, h / 2 - 3)
            ctx.move_to(box[0] + 8, box[1] + 8)
            ctx.line_to(0.5, 1)
            ctx.line_to(box[0] + 16, box[1] + 3)
            ctx.close_path()

        draw.drop_shadow(ctx, shape, offset=1.5)
        shape()
        ctx.set_source(draw.vertical_gradient(0, h, self.body[0], self.body[1]))
        ctx.fill_preserve()
        draw.colour(ctx, self.edge)
        ctx.set_line_width(1.8)
        ctx.stroke()
        text_x = box[0] + 6
        if self.emoji:
            draw.emoji(ctx, self.emoji, (box[0] + 16, h / 2 - 1), h * 0.55)
            text_x = box[0] + 28
        if self.caption:
            draw.caption(ctx, self.caption, (text_x, 2, w - text_x - 8, h - 6), h * 0.42, WHITE, self.edge, 1.8,
                         shadow=True)


class Help(Picture):
    """A full-screen help picture: the game dimmed behind a card with a title, a picture and a few lines."""

    def __init__(self, name, title, emoji, text, title_style="orange"):
        super().__init__(name, (480, 320))
        self.title = title
        self.emoji = emoji
        self.text = text
        self.title_style = title_style
        self.look = LOOK

    def draw(self, ctx):
        draw.colour(ctx, SHADOW, 0.55)
        ctx.paint()
        card = (50, 34, 380, 252)
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *card, 18), offset=3)
        draw.rounded_rect(ctx, *card, 18)
        ctx.set_source(draw.vertical_gradient(card[1], card[1] + card[3], *CREAM_BODY))
        ctx.fill_preserve()
        ts = style(self.title_style)
        draw.colour(ctx, ts.edge)
        ctx.set_line_width(4)
        ctx.stroke()
        tab = (120, 18, 240, 36)
        draw.rounded_rect(ctx, *tab, 18)
        ctx.set_source(draw.vertical_gradient(tab[1], tab[1] + tab[3], ts.top, ts.bottom))
        ctx.fill_preserve()
        draw.colour(ctx, ts.edge)
        ctx.set_line_width(2.5)
        ctx.stroke()
        draw.caption(ctx, self.title, (tab[0] + 10, tab[1] + 3, tab[2] - 20, tab[3] - 6), 20, WHITE, ts.edge, 2.4)
        draw.emoji(ctx, self.emoji, (240, 104), 58)
        draw.paragraph(ctx, self.text, (72, 140, 336, 100), 14, INK, bold=True)
        hint = (170, 250, 140, 24)
        draw.rounded_rect(ctx, *hint, 12)
        draw.colour(ctx, STYLES["sky"].bottom)
        ctx.fill()
        draw.caption(ctx, "タップしてとじる", hint, 12, WHITE, STYLES["sky"].edge, 1.6)


def talk():
    pink = STYLES["pink"]
    return [
        # The text of the balloon is drawn by the game at its left, in pink.
        # The talk holds two lines of hints; the notice, one line, stays clear of the job name above it.
        Balloon("talk_back.png", (180, 34), ("#FFFFFF", "#FFF2F7"), pink.top, inset=(0.5, 2)),
        Balloon("lovetime_info.png", (180, 32), (pink.top, pink.bottom), pink.edge, "LOVEタイム開催中！", "💕"),
    ]


def helps():
    return [
        Help("tutorial_start.png", "ようこそミルフォへ！", "🚗",
             "ルーレットを回して、人生すごろくを進もう。\n職業につき、お金をかせぎ、結婚して\nゴールを目指そう！"),
        Help("tutorial_lovetime1.png", "LOVEタイムがはじまった！", "💕",
             "LOVEタイムの間は、ほかのプレイヤーと\nLOVEゲームで遊べるよ。\nLOVEタイムのボタンから参加しよう！",
             title_style="pink"),
        Help("tutorial_job.png", "職業訓練マップ", "💼",
             "ルーレットを回して＋マスに止まると\nポイントがたまるよ。\nポイントをためて、訓練をクリアしよう！",
             title_style="mint"),
        Help("tutorial_post.png", "みんなの投稿イベント", "📮",
             "このイベントは、ほかのプレイヤーが\n考えて投稿したものだよ。\nゴールしたら、きみも投稿できるよ！",
             title_style="sky"),
        Help("tutorial_lovetime2.png", "LOVEタイム会場", "🎫",
             "参加しているプレイヤーをタップして\nLOVEゲームに誘おう。\n誘うときはLOVEチケットを使うよ。",
             title_style="pink"),
        Help("tutorial_lovegame1.png", "ラブチェック", "💞",
             "ふたりに同じ質問が出るよ。\n相手と同じ答えを選べたら成功！\n相手の気持ちになって答えよう。",
             title_style="pink"),
        Help("tutorial_lovegame2.png", "ブラインドストップウォッチ", "⏱️",
             "タップでスタート、もう一度タップでストップ。\n数字が見えるのは最初の3秒だけ！\nふたりの時間が近いほどいい結果に。",
             title_style="pink"),
        Help("tutorial_lovegame3.png", "待ち合わせ", "☕",
             "男の子は画面を左にはじいて車を走らせ、\n女の子は会える場所を予想してタップ。\n同じ場所で会えたら成功！",
             title_style="pink"),
    ]


class Tag(Picture):
    """The label of a profile row: a small coloured tag with a word and an icon."""

    def __init__(self, name, size, word, emoji, tag_style):
        super().__init__(name, size)
        self.word = word
        self.emoji = emoji
        self.tag_style = tag_style
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        s = style(self.tag_style)
        draw.rounded_rect(ctx, 0.75, 0.75, w - 1.5, h - 1.5, h / 2 - 1)
        ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(1.2)
        ctx.stroke()
        draw.emoji(ctx, self.emoji, (h / 2 + 1, h / 2), h * 0.62)
        draw.caption(ctx, self.word, (h, 1, w - h - 3, h - 2), h * 0.62, WHITE, s.edge, 1.4)


def profile():
    rows = [("id", "ID", "🪪", "grey"), ("name", "なまえ", "😊", "sky"), ("heart", "ハート", "💗", "pink"),
            ("mas", "マス", "🎲", "mint"), ("married", "結婚", "💍", "pink"), ("dollar", "所持金", "💵", "yellow"),
            ("job", "職業", "💼", "orange"), ("sex", "性別", "🚻", "purple"),
            ("totalassets", "総資産", "🏦", "yellow")]
    return [Tag(f"friend_detail_{row}.png", (66, 16), word, emoji, colour) for row, word, emoji, colour in rows]


def assets():
    return windows() + backdrops() + rewards() + talk() + helps() + profile()
