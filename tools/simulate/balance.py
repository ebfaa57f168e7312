#!/usr/bin/env python3
"""Tuning helper for the simulator's balance work: scales the gold costs of one restaurant in its data
files (content/data/restaurants/<R>.json and its upgrade list), leaving names, layouts and sale prices
alone, and writes them back in the content's own JSON style.

  balance.py costs <Restaurant> <factor>       unlock prices (not the first dish's), level-up costs and
                                               upgrade prices times <factor>
  balance.py scale <Restaurant> <factor>       the whole gold economy of one restaurant times <factor>:
                                               sale prices, its costs as above (its first dish still
                                               opens for the start gold), and the renovation price of
                                               the restaurant after it, which is paid in its gold
  balance.py renovate <Restaurant> <gold>      the gold the player must hold to renovate into it
  balance.py show                              every restaurant's cost figures

Numbers are rounded to two significant digits, as the content writes them. Run the simulator after
every change (build/simulate) and write its figures into docs/balance.md."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "contentgen"))
import jsonfmt  # noqa: E402  the content's own JSON layout

DATA = os.path.join(ROOT, "content", "data")


def sig2(x):
    if x < 100:
        return float(round(x))
    digits = len(str(int(x))) - 2
    return float(round(x / 10 ** digits) * 10 ** digits)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def restaurant_paths(name):
    r = os.path.join(DATA, "restaurants", name + ".json")
    if not os.path.exists(r):
        sys.exit(f"{r}: no such restaurant")
    u = os.path.join(DATA, "upgrades", load(r)["upgrade"] + ".json")
    return r, u


def scale_costs(name, factor):
    rpath, upath = restaurant_paths(name)
    r, u = load(rpath), load(upath)
    for i, dish in enumerate(r["dishes"]):
        if i > 0:  # the first dish opens for the start gold
            dish["unlockPrice"] = sig2(dish["unlockPrice"] * factor)
        dish["upgradePrice"] = sig2(dish["upgradePrice"] * factor)
    for up in u["upgrades"]:
        up["price"] = sig2(up["price"] * factor)
    jsonfmt.write(rpath, r)
    jsonfmt.write(upath, u)


def next_restaurant(name):
    cities = load(os.path.join(DATA, "Cities.json"))
    for city in cities["cities"]:
        names = city["restaurants"]
        if name in names:
            i = names.index(name)
            return names[i + 1] if i + 1 < len(names) else None
    return None


def scale_all(name, factor):
    scale_costs(name, factor)
    rpath, _ = restaurant_paths(name)
    r = load(rpath)
    for dish in r["dishes"]:
        dish["price"] = sig2(dish["price"] * factor)
    jsonfmt.write(rpath, r)
    after = next_restaurant(name)
    if after:
        apath, _ = restaurant_paths(after)
        set_renovate(after, load(apath)["renovatePrice"] * factor)


def set_renovate(name, gold):
    rpath, _ = restaurant_paths(name)
    r = load(rpath)
    r["renovatePrice"] = sig2(gold)
    jsonfmt.write(rpath, r)


def show():
    cities = load(os.path.join(DATA, "Cities.json"))
    for city in cities["cities"]:
        for name in city["restaurants"]:
            rpath, upath = restaurant_paths(name)
            r, u = load(rpath), load(upath)
            unlocks = sum(d["unlockPrice"] for d in r["dishes"])
            firsts = sum(d["upgradePrice"] for d in r["dishes"])
            upgrades = sum(x["price"] for x in u["upgrades"])
            print(f"{name:14} renovate {r['renovatePrice']:>12.3g}  unlocks {unlocks:>10.3g}  "
                  f"first level-ups {firsts:>10.3g}  upgrades {upgrades:>10.3g}")


def main(argv):
    if len(argv) == 3 and argv[0] == "costs":
        scale_costs(argv[1], float(argv[2]))
    elif len(argv) == 3 and argv[0] == "scale":
        scale_all(argv[1], float(argv[2]))
    elif len(argv) == 3 and argv[0] == "renovate":
        set_renovate(argv[1], float(argv[2]))
    elif argv == ["show"]:
        show()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
