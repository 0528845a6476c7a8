// The route map before each group of five stages: the player picks the left
// or the right branch, and the figure walks there.
#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "picture_names.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {

// Pictures of the branch walked last, which BuildScene paints into the scene beside the current
// node.
constexpr int16_t LeftPath = 922, RightPath = 923;
// Each arrow is a run of 11 pictures, 899-909 and 910-920, which DrawMarks cycles through.
constexpr int16_t LeftArrow = 899, RightArrow = 910;
// First pictures of the figure's runs: four for each walk, three for each stand, and the single
// turning picture.
constexpr int16_t WalkLeft = 849, StandLeft = 853, Turning = 856, WalkRight = 857, StandRight = 861;
constexpr uint32_t ChoiceStepTicks = 10;
// The walk scrolls one pixel a step, so it reads up to 56 pixels beyond the left, right and top of
// the screen. BuildScene gives the scene that margin; change the two together.
constexpr int WalkSteps = 56;
constexpr int16_t WalkCycle[6] = {0, 1, 2, 3, 2, 1};

// The node indexes RouteGraph, so a number outside the table falls back to node 0.
int16_t ValidNode(int16_t node) { return node >= 0 && node < RouteNodeCount ? node : 0; }

// Turns map positions into screen positions. ChooseRoute sets the origin so that the current node
// lands at (160, 172).
struct RouteView {
  int16_t node;
  int32_t sx, sy;  // map position of the screen's origin
  int16_t x(int16_t n) const { return static_cast<int16_t>(RouteGraph[n].x - sx); }
  int16_t y(int16_t n) const { return static_cast<int16_t>(RouteGraph[n].y - sy); }
  int16_t target(int16_t cursor) const { return cursor == 0 ? RouteGraph[node].left : RouteGraph[node].right; }
};

// Target, arrow and node marks, all moved by (dx, dy) on the screen.
void DrawMarks(const RouteView& v, int16_t cursor, int arrowFrame, int dx, int dy) {
  const int16_t t = v.target(cursor);
  DrawPictureCentered(Pictures::RouteTargetCursor, static_cast<int16_t>(v.x(t) + dx),
                      static_cast<int16_t>(v.y(t) + dy));
  const int16_t ax = static_cast<int16_t>(v.x(v.node) + dx), ay = static_cast<int16_t>(v.y(v.node) + dy - 48);
  if (cursor == 0) {
    DrawPicture(static_cast<int16_t>(LeftArrow + arrowFrame % 11), static_cast<int16_t>(ax - 48), ay);
  } else {
    DrawPicture(static_cast<int16_t>(RightArrow + arrowFrame % 11), static_cast<int16_t>(ax - 32), ay);
  }
  // The marks are consecutive pictures, RouteStartMark + n for node n. Node 0's mark sits 16
  // pixels below its node, the others 16 above theirs.
  DrawPictureCentered(Pictures::RouteStartMark, static_cast<int16_t>(v.x(0) + dx),
                      static_cast<int16_t>(v.y(0) + dy + 16));
  for (int16_t n = 1; n < RouteNodeCount; ++n) {
    DrawPictureCentered(static_cast<int16_t>(Pictures::RouteStartMark + n), static_cast<int16_t>(v.x(n) + dx),
                        static_cast<int16_t>(v.y(n) + dy - 16));
  }
}

// Takes no offset, unlike DrawMarks: the figure stays in place while the map moves beneath it.
void DrawFigure(const RouteView& v, int16_t picture) {
  DrawPictureCentered(picture, v.x(v.node), static_cast<int16_t>(v.y(v.node) - 16));
}

void BuildScene(const RouteView& v) {
  LoadPicture(Pictures::RouteMap);
  StopMusic();
  PumpMessages();
  PlayMusic(Music::Selection, 1);
  PumpMessages();
  CreateScene({-56, -56, 376, 240});
  // The map is copied into the scene shifted by the view's origin, so its picture can be freed
  // right after.
  DrawPictureToScene(Pictures::RouteMap, static_cast<int16_t>(-v.sx), static_cast<int16_t>(-v.sy));
  FreePicture(Pictures::RouteMap);
  // No branch leads to node 0, so the stored choice is cleared there. ChooseRoute takes its first
  // cursor from that choice after this call, so a new route starts on the left.
  if (v.node == 0) {
    PuzzleProgress.LastRouteChoice = 0;
  } else if (PuzzleProgress.LastRouteChoice == 0) {
    DrawPictureToScene(LeftPath, static_cast<int16_t>(v.x(v.node) - 40), static_cast<int16_t>(v.y(v.node) - 24));
  } else {
    DrawPictureToScene(RightPath, static_cast<int16_t>(v.x(v.node) - 88), static_cast<int16_t>(v.y(v.node) - 24));
  }
}

