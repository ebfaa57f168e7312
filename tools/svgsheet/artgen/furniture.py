"""Tables, chairs, counters and the other places of the service, in 3/4 view, standing on the floor."""
from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, path, polygon, rect, shadow


def table(name, w):
    h = 150
    s = Sprite("furniture", name, w, h, (0.5, 0.06))
    cx = w / 2
    s.add(shadow(cx, h - 12, w * 0.36, 11))
    # pedestal and foot
    if w >= 200:
        for fx in (cx - w * 0.3, cx + w * 0.3):
            s.add(rect(fx - 7, 84, 14, 52, DARKWOOD, rx=4, sw=SW), rect(fx + 1, 86, 5, 48, DARKWOOD_D, sw=0))
    else:
        s.add(ellipse(cx, h - 16, 34, 9, CHARCOAL, sw=SW))
        s.add(rect(cx - 8, 84, 16, 52, CHARCOAL, rx=4, sw=SW), rect(cx + 1, 86, 6, 48, CHARCOAL_D, sw=0))
    # front edge, then top
    s.add(rect(8, 40, w - 16, 56, WOOD_D, rx=18, sw=SW))
    s.add(rect(8, 18, w - 16, 64, WOOD, rx=18, sw=SW))
    s.add(rect(20, 26, w - 40, 46, WOOD_L, rx=12, sw=0))
    s.add(rect(28, 30, (w - 56) * 0.35, 7, WHITE, rx=3.5, sw=0, opacity=0.45))
    s.add(path(f"M {w * 0.6},40 C {w * 0.7},37 {w * 0.78},43 {w * 0.86},40", "none", sw=0, stroke=WOOD,
               stroke_width=3, stroke_linecap="round"))
    s.add(rect(8, 18, w - 16, 64, "none", rx=18, sw=SW))


def chair_front():
    """The chair a customer facing the camera sits on: backrest behind (above) the seat."""
    s = Sprite("furniture", "chair_front", 80, 120, (0.5, 0.06))
    s.add(shadow(40, 110, 30, 7))
    for x in (14, 58):
        s.add(rect(x, 74, 8, 38, DARKWOOD, rx=3, sw=4))
    s.add(rect(12, 8, 56, 56, WOOD, rx=14, sw=SW), rect(20, 16, 40, 38, RED, rx=9, sw=3.5),
          rect(24, 19, 16, 6, WHITE, rx=3, sw=0, opacity=0.35))
    s.add(rect(14, 56, 8, 24, DARKWOOD, sw=4), rect(58, 56, 8, 24, DARKWOOD, sw=4))
    s.add(rect(6, 70, 68, 22, WOOD_L, rx=9, sw=SW), rect(6, 82, 68, 10, WOOD, rx=6, sw=0),
          rect(6, 70, 68, 22, "none", rx=9, sw=SW))


def chair_back():
    """The chair of a customer with their back to the camera: backrest in front of the seat.
    chair_back_rest is the backrest alone, drawn over the sitting customer."""
    s = Sprite("furniture", "chair_back", 80, 120, (0.5, 0.06))
    s.add(shadow(40, 110, 30, 7))
    for x in (14, 58):
        s.add(rect(x, 62, 8, 50, DARKWOOD, rx=3, sw=4))
    s.add(rect(6, 30, 68, 22, WOOD_L, rx=9, sw=SW), rect(6, 42, 68, 10, WOOD, rx=6, sw=0),
          rect(6, 30, 68, 22, "none", rx=9, sw=SW))
    s.add(backrest())
    s = Sprite("furniture", "chair_back_rest", 80, 120, (0.5, 0.06))
    s.add(backrest())


def backrest():
    return [rect(14, 46, 8, 40, DARKWOOD, sw=4), rect(58, 46, 8, 40, DARKWOOD, sw=4),
            rect(10, 34, 60, 30, WOOD, rx=12, sw=SW), rect(10, 52, 60, 12, WOOD_D, rx=8, sw=0),
            rect(10, 34, 60, 30, "none", rx=12, sw=SW), line(24, 42, 56, 42, sw=3, color=WOOD_L)]


def food_counter():
    s = Sprite("furniture", "food_counter", 210, 170, (0.5, 0.05))
    s.add(shadow(105, 160, 98, 10))
    s.add(rect(14, 66, 182, 94, CREAM_D, rx=8, sw=SW))
    s.add(rect(14, 66, 182, 22, OUTLINE, sw=0, opacity=0.12))
    s.add(rect(30, 96, 70, 50, CREAM, rx=6, sw=3.5), rect(110, 96, 70, 50, CREAM, rx=6, sw=3.5))
    s.add(rect(14, 140, 182, 20, TEAL_D, rx=6, sw=0), rect(14, 66, 182, 94, "none", rx=8, sw=SW))
    s.add(rect(6, 30, 198, 46, METAL, rx=12, sw=SW), rect(6, 60, 198, 16, METAL_D, rx=8, sw=0),
          rect(6, 30, 198, 46, "none", rx=12, sw=SW), rect(22, 37, 80, 6, WHITE, rx=3, sw=0, opacity=0.7))
    # the plate spot and a bell
    s.add(ellipse(105, 48, 40, 12, WHITE, sw=3.5), ellipse(105, 48, 26, 7, WHITE_D, sw=0))
    s.add(path("M 168,48 C 168,34 190,34 190,48 Z", GOLD, sw=3.5), rect(164, 46, 30, 5, GOLD_D, rx=2.5, sw=3),
          circle(179, 33, 3, GOLD, sw=2.5))


