#!/usr/bin/env python3
"""Draws docs/tap_rates.svg: the slowest tapping at which the bot wins each level with the advised upgrades."""

import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
from generate import LEVEL_SCENE, PLANS, TABLES, number, read_table
from measure import play

RATES = (0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3)  # taps a second
COLOURS = ("#eda94e", "#f0554a", "#5fa898", "#5cb850", "#4f86d0", "#22b3ae", "#f783b0")
LEFT, FLOOR, BAR, PER_TAP = 40, 270, 1.5, 80  # pixels


def slowest_rate(level):
    """By bisection, which takes it that faster tapping never loses what slower tapping wins."""
    low, high = 0, len(RATES) - 1
    while low < high:
        middle = (low + high) // 2
        if play(level["ID"], 1, RATES[middle], "advised")["won"]:
            high = middle
        else:
            low = middle + 1
    return RATES[low]


def main():
    levels = [row for row in read_table("LevelSetup") if number(row, "Type") == LEVEL_SCENE]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        rates = list(pool.map(slowest_rate, levels))

    right = LEFT + len(levels) * BAR
    shapes = ['<rect width="100%" height="100%" fill="#fff"/>',
              f'<text x="{LEFT}" y="18">Taps a second that the bot needs, level by level</text>']
    for rate in 1, 2, 3:
        y = FLOOR - rate * PER_TAP
        shapes.append(f'<path d="M{LEFT} {y}H{right}" stroke="#ddd"/><text x="20" y="{y + 4}">{rate}</text>')
    for plan, colour in zip(sorted(PLANS.glob("*.toml")), COLOURS):
        region, _, name = plan.stem.partition("_")
        bars = [(LEFT + i * BAR, rates[i]) for i, level in enumerate(levels) if level["RegionId"] == region]
        path = "".join(f"M{x:g} {FLOOR}v-{rate * PER_TAP:g}" for x, rate in bars)
        shapes.append(f'<path d="{path}" stroke="{colour}" stroke-width="{BAR}"/>'
                      f'<text x="{bars[0][0]:g}" y="{FLOOR + 18}">{name.partition("_")[0]}</text>')
        print(f"{name}: {min(rate for _, rate in bars)} to {max(rate for _, rate in bars)}")
    (TABLES.parents[1] / "docs" / "tap_rates.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{right + 20:g}" height="{FLOOR + 30}" '
        f'font-family="sans-serif" font-size="11">\n' + "\n".join(shapes) + "\n</svg>\n")


if __name__ == "__main__":
    main()
