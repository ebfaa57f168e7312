"""Restaurant thumbnails (the map, opening and renovation screens) and city thumbnails: a storefront
per theme with its signature dish in the window; sign shapes carry no letters."""
from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, linear, path, polygon, rect
from themes import THEMES
import dishes

W, H = 420, 300
SIGNATURE = {"snack_bar": "hot_dog", "diner": "milk_shake", "cafe": "coffee", "burger_joint": "burger",
             "pizzeria": "pizza", "seaside_grill": "fries", "noodle_house": "wrap", "rooftop_bistro": "cheese_cake"}
CITY = {"snack_bar": 1, "diner": 1, "cafe": 1, "burger_joint": 1, "pizzeria": 1, "seaside_grill": 2,
        "noodle_house": 2, "rooftop_bistro": 2}


def card(s, city):
    sky = [(0, "#FFC9A0"), (100, "#FFEFD6")] if city == 1 else [(0, "#8CCBEA"), (100, "#E4F5FA")]
    s.define(linear(f"sky{city}", sky))
    s.add(rect(4, 4, W - 8, H - 8, f"url(#sky{city})", rx=28, sw=0))
    s.add(circle(340, 70, 34, "#FFF3C4", sw=0, opacity=0.9))
    s.add(g([path("M 0,24 C 0,8 22,2 32,12 C 38,-4 70,-4 74,14 C 90,10 100,24 94,34 L 6,34 C -4,34 -4,26 0,24 Z",
                  WHITE, sw=0, opacity=0.85)], "translate(40 40)"))


def band(y, fill):
    """A strip from y to the bottom of the card that follows its rounded corners."""
    return path(f"M 4,{y} L {W - 4},{y} L {W - 4},{H - 32} Q {W - 4},{H - 4} {W - 32},{H - 4} L 32,{H - 4} "
                f"Q 4,{H - 4} 4,{H - 32} Z", fill, sw=0)


def frame(s):
    s.add(rect(4, 4, W - 8, H - 8, "none", rx=28, sw=6))


