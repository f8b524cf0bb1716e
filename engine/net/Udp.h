#pragma once
// One blocking request/reply datagram exchange with a deadline. Call it from a worker thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct UdpResult {
  bool ok = false;
  std::string bytes;  // the reply datagram
  std::string error;  // why it failed ("" when ok)
};

struct UdpOptions {
  int timeoutMs = 3000;         // receive deadline after the send
  bool ipv4Only = true;         // resolve A records only
  std::size_t maxReply = 2048;  // longer replies are truncated to this
  // When given, a datagram it turns down (why in the string) is skipped and the exchange
  // reads on until one it takes or the deadline; the last reason is in the error.
  std::function<bool(std::string_view reply, std::string& why)> accept = {};
};

class Udp {
 public:
  // Resolves host, takes the first address, sends payload to host:port and waits for one reply
  // (the first one options.accept takes).
  static UdpResult Exchange(const std::string& host, uint16_t port, std::string_view payload,
                            const UdpOptions& options = {});
};

}  // namespace engine
