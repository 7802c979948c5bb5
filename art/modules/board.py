"""The board: the three towns the road runs through, the squares of the road, the cars with their pins, and the
car's balloon.

Every map's road is a closed loop of the "Masu" tileset's first tile and nothing else; the game traces it from the
start tile and lays the squares along it, painting the squares near the car with the other tiles of the set. The
towns are drawn around the road so that nothing tall ever stands in front of it.
"""

import hashlib
import math
import random
from pathlib import Path

import cairo

from kit import Picture, SpriteSheet
from kit import draw
from kit.asset import Asset, check_name
from kit.cover import write_picture
from kit.tmx import tile_shapes
from kit.palette import INK, WHITE, mix

# What the game's code lays on these pictures. Changing this module remakes its assets.
REVISION = hashlib.sha256(Path(__file__).read_bytes()).hexdigest()[:16]

TILE = (96, 48)
BUILDING_TILE = (96, 128)

# ---- The road of each map ------------------------------------------------------------------------------------


def loop(first, last):
    """The cells of the rectangle's edge from corner `first` to corner `last`, as (column, row)."""
    (c0, r0), (c1, r1) = first, last
    cells = set()
    for c in range(c0, c1 + 1):
        cells.add((c, r0))
        cells.add((c, r1))
    for r in range(r0, r1 + 1):
        cells.add((c0, r))
        cells.add((c1, r))
    return cells


MAIN_SIZE = (65, 48)
MAIN_ROAD = loop((23, 6), (58, 41))  # 140 tiles through (23, 6)
JOB_SIZE = (52, 40)
JOB_ROAD = loop((20, 8), (45, 33))  # 100 tiles through (20, 8)


def may_stand_tall(cell, road):
    """Something tall on this cell hides no road: no road tile on it or in the 3 × 3 cells behind it on the screen."""
    c, r = cell
    return all((c - i, r - j) not in road for i in range(3) for j in range(3))


def near_road(cell, road, reach):
    c, r = cell
    return any((c + i, r + j) in road for i in range(-reach, reach + 1) for j in range(-reach, reach + 1))


# ---- Drawing on the ground -----------------------------------------------------------------------------------


def iso(ctx, w=TILE[0], h=TILE[1]):
    """From here on, (u, v) in the unit square of a cell: u runs along the column, v along the row."""
    ctx.transform(cairo.Matrix(w / 2, h / 2, -w / 2, h / 2, w / 2, 0))


def diamond(ctx, inset=0.0):
    ctx.new_path()
    ctx.move_to(inset, inset)
    ctx.line_to(1 - inset, inset)
    ctx.line_to(1 - inset, 1 - inset)
    ctx.line_to(inset, 1 - inset)
    ctx.close_path()


def rounded_square(ctx, x, y, w, h, r):
    draw.rounded_rect(ctx, x, y, w, h, r)


def flat_caption(ctx, text, centre, size, fill, edge, width=2.0, squash=0.62):
    """A word lying flat on the ground."""
    ctx.save()
    ctx.translate(*centre)
    ctx.scale(1, squash)
    draw.caption(ctx, text, (-size * 2, -size * 0.8, size * 4, size * 1.6), size, fill, edge, width, shrink=False)
    ctx.restore()


def flat_emoji(ctx, symbol, centre, size, squash=0.75):
    ctx.save()
    ctx.translate(*centre)
    ctx.scale(1, squash)
    draw.emoji(ctx, symbol, (0, 0), size)
    ctx.restore()


GRASS = ("#9FE07E", "#8ED36C", "#7CC25C")
TOWN_GROUND = {
    "town": {"top": "#A6E486", "bottom": "#8FD46E", "edge": "#79BE58"},
    "city": {"top": "#E9E2D6", "bottom": "#D9D0C1", "edge": "#C2B8A7"},
    "field": {"top": "#F2D9A4", "bottom": "#E5C386", "edge": "#CFA865"},
}

# The road's asphalt and the kerb beside it.
ASPHALT = ("#7F8494", "#6C7080")
KERB = "#F4F1EA"

# The sides a piece of road joins: (u, v) of the middle of each edge of the cell.
EDGE_MIDDLES = {"column-": (0, 0.5), "column+": (1, 0.5), "row-": (0.5, 0), "row+": (0.5, 1)}
SHAPE_SIDES = {
    0: ("column-", "column+"),
    1: ("row-", "row+"),
    2: ("column+", "row-"),
    3: ("column-", "row+"),
    4: ("row+", "column+"),
    5: ("row-", "column-"),
}
EXIT_SIDE = {1: "column+", 2: "column-", 3: "row+", 4: "row-"}
OPPOSITE = {"column-": "column+", "column+": "column-", "row-": "row+", "row+": "row-"}
# The corner of the cell that a bend turns around.
BEND_CORNER = {2: (1, 0), 3: (0, 1), 4: (1, 1), 5: (0, 0)}


def road_band(ctx, sides, half=0.27):
    """The road across the cell between two sides, straight or round a bend, in (u, v); with one side, from that
    side to the middle of the cell, where the road ends."""
    if len(sides) == 1:
        u, v = EDGE_MIDDLES[sides[0]]
        ctx.new_sub_path()
        ctx.arc(0.5, 0.5, half, 0, 2 * math.pi)
        if "column" in sides[0]:
            ctx.rectangle(min(u, 0.5), 0.5 - half, 0.5, 2 * half)
        else:
            ctx.rectangle(0.5 - half, min(v, 0.5), 2 * half, 0.5)
        return
    a, b = sides
    if OPPOSITE[a] == b:
        if "column" in a:
            ctx.rectangle(0, 0.5 - half, 1, 2 * half)
        else:
            ctx.rectangle(0.5 - half, 0, 2 * half, 1)
        return
    shape = next(s for s, pair in SHAPE_SIDES.items() if set(pair) == {a, b})
    cu, cv = BEND_CORNER[shape]
    start = {(1, 0): math.pi / 2, (0, 1): -math.pi / 2, (1, 1): math.pi, (0, 0): 0}[(cu, cv)]
    ctx.new_sub_path()
    ctx.arc(cu, cv, 0.5 + half, start, start + math.pi / 2)
    ctx.arc_negative(cu, cv, 0.5 - half, start + math.pi / 2, start)
    ctx.close_path()


