#pragma once
// The injectable wall clock and plain local date arithmetic (proleptic Gregorian, no zone).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 100 ns ticks since 0001-01-01 00:00:00 (local wall time, no zone).
struct DateTime {
  int64_t ticks = 0;
  friend bool operator==(DateTime, DateTime) = default;
  friend auto operator<=>(DateTime, DateTime) = default;
};

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Ticks of 1970-01-01 00:00:00.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class Clock {
 public:
  static DateTime Now();             // local now, or the fixed time
  static void SetFixed(DateTime t);  // time stands still except for Advance
  static void Advance(double seconds);
  static void UseSystem();
  static bool IsFixed();
  // While set, a fixed clock moves on by each frame's unscaled time (Engine::Step's clock
  // stage), paused frames included, so a run's "now" depends only on the frames stepped.
  // Engine::Init clears it; the game session sets it.
  static void SetFollowsFrames(bool follows);
  static bool FollowsFrames();
  static int64_t UtcNowUnixMs();  // a fixed clock answers its own time read back to UTC
};

// Out-of-range fields are clamped into range (month 1..12, day 1..days of month, ...).
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);
int Year(DateTime t);
int Month(DateTime t);
int Day(DateTime t);
int Hour(DateTime t);
int Minute(DateTime t);
int Second(DateTime t);
int Millisecond(DateTime t);
int DayOfWeek(DateTime t);  // 0 Sunday
DateTime Date(DateTime t);  // midnight of the same day
DateTime AddSeconds(DateTime t, double seconds);
double SecondsBetween(DateTime from, DateTime to);  // to - from

// UTC milliseconds since 1970 to the machine's local wall time (its zone rules, DST included).
DateTime UnixMsToLocal(int64_t unixMs);
// Local wall time back to UTC milliseconds since 1970.
int64_t LocalToUnixMs(DateTime local);

std::string FormatGeneral(DateTime t);                        // invariant "MM/dd/yyyy HH:mm:ss"
std::optional<DateTime> ParseGeneral(std::string_view text);  // that form; also ISO "yyyy-MM-ddTHH:mm:ss"
std::optional<DateTime> ParseIso(std::string_view text);      // "yyyy-MM-ddTHH:mm:ss" (or a space for T)
std::string FormatIso(DateTime t);                            // "yyyy-MM-ddTHH:mm:ss"

}  // namespace engine
