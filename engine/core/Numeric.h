#pragma once
// Checked number conversions for the game rules. Every real-to-integer truncation, every
// integer result that a damaged save could push out of the 32-bit range, every division
// and every index read from the save record goes through here, so bad input gives a
// logged, safe value instead of undefined behaviour. Each kind of fault is logged once per
// call site, because the same query can run every frame.
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace numeric {

namespace detail {
inline std::mutex& FaultMutex() {
  static std::mutex m;
  return m;
}
inline std::set<std::string>& LoggedFaults() {
  static std::set<std::string> s;
  return s;
}
}  // namespace detail

// Logs `message` as an error the first time `key` is reported.
inline void LogErrorOnce(std::string_view key, std::string_view message) {
  {
    std::lock_guard<std::mutex> lock(detail::FaultMutex());
    if (!detail::LoggedFaults().emplace(key).second) return;
  }
  engine::Debug::LogError(message);
}

// Forgets which faults were logged, so each is logged again (tests).
inline void ResetLoggedFaults() {
  std::lock_guard<std::mutex> lock(detail::FaultMutex());
  detail::LoggedFaults().clear();
}

// Truncates toward zero. NaN gives 0; values beyond the int range give its nearest end.
// Floats widen to double exactly, so this is the one truncation for both.
inline int Trunc(double v, std::string_view what) {
  if (std::isnan(v)) {
    LogErrorOnce(std::string("nan:").append(what),
                 std::string("Numeric: NaN truncated to 0 in ").append(what));
    return 0;
  }
  constexpr double lo = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<int>::max());
  if (v <= lo - 1.0 || v >= hi + 1.0) {
    LogErrorOnce(std::string("range:").append(what),
                 std::string("Numeric: value out of int range clamped in ").append(what));
    return v < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return static_cast<int>(v);
}

// A wide integer result brought into the int range (clamped and logged when outside).
inline int Clamp(std::int64_t v, std::string_view what) {
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    LogErrorOnce(std::string("range:").append(what),
                 std::string("Numeric: value out of int range clamped in ").append(what));
    return v < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return static_cast<int>(v);
}

// Integer division toward zero; a zero divisor gives `fallback`.
inline int Div(int a, int b, std::string_view what, int fallback = 0) {
  if (b == 0) {
    LogErrorOnce(std::string("div0:").append(what),
                 std::string("Numeric: division by zero in ").append(what));
    return fallback;
  }
  return Clamp(static_cast<std::int64_t>(a) / b, what);
}

// Real division; a zero divisor gives `fallback`.
inline float Div(float a, float b, std::string_view what, float fallback = 0.0f) {
  if (b == 0.0f) {
    LogErrorOnce(std::string("div0:").append(what),
                 std::string("Numeric: division by zero in ").append(what));
    return fallback;
  }
  return a / b;
}

// Whether i indexes v; logs once per array name when it does not.
template <class T>
inline bool InRange(const std::vector<T>& v, int i, std::string_view what) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) {
    LogErrorOnce(std::string("index:").append(what),
                 std::string("Numeric: index ")
                     .append(std::to_string(i))
                     .append(" outside ")
                     .append(what)
                     .append(" (")
                     .append(std::to_string(v.size()))
                     .append(" entries)"));
    return false;
  }
  return true;
}

// Element i of v, or `fallback` when i is outside it (logged like InRange).
template <class T>
inline T At(const std::vector<T>& v, int i, std::string_view what, T fallback = T{}) {
  return InRange(v, i, what) ? v[static_cast<std::size_t>(i)] : fallback;
}

}  // namespace numeric
