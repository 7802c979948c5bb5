"""Start-up: the title and its notices, registration and the new life, the main menu, the options and the credits."""

import math

from kit import Button, Caption, EmojiPicture, Panel, Picture, SpriteSheet
from kit import draw
from kit.palette import INK, STYLES, WHITE, Style, mix
from gi.repository import PangoCairo  # noqa: E402  (after the kit has chosen the library's version)

# Bump when a drawing below changes, so that its pictures are made again.
LOOK = 7

SKY = ("#8FD8FF", "#DDF4FF")
DUSK = ("#FFB38A", "#FFE6C4")
NIGHT = ("#4A5AA8", "#9AA8E0")


class Drawn(Picture):
    """A picture drawn by one of the functions below, with the words and choices it is given."""

    def __init__(self, name, size, painter, **options):
        super().__init__(name, size)
        self.painter = painter.__name__
        self.options = options
        self.look = LOOK

    def draw(self, ctx):
        PAINTERS[self.painter](ctx, self.size, **self.options)


def lines_of_text(ctx, lines, box, size, colour=INK, bold=True, gap=1.45):
    """Left-aligned lines from the top of the box, each shrunk to the box's width."""
    x, y, w, _ = box
    for i, line in enumerate(lines):
        if not line:
            continue
        fitted = draw.fit_size(ctx, line, size, w, size * 1.6, bold)
        layout = draw._layout(ctx, line, fitted, bold, draw.FONT)
        _, logical = layout.get_pixel_extents()
        ctx.move_to(x - logical.x, y + i * size * gap)
        draw.colour(ctx, colour)
        PangoCairo.show_layout(ctx, layout)


def board(ctx, box, style="cream", radius=14, edge=3.0):
    s = STYLES[style]
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *box, radius), offset=3)
    draw.rounded_rect(ctx, *box, radius)
    ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(edge)
    ctx.stroke()


def ribbon(ctx, text, box, style="orange", size=None):
    """A title tab: a rounded bar with an outlined caption."""
    s = STYLES[style]
    x, y, w, h = box
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, x, y, w, h, h / 2), offset=2)
    draw.rounded_rect(ctx, x, y, w, h, h / 2)
    ctx.set_source(draw.vertical_gradient(y, y + h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.caption(ctx, text, (x + 10, y + 2, w - 20, h - 4), size or h * 0.62, WHITE, s.edge, 2.0, shadow=True)


def sky_and_hills(ctx, w, h, sky=SKY, hills=("#A8E58A", "#7CCB5E"), horizon=0.62):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h * horizon, *sky))
    ctx.fill()
    for i, (colour, base, height, period, phase) in enumerate(
            [(hills[0], horizon, 0.10, 1.3, 0.2), (hills[1], horizon + 0.08, 0.08, 0.9, 1.4)]):
        ctx.move_to(0, h)
        steps = 48
        for step in range(steps + 1):
            x = w * step / steps
            y = h * (base - height * (0.6 + 0.4 * math.sin(phase + period * 2 * math.pi * step / steps)))
            ctx.line_to(x, y)
        ctx.line_to(w, h)
        ctx.close_path()
        draw.colour(ctx, colour)
        ctx.fill()


def clouds(ctx, places):
    for (x, y, r) in places:
        for dx, dy, k in ((0, 0, 1), (r * 0.9, r * 0.2, 0.8), (-r * 0.9, r * 0.25, 0.75), (r * 0.3, -r * 0.45, 0.8)):
            ctx.arc(x + dx, y + dy, r * k, 0, 2 * math.pi)
            draw.colour(ctx, WHITE, 0.92)
            ctx.fill()


def road(ctx, w, h, top, bottom):
    """A road across the picture, with a dashed middle line."""
    ctx.rectangle(0, top, w, bottom - top)
    draw.colour(ctx, "#8C8378")
    ctx.fill()
    ctx.rectangle(0, top, w, 3)
    ctx.rectangle(0, bottom - 3, w, 3)
    draw.colour(ctx, "#F5EBD8")
    ctx.fill()
    ctx.set_dash([16, 12])
    ctx.move_to(0, (top + bottom) / 2)
    ctx.line_to(w, (top + bottom) / 2)
    draw.colour(ctx, WHITE, 0.9)
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.set_dash([])


# The black car is as dark here as on the board; the grey of the buttons would make it silver.
CAR_STYLES = {"charcoal": Style("#5B5E6E", "#3A3C48", "#24252E")}


def car_style(colour):
    return CAR_STYLES.get(colour) or STYLES[colour]


