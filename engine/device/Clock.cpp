/*
 * Supplies local wall-clock time as 100 ns ticks from 0001-01-01, with calendar arithmetic,
 * formatting and parsing on those ticks. Now and UtcNowUnixMs read the system clock unless
 * SetFixed has pinned a time; a pinned time then moves through Advance, which the engine's Clock
 * stage calls with each frame's dt while FollowsFrames is on. One mutex guards that state.
 * Calendar reads split ticks into days and time of day and go through CivilFromDays, while Build
 * goes the other way through DaysFromCivil.
 */
#include "engine/device/Clock.h"

#include <time.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Resets.h"

namespace engine {
namespace {

// fixedTicks counts only while fixed is true, and holds local time, not UTC.
struct ClockState {
  std::mutex mutex;
  bool fixed = false;
  bool followsFrames = false;
  int64_t fixedTicks = 0;
};

ClockState& S() {
  static ClockState s;
  return s;
}

constexpr int64_t kDaysTo1970 = 719'162;  // 0001-01-01 .. 1970-01-01
constexpr int64_t kMinTicks = 0;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

int64_t ClampTicks(int64_t t) { return std::clamp(t, kMinTicks, kMaxTicks); }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years. For 2000-03-01, era is 5 and doe 0, giving 730485 -
  // 719468 = 11017 days.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int y, m, d;
};

// Inverse of DaysFromCivil: day 11017 gives era 5 and day 0 of it, hence 2000-03-01.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365, so the last day of a leap year doesn't spill
  // into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, since the table is indexed unchecked; callers check or clamp the month first.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Needs ticks of zero or more: division rounds toward zero, so negative ticks would land on the
// wrong day.
Civil CivilOf(DateTime t) { return CivilFromDays(t.ticks / kTicksPerDay - kDaysTo1970); }

int64_t TimeOfDay(DateTime t) { return t.ticks % kTicksPerDay; }

// Seconds east of UTC that the machine's zone rules give at a UTC instant.
int64_t LocalOffsetSeconds(int64_t unixSeconds) {
  const time_t tt = static_cast<time_t>(unixSeconds);
  struct tm tm {};
  // If the zone lookup fails, local time is treated as UTC.
  if (!localtime_r(&tt, &tm)) return 0;
  return tm.tm_gmtoff;
}

// Rounds down where plain division rounds toward zero: -1500 over 1000 gives -2, not -1. Instants
// before 1970 depend on this.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t SystemUnixTicks() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<int64_t>(ts.tv_sec) * kTicksPerSecond + ts.tv_nsec / 100;
}

// Reads 1..maxDigits digits at text[pos]; advances pos.
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& out) {
  size_t end = pos;
  while (end < text.size() && end - pos < static_cast<size_t>(maxDigits) && text[end] >= '0' && text[end] <= '9')
    ++end;
  // On failure neither pos nor out changes. Reading stops at maxDigits, so a surplus digit is left
  // for the caller's next check to reject.
  if (end - pos < static_cast<size_t>(minDigits)) return false;
  std::from_chars(text.data() + pos, text.data() + end, out);
  pos = end;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

std::optional<DateTime> Build(int y, int mo, int d, int h, int mi, int s, int64_t fracTicks) {
  // The month is tested before DaysInMonth uses it. Hour, minute and second need no lower bound
  // because the parser takes no sign and MakeDateTime clamps. A leap second, :60, is refused.
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  const int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) + kDaysTo1970;
  return DateTime{days * kTicksPerDay + (h * 3600LL + mi * 60LL + s) * kTicksPerSecond + fracTicks};
}

// "HH:mm:ss" with an optional fraction of up to seven digits.
bool ReadTime(std::string_view text, size_t& pos, int& h, int& mi, int& s, int64_t& frac) {
  if (!ReadNumber(text, pos, 1, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, mi) ||
      !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, s))
    return false;
  frac = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits past the seventh are consumed but dropped, not rounded.
      if (digits < 7) frac = frac * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return false;
    // Scales to ticks: ".5" is read as 5 and becomes 5,000,000.
    for (int i = std::min(digits, 7); i < 7; ++i) frac *= 10;
  }
  return true;
}

}  // namespace

