#!/usr/bin/env python3
"""Writes the levels of the later restaurants into content/levels.json from their curves.

    python3 tools/content/gen_levels.py        # from the repository root
    python3 tools/content/gen_levels.py --content DIR   # read and write DIR/levels.json, DIR/items.json

The Burger shop (levels 1-15) is authored by hand and kept as it stands; every restaurant below is
generated here from a short description of its curve (what each level brings, which sub-levels it has)
and replaces its own range of levels. The output is committed; the game needs no Python. A fixed seed
makes the same file on every run, so a change of the curve shows as a readable diff.

How targets are set (content/README.md explains the curve):
- customers sub-levels ask for a share of what their customers pay at upgrade level 1 (coins), of the
  dishes they order, or of the customers themselves (likes); the share rises with the level;
- timer sub-levels expect a customer every `spacing` seconds and ask for a share of that.
"""
import argparse
import json
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")

# What each item pays at upgrade level 1, from items.json (filled by main before any curve is built).
PAY = {}


def step(name, dishes, placement, state="Immediate", text=""):
    return {"mName": name, "mDishes": list(dishes), "mDishPlacement": placement, "mIntroNextStepState": state,
            "mShowDescription": bool(text), "mDescription": text}


def sub(kind, target, time=0, cond=(), ticket=False, free=(), free_time=0):
    return {"kind": kind, "target": target, "time": time, "cond": list(cond), "ticket": ticket,
            "free": list(free), "free_time": free_time}


class Restaurant:
    """One restaurant's curve: its dishes (with the items each may hold) and its levels."""

    def __init__(self, name, first, dishes, base, spacing, coin_scale=1.0):
        self.name = name
        self.first = first        # 1-based number of its first level
        self.dishes = dishes      # Dishes name -> (required items, optional items)
        self.base = base          # items in play in every level (the dustbin)
        self.spacing = spacing    # seconds per customer a timer sub-level expects
        # Past the lessons a coin target asks this much more: where the kitchen upgrades pay far more
        # than the first level (the barbecue's meat pays 9 instead of 4), a thrifty player outgrows them.
        self.coin_scale = coin_scale
        self.levels = []

    def level(self, items, subs, max_dishes, customers, tutorial=None, tutorial_dish=None):
        self.levels.append({"items": items, "subs": subs, "max": max_dishes, "customers": customers,
                            "tutorial": tutorial, "tutorial_dish": tutorial_dish})


def dish_of(r, name, in_play, rng, richness):
    need, extra = r.dishes[name][:2]
    one_of = r.dishes[name][2] if len(r.dishes[name]) > 2 else []
    items = list(need)
    # One of a set of alternatives (the colour of a cup), from those in play.
    choices = [i for i in one_of if i in in_play]
    if choices:
        items.append(rng.choice(choices))
    options = [i for i in extra if i in in_play]
    rng.shuffle(options)
    take = sum(1 for _ in options if rng.random() < richness)
    # A dish with nothing it must hold (a box of cupcakes, a layer cake) holds at least one of its options.
    take = max(take, 0 if need else 1)
    items += options[:take]
    return {"mName": name, "mDishes": name, "mTableDishes": items}


def dish_pay(d):
    return sum(PAY[i] for i in d["mTableDishes"])


