// The attract cycle's ranking display: two scripted how-to-play rounds,
// then the two best-five tables roll up over floating bubbles.
#include "audio/audio.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/attract_wait.h"
#include "modes/how_to_play.h"
#include "modes/key_legend.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "modes/ranking_roll.h"
#include "modes/round_overlay_parts.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t BubbleFirst = 280, BubbleLast = 447, PanelFirst = 2339, PanelLast = 2354;
constexpr int16_t StickNeutral = 2339, StickLeft = 2340, StickRight = 2341;
constexpr int16_t ButtonUp = 2345, ButtonDown = 2346;
constexpr int32_t Round1Frames = 320, Round2Frames = 150, Round1Verdict = 285;

struct HowToRound {
  const HowToScript& script;
  // Far enough back that the button is drawn up until the first scripted fire.
  int32_t lastFire = -100;
};

// The keys window of the panel (drawn at (152, 8)): each player's keys, in
// lines from y 199 and 211 centred on the panel, 19 letters at most.
constexpr int32_t KeysCentreX = 232, KeysTop = 199, KeysLineStep = 12;
constexpr size_t KeysWidth = 19;

void DrawPanel(HowToRound& round, int32_t f) {
  for (int16_t side = 0; side < 2; ++side) {
    const std::string keys = ShortKeyLegend(side, KeysWidth);
    DrawSystemText(KeysCentreX - 4 * static_cast<int32_t>(keys.size()), KeysTop + KeysLineStep * side, keys.c_str());
  }
  const int16_t caption = CaptionAt(round.script, f);
  if (caption) DrawPictureCentered(caption, 232, 80);
  DrawPictureCentered(f - round.lastFire < 3 ? ButtonDown : ButtonUp, 264, 160);
  const int16_t command = PlayerState[0].Command;
  DrawPictureCentered(command == Command::Right  ? StickRight
                      : command == Command::Left ? StickLeft
                                                 : StickNeutral,
                      200, 160);
}

// Turns the launcher toward the script's target and fires on its frames.
void ScriptedAim(HowToRound& round, int32_t f) {
  PlayerStateRecord& p = PlayerState[0];
  const int16_t target = AimTargetAt(round.script, f);
  // Angles shrink toward the right: from 31 a target of 10 gives Right until the angle matches. A
  // fire below replaces the turn for that frame.
  p.Command = target < p.Angle ? Command::Right : target > p.Angle ? Command::Left : Command::None;
  if (FiresAt(round.script, f)) {
    p.Command = Command::Fire;
    // The command is given after frame f is drawn, so the field acts on it in the next frame.
    round.lastFire = f + 1;
  }
}

// True when the player ended the display.
bool FinishFrame(HowToRound& round, int32_t f, uint32_t& next) {
  DrawPanel(round, f);
  PresentFrame();
  PlayerState[0].InputOpen = 1;
  if (AttractWait(next)) return true;
  // Comes after the wait so that the script's command is the last one written before the next
  // field update.
  ScriptedAim(round, f);
  next = FrameTicks() + FramePeriod;
  return false;
}

// The first round shows the controls on the field alone, without the overlay.
bool FirstRound() {
  ResetDemoSide();
  StartDemoMap(136);
  PlayerState[0].GuideOn = 1;
  HowToRound round{HowToRound1};
  uint32_t next = FrameTicks() + FramePeriod;
  while (PlayerState[0].FrameCount < Round1Frames) {
    PlayerStateRecord& p = PlayerState[0];
    const int32_t f = ++p.FrameCount;
    UpdateField1P(0);
    RestoreBackground();
    DrawPlayerSide(0);
    AnimateSprites1P();
    PlayDelayedSound(p, f);
    if (FinishFrame(round, f, next)) return true;
    if (f == Round1Verdict) {
      UpdateRoundState(0);
      PlayCharacterVoice(0, 1);
    }
  }
  return false;
}

bool SecondRound() {
  ReleaseScene();
  // The loop below relies on a frame count that starts over: left at 320 from the first round, it
  // would end at once.
  StartDemoMap(137);
  HowToRound round{HowToRound2};
  uint32_t next = FrameTicks() + FramePeriod;
  while (RoundOver == 0 && PlayerState[0].FrameCount < Round2Frames) {
    PuzzleRoundFrame();
    if (FinishFrame(round, PlayerState[0].FrameCount, next)) return true;
  }
  return false;
}

void FreeDisplayPictures() {
  ShellState.StartKeyActive = 0;
  ReleaseScene();
  FreePictureRange(BubbleFirst, BubbleLast);
  FreePictureRange(PanelFirst, PanelLast);
}

}  // namespace

void RankingDisplay() {
  SetScreenName("howto");
  ShowNowLoading();
  LoadPictureRange(BubbleFirst, BubbleLast);
  LoadPictureRange(PanelFirst, PanelLast);
  // The second round is skipped when the player ends the first, and the tables roll just when both
  // ran through.
  const bool ended = FirstRound() || SecondRound();
  if (!ended) {
    ReleaseScene();
    SetScreenName("ranking");
    RunRankingRolls();
  }
  // Runs on either way out, so the pictures loaded above are freed even when the display is cut
  // short.
  FreeDisplayPictures();
}
