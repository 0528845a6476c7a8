"""The hexagonal field of a one-player map: cells, mirror images, neighbours.

Even rows start at the left wall, odd rows are shifted half a bubble to the
right and hold one cell less. Positions are also counted in half cells
(hx = 2 * column + row % 2), which makes mirror symmetry exact.
"""

WIDTHS = {0: 17, 1: 8, 2: 8}


class Field:
    def __init__(self, layout):
        self.layout = layout
        self.cells = {}  # (column, row) -> token

    def width(self, row):
        return WIDTHS[self.layout] - row % 2

    def centre(self):
        return WIDTHS[self.layout] - 1  # in half cells

    def inside(self, column, row):
        return 0 <= row <= 10 and 0 <= column < self.width(row)

    def all_cells(self, rows):
        for row in range(rows):
            for column in range(self.width(row)):
                yield column, row

    def dx(self, column, row):
        """Distance from the middle of the field in half cells (signed)."""
        return 2 * column + row % 2 - self.centre()

    def mirror(self, column, row):
        return self.width(row) - 1 - column, row

    def neighbours(self, column, row):
        hx = 2 * column + row % 2
        out = [(column - 1, row), (column + 1, row)]
        for r in (row - 1, row + 1):
            if r < 0:
                continue
            for h in (hx - 1, hx + 1):
                if (h - r % 2) % 2 == 0:
                    out.append(((h - r % 2) // 2, r))
        return [(c, r) for c, r in out if self.inside(c, r)]

    def rows_used(self):
        return 1 + max((r for _, r in self.cells), default=-1)
