"""Short-lived effects and world-space displays: coins, gems, tips, puffs, sparkles, bubbles, rings."""
import math

from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, path, polygon, rect, shadow

S = SW_SMALL


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_path(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.0):
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    return "M " + " L ".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"


def coin_shapes(cx, cy, r, sw=S):
    """A gold coin seen face-on with a rim, a star stamp and a glint."""
    return [circle(cx, cy + r * 0.1, r, GOLD_D, sw=sw), circle(cx, cy, r, GOLD, sw=sw),
            circle(cx, cy, r * 0.72, GOLD_D, sw=0, opacity=0.55),
            path(star_path(cx, cy, r * 0.5, r * 0.22), GOLD_L, sw=max(sw - 1.5, 2)),
            path(f"M {cx - r * 0.62},{cy - r * 0.2} A {r * 0.66} {r * 0.66} 0 0 1 {cx - r * 0.1},{cy - r * 0.64}",
                 "none", sw=0, stroke=WHITE, stroke_width=max(r * 0.12, 2.5), stroke_linecap="round", opacity=0.8)]


def coin_stack(cx, cy, n, rx=15, ry=6, step=7, sw=3.5):
    """A stack of n flat coins as one cylinder: its side with a ridge per coin, then the top face."""
    top = cy - (n - 1) * step
    side = (f"M {cx - rx},{top} L {cx - rx},{cy + 4} A {rx} {ry} 0 0 0 {cx + rx},{cy + 4} L {cx + rx},{top} Z")
    out = [path(side, GOLD_D, sw=sw)]
    out += [path(f"M {cx - rx + 1},{top + k * step + 4} A {rx} {ry} 0 0 0 {cx + rx - 1},{top + k * step + 4}", "none",
                 sw=0, stroke=GOLD, stroke_width=2.5) for k in range(1, n)]
    out += [ellipse(cx, top, rx, ry, GOLD, sw=sw), ellipse(cx, top, rx * 0.55, ry * 0.5, GOLD_D, sw=0, opacity=0.35),
            ellipse(cx - rx * 0.4, top - ry * 0.3, rx * 0.22, ry * 0.22, GOLD_L, sw=0)]
    return out


def gem_shapes(cx, cy, r, sw=S):
    """A cut gem: crown facets on top, pavilion to a point below."""
    w, top, mid, bot = r, cy - r * 0.7, cy - r * 0.15, cy + r * 0.9
    return [polygon([(cx - w * 0.55, top), (cx + w * 0.55, top), (cx + w, mid), (cx, bot), (cx - w, mid)], GEM, sw=sw),
            polygon([(cx + w * 0.2, mid), (cx + w, mid), (cx, bot)], GEM_D, sw=0),
            polygon([(cx - w * 0.55, top), (cx - w * 0.2, mid), (cx - w, mid)], GEM_L, sw=0, opacity=0.8),
            polygon([(cx - w * 0.2, mid), (cx + w * 0.2, mid), (cx, bot)], GEM, sw=0),
            path(f"M {cx - w},{mid} L {cx + w},{mid} M {cx - w * 0.2},{mid} L {cx},{bot} L {cx + w * 0.2},{mid} "
                 f"M {cx - w * 0.55},{top} L {cx - w * 0.2},{mid} L {cx},{top} L {cx + w * 0.2},{mid} L {cx + w * 0.55},{top}",
                 "none", sw=max(sw - 2, 2), stroke_opacity=0.55),
            polygon([(cx - w * 0.55, top), (cx + w * 0.55, top), (cx + w, mid), (cx, bot), (cx - w, mid)], "none",
                    sw=sw),
            circle(cx - w * 0.35, top + r * 0.22, r * 0.1, WHITE, sw=0)]


def sparkle_shape(cx, cy, r, fill=WHITE, sw=3.5):
    d = (f"M {cx},{cy - r} C {cx + r * 0.15},{cy - r * 0.15} {cx + r * 0.15},{cy - r * 0.15} {cx + r},{cy} "
         f"C {cx + r * 0.15},{cy + r * 0.15} {cx + r * 0.15},{cy + r * 0.15} {cx},{cy + r} "
         f"C {cx - r * 0.15},{cy + r * 0.15} {cx - r * 0.15},{cy + r * 0.15} {cx - r},{cy} "
         f"C {cx - r * 0.15},{cy - r * 0.15} {cx - r * 0.15},{cy - r * 0.15} {cx},{cy - r} Z")
    return path(d, fill, sw=sw)


