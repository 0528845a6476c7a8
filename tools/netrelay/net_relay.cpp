// tidepop_netrelay LISTEN_PORT TARGET_PORT DELAY_MS JITTER_MS [SECONDS]
//
// Listens on 127.0.0.1:LISTEN_PORT and relays each connection to
// 127.0.0.1:TARGET_PORT, holding every chunk of bytes DELAY_MS (plus or minus
// up to JITTER_MS, drawn anew per chunk) in each direction while keeping
// their order, as a slow line would. Ends after SECONDS (default 120).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk {
  Clock::time_point due;
  std::vector<char> bytes;
};

// One direction: a reader files chunks with their due time, a writer sends
// each when due. Later chunks are never due before earlier ones.
class Direction {
 public:
  Direction(int from, int to, int delayMs, int jitterMs, unsigned seed)
      : from_(from), to_(to), delay_(delayMs), jitter_(jitterMs), random_(seed) {}

  // Reads on the calling thread while a second thread does the delayed sending, so a waiting chunk
  // does not hold up the next read.
  void Run() {
    std::thread writer([this] { Write(); });
    char buffer[4096];
    for (;;) {
      const ssize_t got = recv(from_, buffer, sizeof buffer, 0);
      std::lock_guard lock(mutex_);
      // Zero is the peer's orderly end and a negative value an error; both end the reading and
      // wake the writer to finish.
      if (got <= 0) {
        done_ = true;
        filed_.notify_all();
        break;
      }
      std::uniform_int_distribution<int> jitter(-jitter_, jitter_);
      auto due = Clock::now() + std::chrono::milliseconds(delay_ + jitter(random_));
      // With delay 100 and jitter 20, a chunk read at 0 may be due at 120 and one read at 5 at 85;
      // the second is then raised to 120. If the first has already left the queue, the single
      // writer still sends it first.
      if (!queue_.empty() && due < queue_.back().due) due = queue_.back().due;
      queue_.push_back({due, std::vector<char>(buffer, buffer + got)});
      filed_.notify_all();
    }
    // The join lets the queued bytes go out before the end of the stream is passed on. Only the
    // sending side is shut down, so the other direction can continue.
    writer.join();
    shutdown(to_, SHUT_WR);
  }

 private:
  void Write() {
    for (;;) {
      std::unique_lock lock(mutex_);
      filed_.wait(lock, [this] { return done_ || !queue_.empty(); });
      // The wait ends with an empty queue only when done_ is set, so chunks still queued at the
      // end are sent first.
      if (queue_.empty()) return;
      Chunk chunk = std::move(queue_.front());
      queue_.pop_front();
      // Released before the sleep, or the reader could not file new chunks during the delay.
      lock.unlock();
      std::this_thread::sleep_until(chunk.due);
      size_t sent = 0;
      while (sent < chunk.bytes.size()) {
        // send may take only part of the chunk, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a signal that would end the whole relay.
        const ssize_t n = send(to_, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
      }
    }
  }

  int from_, to_, delay_, jitter_;
  std::mt19937 random_;
  std::mutex mutex_;
  std::condition_variable filed_;
  std::deque<Chunk> queue_;
  bool done_ = false;
};

sockaddr_in Loopback(int port) {
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(port));
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return at;
}

// Owns client and closes it on every path, together with the target socket it opens.
void Relay(int client, int targetPort, int delayMs, int jitterMs, unsigned seed) {
  const int target = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in to = Loopback(targetPort);
  if (connect(target, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    close(client);
    close(target);
    return;
  }
  const int one = 1;
  // Keeps TCP from gathering small writes, which would add a delay beyond the one asked for.
  for (int fd : {client, target}) setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  Direction out(client, target, delayMs, jitterMs, seed), back(target, client, delayMs, jitterMs, seed + 1);
  std::thread there([&] { out.Run(); });
  back.Run();
  // Both directions use both sockets, so neither may be closed until each has finished.
  there.join();
  close(client);
  close(target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s LISTEN_PORT TARGET_PORT DELAY_MS JITTER_MS [SECONDS]\n", argv[0]);
    return 2;
  }
  const int listenPort = std::atoi(argv[1]), targetPort = std::atoi(argv[2]);
  const int delayMs = std::atoi(argv[3]), jitterMs = std::atoi(argv[4]);
  const int seconds = argc > 5 ? std::atoi(argv[5]) : 120;
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  const int one = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  const sockaddr_in at = Loopback(listenPort);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 || listen(listener, 4) != 0) {
    std::perror("tidepop_netrelay: listen");
    return 1;
  }
  // The time limit holds even when nobody connects.
  std::thread([seconds] {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // Ends the process at once without running destructors, as relay threads may still be at work.
    std::_Exit(0);
  }).detach();
  unsigned seed = 1;
  for (;;) {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    // Each connection takes two seeds, one per direction: the first gets 3 and 4, the next 5 and
    // 6.
    std::thread(Relay, client, targetPort, delayMs, jitterMs, seed += 2).detach();
  }
}
