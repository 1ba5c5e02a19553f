#!/usr/bin/env python3
"""Reads the `#include "…"` lines of src/ and context/ and fails on an include that goes against the
shell's layers, or on a cycle between folders; and fails when a file outside the gtk back end includes a
GTK, GLib or WebKitGTK header.

The layers, each using only those before it (a folder may include its own headers and those of any
earlier layer):
  base, context; platform (the seam); assets; ipc; desktop; session, updater;
  platform/linux, platform/gtk, platform/testing (the back ends and the doubles); shell
"""
import os
import re
import sys

LAYERS = [
    ["src/base", "context"],
    ["src/platform"],
    ["src/assets"],
    ["src/ipc"],
    ["src/desktop"],
    ["src/session", "src/updater"],
    ["src/platform/linux", "src/platform/gtk", "src/platform/testing"],
    ["src/shell"],
]
# Back ends of one layer that may use each other (gtk runs on the POSIX services).
SAME_LAYER_EDGES = {("src/platform/gtk", "src/platform/linux")}
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>')
# GTK, GLib and WebKitGTK headers: only the gtk back end sees their types.
TOOLKIT = ("gtk/", "gdk/", "glib", "gio/", "gobject/", "webkit2/", "jsc/", "libsecret/", "X11/")


def folder_of(path):
    folder = os.path.dirname(path)
    while folder and folder not in RANK:
        folder = os.path.dirname(folder)
    return folder or None


def edges(root):
    found = []
    for top in ("src", "context"):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".hpp", ".cpp", ".cpp.in", ".h")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        system = SYSTEM_INCLUDE.match(line)
                        if system and system.group(1).startswith(TOOLKIT):
                            found.append((path, number, "<" + system.group(1) + ">"))
                        match = INCLUDE.match(line)
                        if match and match.group(1).startswith(("src/", "context/")):
                            found.append((path, number, match.group(1)))
    return found


def main(root):
    problems = []
    graph = {}
    for path, number, target in edges(root):
        where = f"{path}:{number}: includes {target}"
        if target.startswith("<"):
            if folder_of(path) != "src/platform/gtk":
                problems.append(f"{where}: only the gtk back end sees GTK and GLib types")
            continue
        source_folder, target_folder = folder_of(path), folder_of(target)
        if source_folder is None or target_folder is None:
            problems.append(f"{where}: a folder outside the layers")
            continue
        if source_folder == target_folder:
            continue
        graph.setdefault(source_folder, set()).add(target_folder)
        source_rank, target_rank = RANK[source_folder], RANK[target_folder]
        if target_rank > source_rank or (
            target_rank == source_rank and (source_folder, target_folder) not in SAME_LAYER_EDGES
        ):
            problems.append(f"{where}: {source_folder} may not use {target_folder} (against the layer order)")

    # A cycle between folders, whatever the layers say.
    state = {}
    def visit(folder, trail):
        state[folder] = "open"
        for nxt in sorted(graph.get(folder, ())):
            if state.get(nxt) == "open":
                cycle = trail[trail.index(nxt):] + [nxt] if nxt in trail else [folder, nxt]
                problems.append("cycle between folders: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[folder] = "done"
    for folder in sorted(graph):
        if folder not in state:
            visit(folder, [folder])

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include edge(s) against the layers")
        return 1
    print(f"include layers hold ({sum(len(t) for t in graph.values())} folder edges)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
