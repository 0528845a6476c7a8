// The launcher, the shot's flight and its prediction for the aiming guide
// and the computer opponent.
//
// launcher.cpp: the launcher.
// shot_flight.cpp: the flight and its prediction.
// contact.cpp: contact with the field and the cell it snaps to.
// next_bubble.cpp: the next bubble and the colours left.
#pragma once
#include <cstdint>

struct ContactResult {
  bool contact = false;
  int16_t touchedKind = 0;
  int16_t touchedSlot = -1;
  int16_t starSlot = -1;
  int32_t colourFlags[9] = {};
};

struct SimulatedShot {
  int16_t x = 0, y = 0;  // contact point in pixels
  ContactResult contact;
};

void SetShotVelocity(int16_t angle, int32_t& velX, int32_t& velY);
void LauncherStep();
// Up to four sub-steps of the flight; on contact the shot is attached. The
// outcome says whether it came to rest, with the attach count (bubbles burst
// and dropped) and the contact point in pixels.
struct FlightOutcome {
  bool rested = false;
  int16_t count = 0;
  int16_t x = 0, y = 0;
};
// twoField: the two-field update is running (its pictures, no landing).
FlightOutcome ShotFlightStep(bool twoField);
ContactResult FindContact(int16_t x, int16_t y);
void SnapCell(int16_t px, int16_t py);
int16_t NextBubbleKind();
int16_t CountColours(int16_t n);
int16_t ReachableColours();
SimulatedShot ShotSimulate(int16_t angle);
// The sub-step visitor the aiming guide uses: called with the pixel position
// after each sub-step (numbered from 1) of the predicted flight.
using ShotPathVisitor = void (*)(int32_t subStep, int16_t x, int16_t y, void* context);
SimulatedShot ShotSimulatePath(int16_t angle, ShotPathVisitor visitor, void* context);