def car(ctx, cx, cy, width, colour, facing_left=False):
    """A round little car seen from the side, its body in `colour`."""
    s = car_style(colour)
    w, h = width, width * 0.55
    ctx.save()
    ctx.translate(cx, cy)
    if facing_left:
        ctx.scale(-1, 1)
    x, y = -w / 2, -h / 2
    # Cabin, then body, then windows and wheels.
    draw.rounded_rect(ctx, x + w * 0.2, y, w * 0.5, h * 0.55, h * 0.22)
    ctx.set_source(draw.vertical_gradient(y, y + h * 0.55, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(max(1.5, w * 0.03))
    ctx.stroke()
    draw.rounded_rect(ctx, x, y + h * 0.38, w, h * 0.42, h * 0.2)
    ctx.set_source(draw.vertical_gradient(y + h * 0.38, y + h * 0.8, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.stroke()
    for wx in (0.26, 0.5):
        draw.rounded_rect(ctx, x + w * wx, y + h * 0.08, w * 0.18, h * 0.3, h * 0.06)
        draw.colour(ctx, "#DFF6FF")
        ctx.fill()
    draw.rounded_rect(ctx, x + w * 0.86, y + h * 0.48, w * 0.1, h * 0.1, h * 0.04)
    draw.colour(ctx, "#FFF3A0")
    ctx.fill()
    for wx in (0.24, 0.76):
        ctx.arc(x + w * wx, y + h * 0.8, h * 0.2, 0, 2 * math.pi)
        draw.colour(ctx, "#4A4038")
        ctx.fill()
        ctx.arc(x + w * wx, y + h * 0.8, h * 0.09, 0, 2 * math.pi)
        draw.colour(ctx, "#D8D2C8")
        ctx.fill()
    ctx.restore()


def logo(ctx, cx, cy, size):
    """The game's name, big and bouncy, each letter in its own colour."""
    letters = "ミルフォ"
    colours = ["pink", "orange", "sky", "mint"]
    step = size * 0.95
    start = cx - step * (len(letters) - 1) / 2
    for i, (letter, colour) in enumerate(zip(letters, colours)):
        s = STYLES[colour]
        y = cy + (-size * 0.06 if i % 2 else size * 0.06)
        draw.caption(ctx, letter, (start + i * step - size * 0.6, y - size * 0.6, size * 1.2, size * 1.2), size,
                     s.top, s.edge, size * 0.1, shadow=True, shrink=False)


# ---- Painters ----------------------------------------------------------------------------------------------


def title_back(ctx, size):
    w, h = size
    sky_and_hills(ctx, w, h)
    clouds(ctx, [(70, 50, 16), (390, 40, 20), (250, 95, 12)])
    road(ctx, w, h, h * 0.76, h * 0.9)
    for x, colour in ((90, "red"), (250, "sky"), (400, "yellow")):
        car(ctx, x, h * 0.8, 54, colour)
    for x, symbol in ((40, "🏠"), (170, "🏫"), (330, "🏢"), (450, "⛪")):
        draw.emoji(ctx, symbol, (x, h * 0.6), 34)
    logo(ctx, w / 2, h * 0.3, 66)
    draw.caption(ctx, "じんせいすごろく", (w / 2 - 110, h * 0.3 + 38, 220, 26), 20, WHITE, STYLES["orange"].edge, 2.2,
                 shadow=True)


def start_back(ctx, size):
    w, h = size
    sky_and_hills(ctx, w, h, horizon=0.7)
    clouds(ctx, [(60, 40, 14), (420, 60, 18), (300, 30, 10)])
    road(ctx, w, h, h * 0.84, h * 0.96)
    for x, symbol in ((30, "🌳"), (110, "🌷"), (380, "🌻"), (455, "🌳")):
        draw.emoji(ctx, symbol, (x, h * 0.72), 30)


def notice_back(ctx, size, heading, style, sky, symbol, footnote_room):
    """The notice screen: a board with its heading, the date under it, a box for the words and room below."""
    w, h = size
    sky_and_hills(ctx, w, h, sky=sky, horizon=0.8)
    board(ctx, (20, 14, w - 40, h - 64), "note", 18)
    ribbon(ctx, heading, (w / 2 - 130, 22, 260, 36), style, 22)
    draw.emoji(ctx, symbol, (62, 40), 34)
    draw.emoji(ctx, symbol, (w - 62, 40), 34)
    # The date and footnote sit on a dark plate, so that their light colours read.
    plate_top, plate_bottom = (80, 120) if footnote_room else (68, 102)
    draw.rounded_rect(ctx, 70, plate_top, w - 140, plate_bottom - plate_top, 12)
    draw.colour(ctx, mix(STYLES[style].edge, INK, 0.35))
    ctx.fill()
    # The words, in white, on a dark board of their own, from just above their first line.
    draw.rounded_rect(ctx, 30, 124, w - 60, h - 78 - 124, 12)
    draw.colour(ctx, "#5B4A3E")
    ctx.fill()


def push_question(ctx, size):
    w, h = size
    board(ctx, (4, 4, w - 8, h - 10), "note", 18)
    ribbon(ctx, "おしらせの受け取り", (w / 2 - 110, 14, 220, 32), "sky", 19)
    draw.emoji(ctx, "🔔", (w / 2, 90), 50)
    draw.paragraph(ctx, "ルーレットがたまった時などに\nおしらせを受け取りますか？", (20, 120, w - 40, 60), 15, INK, bold=True)


def header(ctx, size, text, style):
    w, h = size
    ribbon(ctx, text, (1, 1, w - 2, h - 3), style, h * 0.6)


def title_line(ctx, size, text, symbol=None):
    """A screen's title: a bold outlined line, with a little picture just before it."""
    w, h = size
    font = h * 0.7
    edge = STYLES["orange"].edge
    icon = h if symbol else 0
    font = draw.fit_size(ctx, text, font, w - icon, h, outline=2.2)
    width, _ = draw.text_extent(ctx, text, font)
    left = (w - width - icon) / 2
    if symbol:
        draw.emoji(ctx, symbol, (left + h / 2, h / 2), h * 0.85)
    draw.caption(ctx, text, (left + icon, 0, width + 4, h), font, WHITE, edge, 2.2, shadow=True)


def note_lines(ctx, size, lines, colour=INK):
    w, h = size
    rows = len(lines)
    line_h = h / rows
    for i, line in enumerate(lines):
        draw.caption(ctx, line, (0, i * line_h, w, line_h), line_h * 0.72, colour, "", 0, bold=True)


def field(ctx, size):
    """An entry field: white and rounded, its corners well inside the third that a stretched picture keeps."""
    w, h = size
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 6)
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.colour(ctx, "#D9B98C")
    ctx.set_line_width(2)
    ctx.stroke()


def entry_row(ctx, size, label, label_width, style):
    """A row of a label plate on the left and the place for its entry field on the right."""
    w, h = size
    board(ctx, (1, 1, w - 2, h - 4), "cream", h / 2 - 2, 2)
    ribbon(ctx, label, (3, 3, label_width - 6, h - 8), style, (h - 8) * 0.6)


def sex_pin(ctx, size, symbol, text, style):
    w, h = size
    s = STYLES[style]
    box = (4, 4, w - 8, h - 12)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *box, 22), offset=4)
    draw.rounded_rect(ctx, *box, 22)
    ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(w / 2, h * 0.4, w * 0.33, 0, 2 * math.pi)
    draw.colour(ctx, WHITE, 0.85)
    ctx.fill()
    draw.emoji(ctx, symbol, (w / 2, h * 0.4), w * 0.5)
    draw.caption(ctx, text, (8, h * 0.72, w - 16, h * 0.18), h * 0.14, WHITE, s.edge, 2.0, shadow=True)


def car_button(ctx, size, colour, label):
    w, h = size
    board(ctx, (2, 2, w - 4, h - 6), "note", 14, 2.5)
    car(ctx, w / 2, h * 0.44, w * 0.78, colour)
    draw.caption(ctx, label, (4, h * 0.7, w - 8, h * 0.2), h * 0.17, car_style(colour).edge, WHITE, 1.6)


def car_frame(ctx, size, colour):
    w, h = size
    car(ctx, w / 2, h * 0.55, w * 0.9, colour)


def check_window(ctx, size):
    """The inner board of the confirmation: the figure's stage on the left, the car's garage on the right."""
    w, h = size
    board(ctx, (2, 2, w - 4, h - 6), "note", 14)
    draw.rounded_rect(ctx, 20, 40, 112, h - 52, 12)
    ctx.set_source(draw.vertical_gradient(40, h - 12, "#FFF1F6", "#FFD9E8"))
    ctx.fill()
    draw.rounded_rect(ctx, 146, 74, w - 166, h - 96, 12)
    ctx.set_source(draw.vertical_gradient(74, h - 22, "#EAF8FF", "#CDEEFF"))
    ctx.fill()
    draw.caption(ctx, "この内容ではじめますか？", (146, 42, w - 166, 26), 14, INK, "", 0)


def name_plate(ctx, size):
    """The confirmation's title: the plate that the nickname is written on, in its upper half, so that it lies
    under the nickname, which is placed 8 points above the picture's centre."""
    w, h = size
    # Centred on the nickname's line, 8 above the picture's centre.
    plate_h = h / 2 + 4
    top = h / 2 - 8 - plate_h / 2
    draw.rounded_rect(ctx, 2, top, w - 4, plate_h, plate_h / 2)
    draw.colour(ctx, WHITE)
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["sky"].edge)
    ctx.set_line_width(2)
    ctx.stroke()
    ribbon(ctx, "なまえ", (4, top + 2, 54, plate_h - 4), "sky", (plate_h - 4) * 0.62)


