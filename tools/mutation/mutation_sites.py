"""Finds the places in a C++ source where a small, plausible fault can be made.

Each site is one change of the text: a relational operator flipped, an integer
constant moved by one, a statement removed, a condition negated, or an entry of
a table replaced by its neighbour. The finder reads the source as clang-format
lays it out (binary operators between spaces, template brackets without), which
is what tells a comparison from a template argument list.
"""
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Site:
    path: str  # relative to the source root, with forward slashes
    start: int  # offset of the replaced text
    end: int
    replacement: str
    kind: str  # relational, constant, statement, condition, table
    line: int
    original: str

    def apply(self, text):
        return text[:self.start] + self.replacement + text[self.end:]

    def describe(self):
        before = " ".join(self.original.split())
        after = " ".join(self.replacement.split()) or "(removed)"
        if len(before) > 60:
            before = before[:57] + "..."
        if len(after) > 60:
            after = after[:57] + "..."
        return f"{self.kind}: {before} -> {after}"


def code_mask(text):
    """The text with comments, literals' contents and preprocessor lines blanked
    (newlines kept, so offsets and lines stay), and the spans of the string and
    character literals."""
    out = list(text)
    literals = []
    i, n = 0, len(text)
    line_start = True

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while j < n and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            blank(i, min(j, n))
            i = j
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            paren = text.find("(", i + 2)
            delimiter = text[i + 2:paren]
            j = text.find(")" + delimiter + '"', paren)
            j = n if j < 0 else j + len(delimiter) + 2
            literals.append((i, j))
            blank(i + 1, j)
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1  # a digit separator
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            literals.append((i, j))
            blank(i + 1, j - 1)
            i = j
        else:
            i += 1
    return "".join(out), literals


def matching(masked, open_at, opening="(", closing=")"):
    depth = 0
    for k in range(open_at, len(masked)):
        if masked[k] == opening:
            depth += 1
        elif masked[k] == closing:
            depth -= 1
            if depth == 0:
                return k
    return -1


def top_level_split(masked, a, b):
    """The spans of the comma-separated items between a and b, at depth 0."""
    items, depth, begin = [], 0, a
    for k in range(a, b):
        ch = masked[k]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif ch == "," and depth == 0:
            items.append((begin, k))
            begin = k + 1
    items.append((begin, b))
    spans = []
    for x, y in items:
        while x < y and masked[x].isspace():
            x += 1
        while y > x and masked[y - 1].isspace():
            y -= 1
        if x < y:
            spans.append((x, y))
    return spans


RELATIONAL = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
FLIPPED = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
INTEGER = re.compile(r"(?<![\w.'])(0[xX][0-9a-fA-F']+|\d[\d']*)([uUlL]*)(?![\w.'])")
CONDITION = re.compile(r"\b(if|while)\s*\(")
KEYWORDS = {
    "return", "break", "continue", "goto", "throw", "using", "typedef", "case", "default", "static_assert", "else",
    "do", "if", "for", "while", "switch", "sizeof", "alignof", "decltype", "new", "delete", "co_return", "co_await",
    "namespace", "struct", "class", "enum", "union", "template", "friend", "public", "private", "protected",
    "const", "constexpr", "static", "inline", "extern", "auto", "void", "int", "bool", "char", "unsigned", "signed",
    "short", "long", "float", "double", "operator", "virtual", "explicit", "thread_local", "volatile", "mutable",
}
STATEMENT = re.compile(
    r"(?:\+\+|--)?(?:::)?([A-Za-z_]\w*)(?:(?:::|\.|->)[A-Za-z_]\w*|\[[^\]]*\])*"
    r"(?:\s*\(|\s*(?:=(?!=)|\+=|-=|\*=|/=|%=|&=|\|=|\^=|<<=|>>=)|\+\+|--)")
TABLE_DECLARATOR = re.compile(r"(\]|\barray<|\bvector<|\bmap<|\bset<)")
MAX_TABLE_SITES = 8
# Calls whose removal no behaviour can show (the trace hook is empty in the game).
NO_EFFECT_CALLS = {"DebugTrace"}


def relational_sites(path, text, masked, line_of):
    for m in RELATIONAL.finditer(masked):
        op = m.group(1)
        yield Site(path, m.start(), m.end(), FLIPPED[op], "relational", line_of(m.start()), op)


def moved_integer(literal, suffix, rng):
    digits = literal.replace("'", "")
    value = int(digits, 16) if digits[:2] in ("0x", "0X") else int(digits)
    moved = value + 1 if value == 0 or rng.random() < 0.5 else value - 1
    if digits[:2] in ("0x", "0X"):
        return f"0x{moved:0{len(digits) - 2}X}" + suffix
    return str(moved) + suffix