class GroundTile(Picture):
    """A cell of ground: grass, paving or sand, with small things growing or lying on it."""

    def __init__(self, name, theme, kind="plain", seed=0):
        super().__init__(name, TILE)
        self.theme = theme
        self.kind = kind
        self.seed = seed
        self.revision = REVISION

    def draw(self, ctx):
        g = TOWN_GROUND[self.theme]
        rng = random.Random(self.seed * 7919 + len(self.kind))
        ctx.save()
        iso(ctx)
        diamond(ctx, -0.004)
        ctx.set_source(draw.vertical_gradient(0, 1, g["top"], g["bottom"]))
        ctx.fill()
        if self.theme == "city":
            # Paving stones.
            ctx.set_line_width(0.012)
            draw.colour(ctx, g["edge"], 0.55)
            for i in range(1, 4):
                ctx.move_to(i / 4, 0)
                ctx.line_to(i / 4, 1)
                ctx.move_to(0, i / 4)
                ctx.line_to(1, i / 4)
            ctx.stroke()
        ctx.restore()
        w, h = TILE
        if self.theme == "town":
            # Tufts of grass.
            for _ in range(7):
                x, y = rng.uniform(18, 78), rng.uniform(12, 36)
                if abs(x - 48) / 48 + abs(y - 24) / 24 > 0.8:
                    continue
                draw.colour(ctx, "#6DB44E", 0.7)
                ctx.set_line_width(1.2)
                for dx in (-2, 0, 2):
                    ctx.move_to(x + dx * 0.6, y)
                    ctx.line_to(x + dx, y - 3)
                ctx.stroke()
        if self.theme == "field":
            for _ in range(9):
                x, y = rng.uniform(16, 80), rng.uniform(10, 38)
                if abs(x - 48) / 48 + abs(y - 24) / 24 > 0.8:
                    continue
                draw.colour(ctx, "#C99B55", 0.6)
                ctx.arc(x, y, rng.uniform(0.8, 1.6), 0, 2 * math.pi)
                ctx.fill()
        if self.kind == "flowers":
            for _ in range(6):
                x, y = rng.uniform(24, 72), rng.uniform(12, 34)
                if abs(x - 48) / 48 + abs(y - 24) / 24 > 0.7:
                    continue
                petal = rng.choice(["#FF8FB8", "#FFE45C", "#FFFFFF", "#B18CFF"])
                for k in range(5):
                    a = k * 2 * math.pi / 5
                    draw.colour(ctx, petal)
                    ctx.arc(x + 1.8 * math.cos(a), y + 1.1 * math.sin(a), 1.3, 0, 2 * math.pi)
                    ctx.fill()
                draw.colour(ctx, "#FFB020")
                ctx.arc(x, y, 0.9, 0, 2 * math.pi)
                ctx.fill()
        elif self.kind == "water":
            ctx.save()
            iso(ctx)
            diamond(ctx, 0.06)
            ctx.set_source(draw.vertical_gradient(0, 1, "#9EE6FF", "#4CB8F0"))
            ctx.fill_preserve()
            draw.colour(ctx, "#3A9AD6")
            ctx.set_line_width(0.03)
            ctx.stroke()
            ctx.restore()
            draw.colour(ctx, WHITE, 0.7)
            ctx.set_line_width(1.2)
            for x, y in ((38, 20), (56, 28)):
                ctx.move_to(x - 5, y)
                ctx.curve_to(x - 2, y - 2, x + 2, y - 2, x + 5, y)
            ctx.stroke()
        elif self.kind == "plaza":
            ctx.save()
            iso(ctx)
            diamond(ctx, 0.04)
            draw.colour(ctx, "#F3E7CF")
            ctx.fill_preserve()
            draw.colour(ctx, "#D8C49D")
            ctx.set_line_width(0.025)
            ctx.stroke()
            ctx.restore()
        elif self.kind == "track":
            ctx.save()
            iso(ctx)
            draw.colour(ctx, "#E0705A")
            diamond(ctx, 0.0)
            ctx.fill()
            draw.colour(ctx, WHITE, 0.85)
            ctx.set_line_width(0.02)
            for t in (0.33, 0.66):
                ctx.move_to(0, t)
                ctx.line_to(1, t)
            ctx.stroke()
            ctx.restore()


# ---- The squares of the road ---------------------------------------------------------------------------------

# Each square's look: the plate's colours and what is written or drawn on it.
SQUARES = {
    "plus": {"top": "#8EDBFF", "bottom": "#43B3F5", "edge": "#1F7FC4", "mark": "＋"},
    "minus": {"top": "#FF9C8F", "bottom": "#F25A46", "edge": "#BF3322", "mark": "−"},
    "heart": {"top": "#FFB8D4", "bottom": "#FF6FA3", "edge": "#D23F78", "emoji": "💕"},
    "shop": {"top": "#FFEA8A", "bottom": "#FFCB2E", "edge": "#D08F00", "emoji": "🏠"},
    "payday": {"top": "#FFE37A", "bottom": "#F7B32B", "edge": "#B8860B", "emoji": "💰"},
    "rareplus": {"top": "#FFF3A0", "bottom": "#FFC93C", "edge": "#E08A00", "mark": "＋", "sparkle": True},
    "rareminus": {"top": "#C9A7FF", "bottom": "#7E55D6", "edge": "#4F2F9E", "mark": "−", "sparkle": True},
    "kiro": {"top": "#CDB5FF", "bottom": "#9A78F2", "edge": "#6B48C8"},
    "start": {"top": "#FFFFFF", "bottom": "#FFE9A8", "edge": "#E0A030"},
    "goal": {"top": "#FFE37A", "bottom": "#FFB020", "edge": "#C47A00"},
}


