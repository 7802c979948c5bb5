"""LOVE time: the lobby and its popups, the schedule, the three love games with their animations, the births, the
proposal with its outcome and presents, and the proposal history with its word posting."""

import math

from kit import Animation, Button, Caption, DigitStrip, Drawn, EmojiPicture, Key, Panel, Section, Track
from kit import draw
from kit.palette import INK, WHITE, mix, style


# The car colours of the game, by colour index: black, blue, green, orange, purple, red.
CAR_COLOURS = {1: "#4A4A55", 2: "#3D8BEA", 3: "#3CB371", 4: "#FF9A2E", 5: "#9A78F2", 6: "#F25A46"}
# Hearts one game can bring, with room to spare; every count has its result sections.
MOST_HEARTS = 10
# The love check's questions by number; each has its opening sections.
QUESTIONS = 5
PINK = "#FF6FA3"
DEEP_PINK = "#D23F78"
MAN_BLUE = "#1AAAF0"
WOMAN_PINK = "#F77FA2"


# ---- Drawing helpers -------------------------------------------------------------------------------------------

def heart_path(ctx, cx, cy, size):
    """A heart of about `size` points across, centred on (cx, cy)."""
    s = size / 2
    ctx.move_to(cx, cy + s * 0.85)
    ctx.curve_to(cx - s * 1.25, cy - s * 0.05, cx - s * 0.55, cy - s * 1.05, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.55, cy - s * 1.05, cx + s * 1.25, cy - s * 0.05, cx, cy + s * 0.85)
    ctx.close_path()


def fill_heart(ctx, cx, cy, size, top="#FF8FB8", bottom="#FF3F86", edge="#C2185B", width=1.5, alpha=1.0):
    heart_path(ctx, cx, cy, size)
    ctx.set_source(draw.vertical_gradient(cy - size / 2, cy + size / 2, top, bottom))
    ctx.save()
    ctx.clip_preserve()
    ctx.paint_with_alpha(alpha)
    ctx.restore()
    if width > 0:
        draw.colour(ctx, edge, alpha)
        ctx.set_line_width(width)
        ctx.stroke()
    else:
        ctx.new_path()


def board(ctx, x, y, w, h, radius=12, fill_style="cream", edge_width=3.0, alpha=1.0):
    s = style(fill_style)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, x, y, w, h, radius), offset=2.5, alpha=0.22 * alpha)
    draw.rounded_rect(ctx, x, y, w, h, radius)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(draw.vertical_gradient(y, y + h, s.top, s.bottom))
    ctx.paint_with_alpha(alpha)
    ctx.restore()
    draw.colour(ctx, s.edge, alpha)
    ctx.set_line_width(edge_width)
    ctx.stroke()


def outlined_text(ctx, text, box, size, fill_style="pink"):
    s = style(fill_style)
    fill = s.caption if s.caption != INK else WHITE
    draw.caption(ctx, text, box, size, fill, s.edge, max(1.6, size * 0.12), shadow=True)


def ink_text(ctx, text, box, size, colour=INK, bold=True):
    draw.caption(ctx, text, box, size, colour, "", 0, bold=bold)


# ---- Painters --------------------------------------------------------------------------------------------------

def paint_plate(ctx, size, plate_style, radius=10, text=None, text_size=12, alpha=1.0, top=1.5):
    """A plain rounded plate, with a line of dark writing when given; `top` leaves room above it."""
    w, h = size
    board(ctx, 1.5, top, w - 3, h - 3 - top, radius, plate_style, 2.5, alpha)
    if text:
        ink_text(ctx, text, (6, 1, w - 12, h - 5), text_size)


def paint_tab(ctx, size, text, on, icon):
    """A tab of the lobby's list: bright and raised when chosen, grey when not."""
    w, h = size
    s = style("pink" if on else "grey")
    draw.rounded_rect(ctx, 2, 2, w - 4, h + 12, 12)
    ctx.set_source(draw.vertical_gradient(2, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.emoji(ctx, icon, (24, h / 2 + 1), h * 0.55)
    draw.caption(ctx, text, (38, 3, w - 46, h - 5), h * 0.5, WHITE, s.edge, 2, shadow=on)


def paint_frame(ctx, size, frame_style="pink", radius=14, fill_alpha=0.6):
    """An open frame around a list or words: a light inside and a coloured edge."""
    w, h = size
    s = style(frame_style)
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 4, radius)
    draw.colour(ctx, WHITE, fill_alpha)
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(3)
    ctx.stroke()
    draw.rounded_rect(ctx, 7, 7, w - 14, h - 14, max(3, radius - 5))
    draw.colour(ctx, mix(s.edge, WHITE, 0.5), 0.8)
    ctx.set_line_width(1.2)
    ctx.set_dash([4, 3])
    ctx.stroke()
    ctx.set_dash([])


def paint_heart_wall(ctx, size):
    """The wall of hearts that falls slowly behind every love game."""
    w, h = size
    for row in range(9):
        for col in range(9):
            x = col * 60 + (30 if row % 2 else 0)
            y = row * 40 + 10
            shade = (row * 3 + col * 5) % 4
            fill_heart(ctx, x, y, 18 + shade * 3, "#FFD3E4", "#FFB3CF", "#FF9FC1", 0, alpha=0.55)


def paint_header(ctx, size):
    """The band behind the players' names, figures and the line of the game."""
    w, h = size
    draw.rounded_rect(ctx, -20, -20, w + 40, h + 14, 24)
    ctx.set_source(draw.vertical_gradient(0, h, "#FFF0F6", "#FFE0EC"))
    ctx.fill_preserve()
    draw.colour(ctx, "#F59BBE")
    ctx.set_line_width(3)
    ctx.stroke()
    for x in (150, 330):
        fill_heart(ctx, x, 26, 14, "#FFB3CF", "#FF8FB8", "#FF8FB8", 0, alpha=0.8)


def paint_name_plate(ctx, size, who, colour, inset=4, from_edge=False):
    """A player's name plate; one that stands against the screen's left edge runs on off it, like the other
    plate off the right edge, rather than ending round on the very edge."""
    w, h = size
    left = -h if from_edge else 1.5
    draw.rounded_rect(ctx, left, 1.5, w - 1.5 - left, h - 3, h / 2 - 1.5)
    draw.colour(ctx, WHITE, 0.92)
    ctx.fill_preserve()
    draw.colour(ctx, colour)
    ctx.set_line_width(2)
    ctx.stroke()
    draw.caption(ctx, who, (w - 32 - inset, 2, 32, h - 4), 9, colour, "", 0)


def paint_cpu_mark(ctx, size):
    w, h = size
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    ctx.set_source(draw.vertical_gradient(0, h, "#B9A2FF", "#7A5AE0"))
    ctx.fill_preserve()
    draw.colour(ctx, "#4E32A8")
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw.caption(ctx, "CPU", (2, 1, w - 4, h - 2), h * 0.62, WHITE, "#4E32A8", 1.5)


def paint_answer_bar(ctx, size, bar_style, mark=None):
    """An answer of the love check: a wide glossy bar; the answer's words are written on it by the game."""
    w, h = size
    s = style(bar_style)
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 6, h / 2 - 3)
    draw.colour(ctx, s.edge)
    ctx.fill()
    draw.rounded_rect(ctx, 2, 0.5, w - 4, h - 7, h / 2 - 3)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.rounded_rect(ctx, 10, 4, w - 20, (h - 8) * 0.38, 8)
    draw.colour(ctx, WHITE, 0.3)
    ctx.fill()
    if mark:
        draw.emoji(ctx, mark, (h / 2 + 4, h / 2 - 2), h * 0.5)
        draw.emoji(ctx, mark, (w - h / 2 - 4, h / 2 - 2), h * 0.5)