def coins():
    s = Sprite("fx", "coin", 64, 64, (0.5, 0.5))
    s.add(coin_shapes(32, 30, 25))
    s = Sprite("fx", "gem", 64, 64, (0.5, 0.5))
    s.add(gem_shapes(32, 32, 26))
    piles = {"tip_small": (96, 80, [(0, 0, 2)]),
             "tip_medium": (120, 96, [(-16, 2, 2), (16, 2, 2), (0, -4, 4)]),
             "tip_large": (150, 120, [(-36, 6, 2), (36, 6, 2), (-18, 0, 4), (18, 0, 4), (0, -6, 6), (-6, 14, 1),
                                      (10, 16, 1)])}
    for name, (w, h, stacks) in piles.items():
        s = Sprite("fx", name, w, h, (0.5, 0.12))
        cx, base = w / 2, h - 30
        s.add(ellipse(cx, base + 12, w * 0.42, 9, OUTLINE, sw=0, opacity=0.2))
        for dx, dy, n in stacks:
            s.add(coin_stack(cx + dx, base + dy, n))
        if name != "tip_small":
            s.add(g(coin_shapes(0, 0, 13), f"translate({cx + w * 0.22} {base - 34}) rotate(18)"))
        s.add(sparkle_shape(cx - w * 0.3, base - 30, 8, YELLOW_L, sw=2.5))


def puffs():
    s = Sprite("fx", "smoke_puff", 140, 120, (0.5, 0.5))
    blobs = [(70, 62, 32), (40, 72, 24), (100, 72, 24), (54, 44, 22), (88, 42, 24), (70, 84, 26)]
    s.add([circle(x, y, r, WHITE, sw=S) for x, y, r in blobs])
    s.add([circle(x, y, r - 2, WHITE, sw=0) for x, y, r in blobs])
    s.add(path("M 100,56 C 120,68 118,92 96,98 C 76,104 56,102 46,92 C 70,96 96,86 100,56 Z", "#E6DDD6", sw=0))
    s.add([circle(x, y, r, "#FFFFFF", sw=3, fill_opacity=0.9) for x, y, r in ((18, 40, 8), (124, 30, 7), (120, 104, 6))])

    s = Sprite("fx", "sparkle", 64, 64, (0.5, 0.5))
    s.add(sparkle_shape(32, 32, 26, YELLOW_L, sw=S), sparkle_shape(32, 32, 10, WHITE, sw=0))

    s = Sprite("fx", "touch_ripple", 128, 128, (0.5, 0.5))
    s.add(circle(64, 64, 52, "none", sw=0, stroke=WHITE, stroke_width=10, opacity=0.9))
    s.add(circle(64, 64, 58, "none", sw=3, opacity=0.35), circle(64, 64, 46, "none", sw=3, opacity=0.35))
    s.add(circle(64, 64, 26, WHITE, sw=0, opacity=0.35))

    s = Sprite("fx", "cooking_done", 150, 150, (0.5, 0.5))
    for i in range(8):
        a = math.radians(i * 45)
        r1, r2 = 40, 66 if i % 2 == 0 else 56
        s.add(line(75 + r1 * math.cos(a), 75 + r1 * math.sin(a), 75 + r2 * math.cos(a), 75 + r2 * math.sin(a),
                   sw=9, color=OUTLINE))
        s.add(line(75 + r1 * math.cos(a), 75 + r1 * math.sin(a), 75 + r2 * math.cos(a), 75 + r2 * math.sin(a),
                   sw=0, stroke=YELLOW, stroke_width=4.5, stroke_linecap="round"))
    s.add(sparkle_shape(75, 75, 34, YELLOW_L, sw=S), sparkle_shape(75, 75, 14, WHITE, sw=0))
    s.add(sparkle_shape(120, 30, 10, WHITE, sw=3), sparkle_shape(30, 118, 8, WHITE, sw=3))


