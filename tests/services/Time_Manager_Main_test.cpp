// Device time and network time against the loopback SNTP stand-in.
#include "services/Time_Manager_Main.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Clock.h"
#include "engine/net/Worker.h"
#include "engine/prefs/Settings.h"
#include "support/EngineGuards.h"
#include "support/StandInServer.h"

// Checks the network time request against a child process that plays the SNTP server on loopback,
// then the reply parser alone on hand-built packets, then the device clock. StandIn starts the
// server and reads its port from the first line it prints. Ask puts that port into the settings
// and steps frames until the probe's routine has stored its result. A test checks StandIn's error
// before calling Ask, because the port is still 0 after a failed start. Settings and clock are
// shared by the whole process, so they are reset after use.
extern char** environ;

namespace {

// korvalune-sntp on a port it picks itself, with the given options.
struct StandIn : korvtest::StandInServer {
  explicit StandIn(const std::vector<std::string>& extra) : StandInServer("korvalune-sntp", extra) {}
};

// Asks for the network time from a routine and counts the frames it waited.
class NetworkTimeProbe : public engine::Component {
 public:
  bool done = false;
  bool ok = false;
  int framesWaited = 0;
  engine::DateTime result;

  void Start() override { StartCoroutine("Ask", Ask()); }

 private:
  engine::Routine Ask() {
    NetworkTimeRequest request = Time_Manager_Main::GetNetworkTime();
    while (!request.IsDone()) {
      // Counted before each wait, so a request that is done at once gives 0.
      ++framesWaited;
      co_await engine::NextFrame();
    }
    result = request.Result();
    ok = request.Succeeded();
    // Set last, because Ask stops stepping and reads the other fields once this is true.
    done = true;
  }
};

// Builds the expected value the way a reply is meant to read: UTC ticks become Unix milliseconds,
// then local time. extraMs carries the part of a second that the parsed text leaves out.
engine::DateTime LocalOfUtc(engine::DateTime utc, int extraMs = 0) {
  const std::int64_t unixMs = (utc.ticks - engine::kUnixEpochTicks) / engine::kTicksPerMillisecond;
  return engine::UnixMsToLocal(unixMs + extraMs);
}

class NetworkTimeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engineGuard.Stop();
    engine::Worker::Shutdown();
    engine::Settings::ClearOverrides();
  }
  korvtest::EngineGuard engineGuard;

  // Points the game at the stand-in and steps frames until the routine has its answer. A server
  // that answers gets a deadline no loaded machine reaches; only silence waits one out.
  static constexpr int kAnswerDeadlineMs = 60000;
  // The overrides are set before the probe exists, so its request cannot start with old values.
  // The probe lives in the engine's scene, so callers read it before they shut the engine down.
  NetworkTimeProbe* Ask(const StandIn& server, int deadlineMs = kAnswerDeadlineMs) {
    engine::Settings::SetOverride(Time_Manager_Main::kHostSetting, "127.0.0.1");
    engine::Settings::SetOverride(Time_Manager_Main::kPortSetting, std::to_string(server.port()));
    engine::Settings::SetOverride(Time_Manager_Main::kDeadlineSetting, std::to_string(deadlineMs));
    engine::GameObject* go = engine::GameObject::Create("Time");
    go->AddComponent<Time_Manager_Main>();
    NetworkTimeProbe* probe = go->AddComponent<NetworkTimeProbe>();
    // A guard against a hang, well past any deadline used here.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (!probe->done && std::chrono::steady_clock::now() < giveUp) {
      engine::Engine::Step(1.0f / 60.0f);
      // A step moves the game by 1/60 s but takes little real time; the sleep leaves the worker
      // and the server some real time to answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(probe->done);
    return probe;
  }
};

TEST_F(NetworkTimeTest, ReplyGivesTheServersTransmitTimeInLocalTime) {
  struct Case {
    const char* time;
    int extraMs;
  };
  // A fraction of half the 32-bit range is half a second.
  for (const Case& c : {Case{"2026-03-01T12:00:00.5", 500}, Case{"2031-07-15T23:59:59", 0}}) {
    SCOPED_TRACE(c.time);
    StandIn server({"--time", c.time});
    ASSERT_EQ(server.error(), "");
    engine::LogCapture log;
    NetworkTimeProbe* probe = Ask(server);
    EXPECT_TRUE(probe->ok);
    const engine::DateTime utc = *engine::ParseIso(std::string(c.time).substr(0, 19));
    EXPECT_EQ(probe->result, LocalOfUtc(utc, c.extraMs));
    EXPECT_EQ(engine::Millisecond(probe->result), c.extraMs);
    EXPECT_FALSE(log.ContainsError("Error?"));
    engineGuard.Stop();  // the next case starts on a fresh world
  }
}

