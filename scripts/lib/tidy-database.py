"""Writes a compile database that clang-tidy can read from the one that the GCC build wrote.

GCC's precompiled headers and a few GCC-only flags stop clang; the precompiled header's own text is kept, as a
copy that has no compiled form beside it.
"""
import hashlib
import json
import pathlib
import shlex
import sys

source, target = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
headers = target / "headers"
headers.mkdir(parents=True, exist_ok=True)
dropped = {"-fpch-preprocess", "-Winvalid-pch", "-Wno-restrict", "-Wshadow=local"}


def copy_header(path):
    text = pathlib.Path(path).read_text()
    copy = headers / (hashlib.sha1(path.encode()).hexdigest()[:12] + ".hxx")
    if not copy.exists() or copy.read_text() != text:
        copy.write_text(text)
    return str(copy)


entries = []
for entry in json.loads((source / "compile_commands.json").read_text()):
    words = entry.pop("arguments", None) or shlex.split(entry.pop("command"))
    kept = []
    words = iter(words)
    for word in words:
        if word in dropped:
            continue
        if word == "-include":
            header = next(words)
            kept += ["-include", copy_header(header) if header.endswith("cmake_pch.hxx") else header]
            continue
        kept.append(word)
    # The launcher (env ... ccache) is no part of the compiler's command line.
    while kept and not kept[0].endswith(("c++", "g++", "clang++")):
        kept.pop(0)
    entry["arguments"] = kept
    entries.append(entry)
(target / "compile_commands.json").write_text(json.dumps(entries, indent=1))
