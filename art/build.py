#!/usr/bin/python3
"""Makes the game's art: every module in art/modules declares its assets, and they are built into OUT/hd.

    /usr/bin/python3 art/build.py --out build/release/assets [--jobs 3]

Only assets whose declaration or kit changed are made again; hd/res.json lists the files with their versions."""

import argparse
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from kit import builder  # noqa: E402


def load_modules(folder):
    modules = []
    for path in sorted(folder.glob("*.py")):
        if path.name.startswith("_"):
            continue
        module = importlib.import_module(f"modules.{path.stem}")
        if not hasattr(module, "assets"):
            raise SystemExit(f"art: {path.name} declares no assets()")
        modules.append(module)
    return modules


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, type=Path, help="the assets folder; the art goes to OUT/hd")
    parser.add_argument("--jobs", type=int, default=3, help="pictures made at once (default 3)")
    args = parser.parse_args()
    assets = [asset for module in load_modules(HERE / "modules") for asset in module.assets()]
    try:
        failures = builder.build(assets, args.out, jobs=args.jobs)
    except ValueError as error:
        print(f"art: {error}", file=sys.stderr)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
