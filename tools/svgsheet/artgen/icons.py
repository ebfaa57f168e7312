"""Icons, 112 px: currencies, screens, upgrades, vault items and shop packs. One shape, one accent,
the same outline as everything else."""
import math

from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, path, polygon, rect
import fx

S = SW_SMALL + 1
N = 112


def icon(name):
    return Sprite("icons", f"icon_{name}", N, N, (0.5, 0.5))


def disc(s, c, cd):
    """The round backing plate that vault items sit on, so the eleven read as one family."""
    s.add(circle(56, 59, 48, cd, sw=S), circle(56, 55, 48, c, sw=S), ellipse(42, 25, 22, 8, WHITE, sw=0, opacity=0.35))


def bolt(cx, cy, k=1.0, fill=YELLOW):
    pts = [(4, -40), (-22, 6), (-2, 6), (-8, 40), (22, -8), (2, -8), (10, -40)]
    return polygon([(cx + x * k, cy + y * k) for x, y in pts], fill, sw=S)


def up_arrow(cx, cy, k=1.0, fill=GREEN, fill_d=GREEN_D):
    pts = [(0, -40), (34, -4), (14, -4), (14, 38), (-14, 38), (-14, -4), (-34, -4)]
    shade = [(0, -40), (34, -4), (14, -4), (14, 38), (2, 38), (2, -4), (18, -8)]
    return [polygon([(cx + x * k, cy + y * k) for x, y in pts], fill, sw=0),
            polygon([(cx + x * k, cy + y * k) for x, y in shade], fill_d, sw=0),
            polygon([(cx + x * k, cy + y * k) for x, y in pts], "none", sw=S)]


def clock_face(cx, cy, r, rim=BLUE, rim_d=BLUE_D):
    return [circle(cx, cy + 3, r, rim_d, sw=S), circle(cx, cy, r, rim, sw=S), circle(cx, cy, r - 9, WHITE, sw=3.5),
            line(cx, cy, cx, cy - r * 0.5, sw=5), line(cx, cy, cx + r * 0.38, cy + r * 0.1, sw=5),
            circle(cx, cy, 4, OUTLINE, sw=0)]


def person(cx, cy, k, shirt, hair="#5A3622", skin=SKIN[1]):
    return [path(f"M {cx - 30 * k},{cy + 40 * k} C {cx - 30 * k},{cy + 8 * k} {cx + 30 * k},{cy + 8 * k} "
                 f"{cx + 30 * k},{cy + 40 * k} Z", shirt, sw=S),
            circle(cx, cy - 10 * k, 22 * k, skin, sw=S),
            path(f"M {cx - 22 * k},{cy - 12 * k} C {cx - 24 * k},{cy - 40 * k} {cx + 24 * k},{cy - 40 * k} "
                 f"{cx + 22 * k},{cy - 12 * k} C {cx + 10 * k},{cy - 22 * k} {cx - 10 * k},{cy - 22 * k} "
                 f"{cx - 22 * k},{cy - 12 * k} Z", hair, sw=S - 1),
            circle(cx - 8 * k, cy - 8 * k, 2.6 * k, OUTLINE, sw=0), circle(cx + 8 * k, cy - 8 * k, 2.6 * k, OUTLINE, sw=0),
            path(f"M {cx - 6 * k},{cy + 2 * k} Q {cx},{cy + 7 * k} {cx + 6 * k},{cy + 2 * k}", "none", sw=3)]