class MasuTile(Picture):
    """One square on its piece of road: the asphalt joining the sides the road passes, and the square's plate."""

    def __init__(self, name, square, sides, arrow=None, job=False):
        super().__init__(name, TILE)
        self.square = square
        self.sides = list(sides)
        self.arrow = arrow
        self.job = job
        self.revision = REVISION

    def draw(self, ctx):
        ctx.save()
        iso(ctx)
        # Kerb, then asphalt, then the dashes down the middle.
        road_band(ctx, self.sides, 0.34)
        draw.colour(ctx, KERB)
        ctx.fill()
        road_band(ctx, self.sides, 0.28)
        ctx.set_source(draw.vertical_gradient(0, 1, *ASPHALT))
        ctx.fill()
        ctx.restore()
        look = SQUARES[self.square]
        w, h = TILE
        # The plate stands a little above the road: its side first, then its face.
        for lift, colours in ((3.2, (look["edge"], look["edge"])), (0, (look["top"], look["bottom"]))):
            ctx.save()
            ctx.translate(0, lift)
            iso(ctx)
            rounded_square(ctx, 0.2, 0.2, 0.6, 0.6, 0.14)
            ctx.restore()
            ctx.set_source(draw.vertical_gradient(8, 40, *colours))
            ctx.fill()
        ctx.save()
        iso(ctx)
        rounded_square(ctx, 0.2, 0.2, 0.6, 0.6, 0.14)
        ctx.restore()
        draw.colour(ctx, look["edge"])
        ctx.set_line_width(1.6)
        ctx.stroke()
        ctx.save()
        iso(ctx)
        rounded_square(ctx, 0.26, 0.26, 0.48, 0.48, 0.1)
        ctx.restore()
        draw.colour(ctx, WHITE, 0.45)
        ctx.set_line_width(1.0)
        ctx.stroke()
        centre = (w / 2, h / 2 - 0.5)
        if look.get("sparkle"):
            for x, y, s in ((30, 20, 3.5), (66, 22, 3), (48, 33, 2.5)):
                draw.star(ctx, x, y, s, s * 0.4, 4)
                draw.colour(ctx, WHITE, 0.95)
                ctx.fill()
        if "mark" in look:
            flat_caption(ctx, look["mark"], centre, 19, WHITE, look["edge"], 2.4)
        elif "emoji" in look:
            flat_emoji(ctx, look["emoji"], (centre[0], centre[1] - 2), 17)
        elif self.square == "kiro":
            self.draw_arrow(ctx, centre, look)
        elif self.square == "start":
            self.draw_flag(ctx, centre, "スタート", "#FF6FA3")
        elif self.square == "goal":
            self.draw_flag(ctx, centre, "ゴール", "#D4660F")

    def draw_arrow(self, ctx, centre, look):
        # The arrow points the way the road leaves the crossroads, lying on the ground.
        du, dv = {1: (1, 0), 2: (-1, 0), 3: (0, 1), 4: (0, -1)}[self.arrow]
        ctx.save()
        iso(ctx)
        ctx.translate(0.5, 0.5)
        ctx.rotate(math.atan2(dv, du))
        ctx.new_path()
        ctx.move_to(0.22, 0)
        ctx.line_to(0.02, -0.16)
        ctx.line_to(0.02, -0.07)
        ctx.line_to(-0.2, -0.07)
        ctx.line_to(-0.2, 0.07)
        ctx.line_to(0.02, 0.07)
        ctx.line_to(0.02, 0.16)
        ctx.close_path()
        ctx.restore()
        draw.colour(ctx, WHITE)
        ctx.fill_preserve()
        draw.colour(ctx, look["edge"])
        ctx.set_line_width(1.4)
        ctx.stroke()
        flat_emoji(ctx, "✨", (centre[0] + 20, centre[1] - 9), 9)

    def draw_flag(self, ctx, centre, word, colour):
        flat_caption(ctx, word, (centre[0], centre[1] + 3), 11, WHITE, colour, 2.2)
        flat_emoji(ctx, "🚩" if word == "スタート" else "🏁", (centre[0], centre[1] - 9), 15, 0.95)


def masu_tiles(job):
    """The "Masu" tileset in the order of the game's tile offsets. Its first tile is the road of the map file."""
    shapes = range(6)
    plain = lambda name: GroundTile(name, "field" if job else "town", "plain")  # noqa: E731
    prefix = "board_job_masu" if job else "board_masu"
    tiles = []
    if job:
        tiles += [MasuTile(f"{prefix}_plus_{s}.png", "plus", SHAPE_SIDES[s], job=True) for s in shapes]
        tiles += [MasuTile(f"{prefix}_minus_{s}.png", "minus", SHAPE_SIDES[s], job=True) for s in shapes]
        tiles += [MasuTile(f"{prefix}_start.png", "start", ("row+",), job=True),
                  MasuTile(f"{prefix}_goal.png", "goal", ("row-",), job=True),
                  ClearTile(f"{prefix}_ground.png")]
        return tiles
    for square in ("plus", "heart", "shop", "payday"):
        tiles += [MasuTile(f"{prefix}_{square}_{s}.png", square, SHAPE_SIDES[s]) for s in shapes]
    for exit_direction in (4, 3, 2, 1):
        side = EXIT_SIDE[exit_direction]
        tiles.append(MasuTile(f"{prefix}_kiro_{exit_direction}.png", "kiro", (OPPOSITE[side], side),
                              arrow=exit_direction))
    # The road leaves the start down its row, and reaches the goal along its row; what lies beyond either is ground.
    tiles.append(MasuTile(f"{prefix}_start.png", "start", ("row+",)))  # 28
    tiles.append(MasuTile(f"{prefix}_goal.png", "goal", ("row-",)))  # 29
    tiles.append(ClearTile(f"{prefix}_ground.png"))  # 30: the road gone back to ground
    tiles += [plain(f"{prefix}_spare_{i}.png") for i in range(31, 43)]
    tiles += [MasuTile(f"{prefix}_rareplus_{s}.png", "rareplus", SHAPE_SIDES[s]) for s in shapes]  # 43
    tiles += [MasuTile(f"{prefix}_rareminus_{s}.png", "rareminus", SHAPE_SIDES[s]) for s in shapes]  # 49
    tiles += [plain(f"{prefix}_spare_{i}.png") for i in range(55, 60)]
    tiles += [MasuTile(f"{prefix}_minus_{s}.png", "minus", SHAPE_SIDES[s]) for s in shapes]  # 60
    assert len(tiles) == 66
    return tiles


class ClearTile(Picture):
    """Nothing at all: where the road has gone, the ground under it shows through."""

    def __init__(self, name):
        super().__init__(name, TILE)
        self.revision = REVISION

    def draw(self, ctx):
        pass


# ---- Buildings and trees -------------------------------------------------------------------------------------


def box(ctx, cx, base, width, depth, height, wall_left, wall_right, roof):
    """An iso block standing on the point `base` (the front corner of its foot), `width` along the column and
    `depth` along the row, in points of the cell."""
    hw, hd = width / 2, depth / 2
    # The foot's corners: front (down), right, back (up), left.
    front = (cx + (hw - hd) * 0, base)
    right = (cx + hw, base - hw / 2)
    left = (cx - hd, base - hd / 2)
    back = (cx + hw - hd, base - hw / 2 - hd / 2)
    del front
    f = (cx, base)
    r, l, b = right, left, back

    def up(p, z):
        return (p[0], p[1] - z)

    # Left wall.
    ctx.move_to(*l)
    ctx.line_to(*f)
    ctx.line_to(*up(f, height))
    ctx.line_to(*up(l, height))
    ctx.close_path()
    draw.colour(ctx, wall_left)
    ctx.fill_preserve()
    draw.colour(ctx, INK, 0.35)
    ctx.set_line_width(0.8)
    ctx.stroke()
    # Right wall.
    ctx.move_to(*f)
    ctx.line_to(*r)
    ctx.line_to(*up(r, height))
    ctx.line_to(*up(f, height))
    ctx.close_path()
    draw.colour(ctx, wall_right)
    ctx.fill_preserve()
    draw.colour(ctx, INK, 0.35)
    ctx.stroke()
    # Top.
    ctx.move_to(*up(f, height))
    ctx.line_to(*up(r, height))
    ctx.line_to(*up(b, height))
    ctx.line_to(*up(l, height))
    ctx.close_path()
    draw.colour(ctx, roof)
    ctx.fill_preserve()
    draw.colour(ctx, INK, 0.35)
    ctx.stroke()
    return {"front": f, "right": r, "left": l, "back": b}