def staff_rest():
    s = Sprite("furniture", "staff_rest", 170, 130, (0.5, 0.06))
    s.add(shadow(85, 120, 76, 9))
    for x in (24, 138):
        s.add(rect(x, 92, 10, 28, DARKWOOD, rx=3, sw=4))
    s.add(rect(16, 10, 138, 54, TEAL, rx=20, sw=SW), rect(16, 44, 138, 20, TEAL_D, rx=10, sw=0),
          rect(16, 10, 138, 54, "none", rx=20, sw=SW))
    s.add(line(62, 18, 62, 56, sw=3, color=TEAL_D), line(108, 18, 108, 56, sw=3, color=TEAL_D))
    s.add(rect(6, 38, 28, 58, TEAL, rx=12, sw=SW), rect(136, 38, 28, 58, TEAL, rx=12, sw=SW))
    s.add(rect(24, 60, 122, 36, TEAL_L, rx=14, sw=SW), rect(24, 82, 122, 14, TEAL, rx=8, sw=0),
          rect(24, 60, 122, 36, "none", rx=14, sw=SW), line(85, 64, 85, 92, sw=3, color=TEAL))
    s.add(rect(36, 28, 40, 30, YELLOW, rx=10, sw=4))
    s.add(rect(32, 64, 28, 7, WHITE, rx=3.5, sw=0, opacity=0.4))


def dish_spot():
    s = Sprite("furniture", "dish_spot", 120, 70, (0.5, 0.5))
    s.add(ellipse(60, 38, 54, 26, OUTLINE, sw=0, opacity=0.18))
    s.add(ellipse(60, 35, 52, 24, CREAM, sw=SW), ellipse(60, 35, 38, 16, "none", sw=3, stroke_dasharray=None))
    s.add(ellipse(60, 35, 38, 16, YELLOW_L, sw=3))

    s = Sprite("furniture", "dish_stand", 120, 130, (0.5, 0.05))
    s.add(shadow(60, 122, 40, 8))
    s.add(ellipse(60, 118, 30, 8, WOOD_D, sw=SW), rect(52, 50, 16, 68, WOOD_D, rx=4, sw=SW))
    s.add(ellipse(60, 48, 54, 20, WOOD_D, sw=SW), ellipse(60, 40, 54, 20, WOOD, sw=SW),
          ellipse(60, 40, 42, 13, WOOD_L, sw=0))


def cash_desk():
    s = Sprite("furniture", "cash_desk", 220, 200, (0.5, 0.05))
    s.add(shadow(110, 190, 102, 10))
    s.add(rect(12, 100, 196, 90, RED, rx=8, sw=SW), rect(12, 170, 196, 20, RED_D, rx=6, sw=0))
    s.add(rect(34, 116, 152, 44, RED_D, rx=8, sw=3.5), circle(110, 138, 14, GOLD, sw=4), circle(110, 138, 7, GOLD_D, sw=0))
    s.add(rect(12, 100, 196, 90, "none", rx=8, sw=SW))
    s.add(rect(4, 74, 212, 36, WOOD_L, rx=12, sw=SW), rect(4, 94, 212, 16, WOOD, rx=8, sw=0),
          rect(4, 74, 212, 36, "none", rx=12, sw=SW))
    # the register
    s.add(path("M 44,86 L 50,40 L 128,40 L 134,86 Z", CHARCOAL, sw=SW), rect(56, 48, 66, 22, "#A7E0C8", rx=4, sw=3.5))
    s.add(path("M 62,54 L 80,54", "none", sw=0, stroke=WHITE, stroke_width=3, opacity=0.7))
    s.add([rect(58 + i * 15, 74, 10, 7, CREAM, rx=2, sw=2.5) for i in range(4)])
    s.add(rect(150, 66, 44, 18, CREAM, rx=4, sw=3.5), rect(156, 58, 32, 10, CREAM_D, rx=3, sw=3))
    s.add(rect(40, 84, 100, 12, CHARCOAL_D, rx=4, sw=4))


def build():
    table("table_2", 170)
    table("table_4", 240)
    chair_front()
    chair_back()
    food_counter()
    staff_rest()
    dish_spot()
    cash_desk()
