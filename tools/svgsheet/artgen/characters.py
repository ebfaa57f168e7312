"""Character parts: every skin in front and back view, drawn around its joint.

Each part is authored in a frame whose origin is its joint (head: neck, torso: hip centre, arm:
shoulder, leg: hip, hat: crown of the head), y down as in SVG. The sprite box is fixed per part
kind so the pivot is the same for every skin. "_l" parts are on the screen's left in both views.
"""
from palette import *  # noqa: F401,F403
from svg import Sprite, circle, ellipse, g, line, path, polygon, rect, stroke, el

S = SW_SMALL
HAIR_BLACK, HAIR_BROWN, HAIR_DARK = "#3E2C27", "#7A4A2E", "#5A3622"
HAIR_GINGER, HAIR_BLONDE, HAIR_GREY = "#D8733A", "#F2C25E", "#D3CAC2"

# Part boxes: (left, top, width, height) in the joint frame.
BOX = {
    "head": (-42, -84, 84, 110),
    "torso": (-34, -50, 68, 70),
    "arm_l": (-14, -10, 28, 50),
    "arm_r": (-14, -10, 28, 50),
    "leg_l": (-16, -10, 32, 52),
    "leg_r": (-16, -10, 32, 52),
    "hat": (-36, -50, 72, 76),
}
BRIEFCASE_BOX = (-26, -10, 52, 78)

# Where each joint sits relative to the feet point (x right, y up, px).
JOINTS = {
    "leg_l": (-9, 36), "leg_r": (9, 36), "torso": (0, 32),
    "arm_l": (-23, 66), "arm_r": (23, 66), "head": (0, 70), "hat": (0, 123),
}

SKINS = {
    "boss": dict(tone=1, hair="side", hair_c=HAIR_BROWN, top=WHITE, top_d=WHITE_D, collar="shirt",
                 apron=RED, apron_d=RED_D, apron_kind="bib", bowtie=NAVY, moustache=True,
                 sleeve="long", sleeve_c=WHITE, sleeve_d=WHITE_D, pants=CHARCOAL, pants_d=CHARCOAL_D,
                 shoes=BROWN_D, brows=True),
    "staff": dict(tone=2, hair="short", hair_c=HAIR_DARK, top=WHITE, top_d=WHITE_D, collar="shirt",
                  vest=TEAL, vest_d=TEAL_D, bowtie=RED, sleeve="long", sleeve_c=WHITE, sleeve_d=WHITE_D,
                  pants=NAVY, pants_d=NAVY_D, shoes=BROWN_D),
    "chef": dict(tone=0, hair="short", hair_c=HAIR_GINGER, top=WHITE, top_d=WHITE_D, collar="chef",
                 scarf=RED, sleeve="long", sleeve_c=WHITE, sleeve_d=WHITE_D, pants=CHARCOAL,
                 pants_d=CHARCOAL_D, shoes=CHARCOAL_D, hat="chef"),
    "orderstaff": dict(tone=3, hair="ponytail", hair_c=HAIR_BLACK, top=YELLOW, top_d=YELLOW_D,
                       collar="round", apron=WHITE, apron_d=WHITE_D, apron_kind="waist", sleeve="short",
                       sleeve_c=YELLOW, sleeve_d=YELLOW_D, pants=BROWN, pants_d=BROWN_D, shoes=RED_D,
                       lashes=True, hat="visor"),
    "investor": dict(tone=1, hair="slick", hair_c=HAIR_GREY, top=NAVY, top_d=NAVY_D, collar="suit",
                     tie=GOLD, sleeve="long", sleeve_c=NAVY, sleeve_d=NAVY_D, pants=NAVY, pants_d=NAVY_D,
                     shoes=HAIR_BLACK, glasses=True, briefcase=True, brows=True),
    "customer1": dict(tone=1, hair="long", hair_c=HAIR_DARK, top=ORANGE, top_d=ORANGE_D, collar="round",
                      sleeve="short", sleeve_c=ORANGE, sleeve_d=ORANGE_D, pants=BLUE, pants_d=BLUE_D,
                      shoes=WHITE, lashes=True),
    "customer2": dict(tone=0, hair="side", hair_c=HAIR_GINGER, top=GREEN, top_d=GREEN_D, collar="hood",
                      sleeve="long", sleeve_c=GREEN, sleeve_d=GREEN_D, pants=WOOD_D, pants_d=BROWN,
                      shoes=CHARCOAL, freckles=True),
    "customer3": dict(tone=4, hair="curly", hair_c=HAIR_BLACK, top=PINK, top_d=PINK_D, collar="round",
                      sleeve="short", sleeve_c=PINK, sleeve_d=PINK_D, dress=PINK, dress_d=PINK_D,
                      pants=None, shoes=YELLOW_D, lashes=True),
    "customer4": dict(tone=2, hair="bald", hair_c=HAIR_GREY, top=CREAM_D, top_d="#D9BE8E", collar="cardigan",
                      sleeve="long", sleeve_c=CREAM_D, sleeve_d="#D9BE8E", pants=BROWN, pants_d=BROWN_D,
                      shoes=HAIR_BLACK, glasses=True, beard=HAIR_GREY),
    "customer5": dict(tone=3, hair="short", hair_c=HAIR_BLACK, top=RED, top_d=RED_D, collar="round",
                      stripe=WHITE, sleeve="short", sleeve_c=RED, sleeve_d=RED_D, pants=TEAL_D,
                      pants_d="#1B5E5A", shorts=True, shoes=WHITE, hat="cap"),
    "customer6": dict(tone=0, hair="bob", hair_c=HAIR_BLONDE, top=PURPLE, top_d=PURPLE_D, collar="round",
                      sleeve="long", sleeve_c=PURPLE, sleeve_d=PURPLE_D, dress=GREY_D, dress_d=CHARCOAL,
                      skirt=True, pants=None, shoes=CHARCOAL, lashes=True),
}