def windows(ctx, start, end, height, rows, cols, lit="#BFEAFF", floor=0.0):
    """Windows on a wall from corner `start` to corner `end`, on the foot line, `height` tall."""
    (x0, y0), (x1, y1) = start, end
    for row in range(rows):
        for col in range(cols):
            t0 = (col + 0.25) / cols
            t1 = (col + 0.75) / cols
            z0 = floor + (row + 0.3) * (height - floor) / rows
            z1 = floor + (row + 0.8) * (height - floor) / rows
            pts = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - z) for t, z in ((t0, z0), (t1, z0), (t1, z1), (t0, z1))]
            ctx.move_to(*pts[0])
            for p in pts[1:]:
                ctx.line_to(*p)
            ctx.close_path()
            draw.colour(ctx, lit)
            ctx.fill_preserve()
            draw.colour(ctx, INK, 0.3)
            ctx.set_line_width(0.6)
            ctx.stroke()


def gable_roof(ctx, foot, height, rise, colour):
    """A pitched roof over a box whose foot corners are given, ridge along the column."""
    f, r, l, b = foot["front"], foot["right"], foot["left"], foot["back"]

    def up(p, z):
        return (p[0], p[1] - z)

    mid_front = ((f[0] + l[0]) / 2, (f[1] + l[1]) / 2)
    mid_back = ((r[0] + b[0]) / 2, (r[1] + b[1]) / 2)
    ridge0, ridge1 = up(mid_front, height + rise), up(mid_back, height + rise)
    # Front slope (towards the viewer) and the gable end on the left.
    ctx.move_to(*up(f, height))
    ctx.line_to(*up(r, height))
    ctx.line_to(*ridge1)
    ctx.line_to(*ridge0)
    ctx.close_path()
    draw.colour(ctx, colour)
    ctx.fill_preserve()
    draw.colour(ctx, INK, 0.45)
    ctx.set_line_width(0.9)
    ctx.stroke()
    ctx.move_to(*up(l, height))
    ctx.line_to(*up(f, height))
    ctx.line_to(*ridge0)
    ctx.close_path()
    draw.colour(ctx, mix(colour, WHITE, 0.25))
    ctx.fill_preserve()
    draw.colour(ctx, INK, 0.45)
    ctx.stroke()


