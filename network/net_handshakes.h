// The agreements around a network round: the parent's random table and the
// start before every round, and the closing "end" after the last.
#pragma once

// The round's table and start; false when the players left.
bool ExchangeTableAndStart();
// The closing exchange after the game-over scene.
void ExchangeEnd();
// One pass of a wait on the peer: the peer's pause, the window served.
// False when the players left ("Return to Demonstration") or the peer did.
bool PeerWaitPass();
