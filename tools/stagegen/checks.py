"""Rules every generated map keeps, so that a round can always be won."""

COLOURS = "12345678"
# Tokens that never burst: blocks, heavy blocks and map pieces.
STILL = set("BHabcdefg")


def hanging_from_ceiling(field, passable):
    """Cells connected to row 0 through cells whose token passes the test."""
    seen = set()
    todo = [(c, 0) for c in range(field.width(0)) if passable(field.cells.get((c, 0)))]
    while todo:
        cell = todo.pop()
        if cell in seen:
            continue
        seen.add(cell)
        for n in field.neighbours(*cell):
            if n not in seen and passable(field.cells.get(n)):
                todo.append(n)
    return seen


def attach_loose_parts(field, token_for):
    """Gives every part that does not reach the ceiling a stem straight up:
    a start field must hang, or the first burst would drop it for nothing."""
    while True:
        held = hanging_from_ceiling(field, lambda t: t is not None)
        loose = [cell for cell in field.cells if cell not in held]
        if not loose:
            return
        column, row = min(loose, key=lambda cell: (cell[1], cell[0]))
        hx = 2 * column + row % 2
        r = row - 1
        while r >= 0:
            c = (hx - r % 2) // 2
            c = max(0, min(field.width(r) - 1, c))
            if (c, r) in field.cells:
                break
            field.cells[(c, r)] = token_for(c, r)
            r -= 1


def blocks_can_fall(field):
    """A block only leaves the field by falling, so no chain of blocks and
    other still pieces may hold one to the ceiling."""
    held = hanging_from_ceiling(field, lambda t: t is not None and t in STILL)
    return not any(field.cells.get(cell) == "B" for cell in held)


def free_still_pieces(field):
    """Turns the still pieces that a block chain ties to the ceiling into
    nothing, until every block can fall."""
    while not blocks_can_fall(field):
        held = hanging_from_ceiling(field, lambda t: t is not None and t in STILL)
        for cell in sorted(held, key=lambda cell: cell[1]):
            if field.cells.get(cell) == "B":
                del field.cells[cell]
                break


def colour_groups(field):
    """Connected groups of one colour, each a list of cells in search order."""
    seen, groups = set(), []
    for cell in sorted(field.cells, key=lambda c: (c[1], c[0])):
        token = field.cells[cell]
        if cell in seen or token not in COLOURS:
            continue
        group, todo = [], [cell]
        seen.add(cell)
        while todo:
            current = todo.pop(0)
            group.append(current)
            for n in field.neighbours(*current):
                if n not in seen and field.cells.get(n) == token:
                    seen.add(n)
                    todo.append(n)
        groups.append(group)
    return groups


def split_large_groups(field, palette, largest):
    """Recolours parts of groups above the size limit with the colour that
    touches them least, so that no single burst takes half the field (and a
    picture's outline turns into a dashed one). Mirror twins get the same
    colour, keeping symmetric fields symmetric."""
    for _ in range(40):
        big = [g for g in colour_groups(field) if len(g) > largest]
        if not big:
            return
        group = big[0]
        chunk = group[len(group) // 2: len(group) // 2 + max(2, largest // 2)]
        chunk += [field.mirror(*c) for c in chunk if field.mirror(*c) in field.cells]
        old = field.cells[group[0]]
        touching = {}
        for cell in chunk:
            for n in field.neighbours(*cell):
                t = field.cells.get(n)
                if t is not None and t in COLOURS:
                    touching[t] = touching.get(t, 0) + 1
        choices = [str(p) for p in palette if str(p) != old]
        if not choices:
            return
        colour = min(choices, key=lambda t: (touching.get(t, 0), t))
        for cell in chunk:
            if field.cells.get(cell) == old:
                field.cells[cell] = colour


def ceiling_groups(field):
    """Number of colour groups that touch the ceiling row."""
    return sum(1 for g in colour_groups(field) if any(r == 0 for _, r in g))


def add_hangers(field, palette, wanted):
    """A picture that hangs by a thin top falls whole after one burst: give
    its widest rows strings up to the ceiling, in mirror pairs, until enough
    groups hold it."""
    rows = sorted({r for _, r in field.cells if r >= 2}, key=lambda r: -sum(1 for _, rr in field.cells if rr == r))
    for row in rows[:3]:
        if ceiling_groups(field) >= wanted:
            return
        left = min(c for c, r in field.cells if r == row)
        for column in {left, field.mirror(left, row)[0]}:
            hx = 2 * column + row % 2
            for r in range(row - 1, -1, -1):
                c = max(0, min(field.width(r) - 1, (hx - r % 2) // 2))
                if (c, r) in field.cells:
                    break
                field.cells[(c, r)] = str(palette[(r // 2 + 1) % len(palette)])
