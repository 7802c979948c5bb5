"""The game's music and sound effects, by the names that the sound manager plays them under."""

from kit import Effect, Tone, Tune


def music():
    return [
        # The main menu's own tune, light and short.
        Tune("vq77_s_bgm_avatarlayer", bpm=112, repeat=2,
             melody="C5:1 E5:0.5 G5:0.5 A5:1 G5:1 F5:0.5 A5:0.5 G5:1 E5:1 C5:1 "
                    "D5:0.5 E5:0.5 F5:1 E5:0.5 D5:0.5 C5:2 R:1",
             bass="C3:2 A2:2 F2:2 G2:2 C3:2 F2:2 G2:2 C3:2",
             drums="k.h.s.h."),
        # The board: a cheerful walk that loops.
        Tune("vq77_s_bgm_gamelayer", bpm=126, repeat=3,
             melody="G4:0.5 C5:0.5 E5:0.5 G5:0.5 E5:1 C5:1 D5:0.5 F5:0.5 A5:0.5 F5:0.5 D5:2 "
                    "E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 F5:0.5 E5:0.5 D5:0.5 E5:0.5 C5:2",
             bass="C3:1 G3:1 C3:1 G3:1 D3:1 A3:1 D3:1 A3:1 C3:1 G3:1 F3:1 C4:1 G2:1 G3:1 C3:2",
             drums="k.hsk.hs"),
        # The job map: busier, in a minor key.
        Tune("vq77_s_bgm_jobmap", bpm=138, repeat=3,
             melody="A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:1 E5:1 F5:0.5 E5:0.5 D5:0.5 C5:0.5 B4:2 "
                    "C5:0.5 E5:0.5 A5:1 G5:0.5 F5:0.5 E5:1 D5:0.5 C5:0.5 B4:0.5 G#4:0.5 A4:2",
             bass="A2:1 E3:1 A2:1 E3:1 D3:1 A3:1 E3:1 B2:1 A2:1 E3:1 D3:1 A3:1 E3:1 E2:1 A2:2",
             drums="kkhsk.hs"),
        # LOVE games: sweet and bouncy.
        Tune("vq77_s_bgm_lovegame", bpm=120, repeat=3, lead="bell",
             melody="E5:1 G#5:0.5 B5:0.5 C#6:1 B5:1 A5:0.5 G#5:0.5 F#5:1 E5:1 R:0.5 "
                    "F#5:0.5 G#5:0.5 A5:0.5 B5:1 A5:0.5 G#5:0.5 F#5:0.5 E5:2.5",
             bass="E3:2 C#3:2 A2:2 B2:2 E3:2 A2:2 B2:2 E3:2",
             drums="k.h.s.hh"),
        # The credits: played once, as long as the roll.
        Tune("vq77_s_bgm_staffroll", bpm=84, repeat=4, lead="bell",
             melody="C5:1 E5:1 G5:1 C6:1 B5:1 G5:1 E5:2 A4:1 C5:1 E5:1 A5:1 G5:1 E5:1 C5:2 "
                    "F4:1 A4:1 C5:1 F5:1 E5:1 C5:1 A4:2 G4:1 B4:1 D5:1 G5:1 F5:1 D5:1 B4:1 G4:1",
             bass="C3:4 E3:4 A2:4 C3:4 F2:4 A2:4 G2:4 G3:4",
             drums="k...s..."),
    ]


def effects():
    return [
        Effect("vq77_s_ef_button_close", [Tone(0, 0.08, 880, 520, "sine", 0.6)]),
        Effect("vq77_s_ef_button_open", [Tone(0, 0.06, 620, 980, "sine", 0.6), Tone(0.04, 0.08, 1320, 1320, "bell", 0.3)]),
        Effect("vq77_s_ef_gacha", [Tone(0, 0.12, 300, 900, "square", 0.4), Tone(0.1, 0.2, 900, 1400, "bell", 0.4)]),
        Effect("vq77_s_ef_gacha_jingle_1", [Tone(0, 0.15, 784, None, "bell", 0.5), Tone(0.15, 0.15, 988, None, "bell", 0.5),
                                           Tone(0.3, 0.4, 1175, None, "bell", 0.5)]),
        Effect("vq77_s_ef_gacha_jingle_2", [Tone(0, 0.12, 1047, None, "bell", 0.5), Tone(0.12, 0.12, 1319, None, "bell", 0.5),
                                           Tone(0.24, 0.12, 1568, None, "bell", 0.5),
                                           Tone(0.36, 0.6, 2093, None, "bell", 0.5)]),
        Effect("vq77_s_ef_gacha_kyuin", [Tone(0, 0.5, 400, 2400, "sine", 0.45)]),
        Effect("vq77_s_ef_lovetime", [Tone(0, 0.2, 1319, None, "bell", 0.5), Tone(0.2, 0.2, 1568, None, "bell", 0.5),
                                     Tone(0.4, 0.5, 2093, None, "bell", 0.5)]),
        Effect("vq77_s_ef_gageup", [Tone(0, 0.3, 500, 1500, "square", 0.35)]),
        Effect("vq77_s_ef_movecar", [Tone(0, 0.07, 420, 360, "triangle", 0.5)]),
        Effect("vq77_s_ef_press", [Tone(0, 0.1, 160, 80, "sine", 0.7), Tone(0, 0.12, 0, 0, "noise", 0.3)]),
        Effect("vq77_s_ef_roulette", [Tone(i * 0.08, 0.05, 1200, 1100, "triangle", 0.4) for i in range(12)]),
        Effect("vq77_s_ef_showtelop", [Tone(0, 0.1, 700, 1000, "sine", 0.45)]),
        Effect("vq77_s_ef_slide", [Tone(0, 0.18, 0, 0, "noise", 0.35), Tone(0, 0.15, 300, 600, "sine", 0.2)]),
    ]


def assets():
    return music() + effects()
