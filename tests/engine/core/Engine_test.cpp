/*
 * Checks the frame loop: the order of its phases, scaled and unscaled time, the fixed physics
 * rate, and work put off to the end of a frame. The shared fixture clears the engine and one
 * common event log around each case; hooks and components write into that log, and the test
 * compares it with the expected sequence.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Events;
using coretest::StepFrames;
using Ev = std::vector<std::string>;

namespace {

class EngineTest : public CoreTest {};

// Every phase writes into the log so the frame order can be read back.
class Phases : public Component {
 public:
  void Start() override {
    Events().push_back("start");
    // The routine waits for the next frame before it first logs, so "routine" is missing from
    // frame 1 and follows update in frame 2.
    StartCoroutine("R", Loop());
  }
  void Update() override {
    Events().push_back("update");
    if (Time::frameCount == 2) {
      // Destroy and LoadScene are both asked for in the middle of update but take effect after
      // late. Doomed goes first, without ever having started, then the old scene's P, and only
      // then does the new scene load.
      Destroy(GameObject::Create("Doomed")->AddComponent<Phases>()->gameObject());
      SceneManager::LoadScene("Next");
    }
  }
  void LateUpdate() override { Events().push_back("late"); }
  void OnDestroy() override { Events().push_back("destroy " + name()); }
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      Events().push_back("routine");
    }
  }
};

}  // namespace

TEST_F(EngineTest, FrameRunsItsPhasesInTheWrittenOrder) {
  Engine::SetInputHook([] { Events().push_back("input"); });
  Engine::SetPhysicsHook([](float) { Events().push_back("physics"); });
  SceneManager::Register("Next", [] { Events().push_back("load Next"); });
  GameObject::Create("P")->AddComponent<Phases>();
  StepFrames(2);
  EXPECT_EQ(Events(), (Ev{"input", "physics", "start", "update", "late",  // frame 1
                          "input", "physics", "update", "routine", "late", "destroy Doomed",
                          "destroy P", "load Next"}));
}

TEST_F(EngineTest, TimeIsScaledAndAccumulated) {
  Time::timeScale = 0.5f;
  Engine::Step(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
  Time::timeScale = 0.0f;
  Engine::Step(0.1f);
  EXPECT_EQ(Time::deltaTime, 0.0f);
  Time::timeScale = 2.0f;
  Engine::Step(0.25f);
  // Scaled: 0.1 x 0.5 + 0 + 0.25 x 2 = 0.55. Unscaled: 0.1 + 0.1 + 0.25 = 0.45.
  EXPECT_NEAR(Time::time, 0.55, 1e-6);
  EXPECT_NEAR(Time::unscaledTime, 0.45, 1e-6);
  EXPECT_EQ(Time::frameCount, 3);
  // A negative or NaN step counts as no time passed.
  for (float bad : {-1.0f, std::nanf("")}) {
    Engine::Step(bad);
    EXPECT_EQ(Time::deltaTime, 0.0f);
  }
}

TEST_F(EngineTest, PhysicsStepsAtTheFixedRateOfScaledTime) {
  int steps = 0;
  float seen = 0;
  Engine::SetPhysicsHook([&](float dt) {
    ++steps;
    seen = dt;
  });
  StepFrames(60);
  EXPECT_EQ(steps, 60);
  EXPECT_FLOAT_EQ(seen, 1.0f / 60.0f);
  steps = 0;
  Engine::Step(2.0f / 60.0f);
  EXPECT_EQ(steps, 2);
  steps = 0;
  Time::timeScale = 0.5f;
  // Four frames at half speed make 2/60 s of scaled time, so two physics steps; leftover time is
  // carried from frame to frame.
  StepFrames(4);
  EXPECT_EQ(steps, 2);
  steps = 0;
  Time::timeScale = 0.0f;
  StepFrames(10);
  EXPECT_EQ(steps, 0);
}

TEST_F(EngineTest, ShutdownAskedDuringAFrameWaitsForItsEnd) {
  struct Quitter : Component {
    void Update() override {
      // The component must stay valid for the rest of its own Update, so the objects are removed
      // only once the frame is over.
      Engine::Shutdown();
      Events().push_back(gameObject() ? "still here" : "gone");
    }
  };
  GameObject::Create("Q")->AddComponent<Quitter>();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"still here"}));
  EXPECT_TRUE(AllGameObjects().empty());
}