def paint_answer_tag(ctx, size, text, colour):
    w, h = size
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 6)
    draw.colour(ctx, colour)
    ctx.fill()
    draw.caption(ctx, text, (3, 1, w - 6, h - 2), h * 0.62, WHITE, "", 0)


def paint_stopwatch(ctx, size, colour):
    """The face of a stopwatch in the colour of a sex, with room in its middle for the digits."""
    w, h = size
    cx, cy, r = w / 2, h / 2 + 6, min(w, h) / 2 - 10
    draw.rounded_rect(ctx, cx - 10, cy - r - 12, 20, 12, 3)
    draw.colour(ctx, colour)
    ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(draw.vertical_gradient(cy - r, cy + r, mix(colour, WHITE, 0.35), colour))
    ctx.fill_preserve()
    draw.colour(ctx, mix(colour, INK, 0.4))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(cx, cy, r - 9, 0, 2 * math.pi)
    draw.colour(ctx, WHITE)
    ctx.fill()
    for i in range(12):
        a = i * math.pi / 6
        inner = r - 16 if i % 3 else r - 20
        ctx.move_to(cx + math.cos(a) * inner, cy + math.sin(a) * inner)
        ctx.line_to(cx + math.cos(a) * (r - 12), cy + math.sin(a) * (r - 12))
    draw.colour(ctx, mix(colour, INK, 0.3))
    ctx.set_line_width(2)
    ctx.stroke()
    # The digits' window.
    draw.rounded_rect(ctx, cx - 42, cy - 20, 84, 28, 6)
    draw.colour(ctx, "#5A3A2A", 0.9)
    ctx.fill()


def paint_round_button(ctx, size, text, button_style, icon):
    """The big round start and stop buttons of the stopwatch."""
    w, h = size
    s = style(button_style)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    ctx.arc(cx, cy + 3, r, 0, 2 * math.pi)
    draw.colour(ctx, s.edge)
    ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(draw.vertical_gradient(cy - r, cy + r, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(cx, cy - r * 0.35, r * 0.6, math.pi, 2 * math.pi)
    draw.colour(ctx, WHITE, 0.3)
    ctx.fill()
    draw.emoji(ctx, icon, (cx, cy - r * 0.32), r * 0.6)
    draw.caption(ctx, text, (cx - r + 8, cy + 2, 2 * r - 16, r * 0.55), r * 0.4, WHITE, s.edge, 2.4, shadow=True)


def paint_town(ctx, size, sky, ground):
    """The town of the meeting-place game: sky, hills and the road along the bottom that the car takes."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, sky[0], sky[1]))
    ctx.fill()
    for cx, cy, r in ((80, 250, 140), (260, 270, 170), (430, 245, 130)):
        ctx.arc(cx, cy, r, math.pi, 2 * math.pi)
        draw.colour(ctx, ground, 0.55)
        ctx.fill()
    ctx.rectangle(0, 225, w, h - 225)
    draw.colour(ctx, ground)
    ctx.fill()
    ctx.rectangle(0, 262, w, 34)
    draw.colour(ctx, "#8A8074")
    ctx.fill()
    ctx.set_dash([18, 14])
    ctx.move_to(0, 279)
    ctx.line_to(w, 279)
    draw.colour(ctx, WHITE, 0.9)
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.set_dash([])
    for x, y in ((60, 70), (200, 45), (380, 80)):
        for dx, dy, r in ((0, 0, 16), (16, 4, 12), (-15, 5, 11)):
            ctx.arc(x + dx, y + dy, r, 0, 2 * math.pi)
        draw.colour(ctx, WHITE, 0.85)
        ctx.fill()


def paint_place(ctx, size, emoji, text, chosen):
    """A meeting place to tap: its picture on a plate and its name; a chosen one glows."""
    w, h = size
    s = style("pink" if chosen else "cream")
    if chosen:
        draw.rounded_rect(ctx, 0, 0, w, h, 14)
        draw.colour(ctx, "#FFD54A", 0.8)
        ctx.fill()
    board(ctx, 3, 3, w - 6, h - 8, 12, "pink" if chosen else "note", 2.5)
    draw.emoji(ctx, emoji, (w / 2, h / 2 - 6), h * 0.5)
    draw.caption(ctx, text, (6, h - 24, w - 12, 18), 12, WHITE if chosen else INK, s.edge if chosen else "",
                 1.6 if chosen else 0)


def paint_car(ctx, size, colour):
    """The player's car, facing left."""
    w, h = size
    body = colour
    dark = mix(colour, INK, 0.45)
    draw.rounded_rect(ctx, 4, h * 0.42, w - 8, h * 0.36, 8)
    ctx.set_source(draw.vertical_gradient(h * 0.42, h * 0.78, mix(body, WHITE, 0.25), body))
    ctx.fill_preserve()
    draw.colour(ctx, dark)
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(w * 0.22, h * 0.44)
    ctx.curve_to(w * 0.3, h * 0.12, w * 0.62, h * 0.1, w * 0.72, h * 0.44)
    ctx.close_path()
    ctx.set_source(draw.vertical_gradient(h * 0.1, h * 0.44, mix(body, WHITE, 0.3), body))
    ctx.fill_preserve()
    draw.colour(ctx, dark)
    ctx.stroke()
    ctx.move_to(w * 0.3, h * 0.42)
    ctx.curve_to(w * 0.35, h * 0.2, w * 0.44, h * 0.18, w * 0.46, h * 0.42)
    ctx.close_path()
    ctx.move_to(w * 0.5, h * 0.42)
    ctx.curve_to(w * 0.52, h * 0.18, w * 0.62, h * 0.2, w * 0.66, h * 0.42)
    ctx.close_path()
    draw.colour(ctx, "#CDEFFF")
    ctx.fill()
    draw.rounded_rect(ctx, 4, h * 0.5, 8, 6, 2)
    draw.colour(ctx, "#FFE27A")
    ctx.fill()
    for x in (w * 0.25, w * 0.75):
        ctx.arc(x, h * 0.8, h * 0.14, 0, 2 * math.pi)
        draw.colour(ctx, "#3B3B44")
        ctx.fill()
        ctx.arc(x, h * 0.8, h * 0.06, 0, 2 * math.pi)
        draw.colour(ctx, "#D8D8DE")
        ctx.fill()
    fill_heart(ctx, w * 0.55, h * 0.6, h * 0.2, "#FFFFFF", "#FFE0EC", "#FFFFFF", 0)


def paint_balloon(ctx, size):
    """A speech balloon whose tail points down at the speaker on the left."""
    w, h = size
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 12, 10)
    ctx.move_to(16, h - 11)
    ctx.line_to(12, h - 1)
    ctx.line_to(30, h - 11)
    ctx.close_path()
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 12, 10)
    draw.colour(ctx, "#F0B94A")
    ctx.set_line_width(1.8)
    ctx.stroke()


