"""The fonts the game opens: Noto Sans CJK JP for every system font, Ubuntu Title for the game's own."""

from kit import FontFile

NOTO = "/usr/share/fonts/opentype/noto"


def assets():
    return [
        FontFile("UbuntuTitling-Bold.ttf", ["/usr/share/fonts/truetype/ubuntu-title/Ubuntu-Title.ttf"]),
        # Japanese is the first face of each collection.
        FontFile("NotoSansCJK-Regular.ttc", [f"{NOTO}/NotoSansCJK-Regular.ttc"]),
        FontFile("NotoSansCJK-Bold.ttc", [f"{NOTO}/NotoSansCJK-Bold.ttc"]),
    ]
