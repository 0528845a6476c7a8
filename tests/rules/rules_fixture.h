// Shared set-up of the rules tests: every rules record at its start-up state,
// the shell words the rules read, and fields written as text.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "modes/modes.h"
#include "rules/rules.h"
#include "rules/rules_internal.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

inline std::string TestMapRoot() { return std::string(TIDEPOP_BINARY_DIR) + "/test_maps"; }

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRulesState();
    ShellState.GameMode = 0;
    ShellState.AttractActive = 0;
    ShellState.RuleSet = 1;
    ShellState.CourseChoice = 2;
    ShellState.DataRoot = TestMapRoot();
    GameConfig.soundOn = 0;
    RoundNumber = 0;  // the requests are logged here; nothing needs to sound
    SetRulesSoundLogging(true);
  }
  void TearDown() override { SetRulesSoundLogging(false); }

  // Sets up side `side` on `layout` with the rows given as map-source text
  // (one character per cell, cells separated by a space, odd rows indented).
  static void BuildField(int16_t layout, int16_t side, const std::vector<std::string>& rows, int16_t gameMode = 0) {
    ShellState.GameMode = gameMode;
    FieldLayout = layout;
    CurrentPlayer = side;
    for (size_t r = 0; r < rows.size(); ++r) {
      const std::string& text = rows[r];
      const size_t indent = r % 2;
      for (size_t pos = indent; pos < text.size(); pos += 2) {
        const int16_t kind = KindOf(text[pos]);
        if (kind != 0) {
          PlaceBubble(kind, static_cast<int16_t>((pos - indent) / 2), static_cast<int16_t>(r), 1,
                      (gameMode != 0 ? KindPicture2P : KindPicture1P)[kind == KindRandom ? 1 : kind], 0);
        }
      }
    }
    static const int16_t walls[3][2][2] = {{{24, 296}, {24, 296}}, {{96, 224}, {96, 224}}, {{24, 152}, {168, 296}}};
    const int16_t launcherX = layout == 2 ? (side == 0 ? 88 : 232) : 160;
    InitSide(launcherX, 192, walls[layout][side][0], walls[layout][side][1]);
  }

  // count rows of ".", except the rows given.
  static std::vector<std::string> Rows(size_t count, std::initializer_list<std::pair<size_t, const char*>> given) {
    std::vector<std::string> rows;
    for (size_t r = 0; r < count; ++r) {
      const char* text = ".";
      for (const auto& row : given) text = row.first == r ? row.second : text;
      rows.emplace_back(text);
    }
    return rows;
  }

  static int16_t KindOf(char c) {
    if (c >= '1' && c <= '8') return static_cast<int16_t>(c - '0');
    switch (c) {
      case '*':
        return 9;
      case 'F':
        return 10;
      case 'B':
        return 11;
      case 'H':
        return 12;
      default:
        return c >= 'a' && c <= 'g' ? static_cast<int16_t>(15 + c - 'a') : 0;
    }
  }

  // Fires the loaded bubble at `angle` and runs the one-player (or VS)
  // update until the shot has come to rest; returns the last update result.
  static int16_t Shoot(int16_t angle, int16_t loaded, bool versus = false) {
    PlayerStateRecord& side = PlayerState[CurrentPlayer];
    side.Angle = angle;
    side.LoadedKind = loaded;
    side.Active = 1;
    side.Command = 1;
    int16_t result = 0;
    for (int frame = 0; frame < 100; ++frame) {
      ++side.FrameCount;
      result = versus ? UpdateField2P(CurrentPlayer) : UpdateField1P(CurrentPlayer);
      side.Command = 0;
      if (side.Active == 1 || result != 0 || side.FieldState == 5) break;
    }
    return result;
  }

  static std::vector<int16_t> Sounds() {
    std::vector<int16_t> effects;
    for (const RulesSoundRequest& r : RulesSoundLog()) effects.push_back(r.effect);
    return effects;
  }

  static int CountBehaviour(int16_t behaviour) {
    int n = 0;
    for (const Sprite& s : SpriteTable) n += s.Kind != 0 && s.Behaviour == behaviour;
    return n;
  }
};