def build(r, seed):
    rng = random.Random(seed)
    out = []
    in_play = list(r.base)
    for n, spec in enumerate(r.levels):
        number = r.first + n
        for i in spec["items"]:
            if i not in in_play:
                in_play.append(i)
        def makeable(spec):
            need, extra = spec[:2]
            one_of = spec[2] if len(spec) > 2 else []
            return (all(i in in_play for i in need) and (need or any(i in in_play for i in extra)) and
                    (not one_of or any(i in in_play for i in one_of)))
        available = [d for d, spec in r.dishes.items() if makeable(spec)]
        progress = n / max(1, len(r.levels) - 1)  # 0 at the first level, 1 at the last
        richness = 0.35 + 0.45 * progress
        subs = []
        for k, s in enumerate(spec["subs"]):
            count = spec["customers"][k]
            max_dishes = 1 if "NoAngry" in s["cond"] else spec["max"]
            customers = []
            tutorial = spec["tutorial"] if k == 0 else None
            for c in range(count):
                if tutorial and c == 0:
                    dishes = [dict(spec["tutorial_dish"])]
                else:
                    how_many = rng.randint(1, max_dishes)
                    kinds = rng.sample(available, min(how_many, len(available)))
                    # The newest dish shows up often in the level that brings it.
                    if spec["items"] and c % 2 == 1 and spec["tutorial_dish"]:
                        newest = spec["tutorial_dish"]["mDishes"]
                        if newest not in kinds:
                            kinds[0] = newest
                    dishes = [dish_of(r, d, in_play, rng, richness) for d in kinds]
                customers.append({"mId": "C%d" % (c + 1), "mDishData": dishes})
            pay = sum(dish_pay(d) for c in customers for d in c["mDishData"])
            dishes_total = sum(len(c["mDishData"]) for c in customers)
            share = s["target"]
            if s["kind"][0] == "Timer":
                expected = s["time"] / r.spacing
                per_customer_pay = pay / count
                per_customer_dishes = dishes_total / count
                if s["kind"][1] == "Coins":
                    target = share * expected * per_customer_pay
                elif s["kind"][1] == "Dishes":
                    target = share * expected * per_customer_dishes
                else:
                    target = share * expected
            else:
                base = {"Coins": pay, "Dishes": dishes_total, "Likes": count}[s["kind"][1]]
                # Coins also come as tips, so a coin share can ask for more, up to three quarters.
                if s["kind"][1] == "Coins":
                    share = min(0.75, share * 1.12) * (1.0 if spec["tutorial"] else r.coin_scale)
                target = share * base
            target = max(1, int(round(target * EASE.get("%d_%d" % (number, k + 1), 1.0))))
            intro = {"mCustomersToBoard": 1 if tutorial else 0, "mIntroSteps": tutorial or []}
            subs.append({
                "mSubLevelNo": "%d_%d" % (number, k + 1),
                "mLevelType": s["kind"][0],
                "mTargetType": s["kind"][1],
                "mTarget": target,
                "mTimeToServe": float(s["time"]),
                "mRewardType": "Ticket" if s["ticket"] else "None",
                "mFreePowerData": {"mPowerUp": s["free"], "mTimer": s["free_time"]},
                "mCondition": s["cond"],
                "mCustomerData": customers,
                "mIntro": intro,
            })
        out.append({"mLevelNo": str(number), "mRestaurant": r.name, "mRestaurantItemsList": list(in_play),
                    "mDefaultPower": [], "mSubLevelData": subs})
    return out


C, D, K = ("Customers", "Coins"), ("Customers", "Dishes"), ("Customers", "Likes")
TD, TK = ("Timer", "Dishes"), ("Timer", "Likes")
# Timer sub-levels count dishes (or likes), never coins: against the clock a quick thumb, the kitchen
# upgrades and a doubling booster each multiply the coins, so a coin target low enough for a player
# who reacts in 0.6 s is a walk-over at full speed. Dishes grow only with speed, by about 2x.
TIMER_DISHES = 0.56
TIMER_LIKES = 0.45
# Sub-levels that a player who reacts in 0.6 s lost on the first try, eased one by one (a factor on the
# target) so that no other level moves: the random draws of the customers stay as they were.
EASE = {
    "36_1": 0.93,  # a coin line of eleven customers with up to three dishes each
    "37_3": 0.79,  # timer dishes under NoThrow with a 95 s clock
    # The bakery's coin lines: a coin target is held under 3x what a quick thumb earns, so 50-1 is
    # only eased as far as that allows.
    "50_1": 0.8,
    "55_1": 0.88,
    "57_1": 0.96,
    "59_2": 0.9,   # timer dishes
}


