/*
 * Runs submitted functions one at a time on a single background thread and completes them on the
 * thread that calls Poll. Submit queues a Task and starts the thread if there is none; Loop
 * executes it and moves it to finished; Poll empties that queue and calls complete. One mutex
 * guards the queues, the counter and the stop flag, and neither work nor complete runs while it is
 * held.
 */
#include "engine/net/Worker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Task {
  std::function<void()> work;
  std::function<void()> complete;
  std::string error;  // set on the worker when work threw
};

struct WorkerState {
  std::mutex mutex;
  std::condition_variable cv;
  std::condition_variable settled;  // a job finished
  std::deque<Task> queue;     // waiting to run
  std::deque<Task> finished;  // waiting for Poll
  std::thread thread;
  bool stop = false;
  int pending = 0;  // main thread's count of submitted, not completed

  ~WorkerState() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    cv.notify_all();
    if (thread.joinable()) thread.join();
  }
};

WorkerState& S() {
  static WorkerState s;
  return s;
}

void Loop() {
  WorkerState& s = S();
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.cv.wait(lock, [&] { return s.stop || !s.queue.empty(); });
    // A stop wins over queued work, so jobs not yet begun are not run.
    if (s.stop) return;
    Task task = std::move(s.queue.front());
    s.queue.pop_front();
    lock.unlock();
    try {
      task.work();
    } catch (const std::exception& e) {
      task.error = e.what();
    } catch (...) {
      task.error = "unknown exception";
    }
    // Destroys the captures of work on this thread, before the job is published.
    task.work = nullptr;
    lock.lock();
    s.finished.push_back(std::move(task));
    s.settled.notify_all();
  }
}

}  // namespace

void Worker::Submit(std::function<void()> work, std::function<void()> complete) {
  WorkerState& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (!s.thread.joinable()) {
      s.stop = false;
      s.thread = std::thread(Loop);
    }
    s.queue.push_back(Task{std::move(work), std::move(complete), {}});
    ++s.pending;
  }
  s.cv.notify_one();
}

namespace {
const bool kJobsStage = [] {
  Engine::RegisterStage(Engine::Stage::Jobs, [](float) { Worker::Poll(); });
  return true;
}();
}  // namespace

int Worker::Poll() {
  WorkerState& s = S();
  std::deque<Task> done;
  {
    std::lock_guard lock(s.mutex);
    done.swap(s.finished);
    s.pending -= static_cast<int>(done.size());
  }
  for (Task& t : done) {
    // A failed job is still completed, so its handle becomes done.
    if (!t.error.empty()) Debug::LogError("worker: background job failed: " + t.error);
    t.complete();
  }
  return static_cast<int>(done.size());
}

int Worker::Pending() {
  std::lock_guard lock(S().mutex);
  return S().pending;
}

bool Worker::WaitSettled(long maxMs) {
  WorkerState& s = S();
  std::unique_lock lock(s.mutex);
  // A running job is in neither queue, so counts are compared: 3 pending with 2 finished means one
  // is still queued or running.
  return s.settled.wait_for(lock, std::chrono::milliseconds(maxMs < 0 ? 0 : maxMs), [&] {
    return s.stop || s.pending == static_cast<int>(s.finished.size());
  });
}

void Worker::Shutdown() {
  WorkerState& s = S();
  std::thread t;
  {
    std::lock_guard lock(s.mutex);
    s.stop = true;
    t = std::move(s.thread);
  }
  s.cv.notify_all();
  s.settled.notify_all();
  // Waits for a running job to end; the lock is free so that Loop can store its result, which is
  // then cleared.
  if (t.joinable()) t.join();
  std::lock_guard lock(s.mutex);
  s.queue.clear();
  s.finished.clear();
  s.pending = 0;
}

}  // namespace engine
