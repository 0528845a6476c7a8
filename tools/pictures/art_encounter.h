// The encounter scenes' pictures: the player's figure and its reactions, the
// opponents' entrances and acts drawn from the same looks as on the
// playfield, their props, and the battle ship's pieces.
//
// art_encounter.cpp: the player's figure, and any picture of the scenes.
// art_encounter_ship.cpp: the battle ship's pieces.
#pragma once
#include <cstdint>

#include "tools/pictures/canvas.h"

namespace pictures {

Canvas DrawEncounterPlayer(int32_t n, int32_t width, int32_t height);
Canvas DrawBattleShipPiece(int32_t n, int32_t width, int32_t height);
// Any picture of 1741..2116.
Canvas DrawEncounterArt(int32_t n, int32_t width, int32_t height);

}  // namespace pictures
