#!/usr/bin/env python3
"""Writes each restaurant's LevelSetup rows from its plan in restaurants/. See docs/content.md.

    generate.py            writes content/tables/LevelSetup/NAME.csv and prints what the upgrades cost
    generate.py --check    writes nothing, and fails when a file is out of date

Both fail when a recommended upgrade costs more than the levels before it have paid.
"""

import csv
import io
import math
import sys
import tomllib
from dataclasses import dataclass
from pathlib import Path

PLANS = Path(__file__).resolve().parent / "restaurants"
TABLES = PLANS.parents[2] / "content" / "tables"

COLUMNS = """ID Type Name Scene AssetBundle Chapter RegionId ChestId Sublevel PreLevel Recommendation Hard ClearReward
    Target TargetValue Limit Timer Combo MinDensity MaxDensity FirstSpawn MinSpawn MaxSpawn LastSpawn MinWait MaxWait
    ForeverWait Order""".split()
UPGRADE_SCENE, LEVEL_SCENE, CHALLENGE_SCENE = 4, 5, 6
TARGETS = {"money": 1, "dishes": 2, "likes": 3, "combo": 4}
RULES = {"no_trash": 1, "no_burning": 2, "no_walkouts": 3, "all_rules": 4}
PLAIN_REWARD, LAST_SUBLEVEL_REWARD, HARD_REWARD = 2001, 2002, 2003

SUBLEVELS = 3
DISHES_PER_ORDER = 3
KEY_SUBLEVELS = (0, 1, 0, 2, 1)  # which sub-level holds the key, point after point
WAVE = (0, 0.04, 0.08, -0.06)  # added to the difficulty, point after point
TIP = 0.22  # of a calm customer
CHAIN_DISHES, CHAIN_GOLD = 5, 40  # a whole combo
FIRST_SPAWN = 1500
LAST_SPAWN = 10000
CLOSING_TIME = 7000  # about what the level adds to LastSpawn


def read_table(name):
    rows = []
    for path in [TABLES / f"{name}.csv", *sorted((TABLES / name).glob("*.csv"))]:
        lines = path.read_text(encoding="utf-8").splitlines()
        rows += csv.DictReader(line for line in lines if not line.startswith("#"))
    return rows


def number(row, column):
    return int(row.get(column) or 0)


def rounded(value, step):
    return max(step, round(value / step) * step)


class Kitchen:
    """A restaurant's tables, as they stand for a player who buys what is recommended."""

    def __init__(self, region_id):
        self.region = next(row for row in read_table("RegionBase") if number(row, "ID") == region_id)
        self.chapter = number(self.region, "Chapter")
        self.combo_multiplier = max(1, number(self.region, "ComboMulti"))
        self.unlocks = {number(row, "ID"): number(row, "UnlockLevel") % 10000 // 10
                        for row in read_table("RegionMachineBase") if number(row, "Region") == region_id}
        self.upgrades = {(number(row, "ID"), number(row, "Lv")): row
                         for row in read_table("RegionUpgradeBase") if number(row, "ID") in self.unlocks}
        self.dishes = [row for row in read_table("RegionAliasBase")
                       if number(row, "RegionId") == region_id and number(row, "Type") == 0]

    def recommended(self, passed):
        """The upgrade rows whose next level is recommended once so many points are passed."""
        return [row for row in self.upgrades.values() if 0 < number(row, "RecomLevel") <= passed]

    def sale_gold(self, machine, passed):
        level = sum(str(machine) in [row["ID"], *(row.get("LvUpLink") or "").split("|")]
                    for row in self.recommended(passed))
        return number(self.upgrades[machine, level], "SaleGold")

    def mean_price(self, passed):
        drinks, meals = [], []
        for dish in self.dishes:
            recipe = [int(food) for food in dish["FoodAlias"].split("|")]
            if all(self.unlocks[food] <= passed for food in recipe):
                price = sum(self.sale_gold(food, passed) for food in recipe)
                share = number(dish, "Percent") / 100
                (drinks if share else meals).append((share, price))
        meal_share = 1 - sum(share for share, _ in drinks)
        return sum(share * price for share, price in drinks) + sum(meal_share / len(meals) * p for _, p in meals)

    def pay(self, row):
        """The least gold that a win of the level brings."""
        each = {TARGETS["dishes"]: number(self.region, "DishCost"), TARGETS["likes"]: number(self.region, "LikeCost")}
        return row["TargetValue"] * each.get(row["Target"], 1)


