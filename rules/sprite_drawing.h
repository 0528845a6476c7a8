// The sprite passes, the side drawing and the characters' poses.
//
// sprite_behaviours.cpp: the behaviour steps.
// sprite_animation.cpp: the sprite passes.
// side_drawing.cpp: the side drawing.
// character_pose.cpp: the characters' figures.
#pragma once
#include <cstdint>

// --- sprite behaviours and side drawing ---------------------------------------
// The state change of one behaviour step for behaviours 16 (attack in flight)
// and 17 (attack arrival); the sprite pass runs it before drawing.
void StepAttackSprite(int16_t slot);
// What one behaviour step of a sprite draws: a picture centred at (x, y).
struct SpriteFrame {
  bool drawn = false;
  int16_t picture = 0;
  int16_t x = 0, y = 0;
};
// One behaviour step of the sprite in `slot`, of the one-player pass
// (twoField false) or the two-field pass. A behaviour the pass has no program
// for leaves the sprite as it is and draws nothing.
SpriteFrame StepSprite(int16_t slot, bool twoField);
// The sprite passes of the one-player layouts (with the lowered ceiling) and
// of the two fields: every live sprite steps and is drawn, slot 0 first.
void AnimateSprites1P();
void AnimateSprites2P();
// Headless sprite pass: runs the rule-relevant state changes of every live
// sprite (attack arrivals count, finished effects free their slots) and
// draws no random numbers, so the colour sequences of runs that draw
// nothing do not depend on animation.
void StepSpritesHeadless();
// Draws the side's launcher, character, guide, bubbles, score and garbage
// (making it the side in play); counts the field state's timer down.
void DrawPlayerSide(int16_t side);

// --- character poses ----------------------------------------------------------
// One picture of a character's figure, centred at (x, y); a standing piece
// has its feet on y instead (its centre is half its height above).
struct PosePiece {
  int16_t picture = 0;
  int16_t x = 0, y = 0;
  bool standing = false;
};
struct PoseFigure {
  static constexpr int16_t Capacity = 8;
  PosePiece pieces[Capacity];
  int16_t count = 0;
  void Add(int16_t picture, int16_t x, int16_t y, bool standing);
};
// The figure of the side's character for this frame, in
// drawing order: the pose picture beside the launcher, the pieces of the
// composite figures (characters 14 and 15) and character 11's extras. It runs
// the pose rules' own steps (PoseFrame, the lost field greying, the pose's
// random draws and sound).
PoseFigure CharacterPose(int16_t side);
// Last height of character 14's body in its moving states, kept for the
// states that hold it still.
extern int16_t BodyY;