def note_board(ctx, size, title, lines, style="note", symbol="📝", text_size=13, footer=None):
    w, h = size
    board(ctx, (4, 4, w - 8, h - 10), style, 18)
    ribbon(ctx, title, (w / 2 - 110, 12, 220, 30), "orange", 18)
    draw.emoji(ctx, symbol, (34, 28), 26)
    # The lines share the height below the title, up to twice their size apart.
    rows = max(1, len(lines))
    gap = min(2.0, (h - 90) / (rows * text_size))
    lines_of_text(ctx, lines, (26, 58, w - 52, h - 70), text_size, gap=gap)
    if footer:
        draw.caption(ctx, footer, (20, h - 40, w - 40, 22), 13, STYLES["sky"].edge, "", 0)


def menu_back(ctx, size):
    w, h = size
    draw.rounded_rect(ctx, 2, -20, w + 20, h + 40, 18)
    ctx.set_source(draw.vertical_gradient(0, h, "#FFF6E6", "#FFE3B8"))
    ctx.fill_preserve()
    draw.colour(ctx, STYLES["orange"].edge)
    ctx.set_line_width(3)
    ctx.stroke()
    for y in range(14, int(h), 28):
        ctx.arc(10, y, 2, 0, 2 * math.pi)
        draw.colour(ctx, STYLES["orange"].top, 0.8)
        ctx.fill()


