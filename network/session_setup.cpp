// Obtaining the session: from the lobby settings a launcher left in the
// environment, or through the three dialogs; then this copy's player, the
// receive thread, and which copy is the parent.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/frame_service.h"
#include "network/lobby_settings.h"
#include "network/net_state.h"
#include "network/network.h"
#include "network/session_dialogs.h"
#include "network/session_setup.h"
#include "platform/clock.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t ResultOk = 0;
constexpr int32_t ErrorInvalidParams = static_cast<int32_t>(0x80070057u);
constexpr int32_t ErrorNotLobbied = static_cast<int32_t>(0x8877042Eu);
constexpr int32_t ErrorConnection = static_cast<int32_t>(0x8877015Eu);
constexpr int32_t ErrorGeneric = static_cast<int32_t>(0x80004005u);
// The create launch waits this long for the joining copy, in slices that
// keep the window served.
constexpr int32_t LobbyWaitSlices = 160;
constexpr int32_t LobbyWaitSliceMs = 100;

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

// The joining copy may be started before the hosting one listens.
std::unique_ptr<plat::net::Session> JoinWithin(const plat::net::Address& address, plat::net::OpenError& error) {
  for (int32_t slice = 0; slice < LobbyWaitSlices; ++slice) {
    auto session = plat::net::DefaultProvider().join(address, GameIdentity, error);
    // Refused or unanswered: the host may not be listening yet.
    const bool notYet = error == plat::net::OpenError::CannotConnect || error == plat::net::OpenError::NoAnswer;
    if (session || !notYet) return session;
    PumpMessages();
    plat::SleepRealTime(LobbyWaitSliceMs);
  }
  return nullptr;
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
  if (settings.flags == ConnectCreateSession) {
    NetworkSession.directPlay = plat::net::DefaultProvider().host(settings.address, GameIdentity, "lobby", error);
    if (NetworkSession.directPlay) {
      DebugTrace("waiting");
      for (int32_t slice = 0; slice < LobbyWaitSlices; ++slice) {
        if (NetworkSession.directPlay->WaitForPeer(LobbyWaitSliceMs)) break;
        PumpMessages();
      }
      DebugTrace("After wait");
    }
  } else {
    NetworkSession.directPlay = JoinWithin(settings.address, error);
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
    NetworkSession.directPlay = provider.join(chosen.address, GameIdentity, error);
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
