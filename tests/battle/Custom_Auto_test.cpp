// Auto-play steering: the nearest enemy, attacking within reach, going round walls, escaping
// when the player has not moved, and the stick always winning.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleRunFixture.h"
#include "battle/Custom_Auto.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace battletest {
namespace {

using engine::GameObject;
using engine::Vector3;

class CustomAutoTest : public BattleRunTest {
 protected:
  void SetUp() override {
    BattleRunTest::SetUp();
    engine::PlayerPrefs::SetInt("AUTOPLAY", 1);
    Stage(1, 1, 1);
    Boot(0, 1);
    ASSERT_TRUE(run->ALPHAGOMODE);
    GameScript::X_MOVE = GameScript::Y_MOVE = 0.0f;
    player = GameObject::Create("Player");
    player->SetTag("Player");
    stick = GameObject::Create("POS_JOY");
    autoPlay = player->AddComponent<Custom_Auto>();
    Frame();  // its start finds the player and the stick
  }
  GameObject* Enemy(Vector3 at, bool solid = false) {
    GameObject* e = GameObject::Create("Enemy");
    e->SetTag("Enemy");
    e->transform().SetPosition(at);
    if (solid) e->AddComponent<engine::BoxCollider>()->size = {1.0f, 2.0f, 1.0f};
    return e;
  }
  GameObject* Wall(Vector3 at, Vector3 size) {
    GameObject* w = GameObject::Create("Wall");
    w->SetTag("Wall");
    w->transform().SetPosition(at);
    w->AddComponent<engine::BoxCollider>()->size = size;
    return w;
  }
  static Vector3 Steering() { return {GameScript::X_MOVE, 0.0f, GameScript::Y_MOVE}; }

  GameObject* player = nullptr;
  GameObject* stick = nullptr;
  Custom_Auto* autoPlay = nullptr;
};

TEST_F(CustomAutoTest, SteersTowardTheNearestEnemyOnAClearPath) {
  struct Case {
    Vector3 near, far;
  } cases[] = {{{0, 0, 10}, {0, 0, -20}}, {{-8, 0, 0}, {20, 0, 0}}, {{6, 0, 6}, {-9, 0, -9}}};
  for (const Case& c : cases) {
    GameObject* a = Enemy(c.far);
    GameObject* b = Enemy(c.near);
    GameScript::X_MOVE = GameScript::Y_MOVE = 0.0f;
    Frame();
    EXPECT_EQ(autoPlay->followTarget.get(), b);
    const Vector3 want = Vector3{c.near.x, 0.0f, c.near.z}.normalized();
    EXPECT_NEAR(GameScript::X_MOVE, want.x, 1e-4f);
    EXPECT_NEAR(GameScript::Y_MOVE, want.z, 1e-4f);
    EXPECT_FALSE(run->ALPHAGO_ATTACKING);
    engine::Destroy(a);
    engine::Destroy(b);
    Frame();
  }
  // No enemy left: the steering is cleared.
  EXPECT_FLOAT_EQ(GameScript::X_MOVE, 0.0f);
  EXPECT_FLOAT_EQ(GameScript::Y_MOVE, 0.0f);
}

TEST_F(CustomAutoTest, WithinReachItStandsFacesAndAttacks) {
  Enemy({2.0f, 0.0f, 0.0f});
  GameScript::X_MOVE = 0.7f;
  Frame();
  EXPECT_TRUE(run->ALPHAGO_ATTACKING);
  EXPECT_FLOAT_EQ(GameScript::X_MOVE, 0.0f);
  EXPECT_FLOAT_EQ(GameScript::Y_MOVE, 0.0f);
  EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-4f);
  EXPECT_NEAR(autoPlay->stuckTimer, 0.0f, 1e-6f);
}

TEST_F(CustomAutoTest, GoesRoundAWallOnTheFreeSide) {
  Enemy({0.0f, 0.0f, 12.0f});
  Wall({0.0f, 0.5f, 1.0f}, {1.0f, 2.0f, 0.2f});  // straight ahead
  GameObject* side = Wall({-1.0f, 0.5f, 0.0f}, {0.2f, 2.0f, 1.0f});  // left of the way (-x)
  for (int i = 0; i < 30; ++i) Frame();  // under the stuck time
  EXPECT_GT(GameScript::X_MOVE, 0.5f) << "turns right, away from the blocked left";
  // The other side blocked instead: it turns left.
  side->transform().SetPosition({1.0f, 0.5f, 0.0f});
  GameScript::X_MOVE = GameScript::Y_MOVE = 0.0f;
  autoPlay->stuckTimer = 0.0f;
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_LT(GameScript::X_MOVE, -0.5f);
  // Enemies never count as obstacles.
  const Vector3 origin{0.0f, 0.5f, 0.0f};
  EXPECT_TRUE(autoPlay->Blocked(origin, Vector3::forward, 1.2f));
  GameObject* pack = Enemy({0.0f, 0.0f, -1.0f}, true);
  EXPECT_FALSE(autoPlay->Blocked(origin, Vector3::back, 1.2f));
  engine::Destroy(pack);
}

