// Player attack: combo timing and its guards, the end pause, casts, the push (knock-back,
// dash, roll), lock-on and the bounds of the template lists.
#include "battle/AttackTrigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "battle/BulletStatus.h"
#include "battle/InGame_ItemManager.h"
#include "battle/Status.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"

namespace {

using combattest::CombatTest;
using engine::GameObject;
using engine::Vector3;

// Fixture for the attack tests. SetUp registers templates that log the game time at which a hit
// box or skill box is made, Rig builds a player around them, and a test then sends requests, steps
// the clock and compares the logged times or the player's position with expected values.
class AttackTriggerTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    hits.clear();
    // The template keeps a pointer to the fixture's member, so it may only be instantiated while
    // this fixture is alive. It logs when the box is made, not when it hits something.
    std::vector<double>* log = &hits;
    engine::RegisterTemplate("TestMelee", [log](GameObject* parent) {
      log->push_back(engine::Time::time);
      GameObject* go = GameObject::Create("Melee", parent);
      go->AddComponent<BulletStatus>();
      return go;
    });
    engine::RegisterTemplate("TestSkill", [this](GameObject* parent) {
      skillAt.push_back(engine::Time::time);
      GameObject* go = GameObject::Create("SkillBox", parent);
      go->AddComponent<BulletStatus>();
      return go;
    });
    GameObject* ground = GameObject::Create("Ground");
    // With a box 1 high centred at -0.5, the walking surface is at y 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
  }

  // The player rig: controller, motor, status (attack 120), a three-step combo. With
  // `clips` the animator plays states with clips, so the end pause is 1 - 0.5 s.
  AttackTrigger* Rig(bool clips, float attackSpeed = 0.15f) {
    // The object stays inactive while components and fields are filled in, so activation finds the
    // whole rig in place. One step runs before the return, so callers start with a player that has
    // been through a frame.
    GameObject* go = GameObject::Create("PlayerRig");
    go->SetActive(false);
    go->transform().SetPosition({0, 1.0f, 0});
    go->AddComponent<engine::CharacterController>();
    motor = go->AddComponent<engine::CharacterMotor>();
    status = go->AddComponent<Status>();
    status->PLAYER_ = true;
    if (clips) {
      auto ctrl = std::make_shared<engine::AnimatorController>();
      // The names must match what the tests play: A1 to A3 are the steps of attackCombo below, and
      // Cast is the clip the cast test puts in its skill slot.
      for (const char* n : {"Idle", "A1", "A2", "A3", "Cast"}) ctrl->states.push_back({n, 1.0f, 1.0f, false, {}});
      ctrl->parameters.push_back({"roll", engine::AnimatorParameterType::Bool});
      ctrl->parameters.push_back({"jump", engine::AnimatorParameterType::Bool});
      ctrl->parameters.push_back({"Skill_Custom", engine::AnimatorParameterType::Trigger});
      status->mainModel_Animator = go->AddComponent<engine::Animator>(ctrl);
    }
    auto* at = go->AddComponent<AttackTrigger>();
    at->PLAYER_ = true;
    at->attackSpeed = attackSpeed;
    at->attackPrefab = "TestMelee";
    at->attackCombo = {{"A1", 1.0f}, {"A2", 1.0f}, {"A3", 1.0f}};
    go->SetActive(true);
    status->PlayerData_Setting(120, 0, 1000, -1.0f, -1.0f);
    Step();
    return at;
  }

  // Holds the attack button: a request every frame for `seconds`.
  void Hold(AttackTrigger* at, float seconds) {
    // The small margin keeps rounding in the summed frame times from adding one more request and
    // frame at the end.
    const double until = engine::Time::time + seconds - 1e-4;
    while (engine::Time::time < until) {
      at->TriggerAttack();
      Step();
    }
  }

  std::vector<double> hits;
  std::vector<double> skillAt;
  // Both are set anew by each Rig call and belong to the object it made, so a test with several
  // rows must read them after that row's Rig.
  engine::CharacterMotor* motor = nullptr;
  Status* status = nullptr;
};

// One frame at 60 per second. The timing checks allow two frames, about 0.033 s, which is still
// less than the 0.075 s between the plain and the Ice interval.
constexpr double kFrame = 1.0 / 60.0;

