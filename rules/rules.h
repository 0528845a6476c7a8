// The rules' chief header: every rule operation the modes, the drawing and
// the network layer call, one topic header each. The operations of a round
// take the side they work on (UpdateField2P(side), ReceiveGarbage(receiver),
// DrawPlayerSide(side) ...) and make it the side in play, CurrentPlayer; the
// steps inside one side's update (shot.h, matching.h, the grid's cells of
// playfield_model.h) work on the side in play.
#pragma once
#include "state/player_state.h"

#include "rules/attacks.h"
#include "rules/character_voice.h"
#include "rules/cpu_opponent.h"
#include "rules/field_update.h"
#include "rules/game_state.h"
#include "rules/matching.h"
#include "rules/playfield_model.h"
#include "rules/round_state.h"
#include "rules/shot.h"
#include "rules/sprite_drawing.h"
#include "rules/stage_maps.h"
