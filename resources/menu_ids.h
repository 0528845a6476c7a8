// Identifiers of the pause menu's commands and of the executable's menu and
// dialog resources.
#pragma once
#include <cstdint>

constexpr int32_t PauseMenuResource = 102;
constexpr int32_t AboutDialogLarge = 106;
constexpr int32_t AboutDialogSmall = 113;

enum MenuCommand : int32_t {
  CmdGameStart = 40001,
  CmdUnPause = 40002,
  CmdReturnToDemo = 40004,
  CmdResetOptions = 40005,
  CmdExit = 40006,
  CmdLevelEasy = 40007,        // to 40009 HARD
  CmdCredits1 = 40011,         // 40012 "3", 40013 "6", 40014 "9"
  CmdMatchPoint1 = 40015,      // to 40017
  CmdHandicap1P1 = 40018,      // to 40022
  CmdHandicap2P1 = 40023,      // to 40027
  CmdRuleTidemere = 40028,
  CmdRuleOrbtide = 40029,
  CmdAbout = 40031,
  CmdSound = 40032,
  CmdMusic = 40033,
  CmdResolution640 = 40034,
  CmdResolution320 = 40035,
};

// Commands 200 to 299 select an input device (200 + its index).
constexpr int32_t FirstDeviceCommand = 200;
constexpr int32_t LastDeviceCommand = 299;
