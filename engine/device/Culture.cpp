/*
 * Turns numbers and dates into text by one of two constant tables, with the choice shared by the
 * whole process through a pointer guarded by a mutex. SetCurrent swaps the pointer, and each
 * formatter fetches the table once through Cur, so a switch made on another thread cannot mix two
 * cultures within one result.
 */
#include "engine/device/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"

namespace engine {
namespace {

const Culture kDefault{"", ",", ".", "MM/dd/yyyy HH:mm:ss"};
const Culture kRussian{"RU", "\xC2\xA0", ",", "dd.MM.yyyy H:mm:ss"};

std::mutex gMutex;
const Culture* gCurrent = &kDefault;

// The lock covers only the pointer read. The reference stays good afterwards because both tables
// are constants that live as long as the program.
const Culture& Cur() {
  std::lock_guard lock(gMutex);
  return *gCurrent;
}

}  // namespace

const Culture& Cultures::Current() { return Cur(); }

void Cultures::SetCurrent(std::string_view name) {
  std::string upper(name);
  // Only ASCII letters change, whatever the C locale, so "ru" finds "RU".
  for (auto& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  const Culture* next = &kDefault;
  if (upper == "RU") {
    next = &kRussian;
  } else if (!upper.empty()) {
    Debug::LogError("culture: no table for \"" + upper + "\"; using the default");
  }
  std::lock_guard lock(gMutex);
  gCurrent = next;
}

std::string Cultures::FormatGrouped(int64_t v) {
  const Culture& c = Cur();
  // Unsigned magnitude so INT64_MIN is fine.
  uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  char digits[24];
  // The largest uint64_t has 20 digits, so 24 chars always suffice.
  const auto res = std::to_chars(digits, digits + sizeof digits, mag);
  const size_t n = static_cast<size_t>(res.ptr - digits);
  std::string out;
  out.reserve(n + (n / 3) * c.group.size() + 1);
  if (v < 0) out += '-';
  for (size_t i = 0; i < n; ++i) {
    // A separator goes where the digits left are a multiple of three: for 1234567 at i = 1 (6
    // left) and i = 4 (3 left), giving 1,234,567. The i > 0 test keeps 123456 from starting with
    // one.
    if (i > 0 && (n - i) % 3 == 0) out += c.group;
    out += digits[i];
  }
  return out;
}

std::string Cultures::FormatFixed(double v, int decimals) {
  const Culture& c = Cur();
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  decimals = std::clamp(decimals, 0, 15);
  // The longest result is a sign, 309 digits, a point and 15 decimals, 326 chars in all.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string text(buf, res.ptr);
  // A value that rounds to zero shows no sign.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  // With decimals 0 there is no point to replace. No grouping is done here: 1234.5 with 2 decimals
  // under "RU" gives 1234,50.
  if (const size_t dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, c.decimal);
  return text;
}

std::string Cultures::FormatGeneralDate(DateTime t) {
  const std::string& pattern = Cur().generalDate;
  std::string out;
  out.reserve(pattern.size() + 4);
  // Pads with zeros up to width but never cuts: 7 at width 2 gives 07, 14 at width 1 gives 14.
  auto put = [&](int v, int width) {
    char buf[8];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    for (int n = static_cast<int>(res.ptr - buf); n < width; ++n) out += '0';
    out.append(buf, res.ptr);
  };
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // A run of one repeated character is one field, and its length is the minimum width, which is
    // how H and HH differ.
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int width = static_cast<int>(run);
    switch (c) {
      case 'y': put(Year(t), width); break;
      case 'M': put(Month(t), width); break;
      case 'd': put(Day(t), width); break;
      case 'H': put(Hour(t), width); break;
      case 'm': put(Minute(t), width); break;
      case 's': put(Second(t), width); break;
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

namespace {
// A culture a test or tool chose never leaks into the next run.
ENGINE_REGISTER_RESET("culture", [] { Cultures::SetCurrent(""); });
}  // namespace

}  // namespace engine