def paint_history_heart(ctx, size, broken):
    w, h = size
    if broken:
        for side, dx in ((-1, -2), (1, 2)):
            ctx.save()
            ctx.rectangle(w / 2 if side > 0 else 0, 0, w / 2, h)
            ctx.clip()
            ctx.translate(dx, side * 1.5)
            fill_heart(ctx, w / 2, h / 2, min(w, h) - 4, "#C9C1D6", "#9A8FAE", "#6E6384")
            ctx.restore()
        ctx.move_to(w / 2, 3)
        for i, y in enumerate((h * 0.3, h * 0.5, h * 0.7, h - 3)):
            ctx.line_to(w / 2 + (3 if i % 2 == 0 else -3), y)
        draw.colour(ctx, WHITE)
        ctx.set_line_width(1.5)
        ctx.stroke()
    else:
        fill_heart(ctx, w / 2, h / 2, min(w, h) - 4)


def paint_arrow(ctx, size):
    w, h = size
    ctx.move_to(2, h / 2 - 3)
    ctx.line_to(w - 12, h / 2 - 3)
    ctx.line_to(w - 12, 2)
    ctx.line_to(w - 2, h / 2)
    ctx.line_to(w - 12, h - 2)
    ctx.line_to(w - 12, h / 2 + 3)
    ctx.line_to(2, h / 2 + 3)
    ctx.close_path()
    draw.colour(ctx, PINK)
    ctx.fill_preserve()
    draw.colour(ctx, DEEP_PINK)
    ctx.set_line_width(1.2)
    ctx.stroke()


def paint_big_heart(ctx, size, alpha, top="#FFD3E4", bottom="#FF9FC1"):
    w, h = size
    fill_heart(ctx, w / 2, h / 2 + 6, min(w, h * 1.1) - 10, top, bottom, "#FF8FB8", 2, alpha)


def paint_sash_heart(ctx, size, alpha, top, bottom, heart):
    """The heart that a proposal's words are written on in white, with a sash across it as wide as the words may
    run, so that a long proposal stays on pink. The words are centred 6 points above the picture's centre."""
    w, h = size
    fill_heart(ctx, w / 2, h / 2 + 6, heart, top, bottom, "#FF8FB8", 2, alpha)
    band_h = 44
    band = (2, h / 2 - 6 - band_h / 2, w - 4, band_h)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *band, band_h / 2), offset=2, alpha=0.2)
    draw.rounded_rect(ctx, *band, band_h / 2)
    ctx.set_source(draw.vertical_gradient(band[1], band[1] + band_h, mix(top, bottom, 0.35), bottom))
    ctx.fill_preserve()
    draw.colour(ctx, "#FFC2D8")
    ctx.set_line_width(2)
    ctx.stroke()


def paint_sparkles(ctx, size):
    w, h = size
    for i in range(14):
        a = i * 2 * math.pi / 14
        x = w / 2 + math.cos(a) * (w * 0.38 + (i % 3) * 8)
        y = h / 2 + math.sin(a) * (h * 0.36 + (i % 2) * 6)
        draw.star(ctx, x, y, 7 - (i % 3) * 1.5, 2.6)
        draw.colour(ctx, "#FFD54A" if i % 2 else "#FF8FB8")
        ctx.fill()


def paint_couple(ctx, size, emoji, extra):
    w, h = size
    fill_heart(ctx, w / 2, h / 2, h * 0.95, "#FFE0EC", "#FFC2D8", "#FFB3CF", 0)
    draw.emoji(ctx, emoji, (w / 2, h / 2 + 2), h * 0.7)
    if extra:
        draw.emoji(ctx, extra, (w - 22, 18), 24)
        draw.emoji(ctx, extra, (22, h - 16), 18)


def paint_twins(ctx, size):
    """Two babies side by side on their plates, a boy's and a girl's."""
    w, h = size
    for cx, plate in ((w * 0.28, "sky"), (w * 0.72, "pink")):
        side = h - 6
        board(ctx, cx - side / 2, 2, side, side - 2, side * 0.3, plate, 2.5)
        draw.emoji(ctx, "👶", (cx, h / 2), side * 0.62)


def paint_attention(ctx, size):
    """The limit of the words: "※", room for the number the game writes, and "文字以内"."""
    w, h = size
    ink_text(ctx, "※", (0, 0, 20, h), 12, "#E53935")
    ink_text(ctx, "文字以内", (44, 0, w - 44, h), 12, "#E53935")


def paint_category(ctx, size, emoji, text, category_style):
    w, h = size
    s = style(category_style)
    fill_heart(ctx, w / 2, h / 2 - 4, min(w, h * 1.2) - 6, s.top, s.bottom, s.edge, 2.5)
    # The word goes high and narrow, where the heart is still wide enough to hold it.
    draw.emoji(ctx, emoji, (w / 2, h / 2 - 13), 16)
    draw.caption(ctx, text, (11, h / 2 - 5, w - 22, 14), 11, WHITE, s.edge, 1.6)


def paint_check(ctx, size):
    w, h = size
    ctx.arc(w / 2, h / 2, min(w, h) / 2 - 2, 0, 2 * math.pi)
    draw.colour(ctx, "#FFD54A")
    ctx.fill_preserve()
    draw.colour(ctx, "#C47A00")
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(w * 0.27, h * 0.52)
    ctx.line_to(w * 0.44, h * 0.7)
    ctx.line_to(w * 0.75, h * 0.32)
    draw.colour(ctx, WHITE)
    ctx.set_line_width(3.5)
    ctx.stroke()


