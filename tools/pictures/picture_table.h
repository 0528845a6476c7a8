// What every picture number 0..2428 is: its size, whether it is drawn with
// the colour key, and what it shows.
#pragma once
#include <cstdint>
#include <vector>

namespace pictures {

enum class Art {
  Gap,         // never drawn: a 1x1 stand-in
  Card,        // marked card showing its number and size, until its art is drawn
  MakerLogo,   // 0
  Loading,     // 12
  SystemFont,  // 6: the 8x8 sheet
  Font16,      // 81..123
  Font8,       // 124..166
  Countdown,   // 167..176
  FontAlt8,    // 178..235
  BubbleIdle,
  BubbleBurst,
  BubbleLanding,
  BubbleFragment,
  BubbleGarbage,
  FireBubble,
  HeavyBlock,
  Star,
  Pop,
  Block,
  GreyBubble,
  AttackBubble,
  BubbleAppear,
  ArrivalBurst,
  RisingBubble,
  GuideDot,
  GearLeft,
  GearRight,
  LauncherArrow,
  GoSign,
  Label,            // lettering: text, frames separated by '|', lines by '\n'
  TitleLogo,        // 2404: a Label with bubbles around it
  ChoiceArrow,      // 74..77
  Frame,            // a border with a see-through middle
  Panel,            // a raised plate
  CoursePlate,      // 53: a raised plate that keeps its lowest rows free
  WinMarker,        // 695..702
  GaugeMark,        // 711, 712
  IntroBackground,  // 1
  Tile,             // the 32x32 background tiles
  TitleTile,        // 2125..2240
  IntroFrame,       // 14..29
  Scenery,          // 236..246, 738, 757, 759
  RouteMap,
  WorldMap,
  NodeMark,
  BranchArrowLeft,
  BranchArrowRight,
  PathSegment,
  Stick,
  Button,
  LauncherPart,
  MapPiece,
  Explosion,
  Cloud,
  Ending,
  VsEndingBackdrop,
  VsEndingStrip,
  Ceiling,    // 843..848
  Character,  // poses, composite pieces, the mascot and the battle ship launcher
  Encounter,  // 1741..2115: the encounter scenes' figures, props and the battle ship
  // The one-player screens' figures and scenes (art_screens2*.cpp).
  SelectionFigure,
  PointerFigure,
  RouteFigure,
  TitleAnimation,
  Cartoon,
  RankingFace,
  StageBackground,
  FieldFrame,
  Board,
};

struct PictureRange {
  int32_t first, last;
  int32_t width, height;
  bool keyed;
  Art art;
  const char* what;
  uint32_t tint = 0;           // card or lettering colour; 0 picks one
  const char* text = nullptr;  // what a Label shows
  // The game's name for the row's first picture (and, for a range, Name + "Last"
  // for its last) where a screen draws it as a fixed picture; nullptr: none.
  const char* name = nullptr;
  // Where a highlight frame surrounds lettering: a Frame's border is this
  // thick, and a Label keeps this much clear at its left and right edges, so
  // that the border never covers a letter. 0: the frame's border by its size,
  // the label's letters out to its edges.
  int32_t highlightBorder = 0;
};

// The row with the game's name for it.
constexpr PictureRange Named(const char* name, PictureRange row) {
  row.name = name;
  return row;
}

// In number order, covering 0..2428 exactly once.
const std::vector<PictureRange>& PictureTable();
// The row holding picture n (n within 0..2428).
const PictureRange& RangeOf(int32_t n);

}  // namespace pictures
