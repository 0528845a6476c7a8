// Drawing each picture of the pack.
#pragma once
#include <cstdint>

#include "tools/pictures/canvas.h"
#include "tools/pictures/picture_table.h"

namespace pictures {

// Picture n at its table size, keyed pictures on the key colour.
Canvas DrawPictureArt(int32_t n);

Canvas DrawMakerLogo();
Canvas DrawLoadingScreen();
Canvas DrawSystemFontSheet();
Canvas DrawFont16Glyph(int32_t code);
Canvas DrawFont8Glyph(int32_t code);
Canvas DrawCountdownDigit(int32_t digit);
Canvas DrawAltFont8Glyph(int32_t code);
Canvas DrawCard(int32_t n, const PictureRange& range);
// Colour 0..7 of a bubble picture of either set; each colour carries its own
// symbol so that the colours stay apart for colour-blind players.
int32_t BubbleColourOf(int32_t n);
Canvas DrawBubbleIdle(int32_t frame, int32_t frames, uint32_t tint, int32_t colour);
Canvas DrawBubbleBurst(int32_t frame, int32_t frames, uint32_t tint);
Canvas DrawBubbleLanding(int32_t frame, uint32_t tint, int32_t colour);
Canvas DrawBubbleFragment(int32_t frame, uint32_t tint);
Canvas DrawGarbageBubble(uint32_t tint, int32_t colour);
// Fire bubble, blocks, star, pop and the other single playfield pieces.
Canvas DrawSpecial(Art art, int32_t frame, int32_t frames);
Canvas DrawGuideDot(uint32_t tint);
Canvas DrawLauncherArrow(int32_t angle);
Canvas DrawGear(int32_t step, bool rightSide);
Canvas DrawGoSign(int32_t frame);
Canvas DrawLabel(const PictureRange& range, int32_t frame);
Canvas DrawTitleLogo(const PictureRange& range);
Canvas DrawChoiceArrow(int32_t direction);
Canvas DrawFrame(const PictureRange& range);
Canvas DrawPanel(const PictureRange& range);
Canvas DrawCoursePlate(const PictureRange& range);
Canvas DrawWinMarker(int32_t frame);
Canvas DrawGaugeMark(const PictureRange& range);
Canvas DrawIntroBackground();
Canvas DrawTile(int32_t n);
Canvas DrawTitleTile(int32_t phase, int32_t tile);
Canvas DrawIntroFrame(int32_t frame);
// Landscape 0..10 for the encounter backgrounds, 11..13 for the result screens.
Canvas DrawScenery(int32_t index);
Canvas DrawRouteMap();
Canvas DrawWorldMap();
Canvas DrawNodeMark(int32_t node);
Canvas DrawBranchArrow(int32_t frame, bool right);
Canvas DrawPathSegment(bool right);
Canvas DrawStick(int32_t tilt);  // 0 neutral, 1 left, 2 right
Canvas DrawButton(bool pressed);
Canvas DrawLauncherPart(bool cup);
Canvas DrawMapPiece(int32_t n);
Canvas DrawExplosion(int32_t frame);
Canvas DrawCloud();
Canvas DrawEnding(int32_t n, int32_t width, int32_t height, bool keyed);
Canvas DrawVsEndingBackdrop(int32_t width, int32_t height);
Canvas DrawVsEndingStrip(int32_t width, int32_t height);
// The VS ending's closing picture: the dusk scenery with the hero among old rivals.
Canvas DrawVsEndingClosing();
// Lowered ceiling, part 0 first drop, 1 slice, 2 bottom piece.
Canvas DrawCeiling(int32_t width, int32_t height, int32_t part);
// The 64x64 icon for desktop menus; the key colour is see-through.
// The desktop icon, size x size pixels.
Canvas DrawIcon(int32_t size);
// The sizes the desktop icon is drawn in (hicolor theme folders NxN).
inline constexpr int32_t IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace pictures
