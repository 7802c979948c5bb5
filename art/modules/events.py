"""The events of a life: the scenes of the event windows, their banners and figures, the pay-day table, the effect
animations, and the job training's windows and point header."""

import math

from kit import Animation, Button, Caption, DigitStrip, Drawn, EmojiPicture, Key, Section, Track
from kit import draw
from kit.palette import INK, STYLES, WHITE, mix, style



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


# ---- The scenes of the events --------------------------------------------------------------------------------
#
# An event's picture lies in the window under its text: a pale sky above, where the text reads, and the scene along
# the bottom, its illustrations in the corners, clear of the reward and the figure in the middle.

SCENES = {
    1: ("✨", "🎉", "#FFF3C9", "#FFE08A"),
    2: ("💧", "😣", "#E4F1FA", "#B9D9EE"),
    3: ("📚", "✏️", "#EAF4FF", "#C6E0FF"),
    4: ("🤝", "😊", "#FFEFF5", "#FFD0E2"),
    5: ("⚽", "🏃", "#E9FBEF", "#BDEFCF"),
    6: ("💰", "🎁", "#FFF5DD", "#FFE0A0"),
    7: ("💇", "🌸", "#FFF0F6", "#FFD3E6"),
    8: ("🤒", "🛌", "#EEF0F7", "#CDD3E6"),
    9: ("💸", "🏦", "#F1FAE6", "#CFEAB0"),
    10: ("💴", "📅", "#FFF8E0", "#FFE6A6"),
    11: ("📭", "🍃", "#F2F2EE", "#DAD8CF"),
    12: ("💌", "💕", "#FFEDF3", "#FFC9DB"),
    13: ("🎆", "🏮", "#EDE9FF", "#CFC4FF"),
    14: ("✈️", "🧳", "#E5F6FF", "#B7E3FB"),
    15: ("👶", "🍼", "#FFF4EC", "#FFDCC4"),
    16: ("💼", "📈", "#EDF3FA", "#C8D8EC"),
    17: ("🍙", "🍵", "#FFF7E6", "#FFE3B3"),
    18: ("🌳", "⛰️", "#EAF9E8", "#C3EBBE"),
    19: ("☔", "😢", "#E8EEF6", "#C2CFE2"),
    20: ("❓", "🤔", "#F3EEFF", "#DCCFFF"),
    21: ("🎰", "🍀", "#FFF1E8", "#FFD6BE"),
}


def paint_scene(ctx, size, left, right, sky, ground):
    w, h = size
    board(ctx, 1.5, 1.5, w - 3, h - 5, radius=14, fill_style="note", edge_width=2)
    # The sky, pale, so that the text over it reads; a hill of the scene's colour below.
    draw.rounded_rect(ctx, 6, 6, w - 12, h - 14, 10)
    ctx.set_source(draw.vertical_gradient(6, h - 8, mix(sky, WHITE, 0.55), sky))
    ctx.fill()
    ctx.save()
    draw.rounded_rect(ctx, 6, 6, w - 12, h - 14, 10)
    ctx.clip()
    ctx.move_to(0, h * 0.78)
    ctx.curve_to(w * 0.3, h * 0.66, w * 0.7, h * 0.72, w, h * 0.64)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    draw.colour(ctx, ground, 0.9)
    ctx.fill()
    ctx.restore()
    draw.emoji(ctx, left, (50, h - 42), 54)
    draw.emoji(ctx, right, (w - 48, h - 38), 44)
    for x, y, r in ((w * 0.18, h * 0.62, 2.5), (w * 0.82, h * 0.55, 2), (w * 0.66, h * 0.8, 1.8)):
        draw.star(ctx, x, y, r * 2, r)
        draw.colour(ctx, WHITE, 0.8)
        ctx.fill()


def scene_assets():
    return [Drawn(f"event{n}.png", (316, 224), paint_scene, left=l, right=r, sky=s, ground=g)
            for n, (l, r, s, g) in SCENES.items()]


# ---- Banners and figures -------------------------------------------------------------------------------------

