"""The first-guess numbers of every restaurant: menus, prices, cooking times, upgrades, renovation
thresholds. The balance simulator tunes the written data files later; this module only produces a
consistent starting curve and a small report of it (python3 tools/contentgen/generate.py --report).

Dish economy (the game's formulas): a level-up sets price = round(price * 1.08) + 1, doubled at a
star level, and cost = round(cost * 1.2) + 1; the price a customer pays is price * multiProfit * boost
(boost 2 without a timed boost)."""

STARS = [10, 25, 50, 100, 150, 200]

# name shown in menus, and the words used in upgrade texts: (subject, verb "earns"/"earn", "cooks"/"cook")
DISH_TEXT = {
    "Orange_Juice": ("Orange Juice", "Orange juice", True),
    "Soda": ("Soda", "Soda", True),
    "Hot_Dog": ("Hot Dog", "Hot dogs", False),
    "Fries": ("Fries", "Fries", False),
    "Wrap": ("Wrap", "Wraps", False),
    "Milk_Shake": ("Milk Shake", "Milk shakes", False),
    "Coffee": ("Coffee", "Coffee", True),
    "Mufins": ("Muffins", "Muffins", False),
    "Cheese_Cake": ("Cheese Cake", "Cheese cake", True),
    "Sandwich": ("Sandwich", "Sandwiches", False),
    "Burger": ("Burger", "Burgers", False),
    "Nuggets": ("Nuggets", "Nuggets", False),
    "Pizza": ("Pizza", "Pizza", True),
}

# Per position in a menu: sale price, first level-up cost and unlock price at scale 1, cooking time.
# The first dish always unlocks for 5 gold: a renovated restaurant starts with the vault's start gold
# (10 while the item is locked) and a first launch with 6, and nothing earns before a dish is open.
PRICE = [5, 14, 45, 130, 380, 1100]
UPGRADE_COST = [10, 30, 120, 450, 1500, 5000]
UNLOCK = [5, 80, 600, 3000, 15000, 70000]
COOKING_TIME = [3, 4, 6, 8, 10, 12]


def _round_even(x):
    return float(round(x))  # Python rounds halves to the even neighbour, as the game does


def dish_curve(price, cost, max_level):
    """Prices and costs at every level 0 .. max_level-1 (cost[n] is paid to go from n to n+1)."""
    prices, costs = [price], [cost]
    for level in range(1, max_level):
        price = _round_even(price * 1.0800000429153442) + 1
        if level + 1 in STARS:
            price *= 2
        cost = _round_even(cost * 1.2000000476837158) + 1
        prices.append(price)
        costs.append(cost)
    return prices, costs


def menu(scale, dish_types, first_unlock=5):
    dishes = []
    for k, dish_type in enumerate(dish_types):
        name = DISH_TEXT[dish_type][0]
        key = dish_type.lower()
        dishes.append({
            "dishType": dish_type,
            "dishName": name,
            "unlockPrice": first_unlock if k == 0 else UNLOCK[k] * scale,
            "cookingTime": COOKING_TIME[k],
            "price": PRICE[k] * scale,
            "upgradePrice": UPGRADE_COST[k] * scale,
            "dishSprite": "dish_" + key,
            "machineSprite": "machine_" + key,
        })
    return dishes


def _profit_text(dish_type, factor):
    subject, singular = DISH_TEXT[dish_type][1], DISH_TEXT[dish_type][2]
    times = {2: "twice", 3: "three times"}.get(factor, f"{factor} times")
    return f"{subject} {'earns' if singular else 'earn'} {times} as much"


def _cooking_text(dish_type):
    subject, singular = DISH_TEXT[dish_type][1], DISH_TEXT[dish_type][2]
    return f"{subject} {'cooks' if singular else 'cook'} in half the time"


