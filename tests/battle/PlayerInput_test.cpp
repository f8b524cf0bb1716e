// Which move input the player follows (the stick, or auto-play's own direction) and how the
// player's animator follows it.
#include <gtest/gtest.h>

#include "BattleRunFixture.h"
#include "battle/AttackTrigger.h"
#include "battle/PlayerMecanimAnimation.h"
#include "battle/Status.h"
#include "battle/TopDownController.h"
#include "engine/anim/Animator.h"

namespace battletest {
namespace {

// Checks where the player's movement comes from and how it reaches the animator.
// TopDownController::ChooseInput picks between the stick and the direction auto-play leaves in
// GameScript's static X_MOVE and Y_MOVE, and the animation component passes the choice on as
// animator parameters each frame. Because those two are static they outlive a test, so each test
// sets them back to zero at its end.
class PlayerInputTest : public BattleRunTest {};

TEST_F(PlayerInputTest, TheStickWinsOverAutoPlayExceptWhenItRests) {
  Boot(0, 1);
  GameScript::X_MOVE = 0.25f;
  GameScript::Y_MOVE = -0.75f;
  const engine::Vector2 autoMove{0.25f, -0.75f};
  struct Case {
    const char* what;
    bool autoPlay, autoAttacking;
    engine::Vector3 stick;
    engine::Vector2 expect;
  };
  // A pushed stick replaces the auto-play direction outright, with no mixing: (-1, 0) comes out as
  // it went in. While auto-play is attacking, its direction is dropped although X_MOVE and Y_MOVE
  // still hold it.
  const Case cases[] = {
      {"manual, stick at rest", false, false, {}, {0.0f, 0.0f}},
      {"manual, stick pushed", false, false, {0.5f, 1.0f, 0.0f}, {0.5f, 1.0f}},
      {"auto-play, stick at rest", true, false, {}, autoMove},
      {"auto-play, stick pushed", true, false, {-1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f}},
      {"auto-play attacking stands still", true, true, {}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run->ALPHAGOMODE = c.autoPlay;
    run->ALPHAGO_ATTACKING = c.autoAttacking;
    const engine::Vector2 in = TopDownController::ChooseInput(c.stick, run);
    EXPECT_FLOAT_EQ(in.x, c.expect.x);
    EXPECT_FLOAT_EQ(in.y, c.expect.y);
  }
  // Without a run there is no auto-play: the stick alone.
  const engine::Vector2 alone = TopDownController::ChooseInput({0.0f, 0.0f, 0.0f}, nullptr);
  EXPECT_FLOAT_EQ(alone.x, 0.0f);
  EXPECT_FLOAT_EQ(alone.y, 0.0f);
  GameScript::X_MOVE = GameScript::Y_MOVE = 0.0f;
}

TEST_F(PlayerInputTest, TheAnimatorFollowsTheChosenInputUntilAHitOrAStep) {
  Boot(0, 1);
  run->ALPHAGOMODE = false;
  engine::GameObject* stick = engine::GameObject::Create("Stick");
  engine::GameObject* player = engine::GameObject::Create("Hero");
  // Kept inactive until the animator, status and stick are all in place, so that no component runs
  // half wired.
  player->SetActive(false);
  auto controller = std::make_shared<engine::AnimatorController>();
  using T = engine::AnimatorParameterType;
  controller->parameters = {{"horizontal", T::Float}, {"vertical", T::Float}, {"jump", T::Bool}, {"hurt", T::Bool}};
  controller->states = {{"Idle", 1.0f, 1.0f, true, {}}};
  controller->defaultState = "Idle";
  auto* anim = player->AddComponent<engine::Animator>(controller);
  Status* status = player->AddComponent<Status>();
  auto* feed = player->AddComponent<PlayerMecanimAnimation>();
  feed->animator = anim;
  feed->joyStick_new = stick;
  player->SetActive(true);

  // The stick's offset from its rest position is the input itself, x to horizontal and y to
  // vertical.
  stick->transform().localPosition = {0.6f, -0.4f, 0.0f};
  Frame();
  EXPECT_FLOAT_EQ(anim->GetFloat("horizontal"), 0.6f);
  EXPECT_FLOAT_EQ(anim->GetFloat("vertical"), -0.4f);
  EXPECT_FALSE(anim->GetBool("hurt"));

  // Auto-play walks by its own direction while the stick rests.
  stick->transform().localPosition = {};
  run->ALPHAGOMODE = true;
  GameScript::X_MOVE = -1.0f;
  GameScript::Y_MOVE = 0.5f;
  Frame();
  EXPECT_FLOAT_EQ(anim->GetFloat("horizontal"), -1.0f);
  EXPECT_FLOAT_EQ(anim->GetFloat("vertical"), 0.5f);

  // A flinch shows as hurt and holds the walk where it was.
  status->flinch = true;
  // The direction changes during the flinch to tell holding from following: horizontal stays at
  // -1.0 while hurt, and takes up 0.3 on the first frame after it.
  GameScript::X_MOVE = 0.3f;
  Frame();
  EXPECT_TRUE(anim->GetBool("hurt"));
  EXPECT_FLOAT_EQ(anim->GetFloat("horizontal"), -1.0f);
  status->flinch = false;
  Frame();
  EXPECT_FALSE(anim->GetBool("hurt"));
  EXPECT_FLOAT_EQ(anim->GetFloat("horizontal"), 0.3f);
  GameScript::X_MOVE = GameScript::Y_MOVE = 0.0f;
}

}  // namespace
}  // namespace battletest