def paint_confetti(ctx, size, seed):
    w, h = size
    colours = ("#FF6FA3", "#FFCB2E", "#43B3F5", "#3CCB8E", "#9A78F2")
    for i in range(6):
        x = (seed * 37 + i * 53) % int(w)
        y = (seed * 23 + i * 41) % int(h)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate((seed + i) * 0.7)
        ctx.rectangle(-4, -2, 8, 4)
        draw.colour(ctx, colours[(seed + i) % len(colours)])
        ctx.fill()
        ctx.restore()


# ---- The lobby, its popup and the schedule --------------------------------------------------------------------

def lobby_assets():
    return [
        Button("loveevent_btn_invite.png", (170, 40), "ともだちをさそう", style="sky", icon="📨"),
        Drawn("lovegame_btn_ask_list_frame.png", (312, 204), paint_frame, frame_style="pink"),
        Drawn("lovegame_btn_ask_list_on.png", (155, 30), paint_tab, text="さそう", on=True, icon="💕"),
        Drawn("lovegame_btn_ask_list_off.png", (155, 30), paint_tab, text="さそう", on=False, icon="💕"),
        Drawn("lovegame_btn_invited_list_on.png", (155, 30), paint_tab, text="おさそい", on=True, icon="💌"),
        Drawn("lovegame_btn_invited_list_off.png", (155, 30), paint_tab, text="おさそい", on=False, icon="💌"),
        EmojiPicture("lovegame_btn_invited_list_letter.png", (28, 28), "💌", plate="red"),
        Button("married_btn_cancel.png", (130, 40), "キャンセル", style="grey"),
        Caption("lovegame_ask_text.png", (250, 28), "この人をゲームにさそう？", style="pink"),
        Caption("lovegame_invted_text.png", (250, 28), "ゲームにさそわれたよ！", style="pink"),
        Button("loveevent_btn_itemshop.png", (170, 40), "チケットを買う", style="orange", icon="🎫"),
        # The day's slots.
        Caption("lovetime_info1.png", (200, 30), "LOVEタイム", style="pink"),
        EmojiPicture("lovetime_info2.png", (36, 36), "⏰"),
        Drawn("lovetime_info_back.png", (322, 226), paint_plate, plate_style="note", radius=14),
        Drawn("lovetime_info_frame.png", (290, 100), paint_frame, frame_style="pink"),
        Drawn("window_avatar_lovetime.png", (180, 64), paint_couple, emoji="💑", extra="💕"),
    ]


# ---- The love games --------------------------------------------------------------------------------------------

def game_pictures():
    return [
        Drawn("lovegame_back_heart.png", (480, 320), paint_heart_wall),
        Drawn("lovegame_back1.png", (480, 140), paint_header),
        # Centred at x 55: from the screen's left edge.
        Drawn("lovegame_my_name.png", (110, 24), paint_name_plate, who="あなた", colour=PINK, from_edge=True),
        # Centred at x 425 with the name from x 368: wide enough to start left of the name, its right end running
        # off the screen, its caption kept on it.
        Drawn("lovegame_your_name.png", (140, 24), paint_name_plate, who="あいて", colour=PINK, inset=22),
        Drawn("lovegame_cpu_mark.png", (36, 18), paint_cpu_mark),
        # The love check.
        Drawn("lovegame_lovecheck_btn_1.png", (300, 54), paint_answer_bar, bar_style="pink", mark="💗"),
        Drawn("lovegame_lovecheck_btn_2.png", (300, 54), paint_answer_bar, bar_style="sky", mark="💙"),
        Drawn("lovegame_lovecheck_answer_1.png", (250, 44), paint_answer_bar, bar_style="pink"),
        Drawn("lovegame_lovecheck_answer_2.png", (250, 44), paint_answer_bar, bar_style="sky"),
        Drawn("lovegame_lovecheck_my_answer.png", (64, 20), paint_answer_tag, text="あなた", colour=DEEP_PINK),
        Drawn("lovegame_lovecheck_your_answer.png", (64, 20), paint_answer_tag, text="あいて", colour="#1F7FC4"),
        # The stopwatch.
        Drawn("lovegame_stopwatch_counter_m.png", (130, 130), paint_stopwatch, colour=MAN_BLUE),
        Drawn("lovegame_stopwatch_counter_f.png", (130, 130), paint_stopwatch, colour=WOMAN_PINK),
        DigitStrip("lovegame_stopwatch_num.png", "0123456789:", (15, 20), style="pink"),
        Drawn("lovegame_stopwatch_start.png", (140, 140), paint_round_button, text="スタート", button_style="mint",
              icon="⏱️"),
        Drawn("lovegame_stopwatch_stop.png", (140, 140), paint_round_button, text="ストップ", button_style="red",
              icon="✋"),
        # The meeting place.
        Drawn("lovegame_appointment_back_m.png", (480, 320), paint_town, sky=("#BDE9FF", "#E8F7FF"),
              ground="#A8E58A"),
        Drawn("lovegame_appointment_back_f.png", (480, 320), paint_town, sky=("#FFD9E8", "#FFF1F6"),
              ground="#B5E8A0"),
        *[Drawn(f"lovegame_appointment_{name}{'1' if chosen else ''}.png", (100, 64), paint_place, emoji=emoji,
                text=text, chosen=chosen)
          for name, emoji, text in (("cafe", "☕", "カフェ"), ("park", "🌳", "こうえん"), ("station", "🚉", "えき"))
          for chosen in (False, True)],
    ]


def heart_sprites(count, radius, y, frames, pop_from=0):
    """`count` hearts in a row that pop in one after another and then bob."""
    tracks = []
    for i in range(count):
        x = (i - (count - 1) / 2) * min(26, 200 / max(count, 1))
        start = pop_from + i * 3
        tracks.append(Track("lovegame_anim_heart.png",
                            [Key(0, pos=(x, y), scale=0, opacity=0), Key(start, pos=(x, y), scale=0, opacity=0),
                             Key(start + 6, pos=(x, y + 6), scale=1.2, opacity=255, ease="out"),
                             Key(min(frames - 1, start + 10), pos=(x, y), scale=1.0, ease="inout"),
                             Key(frames - 1, pos=(x, y + (3 if i % 2 else -3)), ease="inout")]))
    return tracks


