#include "engine/net/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Polls like the frame loop until pred holds. The limit only stops a hang: a loaded machine
// may take long to schedule the worker, and that must not fail the test.
template <class Pred>
bool PollUntil(Pred pred) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!pred() && std::chrono::steady_clock::now() < giveUp) {
    Worker::Poll();
    std::this_thread::yield();
  }
  return pred();
}

}  // namespace

TEST(Worker, RunsOffThreadAndCompletesInPoll) {
  const auto mainId = std::this_thread::get_id();
  std::thread::id workId, doneId;
  std::vector<int> order;
  std::atomic<bool> worked{false};
  auto a = Worker::Run([&] {
    workId = std::this_thread::get_id();
    worked = true;
    return std::string("answer");
  }, [&](const std::string& v) {
    doneId = std::this_thread::get_id();
    order.push_back(1);
    EXPECT_EQ(v, "answer");
  });
  auto b = Worker::Run([] { return 42; }, [&](const int&) { order.push_back(2); });
  EXPECT_TRUE(a.Valid());
  EXPECT_FALSE(a.IsDone());  // never before a Poll, however fast the work is
  // Even once the work has run, it stays undone until a Poll completes it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!worked && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  EXPECT_TRUE(worked);
  EXPECT_FALSE(a.IsDone());
  EXPECT_EQ(Worker::Pending(), 2);
  ASSERT_TRUE(PollUntil([&] { return a.IsDone() && b.IsDone(); }));
  EXPECT_EQ(a.Result(), "answer");
  EXPECT_EQ(b.Result(), 42);
  EXPECT_NE(workId, mainId);
  EXPECT_EQ(doneId, mainId);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(Worker::Pending(), 0);
  EXPECT_FALSE(Job<int>().Valid());
}

TEST(Worker, AThrowingJobIsLoggedAndGivesItsDefault) {
  LogCapture cap;
  bool called = false;
  auto j = Worker::Run([]() -> int { throw std::runtime_error("boom"); }, [&](const int& v) {
    called = true;
    EXPECT_EQ(v, 0);
  });
  ASSERT_TRUE(PollUntil([&] { return j.IsDone(); }));
  EXPECT_TRUE(called);
  EXPECT_TRUE(cap.ContainsError("boom"));
}

TEST(Worker, ShutdownDropsCompletionsAndTheWorkerRestarts) {
  bool called = false;
  auto slow = Worker::Run([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return 1;
  }, [&](const int&) { called = true; });
  Worker::Shutdown();
  Worker::Poll();
  EXPECT_FALSE(called);
  EXPECT_FALSE(slow.IsDone());
  EXPECT_EQ(Worker::Pending(), 0);

  auto again = Worker::Run([] { return 7; });
  ASSERT_TRUE(PollUntil([&] { return again.IsDone(); }));
  EXPECT_EQ(again.Result(), 7);
}

// The engine's frame completes finished jobs itself, before the frame's updates.
TEST(Worker, EngineStepCompletesFinishedJobs) {
  Engine::Init();
  std::atomic<bool> ran{false};
  bool done = false;
  auto job = Worker::Run([&] {
    ran = true;
    return 1;
  }, [&](const int&) { done = true; });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!done && std::chrono::steady_clock::now() < giveUp) {
    Engine::Step(0.0f);
    std::this_thread::yield();
  }
  EXPECT_TRUE(ran);
  EXPECT_TRUE(done);
  EXPECT_TRUE(job.IsDone());
}
