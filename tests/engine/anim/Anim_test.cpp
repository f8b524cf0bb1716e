/*
 * Steps the engine in fixed 0.1 s frames and checks how state machines, legacy clips and tweens
 * move, fire messages and finish. Each case starts from a freshly initialised engine with one
 * Player object that carries a Listener, so named events and finish handlers sent to that object
 * land in one list in call order. Cases add the component under test, step or advance it, then
 * compare state names, times, transforms and that list. Misuse is checked through a LogCapture
 * opened just before the faulty calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Clip lengths, event times and delays below are chosen against this step, so a change here shifts
// the frame counts and expected values of most cases.
constexpr float kStep = 0.1f;

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Step(kStep);
}

// Receives animation events and finish handlers by name.
class Listener : public Component {
 public:
  std::vector<std::string> calls;
  void Hit() { calls.push_back("Hit"); }
  void Step(int n) { calls.push_back("Step " + std::to_string(n)); }
  void Done() { calls.push_back("Done"); }
  void Close(const std::string& why) { calls.push_back("Close " + why); }
  // Events find their handler by the text in this table, and the handler's parameter takes the
  // event's argument: Step gets an int, Close a string. The table is built on the first call and
  // shared by all Listener objects.
  const MessageTable& Messages() const override {
    static const MessageTable t{{"Hit", &Listener::Hit},
                                {"Step", &Listener::Step},
                                {"Done", &Listener::Done},
                                {"Close", &Listener::Close}};
    return t;
  }
};

// A fighter's machine: idle, a one-shot attack back to idle, a looping run with a footstep.
AnimatorControllerRef FighterController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Fighter";
  // The last field of combo is its starting integer, which the first test reads back as 2.
  c->parameters = {{"attack", AnimatorParameterType::Trigger},
                   {"speed", AnimatorParameterType::Float},
                   {"hurt", AnimatorParameterType::Bool},
                   {"combo", AnimatorParameterType::Int, 0.0f, 2}};
  // A state gives its name and its length in seconds, and its bool says whether it loops. An event
  // gives its time in the state, the message and the argument. Run sends Step with 0 and with 1 so
  // the log can tell its two events apart.
  c->states = {{"Idle", 1.0f, 1.0f, true, {}},
               {"Attack", 0.5f, 1.0f, false, {{0.2f, "Hit", {}}}},
               {"Run", 0.4f, 1.0f, true, {{0.0f, "Step", 0}, {0.25f, "Step", 1}}},
               {"Hurt", 0.3f, 1.0f, false, {}}};
  using M = AnimatorCondition::Mode;
  // An empty source name matches whatever state is current. Attack to Idle has no condition and
  // leaves by exit time instead, the first bool. Run starts above 0.1 and ends below 0.1, so a
  // speed of exactly 0.1 meets neither condition and keeps the current state.
  c->transitions = {{"", "Hurt", {{"hurt", M::If, 0}}, false, 1.0f, false},
                    {"Idle", "Attack", {{"attack", M::If, 0}}, false, 1.0f, false},
                    {"Attack", "Idle", {}, true, 1.0f, false},
                    {"Idle", "Run", {{"speed", M::Greater, 0.1f}}, false, 1.0f, false},
                    {"Run", "Idle", {{"speed", M::Less, 0.1f}}, false, 1.0f, false}};
  c->defaultState = "Idle";
  return c;
}

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Engine::Init();
    // The fixture holds plain pointers and deletes neither object nor component; both are created
    // anew for each case after Init.
    go = GameObject::Create("Player");
    listener = go->AddComponent<Listener>();
  }
  void TearDown() override { Engine::Init(); }
  GameObject* go = nullptr;
  Listener* listener = nullptr;
};

TEST_F(AnimTest, TriggerTakesTheTransitionOnceAndExitTimeReturns) {
  Animator* a = go->AddComponent<Animator>(FighterController());
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(a->GetClipCount(0), 1);
  EXPECT_EQ(a->GetInteger("combo"), 2);  // the parameter's default

  a->SetTrigger("attack");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Attack");
  // A trigger is read back through GetBool. Taking the transition clears it; otherwise Idle would
  // go straight into Attack again on its return.
  EXPECT_FALSE(a->GetBool("attack"));  // consumed
  Frames(4);                           // 0.1 s into the state per frame: 0.4 s
  EXPECT_EQ(a->currentStateName(), "Attack");
  EXPECT_EQ(listener->calls, std::vector<std::string>{"Hit"});
  Frames(2);  // reaches its end, then leaves by exit time
  EXPECT_EQ(a->currentStateName(), "Idle");
  // Five more frames give a leftover trigger time to start a second attack, which would add
  // another Hit to the list.
  Frames(5);
  EXPECT_EQ(a->currentStateName(), "Idle");  // no trigger left over
  EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(AnimTest, TimedEventsFireOncePerLoop) {
  Animator* a = go->AddComponent<Animator>(FighterController());
  a->SetFloat("speed", 1.0f);
  Frames(1);  // Idle -> Run, 0.1 s in: the event at 0 fires
  ASSERT_EQ(a->currentStateName(), "Run");
  EXPECT_EQ(listener->calls, std::vector<std::string>{"Step 0"});
  // Run is 0.4 s: events at 0.25 and 0.4 (the next loop's 0) in the next four frames.
  Frames(4);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"Step 0", "Step 1", "Step 0"}));
  // The frame that entered Run counts too: 5 frames x 0.1 s = 0.5 s, and 0.5 / 0.4 = 1.25. The
  // value keeps counting past 1 for a looping state instead of wrapping.
  EXPECT_NEAR(a->normalizedTime(), 1.25f, 1e-4f);
  // A long frame of two loops fires each event twice, no more.
  listener->calls.clear();
  // Goes from 0.5 s to 1.3 s in one call. On that line Step 1 falls at 0.65 and 1.05 s and Step 0
  // at 0.8 and 1.2 s, which gives the alternating order below.
  a->Advance(0.8f);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"Step 1", "Step 0", "Step 1", "Step 0"}));

  // Paused time fires nothing.
  listener->calls.clear();
  Time::timeScale = 0.0f;
  // Unscaled, these 0.3 s would run from 1.3 to 1.6 s and pass Step 1 at 1.45 s, so an empty list
  // shows that the animator follows scaled time.
  Frames(3);
  Time::timeScale = 1.0f;
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(AnimTest, AnyStateTransitionAndPlayByName) {
  Animator* a = go->AddComponent<Animator>(FighterController());
  a->SetBool("hurt", true);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Hurt");
  // The bool is still set, so the any-state row stays true on each of these frames. Hurt has no
  // way out and does not loop, so it also stays current past its 0.3 s length.
  Frames(3);
  EXPECT_EQ(a->currentStateName(), "Hurt");  // not again into itself
  a->SetBool("hurt", false);

  // Play switches at once, without a frame and without a transition, and starts the state at 0
  // unless told otherwise.
  a->Play("Attack");
  EXPECT_TRUE(a->IsInState("Attack"));
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
  // The third argument is a share of the state's length, not seconds: 0.5 is 0.2 s into Run.
  a->Play("Run", 0, 0.5f);
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);

  LogCapture cap;
  // An unknown state and an unknown layer each log an error and leave the current state alone, so
  // Run is still playing at the end.
  a->Play("Fly");
  a->Play("Idle", 2);
  EXPECT_TRUE(cap.ContainsError("no state Fly"));
  EXPECT_TRUE(cap.ContainsError("layer 2"));
  EXPECT_TRUE(a->IsInState("Run"));
}

TEST_F(AnimTest, BadParameterUseIsLoggedOnceAndIgnored) {
  Animator* a = go->AddComponent<Animator>(FighterController());
  LogCapture cap;
  // Five writes to an unknown name make one error; the wrong type on the next line makes the
  // second. The count is taken before the reads below, so it covers writes only.
  for (int i = 0; i < 5; ++i) a->SetFloat("horizontal", 1.0f);
  a->SetFloat("hurt", 1.0f);  // a bool
  EXPECT_EQ(cap.Errors().size(), 2u);
  EXPECT_FALSE(a->GetBool("hurt"));
  EXPECT_FLOAT_EQ(a->GetFloat("horizontal"), 0.0f);
}

TEST_F(AnimTest, ControllerSwapResetsParametersAndState) {
  Animator* a = go->AddComponent<Animator>(FighterController());
  a->SetFloat("speed", 3.0f);
  Frames(1);
  ASSERT_EQ(a->currentStateName(), "Run");

  auto skin = std::make_shared<AnimatorController>();
  // Both controllers have a speed parameter, so the 0 read below shows that values are not carried
  // over by name.
  skin->parameters = {{"speed", AnimatorParameterType::Float}};
  skin->states = {{"Stand", 2.0f, 1.0f, false, {}}, {"Walk", 1.0f, 1.0f, false, {}}};
  a->SetController(skin);
  EXPECT_EQ(a->currentStateName(), "Stand");  // the first state when none is named
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.0f);
  EXPECT_FALSE(a->HasParameter("attack"));

  // A null controller is allowed: the state name becomes empty, the clip count 0, and stepping
  // still works.
  a->SetController(nullptr);
  EXPECT_EQ(a->currentStateName(), "");
  EXPECT_EQ(a->GetClipCount(0), 0);
  Frames(1);  // nothing to play, nothing breaks
}

// An event handler may call Play while the animator is still walking through the old state's
// events; the rest of those events must then be dropped.
TEST_F(AnimTest, EventThatChangesStateStopsTheOldStatesEvents) {
  auto c = std::make_shared<AnimatorController>();
  c->states = {{"A", 1.0f, 1.0f, false, {{0.1f, "Hit", {}}, {0.2f, "Done", {}}}}, {"B", 1.0f, 1.0f, false, {}}};
  Animator* a = go->AddComponent<Animator>(c);
  struct Jumper : Component {
    Ref<Animator> anim;
    void Hit() { anim->Play("B"); }
    const MessageTable& Messages() const override {
      static const MessageTable t{{"Hit", &Jumper::Hit}};
      return t;
    }
  };
  // Jumper and the listener sit on the same object and both answer to Hit, so the listener records
  // the event that causes the jump.
  go->AddComponent<Jumper>()->anim = a;
  // One call covers both event times, 0.1 and 0.2 s, so Done would be sent in this same advance if
  // the state change did not stop it.
  a->Advance(0.5f);
  EXPECT_TRUE(a->IsInState("B"));
  EXPECT_EQ(listener->calls, std::vector<std::string>{"Hit"});  // "Done" never came
}

TEST_F(AnimTest, LegacyAnimationPlaysOneClipAtItsSpeed) {
  Animation* anim = go->AddComponent<Animation>();
  anim->AddClip({"Pop", 1.0f, false});
  anim->AddClip({"Spin", 0.5f, true});
  ASSERT_TRUE(anim->Play("Spin"));
  (*anim)["Pop"]->speed = 2.0f;
  // Starting Pop ends Spin: only one clip plays at a time. The speed was set on Pop's own state
  // beforehand and is kept by Play.
  ASSERT_TRUE(anim->Play("Pop"));
  EXPECT_FALSE(anim->IsPlaying("Spin"));
  Frames(4);
  EXPECT_TRUE(anim->IsPlaying("Pop"));
  Frames(1);  // 5 frames x 0.1 s x speed 2 = the clip's length
  EXPECT_FALSE(anim->isPlaying());

  anim->Play("Spin");
  // 2 s is four rounds of the 0.5 s clip, so only looping keeps it playing.
  Frames(20);
  EXPECT_TRUE(anim->IsPlaying("Spin"));

  LogCapture cap;
  // A failed Play returns false and does not interrupt the clip already running.
  EXPECT_FALSE(anim->Play("Missing"));
  EXPECT_TRUE(cap.ContainsError("no clip Missing"));
  EXPECT_TRUE(anim->IsPlaying("Spin"));
}

// ---- tweens ----

class Faded : public Component, public AlphaTarget {
 public:
  float a = 1.0f;
  // TweenAlpha works on a component of its object that implements AlphaTarget; these two overrides
  // are its read and write access.
  float tweenAlpha() const override { return a; }
  void SetTweenAlpha(float v) override { a = v; }
};

TEST_F(AnimTest, TweenPositionProgressesAndCallsItsFinishHandlers) {
  TweenPosition* t = go->AddComponent<TweenPosition>();
  t->from = {0, 0, 0};
  t->to = {10, 0, 0};
  t->duration = 0.5f;
  t->delay = 0.2f;
  // With a null target the message goes to the tween's own object, which is how Done reaches the
  // listener. The next entry names its target and passes a string argument.
  t->onFinished.push_back({nullptr, "Done"});
  t->onFinished.push_back({go, "Close", std::string("tween")});
  int callbacks = 0;
  t->onFinishedCallback = [&] {
    ++callbacks;
    // While the callback runs, current() names the tween that is finishing.
    EXPECT_EQ(Tweener::current(), t);
  };

  Frames(2);  // the delay
  EXPECT_NEAR(go->transform().localPosition.x, 0.0f, 1e-4f);
  // First frame after the delay: 0.1 / 0.5 of the way from 0 to 10 is 2. Four more frames reach
  // the end, where the tween disables itself.
  Frames(1);
  EXPECT_NEAR(go->transform().localPosition.x, 2.0f, 1e-4f);
  Frames(4);
  EXPECT_NEAR(go->transform().localPosition.x, 10.0f, 1e-4f);
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"Done", "Close tween"}));
  EXPECT_EQ(callbacks, 1);
  Frames(3);
  EXPECT_EQ(callbacks, 1);

  // Back again: reverse from the end.
  t->PlayReverse();
  // The way back takes five frames, with one to spare. The 0.2 s delay is not waited for again;
  // otherwise x would still be 2 here.
  Frames(6);
  EXPECT_NEAR(go->transform().localPosition.x, 0.0f, 1e-4f);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(AnimTest, TweenStylesAndRealTime) {
  struct Case {
    TweenStyle style;
    int frames;
    float expected;  // scale x after that many 0.1 s frames of a 0.4 s tween from 1 to 2
  };
  // 6 frames are 0.6 s, or 1.5 lengths. Once holds at 2, Loop is halfway through its second run,
  // and PingPong is halfway back, both at 1.5. 9 frames are 2.25 lengths, so PingPong is a quarter
  // of the way forward again: 1.25.
  const Case cases[] = {{TweenStyle::Once, 6, 2.0f},
                        {TweenStyle::Loop, 6, 1.5f},
                        {TweenStyle::PingPong, 6, 1.5f},
                        {TweenStyle::PingPong, 9, 1.25f}};
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("Box");
    TweenScale* t = o->AddComponent<TweenScale>();
    t->from = {1, 1, 1};
    t->to = {2, 2, 2};
    t->duration = 0.4f;
    t->style = c.style;
    Frames(c.frames);
    EXPECT_NEAR(o->transform().localScale.x, c.expected, 1e-4f) << static_cast<int>(c.style) << " " << c.frames;
    Destroy(o);
  }

  // A menu fade keeps going while the game is paused; a scaled one waits.
  go->AddComponent<Faded>();
  TweenAlpha* menu = go->AddComponent<TweenAlpha>();
  menu->from = 0.0f;
  menu->to = 1.0f;
  menu->duration = 0.2f;
  menu->ignoreTimeScale = true;
  GameObject* other = GameObject::Create("Other");
  TweenPosition* scaled = other->AddComponent<TweenPosition>();
  scaled->to = {1, 0, 0};
  Time::timeScale = 0.0f;
  // 0.3 s of real time is more than the menu tween's 0.2 s, so it finishes and disables itself,
  // while the scaled tween has not moved.
  Frames(3);
  Time::timeScale = 1.0f;
  EXPECT_FLOAT_EQ(menu->value(), 1.0f);
  EXPECT_FALSE(menu->enabled());
  EXPECT_TRUE(scaled->enabled());
  EXPECT_NEAR(other->transform().localPosition.x, 0.0f, 1e-4f);
}

TEST_F(AnimTest, ResetToBeginningSamplesTheStartAndTheDelayAppliesAgain) {
  go->AddComponent<Faded>();
  TweenAlpha* t = go->AddComponent<TweenAlpha>();
  t->from = 1.0f;
  t->to = 0.0f;
  t->duration = 0.2f;
  Frames(3);
  EXPECT_FLOAT_EQ(t->value(), 0.0f);
  t->delay = 0.1f;
  // Writes the start value at once, without waiting for a frame.
  t->ResetToBeginning();
  EXPECT_FLOAT_EQ(t->value(), 1.0f);
  // The first frame is used up by the new 0.1 s delay and the second covers 0.1 of 0.2 s, hence 1
  // and then 0.5.
  t->PlayForward();
  Frames(1);
  EXPECT_FLOAT_EQ(t->value(), 1.0f);
  Frames(1);
  EXPECT_NEAR(t->value(), 0.5f, 1e-4f);

  // Nothing with an alpha: logged once, harmless.
  GameObject* bare = GameObject::Create("Bare");
  LogCapture cap;
  // The capture is opened before the component is added, so an error from any point of its life is
  // counted; three frames must still give just one.
  bare->AddComponent<TweenAlpha>();
  Frames(3);
  EXPECT_EQ(cap.Errors().size(), 1u);
}

}  // namespace
