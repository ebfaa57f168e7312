"""Screens: panels, ribbons, buttons, rows, bars, toggles and the loading screen. Sized as shown
(no 9-slice), flat shading, the same outline as the world."""
from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, linear, path, polygon, rect, shadow
import fx

FRAME, FRAME_D, FRAME_L = "#E39A4C", "#BF7433", "#F5BD7A"
PAPER, PAPER_D = "#FFF6E4", "#F3E2C2"

BUTTONS = {
    "green": (GREEN, GREEN_D, GREEN_L),
    "blue": (BLUE, BLUE_D, BLUE_L),
    "orange": (ORANGE, ORANGE_D, ORANGE_L),
    "red": (RED, RED_D, RED_L),
    "grey": (GREY, GREY_D, GREY_L),
}


def panel(name, w, h):
    s = Sprite("ui", name, w, h, (0.5, 0.5))
    s.add(rect(8, 22, w - 16, h - 28, OUTLINE, rx=44, sw=0, opacity=0.3))
    s.add(rect(8, 8, w - 16, h - 28, FRAME, rx=44, sw=6))
    s.add(rect(8, h - 70, w - 16, 50, FRAME_D, rx=30, sw=0))
    s.add(rect(8, 8, w - 16, h - 28, "none", rx=44, sw=6))
    s.add(rect(22, 18, w - 44, 10, FRAME_L, rx=5, sw=0, opacity=0.8))
    s.add(rect(30, 40, w - 60, h - 96, PAPER, rx=30, sw=5))
    s.add(path(f"M 36,{h - 92} Q 36,{h - 62} 60,{h - 62} L {w - 60},{h - 62} Q {w - 36},{h - 62} {w - 36},{h - 92}",
               "none", sw=0, stroke=PAPER_D, stroke_width=8, stroke_linecap="round"))
    # corner studs
    for x, y in ((26, 24), (w - 26, 24), (26, h - 40), (w - 26, h - 40)):
        s.add(circle(x, y, 7, FRAME_L, sw=3.5))


def ribbon():
    s = Sprite("ui", "title_ribbon", 760, 160, (0.5, 0.5))
    for side in (1, -1):
        x0 = 380 + side * 300
        pts = [(x0, 52), (x0 + side * 72, 52), (x0 + side * 46, 92), (x0 + side * 72, 132), (x0, 132)]
        s.add(polygon(pts, RED_D, sw=6))
        s.add(polygon([(x0, 132), (x0 - side * 26, 118), (x0, 110)], "#8E2A1E", sw=5))
    s.add(path("M 60,30 Q 380,6 700,30 L 700,118 Q 380,94 60,118 Z", RED, sw=6))
    s.add(path("M 60,96 Q 380,72 700,96 L 700,118 Q 380,94 60,118 Z", RED_D, sw=0))
    s.add(path("M 60,30 Q 380,6 700,30 L 700,118 Q 380,94 60,118 Z", "none", sw=6))
    s.add(path("M 84,44 Q 380,22 676,44", "none", sw=0, stroke=RED_L, stroke_width=8, stroke_linecap="round"))


def button(name, w, h, colours, pressed):
    c, cd, cl = colours
    s = Sprite("ui", name, w, h, (0.5, 0.5))
    lip = 6 if pressed else 14
    top = 4 + (14 - lip)
    r = min(h / 2 - 8, 36)
    s.add(rect(6, top, w - 12, h - top - 6, cd, rx=r, sw=SW + 1))
    s.add(rect(6, top, w - 12, h - top - 6 - lip, c, rx=r, sw=SW + 1))
    s.add(rect(20, top + 8, w - 40, (h - top - lip) * 0.32, cl, rx=(h - top - lip) * 0.16, sw=0, opacity=0.9))
    s.add(rect(6, top, w - 12, h - top - 6, "none", rx=r, sw=SW + 1))


