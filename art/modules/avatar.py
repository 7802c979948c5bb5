"""The drawn avatar: the body, its face and hair for each sex, and the plain clothes of costume 0.

Every part is a picture of the figure's whole size, drawn in the same place, so that the game stacks them centred
on one point: "avatar_base.png", "face0_<sex>.png", "hair0_<sex>.png", then a costume's "item<id>_body_<sex>.png"
and "item<id>_head_<sex>.png". The costumes of the catalogue and the jobs' uniforms are drawn by the items' module."""

import math

from kit import Picture
from kit import draw
from kit.palette import INK, STYLES, WHITE, mix

SIZE = (100, 140)
SEXES = ("m", "f")
SKIN = "#FFE1C9"
HAIR = "#7A4A2A"
BLUSH = STYLES["pink"].top
OUTLINE = 1.8
# Bump when a drawing below changes, so that its pictures are made again.
LOOK = 1

HEAD = (50, 44, 27)  # centre x, centre y, radius


def outlined(ctx, fill, width=OUTLINE, edge=INK):
    draw.colour(ctx, fill)
    ctx.fill_preserve()
    draw.colour(ctx, edge)
    ctx.set_line_width(width)
    ctx.stroke()


def capsule(ctx, x0, y0, x1, y1, width):
    """A rounded bar from one point to another."""
    angle = math.atan2(y1 - y0, x1 - x0)
    r = width / 2
    ctx.new_sub_path()
    ctx.arc(x1, y1, r, angle - math.pi / 2, angle + math.pi / 2)
    ctx.arc(x0, y0, r, angle + math.pi / 2, angle + 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


class AvatarPart(Picture):
    """One layer of the figure, at the figure's full size."""

    def __init__(self, name):
        super().__init__(name, SIZE)
        self.look = LOOK


class AvatarBase(AvatarPart):
    """The body in plain underclothes, with shoes: what shows when nothing is worn."""

    def draw(self, ctx):
        # Arms behind the body, then legs, body and head.
        for x0, x1 in ((35, 25), (65, 75)):
            capsule(ctx, x0, 74, x1, 99, 9)
            outlined(ctx, SKIN)
            ctx.arc(x1, 101, 5, 0, 2 * math.pi)
            outlined(ctx, SKIN)
        for x in (38, 52):
            draw.rounded_rect(ctx, x, 98, 10, 28, 4)
            outlined(ctx, SKIN)
        for cx in (43, 57):
            ellipse(ctx, cx, 128, 7.5, 4.5)
            outlined(ctx, mix(INK, WHITE, 0.25))
        draw.rounded_rect(ctx, 33, 67, 34, 38, 10)
        outlined(ctx, "#F4F1EA")
        cx, cy, r = HEAD
        for ex in (cx - r + 1, cx + r - 1):
            ctx.arc(ex, cy + 4, 5, 0, 2 * math.pi)
            outlined(ctx, SKIN)
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        outlined(ctx, SKIN)


class Face(AvatarPart):
    """Eyes, blush and a smile; the girl's eyes have lashes."""

    def __init__(self, name, sex):
        super().__init__(name)
        self.sex = sex

    def draw(self, ctx):
        for cx in (33, 67):
            ellipse(ctx, cx, 55, 5, 3)
            draw.colour(ctx, BLUSH, 0.55)
            ctx.fill()
        for cx in (40, 60):
            ellipse(ctx, cx, 47, 3.6, 4.8)
            draw.colour(ctx, INK)
            ctx.fill()
            ctx.arc(cx + 1.2, 45.2, 1.4, 0, 2 * math.pi)
            draw.colour(ctx, WHITE)
            ctx.fill()
        if self.sex == "f":
            draw.colour(ctx, INK)
            ctx.set_line_width(1.3)
            ctx.set_line_cap(1)
            for cx, side in ((40, -1), (60, 1)):
                ctx.move_to(cx + side * 3, 43.5)
                ctx.line_to(cx + side * 6, 41.5)
                ctx.stroke()
        ctx.arc(50, 54, 4.2, math.pi * 0.15, math.pi * 0.85)
        draw.colour(ctx, STYLES["red"].edge if self.sex == "f" else INK)
        ctx.set_line_width(1.6)
        ctx.stroke()


class Hair(AvatarPart):
    """Short hair with a fringe; the girl's falls to her shoulders, with a ribbon."""

    def __init__(self, name, sex, colour=HAIR):
        super().__init__(name)
        self.sex = sex
        self.colour = colour

    def draw(self, ctx):
        cx, cy, r = HEAD
        if self.sex == "f":
            for x in (cx - r - 3, cx + r - 9):
                draw.rounded_rect(ctx, x, cy - 8, 12, 38, 6)
                outlined(ctx, self.colour)
        # The crown of the head, cut off by a fringe of three bumps.
        ctx.new_path()
        ctx.arc(cx, cy, r + 2.5, math.pi * 1.02, math.pi * 1.98)
        fringe = cy - 6
        ctx.line_to(cx + r + 2, fringe + 6)
        for i in range(3, 0, -1):
            left = cx - r + (i - 1) * (2 * r / 3)
            ctx.curve_to(left + 2 * r / 3, fringe + 10, left + 4, fringe + 12, left, fringe + 4)
        ctx.close_path()
        outlined(ctx, self.colour)
        # A shine on the hair.
        ctx.arc(cx - 9, cy - 18, 6, math.pi * 1.1, math.pi * 1.6)
        draw.colour(ctx, WHITE, 0.45)
        ctx.set_line_width(2)
        ctx.stroke()
        if self.sex == "f":
            ribbon = STYLES["pink"].bottom
            for side in (-1, 1):
                ctx.move_to(cx + 16, cy - 23)
                ctx.line_to(cx + 16 + side * 9, cy - 29)
                ctx.line_to(cx + 16 + side * 9, cy - 17)
                ctx.close_path()
                outlined(ctx, ribbon, 1.4)
            ctx.arc(cx + 16, cy - 23, 3, 0, 2 * math.pi)
            outlined(ctx, ribbon, 1.4)


class CostumeBody(AvatarPart):
    """A costume's clothes: a shirt with sleeves, and shorts for him or a skirt for her, with an emblem."""

    def __init__(self, name, sex, shirt, bottom, emblem=None, dress=False):
        super().__init__(name)
        self.sex = sex
        self.shirt = shirt
        self.bottom = bottom
        self.emblem = emblem
        self.dress = dress

    def draw(self, ctx):
        edge = mix(self.shirt, INK, 0.45)
        if self.sex == "f" or self.dress:
            # A skirt flaring from the waist.
            ctx.move_to(35, 92)
            ctx.line_to(65, 92)
            ctx.line_to(72, 114 if self.dress else 110)
            ctx.curve_to(60, 117, 40, 117, 28, 114 if self.dress else 110)
            ctx.close_path()
            outlined(ctx, self.bottom, OUTLINE, mix(self.bottom, INK, 0.45))
        else:
            for x in (37, 51):
                draw.rounded_rect(ctx, x, 96, 12, 15, 3)
                outlined(ctx, self.bottom, OUTLINE, mix(self.bottom, INK, 0.45))
        for x0, x1 in ((36, 29), (64, 71)):
            capsule(ctx, x0, 73, x1, 85, 12)
            outlined(ctx, self.shirt, OUTLINE, edge)
        draw.rounded_rect(ctx, 32, 66, 36, 33 if not self.dress else 30, 10)
        outlined(ctx, self.shirt, OUTLINE, edge)
        # The collar.
        ctx.arc(50, 67, 7, 0, math.pi)
        draw.colour(ctx, WHITE, 0.85)
        ctx.fill()
        if self.emblem:
            draw.emoji(ctx, self.emblem, (50, 84), 12)


class CostumeHead(AvatarPart):
    """What a costume wears on the head: nothing, a cap, a band with a flower, or a crown."""

    def __init__(self, name, sex, hat=None, colour=STYLES["sky"].bottom):
        super().__init__(name)
        self.sex = sex
        self.hat = hat
        self.colour = colour

    def draw(self, ctx):
        cx, cy, r = HEAD
        edge = mix(self.colour, INK, 0.45)
        if self.hat == "cap":
            ctx.new_path()
            ctx.arc(cx, cy - 6, r + 1, math.pi, 2 * math.pi)
            ctx.close_path()
            outlined(ctx, self.colour, OUTLINE, edge)
            ellipse(ctx, cx + 14, cy - 6, 18, 4)
            outlined(ctx, self.colour, OUTLINE, edge)
        elif self.hat == "band":
            ctx.arc(cx, cy + 4, r + 1, math.pi * 1.12, math.pi * 1.88)
            draw.colour(ctx, self.colour)
            ctx.set_line_width(4)
            ctx.stroke()
            draw.emoji(ctx, "🌼", (cx - 16, cy - 17), 12)
        elif self.hat == "crown":
            base = cy - r + 2
            ctx.move_to(cx - 14, base)
            for i, x in enumerate((-14, -7, 0, 7, 14)):
                ctx.line_to(cx + x, base - (12 if i % 2 == 0 else 6))
            ctx.line_to(cx + 14, base)
            ctx.close_path()
            outlined(ctx, STYLES["yellow"].bottom, OUTLINE, STYLES["yellow"].edge)


class Nothing(Picture):
    """A picture that shows nothing, for what is worn when nothing is."""

    def __init__(self, name, size):
        super().__init__(name, size)
        self.look = LOOK

    def draw(self, ctx):
        pass


def costume(item_id, shirt, bottom, hat=None, hat_colour=STYLES["sky"].bottom, emblem=None, dress=False):
    """The four pictures of costume `item_id`: its clothes and its headwear, for him and for her."""
    pictures = []
    for sex in SEXES:
        pictures.append(CostumeBody(f"item{item_id}_body_{sex}.png", sex, shirt, bottom, emblem, dress))
        pictures.append(CostumeHead(f"item{item_id}_head_{sex}.png", sex, hat, hat_colour))
    return pictures


def assets():
    return [
        AvatarBase("avatar_base.png"),
        *[Face(f"face0_{sex}.png", sex) for sex in SEXES],
        *[Hair(f"hair0_{sex}.png", sex) for sex in SEXES],
        # Costume 0, the clothes of a player who has not dressed yet, and foot item 0: nothing beside the feet,
        # which wear the base's own shoes. Every item picture shares one size.
        *costume(0, STYLES["mint"].bottom, STYLES["sky"].edge),
        Nothing("item0.png", (80, 80)),
    ]
