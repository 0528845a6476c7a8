// Both copies play both fields; each frame, each copy's two fields must be
// the mirror image of the peer's. A hash of the fields, the parent's side
// first, travels with the key values; a mismatch is written down once with
// what led to it (the report), and the waits on the peer end the match on
// both copies, instead of two games playing on apart.
#pragma once
#include <cstdint>
#include <string>

// The fields of both sides, the parent's first.
uint32_t MirrorHash();
// Starts a round: frame numbers begin again.
void ResetMirrorCheck();
// After a frame's update: this copy's hash and the commands it used.
void NoteOwnMirror(int32_t frame, uint32_t hash, int32_t localCommand, int32_t peerCommand);
void NotePeerMirror(int32_t frame, uint32_t hash);
// The hash of this copy's latest frame, for the next key message (0: none).
int32_t LastMirrorFrame();
uint32_t LastMirrorHash();
bool MirrorMismatchSeen();
// The frame the two games were found apart at (0: never).
int32_t MirrorMismatchFrame();
// The peer found the games apart at the frame: the report of this copy's side.
void ReportPeerMismatch(int32_t frame);
// The report of the first mismatch (empty when there was none).
std::string MirrorReportPath();

// The check's state as a snapshot keeps it (a recorded network game's start,
// a pause's changes).
class SnapshotWriter;
class SnapshotReader;
void TakeMirrorState(SnapshotWriter& out);
void RestoreMirrorState(SnapshotReader& in);
