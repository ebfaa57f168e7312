"""The restaurant's shell and the street: floors, walls, windows, doors, decor and outdoor tiles."""
from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, linear, path, polygon, rect, shadow
from themes import THEMES

LINE = dict(sw=0)


def grout(color, opacity=0.35):
    return dict(fill=color, opacity=opacity)


# ---------------------------------------------------------------- floors (200 x 200, seamless)
def floor(theme, t):
    s = Sprite("world", f"floor_{theme}", 200, 200, (0.5, 0.5))
    kind, f1, f2 = t["floor"], t["f1"], t["f2"]
    if kind == "checker":
        # big squares keep the floor calm under the characters
        s.add(rect(0, 0, 200, 200, f1, sw=0))
        for r in range(2):
            for c in range(2):
                if (r + c) % 2:
                    s.add(rect(c * 100, r * 100, 100, 100, f2, sw=0))
                s.add(rect(c * 100 + 10, r * 100 + 10, 30, 7, "#FFFFFF", rx=3.5, sw=0, opacity=0.3))
        for i in range(2):
            s.add(rect(i * 100, 0, 2, 200, OUTLINE, sw=0, opacity=0.1),
                  rect(0, i * 100, 200, 2, OUTLINE, sw=0, opacity=0.1))
    elif kind == "planks":
        s.add(rect(0, 0, 200, 200, f1, sw=0))
        joints = [60, 150, 20, 110, 170]
        for r in range(5):
            y = r * 40
            if r % 2:
                s.add(rect(0, y, 200, 40, f2, sw=0))
            s.add(rect(0, y, 200, 3, OUTLINE, sw=0, opacity=0.22))
            j = joints[r]
            s.add(rect(j, y, 3, 40, OUTLINE, sw=0, opacity=0.22))
            s.add(path(f"M {j + 14},{y + 15} C {j + 40},{y + 11} {j + 60},{y + 19} {j + 90},{y + 15}", "none", sw=0,
                       stroke=OUTLINE, stroke_width=2, stroke_linecap="round", opacity=0.1))
            s.add(path(f"M {(j + 110) % 200},{y + 27} C {(j + 110) % 200 + 20},{y + 24} {(j + 110) % 200 + 40},{y + 30} "
                       f"{(j + 110) % 200 + 60},{y + 27}", "none", sw=0, stroke=OUTLINE, stroke_width=2,
                       stroke_linecap="round", opacity=0.1))
    elif kind == "tiles":
        s.add(rect(0, 0, 200, 200, f2, sw=0))
        for r in range(2):
            for c in range(2):
                s.add(rect(c * 100 + 3, r * 100 + 3, 94, 94, f1, rx=8, sw=0),
                      rect(c * 100 + 3, r * 100 + 80, 94, 17, f2, rx=8, sw=0, opacity=0.45),
                      rect(c * 100 + 14, r * 100 + 12, 26, 7, "#FFFFFF", rx=3.5, sw=0, opacity=0.35))
    elif kind == "terracotta":
        s.add(rect(0, 0, 200, 200, "#B9654A", sw=0))
        shades = [f1, f2, f2, f1]
        for i, (c, r) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
            s.add(rect(c * 100 + 2.5, r * 100 + 2.5, 95, 95, shades[i], rx=5, sw=0),
                  rect(c * 100 + 14, r * 100 + 14, 30, 6, "#FFFFFF", rx=3, sw=0, opacity=0.2))
        for x in (0, 100, 200):
            for y in (0, 100, 200):
                s.add(polygon([(x, y - 15), (x + 15, y), (x, y + 15), (x - 15, y)], CREAM, sw=0),
                      polygon([(x, y - 7), (x + 7, y), (x, y + 7), (x - 7, y)], TEAL, sw=0))
    elif kind == "deck":
        s.add(rect(0, 0, 200, 200, f1, sw=0))
        for c in range(5):
            x = c * 40
            if c % 2:
                s.add(rect(x, 0, 40, 200, f2, sw=0))
            s.add(rect(x, 0, 3, 200, OUTLINE, sw=0, opacity=0.2))
            j = [50, 130, 90, 20, 160][c]
            s.add(rect(x, j, 40, 3, OUTLINE, sw=0, opacity=0.2))
            for ny in (j - 8, j + 11):
                s.add(circle(x + 10, ny, 1.8, OUTLINE, sw=0, opacity=0.3),
                      circle(x + 30, ny, 1.8, OUTLINE, sw=0, opacity=0.3))
            s.add(path(f"M {x + 20},{(j + 40) % 200} C {x + 16},{(j + 70) % 200} {x + 24},{(j + 90) % 200} "
                       f"{x + 20},{(j + 110) % 200}", "none", sw=0, stroke=OUTLINE, stroke_width=2, opacity=0.08)
                  if (j + 40) % 200 < (j + 110) % 200 else "")
    elif kind == "tatami":
        s.add(rect(0, 0, 200, 200, f1, sw=0))
        for c in range(2):
            x = c * 100
            if c:
                s.add(rect(x, 0, 100, 200, f2, sw=0, opacity=0.6))
            for y in range(10, 200, 12):
                s.add(rect(x + 12, y, 76, 2, OUTLINE, sw=0, opacity=0.08))
            s.add(rect(x, 0, 10, 200, "#4E6B3C", sw=0), rect(x + 90, 0, 10, 200, "#4E6B3C", sw=0),
                  rect(x + 2, 0, 2, 200, "#FFFFFF", sw=0, opacity=0.2))
        for c in range(2):
            y = 100 if c == 0 else 0
            s.add(rect(c * 100 + 10, y, 80, 2.5, OUTLINE, sw=0, opacity=0.25))
    elif kind == "stone":
        s.add(rect(0, 0, 200, 200, "#A8998B", sw=0))
        stones = [(0, 0, 120, 100), (120, 0, 80, 100), (0, 100, 70, 100), (70, 100, 130, 100)]
        cols = [f1, f2, f2, f1]
        for (x, y, w, h), c in zip(stones, cols):
            s.add(rect(x + 3, y + 3, w - 6, h - 6, c, rx=12, sw=0),
                  rect(x + 3, y + h - 22, w - 6, 19, "#A8998B", rx=10, sw=0, opacity=0.35),
                  rect(x + 14, y + 12, w * 0.3, 6, "#FFFFFF", rx=3, sw=0, opacity=0.25))
        s.add(circle(40, 60, 3, "#A8998B", sw=0, opacity=0.5), circle(160, 40, 2.5, "#A8998B", sw=0, opacity=0.5),
              circle(130, 150, 3, "#A8998B", sw=0, opacity=0.5))