def part_sprite(skin, part, view, box):
    left, top, w, h = box
    pivot = (-left / w, (top + h) / h)
    s = Sprite("characters", f"char_{skin}_{part}_{view}", w, h, pivot)
    return s, f"translate({-left} {-top})"


def layered(shape_d, fill, shades=(), sw=S):
    """A filled shape with flat shade shapes inside it and the outline drawn last, on top."""
    out = [path(shape_d, fill, sw=0)]
    for d, c in shades:
        out.append(path(d, c, sw=0))
    out.append(path(shape_d, "none", sw=sw))
    return out


# ---------------------------------------------------------------- heads
FACE = "M 0,-53 C 15,-53 25,-44 25,-30 C 25,-15 15,-7 0,-7 C -15,-7 -25,-15 -25,-30 C -25,-44 -15,-53 0,-53 Z"


def ears(tone):
    return [ellipse(-25, -29, 5.5, 7, SKIN[tone], sw=S), ellipse(25, -29, 5.5, 7, SKIN[tone], sw=S),
            ellipse(-25, -29, 2, 3.5, SKIN_D[tone], sw=0), ellipse(25, -29, 2, 3.5, SKIN_D[tone], sw=0)]


def face_skin(tone):
    return layered(FACE, SKIN[tone], [("M 25,-30 C 25,-15 15,-7 0,-7 C 10,-10 19,-17 21,-30 Z", SKIN_D[tone])])


def hair_back_layer(style, c):
    """Hair that sits behind the face in front view."""
    if style == "long":
        return [path("M -29,-30 C -31,-64 31,-64 29,-30 L 30,12 Q 30,17 25,17 L 20,17 Q 16,17 16,12 L 16,-8 "
                     "L -16,-8 L -16,12 Q -16,17 -20,17 L -25,17 Q -30,17 -30,12 Z", c, sw=S)]
    if style == "bob":
        return [path("M -31,-30 C -33,-64 33,-64 31,-30 L 32,-10 Q 32,-3 25,-3 L -25,-3 Q -32,-3 -32,-10 Z", c, sw=S)]
    if style == "curly":
        return curly_puff(c, back=False)
    if style == "ponytail":
        return [ellipse(27, -44, 9, 11, c, sw=S)]
    return []


