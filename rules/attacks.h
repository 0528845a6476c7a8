// Attacks between the two fields and the garbage they bring.
#pragma once
#include <cstdint>

void SendAttack(int16_t count, int16_t px, int16_t py);
void TransferAttacks(bool withHandicap);
void ReceiveGarbage();
void RiseGarbage();