def paint_figure(ctx, size, emoji):
    """The player's avatar as the windows show it at their foot."""
    w, h = size
    ctx.save()
    ctx.scale(1, 0.3)
    ctx.arc(w / 2, h / 0.3 - 10 / 0.3, w * 0.32, 0, 2 * math.pi)
    ctx.restore()
    draw.colour(ctx, "#3B2418", 0.18)
    ctx.fill()
    draw.emoji(ctx, emoji, (w / 2, h / 2 - 2), h * 0.8)


def paint_bubble(ctx, size, mark, tail=True):
    """A thought bubble over the figure, with its mark."""
    w, h = size
    body = (2, 2, w - 4, h - (12 if tail else 4))
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *body, body[3] / 2), offset=1.5)
    draw.rounded_rect(ctx, *body, body[3] / 2)
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["purple"].edge)
    ctx.set_line_width(2)
    ctx.stroke()
    if tail:
        for x, y, r in ((w / 2, h - 8, 3), (w / 2 + 4, h - 3, 2)):
            ctx.new_sub_path()
            ctx.arc(x, y, r, 0, 2 * math.pi)
        draw.colour(ctx, WHITE)
        ctx.fill_preserve()
        draw.colour(ctx, STYLES["purple"].edge)
        ctx.set_line_width(1.5)
        ctx.stroke()
    draw.caption(ctx, mark, body, body[3] * 0.7, STYLES["purple"].edge, "", 0)


def banner_assets():
    return [
        Caption("event.png", (200, 28), "できごと", style="orange"),
        Caption("login_bonus.png", (220, 28), "ログインボーナス", style="pink"),
        Caption("pointbouns.png", (220, 28), "ポイントボーナス", style="yellow"),
        Caption("event_plus.png", (200, 28), "ラッキー！", style="mint"),
        Caption("heart_event.png", (220, 28), "ハートイベント", style="pink"),
        Caption("payday.png", (200, 28), "給料日", style="orange"),
        Drawn("window_avatar.png", (96, 70), paint_figure, emoji="🧑"),
        Drawn("window_avatar_select.png", (70, 34), paint_bubble, mark="？"),
        Drawn("window_avatar_select2.png", (86, 34), paint_bubble, mark="A？B？"),
    ]


# ---- The point roulette and the pay day ----------------------------------------------------------------------

def paint_point_window(ctx, size):
    """The point roulette's board: the rule in words, and the box where the game writes the points per pip, 80
    points above the screen's foot."""
    w, h = size
    board(ctx, 2, 2, w - 4, h - 6, radius=14, fill_style="note")
    draw.caption(ctx, "ルーレットをまわして", (20, 24, w - 40, 24), 17, INK, "", 0)
    draw.caption(ctx, "出た目の数だけポイントがもらえるよ！", (20, 50, w - 40, 22), 14, INK, "", 0)
    draw.emoji(ctx, "🎯", (70, 118), 54)
    draw.emoji(ctx, "🌟", (w - 70, 118), 50)
    row = h - 32
    box = (128, row - 22, 80, 44)
    draw.caption(ctx, "出た目 ×", (14, row - 16, 112, 32), 20, STYLES["orange"].edge, WHITE, 3)
    draw.rounded_rect(ctx, *box, 12)
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["yellow"].edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.caption(ctx, "ポイント", (214, row - 16, 90, 32), 20, STYLES["orange"].edge, WHITE, 3)


def paint_payday_lines(ctx, size):
    """The ruled lines of the pay-day table: one over its first row and one under each row but the last, whose
    rows lie 19 to 20 points apart from 18 points below the picture's top."""
    w, h = size
    for y in (8, 27.5, 47, 67, 86.5):
        ctx.move_to(8, y)
        ctx.line_to(w - 8, y)
    draw.colour(ctx, STYLES["cream"].edge, 0.7)
    ctx.set_line_width(1.2)
    ctx.set_dash([4, 3])
    ctx.stroke()
    ctx.set_dash([])


# The captions' marks stand this far inside their pictures' left edge, clear of the window's border and under the
# ruled lines' start.
ROW_CAPTION_INSET = 13