def round_button(name, pressed, colours=(ORANGE, ORANGE_D, ORANGE_L), size=120):
    c, cd, cl = colours
    s = Sprite("ui", name, size, size, (0.5, 0.5))
    lip = 4 if pressed else 9
    cx, cy, r = size / 2, size / 2 - 2 + (9 - lip) / 2, size / 2 - 12
    s.add(circle(cx, cy + lip, r, cd, sw=SW + 1), circle(cx, cy, r, c, sw=SW + 1))
    s.add(ellipse(cx - r * 0.25, cy - r * 0.5, r * 0.45, r * 0.2, cl, sw=0, opacity=0.9))


def close_button():
    s = Sprite("ui", "close_button", 110, 110, (0.5, 0.5))
    s.add(circle(55, 61, 44, RED_D, sw=SW + 1), circle(55, 54, 44, RED, sw=SW + 1),
          ellipse(44, 30, 20, 8, RED_L, sw=0, opacity=0.9))
    s.add(path("M 38,38 L 72,72 M 72,38 L 38,72", "none", sw=18, color=OUTLINE))
    s.add(path("M 38,38 L 72,72 M 72,38 L 38,72", "none", sw=0, stroke=WHITE, stroke_width=10, stroke_linecap="round"))


def rows():
    s = Sprite("ui", "row_background", 900, 200, (0.5, 0.5))
    s.add(rect(6, 14, 888, 180, OUTLINE, rx=30, sw=0, opacity=0.2))
    s.add(rect(6, 6, 888, 180, "#FFFBF2", rx=30, sw=SW), rect(6, 150, 888, 36, PAPER_D, rx=22, sw=0),
          rect(6, 6, 888, 180, "none", rx=30, sw=SW))
    s.add(rect(26, 24, 152, 144, PAPER_D, rx=24, sw=4))

    s = Sprite("ui", "tile_background", 260, 300, (0.5, 0.5))
    s.add(rect(6, 14, 248, 280, OUTLINE, rx=28, sw=0, opacity=0.2))
    s.add(rect(6, 6, 248, 280, "#FFFBF2", rx=28, sw=SW), rect(6, 250, 248, 36, PAPER_D, rx=22, sw=0),
          rect(6, 6, 248, 280, "none", rx=28, sw=SW))
    s.add(rect(24, 22, 212, 170, "#F6E7CB", rx=20, sw=4), rect(30, 28, 90, 10, WHITE, rx=5, sw=0, opacity=0.6))

    s = Sprite("ui", "settings_row", 860, 150, (0.5, 0.5))
    s.add(rect(6, 12, 848, 132, OUTLINE, rx=26, sw=0, opacity=0.18))
    s.add(rect(6, 6, 848, 132, "#FFFBF2", rx=26, sw=SW), rect(6, 110, 848, 28, PAPER_D, rx=18, sw=0),
          rect(6, 6, 848, 132, "none", rx=26, sw=SW), circle(76, 72, 44, PAPER_D, sw=4))

    for name, c, cd in (("tab_active", FRAME, FRAME_D), ("tab_inactive", "#E9D3AF", "#CDB28A")):
        s = Sprite("ui", name, 280, 110, (0.5, 0.5))
        s.add(path("M 6,104 L 6,36 Q 6,6 36,6 L 244,6 Q 274,6 274,36 L 274,104 Z", c, sw=SW))
        s.add(path("M 6,84 L 274,84 L 274,104 L 6,104 Z", cd, sw=0))
        s.add(path("M 6,104 L 6,36 Q 6,6 36,6 L 244,6 Q 274,6 274,36 L 274,104 Z", "none", sw=SW))
        s.add(rect(30, 16, 120, 8, WHITE, rx=4, sw=0, opacity=0.4))


