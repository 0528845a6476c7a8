/*
 * Draws a picture from its number alone. The number's row in the picture table gives the kind of
 * art, the size, the tint and whether the picture is keyed, and a switch on the kind hands the
 * work to one drawing function. Most of these functions take the position within the row as their
 * frame; others take the picture number itself or a number derived from it. The switch keeps no
 * state, so the result rests on the number, the table and the function called.
 */
#include "tools/pictures/art.h"
#include "tools/pictures/art_screens2.h"

#include "tools/pictures/art_characters.h"
#include "tools/pictures/art_encounter.h"

namespace pictures {

Canvas DrawPictureArt(int32_t n) {
  const PictureRange& r = RangeOf(n);
  // Both ends of a row belong to it: a row from 10 to 14 has 5 frames, and picture 12 is frame 2.
  const int32_t frame = n - r.first, frames = r.last - r.first + 1;
  switch (r.art) {
    case Art::MakerLogo:
      return DrawMakerLogo();
    case Art::Loading:
      return DrawLoadingScreen();
    case Art::SystemFont:
      return DrawSystemFontSheet();
    case Art::Font16:
      // Subtracts a fixed picture number instead of r.first, as the other glyph, digit, marker and
      // node cases do. If those pictures move in the table, these constants must move with them.
      return DrawFont16Glyph(n - 33);
    case Art::Font8:
      return DrawFont8Glyph(n - 76);
    case Art::Countdown:
      return DrawCountdownDigit(n - 167);
    case Art::FontAlt8:
      return DrawAltFont8Glyph(n - 145);
    case Art::Gap:
      // A plain canvas of the table size: the key colour for a keyed picture, otherwise one grey.
      return Canvas(r.width, r.height, r.keyed ? KeyColour : 0x202020);
    case Art::BubbleIdle:
      return DrawBubbleIdle(frame, frames, r.tint, BubbleColourOf(n));
    case Art::BubbleBurst:
      return DrawBubbleBurst(frame, frames, r.tint);
    case Art::BubbleLanding:
      return DrawBubbleLanding(frame, r.tint, BubbleColourOf(n));
    case Art::BubbleFragment:
      return DrawBubbleFragment(frame, r.tint);
    case Art::BubbleGarbage:
      return DrawGarbageBubble(r.tint, BubbleColourOf(n));
    case Art::GuideDot:
      return DrawGuideDot(r.tint);
    case Art::GearLeft:
      return DrawGear(frame, false);
    case Art::GearRight:
      return DrawGear(frame, true);
    case Art::LauncherArrow:
      return DrawLauncherArrow(frame);
    case Art::GoSign:
      return DrawGoSign(frame);
    case Art::Label:
      return DrawLabel(r, frame);
    case Art::TitleLogo:
      return DrawTitleLogo(r);
    case Art::Frame:
      return DrawFrame(r);
    case Art::Panel:
      return DrawPanel(r);
    case Art::CoursePlate:
      return DrawCoursePlate(r);
    case Art::WinMarker:
      return DrawWinMarker(n - 695);
    case Art::GaugeMark:
      return DrawGaugeMark(r);
    case Art::ChoiceArrow:
      return DrawChoiceArrow(frame);
    case Art::IntroBackground:
      return DrawIntroBackground();
    case Art::Tile:
      return DrawTile(n);
    case Art::TitleTile:
      // Each phase takes 29 pictures in a row: frame 60 is phase 60 / 29 = 2, tile 60 % 29 = 2.
      return DrawTitleTile(frame / 29, frame % 29);
    case Art::IntroFrame:
      return DrawIntroFrame(frame);
    case Art::Scenery:
      if (n == 738) return DrawVsEndingClosing();
      // Pictures 757 and 759 name their landscapes directly; the others use their place in the row
      // as the index.
      return DrawScenery(n == 757 ? 12 : (n == 759 ? 13 : frame));
    case Art::RouteMap:
      return DrawRouteMap();
    case Art::WorldMap:
      return DrawWorldMap();
    case Art::NodeMark:
      return DrawNodeMark(n - 870);
    case Art::BranchArrowLeft:
      return DrawBranchArrow(frame, false);
    case Art::BranchArrowRight:
      return DrawBranchArrow(frame, true);
    case Art::PathSegment:
      return DrawPathSegment(frame == 1);
    case Art::Stick:
      return DrawStick(frame);
    case Art::Button:
      return DrawButton(frame == 1);
    case Art::LauncherPart:
      return DrawLauncherPart(n == 831 || n == 842);
    case Art::MapPiece:
      return DrawMapPiece(n);
    case Art::Explosion:
      return DrawExplosion(frame);
    case Art::Cloud:
      return DrawCloud();
    case Art::Ending:
      return DrawEnding(n, r.width, r.height, r.keyed);
    case Art::VsEndingBackdrop:
      return DrawVsEndingBackdrop(r.width, r.height);
    case Art::VsEndingStrip:
      return DrawVsEndingStrip(r.width, r.height);
    // These kinds share one function, which is given r.art to tell them apart.
    case Art::SelectionFigure:
    case Art::PointerFigure:
    case Art::RouteFigure:
    case Art::TitleAnimation:
    case Art::Cartoon:
    case Art::RankingFace:
    case Art::StageBackground:
    case Art::FieldFrame:
    case Art::Board:
      return DrawScreenArt(r.art, n, frame);
    case Art::Card:
      return DrawCard(n, r);
    case Art::Ceiling:
      // 844 and 847 are the slice, 845 and 848 the first drop, and any other number of this kind
      // the bottom piece.
      return DrawCeiling(r.width, r.height, n == 844 || n == 847 ? 1 : (n == 845 || n == 848 ? 0 : 2));
    case Art::Character:
      return DrawCharacterArt(n, r.width, r.height);
    case Art::Encounter:
      return DrawEncounterArt(n, r.width, r.height);
    // Takes every kind without a case above. A new kind that lacks a case also ends up here,
    // without a compiler warning about the missing case.
    default:
      return DrawSpecial(r.art, frame, frames);
  }
}

}  // namespace pictures
