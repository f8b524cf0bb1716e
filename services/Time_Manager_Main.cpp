#include "services/Time_Manager_Main.h"

#include <chrono>
#include <random>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/Udp.h"
#include "engine/net/Worker.h"
#include "engine/prefs/Settings.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kPacketSize = 48;
// Milliseconds from 1900-01-01 (the SNTP epoch) to 1970-01-01.
constexpr std::int64_t kSntpToUnixMs = 2'208'988'800'000LL;

struct Outcome {
  bool ok = false;
  engine::DateTime time;
  std::string error;
};

std::uint64_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

constexpr std::uint64_t kEraSeconds = 1ull << 32;

// Checks a reply against the request it answers (RFC 4330, client side) and reads its
// transmit time. A reply that is not a synchronised server's answer to this very request
// (random bytes, an echoed client packet, a kiss-of-death, an unsynchronised clock) is none.
std::optional<engine::DateTime> ParseReply(std::string_view reply, std::string_view request, std::string& error) {
  if (reply.size() < kPacketSize) {
    error = "the reply has " + std::to_string(reply.size()) + " bytes, fewer than 48";
    return std::nullopt;
  }
  const unsigned first = static_cast<unsigned char>(reply[0]);
  const unsigned leap = first >> 6, version = (first >> 3) & 7, mode = first & 7;
  const unsigned stratum = static_cast<unsigned char>(reply[1]);
  if (mode != 4) {
    error = "the reply's mode is " + std::to_string(mode) + ", not 4 (server)";
    return std::nullopt;
  }
  if (version < 3 || version > 4) {
    error = "the reply's version is " + std::to_string(version);
    return std::nullopt;
  }
  if (leap == 3) {
    error = "the server's clock is not synchronised (leap indicator 3)";
    return std::nullopt;
  }
  if (stratum == 0 || stratum > 15) {
    error = stratum == 0 ? "the server refused (stratum 0, kiss code \"" +
                               std::string(reply.substr(12, 4)) + "\")"
                         : "the reply's stratum " + std::to_string(stratum) + " is not a synchronised server's";
    // The kiss code is four bytes of the reply; keep only printable ones in the log.
    for (char& c : error)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return std::nullopt;
  }
  if (request.size() >= kPacketSize && reply.substr(24, 8) != request.substr(40, 8)) {
    error = "the reply's origin time does not echo the request";
    return std::nullopt;
  }
  std::uint64_t seconds = BigEndian32(reply, 40);
  const std::uint64_t fraction = BigEndian32(reply, 44);
  // A server that has no time to give sends zeros; 1900 is no answer.
  if (seconds == 0 && fraction == 0) {
    error = "the reply's transmit timestamp is zero";
    return std::nullopt;
  }
  // Timestamps wrap in 2036: with the top bit clear the time is in the next era.
  if ((seconds & 0x80000000u) == 0) seconds += kEraSeconds;
  const std::uint64_t ms = seconds * 1000u + ((fraction * 1000u) >> 32);
  return engine::UnixMsToLocal(static_cast<std::int64_t>(ms) - kSntpToUnixMs);
}

// The request: leap 0, version 3, mode 3 (client), and a transmit timestamp the server must
// echo as the origin time, so a stray or forged datagram is told from the answer. It is a
// random nonce: the server only copies it.
std::string MakeRequest() {
  std::string request(kPacketSize, '\0');
  request[0] = 0x1B;
  std::random_device random;
  for (std::size_t i = 40; i < kPacketSize; i += 4) {
    const std::uint32_t v = random();
    for (std::size_t k = 0; k < 4; ++k) request[i + k] = static_cast<char>(v >> (24 - 8 * k));
  }
  return request;
}

