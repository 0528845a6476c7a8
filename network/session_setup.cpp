// Obtaining the session: from the lobby settings a launcher left in the
// environment, or through the three dialogs; then this copy's player, the
// receive thread, and which copy is the parent.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "network/lobby_settings.h"
#include "network/net_state.h"
#include "network/network.h"
#include "network/session_dialogs.h"
#include "network/session_setup.h"
#include "network/waiting_screens.h"
#include "platform/clock.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t ResultOk = 0;
constexpr int32_t ErrorInvalidParams = static_cast<int32_t>(0x80070057u);
constexpr int32_t ErrorNotLobbied = static_cast<int32_t>(0x8877042Eu);
constexpr int32_t ErrorConnection = static_cast<int32_t>(0x8877015Eu);
constexpr int32_t ErrorGeneric = static_cast<int32_t>(0x80004005u);
// A lobby launch waits this long for the other copy, on a screen that says
// so, its window served all the while.
constexpr uint32_t LobbyWaitMs = 16000;
constexpr int32_t LobbySliceMs = 50;

int32_t ErrorFor(plat::net::OpenError error) {
  switch (error) {
    case plat::net::OpenError::CannotResolve:
      return ErrorInvalidParams;
    case plat::net::OpenError::CannotConnect:
    case plat::net::OpenError::NoAnswer:
      return ErrorConnection;
    default:
      return ErrorGeneric;
  }
}

// The lobby's wait for the other copy: "WAITING FOR THE OTHER PLAYER", the
// address, the seconds left; Escape ends it as if the time were up.
class LobbyWait {
 public:
  explicit LobbyWait(std::string where) : where_(std::move(where)), until_(plat::RealTimeMs() + LobbyWaitMs) {
    ShellState.EscapeLeavesWait = 1;
    SetScreenName("lobbywait");
  }
  ~LobbyWait() { ShellState.EscapeLeavesWait = 0; }
  LobbyWait(const LobbyWait&) = delete;
  LobbyWait& operator=(const LobbyWait&) = delete;

  // Serves the window and keeps the screen up to date; false once the time
  // is up or the player pressed Escape.
  bool Serve() {
    const uint32_t now = plat::RealTimeMs();
    if (over_ || now >= until_) return false;
    const uint32_t left = (until_ - now + 999) / 1000;
    if (left != shown_) {
      shown_ = left;
      DrawLobbyWaitScreen(where_, left);
      PresentFrame();
    }
    ServiceFrame(0);
    if (ShellState.MenuEvent == MenuEvent::ReturnToDemo) {
      ShellState.MenuEvent = MenuEvent::None;
      over_ = true;
    }
    return !over_;
  }
  // The player ended the wait.
  bool Cancelled() const { return over_; }

 private:
  std::string where_;
  uint32_t until_;
  uint32_t shown_ = 0;
  bool over_ = false;
};

// The joining copy may be started before the hosting one listens: it tries
// again until the wait is over, serving the window during each attempt too.
std::unique_ptr<plat::net::Session> JoinWithin(const plat::net::Address& address, LobbyWait& wait,
                                               plat::net::OpenError& error) {
  const plat::net::JoinWatch watch = [&] { return wait.Serve(); };
  while (wait.Serve()) {
    auto session = plat::net::DefaultProvider().join(address, GameIdentity, error, watch);
    // Refused or unanswered: the host may not be listening yet.
    const bool notYet = error == plat::net::OpenError::CannotConnect || error == plat::net::OpenError::NoAnswer;
    if (session || !notYet) return session;
    for (int32_t slice = 0; slice < 2 && wait.Serve(); ++slice) plat::SleepRealTime(LobbySliceMs);
  }
  error = plat::net::OpenError::Cancelled;
  return nullptr;
}

// What the settings name after their verb, for the waiting screen.
std::string WhereText(const char* settings) {
  const std::string text(settings);
  const size_t space = text.find(' ');
  return space == std::string::npos ? text : text.substr(space + 1);
}

}  // namespace

