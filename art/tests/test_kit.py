"""The kit's own rules: what is rebuilt, how res.json versions move, and what the writers put in their files."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from kit import Animation, Button, Caption, Effect, Key, Panel, Section, SpriteSheet, Tone, Track, builder  # noqa: E402
from kit import draw  # noqa: E402
from kit.sheet import pack  # noqa: E402


def quiet(*_):
    pass


def listing(out):
    data = json.loads((Path(out) / "hd" / "res.json").read_text(encoding="utf-8"))
    return data["version"], {entry["n"]: entry["v"] for entry in data["list"]}


class Rebuilding(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.out = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def assets(self, caption="はじめる"):
        return [Panel("a_panel.png", (60, 40)), Button("a_button.png", (80, 30), caption),
                Effect("a_pop", [Tone(0, 0.02, 800)])]

    def test_only_what_changed_is_made_again_and_only_its_version_rises(self):
        self.assertEqual(builder.build(self.assets(), self.out, jobs=2, log=quiet), 0)
        version, files = listing(self.out)
        # Sounds stay with the app package; pictures are listed.
        self.assertEqual(set(files), {"a_panel.png", "a_button.png"})
        self.assertTrue((self.out / "hd/Sound.android/a_pop.wav").is_file())
        panel_time = (self.out / "hd/a_panel.png").stat().st_mtime_ns

        builder.build(self.assets(), self.out, log=quiet)
        self.assertEqual(listing(self.out), (version, files))

        builder.build(self.assets("スタート"), self.out, log=quiet)
        new_version, new_files = listing(self.out)
        self.assertGreater(new_version, version)
        self.assertGreater(new_files["a_button.png"], files["a_button.png"])
        self.assertEqual(new_files["a_panel.png"], files["a_panel.png"])
        self.assertEqual((self.out / "hd/a_panel.png").stat().st_mtime_ns, panel_time)

    def test_a_lost_file_is_made_again_and_a_dropped_asset_goes(self):
        builder.build(self.assets(), self.out, log=quiet)
        (self.out / "hd/a_panel.png").unlink()
        builder.build(self.assets(), self.out, log=quiet)
        self.assertTrue((self.out / "hd/a_panel.png").is_file())

        version, _ = listing(self.out)
        builder.build(self.assets()[1:], self.out, log=quiet)
        new_version, files = listing(self.out)
        self.assertFalse((self.out / "hd/a_panel.png").exists())
        self.assertEqual(set(files), {"a_button.png"})
        self.assertGreater(new_version, version)

    def test_versions_rise_even_when_the_output_is_made_from_nothing(self):
        builder.build(self.assets(), self.out, log=quiet)
        version, _ = listing(self.out)
        (self.out / builder.STATE).unlink()
        builder.build(self.assets(), self.out, log=quiet)
        self.assertGreater(listing(self.out)[0], version)

    def test_a_file_declared_twice_is_refused(self):
        with self.assertRaises(ValueError):
            builder.build([Panel("same.png", (10, 10)), Button("same.png", (10, 10), "あ")], self.out, log=quiet)


class Writers(unittest.TestCase):
    def test_packed_frames_never_overlap(self):
        sizes = [(64, 64), (160, 64), (30, 90), (64, 64), (12, 12), (300, 20)]
        places, (width, height) = pack(sizes)
        boxes = [(x, y, x + w, y + h) for (x, y), (w, h) in zip(places, sizes)]
        for i, a in enumerate(boxes):
            self.assertTrue(a[0] >= 0 and a[1] >= 0 and a[2] <= width and a[3] <= height)
            for b in boxes[i + 1:]:
                self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3])

    def test_sheet_plist_names_each_frame(self):
        with tempfile.TemporaryDirectory() as folder:
            SpriteSheet("s.plist", [Button("one.png", (20, 10), "あ"), Panel("two.png", (8, 6))]).build(Path(folder))
            text = (Path(folder) / "s.plist").read_text(encoding="utf-8")
            self.assertIn("<key>one.png</key>", text)
            self.assertIn("<key>sourceSize</key><string>{40,20}</string>", text)
            self.assertIn("<key>textureFileName</key><string>s.png</string>", text)

    def test_animation_sections_follow_each_other_and_keys_are_eased(self):
        anim = Animation("t.sam", fps=10, stage=(100, 50), images=["a.png"], sections=[
            Section("go", 3, [Track("a.png", [Key(0, pos=(0, 0), opacity=0), Key(2, pos=(10, 5), opacity=255)])]),
            Section("go-loop", 2, [Track("a.png", [Key(0, rotation=0), Key(1, rotation=90, ease="in")])]),
        ])
        lines = anim.text().splitlines()
        self.assertEqual(lines[:3], ["mirufo-sam 1", "fps 10", "stage 200 100"])
        self.assertIn("section go 0 2", lines)
        self.assertIn("section go-loop 3 4", lines)
        # Halfway through "go": 5 points is 10 pixels; opacity halfway.
        self.assertEqual(lines[lines.index("frame 1") + 1], "sprite 0 10 5 1 1 0 128")
        self.assertEqual(lines[lines.index("frame 4") + 1], "sprite 0 0 0 1 1 90 255")

    def test_animation_refuses_an_image_it_does_not_have(self):
        with self.assertRaises(ValueError):
            Animation("t.sam", 10, (10, 10), ["a.png"], [Section("s", 1, [Track("b.png", [Key(0)])])])


def ink_columns(picture):
    """The first and last pixel columns that anything is drawn in."""
    surface = picture.render()
    data, stride = surface.get_data(), surface.get_stride()
    columns = [x for x in range(surface.get_width())
               if any(data[y * stride + x * 4 + 3] > 40 for y in range(surface.get_height()))]
    return columns[0], columns[-1], surface.get_width()


class Writing(unittest.TestCase):
    def test_a_caption_stands_against_the_side_it_is_aligned_to(self):
        left = ink_columns(Caption("l.png", (56, 14), "決算額", align="left"))
        centre = ink_columns(Caption("c.png", (56, 14), "決算額"))
        right = ink_columns(Caption("r.png", (56, 14), "決算額", align="right"))
        self.assertTrue(0 < left[0] <= 3, left)
        self.assertGreaterEqual(right[1], right[2] - 4, right)
        self.assertAlmostEqual(centre[0], centre[2] - 1 - centre[1], delta=3)
        with self.assertRaises(ValueError):
            Caption("x.png", (56, 14), "決算額", align="middle")

    def test_a_paragraph_that_keeps_its_lines_shrinks_only_when_a_line_would_wrap(self):
        _, ctx = draw.canvas((200, 100))
        lines = "毎日ひらく出会いの時間。\nゲームで遊んでハートを集めよう！"
        self.assertEqual(draw.paragraph(ctx, lines, (0, 0, 200, 100), 11, "#FFFFFF", keep_lines=True), 11)
        narrow = draw.paragraph(ctx, lines, (0, 0, 150, 100), 11, "#FFFFFF", keep_lines=True)
        self.assertLess(narrow, 11)
        self.assertLessEqual(draw.text_extent(ctx, "ゲームで遊んでハートを集めよう！", narrow, bold=False)[0], 150)


class ShownParts(unittest.TestCase):
    def test_the_parts_hold_every_pixel_that_shows_with_its_spread_and_little_more(self):
        from kit import EmojiPicture, IsoTile
        from kit.trim import SPREAD, alpha_rows, shown_parts
        for picture in (IsoTile("tile.png", (96, 48), "mint"), EmojiPicture("far.png", (120, 90), "⭐"),
                        Panel("panel.png", (60, 40))):
            surface = picture.render()
            parts = shown_parts(surface)
            inside = lambda x, y: any(px <= x < px + pw and py <= y < py + ph for px, py, pw, ph in parts)  # noqa
            rows = alpha_rows(surface)
            width, height = surface.get_width(), surface.get_height()
            for y, row in enumerate(rows):
                for x, alpha in enumerate(row):
                    if alpha:
                        for dx in range(-SPREAD, SPREAD + 1):
                            for dy in range(-SPREAD, SPREAD + 1):
                                if 0 <= x + dx < width and 0 <= y + dy < height:
                                    self.assertTrue(inside(x + dx, y + dy), (picture.name, x + dx, y + dy))
            # The parts never overlap, so no pixel is drawn twice.
            for i, (ax, ay, aw, ah) in enumerate(parts):
                for bx, by, bw, bh in parts[i + 1:]:
                    self.assertFalse(ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah)
            area = sum(w * h for _, _, w, h in parts)
            self.assertLess(area, width * height, picture.name)

    def test_a_picture_clear_all_over_shows_nothing(self):
        from kit.trim import shown_parts
        self.assertEqual(shown_parts(draw.canvas((10, 10))[0]), [])


class Opaque(unittest.TestCase):
    """The opaque rectangle that a file says is the one that the game would otherwise search its pixels for."""

    @staticmethod
    def surface(width, height, alpha_at):
        import cairo
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        stride = surface.get_stride()
        data = surface.get_data()
        offset = 3 if sys.byteorder == "little" else 0
        for y in range(height):
            for x in range(width):
                alpha = alpha_at(x, y)
                # Premultiplied red: the colour never exceeds the alpha.
                data[y * stride + 4 * x:y * stride + 4 * x + 4] = bytes(
                    (0, 0, alpha, alpha) if offset == 3 else (alpha, alpha, 0, 0))
        surface.mark_dirty()
        return surface

    def test_the_rectangle_is_the_largest_found_in_squares_of_four_pixels(self):
        from kit.cover import opaque_area

        def window(width, height, margin):
            def alpha(x, y):
                in_x, in_y = min(x, width - 1 - x), min(y, height - 1 - y)
                if in_x == margin or in_y == margin:
                    return 128
                return 0 if in_x < margin or in_y < margin or in_x + in_y < margin * 3 else 255
            return alpha

        cases = [
            ("opaque all over", (203, 102, lambda x, y: 255), (0, 0, 203, 102)),
            ("clear all over", (203, 102, lambda x, y: 0), None),
            ("a window", (200, 120, window(200, 120, 12)), (20, 16, 160, 88)),
            ("one pixel short of opaque", (200, 100, lambda x, y: 254 if (x, y) == (150, 50) else 255),
             (0, 0, 148, 100)),
            ("the edges cut squares", (203, 102, lambda x, y: 254 if (x, y) == (0, 0) else 255), (4, 0, 196, 100)),
            ("nowhere quite opaque", (200, 100, lambda x, y: 254), None),
            ("too narrow", (28, 400, lambda x, y: 254 if y == 0 else 255), None),
            ("too small to be worth a look", (88, 88, lambda x, y: 254 if y == 0 else 255), None),
        ]
        for what, (width, height, alpha), area in cases:
            with self.subTest(what):
                self.assertEqual(opaque_area(self.surface(width, height, alpha)), area)

    def test_a_picture_and_each_frame_of_a_sheet_say_theirs_in_the_file(self):
        from kit.cover import PNG_KEY, opaque_area

        def said(path):
            png = path.read_bytes()
            at, texts = 33, {}
            while png[at + 4:at + 8] == b"tEXt":
                length = int.from_bytes(png[at:at + 4], "big")
                key, _, text = png[at + 8:at + 8 + length].partition(b"\0")
                texts[key.decode()] = text.decode()
                at += 12 + length
            return texts

        with tempfile.TemporaryDirectory() as folder:
            hd = Path(folder)
            panel, button = Panel("panel.png", (120, 80)), Button("button.png", (30, 20), "OK")
            x, y, w, h = opaque_area(panel.render())
            panel.build(hd)
            self.assertEqual(said(hd / "panel.png")[PNG_KEY], f"{x},{y},{w},{h}")
            SpriteSheet("sheet.plist", [button, panel]).build(hd)
            plist = (hd / "sheet.plist").read_text(encoding="utf-8")
            # The panel, the taller frame, is packed first, a padding in; the small button has no rectangle.
            self.assertIn("<key>frame</key><string>{{2,2},{240,160}}</string>", plist)
            self.assertEqual(said(hd / "sheet.png")[PNG_KEY], f"{x + 2},{y + 2},{w},{h}")

if __name__ == "__main__":
    unittest.main()
