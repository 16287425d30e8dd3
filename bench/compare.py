#!/usr/bin/env python3
"""Runs two builds of the benchmarks side by side and prints each figure as a ratio (new / base).

    bench/compare.py BASE/bench/bench NEW/bench/bench --filter 'RenderBusy|Startup' --rounds 5

The two programs take turns, round after round, so that a change of load on the machine falls on both.
Each benchmark's time and each of its counters is the least over the rounds (the run least disturbed).
"""
import argparse
import json
import subprocess


def run(program, pattern):
    out = subprocess.run([program, "--benchmark_filter=" + pattern, "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    figures = {}
    for b in json.loads(out)["benchmarks"]:
        row = {"time_" + b["time_unit"]: b["real_time"]}
        row.update({k: v for k, v in b.items() if k.endswith("_ms")})
        figures[b["name"]] = row
    return figures


def least(into, figures):
    for name, row in figures.items():
        kept = into.setdefault(name, {})
        for key, value in row.items():
            kept[key] = min(kept.get(key, value), value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("base")
    parser.add_argument("new")
    parser.add_argument("--filter", default=".")
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    base, new = {}, {}
    for _ in range(args.rounds):
        least(base, run(args.base, args.filter))
        least(new, run(args.new, args.filter))
    print(f"{'benchmark':62} {'figure':9} {'base':>9} {'new':>9} {'ratio':>6}")
    for name, row in new.items():
        for key, value in row.items():
            before = base.get(name, {}).get(key)
            ratio = f"{value / before:6.2f}" if before else "     -"
            shown = f"{before:9.2f}" if before is not None else "        -"
            print(f"{name:62} {key:9} {shown} {value:9.2f} {ratio}")


if __name__ == "__main__":
    main()
