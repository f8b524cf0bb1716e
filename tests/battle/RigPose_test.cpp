// The rig pose: what each animator state asks of the joints, the blend over a few frames, and
// holders that follow the part they hang on; the enemy families' blows timed to the brain's
// cast with their tell, and their falls, on the real figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "battle/AIenemy.h"
#include "battle/RigPose.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/templates_battle.h"

namespace {

using engine::Vector3;

class RigPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
  }
  // Hips, a body on them, a right arm on the body.
  RigPose* Rig(engine::GameObject*& go) {
    go = engine::GameObject::Create("Rig");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    engine::MeshPart hips;
    hips.name = "Hips";
    hips.localPosition = {0, 1, 0};
    const int h = r->AddPart(hips);
    engine::MeshPart body;
    body.name = "Body";
    body.parent = h;
    const int b = r->AddPart(body);
    engine::MeshPart arm;
    arm.name = "Arm_R";
    arm.parent = b;
    arm.localPosition = {0.5f, 0.7f, 0};
    r->AddPart(arm);
    auto* pose = go->AddComponent<RigPose>();
    pose->moveAmount = 0.0f;
    return pose;
  }
};

RigPose::Pose Want(std::string_view state, float t, bool dead = false, float deadTime = 0.0f) {
  RigPose::Input in;
  in.state = state;
  in.time = t;
  in.dead = dead;
  in.deadTime = deadTime;
  return RigPose::Want(in);
}

TEST_F(RigPoseTest, CombosSwingAcrossRollTurnsOverDeathTopples) {
  // The forehand sweeps right to left, the backhand back again, the third step comes down.
  EXPECT_GT(Want("Attack1", 0.0f).turn[RigPose::ArmR].y, 45.0f);
  EXPECT_LT(Want("Attack1", 0.7f).turn[RigPose::ArmR].y, -45.0f);
  EXPECT_LT(Want("Attack2", 0.0f).turn[RigPose::ArmR].y, -45.0f);
  EXPECT_GT(Want("Attack2", 0.7f).turn[RigPose::ArmR].y, 45.0f);
  EXPECT_LT(Want("Attack3", 0.0f).turn[RigPose::ArmR].x, Want("Attack3", 0.7f).turn[RigPose::ArmR].x - 90.0f);
  // A roll goes one whole turn over about the tucked body's middle, which stays put across
  // and sinks low halfway; turning about the hips instead would put the head underground.
  EXPECT_NEAR(Want("Roll", 1.0f).turn[RigPose::Hips].x, 360.0f, 1e-3f);
  auto middle = [](float t) {
    const RigPose::Pose p = Want("Roll", t);
    return p.shift[RigPose::Hips] + engine::Quaternion::Euler(p.turn[RigPose::Hips]) * RigPose::kRollMiddle -
           RigPose::kRollMiddle;
  };
  for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
    SCOPED_TRACE(t);
    const Vector3 m = middle(t);
    EXPECT_NEAR(m.x, 0.0f, 1e-4f);
    EXPECT_NEAR(m.z, 0.0f, 1e-4f);
    EXPECT_LE(m.y, 1e-4f);
    EXPECT_GE(m.y, -0.5f);
  }
  EXPECT_LT(middle(0.5f).y, -0.3f);
  EXPECT_NEAR(middle(1.0f).y, 0.0f, 1e-4f);
  // Death wins over any state and ends lying down.
  const RigPose::Pose dead = Want("Attack1", 0.3f, true, 2.0f);
  EXPECT_NEAR(dead.turn[RigPose::Hips].x, -85.0f, 1e-3f);
  EXPECT_LT(dead.shift[RigPose::Hips].y, -0.5f);
  // Standing still: the legs do not stride.
  EXPECT_NEAR(Want("Idle", 0.0f).turn[RigPose::LegL].x, 0.0f, 1e-3f);
}

