"""Art for single screens: the city maps, the map pin and the illustrations of the offline, boost
and investor popups."""
import math

from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, linear, path, polygon, rect
import fx
import icons

# Where the map screen puts each restaurant of a city (centres, px from the top-left of the map).
MAP_SPOTS = {1: [(300, 1580), (770, 1280), (310, 960), (770, 650), (330, 350)],
             2: [(310, 1500), (770, 1000), (330, 480)]}


def house(x, y, w, wall, roof):
    """A little house seen from above at an angle: roof, front wall, door."""
    return [rect(x, y, w, w * 0.55, wall, rx=4, sw=4), rect(x + w * 0.4, y + w * 0.25, w * 0.2, w * 0.3, WOOD, rx=2, sw=3),
            polygon([(x - 6, y + 4), (x + w / 2, y - w * 0.42), (x + w + 6, y + 4)], roof, sw=4)]


def tree(x, y, r):
    return [ellipse(x, y + r * 0.9, r * 0.9, r * 0.3, OUTLINE, sw=0, opacity=0.18), circle(x, y, r, GREEN, sw=4),
            ellipse(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.22, GREEN_L, sw=0)]


def road(points, width=90):
    d = "M " + " ".join(f"{x},{y}" for x, y in points[:1])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        my = (y0 + y1) / 2
        d += f" C {x0},{my} {x1},{my} {x1},{y1}"
    return [path(d, "none", sw=width + 10, color=OUTLINE), path(d, "none", sw=0, stroke="#F0DDBA", stroke_width=width,
                                                                 stroke_linecap="round"),
            path(d, "none", sw=0, stroke="#F8EBD2", stroke_width=22, stroke_linecap="round")]


def spot(x, y):
    return [ellipse(x, y + 70, 190, 54, OUTLINE, sw=0, opacity=0.18), ellipse(x, y + 60, 186, 56, "#E9D3AF", sw=5),
            ellipse(x, y + 56, 160, 40, "#F3E2C2", sw=0)]


def map_city(city):
    s = Sprite("ui", f"map_background_city_{city}", 1080, 1920, (0.5, 0.5))
    spots = MAP_SPOTS[city]
    if city == 1:
        s.add(rect(0, 0, 1080, 1920, "#A9D884", sw=0))
        for x, y, rx, ry in ((200, 200, 260, 120), (900, 500, 200, 140), (150, 1200, 240, 160), (950, 1700, 220, 150)):
            s.add(ellipse(x, y, rx, ry, "#9ACD7A", sw=0))
        s.add(path("M 1080,780 C 960,820 920,900 960,1000 C 1000,1100 1080,1120 1080,1120 Z", "#6FC3E6", sw=5))
    else:
        s.add(rect(0, 0, 1080, 1920, "#6FC3E6", sw=0))
        s.add(path("M 0,0 L 820,0 C 760,300 900,600 820,900 C 760,1160 900,1500 840,1920 L 0,1920 Z", "#F2D9A8", sw=5))
        s.add(path("M 0,0 L 720,0 C 660,300 800,600 720,900 C 660,1160 800,1500 740,1920 L 0,1920 Z", "#A9D884", sw=5))
        for x, y in ((930, 300), (960, 800), (920, 1400)):
            s.add(path(f"M {x - 30},{y} q 15,-10 30,0 q 15,-10 30,0", "none", sw=0, stroke=WHITE, stroke_width=5))
        s.add(g([path("M 0,0 L 80,0 L 66,22 L 14,22 Z", RED, sw=5), line(40, 0, 40, -70, sw=5),
                 polygon([(44, -66), (84, -8), (44, -8)], WHITE, sw=5)], "translate(930 1120)"))
    # the road through the spots, from the bottom of the map to the top
    pts = [(spots[0][0], 1920)] + [(x, y + 60) for x, y in spots] + [(spots[-1][0], 0)]
    s.add(road(pts))
    for x, y in spots:
        s.add(spot(x, y))
    # houses and trees away from the road
    rng = [(90, 1760), (560, 1780), (980, 1500), (70, 1380), (560, 1140), (980, 1150), (60, 760), (560, 820),
           (980, 380), (80, 520), (600, 500), (560, 200), (80, 120), (980, 120)]
    colours = [("#FFD56B", RED), ("#A8DCCF", TEAL), ("#FBE6C4", ORANGE), ("#F5A38A", PURPLE), ("#D6ECF5", BLUE)]
    for i, (x, y) in enumerate(rng):
        if city == 2 and x > 700:
            continue
        near = any(abs(x - sx) < 220 and abs(y - sy) < 150 for sx, sy in spots)
        if near:
            continue
        if i % 3 == 0:
            wall, roof = colours[i % len(colours)]
            s.add(house(x - 40, y - 20, 84, wall, roof))
        else:
            s.add(tree(x, y, 34), tree(x + 46, y + 24, 26))
    for x, y in ((440, 1700), (200, 1060), (640, 960), (470, 620), (200, 240), (700, 300)):
        s.add(tree(x, y, 22))
    for x, y in ((160, 1500), (900, 880), (520, 420)):
        s.add([circle(x + dx, y + dy, 6, c, sw=2.5) for dx, dy, c in ((0, 0, PINK), (14, 6, YELLOW), (-10, 10, WHITE))])


