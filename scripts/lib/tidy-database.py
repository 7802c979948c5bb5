"""Writes a compile database that clang-tidy can read from the one that the GCC build wrote.

GCC's precompiled headers and a few GCC-only flags stop clang. The precompiled header is left out altogether: every
file includes what it uses, and without the header's standard library, fmt and picojson in each file clang-tidy
has a fifth less to read and check.
"""
import json
import pathlib
import shlex
import sys

source, target = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
target.mkdir(parents=True, exist_ok=True)
dropped = {"-fpch-preprocess", "-Winvalid-pch", "-Wno-restrict", "-Wshadow=local"}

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
            if not header.endswith("cmake_pch.hxx"):
                kept += ["-include", header]
            continue
        kept.append(word)
    # The launcher (env ... ccache) is no part of the compiler's command line.
    while kept and not kept[0].endswith(("c++", "g++", "clang++")):
        kept.pop(0)
    entry["arguments"] = kept
    entries.append(entry)
(target / "compile_commands.json").write_text(json.dumps(entries, indent=1))
