"""One cooking machine per dish, on a shared counter cabinet so the row reads as one kitchen; each
machine has one silhouette and one accent colour."""
from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, path, polygon, rect, shadow

W, H = 180, 190
TOP = 104  # y of the counter top the appliance stands on


def cabinet(s, accent, accent_d):
    s.add(shadow(90, 180, 84, 10))
    s.add(rect(12, TOP + 4, 156, 72, CREAM, rx=8, sw=SW), rect(12, TOP + 4, 156, 14, OUTLINE, sw=0, opacity=0.1))
    s.add(rect(24, TOP + 22, 62, 40, CREAM_L, rx=6, sw=3.5), rect(94, TOP + 22, 62, 40, CREAM_L, rx=6, sw=3.5))
    s.add(rect(46, TOP + 30, 18, 5, METAL_D, rx=2.5, sw=2.5), rect(116, TOP + 30, 18, 5, METAL_D, rx=2.5, sw=2.5))
    s.add(rect(12, TOP + 62, 156, 14, accent, sw=0), rect(12, TOP + 70, 156, 6, accent_d, sw=0))
    s.add(rect(12, TOP + 4, 156, 72, "none", rx=8, sw=SW))
    s.add(rect(6, TOP - 10, 168, 22, METAL, rx=8, sw=SW), rect(6, TOP + 2, 168, 10, METAL_D, rx=5, sw=0),
          rect(6, TOP - 10, 168, 22, "none", rx=8, sw=SW), rect(20, TOP - 6, 60, 4, WHITE, rx=2, sw=0, opacity=0.7))


def machine(name, accent, accent_d):
    s = Sprite("machines", f"machine_{name}", W, H, (0.5, 0.05))
    cabinet(s, accent, accent_d)
    return s


def body(x, y, w, h, c, cd, rx=12, shade=0.3):
    """A rounded appliance body with a flat shade down its right side."""
    return [rect(x, y, w, h, c, rx=rx, sw=0), rect(x + w * (1 - shade), y, w * shade, h, cd, rx=rx, sw=0),
            rect(x + w * (1 - shade), y, rx, h, cd, sw=0), rect(x, y, w, h, "none", rx=rx, sw=SW),
            rect(x + 8, y + 7, w * 0.3, 5, WHITE, rx=2.5, sw=0, opacity=0.4)]


def orange_juice():
    s = machine("orange_juice", ORANGE, ORANGE_D)
    s.add(body(38, 54, 72, 46, ORANGE, ORANGE_D))
    s.add(path("M 40,56 C 40,18 108,18 108,56 Z", GLASS, sw=SW, fill_opacity=0.9))
    s.add([circle(x, y, 11, ORANGE_L, sw=3.5) for x, y in ((58, 44), (80, 42), (70, 30), (92, 48))])
    s.add(path("M 52,36 C 58,28 66,26 72,26", "none", sw=0, stroke=WHITE, stroke_width=4, stroke_linecap="round",
               opacity=0.7))
    s.add(path("M 40,56 C 40,18 108,18 108,56 Z", "none", sw=SW), rect(36, 52, 76, 10, ORANGE_D, rx=4, sw=4))
    s.add(rect(64, 74, 20, 10, METAL, rx=3, sw=3.5), circle(74, 90, 3, ORANGE_L, sw=0))
    # jug
    s.add(path("M 120,62 L 150,62 L 148,100 Q 147,104 143,104 L 127,104 Q 123,104 122,100 Z", GLASS, sw=SW))
    s.add(path("M 123,76 L 148,76 L 148,100 Q 147,103 143,103 L 127,103 Q 123,103 123,100 Z", ORANGE, sw=0))
    s.add(path("M 120,62 L 150,62 L 148,100 Q 147,104 143,104 L 127,104 Q 123,104 122,100 Z", "none", sw=SW))
    s.add(path("M 150,68 C 162,68 162,90 148,90", "none", sw=SW))
    s.add(circle(30, 96, 9, ORANGE_L, sw=4), path("M 30,87 L 33,82", "none", sw=3, color=GREEN_D))


