"""Which map the route plays where, and how hard each one is."""

# The level (1..6) of each route node 1..27.
NODE_LEVEL = {n: 1 if n <= 2 else 2 if n <= 5 else 3 if n <= 9 else 4 if n <= 14 else 5 if n <= 20 else 6
              for n in range(1, 28)}

# Full-screen pictures nothing else loads: one scene per route node, shared
# by the three routes, so the staff roll shows where the player went.
NODE_BACKGROUND = dict(zip(range(1, 28), list(range(247, 259)) + list(range(739, 745)) + [2, 11, 13]
                           + list(range(1653, 1659))))
FRAME_WIDE, FRAME_NARROW, FRAME_LESSON, DEMO_BACKGROUND = 259, 260, 261, 262

# Stage themes: one piece of music per level; the slow-ceiling maps get the
# storm piece.
LEVEL_MUSIC = {1: 0, 2: 1, 3: 3, 4: 16, 5: 7, 6: 8}
STORM_MUSIC = 18

# What each final node is about, and the picture its last stage shows.
FINAL_THEMES = {
    21: ("treasure", "treasure"), 22: ("calm", "wave"), 23: ("pairs", "rings"), 24: ("stars", "friends"),
    25: ("calm", "palm"), 26: ("blocks", "medal"), 27: ("heavy", "crown"),
}

COURSES = {"tidemere": 0, "normal": 200, "hard": 400}
COURSE_EXTRA = {"tidemere": 0.0, "normal": 0.35, "hard": 1.0, "easy": -0.6}


def route_maps():
    """(map number, course, node, stage) of every puzzle round."""
    out = []
    for course, offset in COURSES.items():
        for node in range(1, 28):
            for stage in range(5):
                out.append((offset + (node - 1) * 5 + stage, course, node, stage))
    for stage in range(5):
        out.append((150 + stage, "easy", 1, stage))
    return out


def difficulty(course, node, stage):
    level = NODE_LEVEL[node]
    return max(0.0, (level - 1) * 0.9 + stage * 0.18 + COURSE_EXTRA[course])