def small_bits():
    s = Sprite("ui", "lock", 100, 110, (0.5, 0.5))
    s.add(path("M 28,52 L 28,38 C 28,8 72,8 72,38 L 72,52", "none", sw=18, color=OUTLINE))
    s.add(path("M 28,52 L 28,38 C 28,8 72,8 72,38 L 72,52", "none", sw=0, stroke=METAL, stroke_width=9))
    s.add(rect(14, 48, 72, 56, GOLD, rx=12, sw=SW), rect(58, 48, 28, 56, GOLD_D, rx=10, sw=0),
          rect(14, 48, 72, 56, "none", rx=12, sw=SW), rect(22, 56, 30, 7, GOLD_L, rx=3.5, sw=0),
          circle(50, 72, 8, OUTLINE, sw=0), rect(46, 74, 8, 16, OUTLINE, rx=3, sw=0))

    for name, c, cd, cl in (("star_filled", YELLOW, YELLOW_D, YELLOW_L), ("star_empty", "#D8C7AE", "#BFAA8C", "#E9DCC8")):
        s = Sprite("ui", name, 72, 72, (0.5, 0.5))
        s.add(path(fx.star_path(36, 39, 32, 15), cd, sw=0))
        s.add(path(fx.star_path(36, 37, 32, 15), c, sw=SW))
        s.add(path(fx.star_path(34, 33, 16, 7), cl, sw=0, opacity=0.8))

    s = Sprite("ui", "arrow_right", 90, 90, (0.5, 0.5))
    s.add(path("M 12,34 L 44,34 L 44,12 L 82,45 L 44,78 L 44,56 L 12,56 Z", GREEN, sw=SW))
    s.add(path("M 44,56 L 82,45 L 44,78 Z", GREEN_D, sw=0), path("M 12,34 L 44,34 L 44,12 L 82,45 L 44,78 L 44,56 L 12,56 Z",
                                                                "none", sw=SW))

    s = Sprite("ui", "badge", 48, 48, (0.5, 0.5))
    s.add(circle(24, 24, 19, RED, sw=4), ellipse(19, 16, 7, 4, RED_L, sw=0))

    s = Sprite("ui", "progress_bar_bg", 700, 50, (0.5, 0.5))
    s.add(rect(4, 4, 692, 42, "#6B4A3A", rx=21, sw=SW), rect(12, 10, 676, 8, OUTLINE, rx=4, sw=0, opacity=0.3))
    s = Sprite("ui", "progress_bar_fill", 700, 50, (0.0, 0.5))
    s.add(rect(9, 9, 682, 32, GREEN, rx=16, sw=0), rect(9, 29, 682, 12, GREEN_D, rx=6, sw=0),
          rect(22, 13, 656, 8, GREEN_L, rx=4, sw=0))

    s = Sprite("ui", "top_bar_bg", 1080, 190, (0.5, 1.0))
    s.add(path("M 0,0 L 1080,0 L 1080,150 Q 1080,170 1060,170 L 20,170 Q 0,170 0,150 Z", "#5C3A2A", sw=0, opacity=0.55))

    s = Sprite("ui", "counter_pill", 320, 90, (0.5, 0.5))
    s.add(rect(30, 16, 282, 64, OUTLINE, rx=32, sw=0, opacity=0.25))
    s.add(rect(30, 10, 282, 64, "#5C3A2A", rx=32, sw=SW), rect(44, 18, 250, 8, WHITE, rx=4, sw=0, opacity=0.15))
    # The "+" of a counter is a sprite of its own, drawn by the button it stands for, so the sign is
    # seen exactly while pressing it does something.
    s = Sprite("ui", "counter_plus", 48, 48, (0.5, 0.5))
    s.add(circle(24, 24, 20, GREEN, sw=4), path("M 24,14 L 24,34 M 14,24 L 34,24", "none", sw=0, stroke=WHITE,
                                                                                      stroke_width=6,
                                                                                      stroke_linecap="round"))

    s = Sprite("ui", "toast_bg", 700, 110, (0.5, 0.5))
    s.add(rect(6, 12, 688, 92, OUTLINE, rx=46, sw=0, opacity=0.2))
    s.add(rect(6, 6, 688, 92, "#4A2B1F", rx=46, sw=0, opacity=0.88), rect(24, 14, 652, 10, WHITE, rx=5, sw=0,
                                                                          opacity=0.12))

    for name, on in (("switch_on", True), ("switch_off", False)):
        s = Sprite("ui", name, 170, 90, (0.5, 0.5))
        s.add(rect(6, 10, 158, 70, GREEN if on else GREY, rx=35, sw=SW),
              rect(20, 18, 100, 10, GREEN_L if on else GREY_L, rx=5, sw=0, opacity=0.8))
        kx = 126 if on else 44
        s.add(circle(kx, 49, 29, GREEN_D if on else GREY_D, sw=0, opacity=0.6))
        s.add(circle(kx, 45, 28, WHITE, sw=SW), ellipse(kx - 8, 34, 10, 5, "#FFFFFF", sw=0))
        if on:
            s.add(path("M 36,46 L 48,56 L 66,34", "none", sw=0, stroke=WHITE, stroke_width=7, stroke_linecap="round",
                       stroke_linejoin="round"))
        else:
            s.add(circle(120, 45, 12, "none", sw=0, stroke=WHITE, stroke_width=6))

    s = Sprite("ui", "ad_tv", 120, 120, (0.5, 0.5))
    s.add(line(44, 14, 58, 30, sw=5), line(78, 12, 62, 30, sw=5))
    s.add(rect(8, 28, 104, 80, PURPLE, rx=16, sw=SW), rect(20, 38, 80, 58, "#3A3158", rx=10, sw=4))
    s.add(path("M 50,52 L 76,67 L 50,82 Z", WHITE, sw=4), rect(26, 42, 30, 6, WHITE, rx=3, sw=0, opacity=0.3))
    s.add(rect(28, 104, 14, 10, PURPLE_D, rx=3, sw=4), rect(78, 104, 14, 10, PURPLE_D, rx=3, sw=4))