def base_icons():
    s = icon("gold")
    s.add(fx.coin_shapes(56, 54, 44, sw=S))
    s = icon("gem")
    s.add(fx.gem_shapes(56, 56, 46, sw=S))
    s = icon("boost")
    s.add(circle(56, 56, 48, ORANGE, sw=S), circle(56, 56, 38, ORANGE_L, sw=0, opacity=0.5), bolt(56, 56))
    s = icon("upgrade")
    s.add(up_arrow(56, 58, 1.2))
    s = icon("vault")
    s.add(rect(10, 14, 92, 84, METAL, rx=14, sw=S), rect(74, 14, 28, 84, METAL_D, rx=12, sw=0),
          rect(10, 14, 92, 84, "none", rx=14, sw=S), rect(20, 24, 72, 64, METAL_L, rx=8, sw=3.5))
    s.add(circle(54, 56, 20, GREY_D, sw=S), circle(54, 56, 8, GOLD, sw=3.5))
    s.add([line(54 + 12 * math.cos(a), 56 + 12 * math.sin(a), 54 + 19 * math.cos(a), 56 + 19 * math.sin(a), sw=3)
           for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)])
    s.add(rect(84, 42, 8, 28, GOLD, rx=3, sw=3), rect(18, 96, 16, 10, GREY_D, rx=3, sw=3.5),
          rect(78, 96, 16, 10, GREY_D, rx=3, sw=3.5))
    s = icon("shop")
    s.add(path("M 8,22 L 24,22 L 36,74 L 90,74", "none", sw=S + 4), path("M 8,22 L 24,22 L 36,74 L 90,74", "none",
                                                                       sw=0, stroke=METAL_D, stroke_width=4,
                                                                       stroke_linecap="round"))
    s.add(path("M 26,32 L 102,32 L 94,64 L 34,64 Z", ORANGE, sw=S), path("M 70,32 L 102,32 L 94,64 L 70,64 Z", ORANGE_D, sw=0),
          path("M 26,32 L 102,32 L 94,64 L 34,64 Z", "none", sw=S), line(50, 34, 52, 62, sw=3), line(72, 34, 72, 62, sw=3))
    s.add(circle(42, 90, 10, CHARCOAL, sw=S), circle(84, 90, 10, CHARCOAL, sw=S))
    s = icon("settings")
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append(g([rect(-10, -52, 20, 24, GREY, rx=4, sw=S)], f"translate(56 56) rotate({i * 45})"))
    s.add(teeth, circle(56, 56, 34, GREY, sw=S), circle(56, 56, 34, GREY, sw=0),
          path("M 56,22 A 34 34 0 0 1 90,56 L 72,56 A 16 16 0 0 0 56,40 Z", GREY_D, sw=0, opacity=0.6),
          circle(56, 56, 34, "none", sw=S), circle(56, 56, 14, WHITE, sw=S))
    s = icon("map")
    s.add(polygon([(8, 22), (38, 12), (74, 22), (104, 12), (104, 90), (74, 100), (38, 90), (8, 100)], CREAM, sw=0))
    s.add(polygon([(38, 12), (74, 22), (74, 100), (38, 90)], CREAM_D, sw=0))
    s.add(path("M 16,70 C 30,50 50,80 66,56 C 76,40 90,50 96,36", "none", sw=0, stroke=RED, stroke_width=4,
               stroke_dasharray=None, stroke_linecap="round"))
    s.add(polygon([(8, 22), (38, 12), (74, 22), (104, 12), (104, 90), (74, 100), (38, 90), (8, 100)], "none", sw=S))
    s.add(line(38, 12, 38, 90, sw=3.5), line(74, 22, 74, 100, sw=3.5))
    s.add(path("M 84,44 C 72,44 70,28 84,22 C 98,28 96,44 84,44 Z", RED, sw=3.5), circle(84, 31, 4, WHITE, sw=0))
    s = icon("renovate")
    s.add(g([rect(-7, -6, 14, 80, WOOD, rx=5, sw=S), rect(0, -6, 7, 80, WOOD_D, rx=3, sw=0),
             rect(-7, -6, 14, 80, "none", rx=5, sw=S)], "translate(62 48) rotate(40)"))
    s.add(g([path("M -34,-14 L 22,-14 L 34,-2 L 34,10 L -34,10 Q -40,10 -40,-2 Q -40,-14 -34,-14 Z", METAL, sw=S),
             rect(-34, 2, 68, 8, METAL_D, sw=0),
             path("M -34,-14 L 22,-14 L 34,-2 L 34,10 L -34,10 Q -40,10 -40,-2 Q -40,-14 -34,-14 Z", "none", sw=S)],
            "translate(48 44) rotate(40)"))
    s = icon("clock")
    s.add(clock_face(56, 56, 46))
    s = icon("check")
    s.add(circle(56, 58, 46, GREEN_D, sw=S), circle(56, 54, 46, GREEN, sw=S))
    s.add(path("M 32,56 L 50,74 L 82,38", "none", sw=S + 12), path("M 32,56 L 50,74 L 82,38", "none", sw=0,
                                                                     stroke=WHITE, stroke_width=11,
                                                                     stroke_linecap="round", stroke_linejoin="round"))
    s = icon("plus")
    s.add(circle(56, 58, 46, GREEN_D, sw=S), circle(56, 54, 46, GREEN, sw=S))
    s.add(path("M 56,30 L 56,78 M 32,54 L 80,54", "none", sw=S + 12),
          path("M 56,30 L 56,78 M 32,54 L 80,54", "none", sw=0, stroke=WHITE, stroke_width=11, stroke_linecap="round"))
    s = icon("staff")
    s.add(person(56, 56, 1.25, TEAL), path("M 46,72 L 56,80 L 66,72", "none", sw=3),
          path("M 56,77 L 50,72 L 50,82 Z M 56,77 L 62,72 L 62,82 Z", RED, sw=2.5))
    s = icon("chef")
    s.add(person(56, 62, 1.1, WHITE))
    puff = [(38, 26, 12), (56, 18, 14), (74, 26, 12)]
    s.add([circle(x, y, r, WHITE, sw=S) for x, y, r in puff], [circle(x, y, r - 2.5, WHITE, sw=0) for x, y, r in puff])
    s.add(rect(32, 26, 48, 18, WHITE, rx=6, sw=S), path("M 48,92 L 56,84 L 64,92", RED, sw=3))
    s = icon("customer")
    s.add(person(56, 56, 1.25, ORANGE, hair="#3E2C27"))
    s = icon("walk_speed")
    s.add([line(6, y, 30, y, sw=0, stroke=TEAL, stroke_width=6, stroke_linecap="round") for y in (44, 60, 76)])
    s.add(path("M 34,34 C 34,26 46,24 50,30 L 58,46 C 70,48 92,56 100,66 C 106,74 104,86 94,86 L 36,86 "
               "C 30,86 28,80 28,74 Z", RED, sw=S))
    s.add(path("M 28,74 L 104,78 L 102,86 Q 100,92 94,92 L 34,92 Q 28,92 28,86 Z", WHITE, sw=S))
    s.add(path("M 54,50 L 62,44 M 60,56 L 68,50 M 66,62 L 74,56", "none", sw=3.5, color=WHITE))
    s = icon("cooking_time")
    s.add(rect(46, 6, 20, 12, GREY_D, rx=3, sw=S - 1), line(90, 26, 96, 20, sw=S + 2))
    s.add(clock_face(56, 62, 42, ORANGE, ORANGE_D))
    s.add(path("M 56,62 L 56,30 A 32 32 0 0 1 86,54 Z", ORANGE_L, sw=0, opacity=0.6),
          line(56, 62, 56, 34, sw=5), circle(56, 62, 4, OUTLINE, sw=0))
    s = icon("profit")
    s.add(fx.coin_shapes(42, 64, 32, sw=S), fx.coin_shapes(72, 44, 32, sw=S))
    s = icon("all_profit")
    s.add(fx.coin_shapes(32, 70, 24, sw=S - 1), fx.coin_shapes(80, 70, 24, sw=S - 1), fx.coin_shapes(56, 44, 28, sw=S))
    s.add(up_arrow(92, 26, 0.45))