TEST_F(NetworkTimeTest, FailuresLogAndGive1900) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int deadlineMs;
  };
  const Case cases[] = {
      {"silent server", {"--silent"}, 300},
      // A datagram turned down does not end the exchange, so these fail at the deadline.
      {"reply shorter than 48 bytes", {"--short"}, 300},
      {"zero transmit timestamp", {"--time", "1900-01-01T00:00:00"}, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandIn server(c.args);
    ASSERT_EQ(server.error(), "");
    engine::LogCapture log;
    NetworkTimeProbe* probe = Ask(server, c.deadlineMs);
    EXPECT_FALSE(probe->ok);
    EXPECT_EQ(probe->result, engine::MakeDateTime(1900, 1, 1));
    EXPECT_TRUE(log.ContainsError("Error?"));
    engineGuard.Stop();  // the next case starts on a fresh world
  }
}

TEST_F(NetworkTimeTest, JunkAndAStrayReplyBeforeTheAnswerAreSkipped) {
  StandIn server({"--junk-first", "--time", "2030-05-05T05:05:05"});
  ASSERT_EQ(server.error(), "");
  engine::LogCapture log;
  NetworkTimeProbe* probe = Ask(server);
  EXPECT_TRUE(probe->ok);
  EXPECT_EQ(probe->result, LocalOfUtc(*engine::ParseIso("2030-05-05T05:05:05")));
  EXPECT_FALSE(log.ContainsError("Error?"));
}