def soda():
    s = machine("soda", TEAL, TEAL_D)
    s.add(body(30, 22, 120, 80, TEAL, TEAL_D, rx=14))
    s.add(rect(40, 30, 100, 26, TEAL_L, rx=8, sw=4))
    s.add([circle(x, 43, 8, c, sw=3.5) for x, c in ((62, RED), (90, ORANGE), (118, GREEN))])
    s.add([rect(x - 6, 60, 12, 14, METAL, rx=3, sw=3.5) for x in (62, 90, 118)])
    s.add([rect(x - 3, 74, 6, 6, METAL_D, rx=2, sw=2.5) for x in (62, 90, 118)])
    s.add(rect(42, 90, 96, 8, METAL_D, rx=3, sw=3.5))
    # a cup under the middle nozzle
    s.add(path("M 80,76 L 100,76 L 97,96 L 83,96 Z", WHITE, sw=4), rect(80, 82, 20, 6, RED, sw=0),
          path("M 80,76 L 100,76 L 97,96 L 83,96 Z", "none", sw=4))
    s.add([circle(x, y, r, WHITE, sw=2.5, fill_opacity=0.6) for x, y, r in ((156, 40, 5), (162, 26, 3.5), (152, 16, 2.5))])


def hot_dog():
    s = machine("hot_dog", RED, RED_D)
    s.add(body(24, 60, 132, 42, RED, RED_D, rx=10))
    s.add(rect(34, 66, 112, 24, CHARCOAL, rx=6, sw=4))
    for i, y in enumerate((70, 78)):
        s.add([rect(38 + j * 26 + (i * 13), y, 24, 9, "#D9663E", rx=4.5, sw=3) for j in range(4 - i)])
    # sneeze guard and the bun tray
    s.add(path("M 30,62 L 44,34 L 136,34 L 150,62", GLASS, sw=SW, fill_opacity=0.55))
    s.add(path("M 52,40 L 70,40", "none", sw=0, stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.8))
    s.add(rect(40, 28, 100, 10, METAL, rx=4, sw=4))
    s.add([circle(x, 94, 3.5, c, sw=2) for x, c in ((130, YELLOW), (142, GREEN_L))])
    # sauce bottles
    s.add(rect(10, 70, 16, 34, YELLOW, rx=5, sw=4), path("M 14,70 L 18,58 L 22,70 Z", YELLOW_D, sw=3.5))
    s.add(rect(154, 70, 16, 34, RED, rx=5, sw=4), path("M 158,70 L 162,58 L 166,70 Z", RED_D, sw=3.5))


def fries():
    s = machine("fries", YELLOW, YELLOW_D)
    s.add(body(30, 48, 120, 54, METAL, METAL_D, rx=10))
    s.add(rect(38, 44, 104, 14, CHARCOAL, rx=6, sw=4), rect(44, 47, 92, 6, "#E0A21E", rx=3, sw=0))
    s.add(rect(40, 66, 100, 26, YELLOW, rx=6, sw=4), circle(60, 79, 6, WHITE, sw=3), circle(120, 79, 6, RED, sw=3))
    s.add(rect(76, 72, 28, 14, YELLOW_D, rx=3, sw=3))
    # basket lifted out, full of fries
    s.add(path("M 64,18 L 116,18 L 110,44 L 70,44 Z", METAL_L, sw=SW))
    s.add([rect(68 + i * 8, 8 + (i % 3) * 3, 6, 20, YELLOW_L, rx=2, sw=2.5) for i in range(6)])
    s.add(path("M 64,18 L 116,18 L 110,44 L 70,44 Z", "none", sw=SW))
    s.add([line(72 + i * 9, 22, 73 + i * 8, 42, sw=2, stroke_opacity=0.4) for i in range(5)])
    s.add(path("M 116,24 L 146,14", "none", sw=6), rect(140, 7, 20, 12, RED, rx=4, sw=4))


