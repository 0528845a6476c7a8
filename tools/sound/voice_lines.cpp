// The characters' voices: one profile per character and one short
// exclamation per voice effect.
#include "voice_lines.h"

namespace synth {

// Values follow the field order of VoiceProfile: pitch, formant scale, breath, vibrato, vibrato
// rate, growl, robot. The row numbers match the character field in VoiceLines, so reordering rows
// would give characters each other's voices. A zero vibrato or growl skips that step in Speak. The
// robot row's 112 Hz sounds at 120 Hz for a pitch factor of 1.0, because Speak rounds to 20 Hz
// steps.
const VoiceProfile CharacterVoices[16] = {
    {235, 1.20, 0.08f, 0.25f, 5.5f, 0.0f, false},  // 0 the player
    {320, 1.32, 0.10f, 0.30f, 6.0f, 0.0f, false},  // 1 player two
    {430, 1.48, 0.05f, 0.40f, 7.0f, 0.0f, false},  // 2 a small bright creature
    {128, 0.95, 0.30f, 0.55f, 4.5f, 0.0f, false},  // 3 an old sage
    {92, 0.90, 0.12f, 0.10f, 5.0f, 0.35f, false},  // 4 a burly one
    {265, 1.22, 0.12f, 0.45f, 6.0f, 0.0f, false},  // 5 a grand lady
    {365, 1.38, 0.06f, 0.20f, 6.5f, 0.0f, false},  // 6 a kid
    {175, 1.05, 0.15f, 0.05f, 5.0f, 0.0f, false},  // 7 a quick, sharp one
    {300, 1.25, 0.05f, 1.10f, 9.0f, 0.0f, false},  // 8 a bubbly swimmer
    {540, 1.52, 0.05f, 0.60f, 8.5f, 0.0f, false},  // 9 a bird
    {150, 1.00, 0.10f, 0.10f, 5.0f, 0.0f, false},  // 10 a cool one
    {205, 1.10, 0.55f, 0.90f, 3.0f, 0.0f, false},  // 11 a ghost
    {84, 0.85, 0.10f, 0.15f, 4.0f, 0.50f, false},  // 12 a giant
    {285, 1.16, 0.10f, 0.50f, 5.5f, 0.0f, false},  // 13 a queen
    {112, 1.00, 0.05f, 0.00f, 5.0f, 0.20f, true},  // 14 the battle ship
    {70, 0.80, 0.20f, 0.20f, 3.5f, 0.60f, false},  // 15 the final rival
};

// Each row holds effect number, character, readable words and the phones; only the last is in the
// format Speak parses. Spaces separate segments, so none may stand inside one, and a single
// unknown symbol fails the whole line. For "whoa!" at 235 Hz, w holds 282 Hz, o falls to 258.5 Hz
// and a to about 183 Hz over 460 ms, followed by Speak's 60 ms tail.
const VoiceLine VoiceLines[] = {
    {13, 0, "yeah!", "y:60:1.0 e:110:1.25 A:170:1.05 U:70:0.85"},
    {14, 0, "alright!", "a:90:1.0 r:50:1.05 a:110:1.25 i:120:1.15 t:25:1.1"},
    {27, 0, "whoa!", "w:60:1.2 o:170:1.1 a:230:0.78"},
    {28, 1, "yay!", "y:50:1.0 e:140:1.3 i:150:1.15"},
    {29, 1, "wow!", "w:60:1.0 a:150:1.32 u:150:1.02"},
    {30, 1, "oh no!", "o:150:1.1 n:60:0.95 o:230:0.78"},
    {31, 2, "hee hee", "h:40:1.0 i:110:1.2 -:40:1.2 h:40:1.1 i:140:1.32"},
    {32, 2, "wheee", "w:50:1.0 i:320:1.55"},
    {33, 3, "ho ho ho", "h:40:1.0 o:90:1.0 h:30:0.95 o:90:0.95 h:30:0.9 o:160:0.82"},
    {34, 3, "hmm-hm!", "m:140:1.0 -:40:1.0 m:60:1.15 U:100:1.1"},
    {35, 4, "hyah!", "h:60:1.0 y:40:1.0 a:210:1.3 h:60:1.1"},
    {36, 4, "uh-ha!", "U:120:1.0 -:30:1.0 h:40:1.1 a:190:1.2"},
    {37, 5, "oh ho ho", "o:120:1.2 h:40:1.3 o:100:1.35 h:40:1.3 o:170:1.1"},
    {38, 5, "kyaa!", "k:20:1.0 y:40:1.2 a:300:1.6"},
    {39, 6, "yippee!", "y:40:1.0 i:80:1.1 p:25:1.1 i:190:1.42"},
    {40, 6, "aww", "a:250:0.9 u:160:0.8"},
    {41, 7, "hah!", "h:50:1.0 a:140:1.15 h:40:1.0"},
    {42, 7, "hiya!", "h:40:1.0 i:80:1.1 y:40:1.2 a:170:1.3"},
    {43, 8, "blub blub", "u:70:1.0 p:20:1.0 U:90:1.1 -:30:1.0 u:70:1.0 p:20:1.0 U:110:1.2"},
    {44, 8, "wheeoo", "w:60:1.0 i:120:1.3 u:210:1.0"},
    {45, 9, "tweet!", "t:20:1.0 w:40:1.1 i:160:1.5 t:20:1.4"},
    {46, 9, "chirrup", "s:40:1.0 i:70:1.6 r:90:1.3"},
    {47, 10, "nice", "n:60:1.0 a:100:1.1 i:100:1.05 s:90:1.0"},
    {48, 10, "cool", "k:25:1.0 u:240:0.9 -:10:0.9"},
    {49, 11, "booo", "w:80:1.0 u:400:0.84"},
    {50, 11, "he he he", "h:40:1.0 e:80:1.2 h:40:1.1 e:80:1.3 h:40:1.2 e:130:1.4"},
    {51, 15, "ha... ha!", "h:60:1.0 a:170:1.0 -:80:1.0 h:60:1.05 a:250:0.9"},
    {52, 15, "grrr", "r:220:0.9 U:210:0.84"},
    {53, 13, "oh my", "o:150:1.2 m:70:1.1 a:120:1.3 i:110:1.2"},
    {54, 13, "a-haa", "a:90:1.0 h:40:1.2 a:260:1.4"},
    {55, 14, "target!", "t:20:1.0 a:120:1.0 r:60:1.0 k:20:1.0 e:110:1.0 t:20:1.0"},
    {56, 14, "fire!", "s:60:1.0 a:130:1.0 i:120:1.0 r:100:1.0"},
    {57, 12, "oho!", "o:150:1.0 h:40:1.1 o:210:1.25"},
    {58, 12, "gwa ha ha", "w:60:1.0 a:120:1.0 h:40:1.1 a:110:1.15 h:40:1.1 a:210:1.0"},
};

// The header declares the table without a size, so the count has to be taken here, where the rows
// are visible. It follows by itself when rows are added.
const int VoiceLineCount = static_cast<int>(sizeof VoiceLines / sizeof VoiceLines[0]);

// Searches from the top and returns the first match, so effect numbers need to stay unique or a
// later row is never found. The result points into the constant table and must not be freed.
const VoiceLine* FindVoiceLine(int effect) {
  for (const VoiceLine& line : VoiceLines) {
    if (line.effect == effect) return &line;
  }
  // The numbers have gaps, for instance 15 to 26, so callers have to expect null.
  return nullptr;
}

}  // namespace synth
