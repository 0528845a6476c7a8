// The two how-to-play rounds of the ranking display, scripted as data.
#pragma once
#include <cstdint>

struct AimMark {
  int32_t frame;
  int16_t angle;
};
struct CaptionSpan {
  int32_t from;  // first frame the caption shows
  int16_t picture;
};
struct HowToScript {
  const AimMark* aims;
  int aimCount;
  const int32_t* fires;
  int fireCount;
  const CaptionSpan* captions;
  int captionCount;
};

extern const HowToScript HowToRound1;
extern const HowToScript HowToRound2;

// The caption of frame f: the last span started by then, 0 before the first.
int16_t CaptionAt(const HowToScript& script, int32_t f);
// The aim target of frame f (the last mark reached), 31 before the first.
int16_t AimTargetAt(const HowToScript& script, int32_t f);
bool FiresAt(const HowToScript& script, int32_t f);
