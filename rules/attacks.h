// Attacks between the two fields and the garbage they bring.
#pragma once
#include <cstdint>

// The sender's shot came to rest taking count bubbles at (px, py): its attack
// bubbles fly off towards the other side's gauge.
void SendAttack(int16_t sender, int16_t count, int16_t px, int16_t py);
// What each side sent this frame becomes the other's incoming attack.
void TransferAttacks(bool withHandicap);
// The receiver's incoming attack becomes rising garbage.
void ReceiveGarbage(int16_t receiver);
// The side's rising garbage moves up a row; what reaches the field joins it.
void RiseGarbage(int16_t side);
