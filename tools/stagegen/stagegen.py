#!/usr/bin/env python3
"""Writes the puzzle stage maps data/maps/MAP/NNN.txt.

Run it from anywhere: python3 tools/stagegen/stagegen.py. The build compiles
the texts it writes; the texts are committed, so the build never runs this.
"""
import os
import random
import sys

sys.dont_write_bytecode = True  # nothing generated lands in the source tree but the maps

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks  # noqa: E402
import lessons  # noqa: E402
import motifs  # noqa: E402
import pictures  # noqa: E402
import route  # noqa: E402
from grid import Field  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "maps", "MAP")

MAX_BUBBLES = 140
# A bubble in row 8 or lower is in danger before the first shot. Only the
# final group of a route (its last nodes, 21..27) may start that deep.
SAFE_ROWS = 8
FINAL_NODES = range(21, 28)

PATTERN_PLAN = [
    ("block", "bands"), ("vee", "chevron"), ("towers", "columns"), ("fan", "rings"), ("wave", "bands"),
    ("comb", "checker"), ("arch", "ladder"), ("hourglass", "diamonds"), ("bowl", "chevron"),
    ("steps", "slant"), ("drops", "columns"), ("block", "diamonds"), ("vee", "rings"), ("towers", "ladder"),
    ("wave", "slant"), ("fan", "checker"),
]
NARROW_PATTERNS = [("block", "bands"), ("block", "slant"), ("vee", "chevron"), ("towers", "checker"),
                   ("comb", "bands"), ("block", "diamonds")]
THEME_PATTERNS = {
    "treasure": [("arch", "bands"), ("block", "checker"), ("bowl", "rings"), ("vee", "ladder")],
    "calm": [("wave", "bands"), ("wave", "chevron"), ("steps", "bands"), ("drops", "columns")],
    "pairs": [("towers", "columns"), ("hourglass", "rings"), ("comb", "diamonds"), ("fan", "columns")],
    "stars": [("fan", "rings"), ("drops", "checker"), ("vee", "diamonds"), ("block", "slant")],
    "blocks": [("arch", "ladder"), ("comb", "checker"), ("towers", "bands"), ("block", "chevron")],
    "heavy": [("block", "rings"), ("vee", "checker"), ("hourglass", "ladder"), ("bowl", "diamonds")],
}


def read_easing():
    """Map number -> easing step, as found by tune.py: a map the computer
    could not clear is rebuilt a step easier."""
    easing = {}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "easing.txt")
    if os.path.exists(path):
        for line in open(path, encoding="ascii"):
            words = line.split("#")[0].split()
            if len(words) == 2:
                easing[int(words[0])] = int(words[1])
    return easing


class Plan:
    def __init__(self, number, course, node, stage, easing=0):
        self.number, self.course, self.node, self.stage = number, course, node, stage
        self.easing = easing
        d = max(0.0, route.difficulty(course, node, stage) - 0.6 * easing)
        self.difficulty = d
        theme = route.FINAL_THEMES.get(node, (None, None))[0]
        self.theme = theme
        self.layout = 1 if (node + stage) % 4 == 1 or theme == "calm" and stage in (1, 3) else 0
        if theme and stage == 4:
            self.layout = 0  # the final picture needs the wide field
        self.colours = max(3, min(6, 3 + int(d * 0.6)))
        self.rows = max(4, min(7, 4 + int(d * 0.55)))
        if self.layout == 1:
            self.rows = min(9, self.rows + 1)
        self.blocks = 0 if d < 1.6 else min(6, int((d - 1.2) * 1.5))
        self.heavy = 0 if d < 2.6 else min(4, int(d - 2))
        self.pieces = 0 if d < 2.2 else 2 + (node + stage) % 3
        self.stars = 1 if d >= 4.2 else 0
        self.texture = d >= 2.4
        self.largest_group = max(5, 10 - int(d))
        if theme == "treasure":
            self.pieces += 3
        if theme == "blocks":
            self.blocks += 3
        if theme == "heavy":
            self.heavy += 2
        if theme == "stars":
            self.stars += 1
        if theme == "calm":
            self.colours = max(3, self.colours - 1)
        if course == "easy":  # the first course is a gentle tour with the guide on
            self.rows, self.colours = 4, 3
        self.rows_allowed = 11 if node in FINAL_NODES and course != "easy" else SAFE_ROWS
        self.slow = number in (502, 530)
        if self.slow:  # the ceiling comes down slowly: the densest boards
            self.rows = 8
            self.colours = max(self.colours, 6)
            self.blocks += 2
        self.design = self.choose_design()

    def choose_design(self):
        rotation = self.node * 3 + self.stage * 5 + {"tidemere": 0, "normal": 7, "hard": 13, "easy": 3}[self.course]
        if self.theme and self.stage == 4:
            return ("picture", route.FINAL_THEMES[self.node][1])
        if self.layout == 1:
            if self.stage % 2 == 0:
                names = pictures.names(1)
                return ("picture", names[rotation % len(names)])
            return ("pattern",) + NARROW_PATTERNS[rotation % len(NARROW_PATTERNS)]
        if self.theme:
            options = THEME_PATTERNS[self.theme]
            return ("pattern",) + options[rotation % len(options)]
        if self.stage in (2, 4):
            names = [n for n in pictures.names(0) if n not in ("treasure", "rings", "friends", "medal", "crown", "palm")]
            return ("picture", names[rotation % len(names)])
        return ("pattern",) + PATTERN_PLAN[rotation % len(PATTERN_PLAN)]


