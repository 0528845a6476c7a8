// The two key tables of the lockstep exchange: this copy's commands and the
// peer's, each by frame number, 20 entries each. Main thread only.
#pragma once
#include <cstdint>

constexpr int KeyTableSize = 20;

struct KeyEntry {
  int32_t free = 1;  // 1: may be overwritten; 0: holds a value not yet taken
  int32_t frame = 0;
  int32_t value = 0;  // frame * 256 + command, as sent
};

struct KeyTablesRecord {
  KeyEntry LocalKeyTable[KeyTableSize];
  KeyEntry PeerKeyTable[KeyTableSize];
};
extern KeyTablesRecord KeyTables;

struct FrameKeys {
  bool found = false;
  int32_t peerValue = 0;
  int32_t localValue = 0;
};

// Every entry free, frame 0, value 0.
void ResetKeyTables(KeyTablesRecord& tables);
// 1 when stored, 0 when the table is full.
int32_t StoreLocalKey(KeyTablesRecord& tables, int32_t value, int32_t frame);
// Files a checked peer value; false when the table is full (the value is lost).
bool PushPeerKey(KeyTablesRecord& tables, int32_t value);
FrameKeys TakeFrameKeys(KeyTablesRecord& tables, int32_t frame);
// True when the peer's value for the frame is filed and not yet taken.
bool PeerKeyWaiting(const KeyTablesRecord& tables, int32_t frame);
