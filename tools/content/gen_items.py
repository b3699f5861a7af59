#!/usr/bin/env python3
"""Writes content/items.json: the pay and upgrade-cost table of every kitchen item.

The numbers follow one curve so that they can be tuned in one place:
  - an ingredient pays its base (by how central it is to a dish) times its restaurant's factor at level 1,
    about 1.5x at level 2 and 2x at level 3; devices (pans, trays, machines, plates) and dustbins pay 0;
  - upgrades cost what a player earns in a few levels in the burger shop and in many levels in the later
    restaurants; devices cost more than ingredients (a device upgrade puts another copy in play), dustbins
    less.
Run from the repository root:  python3 tools/content/gen_items.py [--content DIR]
The generated file is committed; the game does not need Python.
"""
import argparse
import json
import os

# (name, kind, weight): kind I = ingredient, D = device, B = dustbin; weight = base pay at level 1 in
# the burger shop (1 condiment, 2 side, 3 main, 4 a dish of its own such as fries).
ITEMS = [
    ("BurgerShopBurgers", "I", 2), ("BurgerShopCutlets", "I", 3), ("BurgerShopBurgerTrays", "D", 0),
    ("BurgerShopBurgerPans", "D", 0), ("BurgerShopTomatoes", "I", 2), ("BurgerShopLettuce", "I", 2),
    ("BurgerShopCheese", "I", 2), ("BurgerShopKetchup", "I", 1), ("BurgerShopMustard", "I", 1),
    ("BurgerShopHotdogs", "I", 2), ("BurgerShopSausages", "I", 3), ("BurgerShopHotdogPlates", "D", 0),
    ("BurgerShopHotdogHeaters", "D", 0), ("BurgerShopFries", "I", 4), ("BurgerShopFriesPackets", "D", 0),
    ("BurgerShopCokeMachine", "D", 0), ("BurgerShopCokes", "I", 3), ("BurgerShopDustbin", "B", 0),
    ("BBQBarbequeMeat", "I", 3), ("BBQBarbequePlate", "D", 0), ("BBQBarbequeGrill", "D", 0),
    ("BBQBread", "I", 2), ("BBQSauce", "I", 1), ("BBQSteakMeat", "I", 3), ("BBQSteakPlate", "D", 0),
    ("BBQRice", "I", 2), ("BBQSteakGrill", "D", 0), ("BBQRiceCooker", "D", 0), ("BBQTomatoes", "I", 1),
    ("BBQLemonadeMachine", "D", 0), ("BBQLemonade", "I", 3), ("BBQDustbin", "B", 0),
    ("BakeryDough", "I", 3), ("BakeryOven", "D", 0), ("BakeryWaffleToaster", "D", 0),
    ("BakeryWafflePlate", "D", 0), ("BakeryPiePlate", "D", 0), ("BakeryCakeStand", "D", 0),
    ("BakeryCupCakePlate", "D", 0), ("BakeryIceCreamMachine", "D", 0), ("BakeryIceCream", "I", 3),
    ("BakeryBottleChocolate", "I", 1), ("BakeryBottleHoney", "I", 1), ("BakeryCream1", "I", 2),
    ("BakeryCream2", "I", 2), ("BakeryCream3", "I", 2), ("BakeryCupCake1", "I", 3),
    ("BakeryCupCake2", "I", 3), ("BakeryCupCake3", "I", 3), ("BakeryDustbin", "B", 0),
    ("IceCreamDough", "I", 2), ("IceCreamPan", "D", 0), ("IceCreamTray", "D", 0),
    ("IceCreamCupBlue", "I", 1), ("IceCreamCupPink", "I", 1), ("IceCreamCupYellow", "I", 1),
    ("IceCreamCoffeeMachine", "D", 0), ("IceCreamCoffee", "I", 3), ("IceCreamMachineIceCream", "D", 0),
    ("IceCreamIceCream", "I", 3), ("IceCreamBerriesGrapes", "I", 2), ("IceCreamChocoSyrup", "I", 1),
    ("IceCreamSprinklers", "I", 1), ("IceCreamJuiceJar", "D", 0), ("IceCreamJuice", "I", 3),
    ("IceCreamFreezer", "D", 0), ("IceCreamDustbin", "B", 0), ("BBQRiceStove", "D", 0),
    ("BakeryWaffleDough", "I", 3), ("IceCreamCupIceCream", "I", 3), ("IceCreamStove", "D", 0),
    ("IceCreamNapkin", "I", 1),
    ("SandwichBreadSlices", "I", 2), ("SandwichPlate", "D", 0), ("SandwichHeater", "D", 0),
    ("SandwichBacon", "I", 3), ("SandwichSalad", "I", 2), ("SandwichCheese", "I", 2),
    ("SandwichBread", "I", 2), ("SandwichEggs", "I", 3), ("SandwichOmlettePlate", "D", 0),
    ("SandwichStove", "D", 0), ("SandwichSalt", "I", 1), ("SandwichPepper", "I", 1),
    ("SandwichParsley", "I", 1), ("SandwichToaster", "D", 0), ("SandwichCoffeeMachine", "D", 0),
    ("SandwichCoffee", "I", 3), ("SandwichPan", "D", 0), ("SandwichDustbin", "B", 0),
    ("SeafoodMussels", "I", 3), ("SeafoodMusselsStove", "D", 0), ("SeafoodMusselsPan", "D", 0),
    ("SeafoodMusselsPlate", "D", 0), ("SeafoodLemon", "I", 1), ("SeafoodOlive", "I", 1),
    ("SeafoodParsley", "I", 1), ("SeafoodOctopus", "I", 3), ("SeafoodOctopusStove", "D", 0),
    ("SeafoodOctopusPlate", "D", 0), ("SeafoodCucumber", "I", 2), ("SeafoodTomatoes", "I", 2),
    ("SeafoodShrimp", "I", 3), ("SeafoodShrimpStove", "D", 0), ("SeafoodShrimpPot", "D", 0),
    ("SeafoodShrimpPlate", "D", 0), ("SeafoodLettuce", "I", 2), ("SeafoodCherries", "I", 1),
    ("SeafoodOnion", "I", 1), ("SeafoodLemonadeJar", "D", 0), ("SeafoodLemonade", "I", 3),
    ("SeafoodDustbin", "B", 0),
]

