#!/usr/bin/python3
"""The browser page's figures in headless Chromium, each beside its goal:

- download size: the page, its loader, the WebAssembly module and the packaged data;
- load to first frame: from the start of navigation to the first presented frame, on a
  fresh profile (nothing cached), the median of several loads;
- CPU per steady frame: the page's main-thread busy time (Chromium's TaskDuration) over
  a few seconds of the idle playfield, divided by the frames presented meanwhile; the CPU
  of every Chromium process over the same time is printed beside it for scale.

    web_page_bench.py --page build/web [--loads N] [--seconds S]

Both renderers are measured; the page draws with the first unless its address asks.
"""
import argparse
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import web_page  # noqa: E402

GOAL_BYTES = 8 * 1000 * 1000
GOAL_FIRST_FRAME_MS = 2000
GOAL_FRAME_CPU_MS = 4
PAGE_FILES = ("index.html", "dragonshaft.js", "dragonshaft.wasm", "dragonshaft.data")


def chromium_cpu_seconds():
    """User and system CPU of every Chromium process now."""
    tick = os.sysconf("SC_CLK_TCK")
    total = 0
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)
            if "chrom" not in fields[0]:
                continue
            rest = fields[1].split()
            total += (int(rest[11]) + int(rest[12])) / tick
        except (OSError, IndexError, ValueError):
            continue
    return total


def verdict(value, goal):
    return "meets" if value < goal else "MISSES"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=5)
    args = parser.parse_args()

    sizes = {name: os.path.getsize(os.path.join(args.page, name)) for name in PAGE_FILES}
    total = sum(sizes.values())
    zipped = sum(len(gzip.compress(open(os.path.join(args.page, n), "rb").read(), 6)) for n in PAGE_FILES)
    print("download size       %6.2f MB  (goal < %.0f MB: %s)  %s; %.2f MB gzipped"
          % (total / 1e6, GOAL_BYTES / 1e6, verdict(total, GOAL_BYTES),
             ", ".join("%s %.2f MB" % (n, s / 1e6) for n, s in sizes.items()), zipped / 1e6))

    for renderer in ("software", "accelerated"):
        firsts = []
        for _ in range(args.loads):
            with web_page.Browser(args.page) as browser:
                browser.open("?renderer=" + renderer)
                firsts.append(browser.js("return window.dragonshaft.firstFrameMs"))
        first = statistics.median(firsts)
        print("%-11s first frame %6.0f ms  (goal < %d ms: %s)  median of %d fresh loads, %s"
              % (renderer, first, GOAL_FIRST_FRAME_MS, verdict(first, GOAL_FIRST_FRAME_MS), len(firsts),
                 " ".join("%.0f" % f for f in firsts)))

        with web_page.Browser(args.page) as browser:
            browser.open("?renderer=" + renderer)
            # Past the loading panel, on the idle playfield of a new game.
            browser.wait_visible("Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock/Arrow")
            time.sleep(1)
            browser.driver.execute_cdp_cmd("Performance.enable", {})

            def task_seconds():
                metrics = browser.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
                return next(m["value"] for m in metrics if m["name"] == "TaskDuration")

            frames0, task0, cpu0, wall0 = browser.js("return window.dragonshaft.frames"), task_seconds(), \
                chromium_cpu_seconds(), time.monotonic()
            time.sleep(args.seconds)
            frames1, task1, cpu1, wall1 = browser.js("return window.dragonshaft.frames"), task_seconds(), \
                chromium_cpu_seconds(), time.monotonic()
            frames = max(1, frames1 - frames0)
            per_frame = (task1 - task0) * 1000 / frames
            print("%-11s CPU/frame   %6.2f ms  (goal < %d ms: %s)  page main thread; all Chromium processes "
                  "%.2f ms a frame; %.1f frames a second"
                  % (renderer, per_frame, GOAL_FRAME_CPU_MS, verdict(per_frame, GOAL_FRAME_CPU_MS),
                     (cpu1 - cpu0) * 1000 / frames, frames / (wall1 - wall0)))


if __name__ == "__main__":
    main()