def burst():
    s = Sprite("fx", "star_burst", 320, 320, (0.5, 0.5))
    n = 16
    for i in range(n):
        a0 = math.radians(i * 360 / n - 5)
        a1 = math.radians(i * 360 / n + 5)
        col = YELLOW_L if i % 2 else "#FFFFFF"
        s.add(polygon([(160, 160), (160 + 158 * math.cos(a0), 160 + 158 * math.sin(a0)),
                       (160 + 158 * math.cos(a1), 160 + 158 * math.sin(a1))], col, sw=0, opacity=0.7))
    s.add(circle(160, 160, 70, YELLOW_L, sw=0, opacity=0.6))
    s.add(path(star_path(160, 160, 64, 30), YELLOW, sw=SW), path(star_path(160, 156, 40, 18), YELLOW_L, sw=0))
    for x, y, r in ((60, 70, 14), (262, 92, 12), (70, 250, 11), (250, 250, 15)):
        s.add(sparkle_shape(x, y, r, WHITE, sw=3))
    colours = [(RED, RED_D), (TEAL, TEAL_D), (YELLOW, YELLOW_D), (PINK, PINK_D), (PURPLE, PURPLE_D), (GREEN, GREEN_D)]
    for i, (c, cd) in enumerate(colours):
        s = Sprite("fx", f"confetti_{i + 1}", 32, 32, (0.5, 0.5))
        if i % 3 == 0:
            s.add(rect(6, 11, 20, 10, c, rx=2, sw=3))
        elif i % 3 == 1:
            s.add(circle(16, 16, 8, c, sw=3))
        else:
            s.add(path("M 7,20 C 11,8 16,24 21,13 C 23,9 24,9 25,10", "none", sw=8, color=OUTLINE),
                  path("M 7,20 C 11,8 16,24 21,13 C 23,9 24,9 25,10", "none", sw=0, stroke=c, stroke_width=4,
                       stroke_linecap="round"))


def upgrade_effects():
    s = Sprite("fx", "upgrade_arrow", 120, 140, (0.5, 0.5))
    s.add(ellipse(60, 118, 40, 12, GREEN_L, sw=0, opacity=0.5))
    s.add(path("M 60,10 L 106,60 L 78,60 L 78,118 L 42,118 L 42,60 L 14,60 Z", GREEN, sw=SW))
    s.add(path("M 60,10 L 106,60 L 78,60 L 78,118 L 62,118 L 62,60 L 84,56 Z", GREEN_D, sw=0))
    s.add(path("M 60,10 L 106,60 L 78,60 L 78,118 L 42,118 L 42,60 L 14,60 Z", "none", sw=SW))
    s.add(path("M 30,54 L 58,24", "none", sw=0, stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6))
    s.add(sparkle_shape(104, 22, 10, WHITE, sw=3), sparkle_shape(18, 100, 8, WHITE, sw=3))

    s = Sprite("fx", "up_star", 140, 140, (0.5, 0.5))
    for i in range(10):
        a = math.radians(i * 36 - 90)
        s.add(line(70 + 50 * math.cos(a), 70 + 50 * math.sin(a), 70 + 66 * math.cos(a), 70 + 66 * math.sin(a),
                   sw=0, stroke=YELLOW_L, stroke_width=5, stroke_linecap="round"))
    s.add(path(star_path(70, 72, 48, 22), YELLOW, sw=SW), path(star_path(70, 68, 30, 13), YELLOW_L, sw=0))
    s.add(path("M 52,54 L 62,44", "none", sw=0, stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8))


def hint_hand():
    """The first minute's pointer: a gloved hand pointing down, its fingertip at the pivot, in a white
    glove with the game's outline so it reads over the floor, the machines and every popup alike."""
    s = Sprite("fx", "hint_hand", 120, 150, (0.5, 0.0))
    # cuff, then the palm with three folded fingers, then the pointing finger down to the pivot
    s.add(rect(30, 6, 60, 26, ORANGE, rx=10, sw=SW), rect(30, 6, 60, 10, ORANGE_L, rx=6, sw=0, opacity=0.7))
    palm = ("M 28,30 L 92,30 Q 102,30 102,44 L 102,78 Q 102,98 84,100 L 72,100 L 72,138 Q 72,148 60,148 "
            "Q 48,148 48,138 L 48,100 L 40,100 Q 20,98 20,78 L 20,44 Q 20,30 28,30 Z")
    s.add(path(palm, WHITE, sw=SW))
    s.add(path("M 72,100 L 72,138 Q 72,148 60,148 L 60,100 Z", WHITE_D, sw=0, opacity=0.8))
    s.add(path(palm, "none", sw=SW))
    for x in (40, 60, 80):
        s.add(path(f"M {x},62 L {x},92", "none", sw=0, stroke=OUTLINE, stroke_width=SW_DETAIL, stroke_linecap="round",
                   opacity=0.55))
    s.add(path("M 30,44 L 30,70", "none", sw=0, stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.9))
    s.add(sparkle_shape(108, 118, 9, YELLOW_L, sw=3), sparkle_shape(12, 124, 7, YELLOW_L, sw=3))


