// A piece of music as our note data describes it: instruments, patterns of
// notes or chords on a grid of bars, sections that play patterns together,
// and the form that strings sections one after another.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "instruments.h"

namespace synth {

struct NoteEvent {
  double start = 0;        // seconds
  double length = 0;       // seconds held
  std::vector<int> notes;  // MIDI numbers (empty for a drum hit)
  char drum = 0;
  float velocity = 0.8f;
};

struct Score {
  std::string title;
  double tempo = 120;  // quarter notes per minute
  int beatsPerBar = 4;
  bool loop = true;  // the end leads straight back into the start
  double swing = 0;  // 0..1: how late the off-beat eighths come
  int transpose = 0;
  double reverb = 0.12;
  std::map<std::string, Instrument> instruments;
  std::vector<std::string> instrumentOrder;
  // Events per instrument name ("drums" for the kit), in seconds.
  std::map<std::string, std::vector<NoteEvent>> events;
  double length = 0;  // seconds: where the loop point is
  int bars = 0;
};

// Reads the note data; on an error, names file and line in error.
bool ReadScore(const std::string& path, Score& score, std::string& error);

}  // namespace synth
