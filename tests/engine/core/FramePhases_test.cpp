// The frame phases visit only the components that can have work in them; these cases pin
// that the order and the mid-phase changes come out as a walk over every component would.
#include <gtest/gtest.h>

#include <functional>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Events;
using coretest::Recorder;
using coretest::StepFrames;
using Ev = std::vector<std::string>;

namespace {

class FramePhasesTest : public CoreTest {};

// Runs a hook in its Update / LateUpdate (after logging), once unless told to repeat.
class Actor : public Recorder {
 public:
  std::function<void()> onUpdate, onLate;
  void Update() override {
    Recorder::Update();
    if (auto f = std::exchange(onUpdate, nullptr)) f();
  }
  void LateUpdate() override {
    Recorder::LateUpdate();
    if (auto f = std::exchange(onLate, nullptr)) f();
  }
};

// Update reached only through a base: still visited.
class Inherits : public Recorder {};

// Overrides privately: the per-type probe cannot see it, so it must count it in.
class Private : public Component {
  void Update() override { Events().push_back(name() + ".Update"); }
};

// No Update of its own: never visited, and its presence changes nobody's order.
class Quiet : public Component {
 public:
  void Start() override { Events().push_back(name() + ".Start"); }
};

Actor* Make(const char* name) { return GameObject::Create(name)->AddComponent<Actor>(); }

// Only the Update lines of the log.
Ev Updates() {
  Ev out;
  for (const std::string& e : Events())
    if (e.ends_with(".Update")) out.push_back(e);
  return out;
}

}  // namespace

TEST_F(FramePhasesTest, InheritedPrivateAndMissingOverridesAreToldApart) {
  GameObject::Create("I")->AddComponent<Inherits>();
  GameObject::Create("Q")->AddComponent<Quiet>();
  GameObject::Create("P")->AddComponent<Private>();
  StepFrames(1);
  EXPECT_EQ(Updates(), (Ev{"I.Update", "P.Update"}));
  EXPECT_NE(std::find(Events().begin(), Events().end(), "Q.Start"), Events().end());
}

TEST_F(FramePhasesTest, EnablingMidUpdateRunsOnlyThoseStillAhead) {
  Actor* a = Make("A");
  Actor* b = Make("B");
  Actor* c = Make("C");
  Make("D");
  StepFrames(1);  // all started
  a->SetEnabled(false);
  c->SetEnabled(false);
  // E has never started: enabled mid-frame it starts next frame, before its first Update.
  Actor* fresh = Make("E");
  fresh->SetEnabled(false);
  b->onUpdate = [&] {
    a->SetEnabled(true);  // behind: next frame
    c->SetEnabled(true);  // ahead: this frame
    fresh->SetEnabled(true);
  };
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Updates(), (Ev{"B.Update", "C.Update", "D.Update"}));
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"E.Start", "A.Update", "B.Update", "C.Update", "D.Update", "E.Update",
                          "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "D.LateUpdate",
                          "E.LateUpdate"}));
}

