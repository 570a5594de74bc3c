#!/usr/bin/env python3
"""Has the bot play a restaurant's levels, and prints how often it wins each and how close it comes."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
from generate import LEVEL_SCENE, RULES, TABLES, TARGETS, number, read_table

DRIVE = TABLES.parents[1] / "build" / "bin" / "brisolet-drive"


def play(level_id, seed, taps, upgrades):
    script = f"prepare {level_id} {upgrades}\nload {level_id}\nplay {taps}\n"
    with tempfile.TemporaryDirectory() as home:
        run = subprocess.run([DRIVE, "--home", home, "--seed", str(seed)], input=script, capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"level {level_id}, seed {seed}:\n{run.stdout}")
    return json.loads(run.stdout.splitlines()[-1])


def describe(level):
    words = [name for name, target in TARGETS.items() if target == number(level, "Target")]
    words += ["timed"] if number(level, "Timer") else []
    return " ".join(words + [name for name, rule in RULES.items() if rule == number(level, "Limit")])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("region", type=int)
    parser.add_argument("--taps", type=float, default=1.5, help="a second")
    parser.add_argument("--upgrades", choices=["advised", "none", "all"], default="advised")
    parser.add_argument("--seeds", type=int, default=5)
    options = parser.parse_args()

    levels = [row for row in read_table("LevelSetup")
              if number(row, "Type") == LEVEL_SCENE and number(row, "RegionId") == options.region]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        runs = [[pool.submit(play, level["ID"], seed, options.taps, options.upgrades)
                 for seed in range(1, options.seeds + 1)] for level in levels]
        for level, futures in zip(levels, runs):
            results = [future.result() for future in futures]
            values = [result["value"] for result in results]
            print(f"{level['ID']} {describe(level):26} won {sum(result['won'] for result in results)}/{len(results)}"
                  f"  {min(values)} to {max(values)} of {level['TargetValue']}"
                  f"  in up to {max(result['seconds'] for result in results):.0f} s")


if __name__ == "__main__":
    main()
