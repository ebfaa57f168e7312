#!/usr/bin/env python3
"""Checks that every #include in engine/ and game/ points down the layer table below (or stays in its
own layer). Prints the includes between layers, each upward one with its file and line, and the count
of upward includes; exits 1 when there is an upward include that is not a known one.
Run by the CTest include_layers:  python3 scripts/check-layers.py [repository root]
docs/architecture.md draws the same table; change both together."""
import os
import re
import sys
from collections import Counter

# Folder -> (layer, rank). An include may go to a layer of lower rank, or stay in its own layer.
# Layers of the same rank are siblings and may not include each other.
ENGINE = {
    "engine/core": ("engine core", 0),
    "engine/content": ("engine content", 1),
    "engine/store": ("engine store", 2), "engine/input": ("engine input", 2),
    "engine/tween": ("engine tween", 2), "engine/platform": ("engine platform", 2),
    "engine/attribution": ("engine attribution", 2), "engine/physics": ("engine physics", 2),
    "engine/render": ("engine render", 3), "engine/audio": ("engine audio", 3),
    "engine/pathfinding": ("engine pathfinding", 3),
    "engine/animation": ("engine animation", 4), "engine/ui": ("engine ui", 4),
    "engine/ads": ("engine ads", 5),
    "engine/backends/headless": ("engine headless", 6), "engine/backends/sdl": ("engine sdl", 6),
    "engine/backends/web": ("engine web", 7),
}
GAME = {
    "game/data": ("data", 10),
    "game/base": ("base", 11),
    "game/effects": ("effects", 12),
    "game/services": ("services", 13),
    "game/core": ("play", 14), "game/economy": ("play", 14),
    "game/ui": ("screens", 15), "game/presentation": ("screens", 15),
    "game/app": ("app", 16),
    "game/autoplayer": ("autoplayer", 16),
}
LAYERS = {**ENGINE, **GAME}
# Upward includes known and to be removed; each is listed, none fails the check.
KNOWN = {
    # Component registration reads fields from JSON (engine/content/FieldTraits.h); it goes when
    # registration no longer needs the JSON reader.
    ("engine core", "engine content"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game)/[^"]+)"', re.M)


def layer_of(path):
    best = None
    for folder in LAYERS:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return LAYERS[best] if best else None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    os.chdir(root)
    pairs = Counter()
    upward, known, unplaced = [], [], []
    for top in ("engine", "game"):
        for folder, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name).replace(os.sep, "/")
                source = layer_of(path)
                if source is None:
                    unplaced.append(path)
                    continue
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target = layer_of(match.group(1))
                    line = text.count("\n", 0, match.start()) + 1
                    where = f"{path}:{line}: {match.group(1)}"
                    if target is None:
                        unplaced.append(where)
                        continue
                    if target[0] == source[0]:
                        continue
                    pairs[(source[0], target[0])] += 1
                    if target[1] < source[1]:
                        continue
                    (known if (source[0], target[0]) in KNOWN else upward).append(
                        f"{where}  ({source[0]} -> {target[0]})")
    print("includes between layers:")
    for (a, b), n in sorted(pairs.items(), key=lambda p: (-LAYERS_RANK[p[0][0]], -LAYERS_RANK[p[0][1]])):
        print(f"  {a:>20} -> {b:<20} {n}")
    for item in known:
        print(f"known upward include (to be removed): {item}")
    for item in unplaced:
        print(f"file or include in no layer (add its folder to scripts/check-layers.py): {item}")
    for item in upward:
        print(f"upward include: {item}")
    print(f"upward includes: {len(upward)} (known, to be removed: {len(known)})")
    return 1 if upward or unplaced else 0


LAYERS_RANK = {name: rank for name, rank in LAYERS.values()}

if __name__ == "__main__":
    sys.exit(main())