def tutorial():
    s = Sprite("ui", "tutorial_hand", 140, 166, (0.33, 0.94))
    # a pointing hand: finger up-left at the pivot, cuff below
    s.add(path("M 46,12 C 56,10 60,18 60,26 L 60,62 C 70,58 80,62 82,70 C 92,66 102,70 104,78 C 114,76 122,84 122,94 "
               "L 122,116 C 122,136 104,148 84,148 L 70,148 C 52,148 40,138 32,124 L 16,96 C 12,88 20,80 28,84 "
               "L 36,92 L 36,26 C 36,18 40,12 46,12 Z", WHITE, sw=SW))
    s.add(path("M 60,62 L 60,86 M 82,70 L 82,90 M 104,78 L 104,94", "none", sw=4))
    s.add(path("M 100,100 C 112,104 118,116 114,130 C 108,140 96,146 84,146 C 100,136 106,120 100,100 Z", WHITE_D, sw=0))
    s.add(rect(58, 140, 64, 18, BLUE, rx=6, sw=SW))
    s.add(ellipse(48, 22, 5, 3, "#FFFFFF", sw=0))

    s = Sprite("ui", "tutorial_arrow", 110, 130, (0.5, 0.02))
    s.add(path("M 55,124 L 104,72 L 74,72 L 74,8 L 36,8 L 36,72 L 6,72 Z", YELLOW, sw=SW))
    s.add(path("M 55,124 L 104,72 L 74,72 L 74,8 L 58,8 L 58,80 Z", YELLOW_D, sw=0))
    s.add(path("M 55,124 L 104,72 L 74,72 L 74,8 L 36,8 L 36,72 L 6,72 Z", "none", sw=SW))
    s.add(line(46, 18, 46, 70, sw=0, stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.6))


