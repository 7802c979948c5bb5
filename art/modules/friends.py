"""Friends and ranking: the friends hub with its cards, the partner and friend popups, adding by invite code, the
applications, the players on a square, and the ranking with its five tabs."""

from kit import Button, Caption, EmojiPicture, Panel, Picture
from kit import draw
from kit.palette import INK, PAPER, STYLES, WHITE, mix

# Bump when a drawing below changes, so that its pictures are made again.
LOOK = 3


class Note(Picture):
    """A line that a popup shows without taking taps: a rounded plate with dark writing."""

    def __init__(self, name, size, text, style="note", icon=None):
        super().__init__(name, size)
        self.text = text
        self.style = style
        self.icon = icon
        self.look = LOOK

    def draw(self, ctx):
        s = STYLES[self.style]
        w, h = self.size
        box = (1.5, 1.5, w - 3, h - 5)
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *box, box[3] / 2), offset=2)
        draw.rounded_rect(ctx, *box, box[3] / 2)
        ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], WHITE, mix(s.top, WHITE, 0.4)))
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(2)
        ctx.stroke()
        text_x, text_w = box[0] + 10, box[2] - 20
        if self.icon:
            size = box[3] * 0.72
            draw.emoji(ctx, self.icon, (box[0] + 8 + size / 2, box[1] + box[3] / 2), size)
            text_x, text_w = box[0] + 12 + size, box[2] - 22 - size
        draw.caption(ctx, self.text, (text_x, box[1] + 2, text_w, box[3] - 4), box[3] * 0.52, INK)


class Room(Picture):
    """A full-screen backdrop: a wall shading to a floor, a title bar across the top and a soft pattern."""

    def __init__(self, name, wall, floor, floor_from, pattern):
        super().__init__(name, (480, 320))
        self.wall = wall
        self.floor = floor
        self.floor_from = floor_from
        self.pattern = pattern
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(draw.vertical_gradient(0, self.floor_from, mix(self.wall, WHITE, 0.5), self.wall))
        ctx.fill()
        ctx.rectangle(0, self.floor_from, w, h - self.floor_from)
        ctx.set_source(draw.vertical_gradient(self.floor_from, h, self.floor, mix(self.floor, INK, 0.15)))
        ctx.fill()
        for i in range(0, 8 if self.pattern else 0):
            draw.emoji(ctx, self.pattern, (30 + i * 60 + (i % 2) * 12, 50 + (i % 3) * 18), 12)
        # The title bar, on which the screen's title, count and back buttons sit.
        ctx.rectangle(0, 0, w, 32)
        ctx.set_source(draw.vertical_gradient(0, 32, STYLES["orange"].top, STYLES["orange"].bottom))
        ctx.fill()
        ctx.rectangle(0, 31, w, 2.5)
        draw.colour(ctx, STYLES["orange"].edge)
        ctx.fill()


class RankingBoard(Room):
    """The ranking's backdrop: the room with a list board where the rows scroll."""

    def draw(self, ctx):
        super().draw(ctx)
        # The rows lie from x 30, 420 wide, and from 35 to 219 above the bottom.
        box = (24, 320 - 225, 432, 196)
        draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *box, 10), offset=2.5)
        draw.rounded_rect(ctx, *box, 10)
        draw.colour(ctx, PAPER)
        ctx.fill_preserve()
        draw.colour(ctx, STYLES["cream"].edge)
        ctx.set_line_width(3)
        ctx.stroke()
        # The cups stand beside the title, clear of the tabs.
        for x in (330, 360, 390):
            draw.emoji(ctx, "🏆", (x, 16), 18)


class Chair(Picture):
    """The stool that a card's player sits by, in the card's colour."""

    def __init__(self, name, size, style):
        super().__init__(name, size)
        self.style = style
        self.look = LOOK

    def draw(self, ctx):
        s = STYLES[self.style]
        w, h = self.size
        # Legs, then the seat cushion and its back.
        for x in (w * 0.22, w * 0.72):
            draw.rounded_rect(ctx, x, h * 0.5, w * 0.08, h * 0.46, 3)
            draw.colour(ctx, mix(s.edge, INK, 0.3))
            ctx.fill()
        back = (w * 0.12, 2, w * 0.76, h * 0.36)
        seat = (3, h * 0.34, w - 6, h * 0.26)
        for box in (back, seat):
            draw.drop_shadow(ctx, lambda b=box: draw.rounded_rect(ctx, *b, 8), offset=2)
            draw.rounded_rect(ctx, *box, 8)
            ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], s.top, s.bottom))
            ctx.fill_preserve()
            draw.colour(ctx, s.edge)
            ctx.set_line_width(2.5)
            ctx.stroke()


