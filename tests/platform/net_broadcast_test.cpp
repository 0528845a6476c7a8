// The session search across a network, not only on this machine: two
// network namespaces of the test's own on a bridge, a host in one, and the
// search's broadcast from the other. Where namespaces cannot be made (no
// rights, no iproute2) the test says so and is skipped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/net_session.h"

namespace {

using namespace plat::net;

const Identity Game{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11, 0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
constexpr const char* HostAddress = "10.77.0.1";

bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Two namespaces, the host's holding the bridge; both go when the test ends,
// and their links with them.
class TwoHosts {
 public:
  TwoHosts() : a_("tidepop-a-" + std::to_string(getpid())), b_("tidepop-b-" + std::to_string(getpid())) {
    made_ = Run("ip netns add " + a_) && Run("ip netns add " + b_);
    const std::string inA = "ip -n " + a_ + " ", inB = "ip -n " + b_ + " ";
    for (const std::string& step : {
             inA + "link add bridge0 type bridge",
             inA + "link add lan0 type veth peer name lan0 netns " + b_,
             inA + "link set lan0 master bridge0",
             inA + "addr add " + HostAddress + "/24 dev bridge0",
             inA + "link set bridge0 up",
             inA + "link set lan0 up",
             inA + "link set lo up",
             inB + "addr add 10.77.0.2/24 dev lan0",
             inB + "link set lan0 up",
             inB + "link set lo up",
             // The broadcast to every address goes out by the default route.
             inB + "route add default dev lan0",
         }) {
      made_ = made_ && Run(step);
    }
  }
  ~TwoHosts() {
    Run("ip netns del " + a_);
    Run("ip netns del " + b_);
  }
  bool Made() const { return made_; }
  const std::string& Host() const { return a_; }
  const std::string& Searcher() const { return b_; }

 private:
  std::string a_, b_;
  bool made_ = false;
};

// Moves the calling thread into the namespace.
bool Enter(const std::string& name) {
  const int fd = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool entered = setns(fd, CLONE_NEWNET) == 0;
  close(fd);
  return entered;
}

TEST(SessionSearch, AHostOnTheNetworkAnswersTheBroadcast) {
  TwoHosts net;
  if (!net.Made()) GTEST_SKIP() << "network namespaces cannot be made here (needs root and iproute2's ip)";
  const Provider& tcp = *ProviderNamed(TcpIpProvider);
  std::atomic<bool> hosting{false}, done{false}, entered{true};
  std::thread host([&] {
    if (!Enter(net.Host())) {
      entered = false;
      hosting = true;
      return;
    }
    OpenError error = OpenError::None;
    auto session = tcp.host({"", DefaultPort}, Game, "across the bridge", error);
    hosting = true;
    Received r;
    for (int pass = 0; session && !done && pass < 100; ++pass) session->Receive(r, 50);
  });
  while (!hosting) std::this_thread::yield();
  std::vector<SessionInfo> found;
  std::thread search([&] {
    if (!Enter(net.Searcher())) {
      entered = false;
      return;
    }
    found = tcp.find({"", DefaultPort}, Game, 1000);
  });
  search.join();
  done = true;
  host.join();
  if (!entered) GTEST_SKIP() << "a thread cannot enter a network namespace here";
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "across the bridge");
  EXPECT_EQ(found[0].address.host, HostAddress);
  EXPECT_EQ(found[0].address.port, DefaultPort);
}

}  // namespace