def wrap():
    s = machine("wrap", GREEN, GREEN_D)
    s.add(body(24, 70, 132, 32, GREEN, GREEN_D, rx=10))
    s.add(rect(20, 58, 140, 18, CHARCOAL, rx=6, sw=SW), rect(28, 61, 124, 6, CHARCOAL_D, rx=3, sw=0))
    s.add([circle(x, 86, 5, CREAM, sw=3) for x in (44, 60)])
    # tortilla on the plate, filling
    s.add(ellipse(80, 60, 40, 12, "#F3D58F", sw=4), ellipse(80, 58, 26, 7, "#E9B65E", sw=0, opacity=0.5))
    s.add(path("M 62,58 C 68,52 76,56 80,52 C 86,56 94,52 100,58", "none", sw=0, stroke=GREEN_L, stroke_width=6,
               stroke_linecap="round"), circle(72, 58, 3.5, RED, sw=2), circle(90, 57, 3.5, RED, sw=2))
    # stack of tortillas and a bowl of greens
    s.add(ellipse(140, 56, 20, 7, "#F3D58F", sw=4), ellipse(140, 50, 20, 7, "#F3D58F", sw=4),
          ellipse(140, 44, 20, 7, "#F7E0A8", sw=4))
    s.add(path("M 24,40 L 52,40 Q 50,56 38,56 Q 26,56 24,40 Z", WHITE, sw=4))
    s.add([circle(x, y, 6, c, sw=3) for x, y, c in ((32, 38, GREEN_L), (42, 36, GREEN), (38, 32, RED))])


def milk_shake():
    s = machine("milk_shake", PINK, PINK_D)
    s.add(body(56, 78, 76, 24, PINK, PINK_D, rx=8))
    s.add(body(104, 14, 28, 70, PINK, PINK_D, rx=10, shade=0.4))
    s.add(body(44, 10, 90, 26, PINK, PINK_D, rx=12))
    s.add(circle(60, 22, 5, WHITE, sw=3), circle(76, 22, 5, PINK_L, sw=3))
    s.add(rect(74, 36, 6, 26, METAL_D, sw=3.5))
    s.add(path("M 62,48 L 92,48 L 88,82 Q 87,86 83,86 L 71,86 Q 67,86 66,82 Z", METAL, sw=SW))
    s.add(path("M 82,48 L 92,48 L 88,82 Q 87,86 83,86 L 80,86 Z", METAL_D, sw=0))
    s.add(path("M 62,48 L 92,48 L 88,82 Q 87,86 83,86 L 71,86 Q 67,86 66,82 Z", "none", sw=SW))
    s.add(path("M 64,48 C 66,40 88,40 90,48 Z", PINK_L, sw=3.5))
    # a finished shake beside it
    s.add(path("M 18,64 L 44,64 L 40,100 L 22,100 Z", PINK_L, sw=4), path("M 16,64 C 16,52 46,52 46,64 Z", WHITE, sw=4),
          circle(31, 50, 5, RED, sw=3), line(36, 56, 44, 34, sw=4, color=RED))


def coffee():
    s = machine("coffee", DARKWOOD, DARKWOOD_D)
    s.add(body(26, 26, 128, 76, "#B86B3E", "#95532C", rx=14))
    s.add(rect(36, 34, 108, 10, METAL, rx=4, sw=3.5))
    s.add(circle(90, 56, 12, CREAM, sw=4), line(90, 56, 96, 50, sw=3), circle(90, 56, 2, OUTLINE, sw=0))
    s.add([rect(x - 12, 66, 24, 10, METAL, rx=3, sw=3.5) for x in (54, 126)])
    s.add([rect(x - 4, 76, 8, 6, METAL_D, sw=2.5) for x in (54, 126)])
    s.add([path(f"M {x - 9},86 L {x + 9},86 L {x + 7},100 L {x - 7},100 Z", WHITE, sw=3.5) for x in (54, 126)])
    s.add(rect(34, 98, 112, 6, METAL_D, rx=3, sw=3))
    s.add(path("M 150,56 C 162,60 162,80 156,92", "none", sw=4.5), circle(156, 92, 3, METAL, sw=2.5))
    # cups on the top warmer
    s.add([rect(x, 10, 18, 16, WHITE, rx=4, sw=3.5) for x in (44, 66, 88)])


