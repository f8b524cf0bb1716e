/*
 * Sends one datagram and blocks until an accepted reply, an error or the deadline. Exchange
 * resolves the host, connects a socket to the first address, sends the payload, then loops over
 * poll and recv. It tries no other address and does not resend. Guards release the address list
 * and the socket on every return path.
 */
#include "engine/net/Udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

namespace engine {
namespace {

UdpResult Fail(std::string why) {
  UdpResult r;
  r.error = std::move(why);
  return r;
}

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

UdpResult Udp::Exchange(const std::string& host, uint16_t port, std::string_view payload,
                        const UdpOptions& options) {
  if (host.empty()) return Fail("no host name");
  addrinfo hints{};
  hints.ai_family = options.ipv4Only ? AF_INET : AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* list = nullptr;
  // getaddrinfo takes the port as text and returns it in network byte order.
  const std::string service = std::to_string(port);
  if (const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list); rc != 0 || !list)
    return Fail(std::string("name lookup failed: ") + (rc != 0 ? ::gai_strerror(rc) : "no address"));
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(list, &::freeaddrinfo);
  const addrinfo& first = *list;

  FdCloser sock{::socket(first.ai_family, first.ai_socktype | SOCK_CLOEXEC, first.ai_protocol)};
  if (sock.fd < 0) return Fail(std::string("socket: ") + std::strerror(errno));
  // Connected, so only the server's datagrams are accepted and refusals surface as errors.
  if (::connect(sock.fd, first.ai_addr, first.ai_addrlen) != 0)
    return Fail(std::string("connect: ") + std::strerror(errno));
  ssize_t sent = 0;
  do {
    sent = ::send(sock.fd, payload.data(), payload.size(), 0);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0 || static_cast<size_t>(sent) != payload.size())
    return Fail(std::string("send: ") + (sent < 0 ? std::strerror(errno) : "short write"));

  // The clock starts after the send, so name lookup is not counted. Time left is cut to whole
  // milliseconds, and a timeout of 0 ends before any read.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(options.timeoutMs, 0));
  const std::size_t capacity = std::max<std::size_t>(options.maxReply, 1);
  std::string buffer(capacity, '\0');
  std::string rejected;  // why the last datagram was turned down
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return Fail("no reply within " + std::to_string(options.timeoutMs) + " ms" +
                  (rejected.empty() ? "" : " (the last one was turned down: " + rejected + ")"));
    pollfd p{sock.fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return Fail(std::string("poll: ") + std::strerror(errno));
    }
    if (ready == 0) continue;  // the deadline check above ends it
    // poll can report a datagram that the kernel then drops; without MSG_DONTWAIT, recv could
    // block past the deadline.
    const ssize_t got = ::recv(sock.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      return Fail(std::string("receive: ") + std::strerror(errno));
    }
    // Zero bytes is an empty datagram here, not a closed connection, and is handled as a reply.
    buffer.resize(static_cast<size_t>(got));
    if (options.accept) {
      std::string why;
      if (!options.accept(buffer, why)) {
        rejected = why.empty() ? "not accepted" : why;
        // The resize above shrank the buffer to the rejected datagram; without this refill a
        // 12-byte reject would cut the next reply to 12 bytes.
        buffer.assign(capacity, '\0');
        continue;
      }
    }
    UdpResult r;
    r.ok = true;
    r.bytes = std::move(buffer);
    return r;
  }
}

}  // namespace engine
