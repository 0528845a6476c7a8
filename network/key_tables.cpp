/*
 * Keeps both sides' commands by frame number until a frame has its pair. Storing takes the first
 * free entry and fails when none is left; TakeFrameKeys frees what it finds, and a caller that
 * gets found = false asks for the same frame again later.
 */
#include "network/key_tables.h"

#include <cstdio>

#include "state/shell_state.h"

KeyTablesRecord KeyTables;

namespace {

void Trace(const char* format, int32_t a, int32_t b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<int>(a), static_cast<int>(b));
  DebugTrace(text);
}

KeyEntry* FirstFree(KeyEntry (&table)[KeyTableSize]) {
  for (KeyEntry& entry : table) {
    if (entry.free == 1) return &entry;
  }
  return nullptr;
}

// A lookup ignores `free`: a taken entry is still found until overwritten.
KeyEntry* ByFrame(KeyEntry (&table)[KeyTableSize], int32_t frame) {
  for (KeyEntry& entry : table) {
    if (entry.frame == frame) return &entry;
  }
  return nullptr;
}

}  // namespace

void ResetKeyTables(KeyTablesRecord& tables) { tables = KeyTablesRecord{}; }

int32_t StoreLocalKey(KeyTablesRecord& tables, int32_t value, int32_t frame) {
  KeyEntry* entry = FirstFree(tables.LocalKeyTable);
  if (!entry) {
    DebugTrace("my_data overflow");
    return 0;
  }
  *entry = {0, frame, value};
  Trace("mybuf %d frame %d", static_cast<int32_t>(entry - tables.LocalKeyTable), frame);
  return 1;
}

bool PushPeerKey(KeyTablesRecord& tables, int32_t value) {
  KeyEntry* entry = FirstFree(tables.PeerKeyTable);
  if (!entry) {
    DebugTrace("push key overflow");
    return false;
  }
  *entry = {0, value / 256, value};
  // The frame comes out of the value itself: 1283 is 5 * 256 + 3, so it is filed under frame 5.
  Trace("push %d", entry->frame);
  return true;
}

FrameKeys TakeFrameKeys(KeyTablesRecord& tables, int32_t frame) {
  Trace("req frm %d", frame);
  FrameKeys keys;
  KeyEntry* peer = ByFrame(tables.PeerKeyTable, frame);
  if (!peer) {
    DebugTrace("not found in KeyBuf");
    return keys;
  }
  keys.peerValue = peer->value;
  // Freed even if the local key is still absent; a repeated request finds this entry again as long
  // as no push has reused it.
  peer->free = 1;
  KeyEntry* local = ByFrame(tables.LocalKeyTable, frame);
  if (!local) return keys;
  keys.localValue = local->value;
  local->free = 1;
  keys.found = true;
  return keys;
}

bool PeerKeyWaiting(const KeyTablesRecord& tables, int32_t frame) {
  for (const KeyEntry& entry : tables.PeerKeyTable) {
    // The free check matters here, because a taken entry keeps its old frame number.
    if (entry.free == 0 && entry.frame == frame) return true;
  }
  return false;
}
