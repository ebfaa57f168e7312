"""The thirteen dishes (about 90 px, one silhouette and one accent each) and the plate they are
carried on."""
from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, path, polygon, rect

S = SW_SMALL


def dish(name):
    return Sprite("dishes", f"dish_{name}", 100, 100, (0.5, 0.5))


def ground(s, w=36):
    s.add(ellipse(50, 90, w, 6, OUTLINE, sw=0, opacity=0.2))


def orange_juice():
    s = dish("orange_juice")
    ground(s, 26)
    s.add(line(60, 8, 52, 44, sw=7), line(60, 8, 52, 44, sw=0, stroke=RED, stroke_width=3))
    s.add(path("M 28,28 L 72,28 L 66,86 Q 65,91 60,91 L 40,91 Q 35,91 34,86 Z", GLASS, sw=S))
    s.add(path("M 30,42 L 70,42 L 66,86 Q 65,90 60,90 L 40,90 Q 35,90 34,86 Z", ORANGE, sw=0))
    s.add(path("M 56,42 L 70,42 L 66,86 Q 65,90 60,90 L 54,90 Z", ORANGE_D, sw=0))
    s.add(rect(38, 48, 6, 30, WHITE, rx=3, sw=0, opacity=0.45))
    s.add(path("M 28,28 L 72,28 L 66,86 Q 65,91 60,91 L 40,91 Q 35,91 34,86 Z", "none", sw=S))
    s.add(line(30, 42, 70, 42, sw=3))
    s.add(circle(72, 30, 15, ORANGE_L, sw=S), circle(72, 30, 10, YELLOW_L, sw=0),
          path("M 72,30 L 72,20 M 72,30 L 81,26 M 72,30 L 81,35 M 72,30 L 72,40 M 72,30 L 63,35 M 72,30 L 63,26",
               "none", sw=2, color=ORANGE))


def soda():
    s = dish("soda")
    ground(s, 24)
    s.add(line(58, 4, 54, 24, sw=7), line(58, 4, 54, 24, sw=0, stroke=WHITE, stroke_width=3))
    s.add(path("M 28,30 L 72,30 L 66,88 Q 65,92 60,92 L 40,92 Q 35,92 34,88 Z", RED, sw=0))
    s.add(path("M 54,30 L 72,30 L 66,88 Q 65,92 60,92 L 52,92 Z", RED_D, sw=0))
    s.add(path("M 31,50 L 69,50 L 67,68 L 33,68 Z", WHITE, sw=0))
    s.add(path("M 40,60 C 44,54 48,64 52,58 C 56,52 60,62 62,58", "none", sw=3, color=RED))
    s.add(path("M 28,30 L 72,30 L 66,88 Q 65,92 60,92 L 40,92 Q 35,92 34,88 Z", "none", sw=S))
    s.add(rect(24, 20, 52, 14, WHITE, rx=6, sw=S), rect(40, 14, 20, 8, WHITE_D, rx=3, sw=3.5))
    s.add(rect(36, 36, 5, 12, WHITE, rx=2.5, sw=0, opacity=0.5))


