// The receive thread: it waits on the session and files every message and
// notice, in arrival order, for the main thread to take. It touches nothing
// else, so the game's state, sound and music stay the main thread's alone.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net_session.h"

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

 private:
  void Run(plat::net::Session* session);

  std::thread thread_;
  plat::net::Session* session_ = nullptr;
  std::mutex mutex_;
  std::condition_variable filed_;
  std::deque<plat::net::Received> queue_;
};
