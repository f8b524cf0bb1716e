/*
 * Steps coroutines from frame to frame. Awaiting a wait object records in the promise which clock
 * to watch, the target time and the current frame; Tick resumes the coroutine once Ready finds
 * that wait met. Routine owns the coroutine frame and destroys it, and an escaping exception is
 * logged and ends the routine.
 */
#include "engine/core/Routine.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  std::string what;
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  Debug::LogError("Routine " + (name.empty() ? std::string("(starting)") : name) +
                  " ended by an exception: " + what);
  // The frame then reaches final_suspend and reads as finished.
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The old frame goes first, then the source is emptied so that one owner destroys the new
    // frame. Without the self check, a self-move would destroy the frame it keeps.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Done() const { return !handle_ || handle_.promise().finished || handle_.done(); }

bool Routine::Ready() const {
  if (Done()) return false;
  const RoutineWait& w = handle_.promise().wait;
  // A wait set in frame 10 can end in frame 11 at the earliest, even for zero seconds, so repeated
  // ticks within a frame don't run past it.
  if (Time::frameCount <= w.frame) return false;
  // The small margin absorbs float steps summed into double time.
  switch (w.kind) {
    case RoutineWait::Kind::ScaledSeconds:
      return Time::time + 1e-6 >= w.until;
    case RoutineWait::Kind::RealSeconds:
      return Time::unscaledTime + 1e-6 >= w.until;
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::None:
      return true;
  }
  return true;
}

bool Routine::Tick() {
  // A routine still waiting returns true; false means finished or empty.
  if (!Ready()) return !Done();
  handle_.resume();
  return !Done();
}

namespace {
// NaN would never compare as reached: such a wait ends on the next frame instead.
double WaitSeconds(float s) { return std::isnan(s) ? 0.0 : static_cast<double>(s); }
}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::ScaledSeconds, Time::time + WaitSeconds(seconds),
                      Time::frameCount};
}

void WaitForSecondsRealtime::await_suspend(
    std::coroutine_handle<Routine::promise_type> h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::RealSeconds, Time::unscaledTime + WaitSeconds(seconds),
                      Time::frameCount};
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0, Time::frameCount};
}

}  // namespace engine
