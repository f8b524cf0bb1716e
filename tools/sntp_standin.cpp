// korvalune-sntp: a loopback network time server for tests and for trying the game by hand.
//
//   korvalune-sntp --port N [--time yyyy-MM-ddTHH:mm:ss[.fffffff] | --offset SECONDS]
//                  [--silent] [--short] [--junk-first]
//
// --port 0 picks a free port. Once listening it prints "listening on 127.0.0.1:<port>" and
// answers every client request until it is stopped. --time is a UTC time that every reply
// carries; --offset shifts the machine's clock instead (default 0). --junk-first sends a
// datagram of junk and a reply with a wrong origin time before each good reply. --silent reads requests
// and never answers; --short answers with a 40-byte datagram.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Clock.h"

namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::size_t kShortSize = 40;

struct Options {
  int port = -1;
  std::optional<engine::DateTime> fixedUtc;
  double offsetSeconds = 0.0;
  bool silent = false;
  bool shortReply = false;
  bool junkFirst = false;
};

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

int Usage(const char* why) {
  std::fprintf(stderr,
               "korvalune-sntp: %s\n"
               "usage: korvalune-sntp --port N [--time yyyy-MM-ddTHH:mm:ss | --offset SECONDS] [--silent] [--short] [--junk-first]\n",
               why);
  return 2;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// A time in 100 ns ticks since 1900-01-01 UTC as the 64-bit SNTP timestamp.
void PutTimestamp(unsigned char* at, std::int64_t ticksSince1900) {
  if (ticksSince1900 < 0) ticksSince1900 = 0;
  const std::uint64_t seconds = static_cast<std::uint64_t>(ticksSince1900 / engine::kTicksPerSecond);
  const std::uint64_t rest = static_cast<std::uint64_t>(ticksSince1900 % engine::kTicksPerSecond);
  const std::uint64_t fraction = (rest << 32) / static_cast<std::uint64_t>(engine::kTicksPerSecond);
  for (int i = 0; i < 4; ++i) {
    at[i] = static_cast<unsigned char>(seconds >> (24 - 8 * i));
    at[4 + i] = static_cast<unsigned char>(fraction >> (24 - 8 * i));
  }
}

std::int64_t TicksSince1900(const Options& o) {
  const std::int64_t epoch = engine::MakeDateTime(1900, 1, 1).ticks;
  if (o.fixedUtc) return o.fixedUtc->ticks - epoch;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  const std::int64_t shift = static_cast<std::int64_t>(o.offsetSeconds * static_cast<double>(engine::kTicksPerSecond));
  return unixTicks + (engine::kUnixEpochTicks - epoch) + shift;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--port" && hasValue) {
      if (!ParseNumber(argv[++i], o.port) || o.port < 0 || o.port > 65535) return Usage("--port needs 0 to 65535");
    } else if (a == "--time" && hasValue) {
      o.fixedUtc = engine::ParseIso(argv[++i]);
      if (!o.fixedUtc) return Usage("--time needs yyyy-MM-ddTHH:mm:ss");
    } else if (a == "--offset" && hasValue) {
      // Bounded so the shifted time stays a finite count of ticks.
      if (!ParseNumber(argv[++i], o.offsetSeconds) || !(std::fabs(o.offsetSeconds) <= 1e10))
        return Usage("--offset needs a number of seconds within +-1e10");
    } else if (a == "--silent") {
      o.silent = true;
    } else if (a == "--junk-first") {
      o.junkFirst = true;
    } else if (a == "--short") {
      o.shortReply = true;
    } else {
      return Usage(("unknown argument " + std::string(a)).c_str());
    }
  }
  if (o.port < 0) return Usage("--port is required");
  if (o.fixedUtc && (engine::Year(*o.fixedUtc) < 1900 || engine::Year(*o.fixedUtc) >= 2036))
    return Usage("--time must lie in 1900 to 2035");

  const int sock = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (sock < 0) {
    std::fprintf(stderr, "korvalune-sntp: socket: %s\n", std::strerror(errno));
    return 1;
  }
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from outside the machine
  addr.sin_port = htons(static_cast<std::uint16_t>(o.port));
  if (::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    std::fprintf(stderr, "korvalune-sntp: bind 127.0.0.1:%d: %s\n", o.port, std::strerror(errno));
    return 1;
  }
  socklen_t len = sizeof addr;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);

  struct sigaction sa {};
  sa.sa_handler = OnSignal;  // no SA_RESTART, so recvfrom returns and the loop ends
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);

  std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(ntohs(addr.sin_port)));
  std::fflush(stdout);

  unsigned char packet[512];
  while (!g_stop) {
    sockaddr_in peer{};
    socklen_t peerLen = sizeof peer;
    const ssize_t got = ::recvfrom(sock, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&peer), &peerLen);
    if (got < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "korvalune-sntp: receive: %s\n", std::strerror(errno));
      break;
    }
    if (static_cast<std::size_t>(got) < kPacketSize || (packet[0] & 0x07) != 3) {
      std::fprintf(stderr, "korvalune-sntp: ignored a %zd-byte datagram that is no client request\n", got);
      continue;
    }
    if (o.silent) continue;

    unsigned char reply[kPacketSize] = {};
    reply[0] = static_cast<unsigned char>((packet[0] & 0x38) | 0x04);  // leap 0, the client's version, server
    reply[1] = 1;                                                     // stratum: a primary reference
    reply[2] = packet[2];                                             // poll interval
    reply[3] = static_cast<unsigned char>(-20);                       // precision about 1 us
    std::memcpy(reply + 12, "LOCL", 4);                               // reference id
    std::memcpy(reply + 24, packet + 40, 8);                          // originate = the client's transmit
    const std::int64_t t = TicksSince1900(o);
    PutTimestamp(reply + 16, t);  // reference
    PutTimestamp(reply + 32, t);  // receive
    PutTimestamp(reply + 40, t);  // transmit
    const std::size_t size = o.shortReply ? kShortSize : kPacketSize;
    if (o.junkFirst) {
      static const char kJunk[] = "not a time packet at all";
      ::sendto(sock, kJunk, sizeof kJunk, 0, reinterpret_cast<sockaddr*>(&peer), peerLen);
      unsigned char stray[kPacketSize];
      std::memcpy(stray, reply, kPacketSize);
      stray[24] ^= 0xFF;  // an origin that is not this request's
      ::sendto(sock, stray, kPacketSize, 0, reinterpret_cast<sockaddr*>(&peer), peerLen);
    }
    if (::sendto(sock, reply, size, 0, reinterpret_cast<sockaddr*>(&peer), peerLen) < 0)
      std::fprintf(stderr, "korvalune-sntp: send: %s\n", std::strerror(errno));
  }
  ::close(sock);
  return 0;
}
