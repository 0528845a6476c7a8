// The shell's program-wide words: the mode, the menu event, the pause and
// attract flags every screen reads and writes.
#pragma once
#include <cstdint>
#include <string>

struct TypedCodeBuffer {
  char characters[6] = {};
  int32_t count = 0;
};

struct ShellStateRecord {
  std::string DataRoot;
  int32_t LobbyLaunch = 0;
  int16_t MenuEvent = 0;
  int32_t Paused = 0;
  int16_t Credits = 0;
  int16_t GameMode = 0;
  int16_t RuleSet = 0;
  int16_t CourseChoice = 0;
  int32_t AttractActive = 0;
  int32_t GameStartEnabled = 0;
  int32_t ReturnToDemoEnabled = 0;
  int32_t PauseAllowed = 0;
  // A screen that reads Escape as one of its keys (the map editor): only the
  // Pause key pauses there.
  int32_t EscapeIsKey = 0;
  int32_t StartKeyActive = 0;
  int32_t JoyPauseRequest = 0;
  int32_t NetworkGameActive = 0;
  int32_t GuideAlwaysP1 = 0;
  int32_t GuideAlwaysP2 = 0;
  int32_t AnyInput = 0;
  int32_t ScanKeysRequest = 0;
  int32_t IgnorePauseKeyUp = 0;
  // A wait on the network peer shows its notice: Escape leaves the match
  // instead of pausing.
  int32_t EscapeLeavesWait = 0;
  int32_t EnterHeld = 0;
  // Every click on the game counts here, so a screen that takes a click as
  // fire sees it even when the key scan of the same service overwrote it.
  uint32_t Clicks = 0;
  // Where the last left click and the last right click landed on the
  // 320x240 screen, the right clicks and the wheel's steps (away from the
  // player counting up), for the screens that take the pointer.
  int32_t ClickX = 0, ClickY = 0;
  uint32_t RightClicks = 0;
  int32_t RightClickX = 0, RightClickY = 0;
  int32_t WheelSteps = 0;
  // The characters typed, as the keyboard's layout gives them: the last
  // TypedRingSize of them, the n-th typed at TypedRing[n % TypedRingSize].
  static constexpr uint32_t TypedRingSize = 32;
  char TypedRing[TypedRingSize] = {};
  uint32_t TypedCount = 0;
  TypedCodeBuffer TypedCode;
  // Players' own maps take the place of ours in games (the running game
  // turns this on; a test that wants them does too).
  int32_t OwnMapsOn = 0;
  // Short name of the screen on show, for the harness trace ("logo", "title", ...).
  const char* ScreenName = "logo";
};

extern ShellStateRecord ShellState;

// The words of ShellState a game's state is made of, listed once for the
// snapshots of a game (its roll-back and its recording): every field but
// DataRoot (this machine's) and ScreenName (the harness's name for the
// screen, set by each screen as it starts).
template <typename Visit, typename... States>
void ForEachShellStateField(Visit&& visit, States&... states) {
  visit("LobbyLaunch", states.LobbyLaunch...);
  visit("MenuEvent", states.MenuEvent...);
  visit("Paused", states.Paused...);
  visit("Credits", states.Credits...);
  visit("GameMode", states.GameMode...);
  visit("RuleSet", states.RuleSet...);
  visit("CourseChoice", states.CourseChoice...);
  visit("AttractActive", states.AttractActive...);
  visit("GameStartEnabled", states.GameStartEnabled...);
  visit("ReturnToDemoEnabled", states.ReturnToDemoEnabled...);
  visit("PauseAllowed", states.PauseAllowed...);
  visit("EscapeIsKey", states.EscapeIsKey...);
  visit("StartKeyActive", states.StartKeyActive...);
  visit("JoyPauseRequest", states.JoyPauseRequest...);
  visit("NetworkGameActive", states.NetworkGameActive...);
  visit("GuideAlwaysP1", states.GuideAlwaysP1...);
  visit("GuideAlwaysP2", states.GuideAlwaysP2...);
  visit("AnyInput", states.AnyInput...);
  visit("ScanKeysRequest", states.ScanKeysRequest...);
  visit("IgnorePauseKeyUp", states.IgnorePauseKeyUp...);
  visit("EscapeLeavesWait", states.EscapeLeavesWait...);
  visit("EnterHeld", states.EnterHeld...);
  visit("Clicks", states.Clicks...);
  visit("ClickX", states.ClickX...);
  visit("ClickY", states.ClickY...);
  visit("RightClicks", states.RightClicks...);
  visit("RightClickX", states.RightClickX...);
  visit("RightClickY", states.RightClickY...);
  visit("WheelSteps", states.WheelSteps...);
  visit("TypedRing", states.TypedRing...);
  visit("TypedCount", states.TypedCount...);
  visit("TypedCode.characters", states.TypedCode.characters...);
  visit("TypedCode.count", states.TypedCode.count...);
  visit("OwnMapsOn", states.OwnMapsOn...);
}

// Puts ShellState back to its start-up state (tests).
void ResetShellState();

// Sets the screen name the harness trace reports.
void SetScreenName(const char* name);
// Texts that mark places worth a breakpoint; silent in every build.
void DebugTrace(const char* text);
