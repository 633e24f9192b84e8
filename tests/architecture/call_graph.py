#!/usr/bin/env python3
"""Includes and calls go one way through the source tree.

Reads every source file's #include lines: a file that includes from a folder above
its own (shell/ above commands/ above windows/ ...) goes against the grain. Inline
functions, inline variables and templates are compiled into every object that uses
them, so only the includes show who uses them.

Reads the game library's object files with nm: every symbol an object uses but
does not define is looked up among the symbols the other folders define, and a use
of a folder above the object's own is a call against the grain. This also finds what
the includes do not show: a function declared by hand where it is used, a class whose
vtable or type information lives in a higher folder.

Prints the count of includes and of symbols used between each pair of folders and
fails when any goes upwards.

usage: call_graph.py SOURCE_DIR OBJECT...
"""
import collections
import os
import pathlib
import re
import subprocess
import sys

# Bottom to top; folders on one level may use each other.
LEVELS = [["platform"], ["engine", "clock", "savedgame"], ["assets"], ["windows"], ["commands"], ["shell"]]
LEVEL = {folder: rank for rank, folders in enumerate(LEVELS) for folder in folders}
STRONG = set("TDBR")  # defined here and nowhere else: not weak, not inline, not a template
# Weak or unique: inline functions and variables, template instances, vtables and type
# information. Each object that uses one may hold its own copy, so such a symbol names
# its folder only when the objects of one folder alone define it.
WEAK = set("WVu")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def folder_of(obj):
    # Objects lie in the library's object folder as their sources lie in the tree;
    # generated code (moc, resources) belongs to no folder.
    parts = obj.replace(os.sep, "/").split("/")
    below = parts[parts.index("tessaro.dir") + 1:] if "tessaro.dir" in parts else parts
    return below[0] if below and below[0] in LEVEL else None


def symbols(obj):
    out = subprocess.run(["nm", "--format=posix", obj], check=True, capture_output=True, text=True).stdout
    strong, weak, used = set(), set(), set()
    for line in out.splitlines():
        name, kind = line.split(" ")[:2]
        if kind == "U":
            used.add(name)
        elif kind in STRONG:
            strong.add(name)
        elif kind in WEAK:
            weak.add(name)
    return strong, weak, used


def includes(source_dir):
    """(folder, included folder, including file) for each include between folders."""
    found = []
    for folder in LEVEL:
        for path in sorted((pathlib.Path(source_dir) / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h", ".in") or not path.is_file():
                continue
            for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = included.split("/")[0]
                if target in LEVEL and target != folder:
                    found.append((folder, target, f"{path.relative_to(source_dir)} includes {included}"))
    return found


def report(title, pairs):
    """Prints the count for each pair of folders and returns the uses that go upwards."""
    counts = collections.Counter((user, definer) for user, definer, _ in pairs)
    print(f"{title} (user -> definer: count):")
    for (user, definer), n in sorted(counts.items(), key=lambda kv: (LEVEL[kv[0][0]], kv[0])):
        arrow = "UPWARDS" if LEVEL[definer] > LEVEL[user] else ""
        print(f"  {user:10} -> {definer:10} {n:4} {arrow}")
    return [p for p in pairs if LEVEL[p[1]] > LEVEL[p[0]]]


def demangled(names):
    return subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True, text=True).stdout.split("\n")


def main():
    source_dir = sys.argv[1]
    objects = [o for o in sys.argv[2:] if o.endswith(".o")]
    owner = {}
    weak_owners = collections.defaultdict(set)
    uses = {}
    for obj in objects:
        folder = folder_of(obj)
        strong, weak, used = symbols(obj)
        if folder:
            for name in strong:
                owner[name] = folder
            for name in weak:
                weak_owners[name].add(folder)
            uses.setdefault(folder, set()).update(used)
    for name, folders in weak_owners.items():
        if len(folders) == 1 and name not in owner:
            owner[name] = next(iter(folders))
    calls = []
    for folder, used in sorted(uses.items()):
        for name in sorted(used):
            target = owner.get(name)
            if target and target != folder:
                calls.append((folder, target, name))

    upward_includes = report("includes between folders", includes(source_dir))
    upward_calls = report("symbols used between folders", calls)
    for user, definer, what in upward_includes:
        print(f"  against the grain: {user}/ includes from {definer}/: {what}")
    for (user, definer, _), name in zip(upward_calls, demangled([u[2] for u in upward_calls])):
        print(f"  against the grain: {user}/ uses {definer}/: {name}")
    return 1 if upward_includes or upward_calls else 0


if __name__ == "__main__":
    sys.exit(main())