# ---------------------------------------------------------------- back wall (1080 x 400)
WALL_W, WALL_H = 1080, 400


def window_shape(kind, x, y, w, h, t, sw=SW):
    """A window in the wall: frame, glass with sky, a cloud and a glare."""
    out = []
    sky, sky_l = "#BFE4F4", "#E4F5FA"
    frame = t["trim"]
    if kind == "porthole":
        r = min(w, h) / 2
        cx, cy = x + w / 2, y + h / 2
        out += [circle(cx, cy, r + 10, frame, sw=sw), circle(cx, cy, r, sky, sw=sw),
                path(f"M {cx - r + 4},{cy + r * 0.35} L {cx + r - 4},{cy + r * 0.35} "
                     f"A {r} {r} 0 0 1 {cx - r + 4},{cy + r * 0.35} Z", "#4FA8D8", sw=0),
                path(f"M {cx - r * 0.5},{cy + r * 0.34} q 8,-6 16,0 q 8,-6 16,0", "none", sw=3, color=WHITE),
                ellipse(cx - r * 0.2, cy - r * 0.35, r * 0.35, r * 0.12, WHITE, sw=0),
                circle(cx, cy, r, "none", sw=sw)]
        for a in range(8):
            import math
            ang = a * math.pi / 4
            out.append(circle(cx + math.cos(ang) * (r + 5), cy + math.sin(ang) * (r + 5), 2.5, t["trim_d"], sw=0))
        return out
    if kind == "arch":
        d = (f"M {x},{y + h} L {x},{y + w / 2} A {w / 2} {w / 2} 0 0 1 {x + w},{y + w / 2} L {x + w},{y + h} Z")
        dg = (f"M {x + 12},{y + h - 12} L {x + 12},{y + w / 2} A {w / 2 - 12} {w / 2 - 12} 0 0 1 {x + w - 12},"
              f"{y + w / 2} L {x + w - 12},{y + h - 12} Z")
    elif kind == "round":
        d = None
    else:
        d = None
    rx = 40 if kind == "round" else 6
    if d:
        out.append(path(d, frame, sw=sw))
        out.append(path(dg, sky, sw=sw - 1))
    else:
        out.append(rect(x, y, w, h, frame, rx=rx, sw=sw))
        out.append(rect(x + 12, y + 12, w - 24, h - 24, sky, rx=max(rx - 10, 3), sw=sw - 1))
    gx, gy, gw, gh = x + 12, y + 12, w - 24, h - 24
    out += [rect(gx + 3, gy + gh * 0.62, gw - 6, gh * 0.38 - 3, sky_l, rx=3, sw=0),
            path(f"M {gx + gw * 0.2},{gy + gh * 0.45} c 0,-12 18,-14 22,-6 c 4,-10 24,-8 24,4 c 10,0 12,10 4,12 "
                 f"l -46,0 c -10,0 -12,-10 -4,-10 Z", WHITE, sw=0, opacity=0.9),
            ellipse(gx + gw * 0.75, gy + gh * 0.95, gw * 0.16, gh * 0.22, "#9ACD7A", sw=0),
            ellipse(gx + gw * 0.9, gy + gh * 0.98, gw * 0.12, gh * 0.16, "#84BD66", sw=0),
            polygon([(gx + gw * 0.08, gy + gh * 0.85), (gx + gw * 0.35, gy + 4), (gx + gw * 0.48, gy + 4),
                     (gx + gw * 0.21, gy + gh * 0.85)], WHITE, sw=0, opacity=0.35)]
    if kind == "lattice":
        for i in range(1, 4):
            out.append(line(gx + gw * i / 4, gy, gx + gw * i / 4, gy + gh, sw=6, color=frame))
        for i in range(1, 3):
            out.append(line(gx, gy + gh * i / 3, gx + gw, gy + gh * i / 3, sw=6, color=frame))
    elif kind in ("square", "round"):
        out.append(line(gx + gw / 2, gy, gx + gw / 2, gy + gh, sw=8, color=frame))
        out.append(line(gx + gw / 2 - 4, gy, gx + gw / 2 - 4, gy + gh, sw=2, color=OUTLINE, opacity=0.3))
    elif kind == "arch":
        out.append(line(gx + gw / 2, gy - 10, gx + gw / 2, gy + gh, sw=8, color=frame))
    # outline on top of the glass edge again so mullions end cleanly
    if d:
        out.append(path(dg, "none", sw=sw - 1))
    else:
        out.append(rect(gx, gy, gw, gh, "none", rx=max(rx - 10, 3), sw=sw - 1))
    out.append(rect(x - 10, y + h - 2, w + 20, 14, t["trim_d"], rx=5, sw=sw))
    return out


