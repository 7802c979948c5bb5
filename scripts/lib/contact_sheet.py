"""Lays the tour's screenshots out as one contact sheet, each with its screen's name under it.

    contact_sheet.py DIR SHEET.png

DIR holds the screenshots and screens.txt, one line "FILE<TAB>NAME" a screen, in the order they came.
"""
import os
import sys

import cairo

COLUMNS = 6
# Half the screenshot's size: 960x640 becomes 480x320, the game's own points.
THUMB_W, THUMB_H = 480, 320
GAP = 16
CAPTION = 30


def main():
    folder, sheet = sys.argv[1], sys.argv[2]
    with open(os.path.join(folder, "screens.txt"), encoding="utf-8") as index:
        shots = [line.rstrip("\n").split("\t", 1) for line in index if "\t" in line]
    if not shots:
        sys.exit("no screenshots in " + folder)
    rows = (len(shots) + COLUMNS - 1) // COLUMNS
    width = GAP + COLUMNS * (THUMB_W + GAP)
    height = GAP + rows * (THUMB_H + CAPTION + GAP)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    context = cairo.Context(surface)
    context.set_source_rgb(0.18, 0.18, 0.2)
    context.paint()
    context.select_font_face("Noto Sans CJK JP", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(20)
    for number, (file, name) in enumerate(shots):
        x = GAP + (number % COLUMNS) * (THUMB_W + GAP)
        y = GAP + (number // COLUMNS) * (THUMB_H + CAPTION + GAP)
        shot = cairo.ImageSurface.create_from_png(os.path.join(folder, file))
        context.save()
        context.translate(x, y)
        context.scale(THUMB_W / shot.get_width(), THUMB_H / shot.get_height())
        context.set_source_surface(shot, 0, 0)
        context.get_source().set_filter(cairo.FILTER_GOOD)
        context.paint()
        context.restore()
        context.set_source_rgb(1, 1, 1)
        context.move_to(x + 4, y + THUMB_H + 22)
        context.show_text(f"{number + 1}. {name}")
    surface.write_to_png(sheet)


if __name__ == "__main__":
    main()
