// The characters beside the launchers: who each one is (a description the one
// figure routine draws from) and which mood every pose picture shows.
#pragma once
#include <cstdint>

#include "tools/pictures/canvas.h"

namespace pictures {

enum class BodyForm : uint8_t { Egg, Wide, Boxy, Cone, Stack };
enum class HeadForm : uint8_t { None, Round, Boxy };
enum class TopPiece : uint8_t {
  None,
  Cap,
  Beanie,
  PointHat,
  Ears,
  Horns,
  Antenna,
  EyeStalks,
  Crown,
  Plume,
  TopHat,
  Fin,
  Bumps
};
enum class ArmForm : uint8_t { None, Stubby, Claws, Fins, Flippers, Sticks };
enum class FeetForm : uint8_t { Boots, None, Tentacles, Tail, Hem };
enum class EyeForm : uint8_t { Dots, Big, Visor };
enum class NoseForm : uint8_t { None, Beak, Carrot, Beard, Snout };

// One character's figure: shape pieces in pixels of a 64-pixel-tall picture, and its colours.
struct Look {
  BodyForm body;
  int32_t bodyW, bodyH;
  HeadForm head;
  int32_t headR;
  TopPiece top;
  ArmForm arms;
  FeetForm feet;
  EyeForm eyes;
  NoseForm nose;
  uint32_t main, second, accent, skin;
  uint32_t cape = 0;  // a cloak behind the figure in this colour, 0 for none
};

// What a pose picture shows; the frame within its run animates it.
enum class Mood : uint8_t {
  Idle,
  Blink,
  Look,
  Gesture,
  Hop,
  Danger,
  Cheer,
  Pleased,
  Hit,
  Lost,
  LostLoop,
  Won,
  Heap,   // what is left after losing, a small picture on the ground
  Flake,  // small pieces falling in the character's own scene
  Wisp,   // a little light floating over the head
  Heart,  // a heart rising high above the figure
};

struct PoseRun {
  int32_t first, last;
  int8_t character;
  Mood mood;
  int8_t lift = 0;  // the feet stand this many pixels above the bottom edge
};

// How a figure stands, what each mood is made of; pictures that pose a
// character beyond its moods (the encounter scenes) build their own.
enum class FaceEyes : uint8_t { Open, Closed, Happy, Worried, Shock, Cross };
enum class FaceMouth : uint8_t { Smile, Grin, Flat, Frown, O, Wavy };
namespace figure_extra {
enum : uint32_t { Sweat = 1, Tears = 2, Stars = 4, Sparkles = 8, Notes = 16, Hearts = 32, Jolts = 64, Blush = 128 };
}
struct FigurePose {
  double bob = 0, lean = 0, shake = 0, sink = 0;
  FaceEyes eyes = FaceEyes::Open;
  FaceMouth mouth = FaceMouth::Smile;
  int32_t look = 0;             // -1 left, 1 right
  double armL = 20, armR = 20;  // degrees from hanging down, outwards
  uint32_t extras = 0;          // figure_extra flags
  double phase = 0;             // degrees, for things that go round
  double lookUp = 0;            // 0 .. 1: the pupils raised
};

const Look& CharacterLook(int32_t character);
// The run holding picture n, or nullptr for the composite pieces drawn elsewhere.
const PoseRun* PoseRunOf(int32_t n);

// The figure of look in mood, frame i of a run of count, filling a canvas of its size.
void DrawFigure(Canvas& c, const Look& look, Mood mood, int32_t i, int32_t count, int32_t lift);
FigurePose MoodPose(Mood mood, int32_t i, int32_t count);
void DrawPosedFigure(Canvas& c, const Look& look, const FigurePose& pose, int32_t i, int32_t lift);
// The small extras drawn beside or above a figure (heaps, flakes, wisps, hearts).
void DrawFigureExtra(Canvas& c, const Look& look, Mood mood, int32_t i, int32_t count);

// Drawing helpers the figures and the composite pieces share.
constexpr uint32_t OutlineInk = 0x181018;
void Ellipse(Canvas& c, double cx, double cy, double rx, double ry, uint32_t colour);
void ShadedBox(Canvas& c, double x0, double y0, double w, double h, uint32_t colour);
// A flat-shaded ball with an outline; only the part above clipY is drawn.
void SoftBall(Canvas& c, double cx, double cy, double rx, double ry, uint32_t colour, double clipY);
// A line or polygon with a dark outline around it.
void OutlinedLine(Canvas& c, double x0, double y0, double x1, double y1, double w, uint32_t colour);
void OutlinedPolygon(Canvas& c, const double* xs, const double* ys, int32_t count, uint32_t colour);
void SmallStar(Canvas& c, double cx, double cy, double r, uint32_t colour);
void Heart(Canvas& c, double cx, double cy, double r, uint32_t colour);
void Twinkle(Canvas& c, double x, double y, double r, uint32_t colour);

// The composite figures' pieces: the battle ship (character 14) with its launcher,
// and the final opponent's (character 15) pieces of its defeat and spell.
Canvas DrawShipPiece(int32_t n, int32_t width, int32_t height);
Canvas DrawFinalPiece(int32_t n, int32_t width, int32_t height);
// A sheet with the figures placed as the playfield places them, for looking at.
Canvas DrawCharacterStage();
// Any picture of the character ranges, the mascot and the battle ship's launcher.
Canvas DrawCharacterArt(int32_t n, int32_t width, int32_t height);

}  // namespace pictures

namespace pictures {

// Pictures of the character ranges drawn at a size other than the usual 48x64.
struct PieceSize {
  int32_t first, last, width, height;
  const char* what;
};
const PieceSize* CharacterPieceSizes(int32_t& count);

}  // namespace pictures