def result_sections():
    """The result sections every game shares: the opening, the one-heart extra, and a loop for every count."""
    sections = [
        Section("result_start", 30, [
            Track("lovegame_anim_glow.png", [Key(0, pos=(0, -80), scale=0.2, opacity=0),
                                             Key(14, scale=1.2, opacity=220, ease="out"),
                                             Key(29, scale=1.0, opacity=180)]),
            Track("lovegame_anim_result.png", [Key(0, pos=(0, -80), scale=0.2, opacity=0),
                                               Key(12, scale=1.15, opacity=255, ease="out"),
                                               Key(20, scale=1.0, ease="inout"), Key(29, scale=1.0)]),
        ]),
        Section("result_heart1", 24, [
            Track("lovegame_anim_glow.png", [Key(0, pos=(0, -80), scale=1.0, opacity=180),
                                             Key(23, scale=1.1, opacity=200)]),
            Track("lovegame_anim_plus1.png", [Key(0, pos=(0, -60), scale=0.2, opacity=0),
                                              Key(10, pos=(0, -86), scale=1.3, opacity=255, ease="out"),
                                              Key(23, pos=(0, -92), scale=1.0, opacity=0, ease="in")]),
        ]),
    ]
    for hearts in range(MOST_HEARTS + 1):
        tracks = [Track("lovegame_anim_glow.png", [Key(0, pos=(0, -80), scale=1.0, opacity=180),
                                                   Key(18, scale=1.08, opacity=210, ease="inout"),
                                                   Key(35, scale=1.0, opacity=180, ease="inout")])]
        if hearts == 0:
            tracks.append(Track("lovegame_anim_zero.png", [Key(0, pos=(0, -92), opacity=255),
                                                           Key(18, pos=(0, -96), ease="inout"),
                                                           Key(35, pos=(0, -92), ease="inout")]))
        else:
            tracks += heart_sprites(hearts, 10, -96, 36)
        tracks.append(Track("lovegame_anim_result.png", [Key(0, pos=(0, -68), scale=1.0),
                                                         Key(18, scale=1.05, ease="inout"),
                                                         Key(35, scale=1.0, ease="inout")]))
        sections.append(Section(f"result_heart{hearts}-loop", 36, tracks))
    return sections


def shared_pictures():
    """The pictures that the three games' animations share, declared once."""
    return [
        Drawn("lovegame_anim_glow.png", (220, 90), paint_big_heart, alpha=0.55),
        # The two lines of the result fit between the stopwatch game's two watches, 170 apart.
        Caption("lovegame_anim_result.png", (150, 28), "けっかはっぴょう！", style="pink"),
        Caption("lovegame_anim_plus1.png", (80, 34), "+1", style="pink"),
        Caption("lovegame_anim_zero.png", (150, 24), "こんどはがんばろう！", style="sky"),
        EmojiPicture("lovegame_anim_heart.png", (24, 24), "💗"),
    ]


def shared_images():
    return [picture.name for picture in shared_pictures()]


def love_check_animation():
    images = shared_images() + [
        Caption(f"lovegame_anim_q{n}.png", (90, 36), f"Q.{n}", style="pink") for n in range(1, QUESTIONS + 1)
    ] + [
        Caption("lovegame_anim_success.png", (200, 34), "ぴったり！", style="pink"),
        Caption("lovegame_anim_failure.png", (200, 34), "ざんねん…", style="sky"),
        EmojiPicture("lovegame_anim_broken.png", (30, 30), "💔"),
    ]
    sections = []
    for n in range(1, QUESTIONS + 1):
        q = f"lovegame_anim_q{n}.png"
        sections.append(Section(f"start{n}", 20, [
            Track(q, [Key(0, pos=(0, 110), scale=0.2, opacity=0), Key(10, scale=1.25, opacity=255, ease="out"),
                      Key(19, scale=1.0, ease="inout")]),
        ]))
        sections.append(Section(f"start{n}-loop", 36, [
            Track(q, [Key(0, pos=(0, 110), scale=1.0), Key(18, scale=1.08, ease="inout"),
                      Key(35, scale=1.0, ease="inout")]),
        ]))
    sections.append(Section("success-loop", 36, [
        Track("lovegame_anim_success.png", [Key(0, pos=(0, -74), scale=1.0), Key(18, scale=1.1, ease="inout"),
                                            Key(35, scale=1.0, ease="inout")]),
        *[Track("lovegame_anim_heart.png", [Key(0, pos=(x, -74), opacity=0),
                                            Key(10, pos=(x * 1.2, -50), opacity=255, ease="out"),
                                            Key(35, pos=(x * 1.4, -30), opacity=0)])
          for x in (-110, 110, -130, 130)],
    ]))
    sections.append(Section("failure-loop", 36, [
        Track("lovegame_anim_failure.png", [Key(0, pos=(0, -74)), Key(18, pos=(0, -78), ease="inout"),
                                            Key(35, pos=(0, -74), ease="inout")]),
        Track("lovegame_anim_broken.png", [Key(0, pos=(-112, -74), rotation=-10),
                                           Key(18, rotation=10, ease="inout"), Key(35, rotation=-10, ease="inout")]),
    ]))
    return Animation("lovegame001.sam", 24, (480, 320), images, sections + result_sections())


def stopwatch_animation():
    images = shared_images() + [
        Caption("lovegame_anim_sw_title.png", (240, 30), "ふたりで同じ時間に止めよう！", style="pink"),
        Caption("lovegame_anim_sw_count.png", (200, 30), "心の中でカウント…", style="sky"),
        EmojiPicture("lovegame_anim_sw_tick.png", (28, 28), "⏱️"),
    ]
    sections = [
        Section("start", 20, [
            Track("lovegame_anim_sw_title.png", [Key(0, pos=(0, 42), scale=0.2, opacity=0),
                                                 Key(10, scale=1.15, opacity=255, ease="out"),
                                                 Key(19, scale=1.0, ease="inout")]),
        ]),
        Section("start-loop", 36, [
            Track("lovegame_anim_sw_title.png", [Key(0, pos=(0, 42), scale=1.0), Key(18, scale=1.05, ease="inout"),
                                                 Key(35, scale=1.0, ease="inout")]),
        ]),
        Section("sw-loop", 24, [
            Track("lovegame_anim_sw_count.png", [Key(0, pos=(0, 42), opacity=255), Key(12, opacity=170),
                                                 Key(23, opacity=255)]),
            Track("lovegame_anim_sw_tick.png", [Key(0, pos=(-118, 42), rotation=-15),
                                                Key(12, rotation=15), Key(23, rotation=-15)]),
        ]),
    ]
    return Animation("lovegame002.sam", 24, (480, 320), images, sections + result_sections())


# Where a car stops, by the letter of an arrival section: at the cafe, the park or the station (points from the
# centre; the places' buttons stand along the bottom).
STOP_X = {"L": -168, "C": 0, "R": 168}
CAR_Y = -118


