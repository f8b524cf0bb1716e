// Fighter status: damage intake, conditions and their timers, healing, level setting, death.
#include "battle/Status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

using combattest::CombatTest;

// Drives single fighters through damage, conditions, healing, levels and death, and checks the
// numbers that come out. Most tests make a fighter, script the float rolls that the next call will
// draw, make the call and step the clock to just before or just after a limit. The order of
// scripted rolls matters, because each draw takes the next one. Table tests destroy their fighter
// and step once after a case, so that the next case begins alone.
class StatusTest : public CombatTest {};

// One normal hit through the intake. Float rolls in draw order: miss, block, then the
// defence spread (a scripted float is clamped into its range, so -1 picks the low end and
// 1e9 the high end of the +-10 % spread).
struct IntakeCase {
  const char* what;
  // A roll at or below the chance counts, so 0 still succeeds on a roll of 0. A case that must
  // rule the roll out uses -1.
  float miss, block;
  int def, amount;
  std::vector<float> rolls;
  // What OnDamage returns and also what health loses; 0 for a miss or a block.
  int dealt;
  bool hurtSound;
};

// The spread roll is the damage itself, drawn within 10 % either side of the hit after defence.
// For 100 against defence 50 that is 45 to 55, so a roll of -1 gives 45 and 1e9 gives 55. A miss
// ends the draws after one roll and a block after two.
TEST_F(StatusTest, DamageIntakeTable) {
  const std::vector<IntakeCase> cases = {
      {"miss chance 0 still misses on a roll of exactly 0", 0.0f, -1.0f, 0, 100, {0.0f}, 0, false},
      {"roll equal to the miss chance misses", 5.0f, -1.0f, 0, 100, {5.0f}, 0, false},
      {"roll above the miss chance hits", 5.0f, -1.0f, 0, 100, {5.5f, 50.0f, 100.0f}, 100, true},
      {"block on the second roll", 0.0f, 10.0f, 0, 100, {50.0f, 10.0f}, 0, false},
      {"no block just above the chance", 0.0f, 10.0f, 0, 100, {50.0f, 10.5f, 100.0f}, 100, true},
      {"defence 50 halves, low end of the spread", -1.0f, -1.0f, 50, 100, {0.f, 0.f, -1.0f}, 45, true},
      {"defence 50 halves, high end of the spread", -1.0f, -1.0f, 50, 100, {0.f, 0.f, 1e9f}, 55, true},
      {"defence 50 halves, middle", -1.0f, -1.0f, 50, 100, {0.f, 0.f, 50.0f}, 50, true},
      {"a hit the defence brings to 0 deals 1", -1.0f, -1.0f, 5000, 10, {0.f, 0.f, -1.0f}, 1, true},
  };
  for (const IntakeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Played counts add up over the process, so each case starts them again from zero.
    engine::Audio::Reset();
    Status* s = MakePlayerLike(1000, c.def, c.miss, c.block);
    engine::GameObject* go = s->gameObject();
    auto* src = go->AddComponent<engine::AudioSource>();
    s->Audio_Source = src;
    s->hurtVoice = engine::AudioClip{"hurt", 0.2f};
    engine::Random::ScriptFloats(c.rolls);
    EXPECT_EQ(s->OnDamage(c.amount), c.dealt);
    EXPECT_EQ(s->health, 1000 - c.dealt);
    // The health bar share has to be renewed by the hit itself, as no frame runs before this
    // check.
    EXPECT_FLOAT_EQ(s->float_hp, (1000.0f - c.dealt) / 1000.0f);
    EXPECT_EQ(engine::Audio::PlayedCount("hurt"), c.hurtSound ? 1 : 0);
    engine::Random::ClearScript();
    engine::Destroy(go);
    Step();
  }
}

TEST_F(StatusTest, MagicCannotMissOrBlockAndSkipsElect) {
  // With both chances at 100 a normal hit could not land, so any damage shows that magic skips
  // these rolls.
  Status* s = MakePlayerLike(1000, 0, 100.0f, 100.0f);
  s->BOOL_CONDITION[Elect] = true;
  s->Time_Condition[Elect] = 10.0f;
  engine::Random::ScriptFloats({1e9f});  // the spread only: no miss or block roll is drawn
  // The one scripted roll is clamped to the top of the spread for 100, which is 110. Had a miss or
  // block roll come first, it would have used this value up.
  EXPECT_EQ(s->OnMagicDamage(100), 110);
  EXPECT_EQ(s->health, 890);  // no Elect extra hit
}

