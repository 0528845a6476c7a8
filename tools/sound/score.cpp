/*
 * Turns the text of a piece into timed note events, grouped by instrument. ReadLines first
 * flattens includes and continued bars into whole directives. Builder then takes them one by one,
 * storing settings in the score and patterns, sections and form in itself, and Expand finally
 * walks the form and writes the events with absolute times in seconds. Since the expansion comes
 * last, tempo, swing and transpose hold for the whole piece wherever they stand, and sections may
 * name patterns defined later. An instrument, however, must precede the note patterns that use it.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace synth {
namespace {

// One complete directive, with comments removed and continuation lines joined. After joining,
// where still names the line on which it began.
struct Line {
  std::string text;
  std::string where;  // file:line
};

struct Pattern {
  std::string instrument;  // empty for a chord pattern
  // The tokens of each bar, kept as text. They share the bar evenly, so their number sets the
  // step: in a bar of four beats, 8 tokens last half a beat each and 3 tokens 4/3 of a beat.
  std::vector<std::vector<std::string>> bars;
  std::string where;
};

struct Section {
  // Each item is a note pattern's name, or CHORDS:ROLE:INSTRUMENT[:OCTAVES] for a chord pattern.
  std::vector<std::string> items;
  std::string where;
};

struct Chord {
  int root = -1;  // pitch class; -1 = no chord
  // Pitch class of the lowest voice; it differs from root only for slash chords such as C/G.
  int bass = 0;
  std::vector<int> intervals;
};

// One stretch of time under one chord, in seconds from the start of the piece. A root of -1 makes
// it a rest.
struct Span {
  double start, end;
  Chord chord;
};

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Empty parts in the middle are kept, but a trailing separator adds none: "a||b" gives three
// parts, "a|" gives one and an empty string gives none.
std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Appends the directives of a file to lines, following includes where they stand. Included paths
// are relative to the folder of the file that names them.
bool ReadLines(const std::string& path, std::vector<Line>& lines, std::string& error, int depth) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  const std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/'));
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // A comment starts with '#' at the line's start or after a space; c#5 is a note.
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
        text.resize(i);
        break;
      }
    }
    text = Trim(text);
    if (text.empty()) continue;
    const std::string where = path + ":" + std::to_string(number);
    if (text.rfind("include ", 0) == 0) {
      // The limit also ends a file that includes itself, which would otherwise recurse without
      // end.
      if (depth > 4) {
        error = where + ": includes nest too deep";
        return false;
      }
      if (!ReadLines(folder + "/" + Trim(text.substr(8)), lines, error, depth + 1)) return false;
    } else if (text[0] == '|' && !lines.empty()) {
      // A line that begins with a bar continues the directive before it, even across blank or
      // comment lines, so a long pattern can be spread over several lines.
      lines.back().text += " " + text;
    } else {
      lines.push_back({text, where});
    }
  }
  return true;
}

// Semitones above c, for either case; -1 for other letters. The callers check the case themselves:
// notes are lower case and chords upper case, which keeps the two apart.
int PitchClass(char letter) {
  static const int classes[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower >= 'a' && lower <= 'g' ? classes[lower - 'a'] : -1;
}

// "c5", "f#4", "bb3" -> MIDI number; -1 when it is no note.
int ParseNote(const std::string& token) {
  if (token.size() < 2) return -1;
  int pc = PitchClass(token[0]);
  if (pc < 0 || !std::islower(static_cast<unsigned char>(token[0]))) return -1;
  size_t i = 1;
  if (token[i] == '#')
    pc += 1, ++i;
  else if (token[i] == 'b' && i + 1 < token.size())
    pc -= 1, ++i;
  // Exactly one octave digit must remain after the accidental.
  if (i + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return -1;
  // Octave 4 starts at 60: "c5" gives 12 * 6 + 0 = 72 and "bb3" gives 12 * 4 + 10 = 58. The lowest
  // result, "cb0", is 11, so -1 stays free to mean no note.
  return 12 * (token[i] - '0' + 1) + pc;
}

// Reads a root, an optional accidental, a quality and an optional bass after a slash. "Am7/G"
// gives root 9, intervals 0 3 7 10 and bass 7. On failure chord may already be partly filled, so
// its contents count only when the result is true.
bool ParseChord(const std::string& token, Chord& chord) {
  struct Quality {
    const char* name;
    std::vector<int> intervals;
  };
  static const Quality qualities[] = {
      {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"m9", {0, 3, 7, 10, 14}}, {"m6", {0, 3, 7, 9}},
      {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},    {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},
      {"add9", {0, 4, 7, 14}}, {"7", {0, 4, 7, 10}},  {"9", {0, 4, 7, 10, 14}},  {"6", {0, 4, 7, 9}},
      {"m", {0, 3, 7}},        {"", {0, 4, 7}},
  };
  std::string body = token, bass;
  const size_t slash = token.find('/');
  if (slash != std::string::npos) body = token.substr(0, slash), bass = token.substr(slash + 1);
  if (body.empty() || !std::isupper(static_cast<unsigned char>(body[0]))) return false;
  int root = PitchClass(body[0]);
  if (root < 0) return false;
  size_t i = 1;
  if (i < body.size() && body[i] == '#')
    root += 1, ++i;
  else if (i < body.size() && body[i] == 'b')
    root -= 1, ++i;
  const std::string quality = body.substr(i);
  const Quality* found = nullptr;
  // The whole rest of the name must match, so the order of the table does not matter; the empty
  // quality is a plain major triad.
  for (const Quality& q : qualities) {
    if (quality == q.name) found = &q;
  }
  if (!found) return false;
  // Wraps accidentals that leave the octave: Cb goes from -1 to 11 and B# from 12 to 0.
  chord.root = (root + 12) % 12;
  chord.intervals = found->intervals;
  chord.bass = chord.root;
  if (!bass.empty()) {
    Chord bassChord;
    // The bass is parsed as a chord of its own, but only its root is used.
    if (!ParseChord(bass, bassChord)) return false;
    chord.bass = bassChord.root;
  }
  return true;
}

// Chord tones from the lowest at or above floor, in rising order.
std::vector<int> Voicing(const Chord& chord, int floor) {
  // Lifts the root by octaves and stacks the intervals on top. Am7 with a floor of 55 climbs from
  // 9 to 57 and gives 57 60 64 67.
  int base = chord.root;
  while (base < floor) base += 12;
  std::vector<int> notes;
  for (int interval : chord.intervals) notes.push_back(base + interval);
  return notes;
}

// Call Directive for each line in order, then Expand once: it adds to the score's events and bar
// count, so a second call would double them. The score and error are held by reference and must
// outlive the builder.
class Builder {
 public:
  Builder(Score& score, std::string& error) : score_(score), error_(error) {}

  bool Directive(const Line& line) {
    const std::vector<std::string> words = Words(line.text);
    // There is at least one word, because ReadLines drops empty lines.
    const std::string& key = words[0];
    // Leaves a message in error_ when it fails; directives with a range then replace it with their
    // own, which names the allowed values.
    auto number = [&](size_t index, double& value) {
      if (words.size() <= index) return Fail(line, "a number is missing");
      try {
        value = std::stod(words[index]);
      } catch (...) {
        return Fail(line, "'" + words[index] + "' is not a number");
      }
      return true;
    };
    double value = 0;
    if (key == "title") {
      // Taken from the raw text rather than the words, so that spacing inside the title survives.
      score_.title = Trim(line.text.substr(5));
    } else if (key == "tempo") {
      if (!number(1, value) || value < 30 || value > 300) return Fail(line, "tempo must be 30 to 300");
      score_.tempo = value;
    } else if (key == "beats") {
      if (!number(1, value) || value < 2 || value > 7) return Fail(line, "beats must be 2 to 7");
      score_.beatsPerBar = static_cast<int>(value);
    } else if (key == "loop") {
      if (!number(1, value)) return false;
      score_.loop = value != 0;
    } else if (key == "swing") {
      if (!number(1, value) || value < 0 || value > 1) return Fail(line, "swing must be 0 to 1");
      score_.swing = value;
    } else if (key == "transpose") {
      if (!number(1, value)) return false;
      score_.transpose = static_cast<int>(value);
    } else if (key == "reverb") {
      if (!number(1, value) || value < 0 || value > 1) return Fail(line, "reverb must be 0 to 1");
      score_.reverb = value;
    } else if (key == "instrument") {
      return InstrumentLine(line, words);
    } else if (key == "pattern" || key == "chords") {
      return PatternLine(line, key == "chords");
    } else if (key == "section") {
      if (words.size() < 3) return Fail(line, "a section needs a name and at least one pattern");
      // The pattern names are only looked up in Expand, so they may be defined further down. A
      // repeated section name replaces the earlier one.
      sections_[words[1]] = {std::vector<std::string>(words.begin() + 2, words.end()), line.where};
    } else if (key == "form") {
      // Several form lines add up to one long form.
      form_.insert(form_.end(), words.begin() + 1, words.end());
      formWhere_ = line.where;
    } else {
      return Fail(line, "unknown directive '" + key + "'");
    }
    return true;
  }

  // Places the sections of the form one after another. Each section is walked twice: first to find
  // its length and check its pattern names, then to write its events, since a pattern must know
  // how long to repeat.
  bool Expand() {
    if (form_.empty()) return Fail({"", formWhere_.empty() ? "score" : formWhere_}, "no form");
    barSeconds_ = score_.beatsPerBar * 60.0 / score_.tempo;
    double t = 0;
    for (const std::string& name : form_) {
      auto section = sections_.find(name);
      if (section == sections_.end()) return Fail({"", formWhere_}, "no section '" + name + "'");
      int bars = 0;
      for (const std::string& item : section->second.items) {
        auto pattern = patterns_.find(Split(item, ':')[0]);
        if (pattern == patterns_.end()) {
          return Fail({"", section->second.where}, "no pattern '" + item + "'");
        }
        // The longest pattern sets the length of the section and shorter ones start over: a
        // one-bar drum pattern beside four bars of chords is played four times.
        bars = std::max(bars, static_cast<int>(pattern->second.bars.size()));
      }
      for (const std::string& item : section->second.items) {
        if (!ExpandItem(item, t, bars, section->second.where)) return false;
      }
      // At tempo 120 with 4 beats a bar lasts 2 seconds, so a four-bar section moves the next one
      // on by 8.
      t += bars * barSeconds_;
      score_.bars += bars;
    }
    score_.length = t;
    return true;
  }

 private:
  bool Fail(const Line& line, const std::string& message) {
    error_ = line.where + ": " + message;
    return false;
  }

  bool InstrumentLine(const Line& line, const std::vector<std::string>& words) {
    if (words.size() < 3) return Fail(line, "instrument NAME WAVE key=value ...");
    Instrument ins;
    if (!ParseWave(words[2], ins)) return Fail(line, "unknown wave '" + words[2] + "'");
    for (size_t i = 3; i < words.size(); ++i) {
      const size_t eq = words[i].find('=');
      float value = 0;
      try {
        value = eq == std::string::npos ? 0 : std::stof(words[i].substr(eq + 1));
      } catch (...) {
        return Fail(line, "'" + words[i] + "' has no number");
      }
      if (eq == std::string::npos || !SetInstrumentParameter(ins, words[i].substr(0, eq), value)) {
        return Fail(line, "unknown setting '" + words[i] + "'");
      }
    }
    // The order list names each instrument once. Defining it again replaces all its settings,
    // starting from the defaults rather than from the earlier definition.
    if (!score_.instruments.count(words[1])) score_.instrumentOrder.push_back(words[1]);
    score_.instruments[words[1]] = ins;
    return true;
  }

  bool PatternLine(const Line& line, bool chords) {
    const size_t bar = line.text.find('|');
    const std::vector<std::string> head = Words(line.text.substr(0, bar));
    if (bar == std::string::npos || head.size() != (chords ? 2u : 3u)) {
      return Fail(line, chords ? "chords NAME | bar | bar ..." : "pattern NAME INSTRUMENT | bar | bar ...");
    }
    Pattern pattern;
    pattern.instrument = chords ? "" : head[2];
    pattern.where = line.where;
    // The kit is built in and needs no instrument line; any other name must be known by now.
    if (!chords && pattern.instrument != "drums" && !score_.instruments.count(pattern.instrument)) {
      return Fail(line, "no instrument '" + pattern.instrument + "'");
    }
    for (const std::string& text : Split(line.text.substr(bar + 1), '|')) {
      std::vector<std::string> tokens = Words(text);
      // Empty bars are skipped, so a closing '|' does no harm. A silent bar has to be written as
      // "-".
      if (tokens.empty()) continue;
      for (const std::string& token : tokens) {
        // Checking here reports a bad token at its pattern, and lets Spans parse chords later
        // without testing the result.
        if (!ValidToken(token, chords, pattern.instrument == "drums")) {
          return Fail(line, "'" + token + "' is not a " + (chords ? "chord" : "note"));
        }
      }
      pattern.bars.push_back(tokens);
    }
    if (pattern.bars.empty()) return Fail(line, "a pattern needs at least one bar");
    patterns_[head[1]] = pattern;
    return true;
  }

  // Removes the accents '!' (loud) and '?' (soft), which stand at the end of a token and apply to
  // all the notes joined in it.
  static std::string Bare(std::string token) {
    while (!token.empty() && (token.back() == '!' || token.back() == '?')) token.pop_back();
    return token;
  }

  // '.' holds what came before and '-' is a rest, in every kind of pattern. Chord tokens keep
  // their accents here, so "Am!" is refused, while "c4+e4!" is a valid note token.
  static bool ValidToken(const std::string& token, bool chords, bool drums) {
    if (token == "." || token == "-") return true;
    if (chords) {
      Chord chord;
      return ParseChord(token, chord);
    }
    for (const std::string& part : Split(Bare(token), '+')) {
      if (drums ? part.size() != 1 || !IsDrum(part[0]) : ParseNote(part) < 0) return false;
    }
    return true;
  }

  // Delays the off-beat eighths by up to a third of an eighth. At tempo 120 an eighth is 0.25 s,
  // so full swing moves a note from 0.25 to 0.333, the last third of the beat. Notes between the
  // eighths stay where they are.
  double Swung(double t) const {
    if (score_.swing <= 0) return t;
    const double eighth = 30.0 / score_.tempo;
    const double position = t / eighth;
    const double whole = std::round(position);
    // The tolerance absorbs the rounding in summed times. Bars hold whole beats, so odd positions
    // are off-beats in every section.
    if (std::fabs(position - whole) < 1e-6 && static_cast<long>(whole) % 2 == 1) {
      return t + score_.swing * eighth / 3.0;
    }
    return t;
  }

  bool ExpandItem(const std::string& item, double t0, int bars, const std::string& where) {
    const std::vector<std::string> fields = Split(item, ':');
    const Pattern& pattern = patterns_.at(fields[0]);
    if (!pattern.instrument.empty()) {
      if (fields.size() != 1) return Fail({"", where}, "'" + item + "': a note pattern takes no role");
      ExpandNotes(pattern, t0, bars);
      return true;
    }
    if (fields.size() < 3 || !score_.instruments.count(fields[2])) {
      return Fail({"", where}, "'" + item + "': chords need CHORDS:ROLE:INSTRUMENT[:OCTAVES]");
    }
    int octaves = 0;
    // May be negative to move the part down: -1 gives a shift of -12 semitones.
    if (fields.size() > 3) octaves = std::atoi(fields[3].c_str());
    return ExpandChords(pattern, fields[1], fields[2], octaves * 12, t0, bars, where);
  }

  void ExpandNotes(const Pattern& pattern, double t0, int bars) {
    std::vector<NoteEvent>& events = score_.events[pattern.instrument];
    // Index of the note that a '.' lengthens, or -1 when there is none. An index stays valid when
    // the vector grows, and a hold may cross a bar line but not reach back into an earlier
    // section.
    long open = -1;
    for (int b = 0; b < bars; ++b) {
      const auto& tokens = pattern.bars[static_cast<size_t>(b) % pattern.bars.size()];
      const double step = barSeconds_ / static_cast<double>(tokens.size());
      for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        const double start = t0 + b * barSeconds_ + static_cast<double>(i) * step;
        if (token == ".") {
          // In a 2-second bar, "c4 . e4 -" gives c4 1.0 s and e4 0.5 s. After a rest or a drum hit
          // the '.' only lets time pass.
          if (open >= 0) events[static_cast<size_t>(open)].length += step;
          continue;
        }
        open = -1;
        if (token == "-") continue;
        NoteEvent event;
        event.start = Swung(start);
        event.length = step;
        if (token.back() == '!') event.velocity = 1.0f;
        if (token.back() == '?') event.velocity = 0.55f;
        for (const std::string& part : Split(Bare(token), '+')) {
          if (pattern.instrument == "drums") {
            // Joined drums become separate events at the same start, because an event carries one
            // drum; joined notes share one event.
            NoteEvent hit = event;
            hit.drum = part[0];
            events.push_back(hit);
          } else {
            // Only pitched notes are transposed.
            event.notes.push_back(ParseNote(part) + score_.transpose);
          }
        }
        if (pattern.instrument != "drums") {
          events.push_back(event);
          open = static_cast<long>(events.size()) - 1;
        }
      }
    }
  }

  // Lays the chords out in time as ExpandNotes does with notes. A '.' extends the last span, while
  // writing the same chord again opens a new one, so that it is struck anew.
  std::vector<Span> Spans(const Pattern& pattern, double t0, int bars) const {
    std::vector<Span> spans;
    for (int b = 0; b < bars; ++b) {
      const auto& tokens = pattern.bars[static_cast<size_t>(b) % pattern.bars.size()];
      const double step = barSeconds_ / static_cast<double>(tokens.size());
      for (size_t i = 0; i < tokens.size(); ++i) {
        const double start = t0 + b * barSeconds_ + static_cast<double>(i) * step;
        if (tokens[i] == "." && !spans.empty()) {
          spans.back().end = start + step;
          continue;
        }
        Span span{start, start + step, {}};
        if (tokens[i] != "-" && tokens[i] != ".") {
          ParseChord(tokens[i], span.chord);
          // Adding 120 keeps the remainder positive for downward shifts: D (2) with transpose -5
          // gives 117 % 12 = 9, an A.
          span.chord.root = (span.chord.root + score_.transpose + 120) % 12;
          span.chord.bass = (span.chord.bass + score_.transpose + 120) % 12;
        }
        spans.push_back(span);
      }
    }
    return spans;
  }

  // Plays each chord span in the rhythm and register of one role. Patterns restart at every chord
  // change, because the step counters begin again with each span.
  bool ExpandChords(const Pattern& pattern, const std::string& role, const std::string& instrument, int shift,
                    double t0, int bars, const std::string& where) {
    std::vector<NoteEvent>& events = score_.events[instrument];
    const double beat = 60.0 / score_.tempo;
    // Takes the notes by value, so the octave shift changes only this event's copy and not the
    // voicing shared by the span.
    auto add = [&](double start, double length, std::vector<int> notes, float velocity) {
      for (int& n : notes) n += shift;
      events.push_back({Swung(start), length, notes, 0, velocity});
    };
    static const char* roles[] = {"pad", "bass", "bass8", "bassoct", "basswalk", "arp", "arp8", "stab", "waltz"};
    // An unknown role is refused here, since the chain below would pass over it in silence.
    if (std::find(std::begin(roles), std::end(roles), role) == std::end(roles)) {
      return Fail({"", where}, "unknown chord role '" + role + "'");
    }
    for (const Span& span : Spans(pattern, t0, bars)) {
      if (span.chord.root < 0) continue;
      // The bass lies between 36 and 47 before the octave shift.
      const int bass = 36 + span.chord.bass;
      const std::vector<int> pad = Voicing(span.chord, 55);
      if (role == "pad") {
        add(span.start, span.end - span.start, pad, 0.7f);
      } else if (role == "bass") {
        add(span.start, span.end - span.start, {bass}, 0.85f);
      } else if (role == "bass8" || role == "bassoct") {
        int k = 0;
        // The small margin keeps summing errors from adding one more hit at the very end of the
        // span; the other roles use it too.
        for (double t = span.start; t < span.end - 1e-6; t += beat / 2, ++k) {
          const int note = role == "bassoct" && k % 2 == 1 ? bass + 12 : bass;
          add(t, beat / 2 * 0.8, {note}, k % 2 == 0 ? 0.85f : 0.7f);
        }
      } else if (role == "basswalk") {
        // Bass note, fifth, octave and fifth again, in semitones above the bass.
        const int steps[] = {0, 7, 12, 7};
        int k = 0;
        for (double t = span.start; t < span.end - 1e-6; t += beat, ++k)
          add(t, beat * 0.9, {bass + steps[k % 4]}, 0.8f);
      } else if (role == "arp" || role == "arp8") {
        const double step = role == "arp" ? beat / 4 : beat / 2;
        const std::vector<int> tones = Voicing(span.chord, 60);
        const size_t count = std::min<size_t>(tones.size(), 3);
        int k = 0;
        for (double t = span.start; t < span.end - 1e-6; t += step, ++k) {
          // Runs up the first three tones and then the same three an octave higher: a C chord
          // gives 60 64 67 72 76 79 before it repeats. Sevenths and ninths are left out.
          const size_t index = static_cast<size_t>(k) % (count * 2);
          const int note = tones[index % count] + (index >= count ? 12 : 0);
          add(t, step * 0.9, {note}, k % 4 == 0 ? 0.8f : 0.62f);
        }
      } else if (role == "stab") {
        // Starts half a beat into the span, so chords that begin on a beat are answered on the
        // off-beats.
        for (double t = span.start + beat / 2; t < span.end - 1e-6; t += beat) add(t, beat * 0.3, pad, 0.7f);
      } else if (role == "waltz") {
        int k = 0;
        for (double t = span.start; t < span.end - 1e-6; t += beat, ++k) {
          // Beats are counted from the start of the span, so a chord that changes inside a bar
          // also opens with its bass note.
          if (k % score_.beatsPerBar == 0)
            add(t, beat * 0.9, {bass}, 0.85f);
          else
            add(t, beat * 0.45, pad, 0.6f);
        }
      }
    }
    return true;
  }

  Score& score_;
  std::string& error_;
  std::map<std::string, Pattern> patterns_;
  std::map<std::string, Section> sections_;
  std::vector<std::string> form_;
  std::string formWhere_;
  // Seconds per bar, set by Expand from the final tempo and beats before any pattern is placed.
  double barSeconds_ = 2.0;
};

}  // namespace

// Stops at the first error and leaves its place and reason in error. The score may then be partly
// filled; it should come in fresh, as events and bars are added to what it holds.
bool ReadScore(const std::string& path, Score& score, std::string& error) {
  std::vector<Line> lines;
  if (!ReadLines(path, lines, error, 0)) return false;
  Builder builder(score, error);
  for (const Line& line : lines) {
    if (!builder.Directive(line)) return false;
  }
  return builder.Expand();
}

}  // namespace synth
