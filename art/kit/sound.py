"""Tunes (music, .ogg through oggenc) and effects (.wav), synthesised from notes written by hand."""

import math
import random
import subprocess
import sys
import tempfile
import wave
from array import array
from pathlib import Path

from .asset import Asset, check_name

RATE = 22050
NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """'A4' is 440 Hz; sharps and flats as 'C#5' and 'Bb3'."""
    letter, rest = note[0].upper(), note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    semitone = NOTES[letter] + shift + 12 * (int(rest) + 1)
    return 440.0 * 2 ** ((semitone - 69) / 12)


def parse_notes(text):
    """'C5:1 E5:0.5 R:1' as (frequency or None for a rest, beats)."""
    notes = []
    for word in text.split():
        name, _, beats = word.partition(":")
        notes.append((None if name.upper() == "R" else frequency(name), float(beats or 1)))
    return notes


WAVES = {
    "sine": lambda p: math.sin(2 * math.pi * p),
    "triangle": lambda p: 4 * abs((p % 1) - 0.5) - 1,
    # A soft square: a few odd harmonics, friendlier than the hard edge.
    "square": lambda p: (math.sin(2 * math.pi * p) + math.sin(6 * math.pi * p) / 3 + math.sin(10 * math.pi * p) / 5) * 0.8,
    "bell": lambda p: math.sin(2 * math.pi * p) * 0.7 + math.sin(4 * math.pi * p) * 0.2 + math.sin(8 * math.pi * p) * 0.1,
}


def add_tone(buffer, start, seconds, f0, f1, wave_name, volume, attack=0.01, release=0.08):
    """Mixes a tone gliding from f0 to f1 into buffer, from sample `start`."""
    shape = WAVES[wave_name]
    count = int(seconds * RATE)
    phase = 0.0
    for i in range(count):
        index = start + i
        if index >= len(buffer):
            break
        t = i / RATE
        freq = f0 + (f1 - f0) * (i / max(1, count))
        phase += freq / RATE
        envelope = min(1.0, t / attack) if attack > 0 else 1.0
        envelope *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        envelope *= math.exp(-1.6 * t / max(seconds, 0.01))
        buffer[index] += shape(phase) * volume * envelope


def add_noise(buffer, start, seconds, volume, seed, decay=18.0):
    rng = random.Random(seed)
    last = 0.0
    for i in range(int(seconds * RATE)):
        index = start + i
        if index >= len(buffer):
            break
        # A little low-passing takes the hiss out.
        last = last * 0.55 + rng.uniform(-1, 1) * 0.45
        buffer[index] += last * volume * math.exp(-decay * i / RATE)


def write_wav(path, buffer):
    peak = max(1.0, max((abs(x) for x in buffer), default=0.0) / 0.92)
    samples = array("h", (int(max(-1.0, min(1.0, x / peak)) * 32767) for x in buffer))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        if sys.byteorder == "big":
            samples.byteswap()
        out.writeframes(samples.tobytes())


class Tune(Asset):
    """Music: a melody, a bass line and a drum pattern, played `repeat` times. Written as Sound.android/<name>.ogg.

    `drums` is one letter an eighth note, repeated for the whole tune: k kick, s snare, h hat, . rest."""

    def __init__(self, name, bpm, melody, bass="", drums="", repeat=1, lead="square"):
        self.name = check_name(f"Sound.android/{name}.ogg")
        self.bpm = bpm
        self.melody = melody
        self.bass = bass
        self.drums = drums
        self.repeat = repeat
        self.lead = lead

    def samples(self):
        beat = 60.0 / self.bpm
        melody, bass = parse_notes(self.melody), parse_notes(self.bass)
        length = max(sum(b for _, b in melody), sum(b for _, b in bass)) * beat
        buffer = array("d", bytes(8 * int(length * self.repeat * RATE + RATE * 0.05)))
        for round_ in range(self.repeat):
            offset = round_ * length
            for notes, wave_name, volume in ((melody, self.lead, 0.34), (bass, "triangle", 0.36)):
                at = offset
                for freq, beats in notes:
                    if freq:
                        add_tone(buffer, int(at * RATE), beats * beat * 0.95, freq, freq, wave_name, volume,
                                 release=min(0.08, beats * beat * 0.3))
                    at += beats * beat
            if self.drums:
                steps = int(length / (beat / 2))
                for step in range(steps):
                    hit = self.drums[step % len(self.drums)]
                    at = int((offset + step * beat / 2) * RATE)
                    if hit == "k":
                        add_tone(buffer, at, 0.12, 110, 45, "sine", 0.5, attack=0.002, release=0.03)
                    elif hit == "s":
                        add_noise(buffer, at, 0.14, 0.22, step, decay=22)
                    elif hit == "h":
                        add_noise(buffer, at, 0.04, 0.08, step, decay=90)
        return buffer

    def build(self, hd: Path):
        target = hd / self.name
        target.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory() as scratch:
            source = Path(scratch) / "tune.wav"
            write_wav(source, self.samples())
            # A fixed serial number makes the same tune give the same file.
            subprocess.run(["oggenc", "--quiet", "--serial", "1", "-q", "4", "-o", str(target), str(source)],
                           check=True)


class Tone:
    """A part of an effect: a wave gliding from f0 to f1 Hz, or noise when wave is 'noise'."""

    def __init__(self, start, seconds, f0=440.0, f1=None, wave="sine", volume=0.5):
        self.start = start
        self.seconds = seconds
        self.f0 = f0
        self.f1 = f0 if f1 is None else f1
        self.wave = wave
        self.volume = volume


class Effect(Asset):
    """A short sound made of tones. Written as Sound.android/<name>.wav."""

    def __init__(self, name, tones):
        self.name = check_name(f"Sound.android/{name}.wav")
        self.tones = list(tones)

    def samples(self):
        length = max(t.start + t.seconds for t in self.tones) + 0.02
        buffer = array("d", bytes(8 * int(length * RATE)))
        for i, t in enumerate(self.tones):
            if t.wave == "noise":
                add_noise(buffer, int(t.start * RATE), t.seconds, t.volume, i, decay=4 / t.seconds)
            else:
                add_tone(buffer, int(t.start * RATE), t.seconds, t.f0, t.f1, t.wave, t.volume, attack=0.004,
                         release=min(0.05, t.seconds / 3))
        return buffer

    def build(self, hd: Path):
        target = hd / self.name
        target.parent.mkdir(parents=True, exist_ok=True)
        write_wav(target, self.samples())
