"""The items' pictures: every item that a player can hold has its own, and a costume's picture in the box shows the
clothes that it puts on the avatar."""

import hashlib
import json
import sys
import unittest
from collections import Counter
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from build import load_modules  # noqa: E402
from kit import EmojiPicture  # noqa: E402
from kit.draw import SCALE  # noqa: E402
from modules.items import COSTUME_ICON_FRAME  # noqa: E402

CONTENT = ART.parent / "content"
SEXES = ("m", "f")
COSTUME = "1"


def held_items():
    """{id: type} of the catalogue's items and of the uniforms that the jobs give, which are costumes."""
    items = json.loads((CONTENT / "items.json").read_text(encoding="utf-8"))["items"]
    jobs = json.loads((CONTENT / "jobs.json").read_text(encoding="utf-8"))["jobs"]
    held = {item["id"]: item["type"] for item in items}
    for job in jobs:
        if job.get("itemid", 0) > 0:
            held.setdefault(job["itemid"], COSTUME)
    return held


def opaque_colours(picture, rows=None):
    """How many pixels of each fully opaque colour the picture has, in its first `rows` rows of points if given."""
    surface = picture.render()
    words = memoryview(bytes(surface.get_data())).cast("I")
    if rows is not None:
        words = words[:int(rows * SCALE) * surface.get_stride() // 4]
    return Counter(word for word in words if word >> 24 == 0xFF)


def look_of(picture):
    """What tells two pictures apart: an emoji picture by its emoji, a drawn one by its pixels."""
    if isinstance(picture, EmojiPicture):
        return ("emoji", picture.emoji)
    return ("pixels", hashlib.sha256(bytes(picture.render().get_data())).hexdigest())


class ItemPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.declared = {asset.name: asset for module in load_modules(ART / "modules") for asset in module.assets()}
        cls.items = held_items()
        cls.costumes = sorted(item for item, kind in cls.items.items() if kind == COSTUME)

    def picture(self, name):
        self.assertIn(name, self.declared, f"{name} is not declared")
        return self.declared[name]

    def test_every_item_has_a_picture_of_its_own(self):
        icons = {}
        for item, kind in sorted(self.items.items()):
            worn = kind == COSTUME
            # A costume is shown for each sex, and worn as its clothes and its headwear.
            shown = [f"item{item}_{sex}.png" for sex in SEXES] if worn else [f"item{item}.png"]
            parts = [f"item{item}_{part}_{sex}.png" for part in ("body", "head") for sex in SEXES] if worn else []
            for name in shown + parts:
                self.picture(name)
            for name in shown:
                icons.setdefault(look_of(self.declared[name]), set()).add(item)
        self.assertEqual([items for items in icons.values() if len(items) > 1], [], "items that show one picture")
        for sex in SEXES:
            clothes = Counter(look_of(self.picture(f"item{item}_body_{sex}.png")) for item in self.costumes)
            self.assertEqual(max(clothes.values()), 1, f"costumes that dress {sex} alike")

    def test_a_costume_in_the_box_shows_the_clothes_it_puts_on(self):
        for item in self.costumes:
            for sex in SEXES:
                with self.subTest(costume=item, sex=sex):
                    _, top, _, height = COSTUME_ICON_FRAME
                    worn = opaque_colours(self.picture(f"item{item}_body_{sex}.png"), top + height)
                    shown = opaque_colours(self.picture(f"item{item}_{sex}.png"))
                    # Each colour that covers a twentieth of the clothes where the box's picture holds them (a
                    # flat fill, not the blend at an edge) shows in that picture too.
                    broad = [colour for colour, count in worn.items() if count * 20 >= worn.total()]
                    self.assertGreaterEqual(len(broad), 1)
                    missing = [f"{colour:08X}" for colour in broad if colour not in shown]
                    self.assertEqual(missing, [], "colours of the clothes that the box's picture lacks")


if __name__ == "__main__":
    unittest.main()