def paint_row_caption(ctx, size, text, emoji):
    """A caption of a row, read from near its left edge: its mark and its word, all rows in one size."""
    w, h = size
    left = ROW_CAPTION_INSET
    draw.emoji(ctx, emoji, (left + h / 2, h / 2), h * 0.9)
    text_size = h * 0.72
    width, _ = draw.text_extent(ctx, text, text_size)
    draw.caption(ctx, text, (left + h + 2, 0, min(width + 2, w - left - h - 2), h), text_size, INK, "", 0)


def paint_dollar(ctx, size):
    w, h = size
    draw.caption(ctx, "$", (0, 0, w, h), h * 0.9, WHITE, STYLES["orange"].edge, 3)


def payday_assets():
    # The rows' centres are the screen's; each caption is as wide as brings its left edge to x 80, and draws from 93.
    rows = [("pay.png", 64, "給料", "💴"), ("payday_rencarnation_bonus.png", 142, "転生ボーナス", "🔄"),
            ("payday_exactly_bonus.png", 144, "ぴったりボーナス", "🎯"),
            ("payday_partner_allowance.png", 104, "配偶者手当", "💑"),
            ("payday_child_allowance.png", 90, "子ども手当", "👶")]
    return [
        Drawn("common_game_window_s_point.png", (320, 220), paint_point_window),
        Drawn("payday_line.png", (300, 100), paint_payday_lines),
        *[Drawn(name, (width, 16), paint_row_caption, text=text, emoji=emoji) for name, width, text, emoji in rows],
        DigitStrip("assets_result_num.png", ",-./0123456789", (18, 26), style="orange"),
        Drawn("assets_result_dollarlabel.png", (20, 26), paint_dollar),
    ]


# ---- The effect animations -----------------------------------------------------------------------------------

def paint_spark(ctx, size, colour):
    w, h = size
    draw.star(ctx, w / 2, h / 2, w / 2 - 1, w / 6, points=4)
    draw.colour(ctx, colour)
    ctx.fill_preserve()
    draw.colour(ctx, WHITE, 0.9)
    ctx.set_line_width(1)
    ctx.stroke()


def paint_arrow(ctx, size, up, emoji, colour):
    """A fat arrow with the mark of what rose or fell."""
    w, h = size
    s = style(colour)
    cx = w / 2
    ctx.new_path()
    if up:
        ctx.move_to(cx, 2)
        ctx.line_to(w - 2, h * 0.45)
        ctx.line_to(w * 0.68, h * 0.45)
        ctx.line_to(w * 0.68, h - 2)
        ctx.line_to(w * 0.32, h - 2)
        ctx.line_to(w * 0.32, h * 0.45)
        ctx.line_to(2, h * 0.45)
    else:
        ctx.move_to(cx, h - 2)
        ctx.line_to(w - 2, h * 0.55)
        ctx.line_to(w * 0.68, h * 0.55)
        ctx.line_to(w * 0.68, 2)
        ctx.line_to(w * 0.32, 2)
        ctx.line_to(w * 0.32, h * 0.55)
        ctx.line_to(2, h * 0.55)
    ctx.close_path()
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2)
    ctx.stroke()
    draw.emoji(ctx, emoji, (cx, h * (0.62 if up else 0.38)), w * 0.36)


def paint_mark(ctx, size, text, colour):
    w, h = size
    draw.caption(ctx, text, (0, 0, w, h), h * 0.85, WHITE, style(colour).edge, 3)


# The sparkles of a rise and of a fall, which the plain and the special animations share.
SPARKS = {True: Drawn("event_anim_spark_gold.png", (18, 18), paint_spark, colour="#FFD54A"),
          False: Drawn("event_anim_spark_blue.png", (18, 18), paint_spark, colour="#8EC9FF")}
STATS = (("tiryoku", "💡"), ("miryoku", "💖"), ("tairyoku", "💪"), ("doru", "💰"))