def hot_dog():
    s = dish("hot_dog")
    ground(s, 40)
    s.add(path("M 10,56 C 10,44 90,44 90,56 C 92,74 78,80 50,80 C 22,80 8,74 10,56 Z", "#EDB35E", sw=S))
    s.add(path("M 12,64 C 14,76 26,80 50,80 C 74,80 88,76 88,64 C 80,72 66,74 50,74 C 34,74 20,72 12,64 Z",
               "#D39445", sw=0))
    s.add(path("M 10,56 C 10,44 90,44 90,56 C 92,74 78,80 50,80 C 22,80 8,74 10,56 Z", "none", sw=S))
    s.add(rect(4, 42, 92, 20, "#D9663E", rx=10, sw=S), rect(10, 54, 80, 6, "#B94E2C", rx=3, sw=0))
    s.add(path("M 14,50 L 22,44 L 30,52 L 38,44 L 46,52 L 54,44 L 62,52 L 70,44 L 78,52 L 86,46", "none",
               sw=0, stroke=YELLOW, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    s.add(path("M 10,46 C 10,30 90,30 90,46 C 80,40 20,40 10,46 Z", "#F3C677", sw=S))
    s.add(rect(24, 36, 18, 4, WHITE, rx=2, sw=0, opacity=0.5))


def fries():
    s = dish("fries")
    ground(s, 28)
    heights = [(30, 14, -8), (38, 8, -3), (46, 4, 0), (54, 6, 3), (62, 10, 7), (42, 18, -4), (58, 16, 5)]
    for x, top, rot in heights:
        s.add(g([rect(-4.5, 0, 9, 50, YELLOW_L, rx=2, sw=3.5), rect(1, 0, 3.5, 50, YELLOW, sw=0)],
                f"translate({x} {top}) rotate({rot})"))
    s.add(path("M 22,40 L 78,40 L 70,90 Q 69,93 65,93 L 35,93 Q 31,93 30,90 Z", RED, sw=0))
    s.add(path("M 58,40 L 78,40 L 70,90 Q 69,93 65,93 L 58,93 Z", RED_D, sw=0))
    s.add(path("M 22,40 L 78,40 L 70,90 Q 69,93 65,93 L 35,93 Q 31,93 30,90 Z", "none", sw=S))
    s.add(path("M 22,40 C 36,50 64,50 78,40", "none", sw=3))
    s.add(circle(50, 68, 10, YELLOW, sw=3.5))


def wrap():
    s = dish("wrap")
    ground(s, 36)
    s.add(g([path("M -16,-36 L 16,-36 L 18,34 C 18,40 -18,40 -18,34 Z", "#F3D58F", sw=S),
             path("M 6,-36 L 16,-36 L 18,34 C 18,38 10,40 6,40 Z", "#E0B56A", sw=0),
             path("M -16,-36 L 16,-36 L 18,34 C 18,40 -18,40 -18,34 Z", "none", sw=S),
             path("M -18,6 L 18,6 L 18,34 C 18,40 -18,40 -18,34 Z", GREEN, sw=S),
             path("M -18,14 L 18,14", "none", sw=2.5, color=GREEN_D),
             ellipse(0, -36, 16, 8, "#F3D58F", sw=S),
             ellipse(0, -36, 11, 5, GREEN_L, sw=0),
             circle(-4, -37, 3.5, RED, sw=2), circle(5, -35, 3, ORANGE, sw=2), circle(2, -39, 2.5, "#B06A3C", sw=0)],
            "translate(40 54) rotate(-18)"))
    s.add(g([path("M -12,-30 L 12,-30 L 14,30 C 14,34 -14,34 -14,30 Z", "#F3D58F", sw=S),
             path("M -14,2 L 14,2 L 14,30 C 14,34 -14,34 -14,30 Z", GREEN, sw=S),
             ellipse(0, -30, 12, 6, "#F3D58F", sw=S), ellipse(0, -30, 8, 3.5, RED, sw=0)],
            "translate(70 60) rotate(14)"))


def milk_shake():
    s = dish("milk_shake")
    ground(s, 22)
    s.add(line(62, 6, 54, 30, sw=7), line(62, 6, 54, 30, sw=0, stroke=PINK_D, stroke_width=3))
    s.add(path("M 30,40 L 70,40 L 62,84 L 38,84 Z", PINK_L, sw=0),
          path("M 56,40 L 70,40 L 62,84 L 54,84 Z", PINK, sw=0))
    s.add(rect(36, 48, 5, 28, WHITE, rx=2.5, sw=0, opacity=0.55))
    s.add(path("M 30,40 L 70,40 L 62,84 L 38,84 Z", "none", sw=S))
    s.add(path("M 38,84 L 62,84 L 58,92 L 42,92 Z", PINK_D, sw=S))
    s.add(path("M 26,42 C 20,30 34,22 40,26 C 42,14 60,14 62,24 C 70,20 82,30 74,42 Z", WHITE, sw=S))
    s.add(path("M 60,26 C 68,24 74,32 70,40 L 62,40 Z", WHITE_D, sw=0))
    s.add(circle(50, 18, 7, RED, sw=S), path("M 50,11 C 52,4 58,2 62,2", "none", sw=3),
          circle(48, 16, 2, WHITE, sw=0, opacity=0.7))


def coffee():
    s = dish("coffee")
    s.add(ellipse(50, 78, 42, 12, WHITE, sw=S), ellipse(50, 76, 26, 6, WHITE_D, sw=0))
    s.add(path("M 72,50 C 90,48 90,72 70,70", "none", sw=8), path("M 72,50 C 90,48 90,72 70,70", "none", sw=0,
                                                                    stroke=WHITE, stroke_width=3.5))
    s.add(path("M 22,42 L 78,42 L 74,70 C 72,80 28,80 26,70 Z", WHITE, sw=0),
          path("M 60,42 L 78,42 L 74,70 C 73,76 66,79 60,79 Z", WHITE_D, sw=0),
          path("M 22,42 L 78,42 L 74,70 C 72,80 28,80 26,70 Z", "none", sw=S))
    s.add(ellipse(50, 42, 28, 8, "#8A5433", sw=S), ellipse(50, 42, 12, 4, CREAM, sw=0))
    s.add(rect(30, 54, 40, 8, TEAL, sw=0))
    s.add([path(f"M {x},30 C {x - 6},22 {x + 6},18 {x},8", "none", sw=0, stroke=WHITE, stroke_width=4,
                stroke_linecap="round", opacity=0.9) for x in (40, 58)])
    s.add([path(f"M {x},30 C {x - 6},22 {x + 6},18 {x},8", "none", sw=0, stroke=OUTLINE, stroke_width=1.5,
                stroke_linecap="round", opacity=0.3) for x in (40, 58)])


def mufins():
    s = dish("mufins")
    ground(s, 28)
    s.add(path("M 24,52 L 76,52 L 68,90 L 32,90 Z", PURPLE_L, sw=0), path("M 58,52 L 76,52 L 68,90 L 58,90 Z", PURPLE, sw=0))
    s.add([line(x, 54, x + (x - 50) * 0.15, 88, sw=2.5, color=PURPLE_D) for x in (34, 42, 50, 58, 66)])
    s.add(path("M 24,52 L 76,52 L 68,90 L 32,90 Z", "none", sw=S))
    s.add(path("M 20,54 C 10,44 20,24 36,26 C 40,12 60,12 64,26 C 80,24 90,44 80,54 Z", "#C98A50", sw=S))
    s.add(path("M 64,28 C 78,28 86,42 80,54 L 66,54 C 70,46 70,36 64,28 Z", "#A86E38", sw=0))
    s.add(path("M 20,54 C 10,44 20,24 36,26 C 40,12 60,12 64,26 C 80,24 90,44 80,54 Z", "none", sw=S))
    s.add([circle(x, y, 4.5, PURPLE_D, sw=2.5) for x, y in ((36, 38), (52, 28), (62, 42), (44, 46), (70, 36))])
    s.add(ellipse(38, 28, 7, 3, WHITE, sw=0, opacity=0.35))


def cheese_cake():
    s = dish("cheese_cake")
    ground(s, 40)
    # a wedge: front face, its crust, then the top with the strawberry topping
    s.add(path("M 10,60 L 90,50 L 90,78 L 10,86 Z", "#FBE3A6", sw=0))
    s.add(path("M 60,54 L 90,50 L 90,78 L 60,81 Z", "#EFCB80", sw=0))
    s.add(path("M 10,78 L 90,70 L 90,78 L 10,86 Z", "#C98A50", sw=0))
    s.add(path("M 10,60 L 90,50 L 90,78 L 10,86 Z", "none", sw=S))
    s.add(path("M 10,60 L 72,22 C 84,28 90,38 90,50 Z", "#FFF1C8", sw=S))
    s.add(path("M 20,57 L 71,27 C 80,32 85,40 86,48 Z", PINK, sw=3.5))
    s.add(path("M 20,57 C 30,60 34,54 42,58 C 48,54 56,60 62,54 C 70,56 78,50 86,48 Z", PINK_D, sw=0))
    s.add(path("M 90,50 C 90,38 84,28 72,22 L 74,20 C 88,26 94,38 93,52 Z", "#C98A50", sw=3))
    s.add(path("M 58,30 C 52,16 68,10 74,20 C 78,28 70,40 64,40 C 60,40 58,36 58,30 Z", RED, sw=S))
    s.add(path("M 62,20 L 64,12 L 70,16", "none", sw=3, color=GREEN_D), circle(63, 27, 1.5, YELLOW_L, sw=0),
          circle(69, 31, 1.5, YELLOW_L, sw=0))


def sandwich():
    s = dish("sandwich")
    ground(s, 40)
    s.add(path("M 8,72 L 60,88 L 92,58 L 40,44 Z", "#F3D58F", sw=S))
    s.add(path("M 8,72 L 60,88 L 60,80 L 8,64 Z", "#E9B65E", sw=S))
    s.add(path("M 60,88 L 92,58 L 92,50 L 60,80 Z", "#D39445", sw=S))
    s.add(path("M 6,64 L 60,80 L 94,50 C 90,46 86,50 82,46 C 78,50 72,44 68,46 L 40,38 C 30,44 20,42 6,58 Z",
               GREEN, sw=S))
    s.add(path("M 8,60 L 60,76 L 92,48 L 60,72 Z", RED, sw=3))
    s.add(path("M 8,58 L 60,72 L 92,46 L 44,32 Z", "#F6C452", sw=S))
    s.add(path("M 8,52 L 60,66 L 92,40 L 40,28 Z", "#F3D58F", sw=S))
    s.add(path("M 8,52 L 60,66 L 60,58 L 8,44 Z", "#E9B65E", sw=S), path("M 60,66 L 92,40 L 92,32 L 60,58 Z",
                                                                         "#D39445", sw=S))
    s.add(path("M 8,44 L 60,58 L 92,32 L 40,20 Z", "#F7E0A8", sw=S))
    s.add(path("M 20,40 L 44,26", "none", sw=0, stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.5))


def burger():
    s = dish("burger")
    ground(s, 38)
    s.add(path("M 14,70 L 86,70 C 86,84 76,88 50,88 C 24,88 14,84 14,70 Z", "#E9A85A", sw=S))
    s.add(rect(10, 56, 80, 16, BROWN, rx=8, sw=S), rect(14, 64, 72, 6, BROWN_D, rx=3, sw=0))
    s.add(path("M 10,58 L 90,58 L 84,64 L 76,58 L 68,66 L 60,58 L 50,66 L 40,58 L 32,66 L 24,58 L 16,64 Z",
               YELLOW, sw=3.5))
    s.add(path("M 8,54 C 14,46 22,56 30,50 C 38,44 46,56 54,50 C 62,44 70,56 78,50 C 84,46 90,50 92,54 "
               "C 80,60 20,60 8,54 Z", GREEN, sw=S))
    s.add(rect(18, 46, 64, 8, RED, rx=4, sw=3.5))
    s.add(path("M 12,48 C 12,22 32,12 50,12 C 68,12 88,22 88,48 Z", "#F0A95A", sw=S))
    s.add(path("M 64,16 C 80,22 88,32 88,48 L 72,48 C 74,36 70,24 64,16 Z", "#D88C3E", sw=0))
    s.add(path("M 12,48 C 12,22 32,12 50,12 C 68,12 88,22 88,48 Z", "none", sw=S))
    s.add([ellipse(x, y, 3, 1.8, CREAM_L, sw=0) for x, y in ((30, 30), (44, 22), (58, 26), (70, 34), (38, 38), (56, 38))])
    s.add(path("M 24,30 C 28,22 34,18 40,17", "none", sw=0, stroke=WHITE, stroke_width=4, stroke_linecap="round",
               opacity=0.45))


def nuggets():
    s = dish("nuggets")
    s.add(ellipse(50, 78, 44, 14, WHITE, sw=S), ellipse(50, 76, 30, 8, WHITE_D, sw=0))
    pieces = [(30, 62, -10), (52, 66, 12), (70, 58, -4), (42, 48, 20), (62, 44, -16)]
    for x, y, r in pieces:
        s.add(g([path("M -14,-2 C -16,-12 -4,-14 2,-12 C 12,-14 16,-6 14,2 C 14,10 4,12 -2,11 C -12,12 -14,6 -14,-2 Z",
                      "#E9A94A", sw=S),
                 path("M 6,-12 C 12,-12 16,-6 14,2 C 14,8 8,11 4,11 C 10,4 10,-6 6,-12 Z", "#C98530", sw=0),
                 circle(-5, -4, 1.5, "#F7D08A", sw=0), circle(3, 2, 1.3, "#F7D08A", sw=0)],
                f"translate({x} {y}) rotate({r})"))
    s.add(ellipse(82, 74, 12, 6, RED_D, sw=S), ellipse(82, 72, 9, 3.5, RED, sw=0))


def pizza():
    s = dish("pizza")
    ground(s, 34)
    s.add(path("M 50,94 L 10,22 C 34,8 66,8 90,22 Z", "#F6C452", sw=S))
    s.add(path("M 50,94 L 72,54 C 64,52 58,54 54,60 Z", "#E9A83A", sw=0, opacity=0.6))
    s.add(path("M 50,94 L 10,22 C 34,8 66,8 90,22 Z", "none", sw=S))
    s.add(path("M 6,22 C 30,4 70,4 94,22 C 94,32 88,30 84,30 C 62,20 38,20 16,30 C 12,30 6,32 6,22 Z", "#D9863E", sw=S))
    s.add(path("M 30,34 C 32,46 26,50 30,58", "none", sw=0, stroke=YELLOW, stroke_width=6, stroke_linecap="round"))
    s.add([circle(x, y, r, RED, sw=3.5) for x, y, r in ((36, 38, 8), (62, 36, 8), (50, 60, 7))])
    s.add([circle(x - 2, y - 2, 2, RED_L, sw=0) for x, y in ((36, 38), (62, 36), (50, 60))])
    s.add([ellipse(x, y, 4, 2.5, GREEN, sw=2) for x, y in ((48, 30), (70, 48), (40, 52))])


def plate():
    s = Sprite("dishes", "plate", 110, 60, (0.5, 0.5))
    s.add(ellipse(55, 34, 50, 22, WHITE_D, sw=S))
    s.add(ellipse(55, 30, 50, 22, WHITE, sw=S), ellipse(55, 31, 34, 13, WHITE_D, sw=0),
          ellipse(55, 29, 34, 13, "#FFFFFF", sw=0, opacity=0.5), path("M 18,24 C 24,16 34,12 44,11", "none", sw=0,
                                                                        stroke="#FFFFFF", stroke_width=4,
                                                                        stroke_linecap="round"))


def build():
    for f in (orange_juice, soda, hot_dog, fries, wrap, milk_shake, coffee, mufins, cheese_cake, sandwich, burger,
              nuggets, pizza, plate):
        f()