def mufins():
    s = machine("mufins", PURPLE, PURPLE_D)
    s.add(body(28, 28, 124, 74, PURPLE, PURPLE_D, rx=12))
    s.add(rect(40, 40, 84, 50, CHARCOAL, rx=8, sw=4), rect(46, 46, 72, 38, "#F7B75E", rx=5, sw=3, fill_opacity=0.9))
    s.add([path(f"M {x - 10},80 L {x + 10},80 L {x + 8},70 L {x - 8},70 Z", PURPLE_L, sw=2.5) for x in (62, 82, 102)])
    s.add([path(f"M {x - 10},71 C {x - 12},58 {x + 12},58 {x + 10},71 Z", "#C58B54", sw=2.5) for x in (62, 82, 102)])
    s.add([circle(x, 64, 2.2, PURPLE_D, sw=0) for x in (60, 84, 100)])
    s.add(polygon([(52, 80), (72, 48), (80, 48), (60, 80)], WHITE, sw=0, opacity=0.25))
    s.add(rect(40, 40, 84, 50, "none", rx=8, sw=4))
    s.add([circle(138, y, 6, CREAM, sw=3.5) for y in (50, 70)], rect(46, 92, 72, 5, METAL_D, rx=2.5, sw=2.5))
    # a muffin on top
    s.add(path("M 78,28 L 102,28 L 99,16 L 81,16 Z", PURPLE_L, sw=3.5),
          path("M 79,17 C 76,0 104,0 101,17 Z", "#C58B54", sw=3.5), circle(94, 8, 2.5, PURPLE_D, sw=0))


def cheese_cake():
    s = machine("cheese_cake", BLUE_L, BLUE)
    s.add(body(26, 86, 128, 16, WHITE, WHITE_D, rx=6))
    s.add(path("M 30,88 L 30,36 C 30,18 150,18 150,36 L 150,88 Z", GLASS, sw=SW, fill_opacity=0.75))
    # whole cake with a slice cut
    s.add(path("M 50,80 L 50,60 C 50,50 110,50 110,60 L 110,80 C 110,88 50,88 50,80 Z", "#FBE3A6", sw=4))
    s.add(path("M 50,60 C 50,50 110,50 110,60 C 110,68 50,68 50,60 Z", PINK, sw=4))
    s.add([circle(x, 58, 4, RED, sw=2.5) for x in (64, 80, 96)])
    s.add(path("M 50,80 C 50,88 110,88 110,80 L 110,76 C 110,84 50,84 50,76 Z", "#E0B777", sw=0))
    s.add(path("M 116,80 L 116,66 L 140,60 L 140,76 Z", "#FBE3A6", sw=3.5), path("M 116,66 L 140,60 L 134,56 L 116,62 Z",
                                                                                 PINK, sw=3))
    s.add(polygon([(40, 80), (62, 30), (74, 30), (52, 80)], WHITE, sw=0, opacity=0.35))
    s.add(path("M 30,88 L 30,36 C 30,18 150,18 150,36 L 150,88 Z", "none", sw=SW))
    s.add(rect(78, 14, 24, 8, BLUE, rx=4, sw=3.5))