def mixes(r, count, share, customers, time, extra_tickets=(4,), top=0.72, timer=1.0, max_dishes=3, likes=1.0):
    """Levels that bring nothing new: five patterns of targets, timers and conditions in turn, with
    longer lines, longer timers and higher shares as they go. `extra_tickets` are the levels (counted
    from 0) whose timer sub-level also pays a ticket; `likes` scales the timer likes targets."""
    for n in range(count):
        hi = min(top, share + 0.007 * n)
        more = n // 4
        t = min(100, time + 2 * n)
        patterns = [
            # Its free DoublePay counts every dish twice for the first 30 s: the target asks a quarter more.
            [sub(C, hi), sub(TD, 1.25 * TIMER_DISHES * timer, t, free=["DoublePay"], free_time=30), sub(K, hi, ticket=True)],
            [sub(C, hi, cond=["NoBurning"]), sub(D, hi), sub(TD, TIMER_DISHES * timer, t, ticket=True)],
            [sub(C, hi, cond=["NoThrow"]), sub(TK, TIMER_LIKES * timer * likes, t), sub(C, hi, cond=["NoBurning"], ticket=True)],
            [sub(K, hi, cond=["NoAngry"]), sub(C, hi), sub(TD, TIMER_DISHES * timer, t, cond=["NoThrow"], ticket=True)],
            [sub(C, hi, cond=["NoBurning", "NoThrow"]), sub(TD, TIMER_DISHES * timer, t, ticket=n in extra_tickets),
             sub(K, hi, cond=["NoAngry"], ticket=True)],
        ]
        r.level([], patterns[n % 5], max_dishes, [customers + more, 8, customers + 1 + more])


def dish(name, items):
    return {"mName": name, "mDishes": name, "mTableDishes": items}


def serve(items, placement, text="Tap the plate to serve the order."):
    return step("Serve", items, placement, "Immediate", text)


def lesson(share_coins=0.6):
    return [sub(D, 0.5), sub(C, share_coins), sub(C, share_coins + 0.03, ticket=True)]


def cooker_steps(raw, cooker, put_text="", ready_text=""):
    return [step("Raw", [raw], raw, "Stop", put_text), step("Cooked", [raw], cooker, "Immediate", ready_text)]


# ---------------------------------------------------------------------------- the barbecue (16-40)

