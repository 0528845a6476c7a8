/*
 * Moves messages from a blocking receive thread into a queue that the main thread empties from the
 * front. The mutex guards the queue and its byte count, which change together so that the bounds
 * hold.
 */
#include "network/net_mailbox.h"

#include <chrono>

#include "platform/net/net_wire.h"

void NetMailbox::Start(plat::net::Session& session) {
  Stop();
  Clear();
  plat::net::RestartPeerRefusalLog();
  session_ = &session;
  thread_ = std::thread(&NetMailbox::Run, this, &session);
}

// Mail already filed stays and can still be taken until Clear or the next Start.
void NetMailbox::Stop() {
  if (!thread_.joinable()) return;
  // The close comes before the join because Receive waits without a time limit and the thread
  // would otherwise not end.
  session_->Close();
  thread_.join();
  session_ = nullptr;
  plat::net::RestartPeerRefusalLog();
}

bool NetMailbox::Fits(const plat::net::Received& message) const {
  return queue_.size() < MaxWaitingMessages && waitingBytes_ + message.bytes.size() <= MaxWaitingBytes;
}

void NetMailbox::Run(plat::net::Session* session) {
  plat::net::Received message;
  while (session->Receive(message, -1)) {
    std::lock_guard lock(mutex_);
    if (!Fits(message)) {
      queue_.clear();
      queue_.push_back({0, 0, plat::net::wire::Notice(NoticeSentTooMuch, 0)});
      waitingBytes_ = queue_.back().bytes.size();
      filed_.notify_all();
      break;
    }
    // Counted before the move, which may leave the message's bytes empty.
    waitingBytes_ += message.bytes.size();
    queue_.push_back(std::move(message));
    filed_.notify_all();
  }
  // Dropped, or ended from outside: either way nothing more is read.
  session->Close();
}

bool NetMailbox::Take(plat::net::Received& out) {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  queue_.pop_front();
  // The bytes now belong to out, so their size is read there.
  waitingBytes_ -= out.bytes.size();
  return true;
}

bool NetMailbox::WaitForMail(int32_t ms) {
  std::unique_lock lock(mutex_);
  return filed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !queue_.empty(); });
}

void NetMailbox::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  waitingBytes_ = 0;
}

size_t NetMailbox::Waiting() {
  std::lock_guard lock(mutex_);
  return queue_.size();
}
