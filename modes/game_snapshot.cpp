/*
 * Packs the state of a running game into one byte vector, puts it back, or names the first place
 * where two such vectors differ. The rules section comes first, then five sections of plain
 * records, each behind its length. Taking, sizing, restoring and comparing the plain records all
 * walk the same visitor, so their order can't drift apart. The records are stored as memory
 * images, so a vector fits only a build with the same record layouts.
 */
#include "modes/game_snapshot.h"

#include <cstring>
#include <type_traits>

#include "audio/audio.h"
#include "input/input.h"
#include "modes/mode_records.h"
#include "rules/state_snapshot.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "state/snapshot_bytes.h"

namespace {

// The sections other than the rules: named words and records, each taken as
// it lies in memory.
template <typename Visit>
void ForEachPlainRecord(Visit&& visit, int section) {
  // Counts from 0 without the rules, while the snapshot's own numbering has the rules at 0;
  // callers therefore pass section - 1.
  switch (section) {
    case 0:
      visit("RoundResult", RoundResult);
      visit("RoundOver", RoundOver);
      visit("RoundNumber", RoundNumber);
      visit("MatchPointTarget", MatchPointTarget);
      break;
    case 1:
      // Visited field by field, so a difference is reported under the field's own name.
      ForEachShellStateField([&visit](const char* name, auto& field) { visit(name, field); }, ShellState);
      break;
    case 2:
      visit("GameConfig", GameConfig);
      visit("Registry", Registry);
      break;
    case 3:
      ForEachModeRecord(visit);
      break;
    case 4:
      visit("KeySnapshot", KeySnapshot);
      // The music's words, not its player's handle: a track opened again
      // gets another.
      visit("MusicState.musicStarted", MusicState.musicStarted);
      visit("MusicState.lastMusic", MusicState.lastMusic);
      visit("MusicState.lastLoop", MusicState.lastLoop);
      break;
    default:
      break;
  }
}
// Must match the number of cases above: a case added without raising it is never visited.
// SectionNames has one entry more, for the rules in front.
constexpr int PlainSections = 5;
const char* const SectionNames[PlainSections + 1] = {"rules",   "round words", "ShellState",
                                                     "options", "modes",       "keys and music"};

template <typename T>
constexpr void CheckPlain() {
  static_assert(std::is_trivially_copyable_v<T>, "a snapshot takes plain records only");
}

std::vector<uint8_t> TakePlain(int section) {
  SnapshotWriter out;
  ForEachPlainRecord(
      [&out](const char*, const auto& record) {
        // Copying raw bytes is only valid for trivially copyable types. Checking here also covers
        // RestorePlain, which writes to the same records.
        CheckPlain<std::remove_cvref_t<decltype(record)>>();
        out.Raw(&record, sizeof record);
      },
      section);
  // bytes is a member of out, which a plain return would copy; the move hands its buffer over.
  return std::move(out.bytes);
}

size_t PlainSize(int section) {
  size_t size = 0;
  ForEachPlainRecord([&size](const char*, const auto& record) { size += sizeof record; }, section);
  return size;
}

void RestorePlain(int section, const std::vector<uint8_t>& bytes) {
  SnapshotReader in(bytes);
  ForEachPlainRecord([&in](const char*, auto& record) { in.Raw(&record, sizeof record); }, section);
}

// The record and byte where two sections of plain records differ first.
std::string PlainDifference(int section, const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t offset = 0;
  std::string found;
  ForEachPlainRecord(
      [&](const char* name, const auto& record) {
        const size_t size = sizeof record;
        // Stops at the first differing byte, while offset still moves on through the remaining
        // records. Records over 4 bytes also get the byte's position, as a value alone wouldn't
        // locate it.
        for (size_t i = 0; found.empty() && i < size; ++i) {
          if (a[offset + i] == b[offset + i]) continue;
          found = std::string(name) + (size > 4 ? " byte " + std::to_string(i) : std::string()) + ": " +
                  std::to_string(a[offset + i]) + ", then " + std::to_string(b[offset + i]);
        }
        offset += size;
      },
      section);
  return found;
}

std::vector<uint8_t> TakeSection(int section) { return section == 0 ? TakeRulesSnapshot() : TakePlain(section - 1); }

// The snapshot's sections, each behind its length.
bool SplitSections(const std::vector<uint8_t>& bytes, std::vector<std::vector<uint8_t>>& sections) {
  SnapshotReader in(bytes);
  sections.assign(PlainSections + 1, {});
  for (auto& section : sections) {
    uint32_t size = 0;
    // A vector cut short fails here or at Peek, and one with bytes left over fails at AtEnd.
    if (!in.Word(size)) return false;
    const uint8_t* data = in.Peek(size);
    if (data == nullptr) return false;
    section.assign(data, data + size);
  }
  return in.AtEnd();
}

}  // namespace

std::vector<uint8_t> TakeGameSnapshot() {
  SnapshotWriter out;
  for (int section = 0; section <= PlainSections; ++section) {
    const std::vector<uint8_t> bytes = TakeSection(section);
    out.Word(static_cast<uint32_t>(bytes.size()));
    out.Raw(bytes.data(), bytes.size());
  }
  return std::move(out.bytes);
}

bool RestoreGameSnapshot(const std::vector<uint8_t>& bytes) {
  std::vector<std::vector<uint8_t>> sections;
  if (!SplitSections(bytes, sections)) return false;
  for (int section = 1; section <= PlainSections; ++section) {
    // All sizes are compared before anything is written, so a mismatch leaves the running game as
    // it was.
    if (sections[section].size() != PlainSize(section - 1)) return false;
  }
  // Goes first because it can still refuse; the plain copies after it report no failure.
  if (!RestoreRulesSnapshot(sections[0])) return false;
  for (int section = 1; section <= PlainSections; ++section) RestorePlain(section - 1, sections[section]);
  return true;
}

std::string FirstGameDifference(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  if (before == after) return {};
  std::vector<std::vector<uint8_t>> a, b;
  if (!SplitSections(before, a) || !SplitSections(after, b)) return "the snapshots are not alike";
  for (int section = 0; section <= PlainSections; ++section) {
    if (a[section] == b[section]) continue;
    if (a[section].size() != b[section].size()) return std::string(SectionNames[section]) + ": sizes differ";
    const std::string found = section == 0 ? FirstRulesDifference(a[section], b[section])
                                           : PlainDifference(section - 1, a[section], b[section]);
    // The fallback covers a section whose bytes differ although its comparison names no record.
    return found.empty() ? std::string(SectionNames[section]) + " differ" : found;
  }
  return {};
}
