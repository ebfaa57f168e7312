"""Scene layout of a restaurant: the shell (floor, walls, street, decoration and the colliders that the
path grid walks around) and the restaurant tree (menu slots, tables, counters, rest places, doors,
investor spots, passer-by paths).

World units, y up, the restaurant root at the origin; the screen is 10.8 wide (x from -5.4 to 5.4) and
19.2 high on 9:16. From the bottom up: road, kerb and sidewalk with the passers-by, the front wall with
the entrance, the dining room (cash desk, rest bench, rows of tables), the food counters (two kinds of
staff), the kitchen rows of dish stations, the back wall. Everything a character walks to must stay
clear of colliders by the grid's agent radius (0.2) plus half a cell (0.075): tests/game/e2e checks it."""

WALL_X = 5.16          # side walls' centre line; their inner face is at 4.92
INNER = 4.75           # furniture keeps inside +-INNER
FLOOR_BOTTOM = -4.2    # centre of the lowest floor tile row (tiles are 2 x 2)
FRONT_WALL_Y = -5.6
TABLE_ROW0 = -2.4
TABLE_ROW_STEP = 3.4
KITCHEN_ROW_STEP = 2.6
COLUMNS = [-4.4, -2.4, -0.4, 1.6, 3.6, 5.6]   # tile centres across the screen

# Dish stations (content/templates/restaurants/DishStationN.json): where the stand and the machines sit
# relative to the station's root.
STATION = {
    1: {"template": "DishStation1", "spot": -0.85, "machines": [0.45]},
    2: {"template": "DishStation2", "spot": -1.05, "machines": [0.3, 2.0]},
    3: {"template": "DishStation3", "spot": -1.05, "machines": [0.3, 2.0, 3.7]},
}
MACHINE_HALF = 0.84    # half the drawn cabinet of a machine
SPOT_HALF = 0.6


def station_extent(machines):
    s = STATION[machines]
    return s["spot"] - SPOT_HALF, s["machines"][-1] + 0.9


def sprite(name, x, y, layer, order=0, collider=None, flip=False):
    comps = [{"class": "SpriteRenderer", "sprite": name, "layer": layer, "order": order}]
    if flip:
        comps[0]["flipX"] = True
    if collider:
        comps.append(box(*collider))
    return {"name": None, "position": [x, y], "components": comps}


def box(w, h, ox=0.0, oy=0.0):
    c = {"class": "BoxCollider2D", "size": [w, h]}
    if ox or oy:
        c["offset"] = [ox, oy]
    return c


def blocker(name, x0, x1, y0, y1):
    """An invisible obstacle covering [x0, x1] x [y0, y1]."""
    return {"name": name, "position": [(x0 + x1) / 2, (y0 + y1) / 2],
            "components": [box(round(x1 - x0, 3), round(y1 - y0, 3))]}


class Shell:
    def __init__(self, theme):
        self.theme = theme
        self.children = []

    def named(self, name, node):
        node = dict(node)
        node["name"] = name
        node = {"name": name, **{k: v for k, v in node.items() if k != "name"}}
        self.children.append(node)
        return node

    def tree(self):
        return {"name": "Shell", "children": self.children}


def build_street(shell, decor):
    for i, x in enumerate(COLUMNS):
        shell.named(f"Road{i}", sprite("road_tile", x, -8.6, "Background"))
        shell.named(f"RoadLow{i}", sprite("road_tile", x, -10.6, "Background"))
        shell.named(f"Kerb{i}", sprite("sidewalk_kerb", x, -7.4, "Background", 1))
        shell.named(f"Sidewalk{i}", sprite("sidewalk_tile", x, -6.2, "Background"))
    # Street furniture stands on the kerb's edge; a small footprint keeps passers-by from walking
    # through it (they walk on the upper half of the sidewalk).
    for name, spr, x, fw in decor:
        shell.named(name, sprite(spr, x, -7.05, "Characters", 0, (fw, 0.25, 0, 0.1)))


def build_room(shell, theme, wall_y, door_half=1.4):
    """Floor, side walls, back wall, front wall with the entrance gap, and their colliders."""
    rows = 0
    y = FLOOR_BOTTOM
    while y - 1.0 < wall_y + 0.5:
        for i, x in enumerate(COLUMNS):
            shell.named(f"Floor{rows}_{i}", sprite("floor_" + theme, x, y, "Floor"))
        y += 2.0
        rows += 1
    shell.named("WallBack", sprite("wall_back_" + theme, 0, wall_y, "Floor", 1, (10.8, 1.0, 0, 0.5)))
    y = FLOOR_BOTTOM
    k = 0
    while y - 1.0 < wall_y:
        shell.named(f"WallLeft{k}", sprite("wall_side_" + theme, -WALL_X, y, "Floor", 1))
        shell.named(f"WallRight{k}", sprite("wall_side_" + theme, WALL_X, y, "Floor", 1))
        y += 2.0
        k += 1
    bottom = FRONT_WALL_Y
    height = wall_y - bottom
    shell.named("WallLeftBlock", {"position": [-WALL_X, bottom + height / 2], "components": [box(0.5, round(height, 3))]})
    shell.named("WallRightBlock", {"position": [WALL_X, bottom + height / 2], "components": [box(0.5, round(height, 3))]})
    # The front wall is drawn among the characters, so someone just inside is partly hidden by it.
    k = 0
    for x in (-4.4, -2.4, 2.4, 4.4):
        shell.named(f"WallFront{k}", sprite("wall_front_" + theme, x, FRONT_WALL_Y, "Characters", 0))
        k += 1
    shell.named("WallFrontLeftBlock", blocker(None, -5.4, -door_half, FRONT_WALL_Y, FRONT_WALL_Y + 0.55))
    shell.named("WallFrontRightBlock", blocker(None, door_half, 5.4, FRONT_WALL_Y, FRONT_WALL_Y + 0.55))
    shell.named("DoorMat", sprite("door_mat", 0, -5.05, "Floor", 2))


def build_wall_decor(shell, wall_y, left_plant=True, right_plant=True):
    shell.named("Painting", sprite("painting", 0, wall_y + 2.3, "Floor", 2))
    shell.named("LampLeft", sprite("lamp", -2.6, wall_y + 4.0, "Effects"))
    shell.named("LampRight", sprite("lamp", 2.6, wall_y + 4.0, "Effects"))
    if left_plant:
        shell.named("PlantLeft", sprite("plant_2", -4.5, wall_y - 0.6, "Characters", 0, (0.7, 0.4, 0, 0.2)))
    if right_plant:
        shell.named("PlantRight", sprite("plant_1", 4.5, wall_y - 0.6, "Characters", 0, (0.7, 0.4, 0, 0.2)))


def table_node(kind, name, x, y):
    return {"template": "Table" + str(kind), "name": name, "position": [x, y]}


# Table rows: (template, x) per table.
ROW_PATTERNS = {
    "44": [(4, -2.6), (4, 2.6)],
    "242": [(2, -3.6), (4, 0.0), (2, 3.1)],
    "222": [(2, -3.7), (2, -0.4), (2, 2.9)],
}
SEATS = {2: 2, 4: 4}


def counter_node(name, x, y):
    return {"template": "FoodCounter", "name": name, "position": [x, y]}
