// The display, the numbered picture archive, drawing and the bitmap fonts.
//
// display_setup.cpp: the display's set-up and shut-down.
// display.cpp: presenting a frame and restoring lost surfaces.
// picture_archive.cpp: the picture archive: opening it, loading and freeing pictures.
// scene.cpp: the scene: the captured background and drawing into it.
// drawing.cpp: drawing pictures and clearing the screen.
// text.cpp: the bitmap fonts, the credit line and numbers as text.
// surface_color.cpp: colour matching and colour keys of surfaces.
#pragma once
#include <cstdint>
#include <string>
#include "platform/surface.h"

constexpr int32_t PictureTableRows = 2430;
constexpr int32_t LastPictureNumber = 2428;
constexpr uint32_t ArchiveReadBufferSize = 0x2000000;

// --- display ---------------------------------------------------------------
struct DisplayStateRecord {
  plat::Surface WorkSurface;  // 320x240, everything is drawn here
  plat::Rect ScreenRect{0, 0, 320, 240};
  plat::Rect DisplayRect{0, 0, 640, 480};
  int32_t PresentFlipEnabled = 0;
  int32_t released = 0;
  int32_t initialised = 0;
};
extern DisplayStateRecord DisplayState;

int32_t InitDisplay();
int32_t PresentFrame();
// How many frames the screens have finished (PresentFrame calls), shown or
// not: the frame boundary the key scan counts quick taps by.
uint32_t FramesFinished();
int32_t RestoreSurfaces();
void ShutdownDisplay();
void SuspendPresentFlip();
void ResumePresentFlip();
int32_t DisplayResultOk(uint32_t resultCode);

// --- picture archive -------------------------------------------------------
struct PictureEntry {
  int32_t loaded = 0;
  plat::Rect rect;
  plat::Surface* surface = nullptr;
  uint32_t keyColour = 0;
  uint32_t keyFlag = 0;
};

// Opens entry.dat and Pict.dat below the data root. False when either is
// missing, unreadable or malformed (the caller reports it).
bool OpenPictureArchive();
// The full path of the file that made the last OpenPictureArchive fail
// (empty after a successful open), for the message shown to the player.
std::string PictureArchiveFailedFile();
// The first picture whose index row does not point inside Pict.dat at a
// bitmap that decodes (rows of no size that the pack leaves out aside), or
// the first one a cut index lost; -1 when the archive is whole.
int32_t FirstDamagedPicture();
void ClosePictureArchive();
bool PictureArchiveOpen();
int32_t PictureCount();
int32_t LoadPictureRange(int16_t first, int16_t last);
int32_t LoadPicture(int16_t n);
void FreePicture(int16_t n);
void FreePictureRange(int16_t first, int16_t last);
bool IsPictureLoaded(int16_t n);
const PictureEntry* Picture(int16_t n);  // nullptr outside the table
uint32_t MatchSurfaceColor(const plat::Surface& surface, uint32_t colour);
void SetSurfaceColorKey(plat::Surface& surface, uint32_t colour);

// --- drawing ---------------------------------------------------------------
int32_t DrawPicture(int16_t n, int16_t x, int16_t y);
int32_t DrawPictureCentered(int16_t n, int16_t x, int16_t y);
void TilePicture(int16_t n);
// Only the top-left width x height of picture n, at (x, y): a picture kept
// out of the parts of the screen other things cover.
int32_t DrawPictureCropped(int16_t n, int16_t x, int16_t y, int16_t width, int16_t height);
// A plain rectangle on the work surface, of a colour given as 0x00BBGGRR.
void FillScreenRect(const plat::Rect& rect, uint32_t colour);
// While one lives nothing reaches the work surface or the draw log: the
// computer plays a board unseen with every sprite stepped and every random
// number drawn exactly as on screen.
class UnseenDrawing {
 public:
  UnseenDrawing();
  ~UnseenDrawing();
  UnseenDrawing(const UnseenDrawing&) = delete;
  UnseenDrawing& operator=(const UnseenDrawing&) = delete;

 private:
  plat::Surface kept_;
};
void ClearScreen();
void ClearScreenGray();
// A dark plate with a light rim over the box, for a text that must read on
// whatever screen it comes over.
void DrawTextPlate(const plat::Rect& box);
void CreateScene(const plat::Rect& rect);
int32_t DrawPictureToScene(int16_t n, int16_t x, int16_t y);
void CaptureScene();
// CaptureScene for a background that shows the credit line: the line is kept
// out of the scene and drawn by every RestoreBackground (and once now), so
// that credits changed from the menu show on the next frame.
void CaptureSceneBelowCreditLine();
void RestoreBackground();
void BlitScene(const plat::Rect& source, const plat::Rect& destination);
void ReleaseScene();
bool SceneExists();

// --- text ------------------------------------------------------------------
void DrawSystemText(int32_t x, int32_t y, const char* text);
void DrawText8(int32_t x, int32_t y, const char* text);
void DrawText8Centered(int32_t x, int32_t y, const char* text);
void DrawText16(int32_t x, int32_t y, const char* text);
void DrawTextAlt8(int32_t x, int32_t y, const char* text);
void DrawTextAlt8Centered(int32_t x, int32_t y, const char* text);
void DrawCreditLine();
// buffer needs room for 12 characters ("-2147483648" and the terminator).
void FormatNumber(int32_t value, char* buffer);

// Puts the display record, the picture table and the scene back to their
// start-up state (tests).
void ResetGraphicsState();
