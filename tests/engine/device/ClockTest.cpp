/*
 * Checks date arithmetic, the text forms of dates and the process-wide clock. Date cases build a
 * DateTime from fields and read the fields back, so building and taking apart are tested against
 * each other as well as against known tick counts. The clock is static state, so each test that
 * calls SetFixed ends with UseSystem. Conversion between UTC and local time depends on the TZ
 * variable, which a guard swaps for the length of a scope. The last test steps the engine to show
 * when frame time reaches the clock.
 */
#include "engine/device/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Sets a POSIX zone for one test and puts the old one back.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* tz) {
    // The old value is copied into a string at once, because the setenv below may invalidate the
    // pointer getenv returned. An empty optional records that TZ was unset.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // Makes the C library read TZ again; localtime_r is not required to notice a changed variable
    // by itself.
    tzset();
  }
  ~ZoneGuard() {
    // A variable that was unset has to be removed again, since a TZ that is set but empty does not
    // mean the system's own zone.
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// From 1900 to 1970 there are 70 * 365 + 17 leap days = 25567 days, and 25567 * 86,400,000 ms
// gives this number. 1900 itself had no leap day.
constexpr int64_t kMs1900 = -2'208'988'800'000;  // 1900-01-01 00:00:00 UTC in Unix ms

}  // namespace

