// The game and course selection screens: three choices each, a TIME
// countdown from 30 that confirms the cursor when it runs out.
#include "shell/selection.h"

#include <cstdio>

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "picture_names.h"
#include "resources/own_maps.h"
#include "rules/rules.h"
#include "shell/game_modes.h"
#include "shell/menu_checks.h"
#include "shell/selection_layout.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {

constexpr uint32_t CountdownTicks = 1800;
constexpr int32_t ConfirmFrames = 20;

// Kept for the whole selection: the background and the figures run on from
// the game screen through the slide into the course screen.
struct SelectionRecord {
  int16_t cursor = 2;
  int16_t scroll = 0, bounce = 0, anim = 0;
  uint32_t countdownEnd = 0;
  int32_t time = 1;
  int32_t latch = 0;
  int32_t confirmDelay = 0;
  uint32_t deadline = 0;
  const CourseScreenRow* course = nullptr;
  bool ownMaps = false;  // a player's own map will stand in for one of ours
};
SelectionRecord Sel;

const CourseScreenRow& CourseRow(int16_t choice) {
  return GameModeOfChoice(choice).course[RuleSetIndex(ShellState.RuleSet)];
}

void Background() {
  const plat::Rect screen = DisplayState.ScreenRect;
  BlitScene({screen.left + Sel.scroll, screen.top + 32 - Sel.scroll, screen.right + Sel.scroll,
             screen.bottom + 32 - Sel.scroll},
            screen);
  Sel.scroll = static_cast<int16_t>((Sel.scroll + 1) % 32);
  Sel.bounce = static_cast<int16_t>((Sel.bounce + 1) % 16);
  Sel.anim = static_cast<int16_t>((Sel.anim + 1) % 20);
}

int16_t PictureOf(const SelectItem& item) {
  switch (item.pic) {
    case SelectPic::Walker:
      return static_cast<int16_t>(54 + Sel.anim);
    case SelectPic::I:
      return static_cast<int16_t>(45 + (Sel.anim + item.n) % 20 / 10);
    case SelectPic::J:
      return static_cast<int16_t>(47 + (Sel.anim + item.n) % 20 / 10);
    case SelectPic::Extra:
      return Sel.course ? Sel.course->extra : 0;
    case SelectPic::Third:
      return Sel.course ? Sel.course->thirdLine : 0;
    case SelectPic::Fixed:
      break;
  }
  return item.n;
}