@dataclass
class Challenge:
    goal: str
    timed: bool = False
    rule: str | None = None


class Restaurant:
    def __init__(self, path):
        self.name = path.stem
        self.bundle = self.name.partition("_")[2]
        self.plan = tomllib.loads(path.read_text(encoding="utf-8"))
        self.kitchen = Kitchen(self.plan["region"])
        self.first, self.last = self.plan["points"]
        self.levels = [self.level_row(point, sublevel)
                       for point in range(self.first, self.last + 1) for sublevel in range(SUBLEVELS)]

    def difficulty(self, point, sublevel, hard):
        """From 0 to 1: it rises in waves from point to point, and within each point."""
        progress = (point - self.first) / (self.last - self.first)
        wave = WAVE[(point - self.first) % len(WAVE)]
        return min(1, max(0, 0.72 * progress + wave + 0.07 * sublevel + 0.1 * hard))

    def challenge(self, point, sublevel):
        arrivals = self.plan["arrivals"]
        known = [name for name, since in arrivals.items() if since <= point]
        goals = [name for name in known if name in TARGETS]
        rules = [name for name in known if name in RULES]
        fresh = [name for name in known if arrivals[name] == point]
        if fresh and sublevel == 0:
            # Something new comes alone, in an otherwise plain level.
            plain = goals[:2]
            return Challenge(next((name for name in fresh if name in TARGETS), plain[point % len(plain)]),
                             "timed" in fresh and point > self.first,
                             next((name for name in fresh if name in RULES), None))
        turn = point + sublevel
        goal = goals[turn % len(goals)]
        return Challenge(goal,
                         "timed" in known and goal != "combo" and (turn + point // len(goals)) % 2 == 0,
                         rules[turn // 2 % len(rules)] if rules and (point + 2 * sublevel) % 3 == 1 else None)

    def demands(self, challenge, difficulty, passed):
        """The columns that say what is asked and how fast the customers come."""
        curve = {name: low + (high - low) * difficulty for name, (low, high) in self.plan["curves"].items()}
        dishes, order_size, patience = curve["dishes"], curve["order_size"], curve["patience"]
        interval = 60000 * order_size / curve["pace"]
        value, spare = round(dishes), 0
        if challenge.goal == "money":
            on_offer = dishes * self.kitchen.mean_price(passed) * (1 + TIP)
            value = rounded(on_offer / (1 + curve["spare"]), 10)
            spare = round(value * curve["spare"])
        elif challenge.goal == "likes":
            # Only the first half of a customer's patience earns a like.
            order_size = 1 + (order_size - 1) * 0.7
            value = round(0.85 * dishes / order_size)
        elif challenge.goal == "combo":
            # Chains need several large orders waiting at once, and not every dish can be part of one.
            order_size, interval, patience = min(DISHES_PER_ORDER, order_size + 0.5), interval * 0.8, patience * 1.25
            on_offer = math.ceil(dishes / CHAIN_DISHES) * CHAIN_GOLD * self.kitchen.combo_multiplier
            value = rounded(on_offer * 0.3, 10)
            spare = on_offer - value
        timer = 0
        if challenge.timed:
            arrivals = math.ceil(dishes / order_size)
            timer = rounded((FIRST_SPAWN + arrivals * interval + LAST_SPAWN + CLOSING_TIME) / 1000, 5)
        return {
            "Target": TARGETS[challenge.goal], "TargetValue": value, "Limit": RULES.get(challenge.rule, 0),
            "Timer": timer, "Combo": -spare,
            "MinDensity": rounded(order_size * 1000, 100), "MaxDensity": rounded(order_size * 1000, 100),
            "FirstSpawn": FIRST_SPAWN, "LastSpawn": LAST_SPAWN if timer else 0,
            "MinSpawn": rounded(interval * 0.95, 100), "MaxSpawn": rounded(interval * 1.05, 100),
            "MinWait": rounded(patience * 900, 500), "MaxWait": rounded(patience * 1100, 500),
        }

    def level_row(self, point, sublevel):
        point_id = self.kitchen.chapter * 10000 + point * 10
        level_id = point_id + sublevel
        hard = level_id in self.plan.get("hard", [])
        fixed = dict(self.plan.get("levels", {}).get(str(level_id), {}))
        challenge = Challenge(fixed.pop("goal")) if "goal" in fixed else self.challenge(point, sublevel)
        orders = fixed.pop("orders", [])
        passed = point if sublevel else point - 1  # a point counts as passed with its first level
        return self.scene_row(level_id, LEVEL_SCENE, point, self.plan["scene"]) | {
            "ChestId": self.chest_of(point_id),
            "Sublevel": [point_id + i for i in range(SUBLEVELS)] if sublevel == 0 else [],
            "PreLevel": point_id - 10 if sublevel == 0 and point > 1 else 0,
            "Recommendation": int(sublevel == KEY_SUBLEVELS[(point - 1) % len(KEY_SUBLEVELS)]),
            "Hard": int(hard),
            "ClearReward": HARD_REWARD if hard else LAST_SUBLEVEL_REWARD if sublevel == SUBLEVELS - 1 else PLAIN_REWARD,
            "Order": [dish for order in orders for dish in order + [0] * (DISHES_PER_ORDER - len(order))],
        } | self.demands(challenge, self.difficulty(point, sublevel, hard), passed) | fixed

    def challenge_rows(self):
        """A race for gold against the clock, somewhat harder than the point that it is modelled on."""
        if "challenge" not in self.plan:
            return []
        level_id, point = self.plan["challenge"]["id"], self.plan["challenge"]["like_point"]
        return [self.scene_row(level_id, CHALLENGE_SCENE, "挑战", self.plan["scene"])
                | {"ChestId": self.chest_of(level_id), "Sublevel": [level_id]}
                | self.demands(Challenge("money", timed=True), self.difficulty(point, SUBLEVELS, hard=True), point)]

    def chest_of(self, point_id):
        """The chest that puts the point on the map."""
        for chest in read_table("ChapterChestBase"):
            if str(point_id) in (chest.get("UnlockLevel") or "").replace("|", " ").split():
                return chest["ID"]
        return self.kitchen.region["ChapterChestId"]

    def scene_row(self, scene_id, scene_type, name, scene):
        return {"ID": scene_id, "Type": scene_type, "Name": name, "Scene": scene, "AssetBundle": self.bundle,
                "Chapter": self.kitchen.chapter, "RegionId": self.plan["region"]}

    def table(self):
        region = self.kitchen.region
        upgrade_scene = self.scene_row(region["Prefab"], UPGRADE_SCENE, region["Name"], self.plan["scene"] + "Upgrade")
        text = io.StringIO()
        text.write(f"# Made by tools/levels/generate.py from restaurants/{self.name}.toml: change that file, not this.\n")
        writer = csv.DictWriter(text, COLUMNS, lineterminator="\n")
        writer.writeheader()
        for row in [upgrade_scene, *self.levels, *self.challenge_rows()]:
            writer.writerow({column: "|".join(map(str, value)) if isinstance(value, list) else value or ""
                             for column, value in row.items()})
        return text.getvalue()

    def budget(self):
        """For each point passed: the gold won by playing no further than the keys, and the upgrades' cost so far."""
        earned = 0
        for index, point in enumerate(range(self.first, self.last + 1)):
            for row in self.levels[index * SUBLEVELS:][:SUBLEVELS]:
                earned += self.kitchen.pay(row)
                if row["Recommendation"]:
                    break
            yield point, earned, sum(number(row, "UpgradeGold") for row in self.kitchen.recommended(point))


def main():
    check = sys.argv[1:] == ["--check"]
    problems = []
    for plan in sorted(PLANS.glob("*.toml")):
        restaurant = Restaurant(plan)
        path = TABLES / "LevelSetup" / f"{restaurant.name}.csv"
        if not check:
            path.write_text(restaurant.table(), encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != restaurant.table():
            problems.append(f"{path} is out of date")
        for point, earned, spent in restaurant.budget():
            line = f"{restaurant.name}: after point {point}, {earned} gold earned and {spent} recommended"
            if spent > earned:
                problems.append(line)
            elif not check:
                print(line)
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main())