def logo():
    s = Sprite("ui", "logo_emblem", 420, 420, (0.5, 0.5))
    s.add(circle(210, 220, 190, OUTLINE, sw=0, opacity=0.25))
    s.add(circle(210, 210, 190, RED, sw=7), circle(210, 210, 164, YELLOW, sw=6))
    for i in range(24):
        import math
        a = math.radians(i * 15)
        s.add(circle(210 + 177 * math.cos(a), 210 + 177 * math.sin(a), 5, RED_L, sw=0))
    # chef hat over a burger
    puff = [(150, 120, 46), (210, 96, 56), (270, 120, 46), (176, 150, 44), (244, 150, 44)]
    s.add([circle(x, y, r, WHITE, sw=7) for x, y, r in puff])
    s.add([circle(x, y, r - 3.5, WHITE, sw=0) for x, y, r in puff])
    s.add(path("M 240,60 C 300,66 320,120 300,160 L 260,170 Z", WHITE_D, sw=0, opacity=0.7))
    s.add(rect(136, 160, 148, 44, WHITE, rx=14, sw=7), rect(230, 166, 50, 34, WHITE_D, rx=10, sw=0),
          rect(136, 160, 148, 44, "none", rx=14, sw=7))
    s.add(path("M 106,262 C 106,214 150,200 210,200 C 270,200 314,214 314,262 Z", "#F0A95A", sw=7))
    s.add([ellipse(x, y, 7, 4, CREAM_L, sw=0) for x, y in ((160, 232), (200, 218), (244, 226), (276, 244), (186, 248))])
    s.add(path("M 98,268 C 120,254 140,276 162,262 C 184,248 204,276 226,262 C 248,248 268,276 290,262 "
               "C 304,254 318,262 322,268 C 290,284 130,284 98,268 Z", GREEN, sw=6))
    s.add(rect(100, 274, 220, 30, BROWN, rx=15, sw=7))
    s.add(path("M 104,306 L 316,306 C 316,336 290,344 210,344 C 130,344 104,336 104,306 Z", "#E9A85A", sw=7))
    s.add(fx.sparkle_shape(330, 100, 20, WHITE, sw=5), fx.sparkle_shape(90, 330, 14, WHITE, sw=4))


def coming_soon():
    s = Sprite("ui", "coming_soon", 420, 300, (0.5, 0.5))
    s.add(rect(10, 20, 400, 270, "#C8BBAE", rx=16, sw=SW))
    s.add(path("M 10,40 L 410,40 L 410,70 L 10,70 Z", GREY_D, sw=0))
    for i, x in enumerate(range(10, 410, 50)):
        s.add(path(f"M {x},20 L {x + 50},20 L {x + 50},78 C {x + 38},90 {x + 12},90 {x},78 Z",
                   RED if i % 2 == 0 else WHITE, sw=4))
    s.add(rect(10, 20, 400, 270, "none", rx=16, sw=SW))
    # boarded window and door
    s.add(rect(40, 110, 200, 150, "#7E6F66", rx=6, sw=SW), rect(270, 110, 110, 170, "#7E6F66", rx=6, sw=SW))
    for x0, y0, w, hgt in ((30, 140, 220, 26), (30, 200, 220, 26), (262, 150, 126, 24), (262, 220, 126, 24)):
        s.add(rect(x0, y0, w, hgt, WOOD, rx=4, sw=4), circle(x0 + 12, y0 + hgt / 2, 3, OUTLINE, sw=0),
              circle(x0 + w - 12, y0 + hgt / 2, 3, OUTLINE, sw=0))
    s.add(g([rect(-30, -10, 240, 24, WOOD_L, rx=4, sw=4)], "translate(40 190) rotate(-14)"))
    # hanging "closed" sign: a red plate with a cross, no letters
    s.add(line(300, 96, 326, 60, sw=3), line(356, 96, 330, 60, sw=3), circle(328, 58, 5, GOLD, sw=3))
    s.add(rect(280, 96, 96, 56, RED, rx=12, sw=SW), rect(292, 106, 72, 36, RED_D, rx=8, sw=0),
          path("M 314,112 L 342,136 M 342,112 L 314,136", "none", sw=0, stroke=WHITE, stroke_width=8,
               stroke_linecap="round"))