TEST_F(RigPoseTest, ANewPoseIsReachedOverAFewFramesNotAtOnce) {
  engine::GameObject* go = nullptr;
  RigPose* pose = Rig(go);
  engine::Engine::Step(1.0f / 60.0f);  // starts it at rest
  RigPose* status = pose;
  // Without an animator the rig stands; its arm leans forward a little from rest.
  const float target = Want("Idle", 0.0f).turn[RigPose::ArmR].x;
  status->Step(1.0f / 60.0f);
  const float oneFrame = pose->current().turn[RigPose::ArmR].x;
  for (int i = 0; i < 30; ++i) status->Step(1.0f / 60.0f);
  const float later = pose->current().turn[RigPose::ArmR].x;
  EXPECT_GT(std::abs(oneFrame), 0.0f);
  EXPECT_LT(std::abs(oneFrame), std::abs(target) * 0.6f) << "jumped straight to the pose";
  EXPECT_NEAR(later, target, std::abs(target) * 0.05f + 0.5f);
}

TEST_F(RigPoseTest, AHolderFollowsItsPartAsIfFixedToIt) {
  engine::GameObject* go = nullptr;
  RigPose* pose = Rig(go);
  engine::GameObject* weapon = engine::GameObject::Create("Weapon", go);
  weapon->transform().localPosition = {0.5f, 1.0f, 0.5f};  // in front of the hand
  pose->Attach(weapon, "Arm_R");
  auto* r = go->GetComponent<engine::MeshRenderer>();
  const Vector3 before = weapon->transform().localPosition;
  pose->Step(1.0f / 60.0f);
  for (int i = 0; i < 60; ++i) pose->Step(1.0f / 60.0f);
  // The arm is turned now; the holder's place relative to the shoulder turned with it.
  // (Standing, hips and body only breathe up and down; the arm turns.)
  const Vector3 restShoulder{0.5f, 1.7f, 0.0f};
  const Vector3 shoulder = r->parts[0].localPosition + r->parts[1].localPosition + r->parts[2].localPosition;
  const engine::Quaternion armTurn = r->parts[2].localRotation;
  const Vector3 expected = shoulder + armTurn * (before - restShoulder);
  const Vector3 got = weapon->transform().localPosition;
  EXPECT_NEAR(got.x, expected.x, 1e-3f);
  EXPECT_NEAR(got.y, expected.y, 1e-3f);
  EXPECT_NEAR(got.z, expected.z, 1e-3f);
  EXPECT_GT(std::abs(got.z - before.z) + std::abs(got.y - before.y), 0.01f) << "the arm did not move the holder";
}

// ---- enemies ----

using Style = RigPose::Style;

RigPose::Pose Blow(Style style, float length, float strike, float seconds) {
  RigPose::Input in;
  in.style = style;
  in.state = "attack";
  in.attackLength = length;
  in.strikeAt = strike;
  in.time = seconds / length;
  in.height = 1.5f;
  return RigPose::Want(in);
}

// What each family's blow moves most: low at the top of its wind-up, high once struck.
struct BlowCase {
  const char* name;
  Style style;
  float (*measure)(const RigPose::Pose&);
  float windUpBelow;  // at the top of the wind-up
  float struckAbove;  // as the blow lands
};

float ArmR(const RigPose::Pose& p) { return p.turn[RigPose::ArmR].x; }

float SquashY(const RigPose::Pose& p) { return p.squash.y; }
float StringZ(const RigPose::Pose& p) { return p.shift[RigPose::String].z; }
float HipsZ(const RigPose::Pose& p) { return p.shift[RigPose::Hips].z; }
float HipsX(const RigPose::Pose& p) { return p.turn[RigPose::Hips].x; }
float NeckX(const RigPose::Pose& p) { return p.turn[RigPose::Neck].x; }
float Fists(const RigPose::Pose& p) { return std::max(ArmR(p), p.turn[RigPose::ArmL].x); }