TEST(DateTime, TicksMatchTheCalendar) {
  struct Case {
    int y, mo, d, h, mi, s;
    int64_t ticks;
    int dayOfWeek;
  };
  // Ticks are 100 ns units counted from 0001-01-01, and weekdays run from 0 for Sunday. For
  // 2024-02-29 the time 13:45:07 is 49507 s, which adds 495,070,000,000 ticks to that day's
  // midnight.
  const std::vector<Case> cases = {
      {1, 1, 1, 0, 0, 0, 0, 1},
      {1900, 1, 1, 0, 0, 0, 599'266'080'000'000'000, 1},
      {1970, 1, 1, 0, 0, 0, kUnixEpochTicks, 4},
      {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000, 6},
      {2024, 2, 29, 13, 45, 7, 638'448'111'070'000'000, 4},
      {2026, 12, 27, 0, 0, 0, -1, 0},
      {9999, 12, 31, 0, 0, 0, 3'155'378'112'000'000'000, 5},
  };
  for (const auto& c : cases) {
    const DateTime t = MakeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s);
    // A negative count marks a row without an expected tick value; its fields and weekday are
    // still compared.
    if (c.ticks >= 0) {
      EXPECT_EQ(t.ticks, c.ticks) << c.y;
    }
    EXPECT_EQ(Year(t), c.y);
    EXPECT_EQ(Month(t), c.mo);
    EXPECT_EQ(Day(t), c.d);
    EXPECT_EQ(Hour(t), c.h);
    EXPECT_EQ(Minute(t), c.mi);
    EXPECT_EQ(Second(t), c.s);
    EXPECT_EQ(DayOfWeek(t), c.dayOfWeek) << c.y << "-" << c.mo << "-" << c.d;
  }
  // Day rollover and leap years through plain tick arithmetic.
  const DateTime lastFeb = AddSeconds(MakeDateTime(2023, 2, 28, 23, 59, 59), 1);
  EXPECT_EQ(Month(lastFeb), 3);
  EXPECT_EQ(Day(lastFeb), 1);
  // Noon on 28 February 2024 plus one day lands on the 29th, while the 2023 case above goes
  // straight to 1 March.
  EXPECT_EQ(Day(AddSeconds(MakeDateTime(2024, 2, 28, 12), 86400)), 29);
  EXPECT_EQ(Date(MakeDateTime(2024, 5, 6, 7, 8, 9)), MakeDateTime(2024, 5, 6));
  // The result is second minus first: one day and one second is 86401, and swapped arguments give
  // a negative span.
  EXPECT_DOUBLE_EQ(SecondsBetween(MakeDateTime(2024, 1, 1), MakeDateTime(2024, 1, 2, 0, 0, 1)), 86401.0);
  EXPECT_DOUBLE_EQ(SecondsBetween(MakeDateTime(2024, 1, 2), MakeDateTime(2024, 1, 1)), -86400.0);
  EXPECT_EQ(Millisecond(MakeDateTime(2024, 1, 1, 0, 0, 0, 250)), 250);
  // Out-of-range fields clamp instead of wrapping into another date.
  EXPECT_EQ(MakeDateTime(2023, 2, 31), MakeDateTime(2023, 2, 28));
  // Year 0 rises to 1 and month 13 drops to 12, each field clamped without carrying into the next.
  EXPECT_EQ(MakeDateTime(0, 13, 1), MakeDateTime(1, 12, 1));
}

TEST(DateTime, GeneralFormRoundTripsAndParsesStrictly) {
  const DateTime t = MakeDateTime(2026, 3, 7, 9, 5, 2);
  EXPECT_EQ(FormatGeneral(t), "03/07/2026 09:05:02");
  EXPECT_EQ(FormatIso(t), "2026-03-07T09:05:02");
  EXPECT_EQ(ParseGeneral(FormatGeneral(t)), t);
  // ParseGeneral takes the ISO form too, and in the slash form it accepts month, day and hour
  // without a leading zero. A date alone means midnight.
  EXPECT_EQ(ParseGeneral("2026-03-07T09:05:02"), t);
  EXPECT_EQ(ParseGeneral("3/7/2026 9:05:02"), t);
  EXPECT_EQ(ParseGeneral("03/07/2026"), MakeDateTime(2026, 3, 7));
  EXPECT_EQ(ParseIso("2026-12-27T10:00:00"), MakeDateTime(2026, 12, 27, 10));
  // ParseIso takes a space in place of the T, and a fraction of a second: .5 is half a second.
  EXPECT_EQ(ParseIso("2026-12-27 10:00:00.5"), AddSeconds(MakeDateTime(2026, 12, 27, 10), 0.5));
  EXPECT_EQ(ParseIso("2026-12-27"), MakeDateTime(2026, 12, 27));

  // Nearly every row breaks one rule of an otherwise good date, such as hour 24, minute 60, no
  // seconds, a two-digit year, trailing text, a T in the slash form, a one-digit ISO month or 29
  // February in a common year.
  for (std::string_view bad : {"", "garbage", "13/01/2026 00:00:00", "02/30/2026 00:00:00", "01/01/2026 24:00:00",
                               "01/01/2026 10:60:00", "01/01/2026 10:00", "01/01/26 10:00:00",
                               "01/01/2026 10:00:00 extra", "01/01/2026T10:00:00", "2026-1-01T00:00:00",
                               "2026-02-29T00:00:00", "2026-01-01T00:00:00Z", "0000-01-01T00:00:00",
                               "-1/01/2026 00:00:00"}) {
    EXPECT_FALSE(ParseGeneral(bad).has_value()) << bad;
  }
  // The leniency runs one way: ParseIso refuses the slash form that ParseGeneral reads.
  EXPECT_FALSE(ParseIso("01/01/2026 00:00:00").has_value());
}

TEST(Clock, FixedClockStandsStillUntilAdvanced) {
  const DateTime start = MakeDateTime(2026, 12, 27, 10);
  Clock::SetFixed(start);
  EXPECT_TRUE(Clock::IsFixed());
  EXPECT_EQ(Clock::Now(), start);
  Clock::Advance(1.5);
  EXPECT_EQ(Clock::Now(), AddSeconds(start, 1.5));
  // 10:00 on the 27th plus 1.5 s and then 86400 s gives 10:00:01.5 on the 28th.
  Clock::Advance(86400);
  EXPECT_EQ(Day(Clock::Now()), 28);
  {
    // The fixed time is local time. At nine hours ahead of UTC, 09:00 on 1 January 1970 is the
    // Unix epoch, so the UTC reading is 0.
    ZoneGuard zone("KST-9");
    Clock::SetFixed(MakeDateTime(1970, 1, 1, 9));
    EXPECT_EQ(Clock::UtcNowUnixMs(), 0);
  }
  Clock::UseSystem();
  EXPECT_FALSE(Clock::IsFixed());
  Clock::Advance(1e9);  // ignored on the system clock
  EXPECT_GT(Year(Clock::Now()), 2000);
  EXPECT_GT(Clock::UtcNowUnixMs(), 946'684'800'000);  // after 2000
}

TEST(Clock, UtcToLocalFollowsTheZone) {
  struct Case {
    const char* tz;
    int64_t unixMs;
    DateTime local;
  };
  // POSIX zones count hours west of Greenwich, so KST-9 is UTC+9 and EST5 is UTC-5, where instant
  // 0 is 19:00 the evening before. Instants before 1970 must round down: -1 ms is 23:59:59.999 of
  // the previous day, not a negative millisecond of the next.
  const std::vector<Case> cases = {
      {"UTC0", 0, MakeDateTime(1970, 1, 1)},
      {"UTC0", kMs1900, MakeDateTime(1900, 1, 1)},
      {"KST-9", kMs1900, MakeDateTime(1900, 1, 1, 9)},
      {"EST5", 0, MakeDateTime(1969, 12, 31, 19)},
      {"UTC0", kMs1900 + 500, MakeDateTime(1900, 1, 1, 0, 0, 0, 500)},
      {"UTC0", -1, MakeDateTime(1969, 12, 31, 23, 59, 59, 999)},
  };
  for (const auto& c : cases) {
    // The guard lives for one row, so both directions are converted in the same zone and TZ is put
    // back before the next row.
    ZoneGuard zone(c.tz);
    EXPECT_EQ(UnixMsToLocal(c.unixMs), c.local) << c.tz << " " << c.unixMs;
    EXPECT_EQ(LocalToUnixMs(c.local), c.unixMs) << c.tz << " " << c.unixMs;
  }
  ZoneGuard zone("UTC0");
  // Absurd instants clamp to the calendar's ends rather than overflow.
  EXPECT_EQ(UnixMsToLocal(INT64_MIN).ticks, 0);
  EXPECT_EQ(Year(UnixMsToLocal(INT64_MAX)), 9999);
}

// A frame clock: fixed, moved on only by the engine's frames (paused ones too), and no
// longer moved once Engine::Init has cleared the following.
TEST(ClockFrames, AFixedClockFollowsTheEngineFramesOnlyWhileAsked) {
  engine::Engine::Init();
  const engine::DateTime start = engine::MakeDateTime(2026, 12, 27, 10, 0, 0);
  engine::Clock::SetFixed(start);
  engine::Engine::Step(0.5f);
  EXPECT_EQ(engine::Clock::Now(), start) << "not following: the time stands still";

  engine::Clock::SetFollowsFrames(true);
  // Sixty float steps of 1/60 do not add up to exactly one second, hence the tolerance.
  for (int i = 0; i < 60; ++i) engine::Engine::Step(1.0f / 60.0f);
  EXPECT_NEAR(engine::SecondsBetween(start, engine::Clock::Now()), 1.0, 1e-4);

  const int frames = engine::Time::frameCount;
  engine::Engine::SetApplicationPaused(true);
  // The 2 s step arrives while paused: the frame count stays, yet the clock goes from 1 s to 3 s
  // past the start.
  engine::Engine::Step(2.0f);
  EXPECT_EQ(engine::Time::frameCount, frames) << "no frame runs while paused";
  EXPECT_NEAR(engine::SecondsBetween(start, engine::Clock::Now()), 3.0, 1e-4) << "the clock does";
  engine::Engine::SetApplicationPaused(false);

  // Init drops the following but leaves the fixed time in place, so the 1 s step below still reads
  // 3 s past the start.
  engine::Engine::Init();
  EXPECT_FALSE(engine::Clock::FollowsFrames());
  engine::Engine::Step(1.0f);
  EXPECT_NEAR(engine::SecondsBetween(start, engine::Clock::Now()), 3.0, 1e-4);
  engine::Clock::UseSystem();
}