def meeting_animation():
    cars = [Drawn(f"lovegame_anim_car_{c}.png", (72, 44), paint_car, colour=colour) for c, colour in
            CAR_COLOURS.items()]
    images = shared_images() + cars + [
        Caption("lovegame_anim_flick.png", (130, 28), "← フリック！", style="sky"),
        Caption("lovegame_anim_guess.png", (150, 28), "どこで会えるかな？", style="pink"),
        Caption("lovegame_anim_meet.png", (140, 30), "会えた！", style="pink"),
        Caption("lovegame_anim_near.png", (140, 30), "おしい！", style="orange"),
        Caption("lovegame_anim_miss.png", (160, 30), "すれちがい…", style="sky"),
        EmojiPicture("lovegame_anim_dust.png", (26, 26), "💨"),
        EmojiPicture("lovegame_anim_think.png", (30, 30), "💭"),
    ]
    sections = [
        Section("start_F", 20, [
            Track("lovegame_anim_guess.png", [Key(0, pos=(0, -30), scale=0.2, opacity=0),
                                              Key(10, scale=1.15, opacity=255, ease="out"),
                                              Key(19, scale=1.0, ease="inout")]),
        ]),
        Section("start_F-loop", 36, [
            Track("lovegame_anim_guess.png", [Key(0, pos=(0, -30)), Key(18, pos=(0, -27), ease="inout"),
                                              Key(35, pos=(0, -30), ease="inout")]),
            Track("lovegame_anim_think.png", [Key(0, pos=(-96, -26), opacity=120), Key(18, opacity=255),
                                              Key(35, opacity=120)]),
        ]),
        Section("car_stop", 12, [
            Track("lovegame_anim_dust.png", [Key(0, pos=(200, CAR_Y), scale=0.5, opacity=255),
                                             Key(11, pos=(230, CAR_Y + 4), scale=1.2, opacity=0)]),
        ]),
    ]
    for c in CAR_COLOURS:
        car = f"lovegame_anim_car_{c}.png"
        sections += [
            Section(f"start_M_{c}", 20, [
                Track(car, [Key(0, pos=(260, CAR_Y), opacity=255), Key(14, pos=(166, CAR_Y), ease="out"),
                            Key(19, pos=(170, CAR_Y))]),
                Track("lovegame_anim_flick.png", [Key(0, pos=(0, -30), scale=0.2, opacity=0),
                                                  Key(10, scale=1.1, opacity=255, ease="out"),
                                                  Key(19, scale=1.0)]),
            ]),
            Section(f"start_M_flick_{c}-loop", 30, [
                Track(car, [Key(0, pos=(170, CAR_Y)), Key(15, pos=(174, CAR_Y + 2), ease="inout"),
                            Key(29, pos=(170, CAR_Y), ease="inout")]),
                Track("lovegame_anim_flick.png", [Key(0, pos=(0, -30)), Key(15, pos=(-14, -30), ease="inout"),
                                                  Key(29, pos=(0, -30), ease="inout")]),
            ]),
            Section(f"car_start_{c}", 18, [
                Track(car, [Key(0, pos=(170, CAR_Y)), Key(17, pos=(100, CAR_Y), ease="in")]),
                Track("lovegame_anim_dust.png", [Key(0, pos=(206, CAR_Y), opacity=255),
                                                 Key(17, pos=(270, CAR_Y + 6), opacity=0)]),
            ]),
            Section(f"car_start_{c}-loop", 24, [
                Track(car, [Key(0, pos=(100, CAR_Y)), Key(23, pos=(-260, CAR_Y))]),
                Track("lovegame_anim_dust.png", [Key(0, pos=(136, CAR_Y), opacity=200),
                                                 Key(23, pos=(-220, CAR_Y), opacity=200)]),
            ]),
        ]
        for kind in ("L_success", "C_success", "R_success", "C_normal", "R_normal", "failure"):
            spot = kind.split("_")[0]
            stop = STOP_X.get(spot, 0)
            if kind == "failure":
                word = "lovegame_anim_miss.png"
                drive = [Key(0, pos=(260, CAR_Y)), Key(23, pos=(-280, CAR_Y), ease="inout")]
                loop_car = [Key(0, pos=(-280, CAR_Y)), Key(35, pos=(-280, CAR_Y))]
            else:
                word = "lovegame_anim_meet.png" if kind.endswith("success") else "lovegame_anim_near.png"
                drive = [Key(0, pos=(260, CAR_Y)), Key(20, pos=(stop + 40, CAR_Y), ease="out"),
                         Key(23, pos=(stop + 36, CAR_Y))]
                loop_car = [Key(0, pos=(stop + 36, CAR_Y)), Key(18, pos=(stop + 36, CAR_Y - 2), ease="inout"),
                            Key(35, pos=(stop + 36, CAR_Y), ease="inout")]
            name = f"car_stop_{kind}_"
            sections.append(Section(f"{name}{c}", 24, [
                Track(car, drive),
                Track(word, [Key(0, pos=(0, -20), opacity=0), Key(16, pos=(0, -20), scale=0.3, opacity=0),
                             Key(23, pos=(0, -20), scale=1.1, opacity=255, ease="out")]),
            ]))
            loop = [Track(car, loop_car),
                    Track(word, [Key(0, pos=(0, -20), scale=1.1), Key(18, scale=1.0, ease="inout"),
                                 Key(35, scale=1.1, ease="inout")])]
            if kind.endswith("success"):
                loop += [Track("lovegame_anim_heart.png", [Key(0, pos=(stop + dx, CAR_Y + 20), opacity=255),
                                                           Key(35, pos=(stop + dx * 1.6, CAR_Y + 70), opacity=0)])
                         for dx in (-20, 0, 20)]
            sections.append(Section(f"{name}{c}-loop", 36, loop))
    return Animation("lovegame003.sam", 24, (480, 320), images, sections + result_sections())


# ---- Births ---------------------------------------------------------------------------------------------------

