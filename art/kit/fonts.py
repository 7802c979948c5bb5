"""The font files the game opens, copied from the installed Debian packages."""

import shutil
from pathlib import Path

from .asset import Asset, check_name


class FontFile(Asset):
    """Copies the first of `sources` that exists to fonts/<name>."""

    def __init__(self, name, sources):
        self.name = check_name(f"fonts/{name}")
        self.sources = list(sources)
        found = self.source()
        # The copy is made again when the installed file changes.
        self.installed = [str(found), found.stat().st_size, int(found.stat().st_mtime)] if found else None

    def source(self):
        return next((Path(s) for s in self.sources if Path(s).is_file()), None)

    def build(self, hd: Path):
        found = self.source()
        if found is None:
            raise FileNotFoundError(f"none of {', '.join(self.sources)} is installed")
        target = hd / self.name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(found, target)
