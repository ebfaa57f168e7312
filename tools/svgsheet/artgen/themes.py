"""One colour set per restaurant theme: floor, wall, trim and accent. Index order = the restaurants
of the two cities in the order they are reached."""
from palette import *  # noqa: F401,F403

THEMES = {
    # city 1
    "snack_bar": dict(floor="checker", f1="#F6E3C0", f2="#EE9677", wall="#FFD56B", wall_d="#EDB945",
                      trim=RED, trim_d=RED_D, lower="#E46A4C", lower_d="#C04F35", accent=RED, window="square"),
    "diner": dict(floor="checker", f1="#FFF4E2", f2="#86CFC5", wall="#A8DCCF", wall_d="#86C6B8",
                  trim=RED, trim_d=RED_D, lower="#3E9E95", lower_d="#2E7D76", accent=TEAL, window="round"),
    "cafe": dict(floor="planks", f1="#D9A066", f2="#C38950", wall="#C9D9A6", wall_d="#AFC489",
                 trim=WOOD_D, trim_d=DARKWOOD_D, lower=DARKWOOD, lower_d=DARKWOOD_D, accent=GREEN, window="arch"),
    "burger_joint": dict(floor="tiles", f1="#F2C18A", f2="#E3A86E", wall="#C8553D", wall_d="#A9432F",
                         trim=YELLOW, trim_d=YELLOW_D, lower="#5C3A2A", lower_d="#452A1E", accent=ORANGE,
                         window="square", brick=True),
    "pizzeria": dict(floor="terracotta", f1="#E59466", f2="#D27D52", wall="#FBE6C4", wall_d="#EFCFA0",
                     trim=GREEN_D, trim_d="#3C7A2A", lower="#C8694A", lower_d="#A9533A", accent=RED,
                     window="arch", shutters=True),
    # city 2
    "seaside_grill": dict(floor="deck", f1="#EBD2A8", f2="#D9BB8C", wall="#FFFFFF", wall_d="#DCEBF2",
                          trim=BLUE, trim_d=BLUE_D, lower="#5AA5D6", lower_d="#3F87B8", accent=BLUE,
                          window="porthole", stripes=True),
    "noodle_house": dict(floor="planks", f1="#B07A4F", f2="#A06C44", wall="#C2453A", wall_d="#A0352C",
                         trim=DARKWOOD_D, trim_d="#4A2A17", lower=DARKWOOD, lower_d=DARKWOOD_D, accent=RED,
                         window="lattice"),
    "rooftop_bistro": dict(floor="stone", f1="#D8CBBE", f2="#C5B6A7", wall="#8FB8DE", wall_d="#6E9CC8",
                           trim="#9C5A3C", trim_d="#7A4430", lower="#B8664A", lower_d="#954E38", accent=PURPLE,
                           window="skyline"),
}

THEME_ORDER = list(THEMES.keys())