def sandwich():
    s = machine("sandwich", BLUE, BLUE_D)
    s.add(body(30, 72, 120, 30, BLUE, BLUE_D, rx=8))
    s.add(rect(36, 64, 108, 12, CHARCOAL, rx=4, sw=4))
    # the sandwich sticking out between the plates
    s.add(rect(44, 56, 92, 12, "#E9B65E", rx=5, sw=3.5), rect(40, 52, 100, 6, GREEN_L, rx=3, sw=3))
    s.add(path("M 30,54 L 36,30 L 144,30 L 150,54 Z", BLUE, sw=SW), path("M 110,30 L 144,30 L 150,54 L 116,54 Z",
                                                                       BLUE_D, sw=0))
    s.add(path("M 30,54 L 36,30 L 144,30 L 150,54 Z", "none", sw=SW))
    s.add([line(48 + i * 17, 36, 46 + i * 17, 50, sw=3, color=BLUE_D) for i in range(6)])
    s.add(rect(64, 16, 52, 12, RED, rx=6, sw=4), rect(72, 22, 8, 10, METAL_D, sw=3), rect(100, 22, 8, 10, METAL_D, sw=3))
    s.add(circle(132, 86, 4, GREEN_L, sw=2.5), circle(46, 86, 4, RED, sw=2.5))
    # bread loaf beside
    s.add(path("M 152,100 L 152,80 C 152,66 176,66 176,80 L 176,100 Z", "#E9B65E", sw=4))


def burger():
    s = machine("burger", CHARCOAL, CHARCOAL_D)
    s.add(body(22, 66, 136, 36, CHARCOAL, CHARCOAL_D, rx=10))
    s.add([rect(36 + i * 26, 76, 16, 16, "#F58C3A", rx=4, sw=3) for i in range(4)])
    s.add(rect(18, 56, 144, 14, METAL_D, rx=5, sw=4), rect(24, 58, 132, 4, CHARCOAL_D, rx=2, sw=0))
    # patties
    s.add([ellipse(x, 52, 16, 6, BROWN, sw=4) for x in (52, 90, 128)])
    s.add([line(x - 8, 51, x + 8, 51, sw=2, color=BROWN_D) for x in (52, 90, 128)])
    # the hood
    s.add(rect(30, 8, 120, 16, RED, rx=7, sw=SW), rect(30, 16, 120, 8, RED_D, rx=4, sw=0),
          rect(30, 8, 120, 16, "none", rx=7, sw=SW))
    s.add(line(40, 24, 34, 56, sw=4), line(140, 24, 146, 56, sw=4))
    s.add([path(f"M {x},40 C {x - 4},34 {x + 4},30 {x},24", "none", sw=0, stroke=WHITE, stroke_width=3,
                stroke_linecap="round", opacity=0.6) for x in (70, 110)])


def nuggets():
    s = machine("nuggets", NAVY, NAVY_D)
    s.add(body(28, 36, 124, 66, NAVY, NAVY_D, rx=12))
    s.add(rect(38, 46, 104, 44, "#FFE3A0", rx=6, sw=4))
    s.add([rect(44 + i * 34, 60, 28, 24, RED, rx=3, sw=3) for i in range(3)])
    for i in range(3):
        x = 58 + i * 34
        s.add([ellipse(x + dx, 58 + dy, 7, 5.5, "#E9A94A", sw=2.5) for dx, dy in ((-6, 0), (6, 0), (0, -6))])
    s.add(polygon([(48, 88), (66, 48), (76, 48), (58, 88)], WHITE, sw=0, opacity=0.3))
    s.add(rect(38, 46, 104, 44, "none", rx=6, sw=4))
    # heat lamp
    s.add(rect(40, 20, 100, 14, ORANGE, rx=6, sw=SW), rect(48, 30, 84, 4, YELLOW_L, rx=2, sw=0))
    s.add(line(48, 34, 48, 40, sw=4), line(132, 34, 132, 40, sw=4))


