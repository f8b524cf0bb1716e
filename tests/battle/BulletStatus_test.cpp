// Hit boxes: the damage setting with its critical roll, hits on the other side through the
// physics step, numbers, hit effects, knock-back, walls, re-arm; and their companions
// (projectile mover, child damage, condition and buff carriers).
#include "battle/BulletStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "battle/AbnormalStatAttack.h"
#include "battle/BulletChildGetDamage.h"
#include "battle/BulletShot.h"
#include "battle/GameScript.h"
#include "battle/IngameEffectManager.h"
#include "battle/ItemManager.h"
#include "battle/Status.h"
#include "engine/core/Debug.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace {

using combattest::CombatTest;
using engine::GameObject;
using engine::Vector3;

// Looks through the whole scene and skips objects already marked destroyed. The templates below
// name their objects, so the count tells how many numbers or effects are alive.
int CountNamed(const std::string& name) {
  int n = 0;
  for (GameObject* go : engine::AllGameObjects())
    if (go->name() == name && !go->IsDestroyed()) ++n;
  return n;
}

class BulletStatusTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Number templates by kind and a hit effect, each leaving an object named after it.
    for (int k = 0; k < 5; ++k) {
      const std::string name = "Num" + std::to_string(k);
      // The name is captured by value because the callback outlives this loop pass. Template
      // "TestNum3" creates an object called "Num3".
      engine::RegisterTemplate("Test" + name, [name](GameObject* parent) {
        return GameObject::Create(name, parent);
      });
    }
    engine::RegisterTemplate("TestHitFx", [](GameObject* parent) { return GameObject::Create("HitFx", parent); });
    GameObject* im = GameObject::Create("ItemManager");
    // Kept inactive while it is filled, so that the component wakes with its full list of
    // templates.
    im->SetActive(false);
    numbers = im->AddComponent<ItemManager>();
    for (int k = 0; k < 5; ++k) numbers->DAMAGETEXT_EF.push_back("TestNum" + std::to_string(k));
    im->SetActive(true);
  }

  // A fighter with a solid capsule: no miss, no block, no defence, 1000 health.
  Status* Target(const std::string& tag, Vector3 at, bool withStatus = true) {
    GameObject* go = GameObject::Create(tag + "Body");
    // Built inactive so that collider and stats are set before anything wakes.
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* cap = go->AddComponent<engine::CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 2.0f;
    Status* s = nullptr;
    if (withStatus) {
      s = go->AddComponent<Status>();
      // Only the tag "Player" makes a player; an "Ally" body is a fighter with PLAYER_ off.
      s->PLAYER_ = tag == "Player";
      s->level = 0;
      // A chance of -1, not 0, because a roll of 0 could still meet a chance of 0.
      s->Default_Miss = -1.0f;
      s->Default_Def = 0;
      s->Default_Hp = 1000;
    }
    go->SetActive(true);
    go->SetTag(tag);
    // The player gets its numbers through this call once it is awake, in addition to the defaults
    // set above.
    if (s && s->PLAYER_) s->PlayerData_Setting(10, 0, 1000, -1.0f, -1.0f);
    // Null when withStatus is false, so a caller that asks for a bare body must not use the
    // result.
    return s;
  }

  // A trigger sphere hit box, configured and woken, then given its damage.
  BulletStatus* Box(Vector3 at, std::function<void(BulletStatus&)> setup, int dam, const char* side,
                    float radius = 0.6f) {
    GameObject* go = GameObject::Create("HitBox");
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    auto* b = go->AddComponent<BulletStatus>();
    // Runs before activation, so the box wakes with its fields set, and before Setting_Damage,
    // which depends on the attack type and the factor.
    if (setup) setup(*b);
    go->SetActive(true);
    // The critical roll of a Player_Melee box is drawn here, so a test scripts its integers before
    // calling Box. The float rolls belong to the hit and are drawn in a later Step.
    b->Setting_Damage(dam, side, nullptr);
    return b;
  }

  // The run's numbers, without waking the run.
  GameScript* Run(int criPer, int criDam) {
    GameObject* go = GameObject::Create("Run");
    // Left inactive for good. As the run does not wake, the instance pointer is set by hand below.
    go->SetActive(false);
    auto* run = go->AddComponent<GameScript>();
    run->CRI_PER = criPer;
    run->CRI_DAM = criDam;
    GameScript::instance = run;
    return run;
  }

  ItemManager* numbers = nullptr;
};