def storefront(theme, t):
    s = Sprite("world", f"thumb_{theme}", W, H, (0.5, 0.5))
    city = CITY[theme]
    card(s, city)
    if city == 2 and theme != "rooftop_bistro":
        s.add(rect(4, 200, W - 8, 40, "#5AA5D6", sw=0), path("M 20,214 q 10,-6 20,0 q 10,-6 20,0 M 330,222 q 10,-6 20,0",
                                                              "none", sw=0, stroke=WHITE, stroke_width=3))
    # ground
    s.add(path(f"M 4,246 L {W - 4},246 L {W - 4},268 Q {W - 4},296 {W - 32},296 L 32,296 Q 4,296 4,268 Z", "#E2D6C7", sw=0))
    s.add(rect(4, 244, W - 8, 6, OUTLINE, sw=0, opacity=0.25))
    x0, x1, top, base = 70, 350, 86, 248
    wall, lower, trim = t["wall"], t["lower"], t["trim"]
    if theme == "rooftop_bistro":
        s.add(rect(x0 - 10, 150, x1 - x0 + 20, base - 150, "#C8694A", sw=5))
        for r, y in enumerate(range(154, base - 4, 20)):
            for x in range(x0 - 6 + (r % 2) * 20, x1 + 6, 40):
                s.add(rect(x, y, min(36, x1 + 6 - x), 16, "#D9825F", rx=3, sw=0))
        s.add(rect(x0 - 10, 150, x1 - x0 + 20, base - 150, "none", sw=5))
        for wx in (x0 + 20, x0 + 120, x0 + 220):
            s.add(rect(wx, 176, 40, 46, "#BFE4F4", rx=4, sw=4))
        s.add(rect(x0 - 18, 136, x1 - x0 + 36, 18, t["trim"], rx=5, sw=5))
        # parasols and lights on the roof
        for px, c in ((120, PURPLE), (300, RED)):
            s.add(line(px, 80, px, 136, sw=4), path(f"M {px - 46},84 Q {px},44 {px + 46},84 Z", c, sw=5),
                  path(f"M {px - 46},84 Q {px - 23},74 {px},84 Q {px + 23},74 {px + 46},84", "none", sw=3))
        s.add(path("M 60,110 Q 210,140 360,110", "none", sw=2.5))
        s.add([circle(x, 118 + 10 * (1 - ((x - 210) / 150) ** 2), 5, [YELLOW, PINK_L, ORANGE_L][i % 3], sw=2.5)
               for i, x in enumerate(range(80, 350, 30))])
        s.add(rect(160, 160, 100, 70, WHITE, rx=14, sw=5))
        s.add(g([*dish_shapes(SIGNATURE[theme])], "translate(180 162) scale(0.6)"))
        frame(s)
        return
    # roof shapes
    if theme == "pizzeria":
        s.add(polygon([(x0 - 16, top + 10), (210, 40), (x1 + 16, top + 10)], "#C8694A", sw=5))
        s.add(rect(190, 50, 18, 30, CHARCOAL, sw=4))
    elif theme == "noodle_house":
        s.add(path(f"M {x0 - 30},{top + 6} Q {x0},{top - 4} {x0 + 10},{top - 26} L {x1 - 10},{top - 26} "
                   f"Q {x1},{top - 4} {x1 + 30},{top + 6} Z", DARKWOOD, sw=5))
        s.add(rect(x0 + 10, top - 36, x1 - x0 - 20, 12, DARKWOOD_D, rx=4, sw=4))
    elif theme == "seaside_grill":
        s.add(polygon([(x0 - 16, top + 6), (210, 48), (x1 + 16, top + 6)], "#F5F0E6", sw=5))
        s.add(circle(210, 72, 12, RED, sw=4), circle(210, 72, 5, WHITE, sw=0))
    s.add(rect(x0, top, x1 - x0, base - top, wall, sw=5))
    if t.get("stripes"):
        for x in range(x0 + 20, x1, 40):
            s.add(rect(x, top + 3, 20, base - top - 6, "#D6ECF5", sw=0))
    if t.get("brick"):
        for r, y in enumerate(range(top + 6, base - 40, 18)):
            for x in range(x0 + 4 + (r % 2) * 14, x1 - 20, 28):
                s.add(rect(x, y, 24, 14, t["wall_d"], rx=3, sw=0, opacity=0.5))
    s.add(rect(x0, base - 40, x1 - x0, 40, lower, sw=0), rect(x0, top, x1 - x0, base - top, "none", sw=5))
    s.add(rect(x0 - 10, top - 12, x1 - x0 + 20, 20, trim, rx=6, sw=5))
    # sign board with the dish
    s.add(rect(140, top + 8, 140, 62, WHITE, rx=16, sw=5))
    s.add(g([*dish_shapes(SIGNATURE[theme])], "translate(180 {}) scale(0.6)".format(top + 9)))
    # awning
    accent = t["accent"]
    for i, ax in enumerate(range(x0 - 6, x1 + 6, 32)):
        w = min(32, x1 + 6 - ax)
        s.add(path(f"M {ax},{top + 74} L {ax + w},{top + 74} L {ax + w},{top + 100} C {ax + w * 0.75},{top + 110} "
                   f"{ax + w * 0.25},{top + 110} {ax},{top + 100} Z", accent if i % 2 == 0 else WHITE, sw=4))
    s.add(rect(x0 - 10, top + 68, x1 - x0 + 20, 12, t["trim_d"], rx=5, sw=4))
    # window and door
    s.add(rect(x0 + 18, top + 116, 150, 30, "#BFE4F4", rx=6, sw=4), rect(x0 + 18, top + 116, 150, 30, "none", rx=6, sw=4))
    s.add(polygon([(x0 + 30, top + 146), (x0 + 50, top + 118), (x0 + 66, top + 118), (x0 + 46, top + 146)], WHITE,
                  sw=0, opacity=0.5))
    s.add(rect(x1 - 88, top + 112, 58, base - top - 112, WOOD, rx=6, sw=4), circle(x1 - 40, top + 140, 4, GOLD, sw=2.5))
    if theme == "noodle_house":
        for lx in (x0 + 4, x1 - 4):
            s.add(line(lx, top - 10, lx, top + 6, sw=3), ellipse(lx, top + 24, 14, 18, RED, sw=4),
                  rect(lx - 8, top + 4, 16, 5, GOLD, sw=2.5), rect(lx - 8, top + 40, 16, 5, GOLD, sw=2.5))
    if theme == "seaside_grill":
        s.add(circle(x0 + 8, base - 70, 20, WHITE, sw=4), circle(x0 + 8, base - 70, 10, "#5AA5D6", sw=3))
        s.add([path(f"M {x0 + 8 + dx},{base - 90 + dy} l {ex},{fy}", "none", sw=0, stroke=RED, stroke_width=6)
               for dx, dy, ex, fy in ((0, 0, 0, 10), (0, 30, 0, 10), (-20, 20, 10, 0), (10, 20, 10, 0))])
    # plants by the door
    s.add(circle(x1 + 8, base - 18, 18, GREEN, sw=4), rect(x1 - 4, base - 12, 24, 16, "#D9774F", rx=3, sw=4))
    frame(s)


