// Headless fields played by the computer, drawn with the built picture
// archive in the frame order of the mode loops, for golden frames and for
// looking at the result as PNGs.
#pragma once
#include <cstdint>
#include <string>

namespace spritetest {

// Opens the archive the build wrote (every picture loaded) on a fresh work
// surface, with every rules record at its start; maps come from the test maps.
bool OpenBuiltPictures();
void CloseBuiltPictures();

// The trace's frame hash (XXH3) of the 320x240 work surface.
uint64_t FrameHash();
// The work surface as an RGB PNG.
bool WriteFramePng(const std::string& path);

// A VS round against the computer on the test map COM/001, both sides
// computer-played, side 1 with `opponent`.
void StartVsField(int16_t opponent);
// One frame: counters, attack transfer, background, each side's update and
// drawing, the idle figure, the sprite pass, then the computer's commands.
// Returns the side that lost in it, or -1.
int16_t PlayVsFrame();

// A one-player round on the test map MAP/`map`, side 0 computer-played with
// the aiming guide on.
void StartOnePlayerField(int32_t map);
// One frame in the puzzle mode's order (the update before the background).
// Returns the update's result.
int16_t PlayOnePlayerFrame();

}  // namespace spritetest
