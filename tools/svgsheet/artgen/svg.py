"""Small SVG writer for the game's sprites.

Only the subset the game's SVG loader reads is produced: shapes, groups with transforms, flat
fills, strokes and percentage/userSpace gradients in <defs>. Bounding-box gradients use
percentages because the loader misreads unitless 0..1 coordinates.
"""
import os

from palette import OUTLINE, SW


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _attrs(kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        parts.append(f'{k.rstrip("_").replace("_", "-")}="{_fmt(v)}"')
    return " ".join(parts)


def stroke(sw=SW, color=OUTLINE):
    """Outline attributes: warm dark brown, round joins so corners stay soft."""
    if not sw:
        return {}
    return {"stroke": color, "stroke_width": sw, "stroke_linejoin": "round", "stroke_linecap": "round"}


def el(tag, **kw):
    return f"<{tag} {_attrs(kw)}/>"


def _shape(tag, geometry, sw, kw, color=OUTLINE):
    a = dict(geometry)
    a.update(stroke(sw, color))
    a.update(kw)
    return el(tag, **a)


def rect(x, y, w, h, fill, rx=0, sw=SW, **kw):
    return _shape("rect", dict(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill), sw, kw)


def circle(cx, cy, r, fill, sw=SW, **kw):
    return _shape("circle", dict(cx=cx, cy=cy, r=r, fill=fill), sw, kw)


def ellipse(cx, cy, rx, ry, fill, sw=SW, **kw):
    return _shape("ellipse", dict(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill), sw, kw)


def path(d, fill, sw=SW, **kw):
    return _shape("path", dict(d=d, fill=fill), sw, kw)


def line(x1, y1, x2, y2, sw=3, color=OUTLINE, **kw):
    return _shape("line", dict(x1=x1, y1=y1, x2=x2, y2=y2), sw, kw, color)


def polyline(points, sw=3, color=OUTLINE, fill="none", **kw):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return _shape("polyline", dict(points=pts, fill=fill), sw, kw, color)


def polygon(points, fill, sw=SW, **kw):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return _shape("polygon", dict(points=pts, fill=fill), sw, kw)


def shadow(cx, cy, rx, ry, opacity=0.22):
    """Flat contact shadow on the floor (no blur: a darker ellipse)."""
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=OUTLINE, opacity=opacity)


def g(children, transform=None, opacity=None):
    body = "\n".join(c for c in children if c)
    return f"<g {_attrs({'transform': transform, 'opacity': opacity})}>\n{body}\n</g>"


def linear(id_, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = "".join(
        f'<stop offset="{o}%" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in [(st + (None,))[:3] for st in stops])
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(id_, stops, cx="50%", cy="50%", r="50%"):
    s = "".join(
        f'<stop offset="{o}%" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in [(st + (None,))[:3] for st in stops])
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


class Sprite:
    """One sprite file: group folder, asset name, authored pixel size and pivot (0 0 = bottom-left)."""

    registry = []

    def __init__(self, group, name, w, h, pivot=None):
        self.group, self.name, self.w, self.h, self.pivot = group, name, w, h, pivot
        self.defs = []
        self.body = []
        Sprite.registry.append(self)

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def define(self, *items):
        self.defs.extend(items)
        return self

    def text(self):
        pivot = f' data-pivot="{_fmt(float(self.pivot[0]))} {_fmt(float(self.pivot[1]))}"' if self.pivot else ""
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        body = "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}px" height="{self.h}px" '
                f'viewBox="0 0 {self.w} {self.h}"{pivot}>\n{defs}{body}\n</svg>\n')

    def save(self, root):
        folder = os.path.join(root, self.group)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, self.name + ".svg"), "w") as f:
            f.write(self.text())