# Per restaurant: pay factor, and the price of a level-1 -> 2 ingredient upgrade. The burger shop's
# levels pay roughly 100-250 coins each, the seafood restaurant's 600-1000.
RESTAURANT = {
    "Burger": (1.0, 150), "BBQ": (1.5, 400), "Bakery": (2.0, 800),
    "IceCream": (2.5, 1400), "Sandwich": (3.0, 2200), "SeaFood": (3.5, 3200),
}
LATE = {"BBQRiceStove": "BBQ", "BakeryWaffleDough": "Bakery", "IceCreamCupIceCream": "IceCream",
        "IceCreamStove": "IceCream", "IceCreamNapkin": "IceCream"}
PREFIX = [("BurgerShop", "Burger"), ("BBQ", "BBQ"), ("Bakery", "Bakery"), ("IceCream", "IceCream"),
          ("Sandwich", "Sandwich"), ("Seafood", "SeaFood")]
KIND_COST = {"I": 1.0, "D": 1.5, "B": 0.5}
SECOND_UPGRADE = 2.5  # the level 2 -> 3 upgrade costs this many times the first


def restaurant_of(name):
    if name in LATE:
        return LATE[name]
    for prefix, r in PREFIX:
        if name.startswith(prefix):
            return r
    raise ValueError(name)


def round_to(value, step):
    return max(step, int(round(value / step)) * step)


def label(name):
    # "BurgerShopFries" -> "Fries": the room is implied by the item's place in the table.
    for prefix, _ in PREFIX:
        if name.startswith(prefix) and len(name) > len(prefix):
            return name[len(prefix):]
    return name


CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def main(content=CONTENT):
    assert len(ITEMS) == 112
    out = []
    for name, kind, weight in ITEMS:
        r = restaurant_of(name)
        factor, cost = RESTAURANT[r]
        if kind == "I":
            p1 = max(1, round(weight * factor))
            p2 = max(p1 + 1, round(weight * factor * 1.5))
            p3 = max(p2 + 1, round(weight * factor * 2.0))
            pay = [p1, p2, p3]
        else:
            pay = [0, 0, 0]
        c1 = round_to(cost * KIND_COST[kind], 10 if cost < 1000 else 50)
        c2 = round_to(c1 * SECOND_UPGRADE, 10 if c1 < 1000 else 50)
        out.append({"mName": label(name), "mItem": name, "mPayment": pay, "mUpgradeCost": [c1, c2]})
    path = os.path.join(content, "items.json")
    with open(path, "w") as f:
        f.write('{\n  "_note": "generated by tools/content/gen_items.py; edit the curve there",\n  "mItemDetails": [\n')
        f.write(",\n".join("    " + json.dumps(e) for e in out))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default=CONTENT, help="the folder to write items.json into (default: the repository's)")
    main(parser.parse_args().content)