DateTime Clock::Now() {
  {
    std::lock_guard lock(S().mutex);
    if (S().fixed) return DateTime{S().fixedTicks};
  }
  const int64_t unixTicks = SystemUnixTicks();
  // The offset is looked up for this instant, so daylight saving is included.
  const int64_t offset = LocalOffsetSeconds(FloorDiv(unixTicks, kTicksPerSecond));
  return DateTime{ClampTicks(kUnixEpochTicks + unixTicks + offset * kTicksPerSecond)};
}

void Clock::SetFixed(DateTime t) {
  std::lock_guard lock(S().mutex);
  S().fixed = true;
  S().fixedTicks = ClampTicks(t.ticks);
}

// Does nothing while the system clock is in use. A negative value moves the fixed time back.
void Clock::Advance(double seconds) {
  std::lock_guard lock(S().mutex);
  if (!S().fixed || !std::isfinite(seconds)) return;
  S().fixedTicks = AddSeconds(DateTime{S().fixedTicks}, seconds).ticks;
}

void Clock::SetFollowsFrames(bool follows) {
  std::lock_guard lock(S().mutex);
  S().followsFrames = follows;
}

bool Clock::FollowsFrames() {
  std::lock_guard lock(S().mutex);
  return S().followsFrames;
}

namespace {
// Only the following is reset: a time a test fixed before Init stays.
ENGINE_REGISTER_RESET("clock", [] { Clock::SetFollowsFrames(false); });
// The constant exists so that its initialiser registers the stage at program start.
const bool kClockStage = [] {
  Engine::RegisterStage(Engine::Stage::Clock, [](float dt) {
    // Each call takes the mutex for itself; holding it across both would deadlock, as it isn't
    // recursive.
    if (Clock::FollowsFrames()) Clock::Advance(dt);
  });
  return true;
}();
}  // namespace

// Leaves followsFrames as it was, so a later SetFixed resumes moving with frames if that was on.
void Clock::UseSystem() {
  std::lock_guard lock(S().mutex);
  S().fixed = false;
}

bool Clock::IsFixed() {
  std::lock_guard lock(S().mutex);
  return S().fixed;
}

int64_t Clock::UtcNowUnixMs() {
  int64_t fixedTicks = 0;
  {
    std::lock_guard lock(S().mutex);
    if (!S().fixed) return FloorDiv(SystemUnixTicks(), kTicksPerMillisecond);
    fixedTicks = S().fixedTicks;
  }
  // The fixed time is local, so the result depends on the machine's zone; the system path above is
  // already UTC.
  return LocalToUnixMs(DateTime{fixedTicks});
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second, int ms) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Comes after year and month because its limit depends on both: 31 February 2023 becomes the
  // 28th.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  ms = std::clamp(ms, 0, 999);
  // Every field is in range by now, so Build always returns a value.
  return *Build(year, month, day, hour, minute, second, ms * kTicksPerMillisecond);
}

