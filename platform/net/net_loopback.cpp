// Two sessions joined inside the process: what one sends, the other receives,
// with the same notices a TCP session gives.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace plat::net {
namespace {

struct Link {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<Received> inbox[2];
  uint32_t player[2] = {0, 0};
  bool open[2] = {true, true};
};

class LoopbackSession final : public Session {
 public:
  LoopbackSession(std::shared_ptr<Link> link, int side) : link_(std::move(link)), side_(side) {}
  ~LoopbackSession() override { Close(); }

  uint32_t CreatePlayer() override {
    std::lock_guard lock(link_->mutex);
    uint32_t& mine = link_->player[side_];
    if (mine == 0) {
      mine = 0x10u + static_cast<uint32_t>(side_);
      if (link_->open[1 - side_]) link_->inbox[1 - side_].push_back({0, 0, wire::Notice(NoticePlayerCreated, mine)});
      link_->arrived.notify_all();
    }
    return mine;
  }

  std::vector<uint32_t> Players() override {
    std::lock_guard lock(link_->mutex);
    std::vector<uint32_t> players;
    for (int side : {side_, 1 - side_}) {
      if (link_->player[side] != 0 && link_->open[side]) players.push_back(link_->player[side]);
    }
    return players;
  }

  SendError Send(uint32_t from, uint32_t to, const uint8_t* image, size_t size) override {
    if (size > MaxMessageSize) return SendError::TooBig;
    std::lock_guard lock(link_->mutex);
    const int peer = 1 - side_;
    if (!link_->open[side_] || !link_->open[peer]) return SendError::NotConnected;
    if (to == 0 || to != link_->player[peer]) return SendError::NoSuchPlayer;
    link_->inbox[peer].push_back({from, to, std::vector<uint8_t>(image, image + size)});
    link_->arrived.notify_all();
    return SendError::None;
  }

  bool Receive(Received& out, int32_t timeoutMs) override {
    std::unique_lock lock(link_->mutex);
    auto ready = [&] { return !link_->open[side_] || !link_->inbox[side_].empty(); };
    if (timeoutMs < 0) {
      link_->arrived.wait(lock, ready);
    } else {
      link_->arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    }
    if (!link_->open[side_] || link_->inbox[side_].empty()) return false;
    out = std::move(link_->inbox[side_].front());
    link_->inbox[side_].pop_front();
    return true;
  }

  bool WaitForPeer(int32_t) override {
    std::lock_guard lock(link_->mutex);
    return link_->open[1 - side_];
  }

  void Close() override {
    std::lock_guard lock(link_->mutex);
    if (!link_->open[side_]) return;
    link_->open[side_] = false;
    const int peer = 1 - side_;
    if (link_->open[peer] && link_->player[side_] != 0) {
      link_->inbox[peer].push_back({0, 0, wire::Notice(NoticePlayerDestroyed, link_->player[side_])});
    }
    link_->arrived.notify_all();
  }

 private:
  std::shared_ptr<Link> link_;
  int side_;
};

}  // namespace

std::pair<std::unique_ptr<Session>, std::unique_ptr<Session>> MakeLoopbackPair() {
  auto link = std::make_shared<Link>();
  return {std::make_unique<LoopbackSession>(link, 0), std::make_unique<LoopbackSession>(link, 1)};
}

}  // namespace plat::net