const BlowCase kBlows[] = {
    {"slime squashes, then springs", Style::Slime, SquashY, 0.75f, 1.15f},
    {"goblin raises the club", Style::Goblin, ArmR, -140.0f, -40.0f},
    {"skeleton raises the blade", Style::Skeleton, ArmR, -140.0f, -40.0f},
    {"archer draws the string", Style::Archer, StringZ, -0.25f, 0.0f},
    {"orc heaves the axe", Style::Orc, ArmR, -140.0f, -40.0f},
    {"mage raises the staff", Style::Mage, ArmR, -140.0f, -100.0f},
    {"wolf crouches, then pounces", Style::Wolf, HipsZ, -0.1f, 0.6f},
    {"golem lifts both fists", Style::Golem, Fists, -160.0f, -80.0f},
    {"dragon rears its head", Style::Dragon, NeckX, -25.0f, 20.0f},
    {"death knight raises the sword", Style::DeathKnight, ArmR, -140.0f, -40.0f},
    {"plain kind draws back", Style::Biped, HipsX, -10.0f, 15.0f},
};

TEST_F(RigPoseTest, EachFamilyWindsUpBeforeTheBlowAndStrikesAsItLands) {
  // The state's length and the brain's cast to the hit box: a normal kind's and a boss's.
  struct Timing {
    float length, strike;
  };
  for (const Timing tm : {Timing{0.6f, 0.3f}, Timing{1.0f, 0.5f}}) {
    for (const BlowCase& c : kBlows) {
      SCOPED_TRACE(std::string(c.name) + " striking at " + std::to_string(tm.strike));
      const float start = c.measure(Blow(c.style, tm.length, tm.strike, 0.0f));
      const float top = c.measure(Blow(c.style, tm.length, tm.strike, tm.strike - 0.12f));
      const float struck = c.measure(Blow(c.style, tm.length, tm.strike, tm.strike));
      EXPECT_GT(start, c.windUpBelow) << "starts from the walk";
      EXPECT_LT(top, c.windUpBelow) << "wound up just before the blow";
      EXPECT_GT(struck, c.struckAbove) << "struck when the hit box appears";
      // The tell glows through the wind-up and is out once the state is over.
      EXPECT_GT(Blow(c.style, tm.length, tm.strike, tm.strike - 0.12f).tell, 0.9f);
      EXPECT_FLOAT_EQ(Blow(c.style, tm.length, tm.strike, 0.0f).tell, 0.0f);
      EXPECT_FLOAT_EQ(Blow(c.style, tm.length, tm.strike, tm.length).tell, 0.0f);
      RigPose::Input idle;
      idle.style = c.style;
      idle.state = "Idle";
      EXPECT_FLOAT_EQ(RigPose::Want(idle).tell, 0.0f);
      // Back to the walk pose by the state's end.
      EXPECT_NEAR(c.measure(Blow(c.style, tm.length, tm.strike, tm.length)), start, 1e-3f);
    }
  }
  // A boss's longer cast keeps it winding up where a normal kind has already struck.
  EXPECT_LT(ArmR(Blow(Style::Goblin, 1.0f, 0.5f, 0.3f)), -140.0f);
  EXPECT_GT(ArmR(Blow(Style::Goblin, 0.6f, 0.3f, 0.3f)), -40.0f);
}

