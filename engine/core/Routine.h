#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the engine once per frame.
//
//   engine::Routine GOnext() { co_await engine::WaitForSeconds(WaitTime); toscene_go(); }
//   StartCoroutine("GOnext", GOnext());
//
// A routine runs synchronously up to its first wait. It ends when it returns, when it is
// stopped by name, when its component is destroyed, or when its object is deactivated.
#include <coroutine>
#include <memory>
#include <string>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds } kind = Kind::None;
  double until = 0.0;        // Time::time or Time::unscaledTime to reach
  long long frame = 0;       // the frame in which it suspended (never resumed in the same frame)
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    bool finished = false;
    std::string name;  // set when started, for the log
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { finished = true; return {}; }
    void return_void() {}
    void unhandled_exception();  // logs and ends the routine
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Done() const;
  // Whether its wait is over (never in the frame in which it suspended).
  bool Ready() const;
  // Resumes when its wait is over; returns true while it still runs.
  bool Tick();
  std::coroutine_handle<promise_type> handle() const { return handle_; }

 private:
  std::coroutine_handle<promise_type> handle_;
};

// co_await WaitForSeconds(s): resumes on the first frame where scaled time has advanced by s.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// Real (unscaled) seconds: keeps running while the time scale is 0.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