def wall_back(theme, t):
    s = Sprite("world", f"wall_back_{theme}", WALL_W, WALL_H, (0.5, 0.0))
    W, H = WALL_W, WALL_H
    base, rail, top = H - 24, 262, 34
    if t["window"] == "skyline":
        s.define(linear("sky", [(0, "#8FC4EA"), (70, "#FAD7B5"), (100, "#FFC9A0")], y2="100%"))
        s.add(rect(0, 0, W, rail, "url(#sky)", sw=0))
        s.add(ellipse(820, 70, 60, 60, "#FFE9A8", sw=0, opacity=0.9))
        skyline = [(0, 150), (70, 110), (130, 170), (190, 90), (260, 140), (340, 120), (400, 60), (460, 150),
                   (540, 100), (610, 170), (680, 80), (760, 130), (830, 110), (900, 160), (970, 95), (1040, 140)]
        for i, (x, hgt) in enumerate(skyline):
            w = 70
            col = "#B7A7C9" if i % 2 else "#A695BD"
            s.add(rect(x, rail - 250 + hgt, w, 250 - hgt, col, sw=0))
            for wy in range(rail - 240 + hgt, rail - 20, 26):
                for wx in (x + 14, x + 40):
                    s.add(rect(wx, wy, 12, 12, "#FFE6A6", rx=2, sw=0, opacity=0.7))
        s.add(rect(0, rail - 40, W, 40, "#9A89B2", sw=0))
        # string lights
        for k in range(3):
            x0 = k * 360
            s.add(path(f"M {x0},{40} Q {x0 + 180},{120} {x0 + 360},{40}", "none", sw=3))
            for i in range(1, 8):
                tt = i / 8
                bx = x0 + 360 * tt
                by = (1 - tt) ** 2 * 40 + 2 * (1 - tt) * tt * 120 + tt * tt * 40
                s.add(circle(bx, by + 8, 7, [YELLOW, ORANGE_L, PINK_L][i % 3], sw=3))
        # parapet
        s.add(rect(0, rail, W, base - rail, t["lower_d"], sw=0))
        for r, y in enumerate(range(rail, base, 28)):
            off = 0 if r % 2 else 35
            for x in range(-off, W, 70):
                s.add(rect(x + 3, y + 3, 64, 22, t["lower"] if (x // 70 + r) % 4 else "#C97A5E", rx=4, sw=0),
                      rect(x + 3, y + 3, 64, 5, "#FFFFFF", rx=2.5, sw=0, opacity=0.15))
        s.add(rect(-5, rail - 14, W + 10, 22, t["trim"], rx=6, sw=SW))
        s.add(rect(-5, base, W + 10, H - base + 5, t["trim_d"], sw=SW))
        return
    # upper wall
    s.add(rect(0, 0, W, rail, t["wall"], sw=0))
    if t.get("stripes"):
        for x in range(0, W, 90):
            s.add(rect(x, 0, 45, rail, "#D6ECF5", sw=0))
    if t.get("brick"):
        s.add(rect(0, top, W, rail - top, t["wall_d"], sw=0))
        for r, y in enumerate(range(top, rail, 30)):
            off = 0 if r % 2 else 40
            for x in range(-off, W, 80):
                s.add(rect(x + 3, y + 3, 74, 24, "#B84C36" if (x // 80 + r) % 5 == 0 else t["wall"], rx=4, sw=0),
                      rect(x + 6, y + 5, 30, 4, "#FFFFFF", rx=2, sw=0, opacity=0.12))
    if theme == "noodle_house":
        for x in (60, 540, 1020):
            s.add(rect(x - 14, 0, 28, rail, t["trim"], sw=SW))
    s.add(rect(0, top, W, 22, OUTLINE, sw=0, opacity=0.12))
    # windows
    kind = t["window"]
    if kind == "porthole":
        spots = [(150, 80, 160, 160), (460, 80, 160, 160), (770, 80, 160, 160)]
    elif kind == "arch":
        spots = [(130, 64, 200, 196), (750, 64, 200, 196)]
    elif kind == "lattice":
        spots = [(150, 80, 240, 150), (690, 80, 240, 150)]
    else:
        spots = [(120, 78, 260, 160), (700, 78, 260, 160)]
    for x, y, w, h in spots:
        if t.get("shutters"):
            for sx in (x - 56, x + w + 6):
                s.add(rect(sx, y + 30, 50, h - 30, t["trim"], rx=5, sw=SW))
                for ly in range(int(y + 44), int(y + h - 8), 16):
                    s.add(line(sx + 8, ly, sx + 42, ly, sw=3, color=t["trim_d"]))
        s.add(window_shape(kind, x, y, w, h, t))
    # crown moulding
    s.add(rect(-5, -5, W + 10, top + 5, t["trim"], sw=SW))
    s.add(rect(-5, top - 10, W + 10, 10, t["trim_d"], sw=0))
    # lower wall (wainscot)
    s.add(rect(0, rail, W, base - rail, t["lower"], sw=0))
    if theme in ("snack_bar", "diner"):
        for x in range(0, W, 30):
            for r, y in enumerate(range(rail + 10, base, 30)):
                if (x // 30 + r) % 2:
                    s.add(rect(x, y, 30, 30, t["lower_d"], sw=0))
    elif theme == "seaside_grill":
        for x in range(0, W, 36):
            s.add(rect(x, rail, 3, base - rail, OUTLINE, sw=0, opacity=0.2))
    else:
        for x in range(20, W, 135):
            s.add(rect(x, rail + 22, 115, base - rail - 40, t["lower_d"], rx=6, sw=3))
            s.add(rect(x + 6, rail + 26, 103, 6, "#FFFFFF", rx=3, sw=0, opacity=0.15))
    s.add(rect(0, base - 14, W, 14, OUTLINE, sw=0, opacity=0.15))
    s.add(rect(-5, rail - 10, W + 10, 20, t["trim"], rx=4, sw=SW))
    s.add(rect(-5, base, W + 10, H - base + 5, t["trim_d"], sw=SW))


def wall_side(theme, t):
    """Top of a side wall, seen from above; tiles vertically."""
    s = Sprite("world", f"wall_side_{theme}", 48, 200, (0.5, 0.5))
    s.add(rect(0, 0, 48, 200, t["trim"], sw=0), rect(32, 0, 16, 200, t["trim_d"], sw=0),
          rect(8, 0, 5, 200, "#FFFFFF", sw=0, opacity=0.2))
    s.add(rect(0, 98, 48, 3, OUTLINE, sw=0, opacity=0.25), rect(0, 0, 48, 2, OUTLINE, sw=0, opacity=0.25))
    s.add(line(2.5, -5, 2.5, 205, sw=SW), line(45.5, -5, 45.5, 205, sw=SW))


def wall_front(theme, t):
    """The low front wall across the bottom of the room: cap and face; tiles horizontally."""
    s = Sprite("world", f"wall_front_{theme}", 200, 80, (0.5, 0.0))
    s.add(rect(0, 18, 200, 62, t["lower"], sw=0), rect(0, 62, 200, 18, t["lower_d"], sw=0))
    for x in (8, 108):
        s.add(rect(x, 28, 84, 26, t["lower_d"], rx=5, sw=3))
    s.add(rect(0, 0, 200, 20, t["trim"], sw=0), rect(0, 14, 200, 6, t["trim_d"], sw=0),
          rect(0, 4, 200, 4, "#FFFFFF", sw=0, opacity=0.25))
    s.add(line(-5, 2.5, 205, 2.5, sw=SW), line(-5, 20, 205, 20, sw=3), line(-5, 77.5, 205, 77.5, sw=SW))


def door():
    s = Sprite("world", "door", 180, 280, (0.5, 0.0))
    s.add(rect(6, 6, 168, 268, WOOD_D, rx=10, sw=SW))
    s.add(rect(22, 22, 136, 252, WOOD, rx=6, sw=SW))
    s.add(rect(120, 22, 38, 252, WOOD_D, sw=0, opacity=0.45))
    s.add(rect(22, 22, 136, 252, "none", rx=6, sw=SW))
    s.add(rect(40, 40, 100, 110, "#BFE4F4", rx=10, sw=4))
    s.add(polygon([(50, 130), (88, 44), (108, 44), (70, 130)], WHITE, sw=0, opacity=0.4))
    s.add(rect(40, 40, 100, 110, "none", rx=10, sw=4))
    s.add(rect(40, 172, 100, 78, WOOD_D, rx=8, sw=3.5), rect(46, 176, 88, 6, "#FFFFFF", rx=3, sw=0, opacity=0.15))
    s.add(circle(138, 160, 8, GOLD, sw=4), circle(136, 158, 2.5, GOLD_L, sw=0))
    s.add(rect(4, 262, 172, 14, GREY_D, rx=4, sw=SW))


def window_sprite():
    s = Sprite("world", "window", 250, 196, (0.5, 0.5))
    t = dict(trim=WHITE, trim_d=WHITE_D)
    s.add(window_shape("square", 15, 10, 220, 160, t))


def door_mat():
    s = Sprite("world", "door_mat", 200, 110, (0.5, 0.5))
    s.add(rect(6, 6, 188, 98, RED_D, rx=18, sw=SW), rect(20, 20, 160, 70, RED, rx=10, sw=3))
    for x in range(34, 170, 16):
        s.add(line(x, 30, x, 80, sw=3, color=RED_D))


# ---------------------------------------------------------------- decor
def plants():
    s = Sprite("world", "plant_1", 110, 140, (0.5, 0.05))
    s.add(shadow(55, 130, 40, 9))
    blobs = [(55, 50, 34), (30, 64, 24), (80, 64, 24), (42, 34, 22), (70, 34, 22)]
    s.add([circle(x, y, r, GREEN, sw=SW) for x, y, r in blobs])
    s.add([circle(x, y, r - 2.5, GREEN, sw=0) for x, y, r in blobs])
    s.add(path("M 82,50 C 100,62 96,86 78,88 C 86,76 88,62 82,50 Z", GREEN_D, sw=0))
    s.add([ellipse(x, y, 6, 4, GREEN_L, sw=0) for x, y in ((40, 30), (62, 24), (26, 56), (52, 48))])
    s.add(path("M 26,84 L 84,84 L 78,126 Q 77,131 71,131 L 39,131 Q 33,131 32,126 Z", "#D9774F", sw=SW))
    s.add(path("M 64,84 L 84,84 L 78,126 Q 77,131 71,131 L 62,131 Z", "#B95C3A", sw=0))
    s.add(path("M 26,84 L 84,84 L 78,126 Q 77,131 71,131 L 39,131 Q 33,131 32,126 Z", "none", sw=SW))
    s.add(rect(20, 78, 70, 16, "#E38C62", rx=5, sw=SW))

    s = Sprite("world", "plant_2", 130, 200, (0.5, 0.04))
    s.add(shadow(65, 190, 42, 9))
    leaves = [("M 64,120 C 30,110 10,80 20,50 C 40,60 56,86 64,120 Z", GREEN_D),
              ("M 66,120 C 100,108 120,80 112,44 C 90,58 72,86 66,120 Z", GREEN_D),
              ("M 64,122 C 44,90 40,50 60,14 C 80,44 82,90 64,122 Z", GREEN),
              ("M 62,124 C 36,118 20,104 16,86 C 38,88 54,102 62,124 Z", GREEN),
              ("M 68,124 C 94,118 110,104 116,84 C 92,86 76,102 68,124 Z", GREEN)]
    for d, c in leaves:
        s.add(path(d, c, sw=SW))
    s.add(path("M 62,116 C 60,90 60,50 60,24", "none", sw=3, color=GREEN_D))
    s.add(path("M 40,140 L 90,140 L 86,184 Q 85,189 79,189 L 51,189 Q 45,189 44,184 Z", CREAM, sw=SW))
    s.add(path("M 72,140 L 90,140 L 86,184 Q 85,189 79,189 L 70,189 Z", CREAM_D, sw=0))
    s.add(path("M 40,140 L 90,140 L 86,184 Q 85,189 79,189 L 51,189 Q 45,189 44,184 Z", "none", sw=SW))
    s.add(rect(40, 156, 50, 8, TEAL, sw=0), line(42, 156, 88, 156, sw=2.5), line(42, 164, 88, 164, sw=2.5))
    s.add(rect(34, 126, 62, 18, WHITE, rx=6, sw=SW))

    s = Sprite("world", "plant_3", 100, 130, (0.5, 0.05))
    s.add(shadow(50, 121, 32, 7))
    s.add(path("M 50,96 C 36,96 34,80 34,60 C 34,36 40,24 50,24 C 60,24 66,36 66,60 C 66,80 64,96 50,96 Z",
               GREEN_L, sw=SW))
    s.add(path("M 56,26 C 62,32 66,44 66,60 C 66,80 64,96 50,96 C 58,90 60,74 60,58 C 60,44 58,32 56,26 Z",
               GREEN, sw=0))
    s.add(path("M 34,66 C 22,66 18,56 20,44 C 26,44 30,52 34,56", GREEN_L, sw=SW))
    s.add(path("M 66,58 C 80,58 84,48 82,36 C 76,36 72,44 66,48", GREEN_L, sw=SW))
    s.add([line(x, y, x, y + 4, sw=2, color=GREEN_D) for x, y in ((44, 40), (54, 50), (46, 66), (56, 74), (50, 86))])
    s.add(circle(50, 22, 7, PINK, sw=3.5), circle(50, 22, 2.5, YELLOW, sw=0))
    s.add(path("M 24,92 L 76,92 L 72,117 Q 71,122 65,122 L 35,122 Q 29,122 28,117 Z", TEAL, sw=SW))
    s.add(path("M 58,92 L 76,92 L 72,117 Q 71,122 65,122 L 56,122 Z", TEAL_D, sw=0))
    s.add(path("M 24,92 L 76,92 L 72,117 Q 71,122 65,122 L 35,122 Q 29,122 28,117 Z", "none", sw=SW))


def shelf():
    s = Sprite("world", "shelf", 240, 150, (0.5, 0.5))
    s.add(rect(10, 118, 220, 18, WOOD, rx=5, sw=SW), rect(10, 130, 220, 6, WOOD_D, sw=0))
    s.add(path("M 30,136 L 40,136 L 36,148 Z", WOOD_D, sw=3.5), path("M 200,136 L 210,136 L 204,148 Z", WOOD_D, sw=3.5))
    # jars and bottles
    s.add(rect(24, 70, 36, 48, GLASS, rx=8, sw=4), rect(28, 88, 28, 26, ORANGE, rx=5, sw=0),
          rect(22, 62, 40, 12, RED, rx=4, sw=4), rect(30, 76, 6, 30, WHITE, rx=3, sw=0, opacity=0.5))
    s.add(rect(74, 50, 22, 68, GREEN_D, rx=7, sw=4), rect(79, 34, 12, 20, GREEN_D, sw=4),
          rect(76, 28, 18, 8, WOOD, rx=2, sw=3.5), rect(78, 74, 14, 22, CREAM, rx=2, sw=3))
    s.add(rect(106, 80, 46, 38, YELLOW, rx=6, sw=4), rect(110, 72, 38, 10, CREAM, rx=4, sw=4),
          line(110, 98, 148, 98, sw=3))
    s.add(rect(162, 58, 26, 60, RED, rx=10, sw=4), rect(168, 44, 14, 18, RED_D, sw=4),
          rect(166, 80, 18, 16, WHITE, rx=2, sw=3))
    s.add(circle(210, 104, 14, TEAL, sw=4), rect(200, 84, 20, 8, TEAL_D, rx=3, sw=3.5))


def rug():
    s = Sprite("world", "rug", 380, 230, (0.5, 0.5))
    s.add(rect(10, 10, 360, 210, RED_D, rx=30, sw=SW))
    s.add(rect(28, 28, 324, 174, "#E9845F", rx=20, sw=3))
    s.add(rect(54, 54, 272, 122, CREAM, rx=14, sw=3))
    s.add(polygon([(190, 70), (270, 115), (190, 160), (110, 115)], "#E9845F", sw=3))
    s.add(polygon([(190, 94), (230, 115), (190, 136), (150, 115)], YELLOW, sw=3))
    for x, y in ((80, 80), (300, 80), (80, 150), (300, 150)):
        s.add(circle(x, y, 8, TEAL, sw=3))
    for x in range(24, 360, 14):
        s.add(line(x, 2, x, 10, sw=3), line(x, 220, x, 228, sw=3))


def painting():
    s = Sprite("world", "painting", 160, 130, (0.5, 0.5))
    s.add(rect(6, 6, 148, 118, GOLD_D, rx=6, sw=SW), rect(20, 20, 120, 90, "#BFE4F4", sw=4))
    s.add(circle(108, 46, 13, YELLOW, sw=3.5))
    s.add(path("M 22,92 C 44,58 62,58 84,86 C 98,70 116,66 138,86 L 138,108 L 22,108 Z", GREEN, sw=3.5))
    s.add(path("M 22,100 C 50,86 90,96 138,94 L 138,108 L 22,108 Z", GREEN_D, sw=0))
    s.add(rect(20, 20, 120, 90, "none", sw=4))
    s.add(rect(10, 10, 140, 6, GOLD_L, sw=0, opacity=0.6))


def lamp():
    s = Sprite("world", "lamp", 110, 200, (0.5, 1.0))
    s.add(line(55, 0, 55, 96, sw=4))
    s.add(path("M 20,140 C 20,108 36,96 55,96 C 74,96 90,108 90,140 Z", ORANGE, sw=SW))
    s.add(path("M 62,97 C 78,100 90,114 90,140 L 72,140 C 72,120 68,104 62,97 Z", ORANGE_D, sw=0))
    s.add(path("M 20,140 C 20,108 36,96 55,96 C 74,96 90,108 90,140 Z", "none", sw=SW))
    s.add(rect(14, 136, 82, 10, ORANGE_D, rx=5, sw=4))
    s.add(circle(55, 152, 10, YELLOW_L, sw=4))
    s.add(path("M 30,112 C 34,104 42,100 48,100", "none", sw=0, stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.5))
    s.add(rect(48, 88, 14, 10, CHARCOAL, rx=3, sw=3.5))


def counter_top_bar():
    s = Sprite("world", "counter_top_bar", 440, 180, (0.5, 0.05))
    s.add(shadow(220, 170, 215, 12))
    s.add(rect(14, 64, 412, 104, DARKWOOD, rx=8, sw=SW))
    for x in range(34, 420, 66):
        s.add(rect(x, 82, 50, 70, DARKWOOD_D, rx=6, sw=3))
    s.add(rect(14, 150, 412, 18, DARKWOOD_D, rx=6, sw=0), rect(14, 64, 412, 104, "none", rx=8, sw=SW))
    s.add(rect(6, 34, 428, 38, WOOD_L, rx=12, sw=SW), rect(6, 56, 428, 16, WOOD, rx=8, sw=0),
          rect(6, 34, 428, 38, "none", rx=12, sw=SW), rect(30, 42, 120, 6, WHITE, rx=3, sw=0, opacity=0.4))


# ---------------------------------------------------------------- street
def street():
    s = Sprite("world", "sidewalk_tile", 200, 200, (0.5, 0.5))
    s.add(rect(0, 0, 200, 200, "#CDBFAF", sw=0))
    for (x, y, w, h) in ((0, 0, 100, 100), (100, 0, 100, 100), (0, 100, 100, 100), (100, 100, 100, 100)):
        s.add(rect(x + 3, y + 3, w - 6, h - 6, "#E2D6C7", rx=6, sw=0),
              rect(x + 3, y + h - 18, w - 6, 15, "#D4C6B5", rx=6, sw=0),
              rect(x + 12, y + 10, 24, 5, WHITE, rx=2.5, sw=0, opacity=0.35))
    s.add(circle(60, 40, 2.5, "#B5A796", sw=0), circle(150, 160, 2, "#B5A796", sw=0),
          circle(170, 60, 3, "#B5A796", sw=0))

    s = Sprite("world", "sidewalk_kerb", 200, 40, (0.5, 0.5))
    s.add(rect(0, 0, 200, 40, "#BDAE9D", sw=0), rect(0, 0, 200, 14, "#D9CCBC", sw=0))
    s.add(rect(0, 0, 3, 40, OUTLINE, sw=0, opacity=0.25), rect(100, 0, 3, 40, OUTLINE, sw=0, opacity=0.25))
    s.add(line(-5, 38, 205, 38, sw=4))

    s = Sprite("world", "road_tile", 200, 200, (0.5, 0.5))
    s.add(rect(0, 0, 200, 200, "#6E625C", sw=0))
    for x, y, r in ((30, 30, 3), (140, 60, 2), (90, 150, 3), (170, 170, 2), (50, 120, 2)):
        s.add(circle(x, y, r, "#5F544E", sw=0))
    s.add(rect(40, 94, 120, 12, "#F7E7B8", rx=6, sw=0))

    s = Sprite("world", "bench", 230, 150, (0.5, 0.05))
    s.add(shadow(115, 140, 100, 10))
    s.add(rect(32, 96, 14, 44, CHARCOAL, rx=4, sw=4), rect(184, 96, 14, 44, CHARCOAL, rx=4, sw=4))
    for y in (20, 46):
        s.add(rect(12, y, 206, 22, WOOD, rx=6, sw=SW), rect(12, y + 14, 206, 8, WOOD_D, rx=4, sw=0),
              rect(12, y, 206, 22, "none", rx=6, sw=SW))
    s.add(rect(6, 84, 218, 24, WOOD_L, rx=7, sw=SW), rect(6, 98, 218, 10, WOOD, rx=5, sw=0),
          rect(6, 84, 218, 24, "none", rx=7, sw=SW))
    s.add(rect(26, 14, 14, 82, CHARCOAL, rx=4, sw=4), rect(190, 14, 14, 82, CHARCOAL, rx=4, sw=4))

    s = Sprite("world", "street_lamp", 90, 320, (0.5, 0.03))
    s.add(shadow(45, 312, 30, 7))
    s.add(rect(38, 70, 14, 230, CHARCOAL, rx=5, sw=SW), rect(46, 72, 5, 226, CHARCOAL_D, sw=0))
    s.add(rect(28, 292, 34, 20, CHARCOAL, rx=6, sw=SW), rect(32, 140, 26, 14, CHARCOAL, rx=5, sw=4))
    s.add(path("M 20,70 L 70,70 L 62,28 L 28,28 Z", YELLOW_L, sw=SW))
    s.add(path("M 48,28 L 62,28 L 70,70 L 56,70 Z", YELLOW, sw=0))
    s.add(path("M 20,70 L 70,70 L 62,28 L 28,28 Z", "none", sw=SW))
    s.add(path("M 16,30 L 74,30 L 58,10 L 32,10 Z", CHARCOAL, sw=SW), circle(45, 8, 4, CHARCOAL, sw=4))
    s.add(rect(14, 66, 62, 10, CHARCOAL, rx=4, sw=4))

    s = Sprite("world", "street_tree", 170, 270, (0.5, 0.03))
    s.add(shadow(85, 260, 56, 10))
    s.add(path("M 74,262 L 78,150 L 92,150 L 96,262 Z", WOOD_D, sw=SW))
    blobs = [(85, 96, 56), (42, 124, 36), (128, 124, 36), (56, 64, 38), (114, 64, 38), (85, 40, 36)]
    s.add([circle(x, y, r, GREEN, sw=SW) for x, y, r in blobs])
    s.add([circle(x, y, r - 2.5, GREEN, sw=0) for x, y, r in blobs])
    s.add(path("M 140,96 C 160,120 150,156 120,158 C 136,140 142,118 140,96 Z", GREEN_D, sw=0))
    s.add([ellipse(x, y, 10, 6, GREEN_L, sw=0) for x, y in ((60, 50), (92, 30), (40, 104), (84, 80))])
    s.add([circle(x, y, 5, RED, sw=3) for x, y in ((70, 110), (110, 90), (130, 130), (52, 140))])


def build():
    for name, t in THEMES.items():
        floor(name, t)
        wall_back(name, t)
        wall_side(name, t)
        wall_front(name, t)
    door()
    window_sprite()
    door_mat()
    plants()
    shelf()
    rug()
    painting()
    lamp()
    counter_top_bar()
    street()