def birth_assets():
    images = [
        EmojiPicture("event_anim_stork.png", (90, 90), "🕊️"),
        EmojiPicture("event_anim_baby_m.png", (70, 70), "👶", plate="sky"),
        EmojiPicture("event_anim_baby_f.png", (70, 70), "👶", plate="pink"),
        Caption("event_anim_born_m.png", (220, 34), "男の子が産まれたよ！", style="sky"),
        Caption("event_anim_born_f.png", (220, 34), "女の子が産まれたよ！", style="pink"),
        Caption("event_anim_born_t.png", (220, 34), "双子が産まれたよ！", style="orange"),
        Drawn("event_anim_sparkle.png", (300, 200), paint_sparkles),
    ]

    def arrive(babies, caption):
        tracks = [Track("event_anim_sparkle.png", [Key(0, scale=0.3, opacity=0), Key(20, scale=1.0, opacity=255,
                                                                                         ease="out"),
                                                   Key(47, scale=1.1, rotation=20)]),
                  Track("event_anim_stork.png", [Key(0, pos=(-300, 90)), Key(30, pos=(0, 70), ease="out"),
                                                 Key(47, pos=(10, 74))])]
        for i, baby in enumerate(babies):
            x = (i - (len(babies) - 1) / 2) * 70
            tracks.append(Track(baby, [Key(0, pos=(-300 + x, 30), scale=0.6), Key(30, pos=(x, 10), ease="out"),
                                       Key(40, pos=(x, 0), scale=1.2, ease="out"), Key(47, scale=1.0)]))
        tracks.append(Track(caption, [Key(24, pos=(0, -80), scale=0.2, opacity=0),
                                      Key(36, scale=1.15, opacity=255, ease="out"), Key(47, scale=1.0)], hold=False))
        return tracks

    def leave(babies, caption):
        tracks = [Track("event_anim_sparkle.png", [Key(0, scale=1.1, opacity=255), Key(17, scale=1.4, opacity=0)]),
                  Track("event_anim_stork.png", [Key(0, pos=(10, 74)), Key(17, pos=(320, 140), ease="in")]),
                  Track(caption, [Key(0, pos=(0, -80), opacity=255), Key(17, opacity=0)])]
        for i, baby in enumerate(babies):
            x = (i - (len(babies) - 1) / 2) * 70
            tracks.append(Track(baby, [Key(0, pos=(x, 0)), Key(17, pos=(x, -10), opacity=0)]))
        return tracks

    kinds = {"M": (["event_anim_baby_m.png"], "event_anim_born_m.png"),
             "F": (["event_anim_baby_f.png"], "event_anim_born_f.png"),
             "T": (["event_anim_baby_m.png", "event_anim_baby_f.png"], "event_anim_born_t.png")}
    sections = []
    for kind, (babies, caption) in kinds.items():
        sections.append(Section(f"baby_{kind}", 48, arrive(babies, caption)))
        sections.append(Section(f"baby_{kind}_end", 18, leave(babies, caption)))
    return [
        Drawn("event_baby_back.png", (322, 226), paint_plate, plate_style="note", radius=14),
        Caption("event_baby.png", (200, 30), "赤ちゃん誕生！", style="orange"),
        Drawn("event_baby_effect.png", (260, 110), paint_sparkles),
        EmojiPicture("event_baby_m.png", (80, 64), "👦", plate="sky"),
        EmojiPicture("event_baby_f.png", (80, 64), "👧", plate="pink"),
        Drawn("event_baby_twin.png", (130, 64), paint_twins),
        Animation("event_img017.sam", 24, (480, 320), images, sections),
    ]


# ---- The proposal ---------------------------------------------------------------------------------------------

def proposal_assets():
    return [
        Caption("propose.png", (200, 30), "プロポーズ", style="pink"),
        Drawn("propose_back.png", (322, 226), paint_plate, plate_style="note", radius=14, alpha=0.9),
        Drawn("propose_back1.png", (322, 226), paint_plate, plate_style="note", radius=14, alpha=0.9),
        # The proposal's words are written white over it.
        Drawn("propose_heart.png", (290, 160), paint_sash_heart, alpha=0.95, top="#FF7FAF", bottom="#E8447F",
              heart=150),
        Caption("propose01_text.png", (170, 22), "さんにプロポーズする？", style="pink"),
        Caption("propose01_heart_text.png", (250, 22), "ハートがいっぱいになったよ！", style="orange"),
        Drawn("window_avatar_propose.png", (220, 110), paint_couple, emoji="👩\u200d❤\ufe0f\u200d👨", extra="💍"),
        Drawn("window_avatar_propose1.png", (170, 60), paint_couple, emoji="💐", extra="💕"),
        Caption("propose01_word_text.png", (260, 24), "プロポーズの言葉をえらんでね", style="pink"),
        Caption("propose01_check_text.png", (260, 24), "この言葉でプロポーズする？", style="pink"),
        Drawn("propose_check_frame.png", (300, 68), paint_frame, frame_style="pink", fill_alpha=0.9),
        Caption("propose02_answer_input_text.png", (260, 24), "プロポーズの返事をえらんでね", style="pink"),
        Caption("propose02_text.png", (126, 20), "さんのプロポーズ", style="pink"),
        # Under the proposer's name and "さんのプロポーズ", which stand on the picture's top edge.
        Drawn("propose_check_back_m.png", (320, 92), paint_plate, plate_style="sky", radius=14, alpha=0.35, top=12),
        Drawn("propose_check_back_f.png", (320, 92), paint_plate, plate_style="pink", radius=14, alpha=0.35, top=12),
        Caption("propose_answer_note_ok.png", (200, 20), "この返事でOKします", style="pink"),
        Caption("propose_answer_note_ng.png", (186, 20), "この返事でおことわり", style="sky"),
        Button("propose_btn_answer.png", (150, 40), "へんじをする", style="pink", icon="💌"),
        # The words' bars and the marks of the answers.
        Drawn("propose_answer_back_ok.png", (268, 38), paint_answer_bar, bar_style="pink"),
        Drawn("propose_answer_back_ng.png", (268, 38), paint_answer_bar, bar_style="sky"),
        Drawn("propose_answer_ok.png", (30, 14), paint_answer_tag, text="OK", colour=DEEP_PINK),
        Drawn("propose_answer_ng.png", (30, 14), paint_answer_tag, text="NG", colour="#1F7FC4"),
        # The outcome.
        Caption("propose_success.png", (240, 32), "プロポーズ大成功！", style="pink"),
        Caption("propose_miss.png", (240, 32), "ごめんなさい…", style="sky"),
        Drawn("propose_word_frame_m.png", (300, 60), paint_frame, frame_style="sky", fill_alpha=0.9),
        Drawn("propose_word_frame_f.png", (300, 60), paint_frame, frame_style="pink", fill_alpha=0.9),
        Drawn("propose_answer_frame_m.png", (300, 60), paint_frame, frame_style="sky", fill_alpha=0.9),
        Drawn("propose_answer_frame_f.png", (300, 60), paint_frame, frame_style="pink", fill_alpha=0.9),
        Drawn("propose_word_m.png", (90, 20), paint_answer_tag, text="プロポーズ", colour="#1F7FC4"),
        Drawn("propose_word_f.png", (90, 20), paint_answer_tag, text="プロポーズ", colour=DEEP_PINK),
        Drawn("propose_answer_m.png", (70, 20), paint_answer_tag, text="へんじ", colour="#1F7FC4"),
        Drawn("propose_answer_f.png", (70, 20), paint_answer_tag, text="へんじ", colour=DEEP_PINK),
        success_animation(),
        failure_animation(),
        present_animation(),
    ]


