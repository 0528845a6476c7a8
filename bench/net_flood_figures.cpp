// What a flooding peer costs a hosting copy: a process of its own joins over
// loopback TCP and sends ten million frames as fast as the line takes them,
// while this copy runs frames of 80 ms, taking its mail between them as the
// game's waits do and checking every message as the game does. Prints, per
// kind of flood, how long it lasted, how late the copy's frames came (the
// delay per second of flood, against one frame period), whether the peer was
// dropped, and how far the process's memory grew (against the bound of what
// may wait for the game).
//   tidepop_netflood [frames per flood, default 10000000]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "network/net_mailbox.h"
#include "network/net_messages.h"
#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace wire = plat::net::wire;

const plat::net::Identity Game{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11,
                               0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
constexpr auto FramePeriod = std::chrono::milliseconds(80);
constexpr double DelayTargetMs = 80;  // per second of flood
// The reader's and the session's share of the bound: one read of the peer
// (16 KiB) and the frames it can hold, each a record of the session.
constexpr size_t PeerReadLimit = 16 * 1024;
constexpr size_t AllocationOverhead = 32;

struct Flood {
  const char* what;
  uint8_t type;
  std::vector<uint8_t> body;
  uint64_t perSecond = 0;   // 0: as fast as the line takes them
  uint64_t countShare = 1;  // of the frames asked for, 1 in this many
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return -1;
}

// Forgets the highest resident size so far: VmHWM starts again from now.
void ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

[[noreturn]] void Leave(int report, uint64_t sent) {
  if (write(report, &sent, sizeof sent) != sizeof sent) _exit(1);
  _exit(0);
}

// The flooding peer: greets, names its player, then sends `count` frames in
// large writes (paced, for a paced flood) until they are all sent or the
// copy drops it; writes how many it sent to `report`.
[[noreturn]] void RunFlooder(uint16_t port, const Flood& flood, uint64_t count, int report) {
  signal(SIGPIPE, SIG_IGN);
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) _exit(1);
  std::vector<uint8_t> start = wire::MakeFrame(wire::Hello, Game.data(), Game.size());
  std::vector<uint8_t> id;
  wire::PutWord(id, 0x77);
  const auto player = wire::MakeFrame(wire::Player, id.data(), id.size());
  start.insert(start.end(), player.begin(), player.end());
  if (send(fd, start.data(), start.size(), 0) != static_cast<ssize_t>(start.size())) _exit(1);
  const auto one = wire::MakeFrame(flood.type, flood.body.data(), flood.body.size());
  const uint64_t perWrite = flood.perSecond ? std::max<uint64_t>(flood.perSecond / 1000, 1) : 8192;
  std::vector<uint8_t> chunk;
  for (uint64_t n = 0; n < perWrite; ++n) chunk.insert(chunk.end(), one.begin(), one.end());
  const auto began = Clock::now();
  uint64_t sent = 0;
  while (sent < count) {
    if (flood.perSecond) {
      // A millisecond's worth at a time, on time.
      const auto due = began + std::chrono::microseconds(sent * 1000000 / flood.perSecond);
      while (Clock::now() < due) usleep(200);
    }
    const uint64_t frames = std::min(perWrite, count - sent);
    const size_t bytes = frames * one.size();
    size_t done = 0;
    while (done < bytes) {
      const ssize_t put = send(fd, chunk.data() + done, bytes - done, 0);
      if (put <= 0) Leave(report, sent);  // dropped
      done += static_cast<size_t>(put);
    }
    sent += frames;
  }
  // Stays until the copy has read it all, then leaves.
  shutdown(fd, SHUT_WR);
  char byte;
  while (recv(fd, &byte, 1, 0) > 0) {}
  Leave(report, sent);
}

struct Figures {
  double floodSeconds = 0;
  double lateMs = 0, worstLateMs = 0;
  uint64_t messages = 0, sent = 0;
  bool dropped = false, ended = false;  // by the copy; or the peer left
  long rssGrowthKb = 0;
};