def rise_fall(name, up, special):
    """The animation of stats or money that rose or fell: one section for each, then a loop of sparkles."""
    colour = "mint" if up else "sky"
    if special:
        colour = "yellow" if up else "red"
    word = "up" if up else "down"
    arrows = [Drawn(f"event_anim_{word}{'_special' if special else ''}_{stat}.png", (56, 64), paint_arrow, up=up,
                    emoji=emoji, colour=colour) for stat, emoji in STATS]
    spark = SPARKS[up]
    sections = []
    start, end = ((0, -30), (0, 60)) if up else ((0, 60), (0, -30))
    for (stat, _), arrow in zip(STATS, arrows):
        # The arrow rises, or sinks, at the window's right, clear of the text.
        sections.append(Section(f"ef_{word}_{stat}", 18, [
            Track(arrow.name, [Key(0, pos=(150 + start[0], start[1]), scale=0.4, opacity=0),
                               Key(6, pos=(150, (start[1] + end[1]) / 2), scale=1.1, opacity=255, ease="out"),
                               Key(17, pos=(150 + end[0], end[1]), scale=1.0, opacity=0, ease="in")], hold=False),
        ]))
    twinkles = [(-150, 100), (150, 110), (-160, -40), (160, -60), (-60, 125), (70, 128)]
    loop_name = "ef_kira-loop" if up else "ef_down-loop"
    sections.append(Section(loop_name, 24, [
        Track(spark.name, [Key(0, pos=(x, y if up else y - 10), scale=0.2, opacity=0),
                           Key(6 + i % 3 * 4, pos=(x, y), scale=1.0, opacity=255, ease="out"),
                           Key(23, pos=(x, y + (8 if up else -8)), scale=0.3, opacity=0, ease="in")])
        for i, (x, y) in enumerate(twinkles)]))
    return Animation(name, 24, (480, 320), arrows + [spark.name], sections)


def sparkle():
    """Sparkles round the reward: a burst, then a gentle loop."""
    spark = Drawn("event_anim_spark_white.png", (22, 22), paint_spark, colour="#FFF3A8")
    ring = [(math.cos(a) * 90, math.sin(a) * 70) for a in [i * math.pi / 4 for i in range(8)]]
    return Animation("event_img014.sam", 24, (480, 320), [spark], [
        Section("ef_kira", 16, [Track(spark.name, [Key(0, pos=(0, -10), scale=0.2, opacity=0),
                                                   Key(10, pos=(x, y - 10), scale=1.2, opacity=255, ease="out"),
                                                   Key(15, pos=(x * 1.1, y * 1.1 - 10), scale=0.8, opacity=180)],
                                      hold=False) for x, y in ring]),
        Section("ef_kira-loop", 24, [Track(spark.name, [Key(0, pos=(x, y - 10), scale=0.5, opacity=60),
                                                        Key(8 + i % 4 * 3, scale=1.0, opacity=255, ease="inout"),
                                                        Key(23, scale=0.5, opacity=60, ease="inout")])
                                     for i, (x, y) in enumerate(ring)]),
    ])


def question():
    """Question marks that bob beside the choice's scene."""
    mark = Drawn("event_anim_question.png", (30, 36), paint_mark, text="？", colour="purple")
    # Inside the scene's frame, whose sides lie about 158 points either side of the middle, and above its
    # illustrations.
    spots = [(-125, 45), (125, 20), (-125, -15)]
    return Animation("event_img015.sam", 24, (480, 320), [mark], [
        Section("ef_hatena-loop", 36, [Track(mark.name, [Key(0, pos=(x, y), rotation=-10),
                                                         Key(12 + i * 3, pos=(x, y + 10), rotation=10, ease="inout"),
                                                         Key(35, pos=(x, y), rotation=-10, ease="inout")])
                                       for i, (x, y) in enumerate(spots)]),
    ])


def friends():
    """Hearts that float up round a friend's scene."""
    heart = Drawn("event_anim_heart.png", (24, 22), paint_mark, text="♥", colour="pink")
    spots = [(-125, -40), (120, -50), (-105, 60), (125, 50)]
    return Animation("event_img013.sam", 24, (480, 320), [heart], [
        Section("ef_friend-loop", 36, [Track(heart.name, [Key(i * 6, pos=(x, y), scale=0.5, opacity=0),
                                                          Key(i * 6 + 12, pos=(x, y + 20), scale=1.0, opacity=255),
                                                          Key(35, pos=(x, y + 40), scale=0.8, opacity=0)])
                                       for i, (x, y) in enumerate(spots)]),
    ])