def curly_puff(c, back):
    blobs = [(-25, -40, 12), (-16, -53, 13), (0, -58, 14), (16, -53, 13), (25, -40, 12), (-28, -26, 10),
             (28, -26, 10)]
    if back:
        blobs += [(-22, -16, 11), (22, -16, 11), (0, -20, 16), (-10, -36, 16), (10, -36, 16)]
    out = [circle(x, y, r, c, sw=S) for x, y, r in blobs]
    out += [circle(x, y, r - 2.2, c, sw=0) for x, y, r in blobs]
    if back:
        out.append(ellipse(0, -34, 22, 20, c, sw=0))
    out += [circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#FFFFFF", sw=0, opacity=0.12) for x, y, r in blobs[:5]]
    return out


def hair_front_layer(style, c):
    """Hair on top of the face in front view: the fringe and crown."""
    hi = dict(fill="#FFFFFF", opacity=0.18)
    if style == "short":
        return [path("M -26,-29 C -29,-52 -15,-61 0,-61 C 15,-61 29,-52 26,-29 C 24,-37 19,-42 12,-42 "
                     "C 7,-46 -1,-47 -7,-43 C -15,-43 -23,-38 -26,-29 Z", c, sw=S),
                path("M -12,-55 C -6,-58 4,-58 10,-55", "none", sw=0, stroke="#FFFFFF", stroke_width=3,
                     stroke_linecap="round", opacity=0.25)]
    if style == "side":
        return [path("M -27,-27 C -31,-55 -12,-63 3,-62 C 19,-61 31,-51 27,-27 C 24,-35 21,-40 16,-42 "
                     "C 7,-43 -3,-40 -9,-47 C -13,-40 -21,-35 -27,-27 Z", c, sw=S),
                path("M -4,-57 C 4,-58 12,-56 17,-52", "none", sw=0, stroke="#FFFFFF", stroke_width=3,
                     stroke_linecap="round", opacity=0.25)]
    if style == "long":
        return [path("M -27,-30 C -29,-62 29,-62 27,-30 C 20,-41 12,-45 3,-45 C 0,-40 -6,-38 -10,-38 "
                     "C -16,-38 -22,-36 -27,-30 Z", c, sw=0),
                path("M 27,-30 C 20,-41 12,-45 3,-45 C 0,-40 -6,-38 -10,-38 C -16,-38 -22,-36 -27,-30", "none", sw=S),
                path("M -10,-52 C -3,-54 6,-54 12,-51", "none", sw=0, stroke="#FFFFFF", stroke_width=3,
                     stroke_linecap="round", opacity=0.25)]
    if style == "bob":
        return [path("M -28,-26 C -30,-62 30,-62 28,-26 L 25,-39 C 12,-41 -12,-41 -25,-39 Z", c, sw=0),
                path("M 25,-33 L 25,-39 C 12,-41 -12,-41 -25,-39 L -25,-33", "none", sw=S),
                path("M -9,-40.5 L -7,-36 M 6,-40.5 L 8,-36", "none", sw=2.5),
                path("M -12,-52 C -4,-54 6,-54 13,-51", "none", sw=0, stroke="#FFFFFF", stroke_width=3,
                     stroke_linecap="round", opacity=0.3)]
    if style == "ponytail":
        return [path("M -26,-30 C -28,-55 -12,-61 2,-61 C 17,-61 28,-53 26,-30 C 22,-38 16,-43 8,-43 "
                     "C 0,-43 -5,-48 -8,-52 C -12,-44 -20,-38 -26,-30 Z", c, sw=S)]
    if style == "curly":
        return [path("M -22,-36 C -20,-52 20,-52 22,-36 C 16,-42 8,-44 0,-42 C -8,-44 -16,-42 -22,-36 Z", c, sw=S)]
    if style == "bald":
        return [path("M -26,-34 C -27,-42 -24,-47 -19,-49 C -21,-44 -21,-39 -20,-34 Z", c, sw=3.5),
                path("M 26,-34 C 27,-42 24,-47 19,-49 C 21,-44 21,-39 20,-34 Z", c, sw=3.5),
                ellipse(-8, -47, 7, 3.5, "#FFFFFF", sw=0, opacity=0.35)]
    if style == "slick":
        return [path("M -26,-31 C -28,-56 -10,-61 2,-61 C 17,-61 28,-53 26,-31 C 22,-41 12,-47 -1,-47 "
                     "C -11,-47 -20,-41 -26,-31 Z", c, sw=S),
                path("M -14,-52 C -6,-57 6,-57 16,-52", "none", sw=0, stroke=OUTLINE, stroke_width=2,
                     stroke_linecap="round", opacity=0.4)]
    return []


def face_features(k):
    tone = k["tone"]
    out = []
    if k.get("brows"):
        out += [path("M -14,-40 Q -9,-43 -5,-40", "none", sw=3), path("M 5,-40 Q 9,-43 14,-40", "none", sw=3)]
    out += [ellipse(-9, -31, 3.4, 4.2, OUTLINE, sw=0), ellipse(9, -31, 3.4, 4.2, OUTLINE, sw=0),
            circle(-8, -32.5, 1.3, "#FFFFFF", sw=0), circle(10, -32.5, 1.3, "#FFFFFF", sw=0)]
    if k.get("lashes"):
        out += [path("M -13,-34 L -15,-36", "none", sw=2), path("M 13,-34 L 15,-36", "none", sw=2)]
    out += [ellipse(-16, -22, 4.5, 3, CHEEK, sw=0, opacity=0.7), ellipse(16, -22, 4.5, 3, CHEEK, sw=0, opacity=0.7)]
    if k.get("freckles"):
        out += [circle(x, y, 0.9, SKIN_D[tone], sw=0) for x, y in ((-17, -25), (-14, -23), (14, -23), (17, -25))]
    out.append(path("M -1.5,-26 Q 0,-24 1.5,-26", "none", sw=2.5, stroke_opacity=0.5))
    if k.get("beard"):
        out.append(path("M -20,-20 C -18,-8 -8,-5 0,-5 C 8,-5 18,-8 20,-20 C 14,-14 8,-16 0,-16 "
                        "C -8,-16 -14,-14 -20,-20 Z", k["beard"], sw=S))
        out.append(path("M -4,-12 Q 0,-10 4,-12", "none", sw=2.5))
    elif k.get("moustache"):
        out.append(path("M 0,-22 C -4,-25 -10,-24 -13,-19 C -9,-20 -6,-18 -3,-18 C -1,-18 0,-19 0,-20 "
                        "C 0,-19 1,-18 3,-18 C 6,-18 9,-20 13,-19 C 10,-24 4,-25 0,-22 Z", k["hair_c"], sw=3))
        out.append(path("M -4,-14 Q 0,-12 4,-14", "none", sw=2.5))
    else:
        out.append(path("M -5,-18 Q 0,-13 5,-18", "none", sw=3))
    if k.get("glasses"):
        out += [circle(-9, -31, 7, "#FFFFFF", sw=2.5, fill_opacity=0.25),
                circle(9, -31, 7, "#FFFFFF", sw=2.5, fill_opacity=0.25), line(-2, -32, 2, -32, sw=2.5)]
    return out


def head_front(skin, k):
    s, t = part_sprite(skin, "head", "front", BOX["head"])
    body = hair_back_layer(k["hair"], k["hair_c"]) + ears(k["tone"]) + face_skin(k["tone"])
    body += face_features(k) + hair_front_layer(k["hair"], k["hair_c"])
    s.add(g(body, t))


def head_back(skin, k):
    s, t = part_sprite(skin, "head", "back", BOX["head"])
    c, style, tone = k["hair_c"], k["hair"], k["tone"]
    body = ears(tone) + face_skin(tone)
    shine = path("M -12,-50 C -4,-54 6,-54 13,-50", "none", sw=0, stroke="#FFFFFF", stroke_width=3,
                 stroke_linecap="round", opacity=0.25)
    if style == "curly":
        body = ears(tone) + [path("M -10,-10 L 10,-10 L 8,-2 L -8,-2 Z", SKIN[tone], sw=S)] + curly_puff(c, back=True)
    elif style == "bald":
        body += [path("M -24,-36 C -26,-20 -14,-12 0,-12 C 14,-12 26,-20 24,-36 C 18,-26 10,-22 0,-22 "
                      "C -10,-22 -18,-26 -24,-36 Z", c, sw=S),
                 ellipse(-6, -44, 8, 4, "#FFFFFF", sw=0, opacity=0.35)]
    elif style == "long":
        body += [path("M -29,-30 C -31,-64 31,-64 29,-30 L 30,12 Q 30,17 25,17 L -25,17 Q -30,17 -30,12 Z", c, sw=S),
                 path("M 0,-58 L 0,-30", "none", sw=0, stroke=OUTLINE, stroke_width=2, opacity=0.35), shine]
    elif style == "bob":
        body += [path("M -31,-30 C -33,-64 33,-64 31,-30 L 32,-10 Q 32,-3 25,-3 L -25,-3 Q -32,-3 -32,-10 Z", c, sw=S),
                 shine]
    elif style == "ponytail":
        body += [path("M -26,-26 C -29,-60 29,-60 26,-26 C 18,-16 -18,-16 -26,-26 Z", c, sw=S),
                 path("M -7,-34 C -12,-20 -10,-2 0,8 C 10,-2 12,-20 7,-34 Z", c, sw=S),
                 rect(-7, -38, 14, 7, RED, rx=3, sw=3), shine]
    else:
        nape = {"short": -16, "side": -15, "slick": -17}.get(style, -16)
        body += [path(f"M -26,-28 C -29,-62 29,-62 26,-28 C 24,-20 16,{nape} 0,{nape} C -16,{nape} -24,-20 -26,-28 Z",
                      c, sw=S), shine]
        if style == "slick":
            body += [path(f"M {x},-56 C {x * 1.3},-40 {x * 1.1},-26 {x * 0.8},-20", "none", sw=0, stroke=OUTLINE,
                          stroke_width=2, opacity=0.35) for x in (-8, 0.5, 8)]
    s.add(g(body, t))


# ---------------------------------------------------------------- hats
def hat(skin, k, view):
    kind = k.get("hat")
    if not kind:
        return
    s, t = part_sprite(skin, "hat", view, BOX["hat"])
    body = []
    if kind == "chef":
        puff = [(-15, -22, 12), (0, -30, 15), (15, -22, 12), (-8, -12, 12), (8, -12, 12)]
        body += [circle(x, y, r, WHITE, sw=S) for x, y, r in puff]
        body += [circle(x, y, r - 2.2, WHITE, sw=0) for x, y, r in puff]
        body += [path("M 6,-40 C 20,-38 28,-26 24,-14 L 14,-8 Z", WHITE_D, sw=0, opacity=0.8)]
        body += [rect(-24, -8, 48, 16, WHITE, rx=5, sw=S), path("M 10,-6 L 22,-6 L 22,6 L 10,6 Z", WHITE_D, sw=0),
                 rect(-24, -8, 48, 16, "none", rx=5, sw=S)]
        body += [line(-8, -4, -8, 4, sw=2, stroke_opacity=0.3), line(6, -4, 6, 4, sw=2, stroke_opacity=0.3)]
    elif kind == "cap":
        if view == "front":
            body += [path("M -26,10 C -28,-16 28,-16 26,10 Z", RED, sw=S),
                     path("M 10,-10 C 20,-6 25,2 26,10 L 14,10 Z", RED_D, sw=0),
                     path("M -26,10 C -28,-16 28,-16 26,10 Z", "none", sw=S),
                     path("M -24,8 C -14,4 14,4 24,8 C 26,14 18,18 0,18 C -18,18 -26,14 -24,8 Z", RED_D, sw=S),
                     circle(0, -12, 3, WHITE, sw=2.5), ellipse(0, -2, 8, 6, WHITE, sw=3),
                     path("M -4,-2 L 0,-5 L 4,-2", "none", sw=2.5)]
        else:
            body += [path("M -26,12 C -28,-16 28,-16 26,12 C 18,16 -18,16 -26,12 Z", RED, sw=S),
                     path("M -7,12 C -7,4 7,4 7,12 Z", HAIR_BLACK, sw=3), line(-8, 7, 8, 7, sw=3, color=WHITE),
                     circle(0, -12, 3, WHITE, sw=2.5)]
    elif kind == "visor":
        if view == "front":
            body += [path("M -26,6 C -20,-2 20,-2 26,6 L 26,12 C 20,8 -20,8 -26,12 Z", RED, sw=S),
                     path("M -22,10 C -12,6 12,6 22,10 C 24,16 14,20 0,20 C -14,20 -24,16 -22,10 Z", RED_D, sw=S)]
        else:
            body += [path("M -26,8 C -20,0 20,0 26,8 L 26,14 C 20,10 -20,10 -26,14 Z", RED, sw=S)]
    s.add(g(body, t))


# ---------------------------------------------------------------- torso
TORSO = ("M -19,-40 C -23,-40 -25,-38 -25,-34 L -22,0 Q -21,5 -16,5 L 16,5 Q 21,5 22,0 "
         "L 25,-34 C 25,-38 23,-40 19,-40 Z")
TORSO_SHADE = "M 14,-40 L 19,-40 C 23,-40 25,-38 25,-34 L 22,0 Q 21,5 16,5 L 11,5 C 15,-8 16,-26 14,-40 Z"
DRESS = ("M -19,-40 C -23,-40 -25,-38 -25,-34 L -23,-12 L -30,10 Q -31,15 -25,15 L 25,15 Q 31,15 30,10 "
         "L 23,-12 L 25,-34 C 25,-38 23,-40 19,-40 Z")
DRESS_SHADE = "M 14,-40 L 19,-40 C 23,-40 25,-38 25,-34 L 23,-12 L 30,10 Q 31,15 25,15 L 14,15 C 18,-4 17,-26 14,-40 Z"


def torso(skin, k, view):
    s, t = part_sprite(skin, "torso", view, BOX["torso"])
    front = view == "front"
    tone = k["tone"]
    out = []
    if k.get("dress") and not k.get("skirt"):
        out += layered(DRESS, k["top"], [(DRESS_SHADE, k["top_d"])])
        out.append(path("M -23,-12 C -8,-9 8,-9 23,-12", "none", sw=3))
    else:
        if k.get("skirt"):
            out += layered("M -22,-6 L -29,11 Q -30,15 -25,15 L 25,15 Q 30,15 29,11 L 22,-6 Z", k["dress"],
                           [("M 12,-6 L 22,-6 L 29,11 Q 30,15 25,15 L 16,15 Z", k["dress_d"])])
        out += layered(TORSO, k["top"], [(TORSO_SHADE, k["top_d"])])
    collar = k["collar"]
    if front:
        if collar in ("round", "hood", "cardigan"):
            out.append(path("M -8,-40 C -6,-33 6,-33 8,-40 Z", SKIN[tone], sw=3))
        if collar == "hood":
            out += [path("M -18,-41 C -16,-32 16,-32 18,-41", "none", sw=5, stroke=k["top_d"]),
                    line(-5, -34, -6, -22, sw=2.5), line(5, -34, 6, -22, sw=2.5),
                    path("M -13,-10 L 13,-10 L 15,2 L -15,2 Z", k["top_d"], sw=3)]
        if collar == "cardigan":
            out += [path("M -8,-40 L 0,-14 L 8,-40", "none", sw=3), line(0, -14, 0, 4, sw=3)]
            out += [circle(-3, y, 1.8, BROWN, sw=0) for y in (-8, -1)]
            out.append(path("M -12,-40 L 0,-14 L 12,-40 L 8,-40 L 0,-22 L -8,-40 Z", WHITE, sw=2.5))
        if collar == "shirt":
            out += [path("M -9,-41 L 0,-33 L -5,-27 L -12,-36 Z", WHITE, sw=3),
                    path("M 9,-41 L 0,-33 L 5,-27 L 12,-36 Z", WHITE, sw=3)]
        if k.get("stripe"):
            out.append(path("M -23,-22 L 23,-22 L 23,-16 L -23,-16 Z", k["stripe"], sw=0))
        if collar == "chef":
            out += [path("M -16,-41 L 16,-41 L 10,-32 L -10,-32 Z", k["scarf"], sw=3),
                    path("M 6,-33 L 14,-22 L 8,-20 L 3,-30 Z", k["scarf"], sw=3),
                    path("M 2,-32 C 4,-20 4,-8 3,4", "none", sw=2.5, stroke_opacity=0.5)]
            out += [circle(x, y, 2.2, WHITE_D, sw=2) for x in (-6, 10) for y in (-22, -12, -2)]
        if collar == "suit":
            out += [path("M -7,-41 L 0,-28 L 7,-41 Z", WHITE, sw=3),
                    path("M -2,-32 L 2,-32 L 4,-10 L 0,-5 L -4,-10 Z", k["tie"], sw=3),
                    path("M -12,-41 L -4,-24 L -8,-20 L -17,-36 Z", NAVY_D, sw=3),
                    path("M 12,-41 L 4,-24 L 8,-20 L 17,-36 Z", NAVY_D, sw=3),
                    rect(9, -20, 9, 3, WHITE, sw=0), circle(-2, -2, 1.8, GOLD, sw=1.5)]
        if k.get("vest"):
            out += layered("M -22,-36 L -10,-38 L -3,-18 L 0,-12 L 3,-18 L 10,-38 L 22,-36 L 21,0 Q 20,5 15,5 "
                           "L -15,5 Q -20,5 -21,0 Z", k["vest"],
                           [("M 12,-37 L 22,-36 L 21,0 Q 20,5 15,5 L 10,5 C 13,-10 14,-26 12,-37 Z", k["vest_d"])])
            out += [circle(-5, y, 1.8, GOLD, sw=1.5) for y in (-6, 0)]
        if k.get("bowtie"):
            c = k["bowtie"]
            out += [path("M 0,-35 L -8,-39 L -8,-30 Z", c, sw=3), path("M 0,-35 L 8,-39 L 8,-30 Z", c, sw=3),
                    circle(0, -35, 2.5, c, sw=2.5)]
        if k.get("apron"):
            a, ad = k["apron"], k["apron_d"]
            if k["apron_kind"] == "bib":
                out += [path("M -14,-30 L 14,-30 L 15,-16 L 19,-12 L 19,6 Q 19,9 15,9 L -15,9 Q -19,9 -19,6 "
                             "L -19,-12 L -15,-16 Z", a, sw=S),
                        path("M -8,-12 L 8,-12 L 8,-2 Q 8,0 6,0 L -6,0 Q -8,0 -8,-2 Z", ad, sw=3),
                        line(-14, -30, -20, -40, sw=3), line(14, -30, 20, -40, sw=3),
                        line(-19, -13, 19, -13, sw=2.5, stroke_opacity=0.5)]
            else:
                out += [path("M -20,-12 L 20,-12 L 18,8 Q 17,12 12,12 L -12,12 Q -17,12 -18,8 Z", a, sw=S),
                        path("M 10,-12 L 20,-12 L 18,8 Q 17,12 12,12 L 8,12 Z", ad, sw=0),
                        path("M -20,-12 L 20,-12 L 18,8 Q 17,12 12,12 L -12,12 Q -17,12 -18,8 Z", "none", sw=S),
                        path("M -8,-4 L 8,-4 L 8,4 L -8,4 Z", ad, sw=2.5)]
    else:
        if collar in ("round", "cardigan"):
            out.append(path("M -10,-40 C -6,-37 6,-37 10,-40", "none", sw=3))
        if collar == "hood":
            out += [path("M -16,-41 C -18,-26 -8,-20 0,-20 C 8,-20 18,-26 16,-41 Z", k["top_d"], sw=S),
                    path("M -8,-38 C -6,-30 6,-30 8,-38", "none", sw=2.5)]
        if collar in ("shirt", "chef", "suit"):
            out.append(path("M -12,-41 C -6,-36 6,-36 12,-41 L 12,-38 C 6,-33 -6,-33 -12,-38 Z",
                            k["top_d"] if collar != "suit" else NAVY_D, sw=3))
        if collar == "suit":
            out.append(line(0, -20, 0, 4, sw=2.5, stroke_opacity=0.6))
        if k.get("stripe"):
            out.append(path("M -23,-22 L 23,-22 L 23,-16 L -23,-16 Z", k["stripe"], sw=0))
        if collar == "chef":
            out.append(path("M -16,-41 L 16,-41 L 12,-36 L -12,-36 Z", k["scarf"], sw=3))
        if k.get("vest"):
            out += layered("M -22,-36 L 22,-36 L 21,0 Q 20,5 15,5 L -15,5 Q -20,5 -21,0 Z", k["vest"],
                           [("M 12,-36 L 22,-36 L 21,0 Q 20,5 15,5 L 10,5 C 13,-10 14,-26 12,-36 Z", k["vest_d"])])
            out.append(path("M -12,-8 L 12,-8", "none", sw=3))
        if k.get("apron"):
            a = k["apron"]
            if k["apron_kind"] == "bib":
                out += [line(-18, -40, 14, -10, sw=5, color=a), line(18, -40, -14, -10, sw=5, color=a),
                        line(-18, -40, 14, -10, sw=1.5), line(18, -40, -14, -10, sw=1.5)]
            out += [path("M -22,-12 L 22,-12 L 22,-6 L -22,-6 Z", a, sw=3),
                    path("M 0,-9 L -9,-15 L -9,-2 Z", a, sw=2.5), path("M 0,-9 L 9,-15 L 9,-2 Z", a, sw=2.5),
                    path("M -3,-8 L -7,6 L -2,6 Z", a, sw=2.5), path("M 3,-8 L 7,6 L 2,6 Z", a, sw=2.5)]
    s.add(g(out, t))


# ---------------------------------------------------------------- arms and legs
ARM = "M -6.5,-4 C -6.5,-8 6.5,-8 6.5,-4 L 6.5,22 L -6.5,22 Z"


def arm(skin, k, view, side):
    name = f"arm_{side}"
    briefcase = k.get("briefcase") and side == "r"
    s, t = part_sprite(skin, name, view, BRIEFCASE_BOX if briefcase else BOX[name])
    tone = k["tone"]
    sleeve, sleeve_d = k["sleeve_c"], k["sleeve_d"]
    out = []
    out.append(path("M -6,0 L 6,0 L 6,26 L -6,26 Z", SKIN[tone], sw=S))
    out.append(path("M 1,0 L 6,0 L 6,26 L 1,26 Z", SKIN_D[tone], sw=0))
    out.append(path("M -6,0 L 6,0 L 6,26 L -6,26 Z", "none", sw=S))
    end = 22 if k["sleeve"] == "long" else 10
    sl = f"M -7.5,-3 C -7.5,-9 7.5,-9 7.5,-3 L 7.5,{end} L -7.5,{end} Z"
    out += layered(sl, sleeve, [(f"M 2,-7 C 5,-7 7.5,-5 7.5,-3 L 7.5,{end} L 2,{end} Z", sleeve_d)])
    if k["sleeve"] == "long":
        out.append(line(-7.5, end - 3, 7.5, end - 3, sw=2.5, stroke_opacity=0.45))
    if briefcase:
        out += [rect(-20, 30, 40, 28, BROWN, rx=5, sw=S), rect(-20, 30, 40, 8, BROWN_D, rx=4, sw=0),
                rect(-20, 30, 40, 28, "none", rx=5, sw=S), path("M -7,30 L -7,24 L 7,24 L 7,30", "none", sw=3.5),
                rect(-4, 40, 8, 6, GOLD, rx=1.5, sw=2.5)]
    out.append(circle(0, 28, 7, SKIN[tone], sw=S))
    out.append(ellipse(2.5, 30, 3, 3.5, SKIN_D[tone], sw=0))
    s.add(g(out, t))


def leg(skin, k, view, side):
    name = f"leg_{side}"
    s, t = part_sprite(skin, name, view, BOX[name])
    tone = k["tone"]
    out = []
    skin_leg = "M -6,-4 L 6,-4 L 6,28 L -6,28 Z"
    if k.get("pants") is None:
        out += layered(skin_leg, SKIN[tone], [("M 1,-4 L 6,-4 L 6,28 L 1,28 Z", SKIN_D[tone])])
    else:
        if k.get("shorts"):
            out += layered(skin_leg, SKIN[tone], [("M 1,-4 L 6,-4 L 6,28 L 1,28 Z", SKIN_D[tone])])
            pants = "M -8.5,-6 L 8.5,-6 L 8.5,12 Q 8.5,14 6.5,14 L -6.5,14 Q -8.5,14 -8.5,12 Z"
            pants_shade = "M 2,-6 L 8.5,-6 L 8.5,12 Q 8.5,14 6.5,14 L 2,14 Z"
        else:
            pants = "M -8,-6 L 8,-6 L 8,26 Q 8,28 6,28 L -6,28 Q -8,28 -8,26 Z"
            pants_shade = "M 2,-6 L 8,-6 L 8,26 Q 8,28 6,28 L 2,28 Z"
        out += layered(pants, k["pants"], [(pants_shade, k["pants_d"])])
    dx = -1.5 if side == "l" else 1.5
    shoe = k["shoes"]
    if view == "front":
        out += [path(f"M {dx - 10},34 C {dx - 10},24 {dx + 10},24 {dx + 10},34 Q {dx + 10},37 {dx + 7},37 "
                     f"L {dx - 7},37 Q {dx - 10},37 {dx - 10},34 Z", shoe, sw=S),
                ellipse(dx - 3, 29.5, 3.5, 2, "#FFFFFF", sw=0, opacity=0.35)]
    else:
        out += [path(f"M {dx - 9},33 C {dx - 9},24 {dx + 9},24 {dx + 9},33 Q {dx + 9},37 {dx + 6},37 "
                     f"L {dx - 6},37 Q {dx - 9},37 {dx - 9},33 Z", shoe, sw=S),
                path(f"M {dx - 8},33 L {dx + 8},33", "none", sw=2.5, stroke_opacity=0.5)]
    s.add(g(out, t))


def zzz():
    s = Sprite("characters", "char_zzz", 96, 96, (0.2, 0.2))
    def z(x, y, size, fill):
        a = size
        d = (f"M {x},{y} L {x + a},{y} L {x + a},{y + a * 0.22} L {x + a * 0.36},{y + a * 0.78} L {x + a},{y + a * 0.78} "
             f"L {x + a},{y + a} L {x},{y + a} L {x},{y + a * 0.78} L {x + a * 0.64},{y + a * 0.22} L {x},{y + a * 0.22} Z")
        return path(d, fill, sw=S)
    s.add(z(10, 58, 24, BLUE_L), z(38, 30, 30, WHITE), z(66, 8, 22, BLUE_L))


def build():
    for skin, k in SKINS.items():
        for view in ("front", "back"):
            (head_front if view == "front" else head_back)(skin, k)
            torso(skin, k, view)
            for side in ("l", "r"):
                arm(skin, k, view, side)
                leg(skin, k, view, side)
            hat(skin, k, view)
    zzz()
    return assembly()


def assembly():
    def entry(part, **extra):
        x, y = JOINTS[part]
        e = {"part": part, "x": x, "y": y}
        e.update(extra)
        return e
    front = [entry("leg_l"), entry("leg_r"), entry("torso"), entry("arm_l"), entry("arm_r"), entry("head"),
             entry("hat", optional=True, follows="head")]
    back = [entry("leg_l"), entry("leg_r"), entry("arm_l"), entry("arm_r"), entry("torso"), entry("head"),
            entry("hat", optional=True, follows="head")]
    # Points the engine attaches things to, relative to the feet like the joints: the carried plate
    # (in front of the hands facing the camera, on the right shoulder walking away; plate and dish drawn
    # at `scale`, the dish 18 px above the plate), the top of a hatless head (speech and order bubbles;
    # the chef's toque rises 45 px higher) and the sleep Zs.
    anchors = {"carry_front": {"x": 0, "y": 46, "scale": 0.6}, "carry_back": {"x": 30, "y": 72, "scale": 0.6},
               "above_head": {"x": 0, "y": 132}, "zzz": {"x": 26, "y": 118}}
    return {"front": front, "back": back, "anchors": anchors, "skins": list(SKINS.keys())}
