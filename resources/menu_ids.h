// Identifiers of the pause menu's commands and of the executable's menu and
// dialog resources.
#pragma once
#include <cstdint>

constexpr int32_t PauseMenuResource = 102;
constexpr int32_t AboutDialogLarge = 106;
constexpr int32_t AboutDialogSmall = 113;
constexpr int32_t KeysDialog = 121;
constexpr int32_t ReplaysDialog = 122;

// The Keys dialog's controls: one button per player and key, fire, left,
// right, up and down in that order, the line that says what to do, and
// the button that brings back each player's preset.
constexpr int32_t KeysButtonPlayer1 = 1001;  // to 1005
constexpr int32_t KeysButtonPlayer2 = 1011;  // to 1015
constexpr int32_t KeysPrompt = 1020;
constexpr int32_t KeysPresets = 1021;
// One button per player and controller job: fire, left, right and pause.
constexpr int32_t KeysPadPlayer1 = 1041;  // to 1044
constexpr int32_t KeysPadPlayer2 = 1051;  // to 1054

// The Replays dialog's controls: the kept replays, the chosen one's
// description, what the last button did, and the buttons.
constexpr int32_t ReplaysList = 1030;
constexpr int32_t ReplaysDetail = 1031;
constexpr int32_t ReplaysStatus = 1032;
constexpr int32_t ReplaysWatch = 1033;
constexpr int32_t ReplaysKeep = 1034;
constexpr int32_t ReplaysDelete = 1035;

enum MenuCommand : int32_t {
  CmdGameStart = 40001,
  CmdUnPause = 40002,
  CmdReturnToDemo = 40004,
  CmdResetOptions = 40005,
  CmdExit = 40006,
  CmdLevelEasy = 40007,    // to 40009 HARD
  CmdCredits1 = 40011,     // 40012 "3", 40013 "6", 40014 "9"
  CmdMatchPoint1 = 40015,  // to 40017
  CmdHandicap1P1 = 40018,  // to 40022
  CmdHandicap2P1 = 40023,  // to 40027
  CmdRuleTidemere = 40028,
  CmdRuleOrbtide = 40029,
  CmdAbout = 40031,
  CmdSound = 40032,
  CmdMusic = 40033,
  CmdResolution640 = 40034,
  CmdResolution320 = 40035,
  CmdKeys = 40036,
  CmdSoundVolume25 = 40040,  // 40041 50%, 40042 75%, 40043 100%
  CmdMusicVolume25 = 40044,  // to 40047
  CmdController1 = 40048,    // player 1's controller on or off
  CmdController2 = 40049,    // player 2's
  CmdMapEditor = 40050,
  CmdReplays = 40051,
};

// Commands 200 to 299 select an input device (200 + its index).
constexpr int32_t FirstDeviceCommand = 200;
constexpr int32_t LastDeviceCommand = 299;