def vault_icons():
    def v(name, c, cd):
        s = icon(f"vault_{name}")
        disc(s, c, cd)
        return s

    s = v("tip_jar", TEAL, TEAL_D)
    s.add(path("M 34,40 L 78,40 L 82,84 Q 82,92 74,92 L 38,92 Q 30,92 30,84 Z", GLASS, sw=S, fill_opacity=0.9))
    s.add(fx.coin_stack(46, 84, 2, rx=10, ry=4, step=6, sw=3), fx.coin_stack(66, 84, 3, rx=10, ry=4, step=6, sw=3))
    s.add(path("M 34,40 L 78,40 L 82,84 Q 82,92 74,92 L 38,92 Q 30,92 30,84 Z", "none", sw=S))
    s.add(rect(30, 30, 52, 12, WOOD, rx=4, sw=S - 1), rect(38, 50, 6, 26, WHITE, rx=3, sw=0, opacity=0.6))
    s = v("boost_multiplier", ORANGE, ORANGE_D)
    s.add(bolt(46, 58, 0.95), bolt(72, 52, 0.7, YELLOW_L))
    s = v("investor_gem", PURPLE, PURPLE_D)
    s.add(rect(22, 60, 44, 30, BROWN, rx=6, sw=S - 1), path("M 36,60 L 36,54 L 52,54 L 52,60", "none", sw=4),
          rect(40, 70, 8, 6, GOLD, rx=1.5, sw=2.5))
    s.add(fx.gem_shapes(72, 46, 24, sw=S - 1))
    s = v("offline_time", BLUE, BLUE_D)
    s.add(path("M 70,30 C 52,30 40,44 40,60 C 40,76 52,90 70,90 C 56,86 48,74 48,60 C 48,46 56,34 70,30 Z",
               YELLOW_L, sw=S - 1))
    s.add(fx.sparkle_shape(74, 48, 8, WHITE, sw=2.5), fx.sparkle_shape(82, 70, 6, WHITE, sw=2.5))
    s.add(path("M 58,46 L 66,46 L 58,54 L 66,54", "none", sw=0, stroke=BLUE_D, stroke_width=3))
    s = v("order_speed", GREEN, GREEN_D)
    s.add(rect(34, 30, 44, 58, WHITE, rx=6, sw=S - 1), rect(46, 24, 20, 12, GREY, rx=4, sw=3.5))
    s.add([line(42, y, 70, y, sw=3.5) for y in (48, 60, 72)])
    s.add([line(16 + dx, y, 28 + dx, y, sw=0, stroke=WHITE, stroke_width=5, stroke_linecap="round")
           for dx, y in ((0, 44), (-4, 58), (0, 72))])
    s = v("ad_boost_duration", RED, RED_D)
    s.add(rect(22, 34, 56, 42, PURPLE, rx=8, sw=S - 1), path("M 42,44 L 58,55 L 42,66 Z", WHITE, sw=3))
    s.add(clock_face(76, 72, 18, YELLOW, YELLOW_D))
    s = v("tip_amount", YELLOW, YELLOW_D)
    s.add(fx.coin_stack(40, 84, 3, rx=13, ry=5, step=7, sw=3.5), fx.coin_stack(68, 84, 5, rx=13, ry=5, step=7, sw=3.5))
    s.add(up_arrow(84, 32, 0.42))
    s = v("offline_earnings", NAVY, NAVY_D)
    s.add(path("M 56,26 L 86,40 L 86,86 L 26,86 L 26,40 Z", "#FBE6C4", sw=S - 1), rect(44, 58, 24, 28, WOOD, rx=3, sw=3.5))
    s.add(path("M 20,44 L 56,22 L 92,44", "none", sw=S + 2), path("M 20,44 L 56,22 L 92,44", "none", sw=0,
                                                                    stroke=RED, stroke_width=6, stroke_linecap="round",
                                                                    stroke_linejoin="round"))
    s.add(fx.coin_shapes(80, 76, 14, sw=3.5))
    s = v("customer_speed", PINK, PINK_D)
    s.add(person(62, 56, 0.85, ORANGE, hair="#3E2C27"))
    s.add([line(14 + dx, y, 30 + dx, y, sw=0, stroke=WHITE, stroke_width=5, stroke_linecap="round")
           for dx, y in ((4, 46), (0, 60), (4, 74))])
    s = v("investor_offer", GREEN_D, "#3C7A2A")
    s.add(path("M 18,60 C 26,48 40,46 50,52 L 64,52 C 72,52 72,62 64,62 L 52,62", "#F5C09A", sw=S - 1))
    s.add(path("M 94,60 C 86,48 72,46 62,52 L 48,58 C 42,62 46,70 54,68 L 70,64", "#DDA070", sw=S - 1))
    s.add(rect(8, 56, 16, 24, NAVY, rx=3, sw=S - 1), rect(88, 56, 16, 24, NAVY, rx=3, sw=S - 1))
    s.add(fx.sparkle_shape(56, 30, 10, YELLOW_L, sw=3))
    s = v("start_gold", GOLD_D, "#B8760F")
    s.add(path("M 30,50 L 82,50 L 86,88 Q 86,94 80,94 L 32,94 Q 26,94 26,88 Z", "#B5774C", sw=S - 1))
    s.add(fx.coin_shapes(44, 44, 14, sw=3.5), fx.coin_shapes(66, 40, 14, sw=3.5), fx.coin_shapes(56, 30, 14, sw=3.5))
    s.add(rect(24, 46, 64, 14, "#985F3A", rx=5, sw=S - 1), path("M 56,66 L 66,76 L 56,86 L 46,76 Z", GOLD, sw=3))