TEST_F(CustomAutoTest, AfterStandingStillItEscapesToEitherSideInTurn) {
  Enemy({0.0f, 0.0f, 12.0f});
  // The player never moves here, so every stuck time ends in an escape.
  const int stuckFrames = static_cast<int>(std::ceil(autoPlay->stuckCheckTime / kStep));
  for (int i = 0; i < stuckFrames - 2; ++i) Frame();
  EXPECT_FLOAT_EQ(autoPlay->escapeTimer, 0.0f);
  int frames = 0;
  while (autoPlay->escapeTimer <= 0.0f && frames++ < 10) Frame();
  ASSERT_GT(autoPlay->escapeTimer, 0.0f);
  EXPECT_NEAR(GameScript::X_MOVE, 1.0f, 1e-4f) << "both sides free: right first";
  EXPECT_NEAR(GameScript::Y_MOVE, 0.0f, 1e-4f);
  // It keeps to the escape for its time, then, still standing, escapes the other way.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_GT(GameScript::X_MOVE, 0.9f);
  frames = 0;
  while (autoPlay->escapeTimer > 0.0f && frames++ < 200) Frame();
  frames = 0;
  while (autoPlay->escapeTimer <= 0.0f && frames++ < 200) Frame();
  ASSERT_GT(autoPlay->escapeTimer, 0.0f);
  EXPECT_NEAR(GameScript::X_MOVE, -1.0f, 1e-4f);

  // With both sides walled it backs away.
  Wall({-1.0f, 0.5f, 0.0f}, {0.2f, 2.0f, 1.0f});
  Wall({1.0f, 0.5f, 0.0f}, {0.2f, 2.0f, 1.0f});
  frames = 0;
  while (autoPlay->escapeTimer > 0.0f && frames++ < 200) Frame();
  frames = 0;
  while (autoPlay->escapeTimer <= 0.0f && frames++ < 200) Frame();
  ASSERT_GT(autoPlay->escapeTimer, 0.0f);
  EXPECT_NEAR(GameScript::Y_MOVE, -1.0f, 1e-4f);
}

TEST_F(CustomAutoTest, ATargetOverheadGivesNoSteeringAndAStickTouchEndsAnEscape) {
  GameObject* above = Enemy({0.0f, 5.0f, 0.0f});  // out of reach, no horizontal way
  GameScript::X_MOVE = 0.6f;
  Frame();
  EXPECT_FALSE(run->ALPHAGO_ATTACKING);
  EXPECT_FLOAT_EQ(GameScript::X_MOVE, 0.0f);
  EXPECT_FLOAT_EQ(GameScript::Y_MOVE, 0.0f);
  engine::Destroy(above);
  Frame();

  Enemy({0.0f, 0.0f, 12.0f});
  int frames = 0;
  while (autoPlay->escapeTimer <= 0.0f && frames++ < 120) Frame();
  ASSERT_GT(autoPlay->escapeTimer, 0.0f);
  const Vector3 escape = Steering();
  stick->transform().localPosition = {0.0f, 0.4f, 0.0f};
  Frame();
  EXPECT_FLOAT_EQ(autoPlay->escapeTimer, 0.0f) << "the touch ends the escape";
  stick->transform().localPosition = {};
  Frame();
  // Steering resumes from the escape's vector, turning toward the target ahead.
  EXPECT_FLOAT_EQ(autoPlay->escapeTimer, 0.0f);
  const Vector3 now = Steering();
  EXPECT_GT(now.z, escape.z);
  EXPECT_GT(now.x, 0.5f) << "turned only a frame's share from the last vector";
}

TEST_F(CustomAutoTest, TheStickAlwaysWins) {
  Enemy({2.0f, 0.0f, 0.0f});
  Frame();
  ASSERT_TRUE(run->ALPHAGO_ATTACKING);
  stick->transform().localPosition = {0.3f, -0.5f, 0.0f};
  GameScript::X_MOVE = 0.25f;
  GameScript::Y_MOVE = 0.5f;
  autoPlay->stuckTimer = 0.4f;
  Frame();
  EXPECT_FALSE(run->ALPHAGO_ATTACKING);
  EXPECT_TRUE(autoPlay->bool_joy_move);
  EXPECT_FLOAT_EQ(autoPlay->stuckTimer, 0.0f);
  EXPECT_FLOAT_EQ(GameScript::X_MOVE, 0.25f) << "the steering is left to the stick";
  EXPECT_FLOAT_EQ(GameScript::Y_MOVE, 0.5f);
  // Auto-play off: nothing is written at all.
  stick->transform().localPosition = {};
  run->ALPHAGOMODE = false;
  Frame();
  EXPECT_FALSE(run->ALPHAGO_ATTACKING);
  EXPECT_FLOAT_EQ(GameScript::X_MOVE, 0.25f);
}

}  // namespace
}  // namespace battletest
