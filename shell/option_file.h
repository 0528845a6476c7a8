// The option file on disk: read whole or not at all, written whole or not at all.
#pragma once
#include <cstddef>
#include <string>
#include "state/game_config.h"

std::string OptionFilePath();
// True when the file holds at least a whole record, which is then in out.
bool ReadOptionFile(const std::string& path, GameConfigRecord& out);
// The same for bytes already read: a record from the first 212, sanitized.
bool ParseOptionBytes(const unsigned char* data, size_t size, GameConfigRecord& out);
// Writes a temporary file beside path and renames it over path, so the old
// file stays intact when anything fails on the way.
bool WriteOptionFile(const std::string& path, const GameConfigRecord& record);
// Turns bytes from disk into a record the game can use safely: fields with a
// fixed range fall back to their defaults, names get their terminator.
void SanitizeConfig(GameConfigRecord& record);
