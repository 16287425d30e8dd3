#!/usr/bin/env python3
"""Counts how the includes inside src/ point.

A part is a file name without its ending (Foo.h and Foo.cpp are one part); an arrow is a part
including another part's header. Includes point one way when no arrow lies on a cycle: then the
parts can be put in an order in which every arrow runs down. Printed: the arrows, the arrows that
run back up (those on a cycle: the included part also reaches the includer), the include cycles
(each simple cycle of parts once) and the files that include Main.h.

With --folders a part is a folder of src/ (the top-level files stay one part each), the coarser view
of the game's layout.

With --check it fails (exit status 1) when an arrow runs back up, so a test keeps the parts' includes
pointing one way.

    tools/include_graph.py [src-folder] [--folders] [--list] [--check]
"""
import os
import re
import sys

CYCLE_CAP = 100000  # stop counting simple cycles past this many


def part_of(path, folders):
    name = os.path.splitext(path)[0]
    if folders and "/" in name:
        return name.split("/")[0]
    return name


def parts_and_arrows(src, folders):
    files = []
    for folder, _, names in os.walk(src):
        files += [os.path.join(folder, n) for n in names if n.endswith((".h", ".cpp"))]
    arrows, main_includers = set(), []
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    for path in sorted(files):
        rel = os.path.relpath(path, src)
        with open(path, encoding="utf-8") as text:
            heads = include.findall(text.read())
        if "Main.h" in heads:
            main_includers.append(rel)
        for head in heads:
            if os.path.exists(os.path.join(src, head)):
                a, b = part_of(rel, folders), part_of(head, folders)
                if a != b:
                    arrows.add((a, b))
    return arrows, main_includers


def reach(arrows):
    out = {}
    for a, b in arrows:
        out.setdefault(a, set()).add(b)
    seen = {}
    for start in out:
        stack, found = [start], set()
        while stack:
            for nxt in out.get(stack.pop(), ()):
                if nxt not in found:
                    found.add(nxt)
                    stack.append(nxt)
        seen[start] = found
    return out, seen


def count_cycles(out):
    # Each simple cycle once: started from its least part, through greater parts only.
    count = 0
    for start in sorted(out):
        stack = [(start, iter(sorted(out.get(start, ()))))]
        on_path = {start}
        while stack and count < CYCLE_CAP:
            node, it = stack[-1]
            nxt = next(it, None)
            if nxt is None:
                stack.pop()
                on_path.discard(node)
            elif nxt == start:
                count += 1
            elif nxt > start and nxt not in on_path:
                on_path.add(nxt)
                stack.append((nxt, iter(sorted(out.get(nxt, ())))))
    return count


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    arrows, main_includers = parts_and_arrows(src, "--folders" in sys.argv)
    out, reached = reach(arrows)
    upward = sorted((a, b) for a, b in arrows if a in reached.get(b, ()))
    print(f"arrows {len(arrows)}")
    print(f"upward {len(upward)}")
    print(f"cycles {count_cycles(out)}")
    print(f"main_h {len(main_includers)}")
    if "--list" in sys.argv:
        for a, b in upward:
            print(f"  up: {a} -> {b}")
        for path in main_includers:
            print(f"  Main.h: {path}")
    if "--check" in sys.argv and upward:
        sys.exit(1)


if __name__ == "__main__":
    main()
