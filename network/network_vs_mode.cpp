// The two-player game between two copies: each shows its own player on the
// left, both play both fields on the same two commands per frame, the
// parent's player's field updated first, and every round starts from the
// parent's random table.
#include <algorithm>
#include <cstddef>  // before the display headers, which use size_t
#include <cstdio>
#include <vector>

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "frame/input_tape.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/two_field_round.h"
#include "modes/two_player_overlay.h"
#include "network/lockstep.h"
#include "network/mirror_check.h"
#include "network/net_handshakes.h"
#include "network/net_state.h"
#include "network/network.h"
#include "network/peer_wait.h"
#include "picture_names.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/field_state_codes.h"
#include "state/game_mode_codes.h"
#include "state/menu_event_codes.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t ModePictures[3][2] = {{479, 694}, {695, 737}, {832, 842}};
constexpr int16_t PeerCharacter = 1;
constexpr int32_t LossDelay = 100;
constexpr int16_t NetworkMatchPoint = 2, NetworkLevel = 2, NetworkCourse = 2, TwoPeopleMode = GameMode::TwoPeople;
// The harness's autoplay plays this copy's player, as in two-player play.
constexpr int16_t AutoplaySkill = 6, AutoplayRound = 4;
// The child looks this long for the parent's player among the session's.
constexpr int32_t FindPeerMs = 2000, FindPeerSliceMs = 50;

constexpr int16_t NextRound = RoundEnd::Decided, ContinuedHere = RoundEnd::PlayOn,
                  ContinuedThere = RoundEnd::PeerContinued;

uint32_t Deadline = 0;

void TimeBonusAtWinner(int16_t winner) {
  if (winner != 0) return;
  PlayerStateRecord& p = PlayerState[0];
  const int32_t bonus = 50000 - (p.StartTick - 300) * 20;
  p.TimeBonus = bonus > 50000 ? 50000 : bonus;
}

void NetworkLoss(int16_t loser) { TwoFieldLoss(loser, LossDelay, LossDelay, TimeBonusAtWinner); }

// A key travels as one byte, where the computer's quick turns (negative)
// mean nothing; they go as the angle they turn to.
int16_t TravellingCommand(int16_t command) {
  const int16_t angle = PlayerState[0].Angle;
  if (command == Command::TwoStepsLeft) return static_cast<int16_t>(Command::SetAngle + std::min(angle + 2, 61));
  if (command == Command::TwoStepsRight) return static_cast<int16_t>(Command::SetAngle + std::max(angle - 2, 1));
  return command;
}

bool CountdownOn() {
  for (const PlayerStateRecord& side : PlayerState)
    if (side.ContinueEnd != 0 && side.RoundEndFrame == 0) return true;
  return false;
}

// The frame's wait: this copy's command is scanned (or chosen by the
// computer), filtered, aimed and sent before the frame period runs out.
bool ExchangeWait(uint32_t deadline) {
  PlayerState[0].InputOpen = 1;
  PlayerState[1].InputOpen = 1;
  if (ServiceFrame(1)) FilterLocalFire();
  if (PlayersLeft()) return false;
  ApplyPointerAim(0);
  if (AutoplayP1 != 0) {
    if (CountdownOn()) {
      PlayerState[0].Command = Command::Fire;
    } else {
      CpuCommandFor(0, AutoplaySkill, AutoplayRound);
      PlayerState[0].Command = TravellingCommand(PlayerState[0].Command);
    }
  }
  const int16_t local = PlayerState[0].Command;
  NoteOwnMirror(PlayerState[0].FrameCount, MirrorHash(), Lockstep.keys.localValue & 0xFF,
                Lockstep.keys.peerValue & 0xFF);
  SendLocalKeys(local);
  while (FrameTicks() < deadline) {
    NetworkRest();
    if (!HeedPeer()) return false;
    ServiceFrame(0);
    if (PlayersLeft()) return false;
  }
  PlayerState[0].Command = local;
  return true;
}

bool StillPlaying = true;