def box_staff():
    s = Sprite("fx", "box_staff", 140, 140, (0.5, 0.1))
    s.add(shadow(70, 128, 56, 10))
    s.add(path("M 16,56 L 70,72 L 124,56 L 124,110 L 70,128 L 16,110 Z", "#D9A066", sw=0))
    s.add(path("M 70,72 L 124,56 L 124,110 L 70,128 Z", "#BF8550", sw=0))
    s.add(path("M 16,56 L 70,72 L 124,56 L 124,110 L 70,128 L 16,110 Z", "none", sw=SW), line(70, 72, 70, 128, sw=3.5))
    s.add(path("M 16,56 L 70,40 L 124,56 L 70,72 Z", "#E9B77E", sw=SW))
    s.add(path("M 16,56 L 4,40 L 58,24 L 70,40 Z", "#E9B77E", sw=SW), path("M 124,56 L 136,40 L 82,24 L 70,40 Z",
                                                                          "#D9A066", sw=SW))
    # a staff badge on the front face: head and shoulders
    s.add(circle(42, 96, 16, WHITE, sw=3.5), circle(42, 92, 6, TEAL, sw=2.5),
          path("M 32,106 C 32,98 52,98 52,106", TEAL, sw=2.5))
    s.add(path("M 88,86 C 88,80 98,78 98,86 C 98,78 108,80 108,86 C 108,94 98,100 98,102 C 98,100 88,94 88,86 Z",
               RED, sw=3))


def badges():
    for name, inner in (("investor_badge_gold", "coin"), ("investor_badge_gem", "gem")):
        s = Sprite("fx", name, 130, 150, (0.5, 0.05))
        s.add(path("M 65,146 L 50,118 L 80,118 Z", WHITE, sw=SW))
        s.add(circle(65, 64, 56, WHITE, sw=SW), circle(65, 64, 46, YELLOW_L if inner == "coin" else GEM_L, sw=0,
                                                       opacity=0.6))
        s.add(path("M 53,117 L 77,117", "none", sw=0, stroke=WHITE, stroke_width=8))
        s.add(coin_shapes(65, 62, 32) if inner == "coin" else gem_shapes(65, 62, 34))
        s.add(sparkle_shape(108, 22, 10, YELLOW_L, sw=3))


def bubbles():
    s = Sprite("fx", "speech_bubble", 300, 120, (0.5, 0.0))
    s.add(path("M 30,8 L 270,8 Q 292,8 292,30 L 292,68 Q 292,90 270,90 L 166,90 L 150,112 L 134,90 L 30,90 "
               "Q 8,90 8,68 L 8,30 Q 8,8 30,8 Z", WHITE, sw=SW))
    s.add(path("M 24,76 Q 30,84 40,84 L 260,84 Q 270,84 276,76", "none", sw=0, stroke=WHITE_D, stroke_width=4,
               stroke_linecap="round"))

    s = Sprite("fx", "order_bubble", 150, 160, (0.5, 0.0))
    s.add(path("M 75,8 C 115,8 142,34 142,70 C 142,106 115,132 75,132 L 90,132 L 75,154 L 60,132 L 75,132 "
               "C 35,132 8,106 8,70 C 8,34 35,8 75,8 Z", WHITE, sw=SW))
    s.add(path("M 24,92 C 34,114 54,122 75,122", "none", sw=0, stroke=WHITE_D, stroke_width=5, stroke_linecap="round"))

    s = Sprite("fx", "plate_price_tag", 160, 60, (0.5, 0.5))
    s.add(rect(6, 8, 148, 46, OUTLINE, rx=23, sw=0, opacity=0.25))
    s.add(rect(6, 4, 148, 46, "#5C3A2A", rx=23, sw=S), circle(30, 27, 13, GOLD, sw=3.5),
          path(star_path(30, 27, 7, 3), GOLD_L, sw=0))


def rings():
    s = Sprite("fx", "progress_ring_bg", 96, 96, (0.5, 0.5))
    s.add(circle(48, 48, 42, WHITE, sw=S), circle(48, 48, 33, "none", sw=0, stroke=GREY_L, stroke_width=12))
    s.add(circle(48, 48, 26, WHITE, sw=3))
    s = Sprite("fx", "progress_ring_fill", 96, 96, (0.5, 0.5))
    s.add(circle(48, 48, 33, "none", sw=0, stroke=GREEN, stroke_width=12))
    s.add(circle(48, 48, 36, "none", sw=0, stroke=GREEN_L, stroke_width=3, opacity=0.9))


def build():
    coins()
    puffs()
    burst()
    upgrade_effects()
    hint_hand()
    box_staff()
    badges()
    bubbles()
    rings()