def map_pin():
    s = Sprite("ui", "map_pin", 120, 150, (0.5, 0.02))
    s.add(ellipse(60, 142, 26, 7, OUTLINE, sw=0, opacity=0.25))
    s.add(path("M 60,142 C 40,110 14,90 14,58 C 14,30 34,10 60,10 C 86,10 106,30 106,58 C 106,90 80,110 60,142 Z", RED, sw=SW))
    s.add(path("M 82,20 C 98,30 106,44 106,58 C 106,90 80,110 60,142 C 70,110 90,86 90,58 C 90,42 88,30 82,20 Z",
               RED_D, sw=0))
    s.add(path("M 60,142 C 40,110 14,90 14,58 C 14,30 34,10 60,10 C 86,10 106,30 106,58 C 106,90 80,110 60,142 Z", "none",
               sw=SW))
    s.add(circle(60, 56, 24, WHITE, sw=4), path(fx.star_path(60, 57, 14, 6), YELLOW, sw=3))
    s.add(ellipse(40, 30, 10, 5, RED_L, sw=0))


def offline_illustration():
    s = Sprite("ui", "offline_illustration", 520, 340, (0.5, 0.5))
    s.add(rect(10, 10, 500, 320, "#3C4A7A", rx=36, sw=SW))
    for x, y, r in ((70, 60, 4), (160, 110, 3), (440, 70, 5), (300, 50, 3), (470, 160, 3), (90, 160, 3)):
        s.add(fx.sparkle_shape(x, y, r * 2.5, YELLOW_L, sw=2.5))
    s.add(path("M 410,70 C 370,70 340,100 340,140 C 340,180 370,210 410,210 C 380,200 362,172 362,140 "
               "C 362,108 380,80 410,70 Z", YELLOW_L, sw=SW))
    # the closed restaurant at night, window lit, a pile of coins waiting at the door
    s.add(rect(10, 262, 500, 68, "#2A345A", sw=0), path("M 10,262 L 510,262 L 510,294 Q 510,330 474,330 L 46,330 "
                                                          "Q 10,330 10,294 Z", "#2A345A", sw=0))
    s.add(rect(120, 140, 220, 140, "#FFD56B", sw=SW), rect(110, 126, 240, 22, RED, rx=6, sw=SW))
    s.add([path(f"M {x},148 L {x + 30},148 L {x + 30},172 C {x + 22},180 {x + 8},180 {x},172 Z",
                RED if i % 2 == 0 else WHITE, sw=4) for i, x in enumerate(range(110, 350, 30))])
    s.add(rect(140, 196, 100, 60, "#FFE9A8", rx=6, sw=4), rect(260, 196, 56, 84, WOOD, rx=5, sw=4))
    s.add(path("M 150,240 L 230,240", "none", sw=0, stroke=WHITE, stroke_width=6, opacity=0.6))
    s.add(g(fx.coin_stack(0, 0, 4, rx=16, ry=6, step=7), "translate(400 282)"),
          g(fx.coin_stack(0, 0, 2, rx=16, ry=6, step=7), "translate(436 290)"))
    s.add(g([path("M 0,0 L 24,0 L 24,5 L 8,22 L 24,22 L 24,27 L 0,27 L 0,22 L 16,5 L 0,5 Z", WHITE, sw=3)],
            "translate(300 84)"),
          g([path("M 0,0 L 18,0 L 18,4 L 6,16 L 18,16 L 18,20 L 0,20 L 0,16 L 12,4 L 0,4 Z", BLUE_L, sw=3)],
            "translate(276 118)"))
    s.add(rect(10, 10, 500, 320, "none", rx=36, sw=SW))


def boost_illustration():
    s = Sprite("ui", "boost_illustration", 420, 340, (0.5, 0.5))
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
        s.add(polygon([(210, 170), (210 + 165 * math.cos(a0), 170 + 165 * math.sin(a0)),
                       (210 + 165 * math.cos(a1), 170 + 165 * math.sin(a1))], YELLOW_L, sw=0, opacity=0.6))
    s.add(circle(210, 170, 110, ORANGE, sw=SW + 1), circle(210, 170, 90, ORANGE_L, sw=0, opacity=0.5))
    s.add(icons.bolt(210, 170, 2.4))
    s.add(g(fx.coin_shapes(0, 0, 30), "translate(70 250) rotate(-14)"), g(fx.coin_shapes(0, 0, 26), "translate(352 80) rotate(12)"),
          g(fx.coin_shapes(0, 0, 22), "translate(360 260)"))
    s.add(fx.sparkle_shape(80, 70, 18, WHITE, sw=4), fx.sparkle_shape(330, 300, 12, WHITE, sw=3))


