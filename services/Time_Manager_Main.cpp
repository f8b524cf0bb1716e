#include "services/Time_Manager_Main.h"

#include <chrono>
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

std::optional<engine::DateTime> ParseReply(std::string_view reply, std::string& error) {
  if (reply.size() < kPacketSize) {
    error = "the reply has " + std::to_string(reply.size()) + " bytes, fewer than 48";
    return std::nullopt;
  }
  const std::uint64_t seconds = BigEndian32(reply, 40);
  const std::uint64_t fraction = BigEndian32(reply, 44);
  // A server that has no time to give sends zeros; 1900 is no answer.
  if (seconds == 0 && fraction == 0) {
    error = "the reply's transmit timestamp is zero";
    return std::nullopt;
  }
  const std::uint64_t ms = seconds * 1000u + ((fraction * 1000u) >> 32);
  return engine::UnixMsToLocal(static_cast<std::int64_t>(ms) - kSntpToUnixMs);
}

Outcome Exchange(const std::string& host, std::uint16_t port, SteadyClock::time_point deadline) {
  Outcome out;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  if (left <= 0) {
    out.error = "the deadline passed before the exchange began";
    return out;
  }
  std::string request(kPacketSize, '\0');
  request[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
  engine::UdpOptions options;
  options.timeoutMs = static_cast<int>(left);
  options.ipv4Only = true;
  engine::UdpResult reply = engine::Udp::Exchange(host, port, request, options);
  if (!reply.ok) {
    out.error = std::move(reply.error);
    return out;
  }
  if (std::optional<engine::DateTime> t = ParseReply(reply.bytes, out.error)) {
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

std::optional<engine::DateTime> Time_Manager_Main::ReadTransmitTime(std::string_view reply) {
  std::string error;
  return ParseReply(reply, error);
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
