#include "engine/net/Udp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

using namespace engine;

namespace {

// A loopback UDP peer that answers each datagram with reply(request) (or stays silent when
// reply returns nullopt).
class UdpPeer {
 public:
  explicit UdpPeer(std::function<std::optional<std::string>(const std::string&)> reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Loop(); });
  }
  ~UdpPeer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  uint16_t Port() const { return port_; }
  int Received() const { return received_; }

 private:
  void Loop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char buf[4096];
      sockaddr_in from{};
      socklen_t len = sizeof from;
      const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (n < 0) continue;
      ++received_;
      if (auto r = reply_(std::string(buf, static_cast<size_t>(n))))
        ::sendto(fd_, r->data(), r->size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  std::function<std::optional<std::string>(const std::string&)> reply_;
  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> received_{0};
  std::thread thread_;
};

}  // namespace

// The peer answers, so the wait ends with its reply; the long limit only keeps a loaded
// machine, slow to schedule the peer's thread, from failing the test.
constexpr int kAnswered = 60000;

TEST(Udp, ExchangesOneDatagram) {
  UdpPeer echo([](const std::string& in) { return std::optional<std::string>("re:" + in); });
  const std::string payload("\x1B\0\0\0 request", 12);
  const UdpResult r = Udp::Exchange("127.0.0.1", echo.Port(), payload, {.timeoutMs = kAnswered});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.bytes, "re:" + payload);
  EXPECT_TRUE(r.error.empty());

  const UdpResult byName = Udp::Exchange("localhost", echo.Port(), "x", {.timeoutMs = kAnswered});
  ASSERT_TRUE(byName.ok) << byName.error;
  EXPECT_EQ(byName.bytes, "re:x");

  // A reply longer than the cap is cut, never overruns.
  const UdpResult cut = Udp::Exchange("127.0.0.1", echo.Port(), std::string(100, 'z'), {.timeoutMs = kAnswered, .maxReply = 10});
  ASSERT_TRUE(cut.ok) << cut.error;
  EXPECT_EQ(cut.bytes, "re:zzzzzzz");
}

TEST(Udp, FailuresComeBackAsErrors) {
  UdpPeer silent([](const std::string&) { return std::optional<std::string>(); });
  const UdpResult quiet = Udp::Exchange("127.0.0.1", silent.Port(), "hello", {.timeoutMs = 150});
  EXPECT_FALSE(quiet.ok);
  EXPECT_NE(quiet.error.find("no reply"), std::string::npos) << quiet.error;
  EXPECT_TRUE(quiet.bytes.empty());

  struct Case {
    const char* host;
    const char* error;
  };
  for (const Case& c : {Case{"", "no host"}, Case{"::1", "name lookup failed"}}) {
    const UdpResult r = Udp::Exchange(c.host, 9, "x", {.timeoutMs = 150});
    EXPECT_FALSE(r.ok) << c.host;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.host << ": " << r.error;
  }

  // Nobody on the port: loopback answers with a refusal, which ends the wait early.
  uint16_t closedPort = 0;
  {
    UdpPeer gone([](const std::string&) { return std::optional<std::string>(); });
    closedPort = gone.Port();
  }
  const UdpResult refused = Udp::Exchange("127.0.0.1", closedPort, "x", {.timeoutMs = 500});
  EXPECT_FALSE(refused.ok);
  EXPECT_FALSE(refused.error.empty());
}
