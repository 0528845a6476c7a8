#!/usr/bin/env python3
"""Writes the two-player stage maps data/maps/VS/NNN.txt.

Run it from anywhere: python3 tools/stagegen/vsgen.py. The texts are
committed; the build only compiles them.

A VS map describes one field and the loader builds both sides from it, so
both players always start from the same field; random cells (?) draw from
the shared table with both cursors level, so they come out alike too. What
is left to design is the field itself: mirror-symmetric shapes (neither wall
is the better one to bank from), and a rotation that grows from plain
stripes to crowded fields with blocks, stars and map pieces.

No VS map forces a random colour (kind 13 in the forced table): that draw
comes from the machine's own generator, and two networked copies would part.
"""
import os
import random
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks  # noqa: E402
import motifs  # noqa: E402
import pictures  # noqa: E402
import route  # noqa: E402
from grid import Field  # noqa: E402
from stagegen import render, symmetric_picks  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "maps", "VS")

TWO_FIELD_FRAME = 1659
ROUND_MUSIC = 2  # the mode plays its own round music; the map's is ignored

# Shape and colouring per place in a rotation; a name alone is a bubble
# picture of the narrow width (the two-field sides are as wide).
PLAN_SHORT = [
    ("block", "bands"), ("vee", "chevron"), ("towers", "columns"), "cup",
    ("arch", "bands"), ("fan", "rings"), ("comb", "checker"), "diamond",
    ("hourglass", "diamonds"), ("wave", "slant"), ("bowl", "chevron"), "tower",
    ("steps", "ladder"), ("drops", "columns"), "bell", ("block", "rings"),
]
PLAN_LONG = [
    ("block", "bands"), ("vee", "columns"), ("arch", "chevron"), "cup", ("towers", "bands"),
    ("fan", "checker"), ("wave", "bands"), "tree", ("comb", "columns"), ("hourglass", "rings"),
    ("bowl", "bands"), "diamond", ("steps", "slant"), ("drops", "chevron"), ("block", "diamonds"),
    "bell", ("vee", "ladder"), ("arch", "rings"), ("towers", "checker"), "tower",
    ("fan", "diamonds"), ("wave", "chevron"), ("comb", "rings"), "cup", ("hourglass", "checker"),
    ("bowl", "slant"), ("steps", "columns"), "diamond", ("drops", "rings"), ("block", "checker"),
    "tree", ("vee", "slant"),
]


class Plan:
    """How much a map holds, from its place t (0 first .. 1 last) in its
    rotation."""

    def __init__(self, number, t, design, pieces_allowed):
        self.number, self.design = number, design
        self.colours = 4 + round(t * (3 if pieces_allowed else 2))
        self.rows = 4 + int(t * (4.4 if pieces_allowed else 3.6))
        self.blocks = 0 if t < 0.3 else 2 + int((t - 0.3) * 4)
        self.stars = 0 if t < 0.5 else 1 + int(t > 0.85)
        self.pieces = 0 if not pieces_allowed or t < 0.12 else 2 + 2 * int(t > 0.6)
        self.randoms = 0 if t < 0.2 else 2 + 2 * int(t * 2.2)
        self.largest_group = max(4, 8 - int(t * 4))
        self.forced_star = t >= 0.75


def role_cells(plan, field):
    if isinstance(plan.design, tuple):
        return motifs.pattern(field, plan.rows, plan.design[0], plan.design[1])
    roles = {}
    for row, text in enumerate(pictures.picture_rows(plan.design, 1)[: plan.rows + 1]):
        for column, ch in enumerate(text):
            if ch.isdigit():
                roles[(column, row)] = int(ch) - 1
    return roles


def symmetrize(field):
    """The stems that hold loose parts are made one side at a time: the left
    half, middle included, is copied over the right."""
    for cell, token in list(field.cells.items()):
        if field.dx(*cell) <= 0:
            field.cells[field.mirror(*cell)] = token
    for cell in list(field.cells):
        if field.dx(*cell) > 0 and field.mirror(*cell) not in field.cells:
            del field.cells[cell]