class SortBack(Picture):
    """The sort button's body: the chosen order's picture lies on its upper part, its name under it."""

    def __init__(self, name, size):
        super().__init__(name, size)
        self.look = LOOK

    def draw(self, ctx):
        s = STYLES["sky"]
        w, h = self.size
        box = (1.5, 1.5, w - 3, h - 5)
        draw.rounded_rect(ctx, box[0], box[1] + 2.5, box[2], box[3], 12)
        draw.colour(ctx, s.edge)
        ctx.fill()
        draw.rounded_rect(ctx, *box, 12)
        ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], s.top, s.bottom))
        ctx.fill_preserve()
        draw.colour(ctx, s.edge)
        ctx.set_line_width(2.5)
        ctx.stroke()
        draw.caption(ctx, "▼ならびかえ", (6, h - 17, w - 12, 12), 10, WHITE, s.edge, 1.6)


class Highlight(Picture):
    """The band behind the player's own ranking row."""

    def __init__(self, name, size):
        super().__init__(name, size)
        self.look = LOOK

    def draw(self, ctx):
        w, h = self.size
        draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
        # Pale, so that the pink and blue of the names on it still read.
        draw.colour(ctx, mix(STYLES["yellow"].top, WHITE, 0.55))
        ctx.fill_preserve()
        draw.colour(ctx, STYLES["yellow"].edge)
        ctx.set_line_width(1.5)
        ctx.stroke()


class Memo(Picture):
    """The notebook on the hub's back wall. Its centre stands just below the top of the cards, which cover it,
    so it is drawn in the picture's upper end, where it leans on the cards' top edge."""

    def __init__(self, name, size, emoji):
        super().__init__(name, size)
        self.emoji = emoji
        self.look = LOOK

    def draw(self, ctx):
        w, _ = self.size
        draw.emoji(ctx, self.emoji, (w / 2, 14), 24)


def hub():
    return [
        Room("friend_back.png", "#FFE3EC", "#F7D9B8", 150, "💞"),
        Caption("friend.png", (150, 30), "フレンド", style="pink"),
        Memo("friend_icon_memo.png", (30, 64), "📒"),
        Button("friend_btn_add.png", (60, 34), "追加", style="mint"),
        Button("friend_btn_info.png", (60, 34), "申請", style="sky"),
        SortBack("friend_btn_sort_back.png", (90, 44)),
        *[Note(f"friend_btn_sort_{key}.png", (80, 22), text, style="sky")
          for key, text in (("default", "登録順"), ("heart", "ハート順"), ("married", "結婚順"),
                            ("friend", "友達順"), ("lastaccess", "ログイン順"))],
        # A card: its board is 215 × 175 so that with the stool beneath the card stands 257.5 high.
        Panel("friend_list_back.png", (215, 175), style="note", radius=16),
        Chair("friend_chair_blue.png", (100, 70), "sky"),
        Chair("friend_chair_red.png", (100, 70), "red"),
        EmojiPicture("friend_icon_company.png", (14, 14), "💕"),
        EmojiPicture("friend_icon_friend.png", (14, 14), "🤝"),
        EmojiPicture("friend_icon_married.png", (14, 14), "💍"),
        EmojiPicture("friend_list_heart.png", (16, 16), "💗"),
        Note("friend_detail_partner.png", (64, 24), "配偶者", style="pink", icon="💍"),
        Note("friend_btn_shinsei.png", (190, 30), "友達申請しますか？"),
    ]


