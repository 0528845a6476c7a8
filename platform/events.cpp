// The message queue. The audio thread posts the music-finished notice, so the
// queue is guarded; keyboard and pointer are read on the main thread only.
#include "platform/events.h"

#include <deque>
#include <mutex>

#include "platform/core/backend_impl.h"
#include "platform/music.h"

namespace plat {
namespace {

// Never destroyed: the audio thread may still post while the process exits.
struct Queue {
  std::mutex mutex;
  std::deque<Message> messages;
};
Queue* const theQueue = new Queue;
std::mutex& queueMutex = theQueue->mutex;
std::deque<Message>& queue = theQueue->messages;

}  // namespace

namespace detail {

void ClearMessages() {
  const std::lock_guard<std::mutex> lock(queueMutex);
  queue.clear();
}

}  // namespace detail

void PostMessage(const Message& message) {
  const std::lock_guard<std::mutex> lock(queueMutex);
  queue.push_back(message);
}

bool PollMessage(Message& out) {
  detail::Active().GatherEvents();
  ServiceMusic();
  const std::lock_guard<std::mutex> lock(queueMutex);
  if (queue.empty()) return false;
  out = queue.front();
  queue.pop_front();
  return true;
}

bool MessageWaiting() {
  detail::Active().GatherEvents();
  ServiceMusic();
  const std::lock_guard<std::mutex> lock(queueMutex);
  return !queue.empty();
}

bool CloseWaiting() {
  detail::Active().GatherEvents();
  const std::lock_guard<std::mutex> lock(queueMutex);
  for (const Message& message : queue) {
    if (message.type == MessageType::Close || message.type == MessageType::Quit) return true;
  }
  return false;
}

void GetKeyboardState(uint8_t state[256]) {
  detail::Active().GatherEvents();
  detail::Active().FillKeyboard(state);
}

void GetPointerOnDisplay(int32_t& x, int32_t& y, bool& leftHeld) {
  detail::Active().GatherEvents();
  detail::Active().PointerOnDisplay(x, y, leftHeld);
}

void GetPointer(int32_t& x, int32_t& y) {
  bool leftHeld = false;
  GetPointerOnDisplay(x, y, leftHeld);
  x = detail::DisplayToScreen(x);
  y = detail::DisplayToScreen(y);
}

void SuppressImeWindow() {}

}  // namespace plat
