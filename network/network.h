// Network play: session set-up, lockstep exchange, network two-player mode.
//
// session_setup.cpp: obtaining the session.
// network_vs_mode.cpp: the network two-player mode.
// net_pause.cpp: the pause messages.
// net_waits.cpp: the service in a pause.
// net_state.cpp: the key buffers' reset and closing the session.
#pragma once
#include <cstdint>

// Obtains the session (lobby settings or dialogs); nonzero on success.
int32_t InitNetworkPlay();
void NetworkVsMode();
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
// Leaves the session, if there is one.
void CloseNetworkSession();
// Which copy of the session this one is: "parent" (its random table and its
// player's field lead), "child", or "none" while there is no session.
const char* NetworkRole();
