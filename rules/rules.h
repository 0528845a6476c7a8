// The rules' chief header: every rule operation the modes, the drawing and
// the network layer call, one topic header each.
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