def shop_icons():
    sizes = {"small": [(56, 70, 3)], "medium": [(34, 72, 3), (78, 72, 3), (56, 62, 5)],
             "large": [(30, 74, 2), (56, 76, 3), (82, 74, 2), (44, 58, 4), (70, 58, 4), (56, 42, 5)]}
    for name, stacks in sizes.items():
        s = icon(f"gold_pack_{name}")
        if name == "large":
            s.add(path("M 12,86 C 12,60 30,44 56,44 C 82,44 100,60 100,86 Q 100,100 86,100 L 26,100 Q 12,100 12,86 Z",
                       "#B5774C", sw=S))
        big = name != "large"
        for x, y, n in stacks:
            s.add(fx.coin_stack(x, y + 16, n, rx=20 if big else 15, ry=8 if big else 6, step=8 if big else 7))
        if name == "small":
            s.add(fx.coin_shapes(76, 42, 20, sw=S - 1))
        s.add(fx.sparkle_shape(92, 22, 9, WHITE, sw=3))
    s = icon("free_gem")
    s.add(rect(14, 48, 84, 56, RED, rx=8, sw=S), rect(48, 48, 16, 56, YELLOW, sw=S - 1))
    s.add(rect(8, 36, 96, 22, RED_L, rx=6, sw=S), rect(46, 36, 20, 22, YELLOW, sw=S - 1))
    s.add(path("M 56,36 C 40,14 22,22 32,36 Z", YELLOW, sw=S - 1), path("M 56,36 C 72,14 90,22 80,36 Z", YELLOW, sw=S - 1))
    s.add(g(fx.gem_shapes(0, 0, 14, sw=3.5), "translate(80 78)"))


