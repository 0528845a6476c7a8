// The tape of what a game takes from the machine, kept where the frame
// service takes it: the clock, the messages the pump hands on, the keyboard
// with the sticks marked in it, the pointer, whether the music still plays,
// and what a pause or a box changed. Recording, each reading is compared with
// what it would be if nothing happened (the clock moving on as it usually
// does, everything else as at the last reading); only the readings that
// differ are kept, each with the count of readings since the last one kept.
// Playing, every reading comes from the tape instead of the machine, so the
// game runs as it ran when recorded, frame for frame.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/events.h"

// How the recorded game's clock ran: Virtual (headless: every read moves it
// on by a millisecond), so only a read that moved otherwise is kept; Real (a
// window, or a headless copy on the machine's clock), so every change of the
// tick is kept.
enum class TapeClock : uint8_t { Virtual = 0, Real = 1 };

// What a blob on the tape holds.
enum class TapeBlob : uint8_t {
  PauseChanges = 1,    // the state a pause's menu changed
  BoxChanges = 2,      // the state a box shown outside a pause changed
  PeerInput = 3,       // what the network peer sent, as the game took it
  SessionPlayers = 4,  // the network session's players, as the game asked for them
};

// The frame service's readings of the keyboard and the sticks: the snapshot,
// then beside it the two sides' commands after the sticks (a stick's
// start), the pause request a stick's button made, whether a pause key's tap
// was over before the look, and a pad's pause press not yet taken.
constexpr size_t TapeKeyExtraBytes = 2 + 2 + 1 + 1 + 1;
constexpr size_t TapeKeyBytes = 256 + TapeKeyExtraBytes;

// --- recording ----------------------------------------------------------------
// Starts from the clock's last read: TapeStartClock gives it, the
// millisecond (Virtual) or tick (Real), for the playback to start from.
void StartTapeRecording(TapeClock clock);
uint32_t TapeStartClock();
bool TapeRecording();
// The game ended: the tape says so and stops growing.
void EndTapeRecording();
// The tape so far, as the stream the file keeps (the readings since the
// last one kept are counted at its end, so a cut tape still plays to there).
std::vector<uint8_t> TapeStream();
// Presents since the tape started.
uint32_t TapeFrames();

// --- playing ------------------------------------------------------------------
// Why a played tape could not go on.
enum class TapeStop {
  Ended,     // the tape ran out before the game did: a recording cut off
  OutOfStep  // the game read something else than the tape holds
};
// Called where playing cannot go on; it is expected not to return (the
// harness ends the run there). If it does, the machine is read again.
using TapeStopHandler = void (*)(TapeStop why, const std::string& detail);
void SetTapeStopHandler(TapeStopHandler handler);
void StartTapePlayback(std::vector<uint8_t> stream, TapeClock clock, uint32_t lastClock);
bool TapePlaying();
// The tick the played game's clock stands at (no reading is taken).
uint32_t TapeClockTicks();
// The tape's End was reached: the game played to where it ended.
bool TapePlayedToEnd();

// Ends playing as out of step (a caller found the state not as recorded).
void FailTapePlayback(const std::string& detail);

// Off: neither recording nor playing.
void StopTape();

// While suspended (a pause's menu, a box) the machine is read and nothing is
// recorded; what the span changed is kept as one blob afterwards.
void SuspendTape(bool suspended);
bool TapeSuspended();

// --- the readings (the frame service's own) ----------------------------------
// The clock: the platform's millisecond as the game sees it, in ticks.
uint32_t TapeTicks(uint32_t (*readMs)());
// One message from the pump; false when none.
bool TapeMessage(plat::Message& message, bool (*poll)(plat::Message&));
// After the keyboard and sticks were read (recording), or instead (playing):
// the snapshot and the words beside it are recorded, or replaced by the tape's.
void TapeKeys(uint8_t snapshot[256], uint8_t extra[TapeKeyExtraBytes]);
void TapePointer(int32_t& x, int32_t& y, bool& leftHeld);
bool TapeMusicPlaying(bool playing);
// A word of the machine the tape follows as it is: the clock's milliseconds
// and the real time, as network play reads them (kept when they change).
enum class TapeWord : uint8_t { ClockMs = 1, RealMs = 2, PeerConnected = 3 };
uint32_t TapeMachineWord(TapeWord word, uint32_t (*read)());
// Something that may or may not have come (the network peer's mail): take()
// fills bytes when it came. False when nothing came.
bool TapeArrival(TapeBlob tag, std::vector<uint8_t>& bytes, bool (*take)(std::vector<uint8_t>& bytes));
void RecordTapeBlob(TapeBlob tag, const std::vector<uint8_t>& bytes);
// The blob the tape holds at this reading; false (out of step) when the tape
// holds something else.
bool PlayTapeBlob(TapeBlob tag, std::vector<uint8_t>& bytes);
// A frame was presented. Now and then the state hash is kept with it and,
// playing, compared.
void TapePresent(uint64_t (*stateHash)());

// --- the stream ---------------------------------------------------------------
// Checks a whole stream without a game: every entry readable, and nothing
// after its end. False with the stream offset of the fault and what it is.
bool CheckTapeStream(const std::vector<uint8_t>& stream, size_t& faultOffset, std::string& fault);