def investor_portrait():
    s = Sprite("ui", "investor_portrait", 320, 320, (0.5, 0.5))
    s.add(circle(160, 168, 150, OUTLINE, sw=0, opacity=0.2), circle(160, 160, 150, "#FFE3A0", sw=SW),
          circle(160, 160, 126, "#FFEFC4", sw=0))
    # bust: suit, tie, head with grey hair and glasses, a thumbs-up coin
    tone = 1
    s.add(path("M 40,300 C 40,220 90,196 160,196 C 230,196 280,220 280,300 Z", NAVY, sw=SW))
    s.add(path("M 130,198 L 160,250 L 190,198 Z", WHITE, sw=4), path("M 152,214 L 168,214 L 172,280 L 160,296 L 148,280 Z",
                                                                     GOLD, sw=4))
    s.add(path("M 118,200 L 148,254 L 136,262 L 104,214 Z", NAVY_D, sw=4), path("M 202,200 L 172,254 L 184,262 L 216,214 Z",
                                                                                NAVY_D, sw=4))
    s.add(ellipse(88, 150, 16, 20, SKIN[tone], sw=SW), ellipse(232, 150, 16, 20, SKIN[tone], sw=SW))
    s.add(path("M 160,60 C 206,60 232,92 232,140 C 232,188 204,212 160,212 C 116,212 88,188 88,140 C 88,92 114,60 160,60 Z",
               SKIN[tone], sw=SW))
    s.add(path("M 90,128 C 84,70 130,52 162,52 C 200,52 238,72 230,128 C 220,102 196,90 160,90 C 124,90 100,102 90,128 Z",
               "#D3CAC2", sw=SW))
    s.add(circle(132, 144, 20, "#FFFFFF", sw=4, fill_opacity=0.3), circle(188, 144, 20, "#FFFFFF", sw=4, fill_opacity=0.3),
          line(152, 142, 168, 142, sw=4))
    s.add(ellipse(132, 145, 6, 8, OUTLINE, sw=0), ellipse(188, 145, 6, 8, OUTLINE, sw=0),
          circle(134, 141, 2.2, WHITE, sw=0), circle(190, 141, 2.2, WHITE, sw=0))
    s.add(ellipse(112, 172, 12, 7, CHEEK, sw=0, opacity=0.7), ellipse(208, 172, 12, 7, CHEEK, sw=0, opacity=0.7))
    s.add(path("M 138,180 Q 160,200 182,180", "none", sw=5))
    s.add(path("M 120,116 Q 132,108 146,116 M 174,116 Q 188,108 200,116", "none", sw=4))
    s.add(g(fx.coin_shapes(0, 0, 34), "translate(262 84) rotate(14)"), fx.sparkle_shape(60, 70, 14, YELLOW_L, sw=3.5))


def walk_variants():
    heads = {"customer": (ORANGE, "#3E2C27"), "staff": (TEAL, "#5A3622"), "chef": (WHITE, "#D8733A")}
    for who, (shirt, hair) in heads.items():
        s = icons.icon(f"walk_speed_{who}")
        s.add([line(6, y, 28, y, sw=0, stroke=TEAL, stroke_width=6, stroke_linecap="round") for y in (52, 66, 80)])
        s.add(g([path("M 34,34 C 34,26 46,24 50,30 L 58,46 C 70,48 92,56 100,66 C 106,74 104,86 94,86 L 36,86 "
                      "C 30,86 28,80 28,74 Z", RED, sw=icons.S),
                 path("M 28,74 L 104,78 L 102,86 Q 100,92 94,92 L 34,92 Q 28,92 28,86 Z", WHITE, sw=icons.S),
                 path("M 54,50 L 62,44 M 60,56 L 68,50 M 66,62 L 74,56", "none", sw=3.5, color=WHITE)],
                "translate(4 12)"))
        s.add(circle(80, 34, 26, "#FFF6E4", sw=icons.S - 1), g(icons.person(0, 0, 0.55, shirt, hair=hair), "translate(80 34)"))
        if who == "chef":
            s.add([circle(80 + dx, 14 + dy, r, WHITE, sw=3) for dx, dy, r in ((-7, 2, 6), (0, -2, 7), (7, 2, 6))],
                  rect(71, 14, 18, 6, WHITE, rx=2, sw=3))


def build():
    map_city(1)
    map_city(2)
    map_pin()
    offline_illustration()
    boost_illustration()
    investor_portrait()
    walk_variants()