TEST_F(RigPoseTest, EnemyGaitsDifferByFamilyAndThePlayersIsUntouched) {
  auto walk = [](Style style, float stride) {
    RigPose::Input in;
    in.style = style;
    in.state = "Idle";
    in.move = 1.0f;
    in.stride = stride;
    in.height = 1.0f;
    return RigPose::Want(in);
  };
  const float quarter = 1.5707963f;
  // A wolf's legs go in pairs, front against hind, and its back stays level.
  const RigPose::Pose wolf = walk(Style::Wolf, quarter);
  EXPECT_FLOAT_EQ(wolf.turn[RigPose::LegL].x, wolf.turn[RigPose::LegR].x);
  EXPECT_FLOAT_EQ(wolf.turn[RigPose::HindL].x, wolf.turn[RigPose::HindR].x);
  EXPECT_LT(wolf.turn[RigPose::LegL].x * wolf.turn[RigPose::HindL].x, -100.0f);
  EXPECT_FLOAT_EQ(wolf.turn[RigPose::Hips].x + wolf.turn[RigPose::Body].x, 0.0f);
  // A slime stretches up in the air and squashes on landing.
  EXPECT_GT(walk(Style::Slime, quarter).shift[RigPose::Hips].y, 0.2f);
  EXPECT_GT(walk(Style::Slime, quarter).squash.y, 1.05f);
  EXPECT_LT(walk(Style::Slime, -quarter).squash.y, 0.8f);
  // A dragon's wings beat; a mage glides without striding.
  EXPECT_GT(std::abs(walk(Style::Dragon, quarter).turn[RigPose::WingR].z), 20.0f);
  EXPECT_FLOAT_EQ(walk(Style::Mage, quarter).turn[RigPose::LegL].x, 0.0f);
  EXPECT_GT(walk(Style::Mage, quarter).shift[RigPose::Hips].y, 0.0f);
  // The player's rig knows nothing of the families: its stride and attack are as before.
  RigPose::Input player;
  player.state = "Idle";
  player.move = 1.0f;
  player.stride = quarter;
  const RigPose::Pose p = RigPose::Want(player);
  EXPECT_NEAR(p.turn[RigPose::LegL].x, -38.0f, 1e-3f);
  EXPECT_NEAR(p.turn[RigPose::ArmR].x, -40.0f, 1e-3f);
  EXPECT_FLOAT_EQ(p.tell, 0.0f);
  EXPECT_FLOAT_EQ(p.squash.y, 1.0f);
}

TEST_F(RigPoseTest, AFlinchRecoilsAwayFromTheBlowByFamily) {
  auto hit = [](Style style, Vector3 knock, float since = 0.05f) {
    RigPose::Input in;
    in.style = style;
    in.state = "Idle";
    in.hurt = true;
    in.hurtTime = since;
    in.knock = knock;
    in.height = 1.5f;
    return RigPose::Want(in);
  };
  // Pushed back, a biped leans back and gives way backwards; pushed to its right, it leans
  // right (its top goes toward +x, a turn about z below 0).
  struct Case {
    Vector3 knock;
    float leanX, leanZ, shiftZ;  // the signs expected
  };
  for (const Case& c : {Case{{0, 0, -1}, -1, 0, -1}, Case{{0, 0, 1}, 1, 0, 1}, Case{{1, 0, 0}, 0, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.knock.x << "," << c.knock.z);
    const RigPose::Pose p = hit(Style::Goblin, c.knock);
    const Vector3 lean = p.turn[RigPose::Hips];
    if (c.leanX != 0) {
      EXPECT_GT(lean.x * c.leanX, 10.0f);
    }
    if (c.leanZ != 0) {
      EXPECT_GT(lean.z * c.leanZ, 10.0f);
    }
    if (c.shiftZ != 0) {
      EXPECT_GT(p.shift[RigPose::Hips].z * c.shiftZ, 0.05f);
    }
  }
  // A slime wobbles: its squash swings either way as the flinch goes on.
  float lowest = 2.0f, highest = 0.0f;
  for (float t = 0.0f; t < 0.2f; t += 1.0f / 60.0f) {
    lowest = std::min(lowest, hit(Style::Slime, {0, 0, -1}, t).squash.y);
    highest = std::max(highest, hit(Style::Slime, {0, 0, -1}, t).squash.y);
  }
  EXPECT_LT(lowest, 0.65f);
  EXPECT_GT(highest, 0.95f);
  // A wolf cowers low with its tail tucked.
  const RigPose::Pose wolf = hit(Style::Wolf, {0, 0, -1});
  EXPECT_LT(wolf.shift[RigPose::Hips].y, -0.1f);
  EXPECT_LT(wolf.turn[RigPose::Tail].x, -30.0f);
}

// The shapes of a rig as drawn, point by point: its lowest and highest points.
struct Reach {
  float low = 1e9f, top = -1e9f;
};
Reach Measure(const engine::MeshRenderer& rig) {
  std::vector<engine::DrawShape> shapes;
  rig.CollectShapes(shapes);
  Reach r;
  std::vector<Vector3> points;
  for (const engine::DrawShape& s : shapes) {
    if (s.material.color.a <= 0.0f) continue;
    points.clear();
    engine::BuildPrimitive(s.primitive, s.size, points);
    for (const Vector3& v : points) {
      const float y = s.model.MultiplyPoint3x4(v).y;
      r.low = std::min(r.low, y);
      r.top = std::max(r.top, y);
    }
  }
  return r;
}

const engine::MeshRenderer* RigOf(engine::GameObject* go) {
  for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>(true))
    if (!r->parts.empty()) return r;
  return nullptr;
}