TEST_F(StatusTest, ElectAddsAnExtraHitToEveryNormalHit) {
  Status* s = MakePlayerLike(1000);
  s->BOOL_CONDITION[Elect] = true;
  s->Time_Condition[Elect] = 10.0f;
  engine::Random::ScriptFloats({50.0f, 50.0f, 50.0f});
  // The return value is the hit alone. The extra 10 shows only in the health, which ends at 940.
  EXPECT_EQ(s->OnDamage(50), 50);
  EXPECT_EQ(s->health, 1000 - 50 - 10);  // 20 % of the landed damage
}

// Condition damage stops at 0 health and leaves the fighter alive. Poison's share of 15 is below
// the minimum, so each tick takes 10: 15 goes to 5, then to 0 and not to -5.
TEST_F(StatusTest, ConditionDamageNeverKillsButTheNextHitDoes) {
  Status* s = MakePlayerLike(15);
  Step();
  // Given through Apply_Buff although it is harmful, since that way has no resistance roll that
  // could refuse it.
  s->Apply_Buff(Poison, 10.0f);
  StepFor(3.2f);  // two ticks of at least 10 each
  EXPECT_EQ(s->health, 0);
  EXPECT_FALSE(s->dead);
  engine::GameObject* go = s->gameObject();
  // Keeps track of the fighter after its death; s and go must not be used once the Step below has
  // run.
  engine::Ref<engine::GameObject> ref(go);
  engine::Random::ScriptFloats({50.0f, 50.0f, 50.0f});
  EXPECT_EQ(s->OnDamage(1), 1);
  EXPECT_TRUE(s->dead);
  EXPECT_EQ(s->health, 0);
  EXPECT_EQ(s->OnDamage(100), 0);  // dead fighters take nothing more
  Step();
  EXPECT_FALSE(ref);  // the death destroys the fighter
}

// Ticking slots: no tick just before the period, one just after, two after two periods.
struct TickCase {
  int slot;
  float period;
  float dotFactor;  // share of the current health each tick takes (at least 10)
};

TEST_F(StatusTest, ConditionTicksTable) {
  const std::vector<TickCase> cases = {
      {Poison, 1.5f, 0.014f}, {Fire, 2.0f, 0.015f}, {Bloody, 1.5f, 0.012f}, {GreenPoison, 0.9f, 0.01f}};
  for (const TickCase& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    Status* s = MakePlayerLike(100000);
    Step();  // started
    // Written straight into the slot, so the test covers the ticking alone and not how a condition
    // is given.
    s->BOOL_CONDITION[c.slot] = true;
    s->Time_Condition[c.slot] = 100.0f;
    // Checks at 0.05 s before the first period, 0.05 s after it, and one period later. The margin
    // keeps frame rounding from deciding the result.
    StepFor(c.period - 0.05f);
    EXPECT_EQ(s->health, 100000);
    StepFor(0.1f);
    const int first = static_cast<int>(c.dotFactor * 100000.0f);
    EXPECT_EQ(s->health, 100000 - first);
    StepFor(c.period);
    // The second tick takes its share of what is left, not of the maximum. Poison takes 1400 from
    // 100000, then 1.4 % of 98600, cut to 1380, which leaves 97220.
    EXPECT_EQ(s->health, 100000 - first - static_cast<int>(c.dotFactor * (100000 - first)));
    engine::Destroy(s->gameObject());
    Step();
  }
}