void DrawItems(const SelectItems& list, int32_t dy) {
  for (int i = 0; i < list.count; ++i) {
    const SelectItem& item = list.items[i];
    if (item.show == SelectShow::Even && Sel.confirmDelay % 2 != 0) continue;
    if (item.show == SelectShow::Phase && Sel.anim % 4 < 2) continue;
    const int16_t picture = PictureOf(item);
    if (picture == 0) continue;
    int32_t x = item.x, y = item.y + dy;
    if (item.bounce) y -= BounceTable[Sel.bounce];
    if (item.jitter) x += RuntimeRand() % 2;
    DrawPicture(picture, static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
}

// The corner says when the game will play any of the player's own maps.
void DrawOwnMapsLine() {
  if (Sel.ownMaps) DrawText8(8, 228, "OWN MAPS");
}

void DrawTime(int32_t dy, const char* text) {
  DrawText8(144, 208 + dy, "TIME");
  DrawText8(152, 224 + dy, text);
}

// TIME left in whole seconds of 60 ticks; the game screen also shows 0 for
// anything above 100 (a clock that jumped).
void ShowTime(bool capped) {
  int32_t time = (static_cast<int32_t>(Sel.countdownEnd) - static_cast<int32_t>(FrameTicks())) / 60;
  if (time <= 0 || (capped && time > 100)) time = 0;
  Sel.time = time;
  char text[12];
  std::snprintf(text, sizeof text, "%2d", static_cast<int>(time));
  DrawTime(0, text);
}

void Confirm() {
  Sel.confirmDelay = ConfirmFrames;
  PlaySoundEffect(Effect::Confirm);
}

// One press acts once; the countdown reaching 0 confirms like fire.
void TakeInput(int16_t lower, int16_t raise, int16_t last) {
  for (; FrameTicks() < Sel.deadline; IdleUntil(Sel.deadline)) {
    const int32_t any = ServiceFrame(1);
    // Time up confirms whatever is held: a key still down from the last
    // move keeps the latch set, and would otherwise hold the screen for ever.
    if (Sel.time == 0 && Sel.confirmDelay == 0) {
      Confirm();
      continue;
    }
    if (!any && Sel.time != 0) {
      Sel.latch = 0;
      continue;
    }
    if (Sel.latch || Sel.confirmDelay != 0) continue;
    const int16_t event = ShellState.MenuEvent;
    if (event == MenuEvent::Fire) {
      Confirm();
    } else if (event == lower && Sel.cursor > 1) {
      --Sel.cursor;
    } else if (event == raise && Sel.cursor < last) {
      ++Sel.cursor;
    }
    Sel.latch = 1;
  }
  Sel.deadline = FrameTicks() + FramePeriod;
}

void StartCountdown() {
  Sel.cursor = 2;
  Sel.countdownEnd = FrameTicks() + CountdownTicks;
  Sel.time = 1;
  // Starts latched: the fire that started the game (or confirmed the game
  // screen) may still be held, and must not confirm this screen too.
  Sel.latch = 1;
  Sel.confirmDelay = 0;
}

// Runs frames of one screen of choices 1..last until the confirmed one has blinked out.
void RunScreen(void (*draw)(), bool cappedTime, int16_t lower, int16_t raise, int16_t last) {
  for (;;) {
    Background();
    draw();
    ShowTime(cappedTime);
    PresentFrame();
    if (Sel.confirmDelay == 2) return;
    if (Sel.confirmDelay != 0) --Sel.confirmDelay;
    TakeInput(lower, raise, last);
  }
}

void DrawGameScreen() {
  DrawItems(GameScreenFixed, 0);
  DrawItems(GameModeOfChoice(Sel.cursor).onGameScreen, 0);
  DrawOwnMapsLine();
}

void DrawCourseScreen() {
  DrawItems(CourseScreenFixed, 0);
  DrawItems(CourseScreenByCursor[Sel.cursor - 1], 0);
  DrawOwnMapsLine();
}

// The walking figure goes from where the game screen showed it for the
// choice to where the course screen shows it, as the slide runs from 0 to 240.
constexpr int32_t CourseWalkerX = 48;
int16_t WalkerX(int16_t choice, int32_t p) {
  int32_t from = CourseWalkerX;
  const SelectItems& shown = GameModeOfChoice(choice).onGameScreen;
  for (int i = 0; i < shown.count; ++i) {
    if (shown.items[i].pic == SelectPic::Walker) from = shown.items[i].x;
  }
  return static_cast<int16_t>(from + (CourseWalkerX - from) * p / 240);
}

// The game screen slides up and out while the course screen comes in below.
void SlideToCourses(int16_t choice) {
  for (int32_t p = 0; p <= 240; p += 12) {
    const int32_t b = 240 - p;
    Background();
    DrawItems(GameScreenFixed, -p);
    DrawItems(CharacterRow, -p);
    DrawItems(CourseScreenFixed, b);
    DrawPicture(51, 64, static_cast<int16_t>(b + 96));
    DrawTime(b, "30");
    DrawPicture(static_cast<int16_t>(54 + Sel.anim), WalkerX(choice, p), static_cast<int16_t>(p * 80 / 240 + 32));
    PresentFrame();
    while (FrameTicks() < Sel.deadline) SleepUntilTick(Sel.deadline);
    Sel.deadline = FrameTicks() + FramePeriod;
  }
}

}  // namespace

int16_t GameSelectScreen() {
  SetScreenName("select");
  const int16_t tile = ShellState.RuleSet == 1 ? Pictures::SelectionTileTidemere : Pictures::SelectionTileOrbtide;
  LoadPicture(tile);
  LoadPictureRange(31, ShellState.RuleSet == 1 ? 78 : 80);
  CreateScene({0, 0, 352, 272});
  for (int16_t y = 0; y <= 256; y += 32) {
    for (int16_t x = 0; x <= 320; x += 32) DrawPictureToScene(tile, x, y);
  }
  if (tile == Pictures::SelectionTileOrbtide) FreePicture(tile);
  PlayMusic(Music::Selection, 1);
  Sel = SelectionRecord();
  Sel.ownMaps = ShellState.OwnMapsOn != 0 && AnyOwnMapInUse();
  Sel.deadline = FrameTicks() + FramePeriod;
  StartCountdown();
  ShellState.GameStartEnabled = 0;
  ShellState.ReturnToDemoEnabled = 0;
  ShellState.AttractActive = 0;
  UpdateMenuItems();
  RunScreen(DrawGameScreen, true, MenuEvent::Left, MenuEvent::Right, GameModeCount);
  return Sel.cursor;
}

int16_t CourseSelectScreen(int16_t choice) {
  Sel.course = &CourseRow(choice);
  SlideToCourses(choice);
  StartCountdown();
  RunScreen(DrawCourseScreen, false, MenuEvent::Up, MenuEvent::Down, CourseCount);
  // The Orbtide screen pictures beyond the shared range end with the selection.
  if (ShellState.RuleSet != 1) FreePictureRange(79, 80);
  return Sel.cursor;
}
