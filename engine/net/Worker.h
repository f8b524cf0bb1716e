#pragma once
// Runs a function on a background thread and completes it on the main thread in Worker::Poll.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
template <class T>
struct JobState {
  T value{};
  bool done = false;  // main thread only
};
}  // namespace detail

// Handle of one background job. IsDone turns true inside Worker::Poll on the main thread.
template <class T>
class Job {
 public:
  Job() = default;
  bool Valid() const { return state_ != nullptr; }
  bool IsDone() const { return state_ && state_->done; }
  const T& Result() const { return state_->value; }

 private:
  friend class Worker;
  explicit Job(std::shared_ptr<detail::JobState<T>> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::JobState<T>> state_;
};

class Worker {
 public:
  // work runs on the worker thread (an exception there is logged and leaves T{});
  // done, when given, runs on the main thread inside Poll.
  template <class F, class T = std::invoke_result_t<F&>>
  static Job<T> Run(F work, std::type_identity_t<std::function<void(const T&)>> done = {}) {
    auto state = std::make_shared<detail::JobState<T>>();
    Submit([state, work = std::move(work)]() mutable { state->value = work(); },
           [state, done = std::move(done)] {
             state->done = true;
             if (done) done(state->value);
           });
    return Job<T>(state);
  }

  // Main thread, once a frame: completes every finished job. Returns how many.
  static int Poll();
  static int Pending();  // submitted and not yet completed by Poll
  // Blocks until no job is still running or queued (completions still wait for Poll); true
  // when that happened within maxMs. A headless run holds its clock on it.
  static bool WaitSettled(long maxMs);
  // Drops unfinished jobs' completions and stops the thread (tests, quit).
  static void Shutdown();

 private:
  static void Submit(std::function<void()> work, std::function<void()> complete);
};

}  // namespace engine
