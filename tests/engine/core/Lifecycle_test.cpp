/*
 * Pins when component callbacks run and when objects really go away. Each case builds a small
 * world, moves it on with StepFrames and compares the shared Events log, which the Recorder
 * components write, with an exact sequence. The log keeps growing until it is cleared, so a case
 * clears it wherever only the next step matters. A component added to an active object gets Awake
 * and OnEnable at once; a frame then runs the pending Starts, the Updates, the LateUpdates and
 * last the flush that frees destroyed objects.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Events;
using coretest::Recorder;
using coretest::StepFrames;
using Ev = std::vector<std::string>;

namespace {

class LifecycleTest : public CoreTest {};

// Adds a component to another object during its Update.
class Spawner : public Recorder {
 public:
  void Update() override {
    Recorder::Update();
    // Without this guard each frame would add one more "Late", and the second frame's log would
    // hold another Late.Awake and Late.OnEnable.
    if (!spawned) {
      spawned = true;
      GameObject::Create("Late")->AddComponent<Recorder>();
    }
  }
  bool spawned = false;
};

class Killer : public engine::Component {
 public:
  void Update() override {
    if (target) Destroy(target);
    // Dropped at once because the pointer is raw: the object is freed when the frame ends, and the
    // next Update would hand a dangling pointer to Destroy.
    target = nullptr;
  }
  GameObject* target = nullptr;
};

class DestroysOnDestroy : public Recorder {
 public:
  void OnDestroy() override {
    Recorder::OnDestroy();
    // Runs inside the flush, so it asks for a destroy while destroys are being carried out. The
    // handle reads empty if the other object is already going away, and then nothing is asked.
    if (GameObject* o = other.get()) Destroy(o);
  }
  Ref<GameObject> other;
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtAddStartBeforeFirstUpdate) {
  GameObject::Create("A")->AddComponent<Recorder>();
  GameObject::Create("B")->AddComponent<Recorder>();
  EXPECT_EQ(Events(), (Ev{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                          "B.LateUpdate"}));
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

// Awake and OnEnable run inside AddComponent, so they land in the middle of the Update phase,
// right after S.Update. Late takes no part in the rest of that frame, not even LateUpdate. In the
// next frame its Start comes before S.Update, because pending Starts run ahead of all Updates.
TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  GameObject::Create("S")->AddComponent<Spawner>();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "Late.Awake",
                          "Late.OnEnable", "S.LateUpdate"}));
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"Late.Start", "S.Update", "Late.Update", "S.LateUpdate",
                          "Late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsSleepUntilActivated) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  parent->AddComponent<Recorder>();
  GameObject* child = GameObject::Create("C", parent);
  child->AddComponent<Recorder>();
  GameObject* hidden = GameObject::Create("H", parent);
  // H is switched off on its own account as well as through P. Activating P therefore wakes C but
  // not H, and H appears in none of the lists below.
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>();
  StepFrames(2);
  EXPECT_TRUE(Events().empty());

  parent->SetActive(true);
  EXPECT_EQ(Events(), (Ev{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate",
                          "C.LateUpdate"}));

  Events().clear();
  parent->SetActive(false);
  EXPECT_EQ(Events(), (Ev{"P.OnDisable", "C.OnDisable"}));
  Events().clear();
  StepFrames(1);
  EXPECT_TRUE(Events().empty());
  parent->SetActive(true);
  EXPECT_EQ(Events(), (Ev{"P.OnEnable", "C.OnEnable"}));  // Awake and Start only once
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
  GameObject* go = GameObject::Create("D");
  auto* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  // The object is active, so AddComponent has already enabled the component before
  // SetEnabled(false) can run. That is why the log holds an OnEnable and OnDisable pair. Start
  // stays owed and is paid in the first frame after enabling.
  EXPECT_EQ(Events(), (Ev{"D.Awake", "D.OnEnable", "D.OnDisable"}));
  Events().clear();
  StepFrames(2);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(r->isActiveAndEnabled());
  r->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"D.OnEnable", "D.Start", "D.Update", "D.LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  GameObject* go = GameObject::Create("G");
  go->AddComponent<Recorder>();
  Events().clear();
  // Only the parent changes here, not the object's own active flag. That is why moving it back to
  // the root is enough to bring OnEnable, with no SetActive call.
  go->transform().SetParent(&off->transform());
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_EQ(Events(), (Ev{"G.OnDisable"}));
  go->transform().SetParent(nullptr);
  EXPECT_EQ(Events(), (Ev{"G.OnDisable", "G.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* victim = GameObject::Create("V");
  victim->AddComponent<Recorder>();
  GameObject* child = GameObject::Create("VC", victim);
  child->AddComponent<Recorder>();
  // The killer comes after the victim, so the victim already updated this frame.
  GameObject::Create("K")->AddComponent<Killer>()->target = victim;
  // The ids are copied now because victim and child point to freed objects after the frame, while
  // an id can still be asked about.
  const ObjectId victimId = victim->id(), childId = child->id();
  Ref<GameObject> ref(victim);
  Events().clear();
  StepFrames(1);  // Start, Update, then destroyed at the end of the frame
  // The child is destroyed along with its parent. The flush finishes OnDisable for the whole
  // subtree, parent first, before the first OnDestroy.
  EXPECT_EQ(Events(), (Ev{"V.Start", "VC.Start", "V.Update", "VC.Update", "V.OnDisable",
                          "VC.OnDisable", "V.OnDestroy", "VC.OnDestroy"}))
      << "no LateUpdate once destroyed; OnDisable and OnDestroy at the flush";
  EXPECT_FALSE(Object::IsAlive(victimId));
  EXPECT_FALSE(Object::IsAlive(childId));
  EXPECT_FALSE(ref);
  EXPECT_EQ(Find("V"), nullptr);
}

TEST_F(LifecycleTest, DestroyedObjectStaysUsableUntilTheFlush) {
  GameObject* go = GameObject::Create("Soon");
  go->AddComponent<Recorder>();
  Ref<GameObject> ref(go);
  Destroy(go);
  Destroy(go);  // twice is harmless
  // Between Destroy and the flush the two kinds of question differ. The id still counts as alive
  // and the raw pointer can be read, while Ref, IsDestroyed and AllGameObjects already treat the
  // object as gone. Destroy itself runs no callback, so the log has no OnDisable yet.
  EXPECT_TRUE(Object::IsAlive(go->id()));
  EXPECT_TRUE(go->IsDestroyed());
  EXPECT_EQ(go->name(), "Soon");
  EXPECT_FALSE(ref) << "a handle to an object going away reads empty at once";
  EXPECT_TRUE(AllGameObjects().empty());
  EXPECT_EQ(Events(), (Ev{"Soon.Awake", "Soon.OnEnable"}));
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"Soon.Awake", "Soon.OnEnable", "Soon.OnDisable", "Soon.OnDestroy"}))
      << "never started, so no Start or Update";
}

TEST_F(LifecycleTest, ReusedSlotDoesNotResurrectOldRefs) {
  GameObject* first = GameObject::Create("First");
  Ref<GameObject> old(first);
  const ObjectId oldId = first->id();
  Destroy(first);
  StepFrames(1);
  GameObject* second = GameObject::Create("Second");
  // An id is a slot index plus a generation. Second takes over First's index, so only the
  // generation keeps Lookup(oldId) and the old handle from finding Second.
  EXPECT_EQ(second->id().index, oldId.index) << "freed slots are reused";
  EXPECT_NE(second->id().generation, oldId.generation);
  EXPECT_FALSE(old);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_EQ(Object::Lookup(oldId), nullptr);
  EXPECT_EQ(Object::Lookup(second->id()), second);
  EXPECT_FALSE(Object::IsAlive(ObjectId{}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("O");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  Destroy(r);
  // GetComponent skips a destroyed component at once; the object's component list is checked only
  // after the flush has removed it.
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(go->components().empty());
  EXPECT_EQ(Find("O"), go);
  EXPECT_EQ(Events(), (Ev{"O.Awake", "O.OnEnable", "O.OnDisable", "O.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  GameObject* go = GameObject::Create("Timed");
  Ref<GameObject> ref(go);
  Destroy(go, 0.5f);
  // At 1/60 s a frame, 29 frames make about 0.483 s, short of 0.5 s, and the 30th reaches it.
  StepFrames(29);
  EXPECT_TRUE(ref);
  StepFrames(1);  // 30 frames of 1/60 s
  EXPECT_FALSE(ref);

  GameObject* frozen = GameObject::Create("Frozen");
  Ref<GameObject> fref(frozen);
  Destroy(frozen, 0.1f);
  Time::timeScale = 0.0f;
  StepFrames(120);
  EXPECT_TRUE(fref) << "time scale 0 stops delayed destroys";
  Time::timeScale = 1.0f;
  // The delay of 0.1 s is six frames at normal scale. The 120 frozen frames counted for nothing,
  // so the time has to pass now.
  StepFrames(6);
  EXPECT_FALSE(fref);
}

// Only A is destroyed by the test. B is destroyed from A's OnDestroy, when the flush is already
// running, and one frame must be enough for both to disappear.
TEST_F(LifecycleTest, OnDestroyMayDestroyOthersDuringTheFlush) {
  GameObject* a = GameObject::Create("A");
  auto* d = a->AddComponent<DestroysOnDestroy>();
  GameObject* b = GameObject::Create("B");
  b->AddComponent<Recorder>();
  d->other = b;
  Ref<GameObject> rb(b);
  Destroy(a);
  StepFrames(1);
  EXPECT_FALSE(rb);
  EXPECT_TRUE(AllGameObjects().empty());
  Events().clear();
}

TEST_F(LifecycleTest, ChildMovedOutOfADyingParentIsStillFreed) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  Ref<GameObject> rc(child);
  Destroy(parent);
  // Destroy(parent) has already doomed the child, which was in the subtree at that moment. Moving
  // it to the root afterwards does not save it, and the flush must still reach it although it no
  // longer hangs below P.
  child->transform().SetParent(nullptr);
  StepFrames(1);
  EXPECT_FALSE(rc);
  EXPECT_TRUE(AllGameObjects().empty());
}

// Searches leave out components on inactive objects unless the argument is true, so tb shows up
// only in those calls. D carries no Tagged itself, so the search upwards finds the one on its
// parent A.
TEST_F(LifecycleTest, GetComponentFamily) {
  struct Tagged : engine::Component {};
  GameObject* root = GameObject::Create("R");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  auto* ta = a->AddComponent<Tagged>();
  b->SetActive(false);
  auto* tb = b->AddComponent<Tagged>();
  EXPECT_EQ(root->GetComponentInChildren<Tagged>(), ta);
  EXPECT_EQ(root->GetComponentsInChildren<Tagged>(), (std::vector<Tagged*>{ta}));
  EXPECT_EQ(root->GetComponentsInChildren<Tagged>(true), (std::vector<Tagged*>{ta, tb}));
  EXPECT_EQ(FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{ta}));
  EXPECT_EQ(FindObjectsOfType<Tagged>(true), (std::vector<Tagged*>{ta, tb}));
  EXPECT_EQ(FindObjectOfType<Tagged>(), ta);
  auto* deep = GameObject::Create("D", a);
  EXPECT_EQ(deep->GetComponentInParent<Tagged>(), ta);
}

TEST_F(LifecycleTest, PauseReachesActiveObjectsAndListenersOnce) {
  GameObject::Create("On")->AddComponent<Recorder>();
  GameObject* off = GameObject::Create("Off");
  off->AddComponent<Recorder>();
  off->SetActive(false);
  std::vector<bool> heard;
  Engine::AddPauseListener([&](bool p) { heard.push_back(p); });
  Events().clear();
  // The second identical call changes nothing and so tells nobody: three calls give one pause and
  // one resume, both to components and to listeners.
  Engine::SetApplicationPaused(true);
  Engine::SetApplicationPaused(true);
  EXPECT_TRUE(Engine::IsApplicationPaused());
  Engine::SetApplicationPaused(false);
  EXPECT_EQ(Events(), (Ev{"On.Pause", "On.Resume"}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(LifecycleTest, ShutdownQuitsThenDestroysEverything) {
  GameObject* keep = GameObject::Create("Keep");
  keep->AddComponent<Recorder>();
  DontDestroyOnLoad(keep);
  GameObject::Create("Plain")->AddComponent<Recorder>();
  int quits = 0;
  Engine::AddQuitListener([&] { ++quits; });
  Events().clear();
  Engine::Shutdown();
  // All Quit calls come before anything is taken down. After that each object gets OnDisable and
  // OnDestroy together before the next one's turn, unlike the frame flush, which disables a whole
  // subtree first. DontDestroyOnLoad does not spare Keep here.
  EXPECT_EQ(Events(), (Ev{"Keep.Quit", "Plain.Quit", "Keep.OnDisable", "Keep.OnDestroy",
                          "Plain.OnDisable", "Plain.OnDestroy"}));
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(AllGameObjects().empty());
}

TEST_F(LifecycleTest, InitClearsTheWorldWithoutCallbacks) {
  GameObject::Create("Left")->AddComponent<Recorder>();
  Time::timeScale = 0.5f;
  StepFrames(3);
  Events().clear();
  // Init drops the old objects without OnDisable or OnDestroy. It also puts back the static Time
  // values, so a scale of 0.5 left by one case cannot slow the next.
  Engine::Init();
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(AllGameObjects().empty());
  EXPECT_EQ(Time::frameCount, 0);
  EXPECT_EQ(Time::time, 0.0);
  EXPECT_EQ(Time::timeScale, 1.0f);
}