TEST_F(FramePhasesTest, DisablingOrDestroyingMidPhaseSkipsNoOneElse) {
  // Each row: what B does in its Update, and the Updates of that frame and the next.
  struct Case {
    const char* what;
    std::function<void(Actor* a, Actor* b, Actor* c)> act;
    Ev frame, next;
  };
  const std::vector<Case> cases = {
      {"disables itself", [](Actor*, Actor* b, Actor*) { b->SetEnabled(false); },
       {"A.Update", "B.Update", "C.Update", "D.Update"}, {"A.Update", "C.Update", "D.Update"}},
      {"disables the one behind", [](Actor* a, Actor*, Actor*) { a->SetEnabled(false); },
       {"A.Update", "B.Update", "C.Update", "D.Update"}, {"B.Update", "C.Update", "D.Update"}},
      {"disables the one ahead", [](Actor*, Actor*, Actor* c) { c->SetEnabled(false); },
       {"A.Update", "B.Update", "D.Update"}, {"A.Update", "B.Update", "D.Update"}},
      {"off and on again", [](Actor*, Actor* b, Actor*) { b->SetEnabled(false), b->SetEnabled(true); },
       {"A.Update", "B.Update", "C.Update", "D.Update"},
       {"A.Update", "B.Update", "C.Update", "D.Update"}},
      {"destroys itself", [](Actor*, Actor* b, Actor*) { Destroy(b); },
       {"A.Update", "B.Update", "C.Update", "D.Update"}, {"A.Update", "C.Update", "D.Update"}},
      {"destroys the one ahead", [](Actor*, Actor*, Actor* c) { Destroy(c->gameObject()); },
       {"A.Update", "B.Update", "D.Update"}, {"A.Update", "B.Update", "D.Update"}},
      {"deactivates the one ahead", [](Actor*, Actor*, Actor* c) { c->gameObject()->SetActive(false); },
       {"A.Update", "B.Update", "D.Update"}, {"A.Update", "B.Update", "D.Update"}},
      {"deactivates the one behind",
       [](Actor* a, Actor*, Actor*) { a->gameObject()->SetActive(false); },
       {"A.Update", "B.Update", "C.Update", "D.Update"}, {"B.Update", "C.Update", "D.Update"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Engine::Init();
    Actor* a = Make("A");
    Actor* b = Make("B");
    Actor* c = Make("C");
    Make("D");
    StepFrames(1);
    b->onUpdate = [&] { k.act(a, b, c); };
    Events().clear();
    StepFrames(1);
    EXPECT_EQ(Updates(), k.frame);
    Events().clear();
    StepFrames(1);
    EXPECT_EQ(Updates(), k.next);
  }
}

TEST_F(FramePhasesTest, ChangesInUpdateReachTheLateUpdatesOfTheSameFrame) {
  Actor* a = Make("A");
  Actor* b = Make("B");
  Actor* c = Make("C");
  StepFrames(1);
  c->SetEnabled(false);
  b->onUpdate = [&] {
    a->SetEnabled(false);
    c->SetEnabled(true);
    a->gameObject()->AddComponent<Recorder>();  // new: starts next frame
  };
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"A.Update", "B.Update", "A.OnDisable", "C.OnEnable", "A.Awake",
                          "A.OnEnable", "C.Update", "B.LateUpdate", "C.LateUpdate"}));
  // Added during a LateUpdate: the same, Start next frame before any Update; every phase
  // goes by attach order, whatever object a component sits on.
  b->onLate = [&] { b->gameObject()->AddComponent<Recorder>(); };
  StepFrames(1);
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"B.Start", "B.Update", "C.Update", "A.Update", "B.Update",
                          "B.LateUpdate", "C.LateUpdate", "A.LateUpdate", "B.LateUpdate"}));
}

namespace {

// Logs each resumption of its routine, which runs every frame until stopped.
class Looper : public Component {
 public:
  std::function<void()> onResume;
  void StartLoop() { StartCoroutine("Loop", Loop()); }
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      Events().push_back(name() + ".Loop");
      if (auto f = std::exchange(onResume, nullptr)) f();
    }
  }
  Routine Once() {
    co_await NextFrame();
    Events().push_back(name() + ".Once");
  }
};

Looper* MakeLooper(const char* name) { return GameObject::Create(name)->AddComponent<Looper>(); }

}  // namespace

TEST_F(FramePhasesTest, RoutinesStartedMidPhaseKeepTheWalkInOrder) {
  Looper* a = MakeLooper("A");  // no routine yet
  Looper* b = MakeLooper("B");
  Looper* c = MakeLooper("C");
  b->StartLoop();
  c->StartLoop();
  StepFrames(1);
  // B's routine gives A (behind it) its first routine and ends C's: neither B nor C may run
  // twice or be skipped because of the list changing under the walk.
  b->onResume = [&] {
    a->StartCoroutine("Once", a->Once());
    c->StopAllCoroutines();
    c->StartLoop();
  };
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"B.Loop"}));
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"A.Once", "B.Loop", "C.Loop"}));
  // A's routine has ended; a new one later runs again in attach order.
  Events().clear();
  StepFrames(1);
  a->StartCoroutine("Once", a->Once());
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"A.Once", "B.Loop", "C.Loop"}));
}