def build(plan):
    field = Field(2)
    rng = random.Random(plan.number * 31 + 7)
    palette = rng.sample(range(1, 9), plan.colours)
    for cell, role in role_cells(plan, field).items():
        field.cells[cell] = str(palette[role % plan.colours])
    checks.add_hangers(field, palette, 3)
    checks.split_large_groups(field, palette, plan.largest_group)
    colours = [cell for cell in field.cells if field.cells[cell] in checks.COLOURS]
    for cell in symmetric_picks(field, [c for c in colours if c[1] >= 2], plan.blocks,
                             lambda c: (-(c[1] % 3 == 2), -c[1], abs(field.dx(*c)))):
        field.cells[cell] = "B"
    colours = [cell for cell in field.cells if field.cells[cell] in checks.COLOURS and cell[1] >= 1]
    for cell in symmetric_picks(field, colours, plan.pieces, lambda c: ((c[0] * 5 + c[1] * 3) % 7, -c[1])):
        field.cells[cell] = "a"
    colours = [cell for cell in field.cells if field.cells[cell] in checks.COLOURS and 2 <= cell[1] <= 4]
    for cell in symmetric_picks(field, colours, plan.stars, lambda c: (abs(field.dx(*c)), c[1])):
        field.cells[cell] = "*"
    # Random cells in mirror pairs near the foot: the same on both sides of a
    # round, different from round to round.
    colours = [cell for cell in field.cells if field.cells[cell] in checks.COLOURS]
    for cell in symmetric_picks(field, colours, plan.randoms, lambda c: (-c[1], (c[0] * 3 + plan.number) % 5)):
        field.cells[cell] = "?"
    checks.free_still_pieces(field)
    checks.attach_loose_parts(field, lambda c, r: str(palette[(r // 2) % plan.colours]))
    symmetrize(field)
    checks.free_still_pieces(field)
    used = sorted(set(palette) & {int(t) for t in field.cells.values() if t in checks.COLOURS})
    # The colours of random cells, garbage and new rows come from the allowed
    # list: a map allows all its palette even when a colour ended up unused.
    return field, sorted(set(palette)) if "?" in field.cells.values() else used


def is_mirrored(field):
    return all(field.cells.get(field.mirror(*cell)) == token for cell, token in field.cells.items()
               if token != "?") and all(field.mirror(*cell) in field.cells for cell in field.cells)


def map_text(number, plan, background, what):
    field, allowed = build(plan)
    assert is_mirrored(field), f"VS map {number} lost its mirror symmetry"
    assert field.rows_used() <= 9, f"VS map {number} starts too deep"
    design = plan.design if isinstance(plan.design, str) else " ".join(plan.design)
    head = [
        f"# {what}: {design}, {len(allowed)} colours",
        "layout 2",
        f"background {background}",
        f"overlay {TWO_FIELD_FRAME}",
        f"music {ROUND_MUSIC}",
        "colours " + " ".join(str(c) for c in allowed),
    ]
    if plan.forced_star:
        head.append("forced *@9")
    return head + ["field"] + render(field, 11)


# Map 000: every round of the first two courses and of network play. Four
# colours in bands over a row of random cells: a fair, quick opening that
# is new every round.
STANDARD = [
    "# Standard two-player field: four colours in bands over random cells.",
    "layout 2",
    "background 262",
    f"overlay {TWO_FIELD_FRAME}",
    f"music {ROUND_MUSIC}",
    "colours 1 2 3 4",
    "field",
    "1 1 2 2 2 2 1 1",
    " 3 1 2 4 2 1 3",
    "3 3 4 4 4 4 3 3",
    " ? ? 3 1 3 ? ?",
]


def write(number, lines):
    with open(os.path.join(OUT, f"{number:03d}.txt"), "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


def backgrounds():
    """The route's scenes in route order: the rotation travels the route."""
    return [route.NODE_BACKGROUND[n] for n in range(1, 28)]


def main():
    os.makedirs(OUT, exist_ok=True)
    write(0, STANDARD)
    scenes = backgrounds()
    for i, design in enumerate(PLAN_SHORT):
        number = i + 1
        plan = Plan(number, i / (len(PLAN_SHORT) - 1), design, False)
        write(number, map_text(number, plan, scenes[i % len(scenes)], f"Rotation of the first rule set, round {i + 1}"))
    for i, design in enumerate(PLAN_LONG):
        number = 101 + i
        plan = Plan(number, i / (len(PLAN_LONG) - 1), design, True)
        write(number, map_text(number, plan, scenes[i % len(scenes)], f"Rotation of the second rule set, round {i + 1}"))


if __name__ == "__main__":
    main()
