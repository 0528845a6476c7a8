// Network play: session set-up, lockstep exchange, network two-player mode.
//
// session_setup.cpp: obtaining the session.
// network_vs_mode.cpp: the network two-player mode.
// net_pause.cpp: the pause messages.
// net_waits.cpp: the service in a pause.
// net_state.cpp: the key buffers' reset and closing the session.
// net_recording.cpp: the recording's names, and the session of a replay.
#pragma once
#include <cstdint>
#include <string>

// Obtains the session (lobby settings or dialogs); nonzero on success.
int32_t InitNetworkPlay();
// The network two-player mode: opened (its screen and pictures), played
// (the peer found, the greeting, the matches, the closing), closed. A game
// recorded is recorded from its opening on.
void NetworkVsMode();
void OpenNetworkMode();
void PlayNetworkMatch();
void CloseNetworkMode();
// A recorded network game played back: the session is the tape's, which
// sends nothing and whose peer's mail comes from the recording.
void UseTapedNetworkSession();
// The file this copy's game is recorded to; the peer is told its name after
// the greeting, and the desync report names both.
void SetOwnRecordingName(const std::string& name);
const std::string& OwnRecordingName();
void SendOwnRecordingName();
// The other copy's recording, as it said (empty until it did).
std::string PeerRecordingName();
// The waiting screen's next frame (for the snapshot of a recorded game).
uint32_t& NetworkWaitingDeadline();
void ResetNetworkKeyBuffers();
// "paused": the long form when the pause key starts a pause, the short form
// once per pause step; "exitpse" when the pause ends.
void SendNetworkPaused();
void SendNetworkPauseStep();
void SendNetworkPauseEnded();
// Once per pause step: the peer's messages (the end of its pause ends this
// one, and so does the peer going); a headless copy also lets a millisecond
// of real time pass, so that two headless copies' pauses run at one pace.
void ServiceNetworkInPause();
// Leaves the session, if there is one (its figures go to the log).
void CloseNetworkSession();
// The session's figures to the log now (a run cut short: the harness).
void NoteNetworkFigures();
// Which copy of the session this one is: "parent" (its random table and its
// player's field lead), "child", or "none" while there is no session.
const char* NetworkRole();
