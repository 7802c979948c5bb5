"""Frame animations (".sam"): named sections of frames, drawn from keyframed sprite tracks.

Declarations work in design points; the file holds art pixels (see docs/art.md for the format)."""

from pathlib import Path

from .asset import Asset, check_name
from .draw import SCALE
from .pictures import Picture

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) * (1 - t),
    "inout": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t),
}
PROPERTIES = ("x", "y", "sx", "sy", "rotation", "opacity")
START = {"x": 0.0, "y": 0.0, "sx": 1.0, "sy": 1.0, "rotation": 0.0, "opacity": 255.0}


class Key:
    """A sprite's state at one frame of its section. Properties left out keep the previous key's values.

    pos is in design points from the stage's centre, y up; rotation is clockwise degrees; opacity 0 to 255.
    `ease` shapes the way from the previous key to this one."""

    def __init__(self, frame, pos=None, scale=None, sx=None, sy=None, rotation=None, opacity=None, ease="linear"):
        if ease not in EASES:
            raise ValueError(f"no ease {ease!r}")
        self.frame = int(frame)
        self.values = {}
        if pos is not None:
            self.values["x"], self.values["y"] = float(pos[0]), float(pos[1])
        if scale is not None:
            self.values["sx"] = self.values["sy"] = float(scale)
        for key, value in (("sx", sx), ("sy", sy), ("rotation", rotation), ("opacity", opacity)):
            if value is not None:
                self.values[key] = float(value)
        self.ease = ease


class Track:
    """One sprite through a section. Before its first key and after its last it is not drawn, unless `hold`."""

    def __init__(self, image, keys, hold=True):
        self.image = image
        self.keys = sorted(keys, key=lambda k: k.frame)
        self.hold = hold
        if not self.keys:
            raise ValueError(f"track of {image} has no keys")

    def state(self, frame):
        """The sprite's values at `frame`, or None when it is not drawn then."""
        first, last = self.keys[0], self.keys[-1]
        if not self.hold and (frame < first.frame or frame > last.frame):
            return None
        values = dict(START)
        filled = []
        for key in self.keys:
            values.update(key.values)
            filled.append(dict(values))
        if frame <= first.frame:
            return filled[0]
        for i in range(1, len(self.keys)):
            if frame <= self.keys[i].frame:
                a, b = self.keys[i - 1], self.keys[i]
                t = EASES[b.ease]((frame - a.frame) / max(1, b.frame - a.frame))
                return {p: filled[i - 1][p] + (filled[i][p] - filled[i - 1][p]) * t for p in PROPERTIES}
        return filled[-1]


class Section:
    def __init__(self, name, frames, tracks):
        if not name or " " in name:
            raise ValueError(f"bad section name {name!r}")
        self.name = name
        self.frames = int(frames)
        self.tracks = list(tracks)
        if self.frames < 1:
            raise ValueError(f"section {name} has no frames")


def _number(value, digits=2):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Animation(Asset):
    """`name`.sam and the pictures it declares. `images` are Pictures built here, or names of pictures built
    elsewhere; tracks refer to them by file name. `stage` is the animation's size in design points."""

    def __init__(self, name, fps, stage, images, sections):
        self.name = check_name(name, ".sam")
        self.fps = fps
        self.stage = (float(stage[0]), float(stage[1]))
        self.images = list(images)
        self.sections = list(sections)
        names = self.image_names()
        for section in self.sections:
            for track in section.tracks:
                if track.image not in names:
                    raise ValueError(f"{name}: section {section.name} draws {track.image}, which is not an image")
        if len({s.name for s in self.sections}) != len(self.sections):
            raise ValueError(f"{name}: two sections share a name")

    def image_names(self):
        return [image.name if isinstance(image, Picture) else image for image in self.images]

    def outputs(self):
        return [self.name] + [image.name for image in self.images if isinstance(image, Picture)]

    def text(self):
        names = self.image_names()
        lines = ["mirufo-sam 1", f"fps {_number(self.fps)}",
                 f"stage {round(self.stage[0] * SCALE)} {round(self.stage[1] * SCALE)}"]
        lines += [f"image {i} {n}" for i, n in enumerate(names)]
        frame = 0
        frames = []
        for section in self.sections:
            lines.append(f"section {section.name} {frame} {frame + section.frames - 1}")
            for f in range(section.frames):
                sprites = []
                for track in section.tracks:
                    state = track.state(f)
                    if state is None:
                        continue
                    sprites.append("sprite " + " ".join([
                        str(names.index(track.image)), _number(state["x"] * SCALE), _number(state["y"] * SCALE),
                        _number(state["sx"], 3), _number(state["sy"], 3), _number(state["rotation"], 1),
                        str(max(0, min(255, round(state["opacity"]))))]))
                frames.append(f"frame {frame}")
                frames += sprites
                frame += 1
        return "\n".join(lines + frames) + "\n"

    def build(self, hd: Path):
        for image in self.images:
            if isinstance(image, Picture):
                image.build(hd)
        (hd / self.name).write_text(self.text(), encoding="utf-8")
