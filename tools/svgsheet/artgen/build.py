"""Writes every sprite of the game into a sprite folder (default: content/sprites).

    python3 tools/svgsheet/artgen/build.py [content/sprites] [docs/art.md]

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
import screens  # noqa: E402
from svg import Sprite  # noqa: E402


def write_assembly(path, data):
    """One part per line so a change of a joint reads as a one-line diff."""
    lines = ["{"]
    for view in ("front", "back"):
        lines.append(f'  "{view}": [')
        entries = [f"    {json.dumps(e)}" for e in data[view]]
        lines.append(",\n".join(entries))
        lines.append("  ],")
    lines.append('  "anchors": {')
    lines.append(",\n".join(f'    "{k}": {json.dumps(v)}' for k, v in data["anchors"].items()))
    lines.append("  },")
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


LIST_BEGIN = "<!-- sprite list: written by tools/svgsheet/artgen/build.py -->"
LIST_END = "<!-- end of sprite list -->"


def character_rows(sprites):
    """Parts share one box per kind, so the list gives each kind once and the skins that have it."""
    kinds = {}
    others = []
    for sp in sprites:
        parts = sp.name.split("_")
        if len(parts) >= 4 and parts[0] == "char":
            skin, part, view = parts[1], "_".join(parts[2:-1]), parts[-1]
            key = (part, view, sp.w, sp.h, f"{sp.pivot[0]:g} {sp.pivot[1]:.3g}")
            kinds.setdefault(key, []).append(skin)
        else:
            others.append(sp)
    out = ["", "| sprite | px | pivot | skins |", "|---|---|---|---|"]
    for (part, view, w, h, pivot), skins in sorted(kinds.items()):
        out.append(f"| `char_<skin>_{part}_{view}` | {w} × {h} | {pivot} | {', '.join(skins)} |")
    for sp in others:
        pivot = f"{sp.pivot[0]:g} {sp.pivot[1]:.3g}" if sp.pivot else "0.5 0.5"
        out.append(f"| `{sp.name}` | {sp.w} × {sp.h} | {pivot} | |")
    out.append("")
    return out


def update_docs(path):
    """Rewrites the sprite list of docs/art.md so the document never drifts from the files."""
    if not os.path.exists(path):
        return
    with open(path) as f:
        text = f.read()
    if LIST_BEGIN not in text or LIST_END not in text:
        print(f"{path}: no sprite list markers, left alone")
        return
    groups = {}
    for s in Sprite.registry:
        groups.setdefault(s.group, []).append(s)
    lines = [LIST_BEGIN, ""]
    for group in sorted(groups):
        sprites = sorted(groups[group], key=lambda s: s.name)
        lines.append(f"**{group}/** ({len(sprites)})")
        if group == "characters":
            lines += character_rows(sprites)
            continue
        lines.append("")
        lines.append("| sprite | px | pivot |")
        lines.append("|---|---|---|")
        for s in sprites:
            pivot = f"{s.pivot[0]:g} {s.pivot[1]:.3g}" if s.pivot else "0.5 0.5"
            lines.append(f"| `{s.name}` | {s.w} × {s.h} | {pivot} |")
        lines.append("")
    lines.append(LIST_END)
    head, rest = text.split(LIST_BEGIN, 1)
    _, tail = rest.split(LIST_END, 1)
    with open(path, "w") as f:
        f.write(head + "\n".join(lines) + tail)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "content/sprites"
    docs = sys.argv[2] if len(sys.argv) > 2 else None
    modules = [characters, world, furniture, machines, dishes, fx, ui, icons, thumbs, screens]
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
    if docs:
        update_docs(docs)
    print(f"wrote {len(Sprite.registry)} sprites to {root}")


if __name__ == "__main__":
    main()
