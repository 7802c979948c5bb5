"""Builds declared assets into OUT/hd, skipping those whose declaration and kit are unchanged, and writes
hd/res.json, the list of files with their versions that the game's resource update reads."""

import hashlib
import json
import multiprocessing
import os
import time
import traceback
from pathlib import Path

from .asset import describe

# File versions count seconds from here, so that they only grow, even after the output folder is deleted.
EPOCH = 1704067200  # 2024-01-01 UTC
STATE = ".art-state.json"
LIST = "res.json"


def listed(name):
    """The resource update carries the files at the top of hd/. Sounds and fonts stay with the app package."""
    return "/" not in name


def kit_version():
    digest = hashlib.sha256()
    for path in sorted(Path(__file__).parent.glob("*.py")):
        digest.update(path.name.encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def asset_hash(asset, kit):
    text = json.dumps(describe(asset), sort_keys=True, ensure_ascii=False)
    return hashlib.sha256((kit + "\0" + text).encode("utf-8")).hexdigest()


def file_hash(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def write_atomically(path, text):
    scratch = path.with_name(path.name + ".tmp")
    scratch.write_text(text, encoding="utf-8")
    os.replace(scratch, path)


def listed_version(hd):
    """The version of the list already in hd, so that a build without its state still counts on from it."""
    try:
        return int(json.loads((hd / LIST).read_text(encoding="utf-8")).get("version", 0))
    except (OSError, ValueError, TypeError, AttributeError):
        return 0


_jobs = []


def _build_one(index):
    asset, hd = _jobs[index]
    try:
        asset.build(hd)
        return None
    except Exception:  # reported by the parent, which fails the build
        return traceback.format_exc()


def check_outputs(assets):
    owners = {}
    for asset in assets:
        for name in asset.outputs():
            if name in owners or name in (LIST, STATE):
                raise ValueError(f"{name} is declared twice ({describe(owners.get(name, asset))['class']})")
            owners[name] = asset
    return owners


def build(assets, out, jobs=3, log=print):
    """Returns the number of assets that failed."""
    hd = Path(out) / "hd"
    hd.mkdir(parents=True, exist_ok=True)
    state_path = Path(out) / STATE
    try:
        state = json.loads(state_path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        state = {}
    previous_assets = dict(state.get("assets", {}))
    built = dict(previous_assets)
    files = state.get("files", {})
    check_outputs(assets)
    kit = kit_version()

    todo = []
    hashes = {}
    for asset in assets:
        key = asset.outputs()[0]
        hashes[key] = asset_hash(asset, kit)
        previous = built.get(key, {})
        if previous.get("hash") != hashes[key] or not all((hd / name).is_file() for name in asset.outputs()):
            todo.append(asset)

    global _jobs
    _jobs = [(asset, hd) for asset in todo]
    failures = 0
    if todo:
        with multiprocessing.get_context("fork").Pool(max(1, min(jobs, len(todo)))) as pool:
            results = pool.map(_build_one, range(len(todo)), chunksize=1)
    else:
        results = []
    for asset, error in zip(todo, results):
        key = asset.outputs()[0]
        if error:
            failures += 1
            built.pop(key, None)
            log(f"art: {key} failed:\n{error}")
        else:
            built[key] = {"hash": hashes[key], "outputs": asset.outputs()}

    # Files of assets that are no longer declared go.
    wanted = {name for asset in assets for name in asset.outputs()}
    for key in list(built):
        if key not in hashes:
            del built[key]
    for entry in previous_assets.values():
        for name in entry.get("outputs", []):
            if name not in wanted and (hd / name).is_file():
                (hd / name).unlink()

    stamp = max(int(time.time()) - EPOCH, int(state.get("stamp", 0)) + 1, listed_version(hd) + 1)
    changed = False
    names = sorted(name for name in wanted if listed(name) and (hd / name).is_file())
    new_files = {}
    for name in names:
        digest = file_hash(hd / name)
        old = files.get(name)
        if old and old.get("sha") == digest:
            new_files[name] = old
        else:
            new_files[name] = {"sha": digest, "v": stamp}
            changed = True
    changed = changed or set(new_files) != set(files)
    version = stamp if changed else int(state.get("version", stamp))
    entries = [json.dumps({"n": name, "v": new_files[name]["v"]}, ensure_ascii=False) for name in names]
    listing = f'{{"version": {version}, "list": [\n ' + ",\n ".join(entries) + "\n]}\n"
    current = hd / LIST
    if not current.is_file() or current.read_text(encoding="utf-8") != listing:
        write_atomically(current, listing)
    if changed:
        state["stamp"] = stamp
    state.update({"assets": built, "files": new_files, "version": version})
    write_atomically(state_path, json.dumps(state, ensure_ascii=False, indent=1, sort_keys=True) + "\n")
    log(f"art: {len(todo) - failures} built, {len(assets) - len(todo)} unchanged, {failures} failed; "
        f"res.json version {version}")
    return failures