TEST_F(FramePhasesTest, TagLookupsFollowRetagsActivationAndDestroys) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  GameObject* third = GameObject::Create("Third");
  auto names = [](const std::vector<GameObject*>& list) {
    Ev out;
    for (GameObject* go : list) out.push_back(go->name());
    return out;
  };
  // Tagged newest first: still creation order.
  third->SetTag("Enemy");
  first->SetTag("Enemy");
  EXPECT_EQ(names(FindGameObjectsWithTag("Enemy")), (Ev{"First", "Third"}));
  EXPECT_EQ(FindWithTag("Enemy"), first);
  EXPECT_EQ(names(FindGameObjectsWithTag("Untagged")), (Ev{"Second"}));

  // A tag changed in the middle of a frame shows at once, to lookups later in that frame.
  Actor* watcher = Make("Watcher");
  StepFrames(1);
  Ev seen;
  watcher->onUpdate = [&] {
    second->SetTag("Enemy");
    first->SetTag("Player");
    seen = names(FindGameObjectsWithTag("Enemy"));
  };
  StepFrames(1);
  EXPECT_EQ(seen, (Ev{"Second", "Third"}));
  EXPECT_EQ(names(FindGameObjectsWithTag("Player")), (Ev{"First"}));

  // Inactive ones are left out until active again; destroyed ones at once.
  second->SetActive(false);
  EXPECT_EQ(names(FindGameObjectsWithTag("Enemy")), (Ev{"Third"}));
  second->SetActive(true);
  Destroy(third);
  EXPECT_EQ(names(FindGameObjectsWithTag("Enemy")), (Ev{"Second"}));
  StepFrames(1);
  // The freed slot goes to a new object: only what holds the tag now is found.
  GameObject* reuse = GameObject::Create("Reuse");
  EXPECT_EQ(names(FindGameObjectsWithTag("Enemy")), (Ev{"Second"}));
  reuse->SetTag("Enemy");
  second->SetTag("Untagged");
  EXPECT_EQ(names(FindGameObjectsWithTag("Enemy")), (Ev{"Reuse"}));
  EXPECT_EQ(names(FindGameObjectsWithTag("Untagged")), (Ev{"Second", "Watcher"}));
}

TEST_F(FramePhasesTest, ManyFreedObjectsLeaveNoTraceInLookupsOrPhases) {
  // Frees a few at a time, so the lists are swept only now and then.
  std::vector<Actor*> live;
  for (int i = 0; i < 40; ++i) {
    Actor* a = Make(i % 2 ? "Odd" : "Even");
    a->gameObject()->SetTag("Enemy");
    live.push_back(a);
  }
  StepFrames(1);
  for (size_t i = 0; i < live.size(); i += 2) {
    Destroy(live[i]->gameObject());
    StepFrames(1);
    Make("New")->gameObject()->SetTag("Enemy");
  }
  Events().clear();
  StepFrames(1);
  const Ev updates = Updates();
  ASSERT_EQ(updates.size(), 40u);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(updates[i], "Odd.Update") << i;
  for (size_t i = 20; i < 40; ++i) EXPECT_EQ(updates[i], "New.Update") << i;
  const std::vector<GameObject*> enemies = FindGameObjectsWithTag("Enemy");
  ASSERT_EQ(enemies.size(), 40u);
  EXPECT_EQ(enemies.front()->name(), "Odd");
  EXPECT_EQ(enemies.back()->name(), "New");
  EXPECT_EQ(Find("Even"), nullptr);
}