def dish_shapes(name):
    """The drawing of a dish, reused inside another picture."""
    from svg import Sprite as _S
    before = len(_S.registry)
    getattr(dishes, name)()
    made = _S.registry[before:]
    del _S.registry[before:]
    return made[0].body


def cities():
    s = Sprite("world", "thumb_city_1", W, H, (0.5, 0.5))
    card(s, 1)
    hills = ("M 4,200 C 80,160 150,190 210,170 C 280,150 340,170 416,150 L 416,268 Q 416,296 388,296 L 32,296 "
             "Q 4,296 4,268 Z")
    s.add(path(hills, "#A3DA7D", sw=0))
    blocks = [(40, 150, 60, "#FFD56B"), (96, 120, 56, "#F5A38A"), (148, 140, 60, "#A8DCCF"), (204, 100, 50, "#FBE6C4"),
              (250, 130, 64, "#C9D9A6"), (310, 150, 60, "#E59466")]
    for x, y, w, c in blocks:
        s.add(rect(x, y, w, 240 - y, c, sw=4), rect(x - 4, y - 8, w + 8, 12, DARKWOOD, rx=4, sw=4))
        for wy in range(y + 14, 220, 26):
            for wx in range(x + 10, x + w - 16, 20):
                s.add(rect(wx, wy, 12, 14, "#BFE4F4", rx=2, sw=2.5))
    s.add(rect(196, 60, 14, 44, CHARCOAL, sw=4), polygon([(190, 60), (203, 36), (216, 60)], RED, sw=4))
    s.add(band(236, "#6E625C"), rect(4, 232, W - 8, 8, "#D9CCBC", sw=0))
    s.add([rect(x, 262, 40, 8, "#F7E7B8", rx=4, sw=0) for x in range(30, 370, 90)])
    s.add(circle(360, 200, 26, GREEN, sw=4), rect(354, 222, 12, 16, WOOD_D, sw=3.5))
    s.add(circle(30, 212, 20, GREEN, sw=4))
    frame(s)

    s = Sprite("world", "thumb_city_2", W, H, (0.5, 0.5))
    card(s, 2)
    s.add(band(170, "#5AA5D6"), rect(4, 170, W - 8, 10, "#86C2EE", sw=0))
    s.add([path(f"M {x},{y} q 10,-6 20,0 q 10,-6 20,0", "none", sw=0, stroke=WHITE, stroke_width=3)
           for x, y in ((40, 200), (200, 190), (300, 230), (120, 260))])
    s.add(path("M 4,230 C 90,210 170,230 250,226 L 250,296 L 32,296 Q 4,296 4,268 Z", "#F2D9A8", sw=0))
    s.add(path("M 160,226 C 200,180 260,160 330,150 L 416,150 L 416,268 Q 416,296 388,296 L 160,296 Z", "#C9B89A",
               sw=0))
    # lighthouse
    s.add(path("M 340,150 L 350,60 L 380,60 L 390,150 Z", WHITE, sw=5),
          path("M 343,120 L 387,120 L 385,100 L 345,100 Z", RED, sw=0), path("M 347,84 L 383,84 L 382,70 L 348,70 Z",
                                                                             RED, sw=0),
          path("M 340,150 L 350,60 L 380,60 L 390,150 Z", "none", sw=5), rect(346, 40, 38, 22, YELLOW_L, rx=4, sw=5),
          polygon([(342, 42), (365, 20), (388, 42)], RED, sw=5))
    houses = [(40, 196, 56, WHITE, BLUE), (100, 186, 50, "#FBE6C4", RED), (156, 176, 56, "#D6ECF5", TEAL),
              (214, 170, 50, WHITE, ORANGE)]
    for x, y, w, c, roof in houses:
        s.add(rect(x, y, w, 236 - y, c, sw=4), polygon([(x - 6, y + 2), (x + w / 2, y - 24), (x + w + 6, y + 2)], roof,
                                                     sw=4),
              rect(x + w / 2 - 8, 236 - 22, 16, 22, WOOD, rx=2, sw=3), rect(x + 8, y + 12, 12, 12, "#BFE4F4", sw=2.5))
    # a sailing boat
    s.add(path("M 60,262 L 140,262 L 128,278 L 72,278 Z", RED, sw=4), line(100, 262, 100, 214, sw=4),
          polygon([(102, 216), (132, 256), (102, 256)], WHITE, sw=4), polygon([(98, 222), (74, 256), (98, 256)], CREAM,
                                                                            sw=4))
    frame(s)


def build():
    for theme, t in THEMES.items():
        storefront(theme, t)
    cities()
