#!/usr/bin/env python3
"""Writes the restaurants of both cities: content/templates/restaurants/{Shell,Restaurant}_<Key>.json,
content/data/restaurants/<Key>.json, content/data/upgrades/Upgrades_<Key>.json and content/data/Cities.json.

    python3 tools/contentgen/generate.py            # write the files (only those that change)
    python3 tools/contentgen/generate.py --report   # also print the economy's first-guess curve

The written JSON is the content: edit it by hand for one-off changes, or change this generator and run
it again to move a whole layout. Asset names are saved keys (the restaurant names, "Upgrades_<Key>"):
never rename one. The dish stations, tables and the food counter are hand-authored templates next to
the generated ones."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import economy as eco  # noqa: E402
import jsonfmt  # noqa: E402
from layout import (INNER, KITCHEN_ROW_STEP, ROW_PATTERNS, SEATS, STATION, TABLE_ROW0, TABLE_ROW_STEP,  # noqa: E402
                    MACHINE_HALF, Shell, blocker, build_room, build_street, build_wall_decor, counter_node,
                    sprite, station_extent, table_node)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

U = eco.upgrade

# --- the restaurants ---------------------------------------------------------------------------------

SNACK_BAR_DISHES = [  # authored by hand first; kept as they were
    {"dishType": "Orange_Juice", "dishName": "Orange Juice", "unlockPrice": 5, "cookingTime": 3, "price": 5,
     "upgradePrice": 10, "dishSprite": "dish_orange_juice", "machineSprite": "machine_orange_juice"},
    {"dishType": "Soda", "dishName": "Soda", "unlockPrice": 80, "cookingTime": 4, "price": 14,
     "upgradePrice": 30, "dishSprite": "dish_soda", "machineSprite": "machine_soda"},
    {"dishType": "Hot_Dog", "dishName": "Hot Dog", "unlockPrice": 600, "cookingTime": 6, "price": 45,
     "upgradePrice": 120, "dishSprite": "dish_hot_dog", "machineSprite": "machine_hot_dog"},
    {"dishType": "Fries", "dishName": "Fries", "unlockPrice": 3000, "cookingTime": 8, "price": 130,
     "upgradePrice": 450, "dishSprite": "dish_fries", "machineSprite": "machine_fries"},
]


def snack_bar_upgrades():
    # Titles and positions are saved ids ("IS_UPGRADE_" + title + position): keep them.
    rows = [
        ("New customer", "One more customer in the restaurant", "icon_customer", 40, "CUSTOMER", 1, None),
        ("Hire staff", "One more waiter", "icon_staff", 120, "STAFF", 1, None),
        ("Juicy profit", "Orange juice earns twice as much", "icon_profit", 250, "MULTI_PROFIT", 2, "Orange_Juice"),
        ("New customer", "One more customer in the restaurant", "icon_customer", 400, "CUSTOMER", 1, None),
        ("Quick soda", "Soda cooks in half the time", "icon_cooking_time", 700, "COOKING_TIME", 0, "Soda"),
        ("Fast feet", "Waiters walk faster", "icon_walk_speed_staff", 1000, "STAFF_WALK_FASTER", 0, None),
        ("New customer", "One more customer in the restaurant", "icon_customer", 1600, "CUSTOMER", 1, None),
        ("Hire staff", "One more waiter", "icon_staff", 2500, "STAFF", 1, None),
        ("Hot dog deal", "Hot dogs earn twice as much", "icon_profit", 4000, "MULTI_PROFIT", 2, "Hot_Dog"),
        ("Hungry crowd", "Customers walk faster", "icon_walk_speed_customer", 5500, "CUSTOMER_WALK_FATER", 0, None),
        ("New customers", "Two more customers in the restaurant", "icon_customer", 8000, "CUSTOMER", 2, None),
        ("Famous menu", "Every dish earns twice as much", "icon_all_profit", 15000, "MULTI_ALL_PROFIT", 2, None),
    ]
    out = []
    for title, des, icon, price, kind, value, dish in rows:
        u = {"title": title, "des": des, "sprite": icon, "price": price, "upgradeEnum": kind, "value": value}
        if dish:
            u.update({"class": "UpgradeDish", "dishType": dish})
        out.append(u)
    return out


def two_kind_upgrades(d, extra):
    """The upgrade list of a restaurant with chefs and waiters; `extra` adds the later entries."""
    base = [
        U("CUSTOMER", 1), U("STAFF", 1), U("CHEF", 1), U("MULTI_PROFIT", 2, d[0]),
        U("CUSTOMER", 1), U("COOKING_TIME", dish=d[1]), U("STAFF_WALK_FASTER"), U("CHEF", 1),
        U("CUSTOMER", 2), U("MULTI_PROFIT", 2, d[2]), U("CHEF_WALK_FASTER"),
    ]
    return base + extra + [U("MULTI_ALL_PROFIT", factor=2)]


RESTAURANTS = [
    {"key": "SnackBar", "theme": "snack_bar", "name": "Snack Bar", "staff": "ONE", "maxLevel": 9,
     "scale": 1, "dishes": SNACK_BAR_DISHES, "upgrades": snack_bar_upgrades(), "layout": "snack_bar"},
    {"key": "Diner", "theme": "diner", "name": "Diner", "staff": "TWO", "maxLevel": 25, "scale": 10,
     "menu": ["Soda", "Hot_Dog", "Milk_Shake", "Burger", "Wrap"],
     "extra": lambda d: [U("STAFF", 1), U("CUSTOMER", 2)],
     "tables": ["44", "242"], "counters": 3, "street": 0},
    {"key": "Cafe", "theme": "cafe", "name": "Café", "staff": "TWO", "maxLevel": 25, "scale": 80,
     "menu": ["Coffee", "Mufins", "Sandwich", "Cheese_Cake", "Milk_Shake"],
     "extra": lambda d: [U("STAFF", 1), U("COOKING_TIME", dish=d[3]), U("CUSTOMER", 2)],
     "tables": ["242", "44"], "counters": 3, "street": 1},
    {"key": "BurgerJoint", "theme": "burger_joint", "name": "Burger Joint", "staff": "TWO", "maxLevel": 50,
     "scale": 600, "menu": ["Soda", "Fries", "Nuggets", "Burger", "Milk_Shake"],
     "extra": lambda d: [U("STAFF", 1), U("CUSTOMER_WALK_FATER"), U("COOKING_TIME", dish=d[3]),
                         U("CUSTOMER", 2)],
     "tables": ["44", "222"], "counters": 4, "street": 2},
    {"key": "Pizzeria", "theme": "pizzeria", "name": "Pizzeria", "staff": "TWO", "maxLevel": 50,
     "scale": 5000, "menu": ["Orange_Juice", "Soda", "Nuggets", "Sandwich", "Pizza"],
     "extra": lambda d: [U("STAFF", 1), U("CHEF", 1), U("MULTI_PROFIT", 2, d[4]), U("CUSTOMER", 2)],
     "tables": ["242", "44"], "counters": 4, "street": 0},
    {"key": "SeasideGrill", "theme": "seaside_grill", "name": "Seaside Grill", "staff": "TWO", "maxLevel": 50,
     "scale": 40000, "menu": ["Orange_Juice", "Fries", "Hot_Dog", "Wrap", "Burger"],
     "extra": lambda d: [U("STAFF", 1), U("CUSTOMER_WALK_FATER"), U("COOKING_TIME", dish=d[4]),
                         U("CUSTOMER", 2)],
     "tables": ["242", "44"], "counters": 4, "street": 1},
    {"key": "NoodleHouse", "theme": "noodle_house", "name": "Noodle House", "staff": "TWO", "maxLevel": 75,
     "scale": 300000, "menu": ["Coffee", "Nuggets", "Wrap", "Sandwich", "Pizza"],
     "extra": lambda d: [U("STAFF", 1), U("CUSTOMER_WALK_FATER"), U("MULTI_PROFIT", 2, d[4]), U("CUSTOMER", 2)],
     "tables": ["222", "44"], "counters": 4, "street": 2},
    {"key": "RooftopBistro", "theme": "rooftop_bistro", "name": "Rooftop Bistro", "staff": "TWO",
     "maxLevel": 100, "scale": 2500000,
     "menu": ["Orange_Juice", "Coffee", "Mufins", "Milk_Shake", "Cheese_Cake", "Pizza"],
     "extra": lambda d: [U("STAFF", 1), U("CHEF", 1), U("MULTI_PROFIT", 3, d[5]), U("CUSTOMER", 2)],
     "tables": ["44", "242"], "counters": 4, "street": 1},
]

CITIES = [
    ("Maple Town", "thumb_city_1", ["SnackBar", "Diner", "Cafe", "BurgerJoint", "Pizzeria"]),
    ("Sunny Bay", "thumb_city_2", ["SeasideGrill", "NoodleHouse", "RooftopBistro"]),
]

STREET_DECOR = [
    [("StreetLamp", "street_lamp", -4.8, 0.3), ("StreetTree", "street_tree", -3.2, 0.35), ("Bench", "bench", 3.4, 2.0)],
    [("StreetTree", "street_tree", -4.2, 0.35), ("StreetLamp", "street_lamp", -2.0, 0.3), ("Bench", "bench", 3.4, 2.0)],
    [("StreetTree", "street_tree", -4.4, 0.35), ("StreetTree2", "street_tree", -2.5, 0.35), ("StreetLamp", "street_lamp", 4.75, 0.3)],
]

# Passers-by walk the upper sidewalk between ends beyond the screen's edges (characters are about 0.9 wide).
PASSER_PATHS = [-6.05, -6.6]
PASSER_END_X = 6.3
DOORS = [(-0.5, -5.95), (0.5, -5.95)]

# --- building ------------------------------------------------------------------------------------------


def machines_for(max_level):
    return 3 if max_level > 49 else 2 if max_level > 9 else 1


def count_of(upgrades, kind):
    return sum(u["value"] for u in upgrades if u["upgradeEnum"] == kind)


def station_blockers(shell, name, x, y, machines):
    """Obstacles over a dish station's stand and machine cabinets, leaving the cooks' spots free."""
    s = STATION[machines]
    mx = [x + m for m in s["machines"]]
    shell.named(name + "Machines", blocker(None, mx[0] - MACHINE_HALF, mx[-1] + MACHINE_HALF, y + 0.05, y + 0.95))
    sx = x + s["spot"]
    shell.named(name + "Stand", blocker(None, sx - 0.35, sx + 0.35, y - 0.6, y - 0.25))


def paths_and_doors(children):
    children.append({"name": "InvestorPosition", "children": []})  # filled by the caller
    children.append({"name": "CustomerSpawnPosition", "children": [
        {"name": "DoorLeft", "position": list(DOORS[0])}, {"name": "DoorRight", "position": list(DOORS[1])}]})
    children.append({"name": "CharPosition", "children": [
        {"name": f"Path{i + 1}", "children": [{"name": "West", "position": [-PASSER_END_X, y]},
                                             {"name": "East", "position": [PASSER_END_X, y]}]}
        for i, y in enumerate(PASSER_PATHS)]})


# Waiting staff sit on two couches by the front wall. The couches are drawn under the characters, so
# whoever rests there is drawn over the cushions.
COUCHES = [2.4, 4.1]
INVESTOR_SPOTS = [(-1.7, -4.1), (0.9, -3.6), (-0.7, -3.3)]


def couches(shell):
    for i, x in enumerate(COUCHES):
        shell.named(f"RestCouch{i + 1}", sprite("staff_rest", x, -4.75, "Furniture", 0))


def couch_places(count):
    spots = [(x + dx, -4.45) for x in reversed(COUCHES) for dx in (-0.4, 0.4)]
    return [{"name": f"Rest{i + 1}", "position": [round(x, 3), y]} for i, (x, y) in enumerate(spots[:count])]


def build_snack_bar(r):
    """The first restaurant: one row of four single-machine stations, four tables, one kind of staff."""
    shell = Shell(r["theme"])
    wall_y = 5.6
    build_street(shell, STREET_DECOR[0])
    build_room(shell, r["theme"], wall_y)
    # The stations run from wall to wall under the back wall: a plant there stands on the end machines.
    build_wall_decor(shell, wall_y, left_plant=False, right_plant=False)
    slots = [[-3.9, 4.0], [-1.3, 4.0], [1.3, 4.0], [3.9, 4.0]]
    for i, (x, y) in enumerate(slots):
        station_blockers(shell, f"Station{i + 1}", x, y, 1)
    shell.named("Rug", sprite("rug", 0, -1.0, "Floor", 2))
    shell.named("CashDesk", sprite("cash_desk", -3.8, -4.6, "Characters", 0, (1.8, 0.6, 0, 0.3)))
    couches(shell)
    tables = [table_node(2, "Table1", -3.0, 1.0), table_node(4, "Table2", 0.6, 1.2),
              table_node(4, "Table3", -3.0, -2.4), table_node(2, "Table4", 2.6, -2.2)]
    rest = couch_places(4)
    children = [
        {"name": "Environments", "components": [{"class": "EnvironmentCtrl"}], "children": [{"template": "Shell_" + r["key"]}]},
        menu_node(1, slots),
        {"name": "Seats", "components": [{"class": "ListSeatPositionCtrl"}], "children": tables},
        {"name": "FreeCheffPosition", "children": rest},
        {"name": "FreeOrderPosition", "children": []},
    ]
    paths_and_doors(children)
    investor(children, INVESTOR_SPOTS[:2])
    return shell, children, wall_y


def menu_node(machines, slots):
    return {"name": "Menu", "components": [{"class": "MenuCtrl"}], "children": [
        {"name": "Template", "children": [{"template": STATION[machines]["template"]}]},
        {"name": "Container", "components": [{"class": "ChildSlots", "positions": slots}]}]}


def investor(children, spots):
    for c in children:
        if c["name"] == "InvestorPosition":
            c["children"] = [{"name": f"Spot{i + 1}", "position": [x, y]} for i, (x, y) in enumerate(spots)]


def build_two_kind(r):
    """Tables at the bottom, a line of food counters, then one kitchen row per dish up to the back wall.
    Rows alternate between the left and the right wall; the chefs wait in the free half of the rows."""
    shell = Shell(r["theme"])
    machines = machines_for(r["maxLevel"])
    dishes = r["dishes"]
    table_rows = r["tables"]
    top_table = TABLE_ROW0 + TABLE_ROW_STEP * (len(table_rows) - 1)
    counter_y = top_table + 2.5
    kitchen0 = counter_y + 2.5
    # The camera opens at the bottom (centre y 0, top edge 9.6): the first dish's row, with its markers
    # and machines, has to be in that view.
    assert kitchen0 + 1.9 < 9.6, (r["key"], "the first kitchen row is above the opening view")
    rows_y = [round(kitchen0 + KITCHEN_ROW_STEP * k, 3) for k in range(len(dishes))]
    wall_y = round(rows_y[-1] + 1.6, 3)

    build_street(shell, STREET_DECOR[r["street"]])
    build_room(shell, r["theme"], wall_y)
    build_wall_decor(shell, wall_y, left_plant=len(dishes) % 2 == 0, right_plant=len(dishes) % 2 == 1)

    # Kitchen: dish k in row k from the counters up, so the first dishes are nearest the counters.
    left, right = station_extent(machines)
    slots, free_zones = [], []
    for k, y in enumerate(rows_y):
        if k % 2 == 0:
            x = -INNER - left
            free_zones.append((x + right, INNER, y))
        else:
            x = INNER - right
            free_zones.append((-INNER, x + left, y))
        x = round(x, 3)
        slots.append([x, y])
        station_blockers(shell, f"Station{k + 1}", x, y, machines)
    # Kitchen plants stand against the wall in the free half of every other row, low enough to keep
    # clear of the dish stand of the row above.
    for k, (z0, z1, y) in enumerate(free_zones):
        if k % 2 == 1 and k + 1 < len(free_zones):
            px = -4.45 if z0 < 0 else 4.45
            shell.named(f"KitchenPlant{k}", sprite("plant_3", px, y + 0.7, "Characters", 0, (0.6, 0.35, 0, 0.17)))

    # Food counters: a line across the room with the kitchen door at the right end.
    counters = []
    for j in range(r["counters"]):
        x = round(-INNER + 0.91 + 2.2 * j, 3)
        counters.append(counter_node(f"Counter{j + 1}", x, counter_y))
        shell.named(f"Counter{j + 1}Body", blocker(None, x - 0.91, x + 0.91, counter_y + 0.05, counter_y + 0.7))
    end_x = -INNER + 0.91 + 2.2 * (r["counters"] - 1) + 0.91
    if INNER - end_x > 2.0:
        shell.named("KitchenDoorPlant", sprite("plant_1", 4.5, counter_y - 0.1, "Characters", 0, (0.5, 0.35, 0, 0.17)))

    # Dining room.
    tables, seats = [], 0
    for i, pattern in enumerate(table_rows):
        y = round(TABLE_ROW0 + TABLE_ROW_STEP * i, 3)
        for kind, x in ROW_PATTERNS[pattern]:
            tables.append(table_node(kind, f"Table{len(tables) + 1}", x, y))
            seats += SEATS[kind]
        if pattern == "44":
            shell.named(f"Rug{i}", sprite("rug", 0, y + 0.2, "Floor", 2))
    shell.named("CashDesk", sprite("cash_desk", -3.8, -4.6, "Characters", 0, (1.8, 0.6, 0, 0.3)))
    couches(shell)

    chefs = 1 + count_of(r["upgrades"], "CHEF")
    waiters = 1 + count_of(r["upgrades"], "STAFF")
    chef_rest = []
    for k, (z0, z1, y) in enumerate(free_zones):
        cx = (z0 + z1) / 2
        for dx in (-0.8, 0.8):
            chef_rest.append([round(cx + dx, 3), round(y + 0.3, 3)])
    chef_rest = [{"name": f"Rest{i + 1}", "position": p} for i, p in enumerate(chef_rest[:chefs + 1])]
    waiter_rest = couch_places(min(waiters + 1, 4))

    children = [
        {"name": "Environments", "components": [{"class": "EnvironmentCtrl"}], "children": [{"template": "Shell_" + r["key"]}]},
        menu_node(machines, slots),
        {"name": "Seats", "components": [{"class": "ListSeatPositionCtrl"}], "children": tables},
        {"name": "Counters", "components": [{"class": "ListFoodPositionCtrl"}], "children": counters},
        {"name": "FreeCheffPosition", "children": chef_rest},
        {"name": "FreeOrderPosition", "children": waiter_rest},
    ]
    paths_and_doors(children)
    investor(children, INVESTOR_SPOTS)
    r["_seats"] = seats
    return shell, children, wall_y


def build(r):
    if r.get("layout") == "snack_bar":
        shell, children, wall_y = build_snack_bar(r)
    else:
        shell, children, wall_y = build_two_kind(r)
    restaurant = {"name": "Restaurant", "components": [{"class": "RestaurantCtrl", "restaurantSO": r["key"]}],
                  "children": children}
    # camTop/camBot bound the camera's centre; the view is 19.2 high: the bottom shows the road, the
    # top the back wall's upper edge.
    cam_top = max(0.0, round(wall_y + 4.0 - 9.6, 2))
    return shell.tree(), restaurant, cam_top, wall_y


def restaurant_data(r, cam_top, renovate_price):
    return {
        "class": "RestaurantSO", "dishMaxLevel": r["maxLevel"], "restaurantName": r["name"],
        "staffType": r["staff"], "upgrade": "Upgrades_" + r["key"], "sprite": "thumb_" + r["theme"],
        "template": "Restaurant_" + r["key"], "renovatePrice": renovate_price, "camTop": cam_top, "camBot": 0,
        "dishes": r["dishes"],
    }


def prepare(r):
    if "menu" in r:
        r["dishes"] = eco.menu(r["scale"], r["menu"])
        ups = two_kind_upgrades(r["menu"], r["extra"](r["menu"]))
        s = r["scale"]
        # From about the first dish's first level-ups to a share of the last dish's late levels.
        high = 0.05 * eco.finish_cost(r["dishes"], r["maxLevel"]) / len(r["dishes"])
        r["upgrades"] = eco.price_upgrades(ups, 40 * s, max(high, 400 * s))
    # Eight to sixteen upgrades a restaurant: steps enough between dish levels, few enough to read.
    assert 8 <= len(r["upgrades"]) <= 16, (r["key"], len(r["upgrades"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--report", action="store_true", help="print the economy's first-guess curve")
    args = ap.parse_args()

    for r in RESTAURANTS:
        prepare(r)
    built = {}
    for r in RESTAURANTS:
        built[r["key"]] = build(r)

    changed = []

    def out(rel, value):
        if jsonfmt.write(os.path.join(ROOT, rel), value):
            changed.append(rel)

    for city, _, keys in CITIES:
        previous = None
        for key in keys:
            r = next(x for x in RESTAURANTS if x["key"] == key)
            shell, restaurant, cam_top, _ = built[key]
            # The threshold to renovate into this restaurant: some ten minutes of what the previous one
            # earns when finished (never read for a city's first restaurant).
            renovate = 0
            if previous is not None:
                per_minute = eco.served_profit_per_minute(previous["dishes"], previous["maxLevel"], previous["upgrades"])
                renovate = eco._sig2(10 * per_minute)
            r["_renovate"] = renovate
            out(f"content/templates/restaurants/Shell_{key}.json", shell)
            out(f"content/templates/restaurants/Restaurant_{key}.json", restaurant)
            out(f"content/data/restaurants/{key}.json", restaurant_data(r, cam_top, renovate))
            out(f"content/data/upgrades/Upgrades_{key}.json", {"class": "UpgradeSO", "upgrades": r["upgrades"]})
            previous = r
    out("content/data/Cities.json", {"class": "CitySO", "cities": [
        {"cityName": name, "sprite": spr, "restaurants": keys} for name, spr, keys in CITIES]})

    for rel in changed:
        print("wrote", rel)
    if args.report:
        report()


def report():
    print(f"{'restaurant':15} {'dishes':>6} {'max':>4} {'seats':>5} {'finish cost':>12} {'served/min':>12} "
          f"{'renovate':>12} {'upgrades':>22}")
    for r in RESTAURANTS:
        cost = eco.finish_cost(r["dishes"], r["maxLevel"]) + sum(u["price"] for u in r["upgrades"])
        top = eco.served_profit_per_minute(r["dishes"], r["maxLevel"], r["upgrades"])
        prices = [u["price"] for u in r["upgrades"]]
        print(f"{r['key']:15} {len(r['dishes']):6} {r['maxLevel']:4} {r.get('_seats', 12):5} {cost:12.4g} "
              f"{top:12.4g} {r['_renovate']:12.4g} {min(prices):10.3g}..{max(prices):<10.3g}")


if __name__ == "__main__":
    main()
