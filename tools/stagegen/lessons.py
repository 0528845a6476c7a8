"""The attract cycle's maps: the puzzle demonstration (135) and the two
how-to-play rounds (136, 137), whose shots are scripted. Their forced next
bubbles fix every colour the script shoots, because the colours drawn at
random depend on everything the attract cycle drew before."""

from route import DEMO_BACKGROUND, FRAME_LESSON, FRAME_WIDE

# Many small groups that a shot from below can reach, so the computer bursts
# and drops something with most of its shots during the short demonstration.
DEMO_FIELD = [
    "1 1 2 2 3 3 4 4 5 4 4 3 3 2 2 1 1",
    " 1 5 2 3 3 4 5 5 5 5 4 3 3 2 5 1",
    "2 5 5 1 1 4 2 2 3 2 2 4 1 1 5 5 2",
    " 2 4 1 3 3 2 1 3 3 1 2 3 3 1 4 2",
    "3 4 4 5 3 2 1 1 . 1 1 2 3 5 4 4 3",
    " 3 . 5 5 . 2 4 . . 4 2 . 5 5 . 3",
    ". . . 1 . . 4 4 . 4 4 . . 1",
]

# How to play, round 1: the first shot sticks below a hanging green pair,
# the second joins the left greens and bursts them, the third bursts the
# yellow hook in the middle and everything hanging from it falls, and the
# fourth bursts the last blue pair.
LESSON_ONE = [
    "3 3 . 4 4",
    " . . 2 4 2",
    ". . 2 . . 2",
]

# How to play, round 2: five pairs along the ceiling, each one completed by
# a shot banked off the left wall (the last one goes nearly straight up).
# The second shot passes under the last pair, the fifth under the fourth.
LESSON_TWO = [
    "1 4 5 2 . . 3 3",
    " 1 4 5 2",
]


def special_maps():
    return {
        135: ["# The puzzle demonstration: small groups, no map pieces.", "layout 0",
              f"background {DEMO_BACKGROUND}", f"overlay {FRAME_WIDE}", "music 0", "colours 1 2 3 4 5",
              "field"] + DEMO_FIELD,
        136: ["# How to play 1: stick, burst, burst and drop, clear.", "layout 2",
              f"background {DEMO_BACKGROUND}", f"overlay {FRAME_LESSON}", "music 0", "colours 1 2 3 4",
              "forced 1@1 2@2 4@3 3@4 1@5", "field"] + LESSON_ONE,
        137: ["# How to play 2: every shot banks off the left wall.", "layout 2",
              f"background {DEMO_BACKGROUND}", f"overlay {FRAME_LESSON}", "music 0", "colours 1 2 3 4 5",
              "forced 1@1 2@2 3@3 4@4 5@5 1@6", "field"] + LESSON_TWO,
    }