def loading_background():
    s = Sprite("ui", "loading_background", 1080, 1920, (0.5, 0.5))
    s.define(linear("loadsky", [(0, "#FFB98A"), (45, "#FFD9A6"), (100, "#FFEFD0")]))
    s.add(rect(0, 0, 1080, 1920, "url(#loadsky)", sw=0))
    s.add(circle(780, 520, 150, "#FFF3C4", sw=0, opacity=0.9), circle(780, 520, 110, "#FFE58F", sw=0))
    for x, y, sc in ((140, 300, 1.0), (620, 200, 0.8), (900, 360, 0.7)):
        s.add(g([path("M 0,40 C 0,10 40,0 60,18 C 70,-10 130,-10 140,22 C 170,16 190,40 180,60 L 10,60 C -6,60 -8,46 0,40 Z",
                      WHITE, sw=0, opacity=0.85)], f"translate({x} {y}) scale({sc})"))
    # far town
    far = [(0, 980, 160, "#E9A98F"), (140, 900, 120, "#E39C84"), (240, 960, 150, "#E9A98F"), (380, 870, 130, "#DD957D"),
           (500, 940, 170, "#E9A98F"), (660, 880, 120, "#E39C84"), (770, 950, 150, "#E9A98F"), (910, 900, 170, "#DD957D")]
    for x, y, w, c in far:
        s.add(rect(x, y, w, 1200 - y, c, sw=0))
        for wy in range(y + 30, 1150, 60):
            for wx in range(x + 20, x + w - 30, 44):
                s.add(rect(wx, wy, 22, 28, "#FCD9B8", rx=4, sw=0, opacity=0.8))
    s.add(rect(0, 1150, 1080, 80, "#C98A6E", sw=0, opacity=0.5))
    # the street of shops, near
    shops = [(0, 1020, 360, "#FFD56B", RED, WHITE), (360, 980, 360, "#A8DCCF", TEAL, WHITE),
             (720, 1030, 360, "#F5A38A", "#6A4DA3", "#FFE08A")]
    for x, y, w, wall, awn, awn2 in shops:
        s.add(rect(x, y, w, 1500 - y, wall, sw=6))
        s.add(rect(x, y - 20, w, 40, DARKWOOD, sw=6))
        s.add(rect(x + 50, y + 60, w - 100, 70, WHITE, rx=14, sw=5))
        s.add(circle(x + w / 2, y + 95, 22, awn, sw=4))
        for i, ax in enumerate(range(x + 20, x + w - 20, 40)):
            s.add(path(f"M {ax},{y + 170} L {ax + 40},{y + 170} L {ax + 40},{y + 230} C {ax + 30},{y + 246} {ax + 10},"
                       f"{y + 246} {ax},{y + 230} Z", awn if i % 2 == 0 else awn2, sw=4))
        s.add(rect(x + 20, y + 160, w - 40, 16, awn, rx=6, sw=5))
        s.add(rect(x + 40, y + 270, 170, 150, "#BFE4F4", rx=8, sw=6),
              polygon([(x + 54, y + 400), (x + 110, y + 282), (x + 140, y + 282), (x + 84, y + 400)], WHITE, sw=0,
                      opacity=0.4))
        s.add(rect(x + 240, y + 280, 90, 220 - (y - 980), WOOD, rx=8, sw=6), circle(x + 318, y + 400, 7, GOLD, sw=3.5))
    s.add(rect(0, 1500, 1080, 140, "#E2D6C7", sw=0))
    for x in range(0, 1080, 120):
        s.add(rect(x, 1500, 4, 140, "#CDBFAF", sw=0))
    s.add(rect(0, 1496, 1080, 10, OUTLINE, sw=0, opacity=0.3))
    s.add(rect(0, 1640, 1080, 40, "#BDAE9D", sw=0), rect(0, 1640, 1080, 12, "#D9CCBC", sw=0))
    s.add(rect(0, 1680, 1080, 240, "#6E625C", sw=0))
    for x in range(40, 1080, 240):
        s.add(rect(x, 1790, 140, 16, "#F7E7B8", rx=8, sw=0))
    # a food truck parked in front
    s.add(g(food_truck(), "translate(120 1380)"))
    # street props
    s.add(g(tree(), "translate(860 1230)"))
    s.add(g([rect(-8, 0, 16, 230, CHARCOAL, rx=5, sw=5), path("M -28,0 L 28,0 L 20,-44 L -20,-44 Z", YELLOW_L, sw=5),
             path("M -32,-42 L 32,-42 L 18,-62 L -18,-62 Z", CHARCOAL, sw=5)], "translate(1010 1420)"))