// Total is damage times factor, cut to an integer, and a critical hit adds CRI_DAM percent, here
// 50. Only Player_Melee rolls, and a roll equal to the chance counts as critical.
TEST_F(BulletStatusTest, SettingDamageTable) {
  struct Case {
    const char* what;
    Atk_Type type;
    float factor;
    int dam;
    bool withRun;
    int criPer;
    float criBuff;
    // Empty for the rows whose attack type draws no critical roll.
    std::vector<int> rolls;
    int total;
    bool critical, magic;
  };
  // First row: 100 * 1.5 = 150, and the critical adds half of that, 225. In the buff row the
  // chance is 10 + 25 = 35, which a roll of 35 just meets. Truncation shows in 10 * 0.33 = 3.3,
  // giving 3, and in 25 * 0.5 = 12.5, giving 12.
  const std::vector<Case> cases = {
      {"melee, roll at the chance is critical", Atk_Type::Player_Melee, 1.5f, 100, true, 10, 0, {10}, 225, true, false},
      {"melee, roll above the chance", Atk_Type::Player_Melee, 1.5f, 100, true, 10, 0, {11}, 150, false, false},
      {"chance 0 still crits on a roll of 0", Atk_Type::Player_Melee, 1.0f, 100, true, 0, 0, {0}, 150, true, false},
      {"the player's critical buff counts", Atk_Type::Player_Melee, 1.0f, 100, true, 10, 25, {35}, 150, true, false},
      {"factor truncates", Atk_Type::Player_Melee, 0.33f, 10, true, 0, 0, {100}, 3, false, false},
      {"no run, no critical", Atk_Type::Player_Melee, 1.0f, 100, false, 0, 0, {0}, 100, false, false},
      {"player magic", Atk_Type::Player_Magic, 2.0f, 33, true, 100, 0, {}, 66, false, true},
      {"enemy magic", Atk_Type::Enemy_Magic, 1.0f, 40, true, 100, 0, {}, 40, false, true},
      {"enemy melee rolls nothing", Atk_Type::Enemy_Melee, 0.5f, 25, true, 100, 0, {}, 12, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the row that expects no run could still see the one from the row before.
    GameScript::instance.reset();
    if (c.withRun) {
      GameScript* run = Run(c.criPer, 50);
      // This fighter is there only to supply the critical buff; it stands far away from the box at
      // height 100.
      Status* player = Target("Player", {50, 0, 50});
      player->Condition_Buff_Cri_Per_up = c.criBuff;
      run->Player_Status = player;
    }
    engine::Random::ScriptInts(c.rolls);
    BulletStatus* b = Box({0, 100, 0}, [&](BulletStatus& bs) {
      bs.Attack_Type = c.type;
      bs.Added_float_Damage = c.factor;
    }, c.dam, "Player");
    EXPECT_EQ(b->totalDamage, c.total);
    EXPECT_EQ(b->Critical_Bool, c.critical);
    EXPECT_EQ(b->MagicAttack_Bool, c.magic);
    EXPECT_EQ(b->shooterTag, "Player");
    FreshRow();
  }
}

// A child starts from the value passed to the parent, not from the parent's total. With 40 passed
// in, the parent's factor 10 gives 400, while the children come to 40 * 2 = 80 and 40 * 0.5 = 20.
TEST_F(BulletStatusTest, ParentHandsTheRawValueToChildrenWithTheirOwnFactorAndKind) {
  BulletStatus* a = Box({0, 100, 0}, [](BulletStatus& b) {
    b.Attack_Type = Atk_Type::Enemy_Melee;
    b.Added_float_Damage = 2.0f;
  }, 0, "Enemy");
  BulletStatus* m = Box({0, 100, 0}, [](BulletStatus& b) {
    b.Attack_Type = Atk_Type::Enemy_Magic;
    b.Added_float_Damage = 0.5f;
  }, 0, "Enemy");
  BulletStatus* parent = Box({0, 100, 0}, [&](BulletStatus& b) {
    b.Attack_Type = Atk_Type::Parents_Attack;
    b.Added_float_Damage = 10.0f;
    // The children have to exist already, because Box calls the parent's Setting_Damage right
    // after this setup. That call replaces the 0 they were created with.
    b.Bullets_Childs = {a, m};
  }, 40, "Enemy");
  EXPECT_EQ(parent->totalDamage, 400);
  EXPECT_EQ(a->totalDamage, 80);
  EXPECT_FALSE(a->MagicAttack_Bool);
  EXPECT_EQ(m->totalDamage, 20);
  EXPECT_TRUE(m->MagicAttack_Bool);
  EXPECT_EQ(m->shooterTag, "Enemy");
}

TEST_F(BulletStatusTest, PlayerBoxHitsAnEnemyOnceAndEnds) {
  Status* enemy = Target("Enemy", {0, 1, 0});
  const int hp = enemy->health;
  // The box sits 0.3 in front of the body: close enough to overlap it, and far enough to give the
  // knock-back a clear direction, from z 0.3 to z 0, hence -1.
  BulletStatus* b = Box({0, 1, 0.3f}, [](BulletStatus& bs) {
    bs.Attack_Type = Atk_Type::Enemy_Melee;  // no critical roll
    bs.hitEffect = "TestHitFx";
    bs.flinch = true;
  }, 100, "Player");
  // The box is expected to be destroyed. The Ref turns false when that happens, whereas the raw
  // pointer must not be used after the step.
  engine::Ref<BulletStatus> ref(b);
  // Order of the draws: miss, block, spread. 50 is above both chances of -1, and the spread value
  // equals the box's damage, so exactly 100 is lost.
  engine::Random::ScriptFloats({50.0f, 50.0f, 100.0f});
  Step();
  EXPECT_EQ(enemy->health, hp - 100);
  EXPECT_EQ(CountNamed("Num0"), 1);  // plain, not magic, not critical
  EXPECT_EQ(CountNamed("HitFx"), 1);
  EXPECT_TRUE(enemy->flinch);
  EXPECT_NEAR(enemy->knock.z, -1.0f, 1e-4f);  // from the box toward the target
  EXPECT_FALSE(ref);                          // not penetrating: gone
}

TEST_F(BulletStatusTest, MissedHitShowsNothingButStillEndsTheBox) {
  Status* enemy = Target("Enemy", {0, 1, 0});
  // A chance of 100 covers the whole range of rolls, so nothing has to be scripted for the miss.
  enemy->miss_use = 100.0f;
  BulletStatus* b = Box({0, 1, 0}, [](BulletStatus& bs) {
    bs.Attack_Type = Atk_Type::Enemy_Melee;
    bs.hitEffect = "TestHitFx";
    bs.flinch = true;
  }, 100, "Player");
  engine::Ref<BulletStatus> ref(b);
  Step();
  EXPECT_EQ(CountNamed("Num0"), 0);
  EXPECT_EQ(CountNamed("HitFx"), 0);
  EXPECT_FALSE(enemy->flinch);
  // A miss suppresses number, effect and flinch, yet the box is used up just as by a landed hit.
  EXPECT_FALSE(ref);
}

// The box's side and the target's tag decide whether a hit counts. A hit spends the box; a target
// that does not count leaves it in place and keeps its health.
TEST_F(BulletStatusTest, SidesAndTagsTable) {
  struct Case {
    const char* side;
    const char* tag;
    bool hits;
    // Name of the number object expected for a hit; unused in rows without one.
    const char* number;
  };
  const std::vector<Case> cases = {
      {"Player", "Enemy", true, "Num1"},  // critical player hit
      {"Player", "Player", false, ""},   {"Player", "Ally", false, ""},
      {"Enemy", "Player", true, "Num4"}, {"Enemy", "Ally", true, "Num4"},
      {"Enemy", "Enemy", false, ""},     {"Player", "Untagged", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " box on " + c.tag);
    // Chance 100 makes the box critical while a bonus of 0 leaves its damage at 10.
    Run(100, 0);
    Status* t = Target(c.tag, {0, 1, 0});
    const int hp = t->health;
    engine::Random::ScriptInts({0});
    BulletStatus* b = Box({0, 1, 0}, [](BulletStatus& bs) { bs.Attack_Type = Atk_Type::Player_Melee; }, 10,
                          c.side);
    // Holds for both sides, since the roll depends on the attack type. Even so, a critical hit
    // from the enemy side shows Num4, not Num1.
    EXPECT_TRUE(b->Critical_Bool);
    engine::Ref<BulletStatus> ref(b);
    engine::Random::ScriptFloats({50.0f, 50.0f, 10.0f});
    Step();
    EXPECT_EQ(t->health < hp, c.hits);
    EXPECT_EQ(static_cast<bool>(ref), !c.hits);
    if (c.hits) {
      EXPECT_EQ(CountNamed(c.number), 1);
    }
    FreshRow();
  }
}

// Here the box is not spent: it stays alive, deals nothing and an error is logged, unlike a miss,
// which ends it.
TEST_F(BulletStatusTest, TargetWithoutStatusIsIgnoredAndLogged) {
  engine::LogCapture log;
  Target("Enemy", {0, 1, 0}, false);
  BulletStatus* b = Box({0, 1, 0}, [](BulletStatus& bs) { bs.Attack_Type = Atk_Type::Enemy_Melee; }, 10,
                        "Player");
  engine::Ref<BulletStatus> ref(b);
  Step();
  // The second step shows that the box also survives staying in contact.
  Step();
  EXPECT_TRUE(ref);
  EXPECT_EQ(b->popDamage, 0);
  EXPECT_TRUE(log.ContainsError("has no fighter status"));
}

TEST_F(BulletStatusTest, ASecondBoxOnATargetKilledInTheSameStepIsSpentQuietly) {
  engine::LogCapture log;
  Status* enemy = Target("Enemy", {0, 1, 0});
  // Watches the body through a Ref, because the enemy pointer is not valid after the kill.
  engine::Ref<GameObject> body(enemy->gameObject());
  auto melee = [](BulletStatus& bs) { bs.Attack_Type = Atk_Type::Enemy_Melee; };
  // 5000 damage against 1000 health kills whatever the spread does. The second box overlaps the
  // same body, so both contacts fall into one step.
  engine::Ref<BulletStatus> first(Box({0, 1, 0}, melee, 5000, "Player"));
  engine::Ref<BulletStatus> second(Box({0, 1, 0.2f}, melee, 10, "Player"));
  engine::Random::ScriptFloats({50.0f, 50.0f, 50.0f, 50.0f});
  Step();
  EXPECT_FALSE(body) << "the first box killed it";
  EXPECT_FALSE(first);
  EXPECT_FALSE(second) << "the second box is used up on the dying target";
  // This is the message a target without a Status produces in the test above; a dying fighter must
  // not be taken for one.
  EXPECT_FALSE(log.ContainsError("has no fighter status"));
  EXPECT_EQ(CountNamed("Num0"), 1) << "one number, for the hit that landed";
}

TEST_F(BulletStatusTest, PenetratingBoxHitsEveryoneAndRearmsEachPeriod) {
  Status* e1 = Target("Enemy", {0, 1, 0});
  Status* e2 = Target("Enemy", {0.8f, 1, 0});
  const int hp = e1->health;
  // Assembled by hand instead of with Box, because Collider_Repeat needs the sphere itself and the
  // setup callback is given only the BulletStatus.
  GameObject* go = GameObject::Create("Area");
  go->SetActive(false);
  go->transform().SetPosition({0.4f, 1, 0});
  auto* sphere = go->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  // From x 0.4 a radius of 1.5 reaches both bodies, at 0 and 0.8, for the whole test.
  sphere->radius = 1.5f;
  auto* b = go->AddComponent<BulletStatus>();
  b->Attack_Type = Atk_Type::Enemy_Melee;
  b->penetrate = true;
  b->Bool_Repeat_Colldier = true;
  b->Repeat_Collider_Time = 0.5f;
  b->Collider_Repeat = sphere;
  go->SetActive(true);
  b->Setting_Damage(10, "Player", nullptr);
  // Misses never happen (-1) and the spread is pinned to the middle.
  auto pinned = [] {
    std::vector<float> v;
    // Each hit on each target draws three floats. Three rounds on two targets use 18, so 600
    // values leave ample room.
    for (int i = 0; i < 200; ++i) v.insert(v.end(), {50.0f, 50.0f, 10.0f});
    return v;
  };
  engine::Random::ScriptFloats(pinned());
  Step();
  EXPECT_EQ(e1->health, hp - 10);
  EXPECT_EQ(e2->health, hp - 10);
  // 0.3 s is short of the 0.5 s period, so there has been no re-arm yet. The next call brings the
  // time to about 0.6 s, past the first one.
  StepFor(0.3f);
  EXPECT_EQ(e1->health, hp - 10);  // staying inside does not hit again
  StepFor(0.3f);                   // past the first re-arm
  EXPECT_EQ(e1->health, hp - 20);
  EXPECT_EQ(e2->health, hp - 20);
  // About 1.1 s in total, past the second re-arm at 1.0 s: three rounds of 10 damage.
  StepFor(0.5f);
  EXPECT_EQ(e1->health, hp - 30);
}

// The same overlap is run twice with only Hit_Wall_Bool changed. With it the box ends and leaves
// its effect; without it the box stays and shows nothing.
TEST_F(BulletStatusTest, WallRangeStopsOnlyBoxesThatReactToIt) {
  for (bool reacts : {true, false}) {
    SCOPED_TRACE(reacts ? "reacts" : "passes");
    GameObject* wall = GameObject::Create("Wall");
    wall->SetTag("Wall_Range");
    wall->transform().SetPosition({0, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->size = {4, 2, 0.5f};
    BulletStatus* b = Box({0, 1, 0}, [&](BulletStatus& bs) {
      bs.Attack_Type = Atk_Type::Enemy_Melee;
      bs.Hit_Wall_Bool = reacts;
      bs.hitEffect = "TestHitFx";
    }, 10, "Player");
    engine::Ref<BulletStatus> ref(b);
    Step();
    EXPECT_EQ(static_cast<bool>(ref), !reacts);
    EXPECT_EQ(CountNamed("HitFx"), reacts ? 1 : 0);
    FreshRow();
  }
}

TEST_F(BulletStatusTest, ProjectileFliesStraightAndStopsAtAWall) {
  GameObject* wall = GameObject::Create("Wall");
  wall->SetTag("Wall");
  wall->transform().SetPosition({0, 1, 5});
  wall->AddComponent<engine::BoxCollider>()->size = {10, 4, 0.5f};
  GameObject* go = GameObject::Create("Shot");
  go->SetActive(false);
  go->transform().SetPosition({0, 1, 0});
  // Left solid on purpose: the check further down expects the sphere to have become a trigger once
  // the shot is awake.
  go->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  auto* bs = go->AddComponent<BulletStatus>();
  bs->Attack_Type = Atk_Type::Enemy_Magic;
  bs->hitEffect = "TestHitFx";
  auto* shot = go->AddComponent<BulletShot>();
  shot->Speed = 10.0f;
  shot->duration = 5.0f;
  go->SetActive(true);
  bs->Setting_Damage(10, "Enemy", nullptr);
  engine::Ref<GameObject> ref(go);
  // 0.2 s at speed 10 is 2 units, well short of the wall, whose near face is at z 4.75.
  StepFor(0.2f);
  // ASSERT, not EXPECT, because the lines below use go and would touch a destroyed object.
  ASSERT_TRUE(ref);
  EXPECT_TRUE(go->GetComponent<engine::SphereCollider>()->isTrigger);
  EXPECT_NEAR(go->transform().position().z, 2.0f, 0.2f);
  // Only the BulletStatus was given an effect, so the mover must have taken it over from there.
  EXPECT_EQ(shot->hitEffect, "TestHitFx");
  // By 0.7 s the shot would have covered 7 units. With radius 0.2 it meets the wall at about z
  // 4.55, after roughly 0.46 s.
  StepFor(0.5f);
  EXPECT_FALSE(ref);
  // Both components now carry the effect name, yet a single effect may appear.
  EXPECT_EQ(CountNamed("HitFx"), 1);
}

TEST_F(BulletStatusTest, ProjectileEndsAfterItsLifetime) {
  GameObject* go = GameObject::Create("Shot");
  go->SetActive(false);
  go->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  go->AddComponent<BulletStatus>();
  auto* shot = go->AddComponent<BulletShot>();
  shot->duration = 0.5f;
  go->SetActive(true);
  engine::Ref<GameObject> ref(go);
  // The two waits bracket the lifetime of 0.5 s: still there at 0.45 s, gone by 0.55 s. There is
  // no wall in this scene, so only time can end the shot.
  StepFor(0.45f);
  EXPECT_TRUE(ref);
  StepFor(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(BulletStatusTest, ChildCopiesDamageAndSideButNotTheFlags) {
  BulletStatus* master = Box({0, 100, 0}, [](BulletStatus& b) { b.Attack_Type = Atk_Type::Player_Magic; }, 77,
                             "Enemy");
  GameObject* go = GameObject::Create("Child");
  go->SetActive(false);
  auto* child = go->AddComponent<BulletStatus>();
  auto* link = go->AddComponent<BulletChildGetDamage>();
  // Both ends of the link are set before activation. The child gets no Setting_Damage call, so the
  // 77 and the side it shows after one step can come only from the master.
  link->master = master;
  link->child_this = child;
  go->SetActive(true);
  Step();
  EXPECT_EQ(child->totalDamage, 77);
  EXPECT_EQ(child->shooterTag, "Enemy");
  // The master is magic and the child stays plain, so only the damage and the side are handed on.
  EXPECT_FALSE(child->MagicAttack_Bool);
}

// Conditions: chance and the float roll, independent of whether the damage landed.
TEST_F(BulletStatusTest, ConditionCarrierTable) {
  struct Case {
    const char* what;
    // The condition takes hold when the roll is at or below this chance: 30 meets 30 and 30.5 does
    // not. A chance of 0 is an exception and fails even on a roll of 0.
    int chance;
    float roll;
    bool missed;
    bool inflicted;
  };
  const std::vector<Case> cases = {
      {"roll at the chance inflicts", 30, 30.0f, false, true},
      {"roll above the chance does not", 30, 30.5f, false, false},
      {"chance 0 never, even on a roll of 0", 0, 0.0f, false, false},
      {"a missed hit still poisons", 100, 100.0f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Status* enemy = Target("Enemy", {0, 1, 0});
    // With no resistance, the last scripted float of 50 does not fend off the condition.
    enemy->Default_Regist = 0;
    if (c.missed) enemy->miss_use = 100.0f;
    Step();  // started: its condition slots are fresh
    GameObject* go = GameObject::Create("PoisonBox");
    go->SetActive(false);
    go->transform().SetPosition({0, 1, 0});
    go->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* b = go->AddComponent<BulletStatus>();
    b->Attack_Type = Atk_Type::Enemy_Melee;
    auto* ab = go->AddComponent<AbnormalStatAttack>();
    ab->inflictStatus = Poison;
    ab->chance = c.chance;
    go->SetActive(true);
    b->Setting_Damage(10, "Player", nullptr);
    // Damage rolls (miss, block, spread) come first, then the condition roll, then resistance.
    if (c.missed)
      engine::Random::ScriptFloats({0.0f, c.roll, 50.0f});
    else
      engine::Random::ScriptFloats({50.0f, 50.0f, 10.0f, c.roll, 50.0f});
    // A miss ends the damage rolls after the first one, so its script has one value ahead of the
    // condition roll where a landed hit has three.
    Step();
    EXPECT_EQ(enemy->BOOL_CONDITION[Poison], c.inflicted);
    // The row sets no duration, so 5.5 s comes from the carrier's default. The tolerance leaves
    // room for time counted down within the step.
    EXPECT_NEAR(enemy->Time_Condition[Poison], c.inflicted ? 5.5f : 0.0f, 0.05f);
    FreshRow();
  }
}

TEST_F(BulletStatusTest, BuffCarrierBuffsThePlayerOnly) {
  Status* player = Target("Player", {0, 1, 0});
  Status* enemy = Target("Enemy", {0.5f, 1, 0});
  // Lets both fighters start before the buff arrives, so that their condition slots are set up.
  Step();
  GameObject* go = GameObject::Create("BuffArea");
  go->SetActive(false);
  // Halfway between the two, so distance cannot explain why only one of them is buffed.
  go->transform().SetPosition({0.25f, 1, 0});
  go->AddComponent<engine::SphereCollider>()->isTrigger = true;
  // There is no BulletStatus on this object: a buff carrier works with just a trigger collider.
  auto* ab = go->AddComponent<AbnormalStatAttack>();
  ab->Bool_Buff = true;
  ab->inflictStatus = Buff_Def_up;
  ab->statusDuration = 4.0f;
  go->SetActive(true);
  Step();
  EXPECT_TRUE(player->BOOL_CONDITION[Buff_Def_up]);
  EXPECT_FALSE(enemy->BOOL_CONDITION[Buff_Def_up]);
  EXPECT_EQ(ab->Sp_Index, Buff_Def_up);
}

}  // namespace