def menu_tab(ctx, size):
    w, h = size
    s = STYLES["orange"]
    draw.rounded_rect(ctx, 1, 1, w + 12, h - 2, 10)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    for i, letter in enumerate("メニュー"):
        draw.caption(ctx, letter, (2, 8 + i * (h - 16) / 4, w - 4, (h - 16) / 4), (h - 16) / 4 * 0.8, WHITE, s.edge,
                     1.6, shrink=True)


def menu_button(ctx, size, symbol, text, style):
    """A button of the side menu: its picture above, its name under it, both large enough to read."""
    w, h = size
    s = STYLES[style]
    box = (1.5, 1.5, w - 3, h - 5)
    draw.rounded_rect(ctx, box[0], box[1] + 2.5, box[2], box[3], 10)
    draw.colour(ctx, s.edge)
    ctx.fill()
    draw.rounded_rect(ctx, *box, 10)
    ctx.set_source(draw.vertical_gradient(box[1], box[1] + box[3], s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2)
    ctx.stroke()
    draw.emoji(ctx, symbol, (w / 2, h * 0.33), h * 0.42)
    draw.caption(ctx, text, (3, h * 0.56, w - 6, h * 0.34), 12, WHITE, s.edge, 1.6, shadow=True)


def badge(ctx, size):
    w, h = size
    r = min(w, h) / 2 - 1.5
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    ctx.set_source(draw.vertical_gradient(h / 2 - r, h / 2 + r, "#FF7A6B", "#E8382A"))
    ctx.fill_preserve()
    draw.colour(ctx, WHITE)
    ctx.set_line_width(2)
    ctx.stroke()


def room(ctx, size):
    """The options room: a wall, a window, a shelf and a floor, so that the buttons stand among furniture."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h * 0.7, "#FFF3DC", "#FFE2B8"))
    ctx.fill()
    for x in range(0, int(w), 24):
        ctx.rectangle(x, 40, 12, h * 0.7 - 40)
        draw.colour(ctx, "#FFFFFF", 0.25)
        ctx.fill()
    ctx.rectangle(0, h * 0.7, w, h * 0.3)
    ctx.set_source(draw.vertical_gradient(h * 0.7, h, "#E7B98A", "#C9925E"))
    ctx.fill()
    for x in range(-40, int(w), 60):
        ctx.move_to(x, h)
        ctx.line_to(x + 40, h * 0.7)
        draw.colour(ctx, "#B98352", 0.4)
        ctx.set_line_width(1.5)
        ctx.stroke()
    # A bar along the top for the title, and a window with the sky.
    ctx.rectangle(0, 0, w, 36)
    ctx.set_source(draw.vertical_gradient(0, 36, STYLES["orange"].top, STYLES["orange"].bottom))
    ctx.fill()
    draw.rounded_rect(ctx, 40, 60, 120, 70, 8)
    ctx.set_source(draw.vertical_gradient(60, 130, *SKY))
    ctx.fill_preserve()
    draw.colour(ctx, "#C9925E")
    ctx.set_line_width(4)
    ctx.stroke()
    clouds(ctx, [(80, 90, 8), (130, 100, 6)])
    draw.emoji(ctx, "🪴", (25, 160), 34)
    draw.emoji(ctx, "🕰️", (200, 70), 28)


def furniture_button(ctx, size, symbol, text, style, shown=None):
    """An options button: a picture of the thing with a caption plate under it. A button that the menu places
    partly off the screen draws in `shown`, the part that is on it (x, y, w, h from the picture's top left)."""
    x0, y0, w, h = shown or (0, 0, *size)
    s = STYLES[style]
    draw.emoji(ctx, symbol, (x0 + w / 2, y0 + h * 0.38), min(w * 0.6, h * 0.6))
    plate_h = min(max(h * 0.27, 18), 26)
    plate = (x0 + 4, y0 + h - plate_h - 2, w - 8, plate_h)
    draw.drop_shadow(ctx, lambda: draw.rounded_rect(ctx, *plate, plate[3] / 2), offset=2)
    draw.rounded_rect(ctx, *plate, plate[3] / 2)
    ctx.set_source(draw.vertical_gradient(plate[1], plate[1] + plate[3], s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.2)
    ctx.stroke()
    draw.caption(ctx, text, (plate[0] + 6, plate[1] + 1, plate[2] - 12, plate[3] - 2), plate[3] * 0.62, WHITE,
                 s.edge, 1.8, shadow=True)


def switch_side(ctx, size, text, lit, style):
    w, h = size
    s = STYLES[style if lit else "grey"]
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 5, h / 2 - 3)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.caption(ctx, text, (8, 2, w - 16, h - 7), h * 0.5, WHITE if lit else "#F4F0EA", s.edge, 1.8,
                 shadow=lit)


def caption_left(ctx, size, text, width):
    """A caption that keeps to the left part of its picture, clear of a switch on its right."""
    w, h = size
    draw.caption(ctx, text, (0, 0, width, h), h * 0.72, INK, "", 0)


def plate(ctx, size, role, studio, symbol, style):
    """A maker's plate of the credits: what they did, the studio's name and its mark."""
    w, h = size
    s = STYLES[style]
    board(ctx, (3, 3, w - 6, h - 9), "note", 14)
    ribbon(ctx, role, (w / 2 - 60, 8, 120, 22), style, 13)
    draw.emoji(ctx, symbol, (34, h * 0.62), 34)
    draw.caption(ctx, studio, (60, h * 0.45, w - 72, h * 0.32), h * 0.24, s.edge, WHITE, 2)


def studio_logo(ctx, size, studio, symbol, style):
    w, h = size
    s = STYLES[style]
    draw.rounded_rect(ctx, 3, 3, w - 6, h - 6, 12)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.emoji(ctx, symbol, (w / 2, h * 0.38), h * 0.4)
    draw.caption(ctx, studio, (6, h * 0.62, w - 12, h * 0.3), h * 0.24, WHITE, s.edge, 1.8)


def banner(ctx, size, text, style):
    """A short message on a coloured plate, in bold outlined letters."""
    w, h = size
    s = STYLES[style]
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 5, (h - 5) / 2)
    ctx.set_source(draw.vertical_gradient(0, h, s.top, s.bottom))
    ctx.fill_preserve()
    draw.colour(ctx, s.edge)
    ctx.set_line_width(2.5)
    ctx.stroke()
    draw.caption(ctx, text, (12, 2, w - 24, h - 8), (h - 8) * 0.62, WHITE, s.edge, 2, shadow=True)


def gift_board(ctx, size):
    """The campaign panel: the entry on its left, a present on its right."""
    w, h = size
    board(ctx, (3, 3, w - 6, h - 9), "note", 16)
    draw.emoji(ctx, "🎁", (w - 62, h / 2 - 6), 60)
    draw.caption(ctx, "キャンペーン", (w - 112, h / 2 + 28, 100, 20), 13, STYLES["pink"].edge, "", 0)


def roll_tile(ctx, size):
    """One tile of the credits' background: a night sky with a few stars, the same at its top and bottom."""
    w, h = size
    ctx.rectangle(0, 0, w, h)
    draw.colour(ctx, "#2E3770")
    ctx.fill()
    for x, y, r in ((40, 20, 1.6), (130, 70, 1.1), (210, 35, 1.8), (300, 80, 1.2), (370, 15, 1.4), (450, 55, 1.7),
                    (90, 50, 0.9), (260, 60, 0.8), (410, 90, 1.0)):
        draw.star(ctx, x, y, r * 2.4, r, 4)
        draw.colour(ctx, "#FFF6C8", 0.9)
        ctx.fill()


def roll_end(ctx, size, text, sub):
    w, h = size
    sky_and_hills(ctx, w, h, sky=("#2E3770", DUSK[0]), horizon=0.78)
    road(ctx, w, h, h * 0.86, h * 0.97)
    car(ctx, w * 0.3, h * 0.9, 56, "red")
    draw.caption(ctx, text, (40, h * 0.28, w - 80, 60), 44, WHITE, STYLES["pink"].edge, 3, shadow=True)
    draw.caption(ctx, sub, (60, h * 0.5, w - 120, 30), 18, WHITE, STYLES["night"].edge, 2)


def roll_frame(ctx, size):
    w, h = size
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(draw.vertical_gradient(0, h, "#1E2450", "#1E2450"))
    ctx.fill()
    for x in range(8, int(w), 16):
        draw.star(ctx, x, h / 2, 4, 1.6, 4)
        draw.colour(ctx, "#FFE27A")
        ctx.fill()


def roll_illustration(ctx, size):
    """The roll's first picture; its top fifth starts under the frame along the screen's top, so it stays empty."""
    w, h = size
    draw.emoji(ctx, "🚗", (w * 0.45, h * 0.6), h * 0.5)
    draw.emoji(ctx, "✨", (w * 0.15, h * 0.37), h * 0.22)
    draw.emoji(ctx, "🎈", (w * 0.82, h * 0.41), h * 0.3)


def roll_role(ctx, size, text, style):
    w, h = size
    draw.caption(ctx, text, (0, 0, w, h), h * 0.66, WHITE, STYLES[style].edge, 2.2, shadow=True)


def roll_heading(ctx, size, text, style):
    w, h = size
    ribbon(ctx, text, (w / 2 - 130, 2, 260, h - 6), style, (h - 6) * 0.58)


PAINTERS = {painter.__name__: painter for painter in (
    title_back, start_back, notice_back, push_question, header, title_line, note_lines, field, entry_row, sex_pin,
    car_button, car_frame, check_window, name_plate, note_board, menu_back, menu_tab, menu_button, badge, room,
    furniture_button, switch_side, caption_left, plate, banner, gift_board, studio_logo, roll_tile, roll_end, roll_frame,
    roll_illustration, roll_role, roll_heading)}


# ---- The pictures ------------------------------------------------------------------------------------------

CAR_COLOURS = [("black", "charcoal", "くろ"), ("blue", "sky", "あお"), ("green", "mint", "みどり"),
               ("orange", "orange", "オレンジ"), ("purple", "purple", "むらさき"), ("red", "red", "あか")]


def title():
    return [
        Drawn("start_back_gplay.png", (480, 320), title_back),
        Drawn("mainte_back.png", (480, 320), notice_back, heading="メンテナンス中", style="sky", sky=NIGHT,
              symbol="🔧", footnote_room=True),
        Drawn("mainte_back_limit.png", (480, 320), notice_back, heading="ただいま混雑中", style="pink", sky=DUSK,
              symbol="🚦", footnote_room=False),
        Button("mainte_btn_reload.png", (160, 40), "もう一度ためす", style="orange", icon="🔄"),
        Drawn("start_push.png", (320, 200), push_question),
        Button("start_push_no.png", (110, 40), "いいえ", style="grey"),
        Button("start_push_yes.png", (110, 40), "はい", style="sky"),
    ]


def registration():
    return [
        Drawn("start_back1.png", (480, 320), start_back),
        Drawn("start_setting.png", (200, 30), header, text="プレイヤー設定", style="orange"),
        Drawn("start_text_name.png", (300, 26), title_line, text="ニックネームを決めよう", symbol="✏️"),
        Drawn("start_input.png", (60, 22), field),
        Drawn("start_text_name_other_note.png", (300, 40), note_lines,
              lines=["※10文字まで入力できます", "名前はあとからオプションで変えられます"]),
        Button("start_btn_game_data.png", (140, 40), "データ引き継ぎ", style="sky", icon="📲"),
        Button("common_game_btn_next.png", (120, 40), "つぎへ", style="orange"),
        Button("common_game_btn_back.png", (60, 30), "もどる", style="grey"),
        Button("common_game_btn_note.png", (120, 40), "注意事項", style="yellow", icon="📝"),
        Drawn("start_text_sex.png", (300, 28), title_line, text="せいべつをえらんでね", symbol="🧑"),
        Drawn("start_pin_men.png", (112, 132), sex_pin, symbol="👦", text="おとこのこ", style="sky"),
        Drawn("start_pin_women.png", (112, 132), sex_pin, symbol="👧", text="おんなのこ", style="pink"),
        Drawn("start_text_car.png", (300, 28), title_line, text="くるまの色をえらんでね", symbol="🚗"),
        *[Drawn(f"start_car_{name}.png", (74, 72), car_button, colour=style, label=label)
          for name, style, label in CAR_COLOURS],
        Drawn("start_game_window_check.png", (300, 172), check_window),
        Drawn("start_text_check.png", (300, 44), name_plate),
        Button("start_btn_start.png", (150, 44), "スタート！", style="pink", icon="🏁"),
        Drawn("start_text_game_data.png", (300, 28), title_line, text="データを引き継ぐ", symbol="📲"),
        Drawn("start_id_input_back.png", (296, 32), entry_row, label="ID", label_width=70, style="sky"),
        Drawn("start_cord_input_back.png", (296, 32), entry_row, label="コード", label_width=70, style="pink"),
        Drawn("start_id_cord_input.png", (60, 24), field),
        Drawn("start_text_game_data_other_note.png", (300, 34), note_lines,
              lines=["前の端末のオプション「データ引き継ぎ」で", "IDとコードを確かめてください"]),
        Drawn("start_note_back.png", (380, 250), note_board, title="引き継ぎの注意",
              lines=["・コードは一度だけ使えます。", "・引き継ぐと、前の端末では遊べなくなります。",
                     "・この端末でいま遊んでいるデータは消えます。", "・IDとコードは大文字でも小文字でも", "　入力できます。",
                     ""], text_size=14, footer="どこかをタップするととじます"),
    ]


def menu():
    buttons = [("shop", "ショップ", "🛍️", "pink"), ("gacha", "ガチャ", "🎁", "purple"), ("item", "アイテム", "🎒", "mint"),
               ("ranking", "ランキング", "🏆", "yellow"), ("friend", "フレンド", "🤝", "sky"),
               ("other", "オプション", "⚙️", "grey")]
    return [
        Drawn("main_menu_back.png", (84, 320), menu_back),
        Drawn("main_menu_close.png", (28, 96), menu_tab),
        *[Drawn(f"main_menu_btn_{name}.png", (70, 40), menu_button, symbol=icon, text=caption, style=style)
          for name, caption, icon, style in buttons],
        Drawn("friend_main_popup.png", (20, 26), badge),
    ]


def options():
    return [
        Drawn("other_back.png", (480, 320), room),
        Caption("other.png", (180, 30), "オプション", style="orange"),
        Button("common_avatar_btn_back.png", (60, 32), "とじる", style="grey"),
        Button("common_avatar_btn_return.png", (60, 32), "もどる", style="sky"),
        # Sizes chosen so that none hides another: each keeps its own part of the room.
        Drawn("other_btn_bgm.png", (165, 100), furniture_button, symbol="📻", text="サウンド", style="mint",
              shown=(33, 0, 128, 82)),
        Drawn("other_btn_name.png", (140, 56), furniture_button, symbol="🏷️", text="名前の変更", style="orange"),
        Button("other_btn_code.png", (80, 24), "コード入力", style="purple", caption_size=11),
        Drawn("other_btn_credit2.png", (120, 80), furniture_button, symbol="📜", text="クレジット", style="yellow"),
        Drawn("other_btn_how.png", (170, 135), furniture_button, symbol="📖", text="あそびかた", style="sky",
              shown=(0, 0, 170, 71)),
        Drawn("other_btn_contact2.png", (130, 64), furniture_button, symbol="📮", text="お問い合わせ", style="red"),
        Drawn("other_btn_gamedata.png", (110, 64), furniture_button, symbol="📲", text="データ引き継ぎ",
              style="purple"),
        # The close, OK, yes and no buttons are the friend popups' own (art/modules/friends.py).
        # Sound on and off: the lit side and the unlit one of each.
        Panel("other_bgm.png", (300, 140), style="note", title="サウンド", title_style="mint",
              text="BGMと効果音を\nまとめて切りかえます"),
        Drawn("other_bgm_btn_on_on.png", (100, 40), switch_side, text="ON", lit=True, style="mint"),
        Drawn("other_bgm_btn_off_on.png", (100, 40), switch_side, text="ON", lit=False, style="mint"),
        Drawn("other_bgm_btn_on_off.png", (100, 40), switch_side, text="OFF", lit=True, style="red"),
        Drawn("other_bgm_btn_off_off.png", (100, 40), switch_side, text="OFF", lit=False, style="red"),
        Panel("other_option_base.png", (410, 220), style="note", title="せってい", title_style="orange"),
        Drawn("other_option_bgm.png", (240, 22), caption_left, text="サウンド", width=110),
        Drawn("other_option_push.png", (240, 22), caption_left, text="おしらせ", width=110),
        Drawn("other_option_on1.png", (90, 30), switch_side, text="ON", lit=True, style="mint"),
        Drawn("other_option_on2.png", (90, 30), switch_side, text="ON", lit=False, style="mint"),
        Drawn("other_option_off1.png", (90, 30), switch_side, text="OFF", lit=True, style="red"),
        Drawn("other_option_off2.png", (90, 30), switch_side, text="OFF", lit=False, style="red"),
        Drawn("other_name_back.png", (320, 230), note_board, title="名前の変更", symbol="🏷️", lines=[],
              footer="10文字まで入力できます"),
        Drawn("other_name_text.png", (260, 22), note_lines, lines=["あたらしい名前を入力してね"]),
        Drawn("other_name_input.png", (60, 25), field),
        Drawn("other_how_back.png", (440, 290), note_board, title="あそびかた", symbol="🎯",
              lines=["🎯 ルーレットをまわすと、出た数だけくるまが進みます。", "💴 給料日のマスを通るとお給料がもらえます。",
                     "🎓 分かれ道では学校や仕事をえらびます。", "🏠 物件を買って、資産をふやそう。",
                     "💕 LOVEタイムには、ほかのプレイヤーと出会えます。", "🏁 ゴールで決算をして、つぎの人生へ！"],
              text_size=15),
        Drawn("other_credit_nk.png", (170, 100), plate, role="ライセンス", studio="ネリコ", symbol="🦊",
              style="pink"),
        Drawn("other_credit_hz.png", (170, 95), plate, role="開発", studio="ホズミ", symbol="🐻", style="sky"),
        Drawn("other_credit_yz.png", (170, 95), plate, role="共同開発", studio="ユズハ", symbol="🐰", style="mint"),
        Panel("other_gamecord.png", (300, 150), style="note", title="データ引き継ぎ", title_style="purple",
              text="引き継ぎコードを発行しますか？\nコードは一度だけ使えます。"),
        Drawn("other_gamedata_back.png", (360, 230), note_board, title="引き継ぎコード", symbol="📲", lines=[],
              footer="新しい端末で、このIDとコードを入力してください"),
        Drawn("other_gamedata_id.png", (300, 30), entry_row, label="ID", label_width=70, style="sky"),
        Drawn("other_gamedata_cord.png", (300, 30), entry_row, label="コード", label_width=70, style="pink"),
        Button("other_note.png", (120, 36), "注意事項", style="yellow", icon="📝"),
        Button("other_note1.png", (110, 36), "くわしく", style="sky"),
        Drawn("other_note_back.png", (400, 260), note_board, title="引き継ぎの注意",
              lines=["・コードは一度だけ使えます。", "・引き継ぐと、この端末では遊べなくなります。",
                     "・コードを出し直すと、前のコードは消えます。", "・IDとコードは人に教えないでください。"],
              text_size=15),
        Drawn("other_campaigncode_back.png", (380, 180), gift_board),
        Drawn("other_campaigncode_text.png", (260, 22), note_lines, lines=["キャンペーンコードを入力してね"]),
        Drawn("campaigncode_miss.png", (260, 40), banner, text="コードがまちがっています", style="red"),
        Drawn("event_present_text.png", (260, 40), banner, text="アイテムボックスがいっぱいです", style="red"),
    ]


# The credits show what was done, part by part, and no one's name.
ROLES = ["プロデュース", "ディレクション", "ゲームデザイン", "シナリオ", "イベント構成", "画面デザイン", "品質管理",
         "キャラクター", "背景", "アイテム", "エフェクト", "クライアント", "サーバー", "作曲・効果音", "数値設計",
         "テストプレイ", "調整協力"]
HEADINGS = [("staff_totaldesign.png", "トータルデザイン", "orange"), ("staff_graphicdesign.png", "グラフィック", "pink"),
            ("staff_programdesign.png", "プログラム", "sky"), ("staff_sounddesign.png", "サウンド", "mint"),
            ("staff_balancedesign.png", "バランス調整", "purple")]


def credits():
    roles = [Drawn(f"staff_role_{i + 1:02d}.png", (220, 30), roll_role, text=role, style="night")
             for i, role in enumerate(ROLES)]
    headings = [Drawn(name, (280, 36), roll_heading, text=text, style=style) for name, text, style in HEADINGS]
    designs = [EmojiPicture(f"staff_design_{i}.png", (64, 64), symbol)
               for i, symbol in enumerate(["🎈", "🌟", "🎀", "🚙", "🏠", "💍", "🎓", "🌈", "🎂"], start=1)]
    return [
        Drawn("staff_back.png", (480, 99), roll_tile),
        Drawn("staff_back1_gplay.png", (480, 320), roll_end, text="ありがとう！", sub="つぎの人生がはじまります"),
        Drawn("staff_back2.png", (480, 320), roll_tile),
        Drawn("staff_frame.png", (480, 20), roll_frame),
        Drawn("staff_illust.png", (200, 120), roll_illustration),
        # Narrow enough to leave the balloon that starts beside it, 130 right of its centre, in the clear.
        Caption("staff_credit.png", (210, 44), "スタッフクレジット", style="yellow"),
        SpriteSheet("staff1sheet.plist", roles + headings),
        SpriteSheet("staff2sheet.plist", designs + [
            Drawn("staff_logo_yuzuha.png", (100, 64), studio_logo, studio="ユズハ", symbol="🐰", style="mint"),
            Drawn("staff_logo_neriko.png", (100, 64), studio_logo, studio="ネリコ", symbol="🦊", style="pink"),
            Drawn("staff_logo_hozumi.png", (100, 64), studio_logo, studio="ホズミ", symbol="🐻", style="sky"),
        ]),
    ]


def assets():
    return title() + registration() + menu() + options() + credits()
