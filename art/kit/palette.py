"""The one palette of the game: every picture takes its colours from here."""

from dataclasses import dataclass


def rgb(hex_colour, alpha=1.0):
    """'#RRGGBB' as the (r, g, b, a) floats that cairo takes."""
    value = hex_colour.lstrip("#")
    return (int(value[0:2], 16) / 255, int(value[2:4], 16) / 255, int(value[4:6], 16) / 255, alpha)


# Base colours.
INK = "#5A3A2A"  # the warm dark brown of every outline
CREAM = "#FFF8E8"
PAPER = "#FFFDF7"
WHITE = "#FFFFFF"
SHADOW = "#3B2418"


@dataclass(frozen=True)
class Style:
    """A named colour set: a body that shades from top to bottom, a deep edge, and the caption's colours."""

    top: str
    bottom: str
    edge: str
    caption: str = WHITE
    caption_edge: str = ""  # the edge colour when empty

    @property
    def outline(self):
        return self.caption_edge or self.edge


STYLES = {
    "orange": Style("#FFC46B", "#FF9A2E", "#D4660F"),
    "pink": Style("#FFA8C8", "#FF6FA3", "#D23F78"),
    "sky": Style("#8EDBFF", "#43B3F5", "#1F7FC4"),
    "mint": Style("#8FEBC2", "#3CCB8E", "#1E9463"),
    "yellow": Style("#FFEA8A", "#FFCB2E", "#D08F00", WHITE, "#C47A00"),
    "purple": Style("#CDB5FF", "#9A78F2", "#6B48C8"),
    "red": Style("#FF9C8F", "#F25A46", "#BF3322"),
    "grey": Style("#E6E1D8", "#BDB4A7", "#8A8074"),
    # Ground: two greens for a checkerboard of grass.
    "grass": Style("#A8E58A", "#8FD872", "#6DBB52"),
    "meadow": Style("#9BDC7E", "#84CE66", "#64B049"),
    # Panels: a light body with a coloured edge and dark writing.
    "cream": Style(PAPER, CREAM, "#E8A65A", INK, ""),
    "note": Style("#FFFFFF", "#FFF4D6", "#F0B94A", INK, ""),
    "night": Style("#5B6FB8", "#3A4A8C", "#232E63"),
}


def style(name):
    if name not in STYLES:
        raise ValueError(f"no style {name!r}; the styles are {', '.join(sorted(STYLES))}")
    return STYLES[name]


def mix(hex_a, hex_b, amount):
    """The colour `amount` of the way from a to b, as '#RRGGBB'."""
    a, b = rgb(hex_a), rgb(hex_b)
    return "#" + "".join(f"{round((x + (y - x) * amount) * 255):02X}" for x, y in zip(a[:3], b[:3]))