def popups():
    return [
        # The board of every friend popup: 426 wide, between the buttons at the bottom and the badge at the top.
        Panel("friend_detail_back.png", (426, 272), style="note", radius=18),
        Button("friend_close.png", (70, 32), "とじる", style="grey"),
        Button("friend_btn_friend_request.png", (64, 40), "友達申請", style="mint"),
        Button("friend_btn_friend_deleat.png", (64, 40), "友達解除", style="red"),
        Button("friend_btn_ask.png", (64, 40), "LOVE招待", style="pink"),
        Button("friend_btn_yes.png", (96, 32), "はい", style="orange"),
        Button("friend_btn_no.png", (96, 32), "いいえ", style="grey"),
        Button("friend_detail_deleat.png", (170, 32), "友達を解除する", style="red"),
        Note("friend_detail_deleat_conf.png", (200, 30), "本当に解除しますか？", style="red"),
        Button("friend_detail_deleat_end.png", (180, 32), "解除しました", style="grey"),
        Button("friend_detail_shinsei_end.png", (180, 32), "申請しました！", style="mint"),
        Button("friend_end1.png", (200, 32), "友達になりました！", style="pink"),
        Note("friend_end2.png", (200, 32), "すでに友達です"),
        Note("friend_max1.png", (220, 32), "友達がいっぱいです", style="red"),
        Note("friend_max2.png", (240, 32), "相手の友達がいっぱいです", style="red"),
        Note("friend_btn_lovetime_ask.png", (240, 30), "LOVEタイムに招待しますか？", style="pink"),
        Button("friend_btn_lovetime_ask_ok.png", (96, 32), "招待する", style="pink"),
        Button("friend_btn_lovetime_ask_no.png", (96, 32), "やめる", style="grey"),
        Button("friend_btn_lovetime_ask1.png", (180, 32), "招待しました！", style="pink"),
        Note("friend_btn_lovetime_no_ask.png", (240, 32), "今はLOVEタイムではありません", style="pink"),
        Note("friend_btn_lovetime_married.png", (240, 32), "この人は招待できません", style="pink"),
        Note("friend_btn_lovetime_asked.png", (240, 32), "もう招待しています", style="pink"),
    ]


def adding():
    return [
        Note("friend_detail_text.png", (280, 40), "友達の招待コードを入れてね", icon="🔎"),
        Panel("friend_detail_input.png", (160, 25), style="note", radius=8),
        # The options screen asks with the same OK.
        Button("friend_btn_ok.png", (96, 32), "OK", style="orange"),
        Note("friend_none1.png", (220, 32), "見つかりませんでした", style="grey"),
        Note("friend_btn_shinsei1.png", (220, 30), "友達申請が届いています", icon="💌"),
        Button("friend_btn_shounin.png", (96, 32), "承認する", style="mint"),
        Button("friend_btn_kyohi.png", (96, 32), "ことわる", style="grey"),
        Button("friend_none2.png", (200, 32), "申請はありません", style="grey"),
        Note("friend_kyohi_conf.png", (220, 30), "申請をことわりますか？", style="red"),
        Button("friend_kyohi_end.png", (180, 32), "ことわりました", style="grey"),
    ]


def board():
    return [
        Caption("subfriend.png", (200, 30), "ここにいる人たち", style="sky"),
        # Two columns of cards, two rows in view, in the list window.
        Panel("subfriend_list_back.png", (138, 92), style="note", radius=12),
        # A plain plate: a name is written across its middle, where a padded board would draw its inner line.
        Note("friend_list_name.png", (134, 24), "", style="cream"),
        Note("subfriend_done.png", (44, 18), "申請済", style="mint"),
    ]


TABS = (("all", "総合"), ("my", "周辺"), ("friend", "友達"), ("reborn", "転生"), ("total", "累計"))


def ranking():
    return [
        RankingBoard("ranking_back.png", "#E3F1FF", "#DCE9D0", 300, None),
        Caption("ranking.png", (160, 30), "ランキング", style="yellow"),
        # Tabs stand 80 apart, so none is wider.
        *[Button(f"ranking_btn_{key}_off2.png", (76, 30), text, style="grey") for key, text in TABS],
        *[Button(f"ranking_btn_{key}_on2.png", (76, 30), text, style="orange", pressed=True) for key, text in TABS],
        # Centred 3 above the row's middle, and tall enough to hold the row's small figure down to its feet.
        Highlight("ranking_oneself.png", (420, 38)),
    ]


def shared():
    """Pictures of the whole game that the friend screens were the first to need."""
    return [
        # The page arrows beside a paging list; they only show that there is more.
        Button("common_btn_left.png", (30, 44), "◀", style="sky", radius=12),
        Button("common_btn_right.png", (30, 44), "▶", style="sky", radius=12),
        Button("common_avatar_btn_yes.png", (96, 32), "はい", style="orange"),
        Button("common_avatar_btn_no.png", (96, 32), "いいえ", style="grey"),
    ]


def assets():
    return hub() + popups() + adding() + board() + ranking() + shared()