def bbq():
    M, G, P, B, S = "BBQBarbequeMeat", "BBQBarbequeGrill", "BBQBarbequePlate", "BBQBread", "BBQSauce"
    L, LM = "BBQLemonade", "BBQLemonadeMachine"
    SM, SG, SP, R, T = "BBQSteakMeat", "BBQSteakGrill", "BBQSteakPlate", "BBQRice", "BBQTomatoes"
    r = Restaurant("BBQ", 16, {
        "Barbeque": ([M], [B, S]),
        "Steak": ([SM], [R, T]),
        "Lemonade": ([L], []),
    }, ["BBQDustbin"], spacing=5.3, coin_scale=1.3)  # skewers and steaks cook slowly: a customer every 5.3 s

    skewer = [step("Skewer", [M], M, "Stop", "Tap the skewers to put one on the charcoal grill."),
              step("Cooked skewer", [M], G, "Immediate",
                   "The skewer is ready! Tap the grill to move it onto the board. Do not wait too long or it burns!")]
    skewer_quiet = [step("Skewer", [M], M, "Stop"), step("Cooked skewer", [M], G)]
    steak = [step("Steak", [SM], SM, "Stop", "Tap the steaks to put one in the grill pan."),
             step("Cooked steak", [SM], SG, "Immediate", "The steak is ready! Tap the pan to move it onto the sizzling plate.")]
    steak_quiet = [step("Steak", [SM], SM, "Stop"), step("Cooked steak", [SM], SG)]

    r.level([M, G, P], lesson(0.55), 1, [2, 5, 6],
            skewer + [serve([M], P, "Tap the board to serve the barbecue.")], dish("Barbeque", [M]))
    r.level([B], lesson(), 1, [3, 5, 6],
            skewer_quiet + [step("Bread", [B], B, "Immediate", "Tap the flatbread to lay one under the skewer."),
                            serve([M, B], P)], dish("Barbeque", [M, B]))
    r.level([L, LM], lesson(), 2, [4, 6, 7],
            [step("Lemonade", [L], LM, "Immediate",
                  "The lemonade machine fills the glass by itself. Tap the full glass to serve it.")],
            dish("Lemonade", [L]))
    r.level([S], lesson(), 2, [4, 6, 7],
            skewer_quiet + [step("Sauce", [S], S, "Immediate",
                                 "Drag the sauce bottle onto the skewer and hold it there."), serve([M, S], P)],
            dish("Barbeque", [M, S]))
    r.level([SM, SG, SP], lesson(), 2, [4, 6, 7],
            steak + [serve([SM], SP, "Tap the sizzling plate to serve the steak.")], dish("Steak", [SM]))
    r.level([R], lesson(), 2, [4, 6, 8],
            [step("Rice", [R], R, "Immediate",
                  "Tap the rice cooker. The rice goes onto the sizzling plate when the timer is full.")]
            + steak_quiet + [serve([SM, R], SP)], dish("Steak", [SM, R]))
    r.level([T], lesson(), 2, [5, 7, 8],
            steak_quiet + [step("Tomato", [T], T, "Immediate", "Tap the tomatoes to add slices beside the steak."),
                           serve([SM, T], SP)], dish("Steak", [SM, T]))
    # Every barbecue item is in play from here on: mixes, timers, then the conditions.
    r.level([], [sub(C, 0.6), sub(TD, TIMER_DISHES, 80, free=["DoublePay"], free_time=30), sub(K, 0.6, ticket=True)],
            2, [8, 6, 8])
    # The first clock with both grills and the lemonade in play asks a little less.
    r.level([], [sub(C, 0.6, cond=["NoBurning"]), sub(D, 0.62), sub(TD, 0.85 * TIMER_DISHES, 85, ticket=True)], 2, [8, 6, 9])
    r.level([], [sub(C, 0.62, cond=["NoThrow"]), sub(TK, TIMER_LIKES, 85, ticket=True),
                 sub(C, 0.62, cond=["NoBurning"], ticket=True)], 2, [9, 6, 9])
    r.level([], [sub(K, 0.6, cond=["NoAngry"]), sub(C, 0.63),
                 sub(TD, TIMER_DISHES, 90, cond=["NoThrow"], ticket=True, free=["DoublePay"], free_time=30)], 2, [8, 10, 7])
    r.level([], [sub(C, 0.63, cond=["NoBurning", "NoThrow"]), sub(TD, TIMER_DISHES, 90), sub(K, 0.62, cond=["NoAngry"], ticket=True)],
            3, [9, 7, 9])
    r.level([], [sub(TD, TIMER_DISHES, 95, cond=["NoBurning"], free=["NoOverCook"], free_time=30), sub(C, 0.64, cond=["NoThrow"]),
                 sub(D, 0.64, cond=["NoAngry"], ticket=True)], 3, [8, 10, 10])
    r.level([], [sub(C, 0.64), sub(TK, TIMER_LIKES, 95), sub(C, 0.64, cond=["NoBurning", "NoThrow"], ticket=True)], 3,
            [10, 8, 10])
    r.level([], [sub(D, 0.64, cond=["NoAngry"]), sub(TD, 0.9 * TIMER_DISHES, 100, ticket=True),
                 sub(C, 0.65, cond=["NoThrow"], ticket=True)], 3, [10, 8, 10])
    # Against the clock every barbecue customer waits through a grill: fewer leave happy.
    mixes(r, 10, 0.65, 10, 95, timer=0.85)
    return r


# ---------------------------------------------------------------------------- the bakery (41-80)

