#pragma once
// Time_Manager_Main: the device clock (valid only from the year 2000 on) and the time of a
// network time server, asked with one SNTP exchange off the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/device/Clock.h"

// One network time request. Use it on the main thread, from a routine:
//   NetworkTimeRequest req = Time_Manager_Main::GetNetworkTime();
//   while (!req.IsDone()) co_await engine::NextFrame();
//   engine::DateTime t = req.Result();
class NetworkTimeRequest {
 public:
  NetworkTimeRequest() = default;

  // True once the reply has been read or the deadline has passed. A failure logs "Error?"
  // on the call that finds it. It completes finished background jobs (engine::Worker::Poll),
  // so the answer never waits for the frame loop to poll.
  bool IsDone();
  // The server's transmit time in local time; 1900-01-01 00:00:00 on failure or before done.
  engine::DateTime Result() const;
  bool Succeeded() const;

 private:
  friend class Time_Manager_Main;
  struct State;
  std::shared_ptr<State> state_;
};

class Time_Manager_Main : public engine::Component {
 public:
  static constexpr std::string_view kHostSetting = "ntp_host";
  static constexpr std::string_view kPortSetting = "ntp_port";
  static constexpr std::string_view kDeadlineSetting = "ntp_deadline_ms";  // lookup and exchange together
  static constexpr std::string_view kDefaultHost = "pool.ntp.org";
  static constexpr int kDefaultPort = 123;
  static constexpr int kDefaultDeadlineMs = 3000;

  // The last one woken.
  static inline engine::Ref<Time_Manager_Main> instance;

  void Awake() override;

  // The device's local date and time, now.
  static engine::DateTime GetNetworkTime_Offline();
  // The device's local time in ticks, or 0 when its year is before 2000.
  static std::int64_t Check_Now_Time();
  // Starts one exchange with the configured server; poll the result from a routine.
  static NetworkTimeRequest GetNetworkTime();

  // 1900-01-01 00:00:00, the answer of every failure (a year the game reads as no time).
  static engine::DateTime FailureTime();
  // The transmit time of an SNTP reply to request, in local time (a timestamp with its top
  // bit clear is after 2036); none, with error set, for a reply shorter than 48 bytes, not
  // from a synchronised server (mode, version, leap indicator, stratum), whose origin time
  // does not echo the request's transmit time, or with a zero transmit timestamp.
  static std::optional<engine::DateTime> ReadReply(std::string_view reply, std::string_view request,
                                                   std::string* error = nullptr);
};