def role_cells(plan, field):
    if plan.design[0] == "pattern":
        return motifs.pattern(field, plan.rows, plan.design[1], plan.design[2]), {}
    roles, specials = {}, {}
    # An eased picture loses rows at its foot: deep starts lose rounds.
    depth = max(6, 10 - plan.easing // 2) if plan.course != "easy" else 7
    depth = min(depth, plan.rows_allowed)
    for row, text in enumerate(pictures.picture_rows(plan.design[1], plan.layout)[:depth]):
        for column, ch in enumerate(text):
            if ch.isdigit():
                role = int(ch) - 1
                roles[(column, row)] = role + (row // 3 if plan.texture else 0)
            elif ch in "XH*P":
                specials[(column, row)] = ch
    return roles, specials


def symmetric_picks(field, cells, count, rank):
    """Up to count cells in mirror pairs, best rank first."""
    picked = []
    for cell in sorted(cells, key=rank):
        if len(picked) >= count:
            break
        twin = field.mirror(*cell)
        if cell in picked or twin not in cells:
            continue
        picked.append(cell)
        if twin != cell:
            picked.append(twin)
    return picked


def build(plan):
    field = Field(plan.layout)
    rng = random.Random(plan.number + 1000 * plan.easing)
    palette = rng.sample(range(1, 9), plan.colours)
    roles, specials = role_cells(plan, field)
    for cell, role in roles.items():
        field.cells[cell] = str(palette[role % plan.colours])
    checks.add_hangers(field, palette, 3 if plan.layout == 1 else 4)
    checks.split_large_groups(field, palette, plan.largest_group)
    piece = "abcdefg"[(plan.node - 1) % 7]
    for cell, ch in specials.items():
        field.cells[cell] = {"X": "B", "H": "H", "*": "*", "P": piece}[ch]
    inner = [cell for cell in field.cells if cell[1] >= 2 and field.cells[cell] in checks.COLOURS]
    lowest = max((r for _, r in field.cells), default=0)
    for cell in symmetric_picks(field, inner, plan.blocks, lambda c: (-(c[1] % 3 == 2), -c[1], abs(field.dx(*c)))):
        field.cells[cell] = "B"
    inner = [cell for cell in field.cells if field.cells[cell] in checks.COLOURS]
    for cell in symmetric_picks(field, [c for c in inner if c[1] >= lowest - 1], plan.heavy,
                                lambda c: (-c[1], -abs(field.dx(*c)))):
        field.cells[cell] = "H"
    inner = [cell for cell in field.cells if field.cells[cell] in checks.COLOURS and cell[1] >= 1]
    for cell in symmetric_picks(field, inner, plan.pieces, lambda c: ((c[0] * 7 + c[1] * 3) % 5, -c[1])):
        field.cells[cell] = piece
    inner = [cell for cell in field.cells if field.cells[cell] in checks.COLOURS and 2 <= cell[1] <= 4]
    for cell in symmetric_picks(field, inner, plan.stars, lambda c: (abs(field.dx(*c)), c[1])):
        field.cells[cell] = "*"
    checks.free_still_pieces(field)
    checks.attach_loose_parts(field, lambda c, r: str(palette[(r // 2) % plan.colours]))
    checks.free_still_pieces(field)
    # A map holds 140 bubbles, and only a final group starts in danger: the
    # picture loses its foot.
    while len(field.cells) > MAX_BUBBLES or field.rows_used() > plan.rows_allowed:
        lowest = field.rows_used() - 1
        for cell in [c for c in field.cells if c[1] == lowest]:
            del field.cells[cell]
    return field, sorted(set(palette) & {int(t) for t in field.cells.values() if t in checks.COLOURS})


def render(field, rows):
    lines = []
    for row in range(rows):
        cells = [field.cells.get((c, row), ".") for c in range(field.width(row))]
        while cells and cells[-1] == ".":
            cells.pop()
        lines.append((" " if row % 2 else "") + " ".join(cells) if cells else ".")
    while lines and lines[-1] == ".":
        lines.pop()
    return lines


def map_text(plan):
    field, used = build(plan)
    level = route.NODE_LEVEL[plan.node]
    design = " ".join(plan.design[1:]) + (" picture" if plan.design[0] == "picture" else "")
    where = "easy course" if plan.course == "easy" else f"{plan.course} route, node {plan.node}"
    head = [
        f"# {where}, stage {plan.stage + 1} (level {level}): {design}, {len(used)} colours"
        + (", slow ceiling" if plan.slow else ""),
        f"layout {plan.layout}",
        f"background {route.NODE_BACKGROUND[plan.node]}",
        f"overlay {route.FRAME_NARROW if plan.layout == 1 else route.FRAME_WIDE}",
        f"music {route.STORM_MUSIC if plan.slow else route.LEVEL_MUSIC[level]}",
        "colours " + " ".join(str(c) for c in used),
    ]
    if plan.stars and plan.difficulty >= 4.6:
        head.append("forced *@12 *@30")
    return head + ["field"] + render(field, 11)


def write(number, lines):
    with open(os.path.join(OUT, f"{number:03d}.txt"), "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    easing = read_easing()
    for number, course, node, stage in route.route_maps():
        write(number, map_text(Plan(number, course, node, stage, easing.get(number, 0))))
    for number, lines in lessons.special_maps().items():
        write(number, lines)


if __name__ == "__main__":
    main()
