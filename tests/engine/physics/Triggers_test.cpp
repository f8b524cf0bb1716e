#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"

using namespace engine;
using phystest::PhysicsTest;
using phystest::StepFrames;

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Writes "<object> enter|stay|exit <other object>" for each trigger callback.
class TriggerLog : public Component {
 public:
  void OnTriggerEnter(Collider& o) override { Write("enter", o); }
  void OnTriggerStay(Collider& o) override {
    if (logStay) Write("stay", o);
  }
  void OnTriggerExit(Collider& o) override { Write("exit", o); }
  void Write(const char* what, Collider& o) {
    Log().push_back(gameObject()->name() + " " + what + " " + o.gameObject()->name() + " " +
                    o.tag());
  }
  bool logStay = true;
};

// Destroys or deactivates whatever enters it, the way a hit box ends its target.
class Killer : public Component {
 public:
  void OnTriggerEnter(Collider& o) override {
    if (deactivate) o.gameObject()->SetActive(false);
    else Destroy(o.gameObject());
    ++hits;
  }
  bool deactivate = false;
  int hits = 0;
};

class TriggersTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Log().clear();
  }
};

GameObject* MakeBox(const char* name, const Vector3& at, bool trigger, const char* tag) {
  auto* go = GameObject::Create(name);
  go->SetTag(tag);
  go->transform().SetPosition(at);
  auto* box = go->AddComponent<BoxCollider>();
  box->isTrigger = trigger;
  go->AddComponent<TriggerLog>();
  return go;
}

TEST_F(TriggersTest, EnterStayExitInPairOrderAndEnterAgainAfterReenable) {
  GameObject* hit = MakeBox("Hit", {0, 1, 0}, true, "EnemyAttack");
  GameObject* player = MakeBox("Player", {5, 1, 0}, false, "Player");
  StepFrames(1);
  EXPECT_TRUE(Log().empty());

  player->transform().SetPosition({0.5f, 1, 0});
  StepFrames(2);
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "Hit enter Player Player", "Player enter Hit EnemyAttack",
                       "Hit stay Player Player", "Player stay Hit EnemyAttack"}));

  // Off and on again, as a lingering area re-arms: exit at once, enter on the next step.
  Log().clear();
  hit->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Player exit Hit EnemyAttack",
                                             "Hit exit Player Player"}));
  Log().clear();
  StepFrames(1);
  EXPECT_TRUE(Log().empty());
  hit->GetComponent<BoxCollider>()->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Hit enter Player Player",
                                             "Player enter Hit EnemyAttack"}));

  // Deactivating the object is the same; moving apart ends with an exit to both.
  Log().clear();
  player->SetActive(false);
  player->SetActive(true);
  StepFrames(1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Hit exit Player Player", "Hit enter Player Player",
                                             "Player enter Hit EnemyAttack"}));
  Log().clear();
  player->transform().SetPosition({5, 1, 0});
  StepFrames(1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Hit exit Player Player",
                                             "Player exit Hit EnemyAttack"}));
}

TEST_F(TriggersTest, SolidPairsAndIgnoredLayersNeverReport) {
  MakeBox("A", {0, 1, 0}, false, "Wall");
  MakeBox("B", {0.2f, 1, 0}, false, "Wall");
  GameObject* t = MakeBox("T", {0, 1, 0.3f}, true, "Zone");
  t->layer = 9;
  Physics::IgnoreLayerCollision(9, 0);
  StepFrames(2);
  EXPECT_TRUE(Log().empty());
  Physics::IgnoreLayerCollision(9, 0, false);
  StepFrames(1);
  EXPECT_EQ(Log().size(), 4u);  // T with A and with B, both sides
}

TEST_F(TriggersTest, DestroyOrDeactivateInsideACallbackIsSafe) {
  for (bool deactivate : {false, true}) {
    Engine::Init();
    Physics::Reset();
    Physics::Install();
    Log().clear();
    GameObject* hit = GameObject::Create("Hit");
    hit->transform().SetPosition({0, 1, 0});
    hit->AddComponent<SphereCollider>()->isTrigger = true;
    auto* killer = hit->AddComponent<Killer>();
    killer->deactivate = deactivate;
    // Three targets inside at once; the first to enter goes while the others are pending.
    std::vector<GameObject*> targets;
    for (int i = 0; i < 3; ++i) {
      GameObject* e = MakeBox(("E" + std::to_string(i)).c_str(), {0.1f * i, 1, 0}, false, "Enemy");
      e->GetComponent<TriggerLog>()->logStay = false;
      targets.push_back(e);
    }
    StepFrames(3);
    EXPECT_EQ(killer->hits, 3) << deactivate;
    // The hit box's side is called first; a target it destroyed or deactivated hears
    // nothing more, not even the rest of its own enter.
    EXPECT_TRUE(Log().empty()) << deactivate;
    EXPECT_EQ(Physics::colliderCount(), 1) << deactivate;
  }
}

