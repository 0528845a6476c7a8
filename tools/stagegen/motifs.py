"""Patterns built from a shape and a colouring, both mirror-symmetric about
the middle of the field (the slant colouring turns it into a twist)."""
import math

# Shapes: which cells of rows 0..rows-1 hold a bubble. adx is the distance
# from the middle in half cells, half the half-width of the field.
SHAPES = {
    "block": lambda adx, r, rows, half: True,
    "vee": lambda adx, r, rows, half: adx <= (rows - r) * half / rows + 1,
    "fan": lambda adx, r, rows, half: adx <= (r + 2) * half / rows + 1,
    "hourglass": lambda adx, r, rows, half: adx <= half * abs(2 * r - rows + 1) / rows + 3,
    "towers": lambda adx, r, rows, half: r < 2 or (adx // 4) % 2 == 0,
    "comb": lambda adx, r, rows, half: r < 2 or (adx // 2) % 3 != 1,
    "arch": lambda adx, r, rows, half: r < 2 or adx >= half * 0.45,
    "wave": lambda adx, r, rows, half: r <= rows - 1 - round(1.5 * (1 + math.cos(adx * math.pi / 6))),
    "bowl": lambda adx, r, rows, half: r < 2 or adx >= half - (rows - r) * half / rows - 1,
    "steps": lambda adx, r, rows, half: r < rows - (adx // 4) % 3,
    "drops": lambda adx, r, rows, half: r < 2 or abs(adx % 8 - 4) <= 1 + (rows - r) // 3,
}

# Colourings: the colour role of a cell (taken modulo the map's colours).
COLOURINGS = {
    "bands": lambda dx, r: r // 2,
    "chevron": lambda dx, r: (r + abs(dx) // 3) // 2,
    "columns": lambda dx, r: abs(dx) // 3,
    "rings": lambda dx, r: (abs(dx) // 2 + abs(2 * r - 5)) // 3,
    "checker": lambda dx, r: abs(dx) // 4 + r // 2,
    "ladder": lambda dx, r: (abs(dx) // 4) * 2 + (r // 3),
    "slant": lambda dx, r: ((dx + 40) // 3 + r) // 2,
    "diamonds": lambda dx, r: (abs(dx) // 2 + r) // 2,
}


def pattern(field, rows, shape, colouring):
    """Roles (ints from 0) of the cells of the pattern."""
    half = field.centre()
    roles = {}
    is_in = SHAPES[shape]
    colour_of = COLOURINGS[colouring]
    for column, row in field.all_cells(rows):
        dx = field.dx(column, row)
        if is_in(abs(dx), row, rows, half):
            roles[(column, row)] = colour_of(dx, row)
    return roles
