"""The sheets that the board draws from: pictures that the features declare, packed together as well, so that
drawing the board seldom changes texture. The game still asks for each picture by its own file, which stays
beside the sheet for everything that reads a picture's file."""

import importlib
from pathlib import Path

from kit import Picture, SpriteSheet

SEXES = ("f", "m")
BOARD = [
    "common_game_window_back.png", "common_support_hand.png", "friend_main_popup.png",
    "main_btn_lovetime.png", "main_btn_lovetime_off.png", "main_btn_submenu.png", "main_charge_count_back.png",
    "main_menu_close.png", "main_status_dollar_back.png",
    *[f"main_menu_btn_{button}.png" for button in ("shop", "gacha", "item", "ranking", "friend", "other")],
    *[f"main_status_{kind}_{stat}.png" for kind in ("parameter", "num") for stat in ("chiryoku", "tairyoku",
                                                                                    "miryoku")],
    *[f"main_balloon_{stat}.png" for stat in ("chiryoku", "tairyoku", "miryoku", "dollar")],
    *[f"{stem}_{sex}.png" for stem in ("main_status_back", "main_status_masu_back", "main_coin_back",
                                       "main_point_back", "main_loveticket_back") for sex in SEXES],
    "menu_game_roulette.png", *[f"menu_game_roulette_ticket{n}.png" for n in range(1, 11)],
]


def declared_pictures():
    """Every picture that the other modules declare as a file of its own, by name."""
    pictures = {}
    for path in sorted(Path(__file__).parent.glob("*.py")):
        if path.name.startswith("_") or path.stem == __name__.rsplit(".", 1)[-1]:
            continue
        for asset in importlib.import_module(f"modules.{path.stem}").assets():
            if isinstance(asset, Picture):
                pictures[asset.name] = asset
    return pictures


def assets():
    pictures = declared_pictures()
    missing = [name for name in BOARD if name not in pictures]
    if missing:
        raise ValueError(f"the board's sheet names pictures that nothing declares: {missing}")
    return [SpriteSheet("board_sheet.plist", [pictures[name] for name in BOARD])]
