// The receive thread: it waits on the session and files every message and
// notice, in arrival order, for the main thread to take. It touches nothing
// else, so the game's state, sound and music stay the main thread's alone.
//
// What waits to be taken is bounded, in messages and in bytes: a peer that
// sends faster than the game takes (a flood) is dropped. Everything waiting
// is then forgotten, the session is closed, and the one thing left to take
// is the notice NoticeSentTooMuch, on which the game says
// "The other copy sent too much.".
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net_session.h"

// Far beyond what the game leaves waiting: a peer paused for twenty minutes
// while this copy sits in a box files some 15,000 pause steps.
constexpr size_t MaxWaitingMessages = 16384;
constexpr size_t MaxWaitingBytes = 1024 * 1024;
// A system notice of the mail box's own (sender 0, in the session's notice
// image): the peer was dropped for sending too much.
constexpr uint32_t NoticeSentTooMuch = 0x7001;

class NetMailbox {
 public:
  NetMailbox() = default;
  NetMailbox(const NetMailbox&) = delete;
  NetMailbox& operator=(const NetMailbox&) = delete;
  ~NetMailbox() { Stop(); }

  // Starts the receive thread on the session (which must outlive Stop).
  void Start(plat::net::Session& session);
  // Closes the session, which ends the thread, and waits for it.
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // The oldest filed message; false when none is waiting.
  bool Take(plat::net::Received& out);
  // Waits up to ms in real time for something to take.
  bool WaitForMail(int32_t ms);
  // Forgets whatever was filed and not taken.
  void Clear();
  // How many messages wait to be taken.
  size_t Waiting();

 private:
  void Run(plat::net::Session* session);
  // Under mutex_: true when the message fits under the bounds.
  bool Fits(const plat::net::Received& message) const;

  std::thread thread_;
  plat::net::Session* session_ = nullptr;
  std::mutex mutex_;
  std::condition_variable filed_;
  std::deque<plat::net::Received> queue_;
  size_t waitingBytes_ = 0;
};