def bakery():
    PD, OV, PP = "BakeryDough", "BakeryOven", "BakeryPiePlate"
    HO, CH = "BakeryBottleHoney", "BakeryBottleChocolate"
    WD, WT, WP = "BakeryWaffleDough", "BakeryWaffleToaster", "BakeryWafflePlate"
    IC, IM = "BakeryIceCream", "BakeryIceCreamMachine"
    C1, C2, C3, CP = "BakeryCupCake1", "BakeryCupCake2", "BakeryCupCake3", "BakeryCupCakePlate"
    K1, K2, K3, KS = "BakeryCream1", "BakeryCream2", "BakeryCream3", "BakeryCakeStand"
    r = Restaurant("Bakery", 41, {
        "Pie": ([PD], [HO]),
        "Waffle": ([WD], [HO, CH]),
        "IceCream": ([IC], [CH]),
        "CupCake": ([], [C1, C2, C3]),
        "Cake": ([], [K1, K2, K3]),
    }, ["BakeryDustbin"], spacing=6.4)
    pie = cooker_steps(PD, OV, "Tap the dough to put a pie in the oven.",
                       "The pie is baked! Tap the oven to move it onto the plate. Do not wait too long or it burns!")
    waffle = cooker_steps(WD, WT, "Tap the batter to pour a waffle into the waffle iron.",
                          "The waffle is ready! Tap the waffle iron to move it onto the plate.")
    r.level([PD, OV, PP], lesson(0.55), 1, [2, 5, 6], pie + [serve([PD], PP, "Tap the plate to serve the pie.")],
            dish("Pie", [PD]))
    r.level([HO], lesson(), 1, [3, 5, 6],
            cooker_steps(PD, OV) + [step("Honey", [HO], HO, "Immediate", "Drag the honey bottle onto the pie and hold it there."),
                                    serve([PD, HO], PP)], dish("Pie", [PD, HO]))
    r.level([C1, CP], lesson(), 2, [4, 6, 7],
            [step("Vanilla", [C1], C1, "Immediate", "Tap the vanilla cupcakes to put one in the box."),
             serve([C1], CP, "Tap the box to serve the cupcakes.")], dish("CupCake", [C1]))
    r.level([C2, C3], lesson(), 2, [4, 6, 7],
            [step("Vanilla", [C1], C1), step("Chocolate", [C2], C2, "Immediate",
                                              "A box holds one cupcake of each kind. Tap the chocolate cupcakes too."),
             serve([C1, C2], CP, "Tap the box to serve the cupcakes.")], dish("CupCake", [C1, C2]))
    r.level([WD, WT, WP], lesson(), 2, [4, 6, 7], waffle + [serve([WD], WP, "Tap the plate to serve the waffle.")],
            dish("Waffle", [WD]))
    r.level([CH], lesson(), 2, [4, 6, 8],
            cooker_steps(WD, WT) + [step("Chocolate", [CH], CH, "Immediate",
                                         "Drag the chocolate bottle onto the waffle and hold it there."),
                                    serve([WD, CH], WP)], dish("Waffle", [WD, CH]))
    r.level([IC, IM], lesson(), 2, [4, 6, 8],
            [step("Ice cream", [IC], IM, "Immediate",
                  "The soft-serve machine fills the cup by itself. Tap the full cup to serve it.")], dish("IceCream", [IC]))
    r.level([K1, KS], lesson(), 2, [5, 7, 8],
            [step("Vanilla cream", [K1], K1, "Immediate", "Tap the vanilla cream to put a layer on the cake stand."),
             serve([K1], KS, "Tap the cake stand to serve the cake.")], dish("Cake", [K1]))
    r.level([K2, K3], lesson(), 2, [5, 7, 8],
            [step("Vanilla cream", [K1], K1), step("Strawberry cream", [K2], K2, "Immediate",
                                                   "Layers stack up: tap the strawberry cream for a second layer."),
             serve([K1, K2], KS, "Tap the cake stand to serve the cake.")], dish("Cake", [K1, K2]))
    # Every bakery item is in play from here on.
    mixes(r, 31, 0.6, 8, 85, extra_tickets=(), likes=1.15)
    return r


# ---------------------------------------------------------------------------- the ice-cream parlour (81-120)