def constant_sites(path, text, masked, line_of, rng, excluded):
    for m in INTEGER.finditer(masked):
        if any(a <= m.start() < b for a, b in excluded):
            continue
        line_text = masked[masked.rfind("\n", 0, m.start()) + 1:m.start()]
        if "static_assert" in line_text or "alignas" in line_text:
            continue
        yield Site(path, m.start(), m.end(), moved_integer(m.group(1), m.group(2), rng), "constant",
                   line_of(m.start()), m.group(0))


def statement_sites(path, text, masked, line_of):
    offset = 0
    previous = ";"
    for line in masked.split("\n"):
        stripped = line.strip()
        begin = offset + len(line) - len(line.lstrip())
        offset += len(line) + 1
        if not stripped:
            continue
        starts_statement = previous[-1] in ";{}" or (previous.endswith(":") and not previous.endswith("::"))
        previous = stripped
        if not starts_statement or not stripped.endswith(";") or stripped.count(";") != 1:
            continue
        if stripped.count("(") != stripped.count(")") or stripped.count("{") != stripped.count("}"):
            continue
        m = STATEMENT.match(stripped)
        if not m or m.group(1) in KEYWORDS or m.group(1) in NO_EFFECT_CALLS:
            continue
        end = begin + len(stripped)
        yield Site(path, begin, end, "", "statement", line_of(begin), text[begin:end])


def condition_sites(path, text, masked, line_of):
    for m in CONDITION.finditer(masked):
        after = masked[m.end():m.end() + 10]
        if after.lstrip().startswith("constexpr") or masked[m.start() - 9:m.start()].endswith("constexpr "):
            continue
        open_at = m.end() - 1
        close_at = matching(masked, open_at)
        if close_at < 0:
            continue
        inner = masked[open_at + 1:close_at]
        depth0 = re.sub(r"\([^()]*\)", "", inner)
        if ";" in depth0 or re.search(r"(?<![=!<>])=(?!=)", depth0) or "?" in depth0:
            continue
        original = text[open_at + 1:close_at]
        yield Site(path, open_at + 1, close_at, "!(" + original + ")", "condition", line_of(open_at), original)


def table_roots(masked):
    """The spans of brace lists that initialise a table (an array or a container)."""
    k = 0
    while True:
        k = masked.find("{", k)
        if k < 0:
            return
        before = masked[:k].rstrip()
        if before.endswith("="):
            statement_start = max(before.rfind(";"), before.rfind("{"), before.rfind("}"))
            declarator = before[statement_start + 1:]
            if TABLE_DECLARATOR.search(declarator):
                close = matching(masked, k, "{", "}")
                if close > 0:
                    yield k, close
                    k = close
        k += 1


def replacement_for(text, own, other, rng):
    if own != other:
        return other
    if INTEGER.fullmatch(own):
        m = INTEGER.fullmatch(own)
        return moved_integer(m.group(1), m.group(2), rng)
    return None


def table_sites(path, text, masked, line_of, rng, roots):
    for a, b in roots:
        items = top_level_split(masked, a + 1, b)
        rows = [top_level_split(masked, x + 1, y - 1) if masked[x] == "{" and masked[y - 1] == "}" else None
                for x, y in items]
        found = []
        for r, (x, y) in enumerate(items):
            neighbour = r + 1 if r + 1 < len(items) else r - 1
            if neighbour < 0:
                continue
            if rows[r] is not None and rows[neighbour] is not None and len(rows[r]) == len(rows[neighbour]):
                for (fx, fy), (nx, ny) in zip(rows[r], rows[neighbour]):
                    new = replacement_for(text, text[fx:fy], text[nx:ny], rng)
                    if new is not None:
                        found.append(Site(path, fx, fy, new, "table", line_of(fx), text[fx:fy]))
            elif rows[r] is None and rows[neighbour] is None:
                ox, oy = items[neighbour]
                new = replacement_for(text, text[x:y], text[ox:oy], rng)
                if new is not None:
                    found.append(Site(path, x, y, new, "table", line_of(x), text[x:y]))
        if len(found) > MAX_TABLE_SITES:
            found = sorted(rng.sample(found, MAX_TABLE_SITES), key=lambda s: s.start)
        yield from found


def find_sites(path, text, rng):
    masked, _ = code_mask(text)
    starts = [0]
    for k, ch in enumerate(text):
        if ch == "\n":
            starts.append(k + 1)

    def line_of(offset):
        lo, hi = 0, len(starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if starts[mid] <= offset:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    roots = list(table_roots(masked))
    sites = []
    sites += relational_sites(path, text, masked, line_of)
    sites += constant_sites(path, text, masked, line_of, rng, roots)
    sites += statement_sites(path, text, masked, line_of)
    sites += condition_sites(path, text, masked, line_of)
    sites += table_sites(path, text, masked, line_of, rng, roots)
    return sorted(sites, key=lambda s: (s.start, s.kind))
