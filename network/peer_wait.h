// The waits on the peer, and what they make of what the peer's messages
// said. Every wait that needs something of the peer (its player, its
// greeting, the table and the start, a frame's keys, the closing "end") runs
// in passes of a PeerWait: after a second without what it waits for, the
// frozen picture shows "WAITING FOR THE OTHER PLAYER" with the seconds
// waited (Escape then leaves); after twenty the wait gives up. A peer that
// has gone ends every wait at once.
#pragma once
#include <cstdint>

#include "platform/surface.h"

// How long a wait goes before the notice shows, and before it gives up, in
// real milliseconds (what the peer lives by, headless too). Messages that
// are not what the wait needs do not count.
constexpr uint32_t PeerNoticeMs = 1000;
constexpr uint32_t PeerSilenceMs = 20000;

// Acts on what the peer's messages said (main thread): the peer gone (its
// message, then the orderly exit), its pause (this copy pauses with it, the
// short form), the two games found apart (the match ends on both copies with
// the message and the report). False when network play cannot go on.
bool HeedPeer();

// Why the last wait that failed ended: the players left by the menu or by
// Escape, or the session is over (the peer gone, silent, refused, or the
// games apart).
enum class PeerWaitEnd { Answered, PlayersLeft, SessionOver };
PeerWaitEnd LastPeerWaitEnd();

class PeerWait {
 public:
  PeerWait();
  ~PeerWait();
  PeerWait(const PeerWait&) = delete;
  PeerWait& operator=(const PeerWait&) = delete;

  // One pass: sleeps until mail arrives (a moment in a window, at most a
  // frame period headless), files and heeds it, serves the window, and
  // keeps the notice up to date. False when the wait must end without its
  // answer.
  bool Pass();
  // The wait got what it waited for so far: the silence clock starts again.
  void Answered();
  // Milliseconds since the wait began or was last answered.
  uint32_t Waited() const;

 private:
  void ShowNotice(uint32_t seconds);
  // The frozen picture back, without the notice.
  void HideNotice();

  uint32_t since_ = 0;
  int32_t shownSeconds_ = -1;
  plat::Surface frozen_;
  const char* screen_ = nullptr;
};

// The player's own way out of a wait: "Return to Demonstration", or Escape
// while the notice shows.
bool PlayersLeft();