def parlour():
    PD, PAN, GP = "IceCreamDough", "IceCreamPan", "IceCreamNapkin"
    CS, SP = "IceCreamChocoSyrup", "IceCreamSprinklers"
    JU, JJ = "IceCreamJuice", "IceCreamJuiceJar"
    BL, PK, YE, TR, SC, BE = ("IceCreamCupBlue", "IceCreamCupPink", "IceCreamCupYellow", "IceCreamTray",
                              "IceCreamIceCream", "IceCreamBerriesGrapes")
    CO, MU, FR = "IceCreamCoffee", "IceCreamCoffeeMachine", "IceCreamCupIceCream"
    r = Restaurant("IceCream", 81, {
        "IceCreamGlass": ([PD], [CS, SP]),
        "Juice": ([JU], []),
        "IceCreamCup": ([SC], [BE, CS, SP], [BL, PK, YE]),
        "IceCreamCoffee": ([CO], [FR, CS]),
    }, ["IceCreamDustbin"], spacing=4.5)
    pancake = cooker_steps(PD, PAN, "Tap the batter to pour a pancake into the pan.",
                           "The pancake is ready! Tap the pan to move it onto the glass plate. Do not wait too long or it burns!")
    cup = [step("Cup", [BL], BL), step("Scoop", [SC], SC)]
    r.level([PD, PAN, GP], lesson(0.55), 1, [2, 5, 6],
            pancake + [serve([PD], GP, "Tap the glass plate to serve the pancakes.")], dish("IceCreamGlass", [PD]))
    r.level([CS], lesson(), 1, [3, 5, 6],
            cooker_steps(PD, PAN) + [step("Chocolate", [CS], CS, "Immediate",
                                          "Drag the chocolate syrup onto the pancakes and hold it there."),
                                     serve([PD, CS], GP)], dish("IceCreamGlass", [PD, CS]))
    r.level([JU, JJ], lesson(), 2, [4, 6, 7],
            [step("Juice", [JU], JJ, "Immediate",
                  "The juice dispenser fills the glass by itself. Tap the full glass to serve it.")], dish("Juice", [JU]))
    r.level([BL, SC, TR], lesson(), 2, [4, 6, 7],
            [step("Cup", [BL], BL, "Immediate", "Tap the blue cups to set a cup on the tray."),
             step("Scoop", [SC], SC, "Immediate",
                  "Tap the ice-cream machine. The scoop goes into the cup when the timer is full."),
             serve([BL, SC], TR, "Tap the tray to serve the ice cream.")], dish("IceCreamCup", [BL, SC]))
    r.level([PK, YE], lesson(), 2, [4, 6, 7],
            [step("Cup", [PK], PK, "Immediate", "A cup takes one colour. Tap the pink cups for a pink one."),
             step("Scoop", [SC], SC), serve([PK, SC], TR, "Tap the tray to serve the ice cream.")],
            dish("IceCreamCup", [PK, SC]))
    r.level([BE], lesson(), 2, [4, 6, 8],
            cup + [step("Berries", [BE], BE, "Immediate", "Tap the berries to put them on the scoop."),
                   serve([BL, SC, BE], TR)], dish("IceCreamCup", [BL, SC, BE]))
    r.level([SP], lesson(), 2, [4, 6, 8],
            cup + [step("Sprinkles", [SP], SP, "Immediate", "Drag the sprinkles onto the ice cream and hold them there."),
                   serve([BL, SC, SP], TR)], dish("IceCreamCup", [BL, SC, SP]))
    r.level([CO, MU], lesson(), 2, [5, 7, 8],
            [step("Coffee", [CO], CO, "Immediate", "Tap the coffee maker. The coffee goes into the mug when the timer is full."),
             serve([CO], MU, "Tap the mug to serve the coffee.")], dish("IceCreamCoffee", [CO]))
    r.level([FR], lesson(), 2, [5, 7, 8],
            [step("Coffee", [CO], CO), step("Scoop", [FR], FR, "Immediate",
                                             "Tap the freezer to float a scoop of ice cream on the coffee."),
             serve([CO, FR], MU)], dish("IceCreamCoffee", [CO, FR]))
    # Every parlour item is in play from here on. Its orders take the most steps, so it asks for less.
    mixes(r, 31, 0.58, 8, 85, extra_tickets=(), top=0.66, timer=0.75, max_dishes=2, likes=1.1)
    return r


# ---------------------------------------------------------------------------- the sandwich bar (121-160)

