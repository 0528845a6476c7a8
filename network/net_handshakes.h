// The agreements around network play: the greeting once the two copies
// meet (the game's version and the hash of its data, refused when they
// differ), the parent's random table and the start before every round (with
// the round trip measured and the lead proposed), and the closing "end"
// after the last.
#pragma once

// False when the copies differ (the player is told which way) or the wait
// ended.
bool ExchangeGreeting();
// The round's table and start; false when network play cannot go on. At the
// first round of a match both copies take the larger of their two leads.
bool ExchangeTableAndStart(bool matchStart);
// The closing exchange after the game-over scene.
void ExchangeEnd();
