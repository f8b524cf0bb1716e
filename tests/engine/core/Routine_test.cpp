/*
 * Drives coroutines on a component through stepped frames and checks when they resume, when they
 * end and when their frames are freed. Runner supplies the coroutine bodies. A test starts them
 * under a name, advances with StepFrames, then compares the log in Events() or the flags that
 * FrameGuard sets. Log entries carry Time::frameCount, so most timing checks are plain string
 * comparisons. The expected numbers rest on a step of 1/60 s and a count that begins at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Events;
using coretest::StepFrames;
using Ev = std::vector<std::string>;

namespace {

class RoutineTest : public CoreTest {};

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
  bool* flag;
  ~FrameGuard() { *flag = true; }
};

class Runner : public Component {
 public:
  Routine Wait(float s) {
    Events().push_back("before " + std::to_string(Time::frameCount));
    co_await WaitForSeconds(s);
    Events().push_back("after " + std::to_string(Time::frameCount));
  }
  Routine WaitReal(float s) {
    co_await WaitForSecondsRealtime(s);
    Events().push_back("real " + std::to_string(Time::frameCount));
  }
  // The tag is taken by value so that it lives in the coroutine frame. Spawns passes a temporary
  // string that is gone before the first resume, so a reference would dangle.
  Routine Frames(std::string tag, int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      Events().push_back(tag + " " + std::to_string(Time::frameCount));
    }
  }
  // Loops without end, so g is destroyed only when the suspended frame itself is. The flag must
  // outlive the routine, because the guard writes through the pointer at that moment.
  Routine Guarded(bool* freed) {
    FrameGuard g{freed};
    for (;;) co_await NextFrame();
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken wire");
  }
  Routine StopsItself() {
    co_await NextFrame();
    // The name must match the one the test starts it under. Stopping takes effect at the next
    // wait: the current run goes on and logs one more line.
    StopCoroutine("Self");
    Events().push_back("still running until the next wait");
    co_await NextFrame();
    Events().push_back("never");
  }
  Routine DestroysOwner() {
    co_await NextFrame();
    // Destruction is deferred, so the body still reaches its next wait, and the object is gone
    // before it could resume.
    Destroy(gameObject());
    co_await NextFrame();
    Events().push_back("never");
  }
  // Starts many routines on its own component while it runs, growing the list under itself,
  // then switches its own object off.
  Routine Spawns(int n) {
    // Waiting first makes the rest run while the engine is resuming routines, not inside the outer
    // StartCoroutine call.
    co_await NextFrame();
    for (int i = 0; i < n; ++i) StartCoroutine("Child", Frames(std::to_string(i), 1));
    Events().push_back("spawned");
    // Ends the routines of this object, including the one now executing, whose frame has to stay
    // alive until its next wait.
    gameObject()->SetActive(false);
    Events().push_back("after deactivation");
    co_await NextFrame();
    Events().push_back("never");
  }
  Routine Immediate() {
    Events().push_back("immediate");
    co_return;
  }
};

// Starts a routine from Update; it must not resume in that same frame.
class UpdateStarter : public Runner {
 public:
  void Update() override {
    if (!started) {
      started = true;
      StartCoroutine("F", Frames("F", 2));
    }
  }
  bool started = false;
};

Runner* MakeRunner(const char* name = "R") { return GameObject::Create(name)->AddComponent<Runner>(); }

}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
  Runner* r = MakeRunner();
  r->StartCoroutine("W", r->Wait(1.0f));
  EXPECT_EQ(Events(), (Ev{"before 0"}));
  EXPECT_TRUE(r->IsCoroutineRunning("W"));
  r->StartCoroutine("I", r->Immediate());
  // A body that finishes without waiting is not kept, so the list below holds W alone.
  EXPECT_FALSE(r->IsCoroutineRunning("I"));
  EXPECT_EQ(r->routines().size(), 1u);
}

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameItIsDue) {
  struct Case {
    int framesBefore;  // frames stepped before the routine starts
    float seconds;
    // Absolute frame number at 60 frames a second: 1.5 s is frame 90, and a start at frame 30 plus
    // 0.5 s is frame 60. 0.02 s is 1.2 frames, so it falls due on the second. Zero, negative and
    // NaN waits resume on the next frame.
    long long resumeFrame;
  } cases[] = {
      {0, 1.5f, 90}, {0, 0.0f, 1}, {0, 1.0f / 60.0f, 1}, {0, 0.02f, 2},
      {30, 0.5f, 60}, {10, 2.5f, 160}, {0, 0.5f, 30},
      // A wait computed from broken numbers does not hang its routine forever.
      {0, -1.0f, 1}, {5, std::nanf(""), 6},
  };
  for (const Case& c : cases) {
    // Starts every case from frame 0 again, as the expected frames are absolute.
    Engine::Init();
    Events().clear();
    Runner* r = MakeRunner();
    StepFrames(c.framesBefore);
    // The loop below gives up at frame 400, well past the largest expected 160, so a routine that
    // hangs fails the check and does not spin.
    r->StartCoroutine("W", r->Wait(c.seconds));
    while (Time::frameCount < 400 && r->IsCoroutineRunning("W")) StepFrames(1);
    EXPECT_EQ(Events().back(), "after " + std::to_string(c.resumeFrame))
        << c.framesBefore << " + " << c.seconds;
  }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
  Runner* r = MakeRunner();
  r->StartCoroutine("W", r->Wait(0.1f));
  r->StartCoroutine("Real", r->WaitReal(0.1f));
  r->StartCoroutine("F", r->Frames("F", 1));
  Time::timeScale = 0.0f;
  StepFrames(300);
  EXPECT_TRUE(r->IsCoroutineRunning("W"));
  // Unscaled time still passes: 0.1 s is 6 frames. NextFrame does not depend on the time scale at
  // all.
  EXPECT_EQ(Events(), (Ev{"before 0", "F 1", "real 6"}));
  Time::timeScale = 0.5f;
  StepFrames(12);
  EXPECT_EQ(Events().back(), "after 312");  // 12 frames at half speed make 0.1 s
}

TEST_F(RoutineTest, NeverResumedInTheFrameItSuspended) {
  GameObject::Create("U")->AddComponent<UpdateStarter>();
  StepFrames(3);
  // Update starts the routine in frame 1, so its two waits end in frames 2 and 3.
  EXPECT_EQ(Events(), (Ev{"F 2", "F 3"}));
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnly) {
  Runner* r = MakeRunner();
  bool freedA = false, freedB = false, freedOther = false;
  r->StartCoroutine("Loop", r->Guarded(&freedA));
  r->StartCoroutine("Loop", r->Guarded(&freedB));
  r->StartCoroutine("Other", r->Guarded(&freedOther));
  StepFrames(2);
  // Frees the frames at once; the flags are checked without another step.
  r->StopCoroutine("Loop");
  EXPECT_TRUE(freedA);
  EXPECT_TRUE(freedB);
  EXPECT_FALSE(freedOther);
  EXPECT_FALSE(r->IsCoroutineRunning("Loop"));
  EXPECT_TRUE(r->IsCoroutineRunning("Other"));
  r->StopAllCoroutines();
  EXPECT_TRUE(freedOther);
  EXPECT_TRUE(r->routines().empty());
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
  Runner* a = MakeRunner("A");
  Runner* b = MakeRunner("B");
  bool freedA = false, freedB = false;
  a->StartCoroutine("G", a->Guarded(&freedA));
  b->StartCoroutine("G", b->Guarded(&freedB));
  StepFrames(1);
  a->gameObject()->SetActive(false);
  EXPECT_TRUE(freedA);
  a->gameObject()->SetActive(true);
  EXPECT_FALSE(a->IsCoroutineRunning("G")) << "not resumed by reactivation";
  Destroy(b->gameObject());
  // Unlike deactivation above, Destroy leaves the frame alive until the next step.
  EXPECT_FALSE(freedB);
  StepFrames(1);
  EXPECT_TRUE(freedB);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  Runner* r = MakeRunner();
  r->StartCoroutine("F", r->Frames("F", 2));
  // Only the object's active state ends routines; the component's enabled flag does not.
  r->SetEnabled(false);
  StepFrames(2);
  EXPECT_EQ(Events(), (Ev{"F 1", "F 2"}));
}

TEST_F(RoutineTest, StoppingItselfOrDestroyingItsOwnerMidRunIsSafe) {
  Runner* r = MakeRunner();
  r->StartCoroutine("Self", r->StopsItself());
  StepFrames(3);
  EXPECT_EQ(Events(), (Ev{"still running until the next wait"}));
  EXPECT_TRUE(r->routines().empty());

  Events().clear();
  Runner* d = MakeRunner("D");
  // The raw pointer d must not be used once the object is destroyed, so the Ref is what tells that
  // it is gone.
  Ref<Runner> ref(d);
  d->StartCoroutine("D", d->DestroysOwner());
  StepFrames(3);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Events().empty());
}

TEST_F(RoutineTest, StartingOthersAndDeactivatingFromInsideARoutineIsSafe) {
  Runner* r = MakeRunner();
  r->StartCoroutine("S", r->Spawns(40));
  // Each child would log in frame 2 had it survived, so the extra frames prove that none of the 40
  // was resumed.
  StepFrames(3);
  EXPECT_EQ(Events(), (Ev{"spawned", "after deactivation"}));
  EXPECT_TRUE(r->routines().empty()) << "the children ended with their object";
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheRoutine) {
  Runner* r = MakeRunner();
  LogCapture cap;
  // Started before F on the same component, so its throw in frame 1 must not keep F from resuming
  // in that frame.
  r->StartCoroutine("Bad", r->Throws());
  r->StartCoroutine("F", r->Frames("F", 3));
  StepFrames(3);
  EXPECT_TRUE(cap.ContainsError("Routine Bad ended by an exception: broken wire"));
  EXPECT_FALSE(r->IsCoroutineRunning("Bad"));
  EXPECT_EQ(Events(), (Ev{"F 1", "F 2", "F 3"})) << "the others go on";
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedAndFreed) {
  Runner* r = MakeRunner();
  r->gameObject()->SetActive(false);
  bool freed = false;
  LogCapture cap;
  r->StartCoroutine("G", r->Guarded(&freed));
  // The guard exists only once the body has begun, so the flag shows that the body ran to its
  // first wait and that the refused frame was then destroyed.
  EXPECT_TRUE(freed);
  EXPECT_FALSE(r->IsCoroutineRunning("G"));
  EXPECT_TRUE(cap.ContainsError("Coroutine 'G' couldn't be started"));
}

TEST_F(RoutineTest, InitFreesSuspendedFrames) {
  Runner* r = MakeRunner();
  bool freed = false;
  r->StartCoroutine("G", r->Guarded(&freed));
  StepFrames(1);
  Engine::Init();
  EXPECT_TRUE(freed);
}