def sandwich_bar():
    BS, TO, PL = "SandwichBreadSlices", "SandwichToaster", "SandwichPlate"
    BA, GR, SA, CH = "SandwichBacon", "SandwichHeater", "SandwichSalad", "SandwichCheese"
    EG, PAN, OP = "SandwichEggs", "SandwichPan", "SandwichOmlettePlate"
    SL, PE, PA, BR = "SandwichSalt", "SandwichPepper", "SandwichParsley", "SandwichBread"
    CO, CU = "SandwichCoffee", "SandwichCoffeeMachine"
    r = Restaurant("Sandwich", 121, {
        "SandwichBread": ([BS], [BA, SA, CH]),
        "SandwichOmlette": ([EG], [BR, SL, PE, PA]),
        "SandwichCoffee": ([CO], []),
    }, ["SandwichDustbin"], spacing=4.5)
    toast = cooker_steps(BS, TO, "Tap the bread to put two slices in the toaster.",
                         "The toast is ready! Tap the toaster to move it onto the board. Do not wait too long or it burns!")
    egg = cooker_steps(EG, PAN, "Tap the eggs to crack them into the frying pan.",
                       "The omelette is ready! Tap the pan to slide it onto the plate. Do not wait too long or it burns!")
    r.level([BS, TO, PL], lesson(0.55), 1, [2, 5, 6], toast + [serve([BS], PL, "Tap the board to serve the toast.")],
            dish("SandwichBread", [BS]))
    r.level([BA, GR], lesson(), 1, [3, 5, 6],
            cooker_steps(BS, TO) + cooker_steps(BA, GR, "Tap the bacon to lay rashers on the griddle.",
                                                "Crispy! Tap the griddle to put the bacon on the toast.")
            + [serve([BS, BA], PL)], dish("SandwichBread", [BS, BA]))
    r.level([SA], lesson(), 2, [4, 6, 7],
            cooker_steps(BS, TO) + [step("Salad", [SA], SA, "Immediate", "Tap the salad to put leaves on the toast."),
                                    serve([BS, SA], PL)], dish("SandwichBread", [BS, SA]))
    r.level([CH], lesson(), 2, [4, 6, 7],
            cooker_steps(BS, TO) + [step("Cheese", [CH], CH, "Immediate", "Tap the cheese to add a slice."),
                                    serve([BS, CH], PL)], dish("SandwichBread", [BS, CH]))
    r.level([EG, PAN, OP], lesson(), 2, [4, 6, 7], egg + [serve([EG], OP, "Tap the plate to serve the omelette.")],
            dish("SandwichOmlette", [EG]))
    r.level([SL, PE], lesson(), 2, [4, 6, 8],
            cooker_steps(EG, PAN) + [step("Salt", [SL], SL, "Immediate",
                                          "Drag the salt shaker onto the omelette and hold it there."),
                                     serve([EG, SL], OP)], dish("SandwichOmlette", [EG, SL]))
    r.level([PA], lesson(), 2, [4, 6, 8],
            cooker_steps(EG, PAN) + [step("Parsley", [PA], PA, "Immediate", "Tap the parsley to sprinkle it on top."),
                                     serve([EG, PA], OP)], dish("SandwichOmlette", [EG, PA]))
    r.level([BR], lesson(), 2, [5, 7, 8],
            cooker_steps(EG, PAN) + [step("Bread", [BR], BR, "Immediate", "Tap the bread basket to add a slice beside the omelette."),
                                     serve([EG, BR], OP)], dish("SandwichOmlette", [EG, BR]))
    r.level([CO, CU], lesson(), 2, [5, 7, 8],
            [step("Coffee", [CO], CO, "Immediate", "Tap the coffee machine. The coffee goes into the cup when the timer is full."),
             serve([CO], CU, "Tap the cup to serve the coffee.")], dish("SandwichCoffee", [CO]))
    # Every sandwich-bar item is in play from here on.
    mixes(r, 31, 0.58, 8, 85, extra_tickets=(), top=0.66, timer=0.78, max_dishes=2)
    return r


# ---------------------------------------------------------------------------- the seafood restaurant (161-200)