def extra_icons():
    s = icon("sound")
    s.add(path("M 14,42 L 34,42 L 58,20 L 58,92 L 34,70 L 14,70 Z", ORANGE, sw=S))
    s.add(path("M 70,38 C 80,46 80,66 70,74", "none", sw=S + 1), path("M 82,26 C 100,40 100,72 82,86", "none", sw=S + 1))
    s = icon("music")
    s.add(path("M 40,80 L 40,24 L 92,14 L 92,70", "none", sw=S + 5), path("M 40,24 L 92,14 L 92,28 L 40,38 Z", PURPLE, sw=S))
    s.add(ellipse(30, 82, 14, 11, PURPLE, sw=S), ellipse(82, 72, 14, 11, PURPLE, sw=S))
    s = icon("vibration")
    s.add(rect(36, 14, 40, 84, CHARCOAL, rx=9, sw=S), rect(42, 24, 28, 58, BLUE_L, rx=4, sw=3))
    s.add(path("M 24,36 L 16,46 L 24,56 L 16,66 L 24,76", "none", sw=S), path("M 88,36 L 96,46 L 88,56 L 96,66 L 88,76",
                                                                              "none", sw=S))
    s = icon("ad")
    s.add(rect(8, 26, 96, 72, PURPLE, rx=14, sw=S), rect(18, 36, 76, 52, "#3A3158", rx=8, sw=4),
          path("M 48,48 L 72,62 L 48,76 Z", WHITE, sw=4), line(40, 10, 54, 26, sw=S - 1), line(74, 10, 60, 26, sw=S - 1))
    s = icon("star")
    s.add(path(fx.star_path(56, 60, 50, 24), YELLOW_D, sw=0), path(fx.star_path(56, 56, 50, 24), YELLOW, sw=S),
          path(fx.star_path(53, 50, 26, 11), YELLOW_L, sw=0, opacity=0.8))


def build():
    base_icons()
    vault_icons()
    shop_icons()
    extra_icons()