class BuildingTile(Picture):
    """A building or a tree standing on one cell, drawn upwards from the cell's diamond."""

    def __init__(self, name, kind, variant=0):
        super().__init__(name, BUILDING_TILE)
        self.kind = kind
        self.variant = variant
        self.revision = REVISION

    def draw(self, ctx):
        w, h = self.size
        base = h - 10  # the diamond's bottom corner is at h; the foot sits a little inside it
        cx = w / 2
        ctx.save()
        ctx.translate(0, h - TILE[1])
        iso(ctx)
        ctx.arc(0.5, 0.5, 0.42, 0, 2 * math.pi)
        ctx.restore()
        draw.colour(ctx, "#2E4A1E", 0.18)
        ctx.fill()
        getattr(self, "draw_" + self.kind)(ctx, cx, base)

    def draw_house(self, ctx, cx, base):
        walls = [("#FFF1D6", "#F2D7AE"), ("#FFE0E6", "#F5C1CB"), ("#E4F3FF", "#C4DDF2")][self.variant % 3]
        roofs = ["#E0533D", "#3D7FE0", "#3DB07A"]
        foot = box(ctx, cx, base, 44, 36, 26, walls[1], walls[0], walls[0])
        windows(ctx, foot["front"], foot["right"], 26, 1, 2)
        # The door on the left wall.
        f, l = foot["front"], foot["left"]
        dx, dy = (l[0] - f[0]) * 0.5, (l[1] - f[1]) * 0.5
        ctx.move_to(f[0] + dx * 0.8, f[1] + dy * 0.8)
        ctx.line_to(f[0] + dx * 1.2, f[1] + dy * 1.2)
        ctx.line_to(f[0] + dx * 1.2, f[1] + dy * 1.2 - 14)
        ctx.line_to(f[0] + dx * 0.8, f[1] + dy * 0.8 - 14)
        ctx.close_path()
        draw.colour(ctx, "#9A6233")
        ctx.fill()
        gable_roof(ctx, foot, 26, 18, roofs[self.variant % 3])

    def draw_shop(self, ctx, cx, base):
        foot = box(ctx, cx, base, 50, 40, 30, "#FFD9A8", "#FFF0D8", "#FFF6E8")
        windows(ctx, foot["front"], foot["right"], 30, 1, 3, "#FFF7B0")
        # An awning of stripes along the front.
        f, r = foot["front"], foot["right"]
        for i in range(6):
            t0, t1 = i / 6, (i + 1) / 6
            p = [(f[0] + (r[0] - f[0]) * t, f[1] + (r[1] - f[1]) * t - 30) for t in (t0, t1)]
            ctx.move_to(*p[0])
            ctx.line_to(*p[1])
            ctx.line_to(p[1][0] + 4, p[1][1] + 8)
            ctx.line_to(p[0][0] + 4, p[0][1] + 8)
            ctx.close_path()
            draw.colour(ctx, "#FF6FA3" if i % 2 == 0 else WHITE)
            ctx.fill()
        draw.emoji(ctx, ["🍰", "🍦", "🧸"][self.variant % 3], (cx, base - 50), 16)

    def draw_school(self, ctx, cx, base):
        foot = box(ctx, cx, base, 56, 30, 40, "#F4E3C8", "#FFF6E6", "#FFFDF7")
        windows(ctx, foot["front"], foot["right"], 40, 2, 4)
        windows(ctx, foot["left"], foot["front"], 40, 2, 2)
        # A clock tower.
        top = (cx + 6, base - 56)
        ctx.rectangle(top[0] - 7, top[1] - 20, 14, 22)
        draw.colour(ctx, "#FFF6E6")
        ctx.fill_preserve()
        draw.colour(ctx, INK, 0.35)
        ctx.set_line_width(0.8)
        ctx.stroke()
        ctx.arc(top[0], top[1] - 10, 4.5, 0, 2 * math.pi)
        draw.colour(ctx, WHITE)
        ctx.fill_preserve()
        draw.colour(ctx, INK, 0.6)
        ctx.stroke()
        ctx.move_to(top[0] - 9, top[1] - 20)
        ctx.line_to(top[0], top[1] - 31)
        ctx.line_to(top[0] + 9, top[1] - 20)
        ctx.close_path()
        draw.colour(ctx, "#3D7FE0")
        ctx.fill()

    def draw_tower(self, ctx, cx, base):
        tints = [("#BFD4EA", "#DCE8F5", "#F2F7FC"), ("#D9D2E9", "#EAE5F5", "#F7F5FC"),
                 ("#CFE5D6", "#E3F2E8", "#F4FAF6")][self.variant % 3]
        height = 78 + 8 * (self.variant % 2)
        foot = box(ctx, cx, base, 40, 34, height, tints[0], tints[1], tints[2])
        windows(ctx, foot["front"], foot["right"], height, 7, 3, "#8FCBF0")
        windows(ctx, foot["left"], foot["front"], height, 7, 2, "#79B6E0")

    def draw_apartment(self, ctx, cx, base):
        foot = box(ctx, cx, base, 48, 38, 56, "#F2C9A8", "#FFE4CC", "#FFF0E2")
        windows(ctx, foot["front"], foot["right"], 56, 4, 3, "#FFF2B0")
        windows(ctx, foot["left"], foot["front"], 56, 4, 2, "#FFE890")

    def draw_tree(self, ctx, cx, base):
        ctx.rectangle(cx - 2.5, base - 18, 5, 18)
        draw.colour(ctx, "#9A6233")
        ctx.fill()
        greens = [("#7FD45E", "#4FAE3A"), ("#9BE070", "#5DBF45"), ("#6CC8A0", "#3F9E78")][self.variant % 3]
        for dx, dy, r in ((0, -34, 15), (-9, -26, 11), (9, -26, 11), (0, -44, 10)):
            ctx.arc(cx + dx, base + dy, r, 0, 2 * math.pi)
            ctx.set_source(draw.vertical_gradient(base + dy - r, base + dy + r, *greens))
            ctx.fill()
        draw.colour(ctx, WHITE, 0.35)
        ctx.arc(cx - 4, base - 42, 4, 0, 2 * math.pi)
        ctx.fill()
        if self.variant == 1:
            for dx, dy in ((-6, -30), (5, -38), (8, -24)):
                draw.colour(ctx, "#FF6F6F")
                ctx.arc(cx + dx, base + dy, 2, 0, 2 * math.pi)
                ctx.fill()

    def draw_bush(self, ctx, cx, base):
        for dx, r in ((-8, 8), (6, 9), (0, 10)):
            ctx.arc(cx + dx, base - 8, r, 0, 2 * math.pi)
            ctx.set_source(draw.vertical_gradient(base - 18, base, "#8ADB66", "#4FAE3A"))
            ctx.fill()
        for dx in (-6, 4):
            draw.colour(ctx, "#FFE45C")
            ctx.arc(cx + dx, base - 12, 1.6, 0, 2 * math.pi)
            ctx.fill()

    def draw_cone(self, ctx, cx, base):
        ctx.move_to(cx - 8, base - 2)
        ctx.line_to(cx, base - 26)
        ctx.line_to(cx + 8, base - 2)
        ctx.close_path()
        draw.colour(ctx, "#FF8A3D")
        ctx.fill()
        ctx.rectangle(cx - 5, base - 14, 10, 4)
        draw.colour(ctx, WHITE)
        ctx.fill()

    def draw_flag(self, ctx, cx, base):
        ctx.rectangle(cx - 1, base - 44, 2, 44)
        draw.colour(ctx, "#8A8074")
        ctx.fill()
        ctx.move_to(cx + 1, base - 44)
        ctx.line_to(cx + 22, base - 38)
        ctx.line_to(cx + 1, base - 32)
        ctx.close_path()
        draw.colour(ctx, ["#FF6FA3", "#43B3F5", "#FFCB2E"][self.variant % 3])
        ctx.fill()

    def draw_fountain(self, ctx, cx, base):
        ctx.save()
        ctx.translate(0, self.size[1] - TILE[1])
        iso(ctx)
        ctx.arc(0.5, 0.5, 0.36, 0, 2 * math.pi)
        ctx.restore()
        draw.colour(ctx, "#E9E2D6")
        ctx.fill_preserve()
        draw.colour(ctx, INK, 0.4)
        ctx.set_line_width(0.8)
        ctx.stroke()
        ctx.save()
        ctx.translate(0, self.size[1] - TILE[1] - 3)
        iso(ctx)
        ctx.arc(0.5, 0.5, 0.28, 0, 2 * math.pi)
        ctx.restore()
        draw.colour(ctx, "#6FCBFF")
        ctx.fill()
        for dx in (-6, 0, 6):
            ctx.move_to(cx, base - 34)
            ctx.curve_to(cx + dx, base - 40, cx + dx * 2, base - 30, cx + dx * 2.2, base - 18)
        draw.colour(ctx, "#BFEAFF")
        ctx.set_line_width(2)
        ctx.stroke()


# Five buildings first: the game renews those out of sight with any of the five. Trees and the rest follow.
TOWN_BUILDINGS = [("house", 0), ("house", 1), ("shop", 0), ("house", 2), ("school", 0),
                  ("tree", 0), ("tree", 1), ("tree", 2), ("bush", 0), ("fountain", 0)]
CITY_BUILDINGS = [("tower", 0), ("apartment", 0), ("tower", 1), ("shop", 1), ("tower", 2),
                  ("tree", 0), ("tree", 2), ("bush", 0), ("fountain", 0), ("house", 1)]
FIELD_PROPS = [("cone", 0), ("flag", 0), ("flag", 1), ("flag", 2), ("tree", 1), ("tree", 0), ("bush", 0)]


# ---- Tilesets and maps ---------------------------------------------------------------------------------------

COLUMNS = 10


