// The modes' program-wide records that a game's state is made of besides the
// rules records: what runs on from one frame, round or game into the next.
// The snapshots of a game (the synctest's roll-back, the state a recorded
// game starts from) take each as it lies in memory, so a field added to one
// of them is taken too; a new record of this kind goes into the list.
#pragma once
#include "modes/character_idle.h"
#include "modes/modes.h"
#include "modes/round_overlay_parts.h"
#include "modes/two_player_overlay.h"

// visit(name, record)
template <typename Visit>
void ForEachModeRecord(Visit&& visit) {
  visit("IdleAnimation", IdleAnimation);
  visit("TwoPlayerOverlayState", TwoPlayerOverlayState);
  visit("PuzzleProgress", PuzzleProgress);
  visit("LetterSlots", LetterSlots);
}