def seafood():
    MU, MP, MD = "SeafoodMussels", "SeafoodMusselsPan", "SeafoodMusselsPlate"
    LE, OL, PA = "SeafoodLemon", "SeafoodOlive", "SeafoodParsley"
    OC, OS, OD = "SeafoodOctopus", "SeafoodOctopusStove", "SeafoodOctopusPlate"
    CU, TO = "SeafoodCucumber", "SeafoodTomatoes"
    SH, SP, SD = "SeafoodShrimp", "SeafoodShrimpPot", "SeafoodShrimpPlate"
    LT, CH, ON = "SeafoodLettuce", "SeafoodCherries", "SeafoodOnion"
    LM, GL = "SeafoodLemonade", "SeafoodLemonadeJar"
    r = Restaurant("SeaFood", 161, {
        "SeafoodMussel": ([MU], [LE, OL, PA]),
        "SeafoodOctopus": ([OC], [CU, TO]),
        "SeafoodShrimp": ([SH], [LT, CH, ON]),
        "SeafoodLemonade": ([LM], []),
    }, ["SeafoodDustbin"], spacing=4.2)  # the busiest clock of the game: a customer every 4.2 s
    mussels = cooker_steps(MU, MP, "Tap the mussels to put them in the pot.",
                           "The mussels are open! Tap the pot to move them onto the plate. Do not wait too long or they burn!")
    octopus = cooker_steps(OC, OS, "Tap the octopus to lay it on the grill.",
                           "The octopus is grilled! Tap the grill to move it onto the plate.")
    shrimp = cooker_steps(SH, SP, "Tap the shrimp to boil them in the pot.",
                          "The shrimp are pink! Tap the pot to move them onto the plate.")

    r.level([MU, MP, MD], lesson(0.55), 1, [2, 5, 6], mussels + [serve([MU], MD, "Tap the plate to serve the mussels.")],
            dish("SeafoodMussel", [MU]))
    for item, text in [(LE, "Tap the lemons to add a wedge to the mussels."), (OL, "Tap the olives to add a few."),
                       (PA, "Tap the parsley to sprinkle it over the mussels.")]:
        r.level([item], lesson(), 2, [4, 6, 7],
                cooker_steps(MU, MP) + [step("Side", [item], item, "Immediate", text), serve([MU, item], MD)],
                dish("SeafoodMussel", [MU, item]))
    r.level([OC, OS, OD], lesson(), 2, [4, 6, 7], octopus + [serve([OC], OD, "Tap the plate to serve the octopus.")],
            dish("SeafoodOctopus", [OC]))
    for item, text in [(CU, "Tap the cucumber to add slices beside the octopus."),
                       (TO, "Tap the tomatoes to add them beside the octopus.")]:
        r.level([item], lesson(), 2, [4, 6, 8],
                cooker_steps(OC, OS) + [step("Side", [item], item, "Immediate", text), serve([OC, item], OD)],
                dish("SeafoodOctopus", [OC, item]))
    r.level([SH, SP, SD], lesson(), 2, [4, 6, 8], shrimp + [serve([SH], SD, "Tap the plate to serve the shrimp.")],
            dish("SeafoodShrimp", [SH]))
    for item, text in [(LT, "Tap the lettuce to lay the shrimp on leaves."), (CH, "Tap the cherries to add a few."),
                       (ON, "Tap the onion to add rings to the shrimp.")]:
        r.level([item], lesson(), 2, [5, 7, 8],
                cooker_steps(SH, SP) + [step("Side", [item], item, "Immediate", text), serve([SH, item], SD)],
                dish("SeafoodShrimp", [SH, item]))
    r.level([LM, GL], lesson(), 2, [5, 7, 8],
            [step("Lemonade", [LM], GL, "Immediate",
                  "The lemonade jug fills the glass by itself. Tap the full glass to serve it.")],
            dish("SeafoodLemonade", [LM]))
    # Every seafood item is in play from here on: the game's last and hardest stretch.
    mixes(r, 28, 0.62, 9, 88, extra_tickets=(), top=0.74, timer=1.0, max_dishes=2)
    return r


def main(content=CONTENT):
    levels_path = os.path.join(content, "levels.json")
    with open(os.path.join(content, "items.json")) as f:
        PAY.update({e["mItem"]: e["mPayment"][0] for e in json.load(f)["mItemDetails"]})
    with open(levels_path) as f:
        data = json.load(f)
    levels = data["mLevelData"]
    for r, seed in [(bbq(), 16), (bakery(), 41), (parlour(), 81), (sandwich_bar(), 121), (seafood(), 161)]:
        generated = build(r, seed)
        start = r.first - 1
        while len(levels) < start:
            raise SystemExit("gen_levels: levels before %d are missing" % r.first)
        levels[start:start + len(generated)] = generated
    data["mLevelData"] = levels
    data["_note"] = ("Levels 1-15 (the Burger shop) are authored by hand; the later restaurants are written by "
                     "tools/content/gen_levels.py. The curves are described in README.md")
    with open(levels_path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default=CONTENT, help="the content folder (default: the repository's)")
    main(parser.parse_args().content)
