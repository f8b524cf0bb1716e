// The character look: trail colours by effect kind, costumes by index, and indices outside the
// scene's lists skipped.
#include <gtest/gtest.h>

#include "battle/Set_Custume.h"
#include "battle/WeaponSet.h"
#include "core/ResourseManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "rules/DataTableManager.h"

namespace {

// Gives each test a newly initialised engine and its own woken tables. Tests choose a weapon's
// kinds by editing rows of `tables` before they call the component.
class LookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
    tables.Awake();
  }
  // Runs before the fixture's destructor, so `tables` is still alive during the shutdown and is
  // destroyed with an initialised engine.
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
  }
  std::vector<engine::Ref<engine::GameObject>> List(engine::GameObject* parent, int n) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(engine::GameObject::Create("O" + std::to_string(i), parent));
    return out;
  }
  // Returns the index of the one active object, -1 when none is active (or the list is empty) and
  // -2 when several are. With entries 0 and 2 active, count is 2 and the result is -2, so a
  // leftover model can't pass for the right one.
  static int Shown(const std::vector<engine::Ref<engine::GameObject>>& l) {
    int shown = -1, count = 0;
    for (int i = 0; i < static_cast<int>(l.size()); ++i) {
      if (l[i]->activeSelf()) {
        shown = i;
        ++count;
      }
    }
    return count == 1 ? shown : (count == 0 ? -1 : -2);
  }
  DataTableManager tables;
};

TEST_F(LookTest, TrailColourTable) {
  struct Case {
    int kind;
    engine::Color c;
  };
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  for (const Case& c : {Case{0, engine::Color::white}, Case{7, engine::Color::white}, Case{2, red}, Case{4, red},
                        Case{6, blue}, Case{10, blue}, Case{11, blue}}) {
    SCOPED_TRACE(c.kind);
    engine::Color got;
    ASSERT_TRUE(WeaponSet::TrailColour(c.kind, got));
    EXPECT_EQ(got, c.c);
  }
  // Green is in none of the rows above, so finding it afterwards proves that a refused kind leaves
  // the output untouched.
  engine::Color keep = engine::Color::green;
  EXPECT_FALSE(WeaponSet::TrailColour(12, keep));
  EXPECT_EQ(keep, engine::Color::green);
}

TEST_F(LookTest, WeaponAboveElevenKeepsTheTrailColour) {
  tables.refWeapon[1].ITEM_EF_TYPE = 2;
  tables.refWeapon[2].ITEM_EF_TYPE = 15;
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  auto* set = rig->AddComponent<WeaponSet>();
  set->INGAME = true;
  set->INBOOK = true;
  set->WeaponOb = List(rig, 3);
  // One entry fewer than the models: weapon 2 has a model, but its id would be past the end of
  // this list.
  set->FX_WAEPON = List(rig, 2);
  set->TrailEnd = List(rig, 3);
  auto* trail = engine::GameObject::Create("Trail", rig)->AddComponent<engine::TrailRenderer>();
  set->TrailMat = trail;
  set->SetWeaponSet(1);
  EXPECT_EQ(Shown(set->WeaponOb), 1);
  EXPECT_EQ(trail->color, (engine::Color{1, 0, 0, 1}));
  // Weapon 1 has effect kind 2, and the end point is entry 2: the match is with the kind, not with
  // the weapon id.
  EXPECT_EQ(trail->endPoint.get(), set->TrailEnd[2].get());
  set->SetWeaponSet(2);
  EXPECT_EQ(Shown(set->WeaponOb), 2);
  // Still the red of weapon 1, since kind 15 has no colour of its own.
  EXPECT_EQ(trail->color, (engine::Color{1, 0, 0, 1}));
  // A weapon id with no model hides them all and goes on.
  set->SetWeaponSet(40);
  EXPECT_EQ(Shown(set->WeaponOb), -1);
}

TEST_F(LookTest, TheAnimationSetFollowsTheWeaponKindAndKindsOutsideTheListAreSkipped) {
  auto* res = engine::GameObject::Create("Res")->AddComponent<ResourseManager>();
  ResourseManager::instance = res;
  for (int k = 0; k < 3; ++k) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Set" + std::to_string(k);
    c->states = {{"Idle", 1.0f, 1.0f, true, {}}};
    res->PlayerAnimator_.push_back(c);
  }
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  auto* anim = rig->AddComponent<engine::Animator>(res->PlayerAnimator_[0]);
  auto* set = rig->AddComponent<WeaponSet>();
  set->INGAME = true;
  set->INBOOK = true;
  set->PlayerAnimator = anim;
  struct Case {
    int kind;
    const char* set;  // the set afterwards
  };
  // The rows share one animator, so their order matters: 3 and 255 lie outside the three sets and
  // must leave the first row's Set2 in place, and the last row shows that a skipped kind doesn't
  // block a later valid one.
  for (Case c : {Case{2, "Set2"}, Case{3, "Set2"}, Case{255, "Set2"}, Case{1, "Set1"}}) {
    SCOPED_TRACE(c.kind);
    tables.refWeapon[5].ITME_TYPE = static_cast<std::uint8_t>(c.kind);
    engine::LogCapture log;
    set->SetWeaponSet(5);
    EXPECT_EQ(anim->controller()->name, c.set);
    // The message is expected just when the set kept isn't the kind's own: kind 3 keeps "Set2",
    // not "Set3", so it is logged; kind 1 gets "Set1", so it is not.
    EXPECT_EQ(log.Contains("no animation set"), std::string(c.set) != "Set" + std::to_string(c.kind));
  }
}

TEST_F(LookTest, CostumeIndexShowsThatEntry) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  auto* c = holder->AddComponent<Set_Custume>();
  c->Ob_Custume = List(holder, 4);
  for (int i : {0, 3, 1}) {
    EXPECT_TRUE(holder->SendMessage("SetCust", i, engine::SendOptions::RequireReceiver));
    EXPECT_EQ(Shown(c->Ob_Custume), i);
  }
  // An index past the end hides the costume shown before instead of keeping it.
  c->SetCust(9);
  EXPECT_EQ(Shown(c->Ob_Custume), -1);
  c->SetCust(-1);
  EXPECT_EQ(Shown(c->Ob_Custume), -1);
}

TEST_F(LookTest, TheBookPreviewWaitsToBeTold) {
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  auto* set = rig->AddComponent<WeaponSet>();
  set->INBOOK = true;
  set->WeaponOb = List(rig, 3);
  // Everything starts hidden, so a model shown by the component during the step below would change
  // the result from -1.
  for (auto& w : set->WeaponOb) w->SetActive(false);
  engine::Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(Shown(set->WeaponOb), -1);
}

}  // namespace