def payday():
    """Coins that rain round the pay-day table, then twinkle."""
    coin = EmojiPicture("event_anim_coin.png", (26, 26), "🪙")
    spots = [(-175, 40), (175, 60), (-180, -40), (180, -20), (-160, 100), (165, 110)]
    return Animation("event_img026.sam", 24, (480, 320), [coin], [
        Section("payday_start", 20, [Track(coin.name, [Key(i * 2, pos=(x, 170), rotation=0, opacity=0),
                                                       Key(i * 2 + 12, pos=(x, y), rotation=360, opacity=255,
                                                           ease="out"),
                                                       Key(19, pos=(x, y), rotation=360)])
                                     for i, (x, y) in enumerate(spots)]),
        Section("payday-loop", 24, [Track(coin.name, [Key(0, pos=(x, y), scale=1.0),
                                                      Key(12, pos=(x, y + 6), scale=1.1, ease="inout"),
                                                      Key(23, pos=(x, y), scale=1.0, ease="inout")])
                                    for x, y in spots]),
    ])


def animation_assets():
    return [*SPARKS.values(), rise_fall("event_img010.sam", True, False), rise_fall("event_img024.sam", True, True),
            rise_fall("event_img011.sam", False, False), rise_fall("event_img025.sam", False, True),
            sparkle(), question(), friends(), payday()]


# ---- The job training ----------------------------------------------------------------------------------------

def paint_gauge(ctx, size):
    w, h = size
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    ctx.set_source(draw.vertical_gradient(0, h, "#FFF6D6", "#FFE08A"))
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["orange"].edge)
    ctx.set_line_width(2)
    ctx.stroke()
    for i in range(1, 4):
        ctx.move_to(w * i / 4, 3)
        ctx.line_to(w * i / 4, h - 3)
    draw.colour(ctx, STYLES["orange"].edge, 0.4)
    ctx.set_line_width(1)
    ctx.stroke()


def paint_plate(ctx, size, plate_style):
    w, h = size
    s = style(plate_style)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2)
    ctx.stroke()


# The job list's rows carry white names, and a job not yet open is tinted to two thirds with its name in light grey:
# a deep blue keeps both readable.
JOB_ROW = ("#3A93D8", "#1B64AA", "#134A80")


def paint_job_row(ctx, size):
    """A row of the job list, and of the list of messages: a padded blue board."""
    w, h = size
    top, bottom, edge = JOB_ROW
    body = (2.5, 2.5, w - 5, h - 6.5)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *body, 12), offset=2.5)
    draw.rounded_rect(ctx, *body, 12)
    ctx.set_source(draw.vertical_gradient(body[1], body[1] + body[3], top, bottom))
    ctx.fill_preserve()
    draw.colour(ctx, edge)
    ctx.set_line_width(3)
    ctx.stroke()
    inset = 4.5
    draw.rounded_rect(ctx, body[0] + inset, body[1] + inset, body[2] - 2 * inset, body[3] - 2 * inset, 12 - inset)
    draw.colour(ctx, mix(top, WHITE, 0.45), 0.7)
    ctx.set_line_width(1.2)
    ctx.set_dash([4, 3])
    ctx.stroke()
    ctx.set_dash([])


def job_assets():
    return [
        Caption("job.png", (200, 30), "職業訓練", style="sky"),
        Caption("job_select_text.png", (300, 20), "訓練したい職業をえらんでね", style="orange"),
        Caption("job_event.png", (240, 30), "職業訓練スタート！", style="sky"),
        Caption("job_event_text.png", (300, 20), "職業ポイントを集めてアイテムをゲット！", style="orange"),
        Button("job_btn_normal_back.png", (170, 40), "通常マップへ", style="sky", icon="🏠"),
        Drawn("job_pointgauge.png", (120, 14), paint_gauge),
        EmojiPicture("job_point.png", (20, 20), "⭐"),
        Drawn("job_point_back.png", (40, 22), paint_plate, plate_style="note"),
        Drawn("job_mas_back.png", (180, 24), paint_plate, plate_style="sky"),
        Drawn("job_select_back.png", (280, 34), paint_job_row),
    ]


def assets():
    return scene_assets() + banner_assets() + payday_assets() + animation_assets() + job_assets()