def upgrade(kind, value=0, dish=None, factor=2):
    """One upgrade entry without its price (prices are spread over the list afterwards)."""
    if kind == "CUSTOMER":
        title = "New customer" if value == 1 else "New customers"
        des = "One more customer in the restaurant" if value == 1 else f"{_count(value)} more customers in the restaurant"
        return {"title": title, "des": des, "sprite": "icon_customer", "upgradeEnum": kind, "value": value}
    if kind == "STAFF":
        return {"title": "Hire waiter", "des": "One more waiter to take orders and serve",
                "sprite": "icon_staff", "upgradeEnum": kind, "value": value}
    if kind == "CHEF":
        return {"title": "Hire chef", "des": "One more chef in the kitchen",
                "sprite": "icon_chef", "upgradeEnum": kind, "value": value}
    if kind == "STAFF_WALK_FASTER":
        return {"title": "Fast feet", "des": "Waiters walk faster", "sprite": "icon_walk_speed_staff",
                "upgradeEnum": kind, "value": 0}
    if kind == "CHEF_WALK_FASTER":
        return {"title": "Busy kitchen", "des": "Chefs walk faster", "sprite": "icon_walk_speed_chef",
                "upgradeEnum": kind, "value": 0}
    if kind == "CUSTOMER_WALK_FATER":
        return {"title": "Hungry crowd", "des": "Customers walk faster", "sprite": "icon_walk_speed_customer",
                "upgradeEnum": kind, "value": 0}
    if kind == "COOKING_TIME":
        return {"title": "Quick " + DISH_TEXT[dish][0].lower(), "des": _cooking_text(dish),
                "sprite": "icon_cooking_time", "upgradeEnum": kind, "value": 0,
                "class": "UpgradeDish", "dishType": dish}
    if kind == "MULTI_PROFIT":
        factor = value or factor
        return {"title": _sentence(DISH_TEXT[dish][0]) + " deal", "des": _profit_text(dish, factor),
                "sprite": "icon_profit", "upgradeEnum": kind, "value": factor,
                "class": "UpgradeDish", "dishType": dish}
    if kind == "MULTI_ALL_PROFIT":
        return {"title": "Famous menu", "des": f"Every dish earns {'twice' if factor == 2 else str(factor) + ' times'} as much",
                "sprite": "icon_all_profit", "upgradeEnum": kind, "value": factor}
    raise ValueError(kind)


def _sentence(name):
    return name[:1] + name[1:].lower()


def _count(n):
    return {2: "Two", 3: "Three", 4: "Four"}.get(n, str(n))


def price_upgrades(entries, low, high):
    """Spreads prices geometrically from `low` to `high` over the list, rounded to 2 significant digits."""
    n = len(entries)
    out = []
    for i, entry in enumerate(entries):
        p = low * (high / low) ** (i / (n - 1)) if n > 1 else low
        priced = {}
        for k, v in entry.items():
            if k == "upgradeEnum":
                priced["price"] = _sig2(p)
            priced[k] = v
        out.append(priced)
    return out


def _sig2(x):
    if x < 100:
        return float(round(x))
    digits = len(str(int(x))) - 2
    return float(round(x / 10 ** digits) * 10 ** digits)


def finish_cost(dishes, max_level):
    total = 0.0
    for d in dishes:
        _, costs = dish_curve(d["price"], d["upgradePrice"], max_level)
        total += d["unlockPrice"] + sum(costs[:max_level - 1])
    return total


# About how many portions one customer in circulation brings per minute: walking in and out, the order
# ring, cooking and serving take some 25 s for 1.5 portions on average.
PORTIONS_PER_CUSTOMER_MINUTE = 3.6


def served_profit_per_minute(dishes, max_level, upgrades):
    """What a finished restaurant earns per minute with its customers (dishes drawn uniformly, no timed
    boost): the estimate the renovation threshold of the next restaurant is built on."""
    multi = {d["dishType"]: 1.0 for d in dishes}
    for u in upgrades:
        if u["upgradeEnum"] == "MULTI_ALL_PROFIT":
            for k in multi:
                multi[k] *= u["value"]
        elif u["upgradeEnum"] == "MULTI_PROFIT" and u["dishType"] in multi:
            multi[u["dishType"]] *= u["value"]
    mean = 0.0
    for d in dishes:
        prices, _ = dish_curve(d["price"], d["upgradePrice"], max_level)
        mean += prices[-1] * multi[d["dishType"]] * 2 / len(dishes)
    customers = 1 + sum(u["value"] for u in upgrades if u["upgradeEnum"] == "CUSTOMER")
    return PORTIONS_PER_CUSTOMER_MINUTE * customers * mean