// After the wait and the cooldowns: the next frame's two commands. The
// peer's continue ends the round here, and so does the end of network play.
void TakeKeys() {
  switch (TakeNextFrameKeys()) {
    case KeyWait::Taken:
      ApplyTakenKeys();
      return;
    case KeyWait::PeerContinued:
      StopMusic();
      PlaySoundEffect(Effect::Confirm);
      RoundResult = ContinuedThere;
      RoundOver = 1;
      return;
    case KeyWait::Ended:
      StillPlaying = false;
      RoundOver = 1;
      return;
  }
}

TwoFieldRoundPlan RoundPlan() {
  TwoFieldRoundPlan plan;
  // Each copy reads its own options, and a handicap would scale the same
  // attack differently on the two machines: network rounds play without.
  plan.handicap = false;
  plan.idleX = 144;
  plan.idleY = 184;
  plan.loss = NetworkLoss;
  plan.overlay = TwoPlayerOverlay;
  plan.filteredSides = 0;
  plan.aimedSides = 0;
  plan.wait = ExchangeWait;
  plan.commands = TakeKeys;
  plan.firstSide = NetworkSession.isParent ? 0 : 1;
  return plan;
}

void ShowWaitingFrame() {
  RestoreBackground();
  PlayerState[0].FrameCount += 1;
  CharacterIdleAnimation(144, 96);
  PresentFrame();
}

// The rest of a waiting frame, ended early when the child's player
// appears; false when the players left while waiting.
bool PaceWaitingFrame() {
  NetworkIdle();
  while (FrameTicks() < Deadline && !ShellState.NetworkGameActive) {
    NetworkRest();
    ServiceFrame(0);
    if (PlayersLeft()) return false;
  }
  Deadline += FramePeriod;
  return true;
}

// A copy has connected (its player may still be on its way): the session's
// answer, taken through the recording's tape.
bool PeerConnected() {
  return TapeMachineWord(TapeWord::PeerConnected, [] {
           return uint32_t{NetworkSession.directPlay && NetworkSession.directPlay->WaitForPeer(0)};
         }) != 0;
}

// The session's players, taken the same way: identifiers, four bytes each.
std::vector<uint32_t> SessionPlayers() {
  std::vector<uint8_t> bytes;
  TapeArrival(TapeBlob::SessionPlayers, bytes, [](std::vector<uint8_t>& taken) {
    taken.clear();
    if (NetworkSession.directPlay) {
      for (const uint32_t id : NetworkSession.directPlay->Players()) {
        for (int shift = 0; shift < 32; shift += 8) taken.push_back(static_cast<uint8_t>(id >> shift));
      }
    }
    return true;
  });
  std::vector<uint32_t> players;
  for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    players.push_back(uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
                      uint32_t{bytes[at + 3]} << 24);
  }
  return players;
}

void OpenMode() {
  ShellStateRecord& s = ShellState;
  s.PauseAllowed = 1;
  s.StartKeyActive = 0;
  PlaySoundEffect(Effect::GameStarts);
  ShowNowLoading();
  for (const auto& range : ModePictures) LoadPictureRange(range[0], range[1]);
  LoadCharacter(PeerCharacter);
  LoadPicture(Pictures::SelectionTileOrbtide);
  TilePicture(Pictures::SelectionTileOrbtide);
  FreePicture(Pictures::SelectionTileOrbtide);
  DrawText8Centered(160, 80, "NETWORK PLAY");
  DrawText8Centered(160, 160, "PLEASE WAIT");
  CreateScene(plat::Rect{0, 0, 320, 240});
  CaptureScene();
  PlayerState[0].FieldState = FieldState::Normal;
  PlayerState[1].FieldState = FieldState::Normal;
  PlayerState[0].FrameCount = 0;
  PlayMusic(Music::NetworkWaiting, 1);
  s.GameStartEnabled = 0;
  s.ReturnToDemoEnabled = 1;
  s.AttractActive = 0;
  MenuFlagsChanged();
  Deadline = FrameTicks() + FramePeriod;
  s.NetworkGameActive = 0;
  SetScreenName("network");
}

