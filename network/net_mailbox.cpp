/*
 * A receive thread blocks on the session and appends what comes to a locked queue, which the main
 * thread empties through Take.
 */
#include "network/net_mailbox.h"

#include <chrono>

void NetMailbox::Start(plat::net::Session& session) {
  Stop();
  session_ = &session;
  thread_ = std::thread(&NetMailbox::Run, this, &session);
}

void NetMailbox::Stop() {
  if (!thread_.joinable()) return;
  // Close must come before join: the thread sits in Receive and leaves its loop only when that
  // returns false.
  session_->Close();
  thread_.join();
  session_ = nullptr;
}

void NetMailbox::Run(plat::net::Session* session) {
  plat::net::Received message;
  while (session->Receive(message, -1)) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
    filed_.notify_all();
  }
}

bool NetMailbox::Take(plat::net::Received& out) {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

bool NetMailbox::WaitForMail(int32_t ms) {
  std::unique_lock lock(mutex_);
  // The predicate also sees mail filed before the wait began.
  return filed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !queue_.empty(); });
}

void NetMailbox::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}
