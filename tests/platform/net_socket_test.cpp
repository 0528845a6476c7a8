// The sockets under the TCP sessions, at the edge of the descriptor numbers:
// a game started with its standard input closed gets descriptor 0 for the
// first socket it opens, and that socket must behave like any other.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "platform/net/net_socket.h"

namespace {

using namespace plat::net;

// The pump reads its listener and its query port only until they are empty:
// a socket left blocking would hang it on the read after the last.
TEST(Sockets, DescriptorZeroOpensNonBlockingLikeAnyOther) {
  const struct {
    const char* what;
    bool datagram;
    int (*open)(const sock::Endpoint&);
  } openers[] = {
      {"listener", false, sock::Listen},
      {"query port", true, sock::BindDatagram},
  };
  for (const auto& o : openers) {
    const std::vector<sock::Endpoint> at = sock::Resolve({"127.0.0.1", 0}, true, o.datagram);
    ASSERT_FALSE(at.empty()) << o.what;
    const int input = dup(STDIN_FILENO);
    close(STDIN_FILENO);
    int fd = o.open(at.front());
    const int opened = fd;
    const int flags = fd >= 0 ? fcntl(fd, F_GETFL) : 0;
    sock::CloseFd(fd);
    if (input >= 0) {
      dup2(input, STDIN_FILENO);
      close(input);
    }
    ASSERT_EQ(opened, 0) << o.what;
    EXPECT_NE(flags & O_NONBLOCK, 0) << o.what;
  }
}

}  // namespace
