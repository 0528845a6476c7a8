// Every game played is recorded, from its first frame to its end, into the
// user data folder's replays/ (and to the harness's --record file): the
// header, the state the game starts from and the tape of what it took. The
// file is written whole through the safe writer every 30 seconds while the
// game goes on and once more at its end, so a crash loses at most the last
// 30 seconds.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/input_tape.h"

// The harness's --record file: each game's recording goes there as well.
void SetRecordFile(const std::string& path);
// No game is recorded (the synctest runs frames twice; a replay is being
// watched).
void SetRecordingOff(bool off);

// The game begins (before its selection screens), with the network copy it
// is (0 none, NetworkHost, NetworkGuest).
void BeginGameRecording(int16_t network = 0);
// The selection screens set GameMode: the game is that mode.
void NoteGameModeChosen();
// The game's mode loop returned: the recording is written as finished and
// the replays folder is pruned.
void EndGameRecording();
// The run ends inside a game (an exit, the harness's limit): what was
// recorded is written as it stands.
void CutGameRecording();
bool RecordingGame();
// Every presented frame: the periodic write, every 30 seconds of the
// machine's clock (tests set another span).
void GameRecordingPresent();
void SetRecordingSaveEvery(std::chrono::milliseconds every);
// The file the game is being recorded to (empty when none).
std::string GameRecordingPath();

// The state a recording keeps: the game snapshot and network play's records.
std::vector<uint8_t> TakeRecordingSnapshot();
bool RestoreRecordingSnapshot(const std::vector<uint8_t>& bytes);

// Runs span (a pause's menu, a box) untaped: recording, what it changed goes
// onto the tape as one blob; playing a tape, span is not run and the changes
// the tape holds are put in place instead.
void RunUntaped(TapeBlob kind, void (*span)());