int Year(DateTime t) { return CivilOf(t).y; }
int Month(DateTime t) { return CivilOf(t).m; }
int Day(DateTime t) { return CivilOf(t).d; }
int Hour(DateTime t) { return static_cast<int>(TimeOfDay(t) / (3600 * kTicksPerSecond)); }
int Minute(DateTime t) { return static_cast<int>(TimeOfDay(t) / (60 * kTicksPerSecond) % 60); }
int Second(DateTime t) { return static_cast<int>(TimeOfDay(t) / kTicksPerSecond % 60); }
int Millisecond(DateTime t) { return static_cast<int>(TimeOfDay(t) / kTicksPerMillisecond % 1000); }
// Sunday is 0 and Saturday 6.
int DayOfWeek(DateTime t) { return static_cast<int>((t.ticks / kTicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday
DateTime Date(DateTime t) { return DateTime{t.ticks - TimeOfDay(t)}; }

DateTime AddSeconds(DateTime t, double seconds) {
  const double delta = std::round(seconds * static_cast<double>(kTicksPerSecond));
  // NaN and infinite input leave the time unchanged.
  if (!std::isfinite(delta)) return t;
  // The range is tested in double before the cast, since casting an oversized double is undefined.
  // The sum itself is done in integers because a double can't hold present-day tick counts
  // exactly.
  const double sum = static_cast<double>(t.ticks) + delta;
  if (sum <= 0) return DateTime{kMinTicks};
  if (sum >= static_cast<double>(kMaxTicks)) return DateTime{kMaxTicks};
  return DateTime{ClampTicks(t.ticks + static_cast<int64_t>(delta))};
}

double SecondsBetween(DateTime from, DateTime to) {
  return static_cast<double>(to.ticks - from.ticks) / static_cast<double>(kTicksPerSecond);
}

DateTime UnixMsToLocal(int64_t unixMs) {
  const int64_t offset = LocalOffsetSeconds(FloorDiv(unixMs, 1000));
  // Stay inside the representable range rather than overflow on absurd inputs.
  const int64_t maxMs = (kMaxTicks - kUnixEpochTicks) / kTicksPerMillisecond;
  const int64_t minMs = -kUnixEpochTicks / kTicksPerMillisecond;
  // Clamped before the multiplication so it can't overflow; the offset may still push past either
  // end, hence the second clamp.
  const int64_t ms = std::clamp(unixMs, minMs, maxMs) + offset * 1000;
  return DateTime{ClampTicks(kUnixEpochTicks + ms * kTicksPerMillisecond)};
}

int64_t LocalToUnixMs(DateTime local) {
  const int64_t wallMs = FloorDiv(local.ticks - kUnixEpochTicks, kTicksPerMillisecond);
  // The offset depends on the instant we are looking for; two rounds settle it outside
  // the hour skipped or repeated by a DST change.
  int64_t offset = LocalOffsetSeconds(FloorDiv(wallMs, 1000));
  // The first round reads the wall time as if it were UTC. At 12:00 in a +2 h zone it looks up
  // 12:00 UTC, and this one looks up 10:00 UTC, the real instant.
  offset = LocalOffsetSeconds(FloorDiv(wallMs - offset * 1000, 1000));
  return wallMs - offset * 1000;
}

// Month comes first, and fractions of a second are dropped.
std::string FormatGeneral(DateTime t) {
  const Civil c = CivilOf(t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.m, c.d, c.y, Hour(t), Minute(t), Second(t));
  return buf;
}

// Carries no zone suffix or fraction, so ParseIso gives back the same time cut to whole seconds.
std::string FormatIso(DateTime t) {
  const Civil c = CivilOf(t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.y, c.m, c.d, Hour(t), Minute(t), Second(t));
  return buf;
}

std::optional<DateTime> ParseIso(std::string_view text) {
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  int64_t frac = 0;
  if (!ReadNumber(text, pos, 4, 4, y) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, 2, mo) ||
      !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, 2, d))
    return std::nullopt;
  // A date alone means midnight. After a time nothing may follow, so a zone suffix such as "Z" is
  // refused.
  if (pos < text.size()) {
    if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
    ++pos;
    if (!ReadTime(text, pos, h, mi, s, frac) || pos != text.size()) return std::nullopt;
  }
  return Build(y, mo, d, h, mi, s, frac);
}

std::optional<DateTime> ParseGeneral(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // A dash in fifth place marks the year-first form; text such as "1/2/2024" or "12/31/2024" has a
  // digit there.
  if (text.size() >= 5 && text[4] == '-') return ParseIso(text);
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  int64_t frac = 0;
  if (!ReadNumber(text, pos, 1, 2, mo) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 1, 2, d) ||
      !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, y))
    return std::nullopt;
  if (pos < text.size()) {
    if (!Expect(text, pos, ' ') || !ReadTime(text, pos, h, mi, s, frac) || pos != text.size()) return std::nullopt;
  }
  return Build(y, mo, d, h, mi, s, frac);
}

}  // namespace engine