TEST_F(RigPoseTest, EveryCorpseFallsItsFamilysWayOntoTheGround) {
  battle_templates::RegisterBattleTemplates();
  enum Lies { Flat, Back, Side, Forward, Belly };
  struct Case {
    std::string corpse;
    Lies lies;
  };
  std::vector<Case> cases = {{"Dead_Enemy_1", Flat}, {"Dead_Enemy_2", Back}, {"Dead_Enemy_3", Back},
                             {"Dead_Enemy_4", Back}, {"Dead_Enemy_5", Back}, {"Dead_Enemy_6", Back},
                             {"Dead_Enemy_7", Side}, {"Dead_Enemy_8", Forward}, {"Dead_Boss_1", Back},
                             {"Dead_Boss_2", Back},  {"Dead_Boss_3", Back},  {"Dead_Boss_4", Side},
                             {"Dead_Boss_5", Belly},  {"Dead_Boss_6", Forward}, {"Dead_Boss_7", Back}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corpse);
    engine::GameObject* go = engine::Instantiate(c.corpse);
    ASSERT_NE(go, nullptr);
    const engine::MeshRenderer* rig = RigOf(go);
    ASSERT_NE(rig, nullptr);
    const Reach standing = Measure(*rig);
    engine::Engine::Step(1.0f / 60.0f);
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_GT(Measure(*rig).top, standing.top * 0.85f) << "it falls from standing, not already down";
    for (int i = 0; i < 70; ++i) {
      engine::Engine::Step(1.0f / 60.0f);
      EXPECT_GT(Measure(*rig).low, -0.03f) << "through the floor at frame " << i;
    }
    const Reach down = Measure(*rig);
    EXPECT_LT(down.low, 0.06f) << "lies on the ground";
    EXPECT_LT(down.top, standing.top * (c.lies == Flat ? 0.3f : 0.9f));
    // How it lies: by where the body's own up now points (the figure faces +z).
    const Vector3 up = rig->parts[0].localRotation * Vector3{0.0f, 1.0f, 0.0f};
    switch (c.lies) {
      case Flat: EXPECT_GT(up.y, 0.99f); break;
      case Back: EXPECT_LT(up.z, -0.6f); break;
      case Side: EXPECT_GT(std::abs(up.x), 0.9f); break;
      case Forward: EXPECT_GT(up.z, 0.9f); break;
      case Belly: EXPECT_GT(up.y, 0.8f); break;
    }
    engine::Destroy(go);
    engine::Engine::Step(1.0f / 60.0f);
  }
}

TEST_F(RigPoseTest, NoEnemysBlowDigsItsFigureIntoTheGround) {
  battle_templates::RegisterBattleTemplates();
  std::vector<std::string> kinds;
  for (int k = 1; k <= battle_templates::kEnemyKinds; ++k) kinds.push_back(battle_templates::Enemy(k));
  for (int k = 1; k <= battle_templates::kBossKinds; ++k) kinds.push_back(battle_templates::Boss(k));
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    engine::GameObject* go = engine::Instantiate(kind);
    ASSERT_NE(go, nullptr);
    // Only the pose runs, driven here through one blow and its recovery.
    for (engine::Component* c : go->GetComponents<engine::Component>())
      if (!dynamic_cast<engine::MeshRenderer*>(c)) c->SetEnabled(false);
    auto* pose = go->GetComponent<RigPose>();
    auto* anim = go->GetComponent<engine::Animator>();
    const engine::MeshRenderer* rig = RigOf(go);
    ASSERT_TRUE(pose && anim && rig);
    // Some figures' feet reach a little into the ground as they stand; no lower than that.
    const float floor = std::min(Measure(*rig).low, 0.0f) - 0.03f;
    pose->moveAmount = 0.0f;
    for (int i = 0; i < 20; ++i) pose->Step(1.0f / 60.0f);
    anim->Play(AIenemy::kStateAttack);
    for (int i = 0; i < 90; ++i) {
      anim->Advance(1.0f / 60.0f);
      pose->Step(1.0f / 60.0f);
      EXPECT_GT(Measure(*rig).low, floor) << "frame " << i << " in state " << anim->currentStateName();
    }
    engine::Destroy(go);
    engine::Engine::Step(1.0f / 60.0f);
  }
}

}  // namespace

