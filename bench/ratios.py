#!/usr/bin/env python3
"""Measures the game against the floor and prints each figure beside its target. See docs/performance.md."""

import os
import subprocess
import tempfile
import time
from pathlib import Path
from statistics import median

BIN = Path(__file__).resolve().parent.parent / "build/bin"
FRAME_MS = 1000 / 60


def run(program, *arguments):
    """The figures that a program prints, with its peak memory and the time it took to show its first frame."""
    started = time.monotonic() * 1000
    child = subprocess.Popen([BIN / program, *arguments], stdout=subprocess.PIPE, text=True)
    lines = [line.split() for line in child.stdout if line.startswith("figure ")]
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        raise SystemExit(f"{program} {arguments[0]} failed")
    figures = {name: float(value) for _, name, value in lines}
    if "shown_at" in figures:
        figures["start"] = figures["shown_at"] - started
    return figures | {"memory": usage.ru_maxrss / 1024}


def row(what, game, floor, figure, target, met):
    print(f"| {what} | {game} | {floor} | {figure} | {target} | {'met' if met else '**missed**'} |", flush=True)


def run_pairs(scene, rounds):
    """The game and the floor take turns, so that a busy moment falls on both."""
    with tempfile.NamedTemporaryFile() as recording:
        run("probe", scene, recording.name)
        return [(run("probe", scene), run("floor", recording.name)) for _ in range(rounds)]


def compare(what, pairs, figure, unit, target):
    game, floor = (median(side[figure] for side in sides) for sides in zip(*pairs))
    ratios = sorted(ours[figure] / least[figure] for ours, least in pairs)
    spread = f"{median(ratios):.2f} ({ratios[0]:.2f} to {ratios[-1]:.2f})"
    row(what, f"{game:.1f} {unit}", f"{floor:.1f} {unit}", spread, target, median(ratios) <= target)


def measure_scenes():
    for scene in "level", "map":
        pairs = run_pairs(scene, 5)
        compare(f"a whole frame, {scene}", pairs, "frame", "ms", 1.05)
        compare(f"peak memory, {scene}", pairs, "memory", "MB", 2)


def measure_start():
    pairs = run_pairs("title", 9)
    compare("start to the title, by the clock", pairs, "start", "ms", 1.5)
    compare("start to the title, work", pairs, "start_work", "ms", 1.5)


def measure_loads():
    figures = run("probe", "loads")
    for what, name in ("a level's first load", "first_load"), ("a level's later loads", "load"):
        row(what, f"{figures[name]:.0f} ms", "", "", "100 ms", figures[name] <= 100)
    settled, last = figures["memory_settled"], figures["memory_last"]
    row("memory after 20 and 200 scene changes", f"{settled:.0f}, {last:.0f} MB", "", f"{last / settled:.2f}",
        "flat (1.02)", last / settled <= 1.02)


def measure_windows():
    figures = run("probe", "windows")
    waiting = figures.pop("longest_frame_before_touching")
    times = {name: work for name, work in figures.items() if name != "memory"}
    slow = sorted((name for name in times if times[name] > FRAME_MS), key=times.get, reverse=True)
    row(f"opening a window, median of {len(times)}", f"{median(times.values()):.1f} ms", "", "", "a frame",
        median(times.values()) <= FRAME_MS)
    row("windows that take over a frame", ", ".join(f"{name} {times[name]:.0f} ms" for name in slow) or "none", "", "",
        "none", not slow)
    row("the longest frame in the second before", f"{waiting:.1f} ms", "", "", "a frame", waiting <= FRAME_MS)


def work_seconds(pid):
    user, system = Path(f"/proc/{pid}/stat").read_text().split()[13:15]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def measure_minimised(seconds=10):
    with tempfile.TemporaryDirectory() as home:
        game = subprocess.Popen([BIN / "brisolet", "--home", home, "--set", "log.level=error"])
        try:
            time.sleep(3)
            # Unmapping is what a window manager does to minimise a window.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Brisolet", "windowunmap"],
                           check=True, timeout=60)
            time.sleep(1)
            before = work_seconds(game.pid)
            time.sleep(seconds)
            share = (work_seconds(game.pid) - before) / seconds
        finally:
            game.terminate()
            game.wait()
    row("minimised", f"{share:.1%} of a core", "", "", "1%", share < 0.01)


if __name__ == "__main__":
    print("| what | game | floor | ratio (range) | target | |\n|---|---|---|---|---|---|")
    measure_scenes()
    measure_start()
    measure_loads()
    measure_windows()
    measure_minimised()
