#!/usr/bin/env python3
"""Calls go one way through the source tree, as includes do.

Reads the game library's object files with nm: every symbol an object uses but
does not define is looked up among the symbols the other folders define, and a use
of a folder above the object's own (shell/ above commands/ above windows/ ...) is a
call against the grain. Prints the count of symbols used between each pair of
folders and fails when any goes upwards.

usage: call_graph.py OBJECT...
"""
import collections
import os
import subprocess
import sys

# Bottom to top; folders on one level may use each other.
LEVELS = [["platform"], ["engine", "clock", "savedgame"], ["assets"], ["windows"], ["commands"], ["shell"]]
LEVEL = {folder: rank for rank, folders in enumerate(LEVELS) for folder in folders}
STRONG = set("TDBR")  # defined here and nowhere else: not weak, not inline, not a template


def folder_of(obj):
    # Objects lie in the library's object folder as their sources lie in the tree;
    # generated code (moc, resources) belongs to no folder.
    parts = obj.replace(os.sep, "/").split("/")
    below = parts[parts.index("tessaro.dir") + 1:] if "tessaro.dir" in parts else parts
    return below[0] if below and below[0] in LEVEL else None


def symbols(obj):
    out = subprocess.run(["nm", "--format=posix", obj], check=True, capture_output=True, text=True).stdout
    defined, used = set(), set()
    for line in out.splitlines():
        name, kind = line.split(" ")[:2]
        if kind == "U":
            used.add(name)
        elif kind in STRONG:
            defined.add(name)
    return defined, used


def demangled(names):
    return subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True, text=True).stdout.split("\n")


def main():
    objects = [o for o in sys.argv[1:] if o.endswith(".o")]
    owner = {}
    uses = {}
    for obj in objects:
        folder = folder_of(obj)
        defined, used = symbols(obj)
        if folder:
            for name in defined:
                owner[name] = folder
            uses.setdefault(folder, set()).update(used)
    counts = collections.Counter()
    upward = []
    for folder, used in sorted(uses.items()):
        for name in sorted(used):
            target = owner.get(name)
            if not target or target == folder:
                continue
            counts[(folder, target)] += 1
            if LEVEL[target] > LEVEL[folder]:
                upward.append((folder, target, name))
    print("symbols used between folders (user -> definer: count):")
    for (user, definer), n in sorted(counts.items(), key=lambda kv: (LEVEL[kv[0][0]], kv[0])):
        arrow = "UPWARDS" if LEVEL[definer] > LEVEL[user] else ""
        print(f"  {user:10} -> {definer:10} {n:4} {arrow}")
    if upward:
        print(f"\n{len(upward)} calls go against the grain:")
        for (user, definer, _), name in zip(upward, demangled([u[2] for u in upward])):
            print(f"  {user}/ uses {definer}/: {name}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