// Timers: a slot runs for its seconds, then goes off; ApplyAbnormalStat never renews an
// active slot, Apply_Buff always does.
TEST_F(StatusTest, ConditionTimersTable) {
  struct Case {
    const char* what;
    bool buff;
    float first, second;  // seconds of the first and of a second application 1 s later
    float offAfter;       // seconds after the first application when the slot is off
  };
  const std::vector<Case> cases = {
      {"harmful keeps its old timer", false, 2.0f, 5.0f, 2.0f},
      {"buff restarts its timer", true, 2.0f, 5.0f, 6.0f},
      {"buff shortened by a second application", true, 5.0f, 1.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Status* s = MakePlayerLike();
    s->Default_Regist = 0;  // never resists (roll < 0 is impossible)
    Step();
    const int slot = c.buff ? Buff_Dam_up : Atk_Down;
    // The same times go through either entry point, so the rows differ by the renewal rule alone.
    c.buff ? s->Apply_Buff(slot, c.first) : s->ApplyAbnormalStat(slot, c.first);
    ASSERT_TRUE(s->BOOL_CONDITION[slot]);
    StepFor(1.0f);
    c.buff ? s->Apply_Buff(slot, c.second) : s->ApplyAbnormalStat(slot, c.second);
    // Stops 0.1 s before the expected end, and the next step goes 0.1 s past it. For a buff of 2 s
    // renewed with 5 s after 1 s, the checks fall at 5.9 s and 6.1 s.
    StepFor(c.offAfter - 1.0f - 0.1f);
    EXPECT_TRUE(s->BOOL_CONDITION[slot]);
    StepFor(0.2f);
    EXPECT_FALSE(s->BOOL_CONDITION[slot]);
    // The timer must rest at exactly 0, not at the small negative rest of the last frame.
    EXPECT_EQ(s->Time_Condition[slot], 0.0f);
    engine::Destroy(s->gameObject());
    Step();
  }
}

TEST_F(StatusTest, ResistanceRollIsStrictlyBelowTheResistance) {
  Status* s = MakePlayerLike();
  s->Default_Regist = 15;
  engine::Random::ScriptFloats({14.9f});
  s->ApplyAbnormalStat(Stun, 3.0f);
  EXPECT_FALSE(s->BOOL_CONDITION[Stun]);
  engine::Random::ScriptFloats({15.0f});
  s->ApplyAbnormalStat(Stun, 3.0f);
  EXPECT_TRUE(s->BOOL_CONDITION[Stun]);
  // Buffs are never resisted and draw nothing.
  s->Default_Regist = 100;
  // Full resistance would stop a harmful condition on any roll below 100, so the buff landing
  // shows that it is not asked.
  s->Apply_Buff(Buff_Def_up, 3.0f);
  EXPECT_TRUE(s->BOOL_CONDITION[Buff_Def_up]);
}

// Factors on the same value multiply instead of adding up. Attack 100 with Atk_Down (0.7) and
// Buff_Dam_up (1.3) gives 91, where adding would give 100; defence 40 gives 40 * 0.5 * 1.5 = 30.
// The last row holds slots that must leave all these values alone.
TEST_F(StatusTest, ConditionFactorsTable) {
  struct Case {
    std::vector<int> slots;
    int atk, def;
    float move, attack, cri;
    bool freeze;
  };
  // attack 100, defence 40 before conditions
  const std::vector<Case> cases = {
      {{}, 100, 40, 1.0f, 1.0f, 0.0f, false},
      {{Ice}, 100, 40, 0.5f, 1.5f, 0.0f, false},
      {{Ice, Buff_As_up}, 100, 40, 0.5f, 1.95f, 0.0f, false},
      {{Ice, Buff_Ms_up}, 100, 40, 0.65f, 1.5f, 0.0f, false},
      {{Armor_Down}, 100, 20, 1.0f, 1.0f, 0.0f, false},
      {{Armor_Down, Buff_Def_up}, 100, 30, 1.0f, 1.0f, 0.0f, false},
      {{Atk_Down}, 70, 40, 1.0f, 1.0f, 0.0f, false},
      {{Atk_Down, Buff_Dam_up}, 91, 40, 1.0f, 1.0f, 0.0f, false},
      {{Buff_Cri_up}, 100, 40, 1.0f, 1.0f, 25.0f, false},
      {{Stun}, 100, 40, 1.0f, 1.0f, 0.0f, true},
      {{WebbedUp}, 100, 40, 1.0f, 1.0f, 0.0f, true},
      {{Silence, 11, 25, 31, 49}, 100, 40, 1.0f, 1.0f, 0.0f, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    const Case& c = cases[i];
    Status* s = MakePlayerLike(1000, 40);
    Step();
    // Used for harmful slots too, so no row depends on a resistance roll.
    for (int slot : c.slots) s->Apply_Buff(slot, 10.0f);
    // The factors are worked out while the fighter updates, so a frame has to pass before they are
    // read.
    Step();
    EXPECT_EQ(s->atk, c.atk);
    EXPECT_EQ(s->def, c.def);
    EXPECT_FLOAT_EQ(s->Speed_Move, c.move);
    EXPECT_FLOAT_EQ(s->Speed_Attack, c.attack);
    EXPECT_FLOAT_EQ(s->Condition_Buff_Cri_Per_up, c.cri);
    EXPECT_EQ(s->freeze, c.freeze);
    // The attack before conditions stays as it was; only atk carries the factors. Otherwise they
    // would build up frame after frame.
    EXPECT_EQ(s->atk_use, 100);
    engine::Destroy(s->gameObject());
    Step();
  }
}

TEST_F(StatusTest, PauseStopsConditionTimersAndTicks) {
  Status* s = MakePlayerLike(100000);
  Step();
  s->Apply_Buff(Poison, 2.0f);
  // Frames still run at time scale 0 but game time stands, so neither the 2 s timer nor the 1.5 s
  // tick may move.
  engine::Time::timeScale = 0.0f;
  Frames(600);
  EXPECT_TRUE(s->BOOL_CONDITION[Poison]);
  EXPECT_EQ(s->health, 100000);
  EXPECT_FLOAT_EQ(s->Time_Condition[Poison], 2.0f);
  // The scale is global and would stay at 0 for whatever runs next.
  engine::Time::timeScale = 1.0f;
  StepFor(2.1f);
  EXPECT_FALSE(s->BOOL_CONDITION[Poison]);
  // One tick only: it falls at 1.5 s, and the next, at 3 s, would come after the condition has
  // ended at 2 s.
  EXPECT_EQ(s->health, 100000 - 1400);
}

TEST_F(StatusTest, KnockBackLastsAFifthOfASecondUnlessStable) {
  Status* s = MakePlayerLike();
  Step();
  s->Flinch({1, 0, 0});
  EXPECT_TRUE(s->flinch);
  EXPECT_FLOAT_EQ(s->knock.x, 1.0f);
  StepFor(0.15f);
  EXPECT_TRUE(s->flinch);
  StepFor(0.1f);
  EXPECT_FALSE(s->flinch);

  s->stability = true;
  // Pushes along z, which the first push left at 0, so a knock stored in spite of stability would
  // show.
  s->Flinch({0, 0, 1});
  EXPECT_FALSE(s->flinch);
  EXPECT_FLOAT_EQ(s->knock.z, 0.0f);
}

TEST_F(StatusTest, HealingCapsAtMaximum) {
  Status* s = MakePlayerLike(1000);
  s->health = 900;
  // The percentage is of the maximum: 30 + 50 % of 1000 is 530, which would bring 900 to 1430
  // without the cap.
  s->PotionEat(50.0f, 30);  // 30 + 500, capped
  EXPECT_EQ(s->health, 1000);
  EXPECT_FLOAT_EQ(s->float_hp, 1.0f);
  s->health = 100;
  s->Heal_Persent(25.5f);  // trunc(255)
  EXPECT_EQ(s->health, 355);
  s->Heal_Plus(5);
  EXPECT_EQ(s->health, 360);
  EXPECT_FLOAT_EQ(s->float_hp, 0.36f);
}

TEST_F(StatusTest, HealthFillWithAZeroMaximumReadsFull) {
  for (int health : {0, 5}) {
    SCOPED_TRACE("health " + std::to_string(health));
    Status* s = MakePlayerLike(0);
    s->health = health;
    // Heals nothing; it is called to have the fill worked out again. Dividing by the maximum would
    // give 0/0 or 5/0 here, and neither is a usable fill.
    s->Heal_Plus(0);
    EXPECT_FLOAT_EQ(s->float_hp, 1.0f);
  }
}

// Values grow by level and are cut to whole numbers. Attack gains 4.5 a level, so level 1 gives
// 34.5, cut to 34; health gains 23, so level 20 gives 560. Drop weights gain 3 % of their base a
// level: 5 becomes 6.5 at level 10. Bosses start from higher rewards but share attack and health.
TEST_F(StatusTest, EnemyLevelSettingTable) {
  struct Case {
    bool boss;
    int level;
    int atk, hp, gold, exp;
    float drop1, drop4;
    int book;
  };
  // Default_Atk 30, Default_Hp 100, Default_Def 5
  const std::vector<Case> cases = {
      {false, 0, 30, 100, 5, 5, 5.0f, 0.0f, 0},
      {false, 10, 75, 330, 10, 15, 6.5f, 0.0f, 0},
      {true, 0, 30, 100, 10, 25, 20.0f, 0.1f, 1},
      {true, 20, 120, 560, 30, 125, 32.0f, 0.16f, 1},
      {false, 1, 34, 123, 5, 6, 5.15f, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.boss ? " boss" : ""));
    // The level and boss flag are given in the callback, so they are in place before the fighter
    // works out its values.
    Status* s = MakeFighter("tmp", [&](Status& st) {
      st.characterName = "Goblin";
      st.BOOL_BOSS = c.boss;
      st.level = c.level;
    });
    EXPECT_EQ(s->gameObject()->name(), "Lv." + std::to_string(c.level) + " Goblin");
    EXPECT_EQ(s->atk, c.atk);
    EXPECT_EQ(s->atk_use, c.atk);
    EXPECT_EQ(s->def, 5);
    EXPECT_EQ(s->health, c.hp);
    EXPECT_EQ(s->maxHealth, c.hp);
    EXPECT_EQ(s->GoldNum, c.gold);
    EXPECT_EQ(s->ExpNum, c.exp);
    EXPECT_NEAR(s->itemdrop_1, c.drop1, 1e-4f);
    EXPECT_NEAR(s->itemdrop_4, c.drop4, 1e-5f);
    EXPECT_EQ(s->itemdrop_b1_persent, c.book);
    EXPECT_EQ(s->itemdrop_b2_bool, c.boss);
    EXPECT_FLOAT_EQ(s->miss_use, 1.0f);
    engine::Destroy(s->gameObject());
    Step();
  }
}

TEST_F(StatusTest, GiveLevelMessageRenamesAndRescales) {
  Status* s = MakeFighter("tmp", [](Status& st) { st.characterName = "Orc"; });
  // Must give the same health as a fighter made at level 10: 100 + 23 * 10 = 330.
  s->gameObject()->SendMessage(Status::kMsgGIVELV, 10);
  EXPECT_EQ(s->level, 10);
  EXPECT_EQ(s->gameObject()->name(), "Lv.10 Orc");
  EXPECT_EQ(s->maxHealth, 330);
}

TEST_F(StatusTest, EnemyFlashesRedForATenthOfASecond) {
  engine::GameObject* go = engine::GameObject::Create("Enemy");
  // Kept inactive while the mesh, its colour and the link to it are set, because activation reads
  // the original colour. The check right after SetActive(true) relies on that, with no step
  // between.
  go->SetActive(false);
  auto* mesh = go->AddComponent<engine::MeshRenderer>();
  // Green has no red in it, so both the flash and the return to the old colour change two
  // channels.
  mesh->material.color = engine::Color::green;
  auto* s = go->AddComponent<Status>();
  s->mainMaterial = mesh;
  s->Default_Miss = -1.0f;
  go->SetActive(true);
  EXPECT_EQ(s->OriginalColor.g, 1.0f);
  Step();
  engine::Random::ScriptFloats({50.0f, 50.0f, 50.0f});
  EXPECT_GT(s->OnDamage(10), 0);
  EXPECT_EQ(mesh->material.color.r, 1.0f);
  EXPECT_EQ(mesh->material.color.g, 0.0f);
  StepFor(0.12f);
  EXPECT_EQ(mesh->material.color.g, 1.0f);
  EXPECT_EQ(mesh->material.color.r, 0.0f);
}

TEST_F(StatusTest, DeathPlacesTheBodyAndDestroysTheFighter) {
  int bodies = 0;
  engine::RegisterTemplate("TestCorpse", [&bodies](engine::GameObject* parent) {
    ++bodies;
    return engine::GameObject::Create("Corpse", parent);
  });
  Status* s = MakeFighter("tmp", [](Status& st) {
    st.deathBody = "TestCorpse";
    st.Default_Miss = -1.0f;
  }, {3, 0, 4});
  // The Ref tells when the fighter is gone. The body appears within OnDamage itself, the fighter
  // goes with the next Step.
  engine::Ref<engine::GameObject> ref(s->gameObject());
  engine::Random::ScriptFloats({50.0f, 50.0f, 1e9f});
  EXPECT_GE(s->OnDamage(100000), 1);
  EXPECT_TRUE(s->dead);
  EXPECT_EQ(bodies, 1);
  engine::GameObject* corpse = engine::Find("Corpse");
  ASSERT_NE(corpse, nullptr);
  // The corpse must stand where the fighter fell; x = 3 tells it from one left at the origin.
  EXPECT_FLOAT_EQ(corpse->transform().position().x, 3.0f);
  Step();
  EXPECT_FALSE(ref);
}

}  // namespace