int32_t ConnectThroughLobby() {
  DebugTrace("start connect using lobby");
  const char* text = std::getenv("TIDEPOP_LOBBY");
  if (!text || *text == '\0') {
    DebugTrace("fail GetConnectionSetting of size");
    return ErrorNotLobbied;
  }
  LobbySettings settings;
  if (!ReadLobbySettings(text, settings)) {
    std::fprintf(stderr, "tidepop: TIDEPOP_LOBBY must be \"create ADDRESS:PORT\" or \"join ADDRESS:PORT\"\n");
    return ErrorInvalidParams;
  }
  plat::net::OpenError error = plat::net::OpenError::None;
  LobbyWait wait(WhereText(text));
  if (settings.flags == ConnectCreateSession) {
    NetworkSession.directPlay = plat::net::DefaultProvider().host(settings.address, GameIdentity, "lobby", error);
    if (NetworkSession.directPlay) {
      DebugTrace("waiting");
      while (!NetworkSession.directPlay->WaitForPeer(LobbySliceMs) && wait.Serve()) {}
      DebugTrace("After wait");
      // Escape: no session, as if the lobby had given none.
      if (wait.Cancelled()) CloseNetworkSession();
    }
  } else {
    NetworkSession.directPlay = JoinWithin(settings.address, wait, error);
  }
  if (!NetworkSession.directPlay) {
    DebugTrace("As a result fail connection");
    return ErrorFor(error);
  }
  DebugTrace("success Connection");
  NetworkSession.localPlayer = NetworkSession.directPlay->CreatePlayer();
  DebugTrace("Created player");
  StartReceiveThread();
  NetworkSession.isParent = (settings.flags & ConnectJoinSession) != 0 ? 1 : 0;
  DebugTrace(NetworkSession.isParent ? "I'm oyaki" : "I'm koki");
  DebugTrace("lobby finish");
  return ResultOk;
}

void CreateLocalPlayer(const char* failureText) {
  // The id 0 means that there is no player, whether creation failed or there was no session to
  // create it in.
  NetworkSession.localPlayer = NetworkSession.directPlay ? NetworkSession.directPlay->CreatePlayer() : 0;
  if (NetworkSession.localPlayer == 0) ShowNetworkMessage(failureText);
  StartReceiveThread();
}

int32_t InitNetworkPlay() {
  if (ConnectThroughLobby() == ResultOk) return 1;
  const plat::net::Provider* provider = nullptr;
  plat::net::Address where;
  if (RunNetworkModal([&] { return RunProviderDialog(provider, where); }) != 1) return 0;
  return ChooseSession(*provider, where);
}

int32_t ChooseSession(const plat::net::Provider& provider, const plat::net::Address& where) {
  plat::net::SessionInfo chosen;
  const int32_t choice = RunNetworkModal([&] { return RunSessionListDialog(provider, where, chosen); });
  if (choice == 1) {
    plat::net::OpenError error = plat::net::OpenError::None;
    NetworkSession.directPlay = provider.join(chosen.address, GameIdentity, error, {});
    if (!NetworkSession.directPlay) {
      ShowNetworkMessage(SessionErrorName(ErrorFor(error)));
      return 0;
    }
    CreateLocalPlayer("fail child player");
    NetworkSession.isParent = 0;
    return 1;
  }
  if (choice == 2) {
    if (RunNetworkModal([&] { return RunNewSessionDialog(NetworkSession.sessionName); }) != 1) return 0;
    plat::net::OpenError error = plat::net::OpenError::None;
    NetworkSession.directPlay = provider.host({"", where.port}, GameIdentity, NetworkSession.sessionName, error);
    if (!NetworkSession.directPlay) return 0;
    CreateLocalPlayer("fail parent player");
    NetworkSession.isParent = 1;
    return 1;
  }
  return 0;
}