// Hosts that never reach a socket: no IPv4 address for them, so the lookup itself fails.
TEST_F(NetworkTimeTest, HostWithNoIPv4AddressFailsWithoutAServer) {
  for (const char* host : {"::1", ""}) {
    SCOPED_TRACE(host);
    engine::Settings::SetOverride(Time_Manager_Main::kHostSetting, host);
    engine::Settings::SetOverride(Time_Manager_Main::kDeadlineSetting, "3000");
    engine::LogCapture log;
    // GetNetworkTime is static, so the probe works here without a Time_Manager_Main component
    // beside it.
    NetworkTimeProbe* probe = engine::GameObject::Create("Time")->AddComponent<NetworkTimeProbe>();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (!probe->done && std::chrono::steady_clock::now() < giveUp) {
      engine::Engine::Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(probe->done);
    EXPECT_FALSE(probe->ok);
    EXPECT_EQ(probe->result, engine::MakeDateTime(1900, 1, 1));
    EXPECT_TRUE(log.ContainsError("Error?"));
  }
}

TEST_F(NetworkTimeTest, SilentServerFailsAtTheDeadlineWhileFramesKeepStepping) {
  StandIn server({"--silent"});
  ASSERT_EQ(server.error(), "");
  engine::LogCapture log;
  NetworkTimeProbe* probe = Ask(server, 400);
  EXPECT_FALSE(probe->ok);
  // A request that blocked the game loop would finish without the routine ever having waited a
  // frame.
  EXPECT_GT(probe->framesWaited, 0);
  EXPECT_TRUE(log.ContainsError("Error?"));
  EXPECT_TRUE(log.Contains("no answer within 400 ms") || log.Contains("no reply within"));
}

// A request as the game sends it, and a good server's reply to it.
std::string Request() {
  std::string r(48, '\0');
  // In bits this is 00 011 011: leap 0, version 3, mode 3 for a client.
  r[0] = 0x1B;
  // Bytes 40 to 47 are the transmit timestamp. They run from 0x79 to 0x80, all different and none
  // zero, so a reply that fails to echo them stands out.
  for (int i = 40; i < 48; ++i) r[i] = static_cast<char>(0x51 + i);
  return r;
}
std::string Reply(std::uint32_t seconds, std::uint32_t fraction) {
  std::string r(48, '\0');
  r[0] = 0x1C;  // leap 0, version 3, server
  r[1] = 2;     // stratum
  const std::string q = Request();
  // A server copies the client's transmit timestamp into the origin field, bytes 24 to 31, which
  // ties the reply to this request.
  std::copy(q.begin() + 40, q.end(), r.begin() + 24);
  for (int i = 0; i < 4; ++i) {
    // Both numbers go out with the highest byte first, as shifts of 24, 16, 8 and 0 bits:
    // 0x80000000 becomes 80 00 00 00.
    r[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
    r[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
  }
  return r;
}

TEST_F(NetworkTimeTest, TransmitTimestampParsing) {
  // 3'913'056'000 s after 1900 is 2024-01-01; a half fraction adds 500 ms.
  const auto t = Time_Manager_Main::ReadReply(Reply(3'913'056'000u, 0x80000000u), Request());
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(*t, LocalOfUtc(engine::MakeDateTime(2024, 1, 1), 500));
  EXPECT_FALSE(Time_Manager_Main::ReadReply(Reply(0, 0), Request()).has_value());  // all zero
  EXPECT_FALSE(Time_Manager_Main::ReadReply(std::string(47, '\x01'), Request()).has_value());
  // After 2036 the seconds wrap: a timestamp with its top bit clear is in the next era.
  const auto next = Time_Manager_Main::ReadReply(Reply(0, 0x80000000u), Request());
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, LocalOfUtc(engine::MakeDateTime(2036, 2, 7, 6, 28, 16), 500));
  const auto later = Time_Manager_Main::ReadReply(Reply(123'456'789u, 0), Request());
  ASSERT_TRUE(later.has_value());
  // 123'456'789 s is nearly 1429 days, which leads from February 2036 to early January 2040, days
  // away from the new year, so the local time zone cannot change the year.
  EXPECT_EQ(engine::Year(*later), 2040);
}

// Whatever arrives that is not a synchronised server's answer to this request is refused,
// with the reason.
TEST_F(NetworkTimeTest, RepliesThatAreNoAnswerAreRefused) {
  const std::string good = Reply(3'913'056'000u, 0);
  // The untouched reply has to pass first, so that a refusal below is due to what the case
  // changed.
  ASSERT_TRUE(Time_Manager_Main::ReadReply(good, Request()).has_value());
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
    const char* error;
  };
  // The first byte holds leap in two bits, then version and mode in three each. 0x1D is 00 011
  // 101, mode 5; 0x3C is 00 111 100, version 7; 0xDC is 11 011 100, leap 3. A kiss of death has
  // stratum 0 and a four-letter code in bytes 12 to 15. Byte 30 lies in the echoed origin.
  const std::vector<Case> cases = {
      {"client packet", [](std::string& r) { r[0] = 0x1B; }, "mode is 3"},
      {"broadcast", [](std::string& r) { r[0] = 0x1D; }, "mode is 5"},
      {"version 0", [](std::string& r) { r[0] = 0x04; }, "version is 0"},
      {"version 7", [](std::string& r) { r[0] = 0x3C; }, "version is 7"},
      {"unsynchronised", [](std::string& r) { r[0] = static_cast<char>(0xDC); }, "leap indicator 3"},
      {"kiss of death", [](std::string& r) { r[1] = 0; std::memcpy(&r[12], "RATE", 4); }, "RATE"},
      {"stratum 16", [](std::string& r) { r[1] = 16; }, "stratum 16"},
      {"origin not echoed", [](std::string& r) { r[30] ^= 1; }, "does not echo"},
      {"random bytes", [](std::string& r) { for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<char>(i * 37 + 11); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reply = good;
    c.spoil(reply);
    std::string error;
    EXPECT_FALSE(Time_Manager_Main::ReadReply(reply, Request(), &error).has_value());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_FALSE(error.empty());
  }
}

TEST(DeviceTime, ClockBefore2000ReadsAsNoTime) {
  struct Case {
    engine::DateTime now;
    bool valid;
  };
  const Case cases[] = {
      {engine::MakeDateTime(1999, 12, 31, 23, 59, 59), false},
      {engine::MakeDateTime(1999, 6, 1), false},
      {engine::MakeDateTime(2000, 1, 1), true},
      {engine::MakeDateTime(2026, 12, 27, 10, 0, 0), true},
  };
  for (const Case& c : cases) {
    engine::Clock::SetFixed(c.now);
    // The first moment of 2000 already counts as valid and gives its ticks, while one second
    // earlier gives 0. GetNetworkTime_Offline makes no such cut and returns the clock's time even
    // for 1999.
    EXPECT_EQ(Time_Manager_Main::Check_Now_Time(), c.valid ? c.now.ticks : 0) << engine::FormatIso(c.now);
    EXPECT_EQ(Time_Manager_Main::GetNetworkTime_Offline(), c.now);
  }
  // This test has no fixture, so it has to release the fixed clock itself.
  engine::Clock::UseSystem();
}

}  // namespace