def success_animation():
    images = [
        Drawn("event_anim_propose_glow.png", (300, 220), paint_big_heart, alpha=0.8),
        EmojiPicture("event_anim_ring.png", (80, 80), "💍"),
        Caption("event_anim_propose_yes.png", (260, 40), "プロポーズ成功！", style="pink"),
        EmojiPicture("event_anim_propose_heart.png", (30, 30), "💖"),
    ]
    hearts = [Track("event_anim_propose_heart.png",
                    [Key(0, pos=(0, 0), scale=0.2, opacity=0),
                     Key(20, pos=(math.cos(a) * 170, math.sin(a) * 110), scale=1.0, opacity=255, ease="out"),
                     Key(59, pos=(math.cos(a) * 200, math.sin(a) * 130), opacity=0)])
              for a in (i * math.pi / 4 for i in range(8))]
    return Animation("event_img018.sam", 24, (480, 320), images, [
        Section("propose_success", 60, [
            Track("event_anim_propose_glow.png", [Key(0, scale=0.2, opacity=0), Key(18, scale=1.1, opacity=255,
                                                                                     ease="out"),
                                                  Key(48, scale=1.2), Key(59, scale=1.4, opacity=0, ease="in")]),
            Track("event_anim_ring.png", [Key(0, pos=(0, 30), scale=0.2, rotation=-30, opacity=0),
                                          Key(16, scale=1.3, rotation=0, opacity=255, ease="out"),
                                          Key(24, scale=1.0), Key(50, scale=1.0), Key(59, opacity=0)]),
            Track("event_anim_propose_yes.png", [Key(10, pos=(0, -50), scale=0.2, opacity=0),
                                                 Key(22, scale=1.15, opacity=255, ease="out"),
                                                 Key(28, scale=1.0), Key(50, scale=1.0), Key(59, opacity=0)],
                  hold=False),
            *hearts,
        ]),
    ])


def failure_animation():
    images = [
        Drawn("event_anim_broken_heart.png", (120, 110), paint_history_heart, broken=True),
        Caption("event_anim_propose_no.png", (240, 40), "ごめんなさい…", style="sky"),
        EmojiPicture("event_anim_tear.png", (26, 26), "💧"),
    ]
    return Animation("event_img023.sam", 24, (480, 320), images, [
        Section("propose_failure", 40, [
            Track("event_anim_broken_heart.png", [Key(0, pos=(0, 40), scale=0.2, opacity=0),
                                                  Key(14, scale=1.1, opacity=255, ease="out"),
                                                  Key(20, scale=1.0), Key(39, pos=(0, 34))]),
            Track("event_anim_propose_no.png", [Key(10, pos=(0, -60), opacity=0), Key(22, opacity=255),
                                                Key(39, pos=(0, -60))], hold=False),
            *[Track("event_anim_tear.png", [Key(0, pos=(x, 20), opacity=0), Key(16, pos=(x, 10), opacity=255),
                                            Key(39, pos=(x, -30), opacity=0, ease="in")]) for x in (-40, 40)],
        ]),
        Section("propose_failure_end", 16, [
            Track("event_anim_broken_heart.png", [Key(0, pos=(0, 34), opacity=255),
                                                  Key(15, pos=(0, 0), scale=0.8, opacity=0, ease="in")]),
            Track("event_anim_propose_no.png", [Key(0, pos=(0, -60), opacity=255), Key(15, opacity=0)]),
        ]),
    ])


def present_animation():
    bits = [Drawn(f"event_anim_confetti{n}.png", (60, 60), paint_confetti, seed=n) for n in range(3)]
    images = bits + [Caption("event_anim_kiriban.png", (200, 28), "おめでとう！", style="orange")]

    def fall(frames, start_y):
        return [Track(bit.name, [Key(0, pos=(x, start_y), rotation=0), Key(frames - 1, pos=(x + 20, start_y - 120),
                                                                            rotation=90)])
                for bit, x in zip(bits * 3, (-180, -120, -60, 0, 60, 120, 180, -150, 150))]

    return Animation("event_img019.sam", 24, (480, 320), images, [
        Section("propose_success_kiriban_end", 24, [
            Track("event_anim_kiriban.png", [Key(0, pos=(0, -108), scale=0.2, opacity=0),
                                             Key(12, scale=1.15, opacity=255, ease="out"),
                                             Key(23, scale=1.0, opacity=0)]),
            *fall(24, 150),
        ]),
        Section("propose_success_kiriban_end-loop", 48, fall(48, 170)),
    ])


# ---- The history and the word posting -------------------------------------------------------------------------

def history_assets():
    return [
        Caption("propose_history.png", (200, 28), "プロポーズの記録", style="pink"),
        Drawn("propose_history_back.png", (280, 90), paint_plate, plate_style="note", radius=12),
        Drawn("propose_history_heart.png", (30, 28), paint_history_heart, broken=False),
        Drawn("propose_history_brokenheart.png", (30, 28), paint_history_heart, broken=True),
        Drawn("propose_history_rightarrow.png", (34, 14), paint_arrow),
        Drawn("propose_history_fukidashi.png", (118, 48), paint_balloon),
        Button("propose_post_btn_entry.png", (170, 40), "ことばを投稿する", style="pink", icon="📮"),
        Caption("propose_post.png", (200, 28), "ことばの投稿", style="pink"),
        Caption("propose_post_word_input_text.png", (200, 20), "ことばを入力してね", style="orange"),
        Drawn("propose_word_attention_text.png", (110, 20), paint_attention),
        Caption("propose_post_word_category_text.png", (230, 20), "ことばの種類をえらんでね", style="orange"),
        Drawn("propose_post_heart_word.png", (80, 64), paint_category, emoji="💍", text="プロポーズ",
              category_style="pink"),
        Drawn("propose_post_heart_answer_ok.png", (80, 64), paint_category, emoji="⭕", text="OKの返事",
              category_style="orange"),
        Drawn("propose_post_heart_answer_ng.png", (80, 64), paint_category, emoji="❌", text="NGの返事",
              category_style="sky"),
        Drawn("propose_post_heart_select_check.png", (28, 28), paint_check),
        Caption("propose_post_check_text.png", (200, 20), "この内容で投稿する？", style="orange"),
        Button("post_btn_conf.png", (140, 40), "かくにん", style="orange"),
        Button("post_btn_submit.png", (140, 40), "投稿する", style="pink", icon="📮"),
        Panel("post_thanks.png", (280, 140), style="note", title="ありがとう！",
              text="投稿ありがとう！\n採用されたら、みんなの\nゲームに登場するよ！", text_size=14),
    ]


def assets():
    return (lobby_assets() + game_pictures() + shared_pictures() + [love_check_animation(), stopwatch_animation(), meeting_animation()]
            + birth_assets() + proposal_assets() + history_assets())