def pizza():
    s = Sprite("machines", "machine_pizza", W, H, (0.5, 0.05))
    s.add(shadow(90, 180, 84, 10))
    # brick base and dome, its own silhouette
    s.add(rect(14, 100, 152, 80, "#C8694A", rx=8, sw=SW))
    for r, y in enumerate(range(104, 176, 18)):
        off = 0 if r % 2 else 19
        for x in range(14 - off, 166, 38):
            s.add(rect(max(x + 2, 16), y + 2, min(34, 164 - max(x + 2, 16)), 14, "#D9825F", rx=3, sw=0))
    s.add(rect(14, 100, 152, 80, "none", rx=8, sw=SW))
    s.add(rect(74, 10, 32, 44, CHARCOAL, rx=4, sw=SW), rect(70, 6, 40, 12, CHARCOAL_D, rx=4, sw=4))
    s.add(path("M 18,104 C 18,26 162,26 162,104 Z", "#D9825F", sw=SW))
    s.add(path("M 120,40 C 146,54 162,74 162,104 L 130,104 C 132,80 128,58 120,40 Z", "#B9583C", sw=0))
    s.add(path("M 18,104 C 18,26 162,26 162,104 Z", "none", sw=SW))
    s.add([path(d, "none", sw=3, stroke_opacity=0.35) for d in ("M 40,60 L 52,66", "M 80,44 L 96,44", "M 130,62 L 140,70")])
    s.add(path("M 54,104 L 54,84 C 54,58 126,58 126,84 L 126,104 Z", CHARCOAL_D, sw=SW))
    s.add(path("M 64,104 C 64,90 72,88 76,80 C 80,90 84,84 90,74 C 96,86 102,86 104,80 C 110,88 116,92 116,104 Z",
               ORANGE, sw=3.5))
    s.add(path("M 76,104 C 76,96 82,94 84,88 C 88,94 92,92 94,88 C 98,96 102,98 102,104 Z", YELLOW, sw=0))
    s.add(rect(40, 100, 100, 10, METAL, rx=4, sw=4))
    s.add(circle(150, 122, 7, GREEN, sw=3.5), circle(28, 122, 7, GREEN, sw=3.5))
    # the peel leaning on it
    s.add(line(154, 40, 164, 150, sw=6, color=WOOD_D), ellipse(164, 156, 10, 16, WOOD, sw=4))


def locked():
    s = Sprite("machines", "machine_locked", W, H, (0.5, 0.05))
    s.add(shadow(90, 180, 84, 10))
    s.add(path("M 14,178 L 20,40 C 22,20 158,20 160,40 L 166,178 Z", GREY, sw=SW))
    s.add(path("M 120,26 C 150,30 158,34 160,40 L 166,178 L 130,178 C 134,120 130,60 120,26 Z", GREY_D, sw=0))
    s.add(path("M 14,178 L 20,40 C 22,20 158,20 160,40 L 166,178 Z", "none", sw=SW))
    s.add([path(d, "none", sw=3, stroke_opacity=0.35) for d in
           ("M 50,34 C 46,80 44,130 40,176", "M 96,30 C 100,80 98,130 100,176", "M 140,36 C 146,80 150,130 152,176")])
    s.add(path("M 14,178 C 40,168 60,180 90,172 C 120,164 140,180 166,178", "none", sw=4))
    # padlock
    s.add(path("M 74,96 L 74,80 C 74,62 106,62 106,80 L 106,96", "none", sw=12, color=OUTLINE))
    s.add(path("M 74,96 L 74,80 C 74,62 106,62 106,80 L 106,96", "none", sw=0, stroke=METAL, stroke_width=5))
    s.add(rect(64, 92, 52, 44, GOLD, rx=8, sw=SW), rect(98, 92, 18, 44, GOLD_D, rx=6, sw=0),
          rect(64, 92, 52, 44, "none", rx=8, sw=SW), circle(90, 110, 6, OUTLINE, sw=0),
          rect(87, 112, 6, 12, OUTLINE, rx=2, sw=0))


def build():
    for f in (orange_juice, soda, hot_dog, fries, wrap, milk_shake, coffee, mufins, cheese_cake, sandwich, burger,
              nuggets, pizza, locked):
        f()
