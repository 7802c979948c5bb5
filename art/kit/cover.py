"""What of a picture hides what lies under it: the largest upright rectangle of it that is opaque all over, or one
for each frame of a sheet. The file says it, so that the game never looks for it in the decoded pixels."""

import io

from .draw import SCALE
from .trim import alpha_rows, parts_text, png_with_text

# The key of the PNG text chunk that carries the opaque rectangles.
PNG_KEY = "opaque"
# The rectangle is sought in squares of this many pixels a side, at least this many of them across and down.
SQUARE = 4
FEWEST_SQUARES = 8
# A picture of fewer square points than this, drawn at its own size, hides too little to be worth a look.
LEAST_PLACE = 2048
_ALL = 0xFFFFFFFF


def opaque_area(surface):
    """(x, y, w, h) in pixels from the top left: the whole picture when it is opaque all over, and otherwise the
    largest rectangle made of squares of four pixels each opaque all over (squares that the right and bottom edges
    cut are left out); None for a picture clear all over, for one too small to be worth a look, and where the
    rectangle would be less than eight squares wide or high."""
    width, height = surface.get_width(), surface.get_height()
    rows = alpha_rows(surface)
    if all(row.count(255) == width for row in rows):
        return (0, 0, width, height)
    if all(row.count(0) == width for row in rows):
        return None
    return _largest(rows, width, height)


def _largest(rows, width, height):
    across, down = width // SQUARE, height // SQUARE
    if across < FEWEST_SQUARES or down < FEWEST_SQUARES or width * height < LEAST_PLACE * SCALE * SCALE:
        return None
    wide = across * SQUARE
    runs = [0] * across
    best, found = 0, None
    for row in range(down):
        # The alpha of the square's rows anded together: a square is opaque where its four bytes all are.
        anded = (1 << (8 * wide)) - 1
        for y in range(row * SQUARE, (row + 1) * SQUARE):
            anded &= int.from_bytes(rows[y][:wide], "big")
        squares = memoryview(anded.to_bytes(wide, "big")).cast("I")
        runs = [run + 1 if value == _ALL else 0 for run, value in zip(runs, squares)]
        # The largest rectangle that the runs of this row hold, with a stack of rising runs.
        rising = []
        for column in range(across + 1):
            run = runs[column] if column < across else 0
            while rising and runs[rising[-1]] >= run:
                high = runs[rising.pop()]
                start = rising[-1] + 1 if rising else 0
                area = high * (column - start)
                if area > best:
                    best = area
                    found = (start * SQUARE, (row + 1 - high) * SQUARE, (column - start) * SQUARE, high * SQUARE)
            rising.append(column)
    least = FEWEST_SQUARES * SQUARE
    if found is None or found[2] < least or found[3] < least:
        return None
    return found


def with_opaque(png, areas):
    """The PNG's bytes saying its opaque rectangles, in pixels of the file; an empty list says that none is."""
    return png_with_text(png, PNG_KEY, parts_text(areas))


def png_bytes(surface):
    png = io.BytesIO()
    surface.write_to_png(png)
    return png.getvalue()


def write_picture(surface, path):
    """Writes the surface as one picture that says its opaque rectangle (a tileset's picture, say)."""
    area = opaque_area(surface)
    path.write_bytes(with_opaque(png_bytes(surface), [area] if area else []))
