"""The first pictures: one of each kind the kit makes, for the engine's demo scene and its tests."""

from kit import (Animation, Button, Caption, DigitStrip, Effect, EmojiPicture, IsoTile, Key, Panel, Section,
                 SpriteSheet, TileMap, Tileset, Tone, Track, Tune)

# The demo map: a ring road on grass. R is road, + and - are squares, S the start, . grass only.
MAP = [
    "........",
    ".S+RR-R.",
    ".R....R.",
    ".+....+.",
    ".R....R.",
    ".-....R.",
    ".RR+RRR.",
    "........",
]
MASU = {"R": 1, "+": 2, "-": 3, "S": 4, ".": 0}


def ground_rows():
    # Two shades of grass in a checkerboard; the Ground tileset's ids follow the Masu tileset's four.
    return [[5 + (c + r) % 2 for c in range(len(MAP[0]))] for r in range(len(MAP))]


def assets():
    return [
        Panel("ground_panel.png", (240, 150), title="おしらせ",
              text="ミルフォへようこそ！\nルーレットをまわして\nすごろくを進もう。"),
        Button("ground_button_start.png", (140, 44), "はじめる"),
        Button("ground_button_start_on.png", (140, 44), "はじめる", pressed=True),
        EmojiPicture("ground_emoji_car.png", (64, 64), "🚗", plate="sky"),
        DigitStrip("ground_digits.png", ",-./0123456789", (14, 20)),
        SpriteSheet("ground_sheet.plist", [
            EmojiPicture("ground_star.png", (32, 32), "⭐"),
            EmojiPicture("ground_heart.png", (32, 32), "💖"),
            EmojiPicture("ground_coin.png", (32, 32), "🪙"),
            Button("ground_close.png", (80, 32), "とじる", style="sky"),
        ]),
        Animation("ground_demo.sam", fps=24, stage=(480, 320),
                  images=[Caption("ground_anim_title.png", (220, 56), "おめでとう！", style="pink"),
                          EmojiPicture("ground_anim_star.png", (40, 40), "⭐"),
                          EmojiPicture("ground_anim_heart.png", (40, 40), "💖")],
                  sections=[
                      Section("demo_start", 24, [
                          Track("ground_anim_title.png", [Key(0, scale=0.2, opacity=0),
                                                          Key(12, scale=1.15, opacity=255, ease="out"),
                                                          Key(20, scale=1.0, ease="inout")]),
                          *[Track("ground_anim_star.png", [Key(4, pos=(0, 0), scale=0.3, opacity=0),
                                                           Key(20, pos=(x, y), scale=1, rotation=180, opacity=255,
                                                               ease="out")])
                            for x, y in ((-150, 50), (150, 50), (-120, -60), (120, -60))],
                      ]),
                      Section("demo-loop", 24, [
                          Track("ground_anim_title.png", [Key(0, scale=1.0), Key(12, scale=1.06, ease="inout"),
                                                          Key(23, scale=1.0, ease="inout")]),
                          *[Track("ground_anim_star.png", [Key(0, pos=(x, y), rotation=0),
                                                           Key(23, pos=(x, y), rotation=360)])
                            for x, y in ((-150, 50), (150, 50), (-120, -60), (120, -60))],
                          Track("ground_anim_heart.png", [Key(0, pos=(0, -70), opacity=255),
                                                          Key(12, pos=(0, -56), ease="out"),
                                                          Key(23, pos=(0, -70), ease="in")]),
                      ]),
                  ]),
        TileMap("ground_map.tmx", (8, 8), (64, 32),
                [Tileset("Masu", "ground_masu.png", [
                    IsoTile("road.png", (64, 32), "cream"),
                    IsoTile("plus.png", (64, 32), "sky", mark="＋"),
                    IsoTile("minus.png", (64, 32), "red", mark="−"),
                    IsoTile("start.png", (64, 32), "yellow", emoji="🚩"),
                ]),
                 Tileset("Ground", "ground_grass.png", [
                     IsoTile("grass.png", (64, 32), "grass", plain=True),
                     IsoTile("grass2.png", (64, 32), "meadow", plain=True),
                 ])],
                [("Ground", ground_rows()), ("Masu", [[MASU[c] for c in row] for row in MAP])]),
        Tune("ground_tune", bpm=120, repeat=2,
             melody="E5:0.5 G5:0.5 C6:1 B5:0.5 G5:0.5 A5:1 "
                    "F5:0.5 A5:0.5 G5:1 E5:0.5 C5:0.5 D5:1 "
                    "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 A5:1 "
                    "G5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:2",
             bass="C3:1 G3:1 C3:1 G3:1 F3:1 C4:1 G3:1 B2:1 A2:1 E3:1 F3:1 C3:1 G2:1 G3:1 C3:2",
             drums="k.hsk.hs"),
        Effect("ground_pop", [Tone(0, 0.07, 520, 1100, "sine", 0.7), Tone(0.05, 0.16, 1320, 1760, "bell", 0.45)]),
    ]
