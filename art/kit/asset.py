"""What every declared asset has: its output files, a description that decides when it is rebuilt, and a build."""

from pathlib import Path


def describe(value):
    """A JSON-ready picture of a declaration, so that any change to it changes its hash."""
    if isinstance(value, (str, int, float, bool)) or value is None:
        return value
    if isinstance(value, (list, tuple)):
        return [describe(item) for item in value]
    if isinstance(value, dict):
        return {str(key): describe(item) for key, item in sorted(value.items())}
    if hasattr(value, "__dict__"):
        fields = {key: describe(item) for key, item in sorted(vars(value).items()) if not key.startswith("_")}
        return {"class": type(value).__name__, **fields}
    raise TypeError(f"cannot describe {value!r}")


class Asset:
    """One declared thing that writes one or more files into the output's hd folder."""

    name = ""

    def outputs(self):
        return [self.name]

    def build(self, hd: Path):
        raise NotImplementedError


def check_name(name, *suffixes):
    """File names are relative to hd/, without spaces, and at most one folder deep (Sound.android/, fonts/)."""
    parts = name.split("/")
    if not name or " " in name or len(parts) > 2 or any(part in ("", ".", "..") for part in parts):
        raise ValueError(f"bad file name {name!r}")
    if suffixes and not name.endswith(suffixes):
        raise ValueError(f"{name!r} should end in {' or '.join(suffixes)}")
    return name