void CloseMode() {
  StopMusic();
  CloseNetworkSession();
  ReleaseScene();
  for (const auto& range : ModePictures) FreePictureRange(range[0], range[1]);
  UnloadCharacter(PeerCharacter);
}

// The parent waits for the child's player; the child looks for the parent's.
bool FindPeer() {
  if (NetworkSession.isParent) {
    // Until a copy connects the screen waits as long as the player likes;
    // once one has, its player must follow like any answer.
    // The screen shows at least once, however soon the child is there.
    ShowWaitingFrame();
    PeerWait wait;
    while (!ShellState.NetworkGameActive) {
      if (!PeerConnected()) {
        wait.Answered();
        if (!PaceWaitingFrame() || !HeedPeer()) return false;
        ShowWaitingFrame();
      } else if (!wait.Pass()) {
        return false;
      }
    }
    return true;
  }
  ShowWaitingFrame();
  for (int32_t waited = 0; NetworkSession.directPlay && waited < FindPeerMs; waited += FindPeerSliceMs) {
    for (const uint32_t id : SessionPlayers()) {
      if (id == NetworkSession.localPlayer) continue;
      NetworkSession.peerPlayer = id;
      ShellState.NetworkGameActive = 1;
      return true;
    }
    WaitForNetworkMail(FindPeerSliceMs);
    FileNetworkMail();
    if (!HeedPeer()) return false;
  }
  ShowNetworkMessage("faild to find other player.");
  return false;
}

void SetUpGame() {
  RoundNumber = 0;
  ShellState.GameMode = TwoPeopleMode;
  ShellState.CourseChoice = NetworkCourse;
  MatchPointTarget = NetworkMatchPoint;
  Level = NetworkLevel;
  for (int16_t side = 0; side < 2; ++side) {
    PlayerState[side].Score = 0;
    PlayerState[side].Character = side;
    PlayerState[side].MatchesWon = 0;
  }
}

// One round from the table exchange to its last frame; false when left.
bool PlayRound(bool matchStart) {
  RoundNumber = static_cast<int16_t>(RoundNumber + 1);
  FillRandomTable();
  if (!ExchangeTableAndStart(matchStart)) return false;
  TwoPlayerOverlayState = TwoPlayerOverlayRecord{};
  SetScreenName("netvs");
  LoadVsMap();
  StartLockstep();
  RoundOver = 0;
  PlayMusic(Music::TwoPlayerRound, 1);
  if (!LockstepPreRoll()) return false;
  DebugTrace("exit head wait");
  ApplyTakenKeys();
  StillPlaying = true;
  if (!PlayTwoFieldRound(RoundPlan()) || !StillPlaying) return false;
  DebugTrace("exit loop");
  return true;
}

// Rounds and matches until the countdown runs out; false when left.
bool PlayMatches() {
  for (;;) {
    DebugTrace("begin stage");
    ShellState.PauseAllowed = 1;
    ShellState.StartKeyActive = 0;
    for (PlayerStateRecord& side : PlayerState) side.RoundsWon = 0;
    bool matchStart = true;
    do {
      if (!PlayRound(matchStart)) return false;
      matchStart = false;
    } while (RoundResult == NextRound);
    if (RoundResult == ContinuedHere) {
      DebugTrace("Conti Game");
      SendNetSignal(NetKind::Conti);
    } else if (RoundResult == ContinuedThere) {
      DebugTrace("Conti from other ");
    } else {
      return true;
    }
  }
}

}  // namespace

void OpenNetworkMode() {
  OpenMode();
  Lockstep = LockstepRecord{};
}

void PlayNetworkMatch() {
  if (!FindPeer() || !ExchangeGreeting()) return;
  SendOwnRecordingName();
  SetUpGame();
  if (PlayMatches()) {
    GameOverScene();
    SetScreenName("network");
    ExchangeEnd();
  }
}

void CloseNetworkMode() { CloseMode(); }

void NetworkVsMode() {
  OpenNetworkMode();
  PlayNetworkMatch();
  CloseNetworkMode();
}

uint32_t& NetworkWaitingDeadline() { return Deadline; }
