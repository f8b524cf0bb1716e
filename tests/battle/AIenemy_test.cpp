// Enemy brain: state transitions, the attack rhythm and its cancelling, stun, knock-back,
// giving up a chase; and the wanderer.
#include "battle/AIenemy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "battle/BulletStatus.h"
#include "battle/PatrollingAi.h"
#include "battle/Status.h"
#include "engine/core/Time.h"

namespace {

using combattest::CombatTest;
using engine::GameObject;
using engine::Vector3;

// The registered template is the measuring device here: each hit box the brain creates writes its
// engine time into shots, so tests read the attack rhythm from the gaps between entries.
class AIenemyTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // SetUp also runs in the middle of the table test below, so the log has to be emptied here and
    // not only by building a new fixture.
    shots.clear();
    std::vector<double>* log = &shots;
    engine::RegisterTemplate("TestEnemyHit", [log](GameObject* parent) {
      log->push_back(engine::Time::time);
      GameObject* go = GameObject::Create("EnemyHit", parent);
      go->AddComponent<BulletStatus>()->Attack_Type = Atk_Type::Enemy_Melee;
      return go;
    });
  }

  // A plain object tagged "Player" (the brain only reads its position).
  GameObject* Player(Vector3 at) {
    GameObject* go = GameObject::Create("PlayerTarget");
    go->SetTag("Player");
    go->transform().SetPosition(at);
    return go;
  }

  // Assembles the enemy while it is switched off, so that level, hit template and the optional
  // wanderer are in place when it becomes active. The fields status and wander follow the newest
  // enemy; wander is not touched when patrol is false.
  AIenemy* Enemy(Vector3 at = {}, bool patrol = false) {
    GameObject* go = GameObject::Create("Enemy");
    go->SetActive(false);
    go->transform().SetPosition(at);
    status = go->AddComponent<Status>();
    status->level = 0;
    auto* ai = go->AddComponent<AIenemy>();
    ai->bulletPrefab = "TestEnemyHit";
    if (patrol) wander = go->AddComponent<PatrollingAi>();
    go->SetActive(true);
    Step();  // started
    return ai;
  }

  std::vector<double> shots;
  Status* status = nullptr;
  PatrollingAi* wander = nullptr;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(AIenemyTest, StateTransitionsTable) {
  struct Case {
    const char* what;
    AIState from;
    Vector3 player;
    bool hurt;
    AIState to;
    bool attacking;
  };
  // The rows pair values on both sides of a limit: 10 away wakes and 15 does not, 4 above wakes
  // and 5 does not. A reach row sits at 2, where a moving enemy attacks, and at 5, where it goes
  // on chasing.
  const std::vector<Case> cases = {
      {"idle wakes within 15 horizontally", AIState::Idle, {10, 0, 0}, false, AIState::Moving, false},
      {"idle wakes at 4 above", AIState::Idle, {10, 4, 0}, false, AIState::Moving, false},
      {"idle stays at 15", AIState::Idle, {15, 0, 0}, false, AIState::Idle, false},
      {"idle stays when 5 above", AIState::Idle, {10, 5, 0}, false, AIState::Idle, false},
      {"idle stays when 5 below", AIState::Idle, {10, -5, 0}, false, AIState::Idle, false},
      {"hurt wakes at any distance", AIState::Idle, {90, 0, 0}, true, AIState::Moving, false},
      {"moving in reach pauses and attacks", AIState::Moving, {2, 0, 0}, false, AIState::Pausing, true},
      {"moving out of reach keeps chasing", AIState::Moving, {5, 0, 0}, false, AIState::Moving, false},
      {"moving at lost sight gives up", AIState::Moving, {100, 0, 0}, true, AIState::Idle, false},
      {"pausing with the target gone off", AIState::Pausing, {3, 0, 0}, false, AIState::Moving, false},
      {"pausing with the target near", AIState::Pausing, {1.5f, 0, 0}, false, AIState::Pausing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AIenemy* ai = Enemy();
    Player(c.player);
    if (c.hurt) status->health = status->maxHealth - 1;
    // The state is forced after Enemy() has run its own first frame, so the single Step below is
    // the only one that can change it.
    ai->followState = c.from;
    Step();
    EXPECT_EQ(ai->followState, c.to);
    EXPECT_EQ(ai->attacking, c.attacking);
    // This only proves something because the row sets hurt, which put health one below the
    // maximum.
    if (c.from == AIState::Moving && c.to == AIState::Idle) {
      EXPECT_EQ(status->health, status->maxHealth);  // full heal on giving up
    }
    // gtest runs SetUp once per test, so each row rebuilds engine and physics and calls it by hand
    // to get its template back.
    engine::Engine::Init();
    engine::Physics::Reset();
    engine::Physics::Install();
    SetUp();
  }
}

// With a 0.3 s wind-up and 0.8 s between hits, boxes are due at about 0.3, 1.1 and 1.9 s. The next
// would come at 2.7 s, so 2.5 s must give exactly three.
TEST_F(AIenemyTest, InReachTheRhythmIsWindUpThenEveryEightTenths) {
  AIenemy* ai = Enemy();
  Player({1, 0, 0});
  ai->followState = AIState::Moving;
  Step();
  const double start = engine::Time::time;
  ASSERT_TRUE(ai->attacking);
  EXPECT_TRUE(ai->freeze);
  StepFor(2.5f);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NEAR(shots[0] - start, 0.3, 2 * kFrame);
  EXPECT_NEAR(shots[1] - shots[0], 0.8, 2 * kFrame);
  EXPECT_NEAR(shots[2] - shots[1], 0.8, 2 * kFrame);
  GameObject* box = engine::Find("EnemyHit");
  ASSERT_NE(box, nullptr);
  // The template sets nothing but Attack_Type, so tag, damage and shooter must have been filled in
  // by the brain after creating the box.
  BulletStatus* b = box->GetComponent<BulletStatus>();
  EXPECT_EQ(b->shooterTag, "Enemy");
  EXPECT_EQ(b->totalDamage, status->atk);
  EXPECT_EQ(b->shooter.get(), ai->gameObject());
}

TEST_F(AIenemyTest, AttackSpeedFactorStretchesOnlyTheRecovery) {
  AIenemy* ai = Enemy();
  Player({1, 0, 0});
  status->Apply_Buff(Ice, 100.0f);
  ai->followState = AIState::Moving;
  Step();
  StepFor(2.0f);
  ASSERT_GE(shots.size(), 2u);
  // The normal gap of 0.8 s is 0.3 s of wind-up and 0.5 s of recovery. Under Ice the recovery
  // grows by half to 0.75 s while the wind-up stays, giving 1.05 s.
  EXPECT_NEAR(shots[1] - shots[0], 0.3 + 0.75, 2 * kFrame);
}

TEST_F(AIenemyTest, KnockBackDuringTheWindUpCancelsTheHitButNotTheFollowUp) {
  AIenemy* ai = Enemy();
  Player({1, 0, 0});
  ai->followState = AIState::Moving;
  Step();
  ASSERT_TRUE(ai->attacking);
  status->Flinch({1, 0, 0});  // 0.2 s, over before the 0.3 s wind-up ends
  StepFor(0.35f);
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(ai->attacking);  // the recovery still runs
  // This reaches 1.25 s after the start. The cancelled attack ends at about 0.8 s and the
  // follow-up hits at about 1.1 s, with the one after that not due before 1.9 s.
  StepFor(0.9f);
  EXPECT_EQ(shots.size(), 1u);  // the follow-up attack placed its box
}

TEST_F(AIenemyTest, KnockBackAtTheEndOfTheWindUpEndsTheAttackAndTheChaseResumes) {
  AIenemy* ai = Enemy();
  GameObject* p = Player({1, 0, 0});
  ai->followState = AIState::Moving;
  Step();
  StepFor(0.2f);
  // Flinching at 0.2 s for 0.2 s means the knock-back is still running when the wind-up ends at
  // 0.3 s, which is what separates this case from the one above.
  status->Flinch({1, 0, 0});
  const float x0 = ai->transform().position().x;
  StepFor(0.15f);
  EXPECT_FALSE(ai->attacking);
  EXPECT_FALSE(ai->freeze);
  EXPECT_EQ(ai->followState, AIState::Moving);
  EXPECT_TRUE(shots.empty());
  // Backing off: its own back direction (it faces the target at +x) at 5 per second.
  EXPECT_LT(ai->transform().position().x, x0 - 0.3f);
  // Out of reach at 20, the enemy cannot start a new attack within the second, so a box appearing
  // now could only come from the abandoned one.
  p->transform().SetPosition({20, 0, 0});
  StepFor(1.0f);
  EXPECT_TRUE(shots.empty());
}

TEST_F(AIenemyTest, StunnedEnemiesNeitherMoveNorAttackButAreKnockedBack) {
  AIenemy* ai = Enemy();
  Player({5, 0, 0});
  ai->followState = AIState::Moving;
  status->Apply_Buff(Stun, 10.0f);
  Step();
  const Vector3 p0 = ai->transform().position();
  StepFor(1.0f);
  EXPECT_FLOAT_EQ(ai->transform().position().x, p0.x);
  EXPECT_FLOAT_EQ(ai->transform().position().z, p0.z);
  // Attack is called directly because the target at 5 is out of reach, so the state machine would
  // not ask for it even without the stun.
  ai->Attack();
  EXPECT_FALSE(ai->attacking);
  status->Flinch({0, 0, 1});
  StepFor(0.1f);
  EXPECT_NE(ai->transform().position().z, p0.z);
}

TEST_F(AIenemyTest, ChaseMovesAtSpeedTimesTheMoveFactor) {
  AIenemy* ai = Enemy();
  Player({0, 0, 50});
  ai->followState = AIState::Moving;
  status->Apply_Buff(Ice, 10.0f);
  Step();
  Step();  // now facing the target
  // Measured only once the enemy faces +z, since the frames spent turning would shorten the
  // distance. The target at 50 is too far to be reached in the one second that follows.
  const float z0 = ai->transform().position().z;
  StepFor(1.0f);
  EXPECT_NEAR(ai->transform().position().z - z0, 2.0f, 0.1f);  // 4 x 0.5
}

TEST_F(AIenemyTest, NearestPlayerSideTargetWinsAndALostOneKeepsTheLast) {
  AIenemy* ai = Enemy();
  GameObject* far = Player({30, 0, 0});
  GameObject* near = Player({0, 0, 20});
  // Both targets are beyond the waking distance of 15, so the enemy stays where it is and the
  // distances stay 20 and 30.
  Step();
  EXPECT_EQ(ai->followTarget.get(), near);
  near->SetTag("Untagged");
  far->SetTag("Untagged");
  Step();
  EXPECT_EQ(ai->followTarget.get(), near);
  engine::Destroy(near);
  Step();
  Step();
  EXPECT_FALSE(ai->followTarget);
}

TEST_F(AIenemyTest, WandererStandsTurnsAndWalksIgnoringTheSpeedFactor) {
  AIenemy* ai = Enemy({}, true);
  Player({500, 0, 0});
  status->Apply_Buff(Ice, 100.0f);
  StepFor(1.9f);
  EXPECT_EQ(wander->walkState, 0);
  EXPECT_FLOAT_EQ(ai->transform().position().x, 0.0f);
  // Scripted before the two-second stand runs out, so the turn takes this value. A heading of 90
  // degrees faces +x, which is why the walk is measured on x.
  engine::Random::ScriptInts({90});
  StepFor(0.2f);
  EXPECT_EQ(wander->walkState, 1);
  EXPECT_NEAR(ai->transform().eulerAngles().y, 90.0f, 0.01f);
  const float x0 = ai->transform().position().x;
  StepFor(1.0f);
  EXPECT_NEAR(ai->transform().position().x - x0, 4.0f, 0.1f);  // full speed under Ice
  StepFor(2.1f);
  EXPECT_EQ(wander->walkState, 0);
  // A chase stops the wandering.
  const float x1 = ai->transform().position().x;
  ai->followState = AIState::Pausing;
  ai->freeze = true;
  // Three seconds outlast the two-second stand, so a wanderer that was still active would have set
  // off by the end.
  StepFor(3.0f);
  EXPECT_FLOAT_EQ(ai->transform().position().x, x1);
}

}  // namespace