Figures RunFlood(const Flood& flood, uint64_t count) {
  Figures f;
  plat::net::OpenError error = plat::net::OpenError::None;
  auto host = plat::net::DefaultProvider().host({"127.0.0.1", 0}, Game, "flooded", error);
  if (!host) return f;
  const uint16_t port = plat::net::ListeningPort(*host);
  int report[2];
  if (pipe(report) != 0) return f;
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) RunFlooder(port, flood, count, report[1]);
  close(report[1]);
  if (!host->WaitForPeer(5000)) return f;
  const uint32_t local = host->CreatePlayer();
  NetMailbox box;
  box.Start(*host);
  const long rssBefore = StatusKb("VmRSS:");
  ResetPeakMemory();
  // Frames of the copy: between them it waits as the game waits in a
  // window, a moment at a time, taking and checking what arrived. The flood
  // begins as the peer is in and ends when the copy drops it or it leaves.
  const Clock::time_point start = Clock::now();
  Clock::time_point end{};
  auto deadline = start + FramePeriod;
  while (!f.ended && Clock::now() < start + std::chrono::seconds(120)) {
    while (Clock::now() < deadline) {
      box.WaitForMail(2);
      plat::net::Received m;
      while (box.Take(m)) {
        if (m.from == 0) {
          const uint32_t notice = m.bytes.size() >= 4 ? wire::GetWord(m.bytes.data()) : 0;
          f.dropped = f.dropped || notice == NoticeSentTooMuch;
          if (notice == plat::net::NoticePlayerDestroyed || notice == NoticeSentTooMuch) {
            f.ended = true;
            end = Clock::now();
          }
          continue;
        }
        if (m.to != local) continue;
        ++f.messages;
        NetMessage checked;
        const char* reason = "";
        if (CheckNetMessage(m.bytes.data(), m.bytes.size(), 1, checked, reason) != NetCheck::Accepted) {
          plat::net::LogPeerRefusal(std::string("dropped a message (") + reason + ")");
        }
      }
    }
    const double late = Ms(Clock::now() - deadline);
    f.lateMs += late;
    f.worstLateMs = std::max(f.worstLateMs, late);
    deadline += FramePeriod;
  }
  f.floodSeconds = std::chrono::duration<double>((f.ended ? end : Clock::now()) - start).count();
  f.rssGrowthKb = StatusKb("VmHWM:") - rssBefore;
  box.Stop();
  host.reset();
  if (read(report[0], &f.sent, sizeof f.sent) != sizeof f.sent) f.sent = 0;
  close(report[0]);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
  std::vector<uint8_t> key(12, 0);
  std::memcpy(key.data(), "data", 4);
  key[9] = 1;  // frame 1, no command
  const Flood floods[] = {
      {"empty messages", wire::Message, {}},
      {"key messages", wire::Message, key},
      {"frames of no meaning", 9, {}},
      // Just under what the copy takes: it never drops the peer, and takes
      // every message between its frames.
      {"paced key messages", wire::Message, key, 500000, 10},
  };
  const double boundMb = (MaxWaitingBytes + MaxWaitingMessages * (sizeof(plat::net::Received) + AllocationOverhead) +
                          PeerReadLimit + PeerReadLimit / wire::HeaderSize * sizeof(plat::net::Received)) /
                         (1024.0 * 1024.0);
  std::printf("floods of %llu frames from a peer over loopback TCP, the copy running 80 ms frames\n",
              static_cast<unsigned long long>(count));
  std::printf("%-22s %10s %10s %9s %11s %10s %8s %11s %7s\n", "flood", "frames", "sent", "lasted s", "taken",
              "delay ms/s", "worst ms", "dropped", "MiB");
  bool met = true;
  for (const Flood& flood : floods) {
    const Figures f = RunFlood(flood, count / flood.countShare);
    // A flood shorter than a second counts as a second.
    const double perSecond = f.lateMs / std::max(f.floodSeconds, 1.0);
    const double growthMb = f.rssGrowthKb / 1024.0;
    std::printf("%-22s %10llu %10llu %9.2f %11llu %10.1f %8.1f %11s %7.1f\n", flood.what,
                static_cast<unsigned long long>(count / flood.countShare), static_cast<unsigned long long>(f.sent),
                f.floodSeconds, static_cast<unsigned long long>(f.messages), perSecond, f.worstLateMs,
                f.dropped ? "yes" : "no", growthMb);
    met = met && f.ended && perSecond <= DelayTargetMs && growthMb <= boundMb;
  }
  std::printf(
      "targets: delay at most %.0f ms per second of flood (one frame period); memory growth (MiB) within the "
      "bound of what may wait for the game, %.1f MiB%s\n",
      DelayTargetMs, boundMb, met ? ": met" : ": NOT met");
  return met ? 0 : 1;
}