class TilesetPicture(Asset):
    """The picture of a tileset: its tiles in rows of ten, the first at the top left."""

    def __init__(self, name, tiles):
        self.name = check_name(name, ".png")
        self.tiles = list(tiles)
        self.revision = REVISION

    @property
    def tile_pixels(self):
        return tuple(draw.pixels(v) for v in self.tiles[0].size)

    @property
    def grid(self):
        columns = min(COLUMNS, len(self.tiles))
        return columns, (len(self.tiles) + columns - 1) // columns

    def build(self, hd: Path):
        tw, th = self.tile_pixels
        columns, rows = self.grid
        sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, tw * columns, th * rows)
        ctx = cairo.Context(sheet)
        for i, tile in enumerate(self.tiles):
            ctx.set_source_surface(tile.render(), (i % columns) * tw, (i // columns) * th)
            ctx.paint()
        write_picture(sheet, hd / self.name)


class BoardMap(Asset):
    """An isometric map of cells of 96 × 48 points whose layers draw from tileset pictures declared beside it.
    Layers are (name, tileset, rows of local tile numbers + 1), 0 for an empty cell."""

    def __init__(self, name, size, tilesets, layers):
        self.name = check_name(name, ".tmx")
        self.size = size
        self.tilesets = [(tileset_name, picture) for tileset_name, picture in tilesets]
        self.layers = layers
        self.revision = REVISION

    def text(self):
        width, height = self.size
        tw, th = draw.pixels(TILE[0]), draw.pixels(TILE[1])
        firsts, next_id = {}, 1
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 f'<map version="1.0" orientation="isometric" renderorder="right-down" width="{width}" '
                 f'height="{height}" tilewidth="{tw}" tileheight="{th}">']
        for tileset_name, picture in self.tilesets:
            (sw, sh), (columns, rows), count = picture.tile_pixels, picture.grid, len(picture.tiles)
            firsts[tileset_name] = next_id
            lines += [f' <tileset firstgid="{next_id}" name="{tileset_name}" tilewidth="{sw}" tileheight="{sh}" '
                      f'tilecount="{count}" columns="{columns}">',
                      f'  <image source="{picture.name}" width="{sw * columns}" height="{sh * rows}"/>',
                      *tile_shapes(picture.tiles),
                      " </tileset>"]
            next_id += count
        import base64
        import struct
        import zlib
        for layer_name, tileset_name, rows in self.layers:
            first = firsts[tileset_name]
            raw = b"".join(struct.pack("<I", first + cell - 1 if cell else 0) for row in rows for cell in row)
            data = base64.b64encode(zlib.compress(raw, 9)).decode("ascii")
            lines += [f' <layer name="{layer_name}" width="{width}" height="{height}">',
                      f'  <data encoding="base64" compression="zlib">{data}</data>',
                      " </layer>"]
        lines += ["</map>", ""]
        return "\n".join(lines)

    def build(self, hd: Path):
        (hd / self.name).write_text(self.text(), encoding="utf-8")


def town_layers(size, road, theme, seed):
    """The ground, the road and the buildings of a main map: buildings along the road wherever they hide none of
    it, trees between them, and a park inside the loop."""
    width, height = size
    rng = random.Random(seed)
    ground = [[1 + ((c * 7 + r * 3) % 4 == 0) for c in range(width)] for r in range(height)]
    masu = [[1 if (c, r) in road else 0 for c in range(width)] for r in range(height)]
    tall = [[0] * width for _ in range(height)]
    # Flower beds and ponds on the grass, plazas in the city.
    for _ in range(int(width * height * 0.05)):
        c, r = rng.randrange(width), rng.randrange(height)
        if (c, r) not in road and not near_road((c, r), road, 0):
            ground[r][c] = 3 if theme == "town" else 5
    for pond in range(3):
        pc, pr = rng.randrange(30, 52), rng.randrange(12, 36)
        for dc in range(-1, 2):
            for dr in range(-1, 2):
                if abs(dc) + abs(dr) < 2 and not near_road((pc + dc, pr + dr), road, 2):
                    ground[pr + dr][pc + dc] = 4 if theme == "town" else 6
    # Candidates for something tall: close to the road they are mostly buildings, further off now and then a tree.
    close, far = [], []
    for r in range(height):
        for c in range(width):
            cell = (c, r)
            if cell in road or ground[r][c] in (4, 6) or not may_stand_tall(cell, road):
                continue
            (close if near_road(cell, road, 3) else far).append(cell)
    rng.shuffle(close)
    buildings = 0
    share = 0.62 if theme == "city" else 0.5
    for cell in close:
        if rng.random() > 0.55:
            continue
        c, r = cell
        if rng.random() < share and buildings < 118:
            tall[r][c] = 1 + rng.randrange(5)
            buildings += 1
        else:
            tall[r][c] = rng.choices(range(6, 11), weights=(4, 3, 3, 2, 1))[0]
    for c, r in far:
        if rng.random() < 0.16:
            tall[r][c] = rng.choices(range(6, 11), weights=(4, 3, 3, 2, 1))[0]
    return [("Ground", "Ground", ground), ("Masu", "Masu", masu), ("Buildings", "Buildings", tall)], buildings


def field_layers(size, road, seed):
    width, height = size
    rng = random.Random(seed)
    ground = [[1 + ((c + r) % 2) for c in range(width)] for r in range(height)]
    masu = [[1 if (c, r) in road else 0 for c in range(width)] for r in range(height)]
    props = [[0] * width for _ in range(height)]
    for r in range(height):
        for c in range(width):
            cell = (c, r)
            if cell in road:
                continue
            if near_road(cell, road, 1) and not near_road(cell, road, 0):
                ground[r][c] = 3  # the running track beside the road
            if may_stand_tall(cell, road) and near_road(cell, road, 3) and rng.random() < 0.22:
                props[r][c] = 1 + rng.randrange(len(FIELD_PROPS))
    return [("Ground", "Ground", ground), ("Masu", "Masu", masu), ("Props", "Props", props)]


# ---- The cars ------------------------------------------------------------------------------------------------

CAR_COLOURS = {
    1: ("#5B5E6E", "#3A3C48", "#24252E"),  # black
    2: ("#5FB8FF", "#2E86E0", "#1C5FA8"),  # blue
    3: ("#7FDB7A", "#3DB552", "#237F36"),  # green
    4: ("#FFC46B", "#FF8F2E", "#C9620F"),  # orange
    5: ("#C7A8FF", "#8E63E8", "#5E3BB0"),  # purple
    6: ("#FF8A80", "#EE4A3D", "#B0281E"),  # red
}
CAR_SIZE = (84, 84)
# The seats of each facing, in the car's points from its lower-left corner: the game puts the pins there.
SEATS = {
    1: [(60, 53.5), (50, 48), (50, 60), (41, 53), (40, 66), (30, 60)],
    2: [(28, 58), (38, 64.5), (38, 52), (46, 59), (47, 47), (55.5, 53)],
    3: [(35, 47), (24, 53), (45, 53), (35, 59), (55, 59.5), (46, 66)],
    4: [(47, 63), (57, 58), (37, 59), (47, 52), (28, 53), (37, 47)],
}
# The way each facing points on the screen (x right, y down), and the car's other axis.
FACING = {1: ((1, 0.5), (-1, 0.5)), 2: ((-1, -0.5), (-1, 0.5)), 3: ((-1, 0.5), (1, 0.5)), 4: ((1, -0.5), (1, 0.5))}


class CarPicture(Picture):
    """A little open car seen from above the board, facing one of the road's four ways, with seats for the pins."""

    def __init__(self, name, colour, facing):
        super().__init__(name, CAR_SIZE)
        self.colour = colour
        self.facing = facing
        self.revision = REVISION

    def draw(self, ctx):
        top, body, deep = CAR_COLOURS[self.colour]
        seats = [(x, CAR_SIZE[1] - y) for x, y in SEATS[self.facing]]
        cx = sum(x for x, _ in seats) / 6
        cy = sum(y for _, y in seats) / 6
        f, s = FACING[self.facing]
        height = 12.0

        def at(x, y, drop=0.0):
            return (cx + x * f[0] + y * s[0], cy + x * f[1] + y * s[1] + drop)

        def outline(length, width, radius, drop=0.0, steps=6):
            points = []
            corners = ((length - radius, width - radius, 0), (-(length - radius), width - radius, 1),
                       (-(length - radius), -(width - radius), 2), (length - radius, -(width - radius), 3))
            for x0, y0, k in corners:
                for i in range(steps + 1):
                    a = (k + i / steps) * math.pi / 2
                    points.append(at(x0 + radius * math.cos(a), y0 + radius * math.sin(a), drop))
            return points

        def fill(points, colour, alpha=1.0):
            ctx.move_to(*points[0])
            for p in points[1:]:
                ctx.line_to(*p)
            ctx.close_path()
            draw.colour(ctx, colour, alpha)
            ctx.fill()

        length, width = 23.0, 12.5
        fill(outline(length + 2, width + 2, 8, height + 4), "#2E2A26", 0.22)
        # The wheels peek out under the body.
        for wx in (length - 7, -(length - 7)):
            for wy in (width - 0.5, -(width - 0.5)):
                x, y = at(wx, wy, height - 1)
                ctx.save()
                ctx.translate(x, y)
                ctx.scale(1, 0.8)
                ctx.arc(0, 0, 5.2, 0, 2 * math.pi)
                ctx.restore()
                draw.colour(ctx, "#2A2A30")
                ctx.fill()
        # The body, built up in slices from the sills to the deck.
        slices = 10
        for i in range(slices, -1, -1):
            drop = height * i / slices
            fill(outline(length, width, 7, drop), mix(deep, body, 1 - i / slices * 0.6))
        deck = outline(length, width, 7)
        fill(deck, body)
        ctx.move_to(*deck[0])
        for p in deck[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source(draw.vertical_gradient(cy - 20, cy + 20, top, body))
        ctx.fill_preserve()
        draw.colour(ctx, deep)
        ctx.set_line_width(1.2)
        ctx.stroke()
        # The cabin, and the windscreen in front of it.
        fill(outline(17, 9.5, 5), mix(deep, "#000000", 0.25))
        fill(outline(16, 8.5, 4.5), "#F7E7C6")
        screen = [at(18.5, 9), at(21, 7), at(21, -7), at(18.5, -9), at(18.5, -9, -5), at(18.5, 9, -5)]
        fill(screen, "#BFEAFF", 0.95)
        ctx.move_to(*screen[0])
        for p in screen[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        draw.colour(ctx, deep)
        ctx.set_line_width(0.8)
        ctx.stroke()
        # The seats: soft cushions that the pins stand in.
        for seat in seats:
            ctx.save()
            ctx.translate(*seat)
            ctx.scale(1, 0.62)
            ctx.arc(0, 0.8, 3.8, 0, 2 * math.pi)
            ctx.restore()
            draw.colour(ctx, "#D9B98A")
            ctx.fill()
            ctx.save()
            ctx.translate(*seat)
            ctx.scale(1, 0.62)
            ctx.arc(0, 0, 3.2, 0, 2 * math.pi)
            ctx.restore()
            draw.colour(ctx, mix(top, WHITE, 0.35))
            ctx.fill()
        # Lamps: white at the front, red at the back.
        for side in (6.5, -6.5):
            x, y = at(length - 1.5, side, 2)
            ctx.arc(x, y, 2.1, 0, 2 * math.pi)
            draw.colour(ctx, "#FFF6B0")
            ctx.fill()
            x, y = at(-(length - 1.5), side, 2)
            ctx.arc(x, y, 1.8, 0, 2 * math.pi)
            draw.colour(ctx, "#FF4D4D")
            ctx.fill()
        # A shine along the bonnet.
        shine = [at(length - 4, 3), at(19, 5), at(19, -2), at(length - 4, -4)]
        fill(shine, WHITE, 0.4)


class PinPicture(Picture):
    """A little person to sit in a car: blue for a man, pink for a woman; the second set is lit from the other side."""

    def __init__(self, name, sex, lit_from_left):
        super().__init__(name, (10, 15))
        self.sex = sex
        self.lit_from_left = lit_from_left
        self.revision = REVISION

    def draw(self, ctx):
        top, bottom, edge = (("#8EDBFF", "#2E86E0", "#1C5FA8") if self.sex == "m"
                             else ("#FFB8D4", "#FF5C95", "#C23066"))
        ctx.move_to(1.5, 14)
        ctx.curve_to(1.5, 8, 8.5, 8, 8.5, 14)
        ctx.close_path()
        ctx.set_source(draw.vertical_gradient(8, 14, top, bottom))
        ctx.fill_preserve()
        draw.colour(ctx, edge)
        ctx.set_line_width(0.8)
        ctx.stroke()
        ctx.arc(5, 5, 3.6, 0, 2 * math.pi)
        ctx.set_source(draw.vertical_gradient(1.4, 8.6, top, bottom))
        ctx.fill_preserve()
        draw.colour(ctx, edge)
        ctx.stroke()
        draw.colour(ctx, WHITE, 0.75)
        ctx.arc(3.6 if self.lit_from_left else 6.4, 3.8, 1.2, 0, 2 * math.pi)
        ctx.fill()


class Balloon(Picture):
    """The car's speech balloon: a white rounded board with a tail down to the car."""

    def __init__(self, name, size):
        super().__init__(name, size)
        self.revision = REVISION

    def draw(self, ctx):
        w, h = self.size
        tail = 10
        body = (1.5, 1.5, w - 3, h - tail - 2)
        path = lambda: (draw.rounded_rect(ctx, *body, 12),  # noqa: E731
                        ctx.move_to(w / 2 - 8, body[1] + body[3] - 1), ctx.line_to(w / 2, h - 1.5),
                        ctx.line_to(w / 2 + 8, body[1] + body[3] - 1), ctx.close_path())
        draw.drop_shadow(ctx, path, offset=1.5)
        path()
        draw.colour(ctx, WHITE)
        ctx.fill_preserve()
        draw.colour(ctx, "#E8A65A")
        ctx.set_line_width(2)
        ctx.stroke()
        draw.rounded_rect(ctx, *body, 12)
        draw.colour(ctx, WHITE)
        ctx.fill()


class Particles(Asset):
    """A particle file of the engine's plist form, for the sparkles under a car that flies."""

    def __init__(self, name, texture, settings):
        self.name = check_name(name, ".plist")
        self.texture = texture
        self.settings = settings
        self.revision = REVISION

    def build(self, hd: Path):
        entries = []
        for key, value in sorted({**self.settings, "textureFileName": self.texture}.items()):
            if isinstance(value, str):
                entries.append(f"    <key>{key}</key><string>{value}</string>")
            elif isinstance(value, int):
                entries.append(f"    <key>{key}</key><integer>{value}</integer>")
            else:
                entries.append(f"    <key>{key}</key><real>{value}</real>")
        text = "\n".join(['<?xml version="1.0" encoding="UTF-8"?>',
                          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
                          '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
                          '<plist version="1.0">', "<dict>", *entries, "</dict>", "</plist>", ""])
        (hd / self.name).write_text(text, encoding="utf-8")


class Sparkle(Picture):
    def __init__(self, name):
        super().__init__(name, (16, 16))
        self.revision = REVISION

    def draw(self, ctx):
        gradient = cairo.RadialGradient(8, 8, 0, 8, 8, 8)
        gradient.add_color_stop_rgba(0, 1, 1, 1, 1)
        gradient.add_color_stop_rgba(0.4, 1, 0.95, 0.6, 0.8)
        gradient.add_color_stop_rgba(1, 1, 0.8, 0.3, 0)
        ctx.arc(8, 8, 8, 0, 2 * math.pi)
        ctx.set_source(gradient)
        ctx.fill()


# ---- The module ----------------------------------------------------------------------------------------------


def assets():
    masu = TilesetPicture("board_masu.png", masu_tiles(job=False))
    job_masu = TilesetPicture("board_job_masu.png", masu_tiles(job=True))
    town_ground = TilesetPicture("board_ground_town.png", [
        GroundTile("board_town_grass_0.png", "town", "plain", 1), GroundTile("board_town_grass_1.png", "town",
                                                                             "plain", 2),
        GroundTile("board_town_flowers.png", "town", "flowers", 3), GroundTile("board_town_pond.png", "town",
                                                                               "water", 4),
        GroundTile("board_town_plaza.png", "city", "plaza"), GroundTile("board_town_pond_city.png", "city",
                                                                        "water", 5)])
    city_ground = TilesetPicture("board_ground_city.png", [
        GroundTile("board_city_paving_0.png", "city", "plain", 1), GroundTile("board_city_paving_1.png", "city",
                                                                              "plain", 2),
        GroundTile("board_city_flowers.png", "town", "flowers", 3), GroundTile("board_city_pond.png", "town",
                                                                               "water", 4),
        GroundTile("board_city_plaza.png", "city", "plaza"), GroundTile("board_city_fountain_pool.png", "city",
                                                                        "water", 5)])
    field_ground = TilesetPicture("board_ground_field.png", [
        GroundTile("board_field_sand_0.png", "field", "plain", 1), GroundTile("board_field_sand_1.png", "field",
                                                                              "plain", 2),
        GroundTile("board_field_track.png", "field", "track", 3)])
    town_buildings = TilesetPicture("board_buildings_town.png", [
        BuildingTile(f"board_town_{kind}_{variant}_{i}.png", kind, variant)
        for i, (kind, variant) in enumerate(TOWN_BUILDINGS)])
    city_buildings = TilesetPicture("board_buildings_city.png", [
        BuildingTile(f"board_city_{kind}_{variant}_{i}.png", kind, variant)
        for i, (kind, variant) in enumerate(CITY_BUILDINGS)])
    field_props = TilesetPicture("board_props_field.png", [
        BuildingTile(f"board_field_{kind}_{variant}_{i}.png", kind, variant)
        for i, (kind, variant) in enumerate(FIELD_PROPS)])

    town, town_count = town_layers(MAIN_SIZE, MAIN_ROAD, "town", 11)
    city, city_count = town_layers(MAIN_SIZE, MAIN_ROAD, "city", 23)
    # The game renews up to 28 buildings and keeps at most 128.
    assert 28 <= town_count <= 128 and 28 <= city_count <= 128, (town_count, city_count)
    maps = [
        BoardMap("map_main.tmx", MAIN_SIZE,
                 [("Ground", town_ground), ("Masu", masu), ("Buildings", town_buildings)], town),
        BoardMap("map_main_syakai.tmx", MAIN_SIZE,
                 [("Ground", city_ground), ("Masu", masu), ("Buildings", city_buildings)], city),
        BoardMap("map_job.tmx", JOB_SIZE,
                 [("Ground", field_ground), ("Masu", job_masu), ("Props", field_props)],
                 field_layers(JOB_SIZE, JOB_ROAD, 31)),
    ]
    cars = [CarPicture(f"main_car_{colour}_{facing}.png", colour, facing)
            for colour in CAR_COLOURS for facing in FACING]
    # The cars of the start screens: each colour facing down the screen.
    cars += [CarPicture(f"main_car_{colour}.png", colour, 1) for colour in CAR_COLOURS]
    # The pins ride in the cars' sheet, so that a car and its pins are drawn from one texture.
    pins = [PinPicture("main_pin1_men.png", "m", True), PinPicture("main_pin1_women.png", "f", True),
            PinPicture("main_pin2_men.png", "m", False), PinPicture("main_pin2_women.png", "f", False)]
    return [
        masu, job_masu, town_ground, city_ground, field_ground, town_buildings, city_buildings, field_props,
        *maps,
        SpriteSheet("main_carsheet.plist", cars + pins),
        Balloon("common_game_window_popup.png", (184, 48)),
        Sparkle("board_sparkle.png"),
        Particles("barrier.plist", "board_sparkle.png", {
            "duration": -1.0, "maxParticles": 40, "particleLifespan": 0.8, "particleLifespanVariance": 0.3,
            "angle": 270.0, "angleVariance": 40.0, "speed": 60.0, "speedVariance": 20.0,
            "sourcePositionVariancex": 14.0, "sourcePositionVariancey": 4.0, "gravityx": 0.0, "gravityy": -40.0,
            "startParticleSize": 14.0, "startParticleSizeVariance": 6.0, "finishParticleSize": 2.0,
            "startColorRed": 1.0, "startColorGreen": 0.95, "startColorBlue": 0.6, "startColorAlpha": 1.0,
            "finishColorRed": 1.0, "finishColorGreen": 0.6, "finishColorBlue": 0.9, "finishColorAlpha": 0.0,
            "emitterType": 0, "blendFuncSource": 770, "blendFuncDestination": 1,
        }),
    ]
