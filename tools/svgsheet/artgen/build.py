"""Writes every sprite of the game into a sprite folder (default: content/sprites).

    python3 tools/svgsheet/artgen/build.py [content/sprites]

The SVGs are the assets the game loads; this script is their source, so a palette or outline change
is made once here and regenerated everywhere.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
import world  # noqa: E402
import furniture  # noqa: E402
import machines  # noqa: E402
import dishes  # noqa: E402
import fx  # noqa: E402
import ui  # noqa: E402
import icons  # noqa: E402
import thumbs  # noqa: E402
from svg import Sprite  # noqa: E402


def write_assembly(path, data):
    """One part per line so a change of a joint reads as a one-line diff."""
    lines = ["{"]
    for view in ("front", "back"):
        lines.append(f'  "{view}": [')
        entries = [f"    {json.dumps(e)}" for e in data[view]]
        lines.append(",\n".join(entries))
        lines.append("  ],")
    lines.append(f'  "skins": {json.dumps(data["skins"])}')
    lines.append("}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def report_stale(root):
    """SVGs in the folder that this generator no longer writes: listed, never deleted."""
    made = {os.path.join(root, s.group, s.name + ".svg") for s in Sprite.registry}
    for folder, _, files in os.walk(root):
        for f in files:
            p = os.path.join(folder, f)
            if f.endswith(".svg") and p not in made:
                print(f"not generated (hand-made or stale): {p}")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "content/sprites"
    modules = [characters, world, furniture, machines, dishes, fx, ui, icons, thumbs]
    outputs = {}
    for m in modules:
        result = m.build()
        if isinstance(result, dict):
            outputs[m.__name__] = result
    names = set()
    for s in Sprite.registry:
        if s.name in names:
            sys.exit(f"duplicate sprite name: {s.name}")
        names.add(s.name)
        s.save(root)
    if "characters" in outputs:
        write_assembly(os.path.join(root, "characters", "assembly.json"), outputs["characters"])
    report_stale(root)
    print(f"wrote {len(Sprite.registry)} sprites to {root}")


if __name__ == "__main__":
    main()