namespace {

// A real enemy against a target standing in reach: its pose and tell follow its brain's blow.
class EnemyBlowTest : public combattest::CombatTest {};

TEST_F(EnemyBlowTest, TheWindUpAndTellLeadToTheHitBoxAndTheGlowGoesAfter) {
  battle_templates::RegisterBattleTemplates();
  struct Case {
    std::string templ;
    float cast;
  };
  for (const Case& c : {Case{battle_templates::Enemy(2), 0.3f}, Case{battle_templates::Boss(1), 0.5f}}) {
    SCOPED_TRACE(c.templ);
    FreshRow();
    battle_templates::RegisterBattleTemplates();
    std::vector<double> blows;
    engine::RegisterTemplate("CountedBlow", [&blows](engine::GameObject* parent) {
      blows.push_back(engine::Time::time);
      return engine::GameObject::Create("CountedBlow", parent);
    });
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->SetTag("Player");
    target->transform().SetPosition({0.0f, 0.0f, 1.5f});
    engine::GameObject* go = engine::Instantiate(c.templ);
    ASSERT_NE(go, nullptr);
    auto* ai = go->GetComponent<AIenemy>();
    auto* pose = go->GetComponent<RigPose>();
    auto* anim = go->GetComponent<engine::Animator>();
    const engine::MeshRenderer* rig = RigOf(go);
    ASSERT_TRUE(ai && pose && anim && rig);
    ASSERT_FLOAT_EQ(ai->attackCast, c.cast);
    ai->bulletPrefab = "CountedBlow";
    const int weapon = rig->FindPart("Weapon");
    ASSERT_GE(weapon, 0);
    const engine::Color rest = rig->parts[weapon].material.emissive;

    // Frame by frame until the state is over: the arm, the glow, the blow.
    double started = -1.0;
    float highest = 0.0f, atBlow = 0.0f, glowMid = 0.0f;
    double highestAt = 0.0;
    while (engine::Time::time < 3.0 && (started < 0.0 || anim->IsInState(AIenemy::kStateAttack))) {
      const std::size_t before = blows.size();
      Step();
      if (started < 0.0 && anim->IsInState(AIenemy::kStateAttack)) started = engine::Time::time;
      if (started < 0.0) continue;
      const float arm = pose->current().turn[RigPose::ArmR].x;
      if (arm < highest) highest = arm, highestAt = engine::Time::time;
      if (blows.size() > before && blows.size() == 1) atBlow = arm;
      if (std::abs(engine::Time::time - started - c.cast * 0.6) < 0.5 / 60.0)
        glowMid = rig->parts[weapon].material.emissive.r - rest.r;
    }
    ASSERT_GE(started, 0.0) << "never attacked";
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_NEAR(blows[0] - started, c.cast, 1.5 / 60.0) << "the brain's own timing";
    EXPECT_LT(highest, -140.0f) << "the weapon arm went up high";
    EXPECT_LT(highestAt, blows[0]) << "the wind-up peaks before the blow";
    EXPECT_GT(atBlow, -60.0f) << "the swing has come down as the hit box appears";
    EXPECT_GT(glowMid, 0.5f) << "the weapon glows through the wind-up";
    // The state is over: the glow is the weapon's own again.
    Step();
    EXPECT_FALSE(anim->IsInState(AIenemy::kStateAttack));
    EXPECT_EQ(rig->parts[weapon].material.emissive, rest);
  }
}

}  // namespace