// Holds the button through more than one combo and measures the gaps between hit boxes. Hits 0 to
// 2 are one combo and hit 3 opens the next, so at least four are needed.
TEST_F(AttackTriggerTest, HeldComboTimingTable) {
  struct Case {
    const char* what;
    bool clips;
    float attackSpeed;
    bool ice;
    double stepGap;  // between hits of one combo
    double endGap;   // from the third hit to the first of the next combo: the longer of
                     // the end pause and the step interval, plus the 0.1 s to the hit
  };
  // A step gap is the attack interval plus the 0.1 s to the hit: 0.15 + 0.1 = 0.25, with Ice 0.15
  // x 1.5 + 0.1 = 0.325, and 0.3 + 0.1 = 0.4. In the last row the end pause of 1 - 0.5 = 0.5 s
  // outlasts the 0.3 s interval, which gives 0.5 + 0.1 = 0.6.
  const std::vector<Case> cases = {
      {"base interval, no clip playing", false, 0.15f, false, 0.25, 0.25},
      {"Ice slows the interval by half", false, 0.15f, true, 0.325, 0.325},
      {"slower weapon, clip playing: half a second of end pause", true, 0.3f, false, 0.4, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttackTrigger* at = Rig(c.clips, c.attackSpeed);
    if (c.ice) {
      status->Apply_Buff(Ice, 100.0f);
      Step();
    }
    const double start = engine::Time::time;
    Hold(at, 2.5f);
    EXPECT_GE(hits.size(), 4u);
    // The count check above does not stop the test, so this guard keeps the indexing below in
    // range and lets the remaining rows run.
    if (hits.size() < 4) {
      FreshRow();
      continue;
    }
    EXPECT_NEAR(hits[0] - start, 0.1, 2 * kFrame);
    EXPECT_NEAR(hits[1] - hits[0], c.stepGap, 2 * kFrame);
    EXPECT_NEAR(hits[2] - hits[1], c.stepGap, 2 * kFrame);
    EXPECT_NEAR(hits[3] - hits[2], c.endGap, 2 * kFrame);
    // The check above also accepts a gap up to two frames short. This one does not: a step may
    // come late by a frame, but never early.
    EXPECT_GE(hits[1] - hits[0], c.stepGap - 1e-6);
    FreshRow();
  }
}

TEST_F(AttackTriggerTest, HitBoxCarriesThePlayersCurrentAttack) {
  AttackTrigger* at = Rig(false);
  status->Apply_Buff(Buff_Dam_up, 10.0f);
  Step();
  at->TriggerAttack();
  // The box appears 0.1 s after the request, so 0.12 s is just past that moment.
  StepFor(0.12f);
  GameObject* box = engine::Find("Melee");
  ASSERT_NE(box, nullptr);
  BulletStatus* b = box->GetComponent<BulletStatus>();
  EXPECT_EQ(b->totalDamage, 156);  // 120 x 1.3
  EXPECT_EQ(b->shooterTag, "Player");
  EXPECT_EQ(b->shooter.get(), at->gameObject());
}

// Each row blocks the attack in one way, sends a single request and expects no combo to start. The
// casting flag, end pause and time scale are then put back and 30 frames run, half a second
// against the 0.1 s a hit needs, so a request that was merely held back would show up as a hit.
TEST_F(AttackTriggerTest, RequestsThatDoNothingAndAreNotQueued) {
  struct Case {
    const char* what;
    std::function<void(AttackTrigger&)> setup;
  };
  // The stun row captures the fixture and not the status pointer, because Rig sets that pointer
  // only later, inside the loop. The nextFire row pins the comparison as strict: the time must be
  // past nextFire, not equal to it.
  const std::vector<Case> cases = {
      {"during a step", [](AttackTrigger& at) { at.isCasting = true; }},
      {"during the end pause", [](AttackTrigger& at) { at.atkDelay = true; }},
      {"while stunned", [this](AttackTrigger&) { status->freeze = true; }},
      {"while paused", [](AttackTrigger&) { engine::Time::timeScale = 0.0f; }},
      {"exactly at nextFire", [](AttackTrigger& at) { at.nextFire = static_cast<float>(engine::Time::time); }},
      {"without combo clips", [](AttackTrigger& at) { at.attackCombo.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttackTrigger* at = Rig(false);
    c.setup(*at);
    at->TriggerAttack();
    EXPECT_EQ(at->conCombo, 0);
    engine::Time::timeScale = 1.0f;
    at->isCasting = false;
    at->atkDelay = false;
    Frames(30);
    EXPECT_TRUE(hits.empty());
    FreshRow();
  }
}

TEST_F(AttackTriggerTest, GapLongerThanHalfASecondRestartsTheCombo) {
  AttackTrigger* at = Rig(true);
  at->TriggerAttack();
  StepFor(0.3f);
  EXPECT_EQ(at->c, 1);
  at->TriggerAttack();  // within 0.5 s of nextFire: second step
  StepFor(0.3f);
  EXPECT_EQ(at->c, 2);
  // Together with the 0.3 s above, 0.9 s pass since the second request. The step itself takes
  // about 0.25 s of that, which leaves about 0.65 s, more than the 0.5 s allowed.
  StepFor(0.6f);
  at->TriggerAttack();  // too late: first step again
  // Checked without a step in between, so the request itself must switch the animator state.
  EXPECT_TRUE(status->mainModel_Animator->IsInState("A1"));
  StepFor(0.2f);
  EXPECT_EQ(at->c, 1);
}

TEST_F(AttackTriggerTest, StunDuringAStepStillPlacesItsHitBox) {
  AttackTrigger* at = Rig(false);
  at->TriggerAttack();
  // The stun arrives after the request but before the hit 0.1 s later. A step already under way
  // still places its box and ends by itself; only the next request, made while the 5 s stun lasts,
  // is refused.
  status->Apply_Buff(Stun, 5.0f);
  StepFor(0.15f);
  EXPECT_EQ(hits.size(), 1u);
  StepFor(0.3f);
  EXPECT_FALSE(at->isCasting);
  at->TriggerAttack();
  StepFor(0.3f);
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(AttackTriggerTest, PushSpeedsTable) {
  struct Case {
    const char* what;
    std::function<void(AttackTrigger&)> start;
    float seconds;
    float expectX;  // distance along +x after `seconds`
  };
  // The distance is speed times duration: 5 x 0.2 = 1 for the dash, 20 x 0.3 = 6 for the roll, and
  // 6 x 0.2 = 1.2 for the knock-back. Each row runs 0.5 s, longer than its push, so a push that
  // failed to stop would overshoot.
  const std::vector<Case> cases = {
      {"knock-back at 6 per second", [this](AttackTrigger&) { status->Flinch({1, 0, 0}); }, 0.5f, 1.2f},
      {"combo dash at 5 per second for 0.2 s", [](AttackTrigger& at) { at.TriggerAttack(); }, 0.5f, 1.0f},
      {"roll at 20 per second for 0.3 s", [](AttackTrigger& at) { at.RollingDash(); }, 0.5f, 6.0f},
      {"roll during the end pause does not move", [](AttackTrigger& at) {
         at.atkDelay = true;
         at.RollingDash();
       }, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttackTrigger* at = Rig(true);
    // Lock-on could turn the player, and the distance is measured along the +x heading set next.
    at->autoLockTarget.enable = false;
    at->transform().LookAt(at->transform().position() + Vector3{1, 0, 0});
    Frames(10);  // settle on the ground
    const float x0 = at->transform().position().x;
    c.start(*at);
    StepFor(c.seconds);
    // One frame of rolling covers 20 / 60 = 0.33, so the 0.15 tolerance catches a roll that is a
    // whole frame too long or too short.
    EXPECT_NEAR(at->transform().position().x - x0, c.expectX, 0.15f);
    FreshRow();
  }
}

TEST_F(AttackTriggerTest, HeldAttackSwingsInPlaceAtAWallButStillDashesInTheOpen) {
  GameObject* wall = GameObject::Create("Wall_E");
  wall->SetTag("Wall");
  wall->transform().SetPosition({4.0f, 1.5f, 0.0f});  // its face at x 3.5
  wall->AddComponent<engine::BoxCollider>()->size = {1.0f, 3.0f, 20.0f};
  AttackTrigger* at = Rig(true);
  at->autoLockTarget.enable = false;
  at->transform().LookAt(at->transform().position() + Vector3{1, 0, 0});
  Frames(10);
  // Long enough to reach the wall many times over: three dashes of about 1 unit fit in roughly 1.1
  // s, so 6 s in the open would cover some 16 units.
  Hold(at, 6.0f);
  const float stop = at->transform().position().x;
  EXPECT_GT(stop, 1.0f) << "steps toward the wall while there is room";
  EXPECT_LT(stop, 2.6f) << "stops short of the wall instead of pressing into it";
  // Facing away, the same steps dash as ever.
  at->transform().LookAt(at->transform().position() + Vector3{-1, 0, 0});
  Hold(at, 3.0f);
  EXPECT_LT(at->transform().position().x, stop - 1.5f);
}

TEST_F(AttackTriggerTest, ComboStepSwitchesTheMotorOffUntilItEnds) {
  AttackTrigger* at = Rig(false);
  at->TriggerAttack();
  // These hold straight after the request, before any frame runs, so movement input has no frame
  // in which to act during the step.
  EXPECT_TRUE(at->isCasting);
  EXPECT_FALSE(motor->canControl);
  EXPECT_TRUE(at->meleefwd);
  StepFor(0.3f);
  EXPECT_FALSE(at->isCasting);
  EXPECT_TRUE(motor->canControl);
}

TEST_F(AttackTriggerTest, CastPlacesTheSkillAfterItsWindUp) {
  AttackTrigger* at = Rig(true);
  at->skill[1].skillPrefab = "TestSkill";
  at->skill[1].skillAnimation = {"Cast", 1.0f};
  const double t0 = engine::Time::time;
  at->TriggerSkill(1);
  EXPECT_TRUE(at->isCasting);
  // The two waits bracket the 0.7 s wind-up: nothing at 0.65 s, one box by 0.75 s.
  StepFor(0.65f);
  EXPECT_TRUE(skillAt.empty());
  StepFor(0.1f);
  ASSERT_EQ(skillAt.size(), 1u);
  EXPECT_NEAR(skillAt[0] - t0, 0.7, 2 * kFrame);  // one clip playing: 1 - 0.3 s
  StepFor(0.3f);
  EXPECT_FALSE(at->isCasting);
  EXPECT_TRUE(motor->canControl);
}

TEST_F(AttackTriggerTest, OutOfRangeIndicesAreSkippedWithALogLine) {
  AttackTrigger* at = Rig(false);
  GameObject* im = GameObject::Create("Items");
  im->SetActive(false);
  auto* items = im->AddComponent<InGame_ItemManager>();
  items->Melee_Attack = {"TestMelee"};
  items->SkillObject_Attacked = {"TestSkill"};
  im->SetActive(true);
  engine::LogCapture log;
  // Only the melee index is bad, 3 in a list of one. The other values still apply, so speed
  // becomes 5 while attackPrefab keeps its earlier template.
  at->PlayerData_Setting_Trigger(0.2f, 5.0f, 0, 3);
  EXPECT_EQ(at->attackPrefab, "TestMelee");
  EXPECT_FLOAT_EQ(at->speed, 5.0f);
  EXPECT_TRUE(log.ContainsError("melee hit box index 3"));
  // The list holds one skill, so -1 and 1 fall just outside either end. Index 0 further down shows
  // that the valid entry still works after the refusals.
  at->MAKE_ATTACK_SKILL(-1);
  at->MAKE_ATTACK_SKILL(1);
  at->MAKE_HITTED_SKILL(0);
  at->TriggerSkill(3);
  EXPECT_TRUE(skillAt.empty());
  EXPECT_TRUE(log.ContainsError("skill slot 3"));
  at->MAKE_ATTACK_SKILL(0);
  EXPECT_EQ(skillAt.size(), 1u);
  GameObject* box = engine::Find("SkillBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetComponent<BulletStatus>()->totalDamage, 120);
}

TEST_F(AttackTriggerTest, LockOnTurnsTowardTheNearestEnemyAhead) {
  AttackTrigger* at = Rig(false);
  auto enemy = [](const char* name, Vector3 p) {
    GameObject* go = GameObject::Create(name);
    go->SetTag("Enemy");
    go->transform().SetPosition(p);
    go->AddComponent<engine::CapsuleCollider>();
    return go;
  };
  enemy("Far", {0, 1, 7});
  GameObject* near = enemy("Near", {2, 1, 3});
  // At 2.5 it is closer than Near, which is the square root of 2 x 2 + 3 x 3, about 3.6 away, so
  // picking by distance alone would fail here.
  enemy("Behind", {0, 1, -2.5f});  // nearer, but outside the sphere ahead
  Step();
  at->LockOnEnemy();
  EXPECT_EQ(at->autoLockTarget.target.get(), near);
  const Vector3 f = at->transform().forward();
  // The direction to Near is (2, 3) on the ground plane, so the x part of the unit vector is 2 /
  // 3.606 = 0.555. The turn must stay level, hence a y of 0.
  EXPECT_NEAR(f.x, 2.0f / std::sqrt(13.0f), 0.02f);
  EXPECT_NEAR(f.y, 0.0f, 1e-4f);
}

}  // namespace
