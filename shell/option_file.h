// The option file on disk: read whole or not at all, written whole or not at all.
#pragma once
#include <cstddef>
#include <string>
#include "state/game_config.h"

std::string OptionFilePath();

enum class OptionFileState {
  Read,     // a whole record, now in out
  Missing,  // nothing at the path: a first start
  Damaged,  // something is there that is not a whole option file (why says what)
};
OptionFileState ReadOptionFile(const std::string& path, GameConfigRecord& out, std::string& why);
// True when the file holds exactly a whole record, which is then in out.
bool ReadOptionFile(const std::string& path, GameConfigRecord& out);
// The same for bytes already read: exactly 212 of them, sanitized.
bool ParseOptionBytes(const unsigned char* data, size_t size, GameConfigRecord& out);
// Writes a temporary file beside path and renames it over path, so the old
// file stays intact when anything fails on the way; why tells what failed.
bool WriteOptionFile(const std::string& path, const GameConfigRecord& record, std::string& why);
bool WriteOptionFile(const std::string& path, const GameConfigRecord& record);

// A damaged option file is moved to PATH.bad (PATH.bad.1 and on when older
// rescued files are there) and the player told, once; when
// it cannot be moved it is left alone and SaveOptionFile never writes over it.
void SetDamagedOptionFileAside(const std::string& path, const std::string& why);
// WriteOptionFile under the option file's lock, telling the player the first
// time it fails and why. Another copy of the game on the same home may have
// saved since this one read the file: both best-five tables are merged with
// what is on disk (MergeRankingTable; record's tables become the merged
// ones), and the options are record's.
bool SaveOptionFile(const std::string& path, GameConfigRecord& record);
// The tables as this copy read them (LoadConfig tells it what it read, or
// the defaults it starts on).
void KnowRankingsOnDisk(const GameConfigRecord& record);
// Back to a run that has told nothing, holds no file back and knows only the
// default tables.
void ResetOptionFileWarnings();

// Turns bytes from disk into a record the game can use safely: fields with a
// fixed range fall back to their defaults, names get their terminator.
void SanitizeConfig(GameConfigRecord& record);
