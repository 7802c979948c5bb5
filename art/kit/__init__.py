"""The art kit: everything a module needs to declare the game's pictures, sheets, maps, animations and sounds."""

from .anim import Animation, Key, Section, Track
from .fonts import FontFile
from .palette import STYLES, Style
from .pictures import Button, Caption, DigitStrip, Drawn, EmojiPicture, Panel, Picture
from .sheet import SpriteSheet
from .sound import Effect, Tone, Tune
from .tmx import IsoTile, Tileset, TileMap

__all__ = ["Animation", "Button", "Caption", "DigitStrip", "Drawn", "Effect", "EmojiPicture", "FontFile", "IsoTile", "Key",
           "Panel", "Picture", "STYLES", "Section", "SpriteSheet", "Style", "TileMap", "Tileset", "Tone", "Track",
           "Tune"]
