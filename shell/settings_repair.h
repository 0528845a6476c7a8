// Settings the start-up could not read, written back as the game now holds them.
#pragma once

// ReadRegistryOption notes each value it could not read; after the start-up's
// two reads, RepairUnreadSettings writes those values back as the game now
// holds them (what it fell back on), so that the next start reads them quietly.
void NoteUnreadSetting(const char* name);
void RepairUnreadSettings();