TEST_F(TriggersTest, RaycastAndOverlapSkipTriggersHonourMasksAndTheCaster) {
  phystest::MakeGround();
  GameObject* wall = phystest::MakeWall({0, 1, 5}, {4, 2, 1});
  GameObject* zone = MakeBox("Zone", {0, 1, 2}, true, "Mag");
  GameObject* enemy = phystest::MakeFighter("Enemy", {0, 0, 8})->gameObject();
  enemy->SetTag("Enemy");
  enemy->layer = 8;
  GameObject* caster = phystest::MakeFighter("Player", {0, 0, 0})->gameObject();
  StepFrames(1);

  const Vector3 origin{0, 0.6f, 0};
  RaycastHit hit;
  // Starts inside the caster's capsule and passes the trigger: the wall is first.
  ASSERT_TRUE(Physics::Raycast(origin, Vector3::forward, hit, 100.0f));
  EXPECT_EQ(hit.collider->gameObject(), wall);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  ASSERT_TRUE(Physics::Raycast(origin, Vector3::forward, hit, 100.0f, Physics::AllLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->gameObject(), zone);
  EXPECT_FALSE(Physics::Raycast(origin, Vector3::forward, 4.0f));
  // Over the wall, to the enemy only when its layer is in the mask.
  const Vector3 high{0, 1.5f, 3};
  wall->transform().SetPosition({0, -5, 5});
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(high, Vector3::forward, hit, 100.0f, 1 << 8));
  EXPECT_EQ(hit.collider->gameObject(), enemy);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(high, Vector3::forward, 100.0f, 1 << 3));
  // Down onto the ground, skipping the caster by name.
  ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::down, hit, 10.0f, Physics::AllLayers,
                               QueryTriggerInteraction::Ignore, caster));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);

  // Sphere queries: creation order, triggers only on request, masks respected.
  std::vector<Collider*> found = Physics::OverlapSphere({0, 1, 4}, 4.5f);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->gameObject()->name(), "Ground");
  EXPECT_EQ(found[1]->gameObject(), enemy);
  EXPECT_EQ(found[2]->gameObject(), caster);
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 4}, 4.5f, Physics::AllLayers,
                                   QueryTriggerInteraction::Collide).size(), 4u);
  found = Physics::OverlapSphere({0, 1, 4}, 4.5f, 1 << 8);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0]->CompareTag("Enemy"));
  EXPECT_TRUE(Physics::OverlapSphere({0, 1, 4}, 0.1f, 1 << 8).empty());
}

// Shapes are rebuilt only when something they are made of changed: a move of any ancestor, a
// rescale, a resize, a re-centre each still reach the world, and an idle one stays put.
TEST_F(TriggersTest, EveryChangeAShapeIsMadeOfReachesTheWorld) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root);
  GameObject* zone = MakeBox("Zone", {0, 0, 0}, true, "Zone");
  zone->transform().SetParent(&mid->transform(), false);
  GameObject* probe = MakeBox("Probe", {10, 0, 0}, false, "Probe");
  probe->GetComponent<TriggerLog>()->logStay = false;
  zone->GetComponent<TriggerLog>()->logStay = false;
  StepFrames(2);
  EXPECT_TRUE(Log().empty());

  struct Case {
    const char* what;
    std::function<void()> in, out;
  };
  auto* box = zone->GetComponent<BoxCollider>();
  const std::vector<Case> cases = {
      {"grandparent moved", [&] { root->transform().localPosition = {10, 0, 0}; },
       [&] { root->transform().localPosition = {}; }},
      {"parent moved", [&] { mid->transform().localPosition = {10, 0, 0}; },
       [&] { mid->transform().localPosition = {}; }},
      {"grandparent scaled", [&] {
         root->transform().localScale = {30, 1, 1};
       }, [&] { root->transform().localScale = {1, 1, 1}; }},
      {"resized", [&] { box->size = {30, 1, 1}; }, [&] { box->size = {1, 1, 1}; }},
      {"re-centred", [&] { box->center = {10, 0, 0}; }, [&] { box->center = {}; }},
      {"parent turned", [&] {
         // Unturned, the zone would sit at (5, 0, 5).
         mid->transform().localPosition = {5, 0, 0};
         mid->transform().localRotation = Quaternion::Euler(0, 90, 0);
         zone->transform().localPosition = {0, 0, 5};
       }, [&] {
         mid->transform().localPosition = {};
         mid->transform().localRotation = Quaternion::Identity();
         zone->transform().localPosition = {};
       }},
  };
  for (const Case& c : cases) {
    Log().clear();
    c.in();
    StepFrames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Zone enter Probe Probe", "Probe enter Zone Zone"})) << c.what;
    Log().clear();
    StepFrames(3);
    EXPECT_TRUE(Log().empty()) << c.what;
    c.out();
    StepFrames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Zone exit Probe Probe", "Probe exit Zone Zone"})) << c.what;
  }
}

// Engine::Init alone hooks the step back into the frame, with a fresh world.
TEST(PhysicsResetTest, InitInstallsTheStep) {
  Engine::Init();
  Physics::SetGravity({0, -1, 0});
  Engine::Init();
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
  GameObject* a = GameObject::Create("A");
  a->AddComponent<SphereCollider>()->isTrigger = true;
  a->AddComponent<TriggerLog>();
  GameObject* b = GameObject::Create("B");
  b->AddComponent<SphereCollider>();
  Log().clear();
  Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(Log(), (std::vector<std::string>{"A enter B Untagged"}));
  Engine::Init();
}

}  // namespace

namespace {

// Takes its trigger callback from the class it derives from, as pickup kinds share one.
class InheritedLog : public TriggerLog {};

TEST_F(TriggersTest, CallbacksReachInheritedHandlersBesideComponentsWithoutAny) {
  auto* zone = GameObject::Create("Zone");
  zone->transform().SetPosition({0, 1, 0});
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  auto* mover = GameObject::Create("Mover");
  mover->SetTag("Player");
  mover->transform().SetPosition({0.2f, 1, 0});
  mover->AddComponent<BoxCollider>();
  // Components that declare no trigger callback sit before and after the one that does.
  mover->AddComponent<Component>();
  mover->AddComponent<InheritedLog>()->logStay = false;
  mover->AddComponent<Component>();
  EXPECT_FALSE(mover->GetComponent<BoxCollider>()->HandlesTriggers());
  EXPECT_TRUE(mover->GetComponent<InheritedLog>()->HandlesTriggers());
  StepFrames(2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Mover enter Zone Untagged"}));
}

}  // namespace