Outcome Exchange(const std::string& host, std::uint16_t port, SteadyClock::time_point deadline) {
  Outcome out;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  if (left <= 0) {
    out.error = "the deadline passed before the exchange began";
    return out;
  }
  const std::string request = MakeRequest();
  engine::UdpOptions options;
  options.timeoutMs = static_cast<int>(left);
  options.ipv4Only = true;
  // A stray or forged datagram does not end the exchange: the answer may still come.
  options.accept = [&request](std::string_view bytes, std::string& why) {
    return ParseReply(bytes, request, why).has_value();
  };
  engine::UdpResult reply = engine::Udp::Exchange(host, port, request, options);
  if (!reply.ok) {
    out.error = std::move(reply.error);
    return out;
  }
  if (std::optional<engine::DateTime> t = ParseReply(reply.bytes, request, out.error)) {
    out.ok = true;
    out.time = *t;
  }
  return out;
}

}  // namespace

struct NetworkTimeRequest::State {
  engine::Job<Outcome> job;
  SteadyClock::time_point deadline;
  int deadlineMs = 0;
  bool done = false;
  bool ok = false;
  engine::DateTime result = Time_Manager_Main::FailureTime();
};

bool NetworkTimeRequest::IsDone() {
  if (!state_) return true;
  State& s = *state_;
  if (s.done) return true;
  // Completes finished background jobs here, so the answer does not wait for the frame loop.
  if (!s.job.IsDone()) engine::Worker::Poll();
  std::string error;
  if (s.job.IsDone()) {
    const Outcome& o = s.job.Result();
    if (o.ok) {
      s.ok = true;
      s.result = o.time;
    } else {
      error = o.error.empty() ? "the exchange failed" : o.error;
    }
  } else if (SteadyClock::now() >= s.deadline) {
    // The worker may still be waiting on the name lookup; its late answer is dropped.
    error = "no answer within " + std::to_string(s.deadlineMs) + " ms";
  } else {
    return false;
  }
  s.done = true;
  if (!s.ok) {
    engine::Debug::LogError("Error?");
    engine::Debug::Log("Time_Manager_Main: network time failed: " + error);
  }
  return true;
}

engine::DateTime NetworkTimeRequest::Result() const {
  return state_ && state_->done ? state_->result : Time_Manager_Main::FailureTime();
}

bool NetworkTimeRequest::Succeeded() const { return state_ && state_->done && state_->ok; }

void Time_Manager_Main::Awake() { instance = this; }

engine::DateTime Time_Manager_Main::GetNetworkTime_Offline() { return engine::Clock::Now(); }

std::int64_t Time_Manager_Main::Check_Now_Time() {
  const engine::DateTime now = engine::Clock::Now();
  return engine::Year(now) < 2000 ? 0 : now.ticks;
}

engine::DateTime Time_Manager_Main::FailureTime() { return engine::MakeDateTime(1900, 1, 1); }

std::optional<engine::DateTime> Time_Manager_Main::ReadReply(std::string_view reply, std::string_view request,
                                                             std::string* error) {
  std::string why;
  std::optional<engine::DateTime> t = ParseReply(reply, request, why);
  if (error) *error = why;
  return t;
}

NetworkTimeRequest Time_Manager_Main::GetNetworkTime() {
  std::string host = engine::Settings::GetString(kHostSetting, kDefaultHost);
  int port = engine::Settings::GetInt(kPortSetting, kDefaultPort);
  if (port < 1 || port > 65535) {
    engine::Debug::LogError("Time_Manager_Main: \"ntp_port\" " + std::to_string(port) + " is not a port; using " +
                            std::to_string(kDefaultPort));
    port = kDefaultPort;
  }
  int deadlineMs = engine::Settings::GetInt(kDeadlineSetting, kDefaultDeadlineMs);
  if (deadlineMs <= 0) {
    engine::Debug::LogError("Time_Manager_Main: \"ntp_deadline_ms\" must be above 0; using " +
                            std::to_string(kDefaultDeadlineMs));
    deadlineMs = kDefaultDeadlineMs;
  }

  NetworkTimeRequest request;
  request.state_ = std::make_shared<NetworkTimeRequest::State>();
  NetworkTimeRequest::State& s = *request.state_;
  s.deadlineMs = deadlineMs;
  s.deadline = SteadyClock::now() + std::chrono::milliseconds(deadlineMs);
  s.job = engine::Worker::Run(
      [host = std::move(host), port = static_cast<std::uint16_t>(port), deadline = s.deadline] {
        return Exchange(host, port, deadline);
      });
  return request;
}