// The choice, one step per 10 ticks, until fire; returns the step count.
int ChooseBranch(const RouteView& v, int16_t& cursor) {
  int16_t shown = cursor;
  int i = 0;
  // Only a new press confirms: fire is often still held from the stage just cleared.
  bool released = false;
  for (;;) {
    ++i;
    RestoreBackground();
    DrawMarks(v, cursor, i, 0, 0);
    // shown trails the cursor by one step, which gives the turning picture for one step after each
    // change of side.
    if (cursor == shown) {
      DrawFigure(v, static_cast<int16_t>((cursor == 0 ? StandLeft : StandRight) + i % 3));
    } else {
      DrawFigure(v, Turning);
      shown = cursor;
    }
    PresentFrame();
    const uint32_t end = FrameTicks() + ChoiceStepTicks;
    bool confirmed = false;
    do {
      // A service without an event counts as a release, just as an event other than fire does.
      if (!ServiceFrame(1)) {
        released = true;
      } else {
        const int16_t event = ShellState.MenuEvent;
        // Tested before released is updated, so fire counts only if an earlier service saw it up.
        // The step still runs to its end, and a direction arriving meanwhile moves the cursor.
        if (event == MenuEvent::Fire && released) confirmed = true;
        if (event != MenuEvent::Fire) released = true;
        if (event == MenuEvent::Left) cursor = 0;
        if (event == MenuEvent::Right) cursor = 1;
      }
      IdleUntil(end);
    } while (FrameTicks() < end);
    // Autoplay takes the branch the cursor is on after a short look.
    if (AutoplayP1 && i >= 4) confirmed = true;
    if (confirmed) return i;
  }
}

// A new fire press ends the walk; the one that confirmed the branch doesn't.
void WalkTo(const RouteView& v, int16_t cursor, int i) {
  bool released = false;
  // Going left, the source window moves left and up, so the map slides right and down. At k = 10
  // the window is shifted by (-10, -10) and the marks by (+10, +10), which keeps them on their
  // nodes.
  const int sign = cursor == 0 ? -1 : 1;
  const plat::Rect screen = DisplayState.ScreenRect;
  for (int k = 1; k <= WalkSteps; ++k) {
    ++i;
    const plat::Rect source{screen.left + sign * k, screen.top - k, screen.right + sign * k, screen.bottom - k};
    BlitScene(source, screen);
    DrawMarks(v, cursor, i / 2, -sign * k, k);
    // The walking picture changes every second step: k = 2 and 3 use entry 1 of the cycle, k = 12
    // starts it over.
    DrawFigure(v, static_cast<int16_t>((cursor == 0 ? WalkLeft : WalkRight) + WalkCycle[(k / 2) % 6]));
    PresentFrame();
    const uint32_t end = FrameTicks() + FramePeriod;
    bool skip = false;
    do {
      const bool firing = ServiceFrame(1) && ShellState.MenuEvent == MenuEvent::Fire;
      if (firing && released) skip = true;
      if (!firing) released = true;
      IdleUntil(end);
    } while (FrameTicks() < end);
    // Skipping only shortens the animation; the branch is already settled in cursor.
    if (skip) return;
  }
}

}  // namespace

// Returns the number of the node chosen. With rule set 2 and course 1 there is no choice: the
// result is 1, and neither the screen nor the stored choice is touched.
int16_t ChooseRoute(int16_t node) {
  if (ShellState.RuleSet == 2 && ShellState.CourseChoice == 1) return 1;
  SetScreenName("route");
  RouteView view{ValidNode(node), 0, 0};
  view.sx = RouteGraph[view.node].x - 160;
  view.sy = RouteGraph[view.node].y - 172;
  BuildScene(view);
  int16_t cursor = PuzzleProgress.LastRouteChoice != 0 ? 1 : 0;
  const int steps = ChooseBranch(view, cursor);
  WalkTo(view, cursor, steps);
  ReleaseScene();
  // Kept for the next map, which paints this branch's path and starts its cursor on the same side.
  PuzzleProgress.LastRouteChoice = cursor;
  return view.target(cursor);
}