def food_truck():
    out = [ellipse(330, 330, 330, 24, OUTLINE, sw=0, opacity=0.25)]
    out += [rect(0, 60, 560, 250, WHITE, rx=30, sw=7), rect(0, 240, 560, 70, RED, rx=20, sw=0),
            rect(0, 60, 560, 250, "none", rx=30, sw=7)]
    out += [path("M 560,130 L 640,130 Q 680,130 690,180 L 700,250 L 700,300 Q 700,310 690,310 L 560,310 Z", WHITE, sw=7),
            path("M 576,146 L 636,146 Q 662,146 668,190 L 672,220 L 576,220 Z", "#BFE4F4", sw=6),
            rect(560, 240, 140, 70, RED, sw=0), path("M 560,130 L 640,130 Q 680,130 690,180 L 700,250 L 700,300 "
                                                     "Q 700,310 690,310 L 560,310 Z", "none", sw=7)]
    out += [rect(60, 110, 400, 110, "#FFE7B8", rx=12, sw=6)]
    for i, ax in enumerate(range(40, 480, 44)):
        out.append(path(f"M {ax},70 L {ax + 44},70 L {ax + 44},112 C {ax + 34},126 {ax + 10},126 {ax},112 Z",
                        YELLOW if i % 2 == 0 else RED, sw=5))
    out += [g([path("M 0,34 C 0,10 16,0 40,0 C 64,0 80,10 80,34 Z", "#F0A95A", sw=5),
               rect(-4, 34, 88, 12, GREEN, rx=6, sw=4), rect(-2, 44, 84, 12, BROWN, rx=6, sw=4),
               path("M 0,56 L 80,56 C 80,70 66,74 40,74 C 14,74 0,70 0,56 Z", "#E9A85A", sw=5)],
              "translate(150 130)")]
    out += [g([path("M 0,0 L 56,0 L 48,70 L 8,70 Z", RED, sw=5), rect(6, -26, 8, 30, YELLOW_L, sw=3),
               rect(18, -34, 8, 38, YELLOW_L, sw=3), rect(30, -28, 8, 32, YELLOW_L, sw=3),
               rect(42, -22, 8, 26, YELLOW_L, sw=3)], "translate(300 142)")]
    out += [g([path("M 0,0 L 40,0 L 34,70 L 6,70 Z", WHITE, sw=5), rect(0, 24, 40, 16, TEAL, sw=0),
               path("M 0,0 L 40,0 L 34,70 L 6,70 Z", "none", sw=5), rect(-4, -10, 48, 12, WHITE, rx=5, sw=5)],
              "translate(390 142)")]
    for wx in (130, 560):
        out += [circle(wx, 314, 46, CHARCOAL, sw=7), circle(wx, 314, 20, METAL, sw=5)]
    return out


def tree():
    blobs = [(0, 0, 90), (-70, 50, 60), (70, 50, 60), (-40, -60, 64), (40, -60, 64), (0, -100, 56)]
    out = [path("M -20,270 L -14,60 L 14,60 L 20,270 Z", WOOD_D, sw=6)]
    out += [circle(x, y, r, GREEN, sw=6) for x, y, r in blobs]
    out += [circle(x, y, r - 3, GREEN, sw=0) for x, y, r in blobs]
    out += [path("M 100,20 C 130,70 100,120 60,114 C 90,90 104,60 100,20 Z", GREEN_D, sw=0)]
    out += [ellipse(x, y, 16, 9, GREEN_L, sw=0) for x, y in ((-40, -80), (10, -120), (-80, 30), (30, -20))]
    return out


def build():
    panel("popup_panel_large", 960, 1400)
    panel("popup_panel_medium", 900, 900)
    panel("popup_panel_small", 860, 640)
    ribbon()
    for colour, cols in BUTTONS.items():
        for pressed in (False, True):
            suffix = "_pressed" if pressed else ""
            button(f"button_{colour}{suffix}", 320, 120, cols, pressed)
            button(f"button_small_{colour}{suffix}", 200, 100, cols, pressed)
    round_button("button_round", False)
    round_button("button_round_pressed", True)
    close_button()
    rows()
    small_bits()
    tutorial()
    logo()
    coming_soon()
    loading_background()
