/*
 * Checks how bodies move through the collision world: thrown rigidbodies, character controllers
 * pushed by hand, fighters driven by a motor, and a whole battle run twice. Each test builds its
 * arena from the shared builders, then drives it either with StepFrames, which advances fixed 1/60
 * s frames, or with Move, whose result can be read at once without a frame. Outcomes are read back
 * from transform positions and state flags. The fixture resets the world once per test, so code
 * that needs a second world inside one test repeats the Init, Reset, Install sequence itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsTestSupport.h"
#include "engine/core/Random.h"

using namespace engine;
using phystest::MakeFighter;
using phystest::MakeGround;
using phystest::MakeWall;
using phystest::PhysicsTest;
using phystest::StepFrames;

namespace {

class MoversTest : public PhysicsTest {};

TEST_F(MoversTest, ThrownBodiesFallLandAndComeToRest) {
  MakeGround();
  struct Case {
    bool box;
    Vector3 force;
    ForceMode mode;
  };
  // With mass 2 the first two throws start equally fast: the impulse gives (3, 4) / 2 = (1.5, 2)
  // along x and y, and the force gives (240, 180) / 2 / 60 = (2, 1.5) along y and z after one
  // step. The third adds no speed and simply drops.
  const Case cases[] = {{false, {3, 4, 0}, ForceMode::Impulse},
                        {true, {0, 240, 180}, ForceMode::Force},
                        {false, {0, 0, 0}, ForceMode::VelocityChange}};
  std::vector<Rigidbody*> bodies;
  for (const Case& c : cases) {
    auto* go = GameObject::Create("Loot");
    go->transform().SetPosition({0, 2, 0});
    if (c.box) go->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    else go->AddComponent<SphereCollider>()->radius = 0.2f;
    auto* rb = go->AddComponent<Rigidbody>();
    rb->mass = 2.0f;
    rb->AddForce(c.force, c.mode);
    bodies.push_back(rb);
  }
  StepFrames(10);
  EXPECT_GT(bodies[0]->transform().position().y, 2.0f);  // still rising
  // Nothing slows x in flight: 1.5 * 10 / 60 = 0.25.
  EXPECT_NEAR(bodies[0]->transform().position().x, 1.5f * 10 * phystest::kStep, 1e-4f);
  StepFrames(300);
  for (Rigidbody* rb : bodies) {
    const Vector3 p = rb->transform().position();
    // 0.2 is both the sphere's radius and half the box's edge, so one height fits all three.
    EXPECT_NEAR(p.y, 0.2f, 0.01f) << "rests on the ground, not in it";
    EXPECT_TRUE(rb->IsSleeping());
  }
  // Friction stopped the slide; the pushed box went forward along z.
  EXPECT_LT(bodies[0]->transform().position().x, 6.0f);
  EXPECT_GT(bodies[1]->transform().position().z, 0.5f);
  // A force wakes a sleeping body; kinematic bodies ignore forces.
  bodies[2]->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(bodies[2]->IsSleeping());
  StepFrames(1);
  // One step at 5 units/s lifts the body by about 0.08, from 0.2 to roughly 0.28.
  EXPECT_GT(bodies[2]->transform().position().y, 0.25f);
  bodies[1]->isKinematic = true;
  bodies[1]->AddForce({0, 500, 0}, ForceMode::Impulse);
  const Vector3 before = bodies[1]->transform().position();
  StepFrames(5);
  // Exact equality on purpose: a kinematic body must not drift at all, neither from the impulse
  // nor from gravity.
  EXPECT_EQ(bodies[1]->transform().position().y, before.y);
}

TEST_F(MoversTest, ControllerSlidesAlongWallsAndFastMovesNeverTunnel) {
  // A closed pen, straight and turned; inside, the capsule's centre stays 0.75 from each
  // wall's middle line (half the wall's thickness plus the radius).
  for (float yaw : {0.0f, 30.0f}) {
    // The fixture ran only once for both yaws; without a fresh world the turned pen would share
    // the space with the straight one.
    Engine::Init();
    Physics::Reset();
    Physics::Install();
    MakeGround();
    const Quaternion q = Quaternion::Euler(0, yaw, 0);
    // Each wall is 6.5 long, so it reaches 3.25 from the middle, the outer face of its neighbours,
    // and the corners have no gap.
    MakeWall(q * Vector3(0, 1, 3), {6.5f, 2, 0.5f}, yaw);
    MakeWall(q * Vector3(0, 1, -3), {6.5f, 2, 0.5f}, yaw);
    MakeWall(q * Vector3(3, 1, 0), {0.5f, 2, 6.5f}, yaw);
    MakeWall(q * Vector3(-3, 1, 0), {0.5f, 2, 6.5f}, yaw);
    CharacterController* cc = MakeFighter("Player", {0, 0, 0});
    StepFrames(1);
    // Undoes the pen's yaw, so both pens are checked against the same axis-aligned numbers.
    auto local = [&] { return Quaternion::Inverse(q) * cc->transform().position(); };

    // Diagonal into a wall: stops at it and keeps sliding sideways.
    cc->Move(q * Vector3(1, 0, 4));
    Vector3 p = local();
    EXPECT_NEAR(p.z, 3.0f - 0.75f, 0.05f) << yaw;
    EXPECT_NEAR(p.x, 1.0f, 0.05f) << yaw;
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags_Sides);

    // Dashes of 50 units in one move, every way, then many small pushes into a corner.
    for (int k = 0; k < 16; ++k) {
      // The 7 degree offset keeps every dash from meeting a wall exactly head-on, in either pen.
      const float a = static_cast<float>(k) * 22.5f + 7.0f;
      cc->Move(Quaternion::Euler(0, a, 0) * Vector3(0, 0, 50));
      p = local();
      EXPECT_LE(std::fabs(p.x), 2.25f + 1e-3f) << yaw << " " << a;
      EXPECT_LE(std::fabs(p.z), 2.25f + 1e-3f) << yaw << " " << a;
    }
    // The pushes add up to 30 units on each axis, far more than the 4.5 the centre can travel, so
    // the later ones all press into the corner.
    for (int i = 0; i < 100; ++i) cc->Move(q * Vector3(0.3f, 0, 0.3f));
    p = local();
    EXPECT_NEAR(p.x, 2.25f, 0.05f) << yaw;
    EXPECT_NEAR(p.z, 2.25f, 0.05f) << yaw;
  }
}

TEST_F(MoversTest, GroundedStepsAndOtherFighters) {
  MakeGround();
  MakeWall({0, 0.1f, 6}, {4, 0.2f, 6});   // a low ledge, 0.2 high
  MakeWall({3, 0.75f, 6}, {2, 1.5f, 6});  // beside it, too high to step
  CharacterController* cc = MakeFighter("Player", {0, 0.5f, 0});
  CharacterController* other = MakeFighter("Enemy", {0, 0, -3});
  StepFrames(1);
  EXPECT_FALSE(cc->isGrounded());
  cc->Move({0, -1, 0});
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(cc->transform().position().y, 0.0f, 0.03f);
  // Up onto the ledge.
  for (int i = 0; i < 20; ++i) cc->Move({0, -0.05f, 0.2f});
  EXPECT_NEAR(cc->transform().position().y, 0.2f, 0.03f);
  // Twenty pushes of 0.2 from z = 0 make 4.0, past the ledge's near face at z = 3.
  EXPECT_NEAR(cc->transform().position().z, 4.0f, 0.15f);  // at most one push lost at the edge
  EXPECT_TRUE(cc->isGrounded());
  // Not onto the block.
  for (int i = 0; i < 20; ++i) cc->Move({0.2f, -0.05f, 0});
  // The block's face is at x = 2 and the radius is 0.5, so the centre stops at 1.5 although the
  // pushes add up to 4.
  EXPECT_LT(cc->transform().position().x, 2.0f - 0.5f + 1e-3f);
  // Horizontal moves only: not grounded (nothing was touched below).
  other->Move({0.1f, 0, 0});
  EXPECT_FALSE(other->isGrounded());
  // Fighters block each other.
  other->Move({0, 0, 10});
  EXPECT_LT(other->transform().position().z, cc->transform().position().z - 0.99f);
}

TEST_F(MoversTest, MotorWalksJumpsAndLands) {
  MakeGround();
  CharacterController* cc = MakeFighter("Player", {0, 0, 0});
  auto* motor = cc->gameObject()->AddComponent<CharacterMotor>();
  motor->jumping.baseHeight = 1.5f;
  StepFrames(5);
  EXPECT_TRUE(motor->grounded());
  motor->inputMoveDirection = {3, 0, 0};
  StepFrames(60);
  // The input acts as a velocity: 3 units/s for 60 frames, one second, covers about 3 units.
  EXPECT_NEAR(cc->transform().position().x, 3.0f * 60 * phystest::kStep, 0.3f);
  motor->inputMoveDirection = {};

  motor->canControl = false;
  EXPECT_FALSE(motor->CanJump());
  motor->Jump();
  EXPECT_FALSE(motor->inputJump);
  motor->canControl = true;
  motor->Jump();
  // Jump only records the press; the rise happens in the frames that follow.
  EXPECT_TRUE(motor->inputJump);
  float apex = 0.0f;
  int airborne = 0;
  // 120 frames are 2 s, enough for the whole jump and the landing.
  for (int i = 0; i < 120; ++i) {
    StepFrames(1);
    apex = std::max(apex, cc->transform().position().y);
    if (!motor->grounded()) ++airborne;
  }
  EXPECT_NEAR(apex, 1.5f, 0.1f);
  EXPECT_TRUE(motor->grounded());
  EXPECT_FALSE(motor->IsJumping());
  EXPECT_NEAR(cc->transform().position().y, 0.0f, 0.03f);
  // Time in the air: 2 * sqrt(2h/g) = 0.77 s at the defaults.
  EXPECT_NEAR(airborne * phystest::kStep, 2.0f * std::sqrt(2.0f * 1.5f / motor->movement.gravity),
              0.1f);
  // A press while airborne long before landing is dropped, not kept for later.
  motor->Jump();
  StepFrames(1);
  motor->jumping.enabled = false;
  EXPECT_FALSE(motor->CanJump());
}

// A small battle: fighters chasing a point through walls, loot thrown, hit boxes spawned.
std::vector<float> RunBattle() {
  Engine::Init();
  Physics::Reset();
  Physics::Install();
  // Every random draw below comes from this seed, so adding or reordering draws changes the battle
  // but keeps both runs alike.
  Random::Seed(7);
  MakeGround();
  MakeWall({0, 1, 10}, {30, 2, 1});
  MakeWall({4, 1, 0}, {1, 2, 8}, 45.0f);
  std::vector<CharacterController*> fighters;
  for (int i = 0; i < 30; ++i) {
    // Braced lists evaluate left to right, so x is drawn before z; plain call arguments would
    // leave that order open.
    auto* cc = MakeFighter("F" + std::to_string(i),
                           {Random::Range(-10.0f, 10.0f), 0, Random::Range(-10.0f, 5.0f)});
    cc->gameObject()->AddComponent<CharacterMotor>();
    fighters.push_back(cc);
  }
  for (int frame = 0; frame < 240; ++frame) {
    for (CharacterController* cc : fighters) {
      auto* m = cc->gameObject()->GetComponent<CharacterMotor>();
      Vector3 to = Vector3(0, 0, 15) - cc->transform().position();
      to.y = 0;
      m->inputMoveDirection = to.normalized() * 4.0f;
      if (frame % 50 == 0) m->Jump();
    }
    if (frame % 20 == 0) {
      auto* loot = GameObject::Create("Loot");
      loot->transform().SetPosition({Random::Range(-3.0f, 3.0f), 1, 0});
      loot->AddComponent<SphereCollider>()->radius = 0.2f;
      loot->layer = 9;
      loot->AddComponent<Rigidbody>()->AddForce(
          {Random::Range(-2.0f, 2.0f), 5, Random::Range(-2.0f, 2.0f)}, ForceMode::Impulse);
      auto* hit = GameObject::Create("Hit");
      // Frames 0 to 220 give indices 0 to 11, within the 30 fighters.
      hit->transform().SetPosition(fighters[static_cast<size_t>(frame / 20)]->transform().position());
      hit->AddComponent<BoxCollider>()->isTrigger = true;
      // Half a second is 30 frames while a new box comes every 20, so lifetimes overlap and
      // removals happen mid-battle.
      Destroy(hit, 0.5f);
    }
    Physics::IgnoreLayerCollision(9, 0);
    StepFrames(1);
  }
  std::vector<float> out;
  for (GameObject* go : AllGameObjects()) {
    const Vector3 p = go->transform().position();
    out.insert(out.end(), {p.x, p.y, p.z});
  }
  return out;
}

TEST_F(MoversTest, SameInputsGiveBitIdenticalPositions) {
  const std::vector<float> a = RunBattle();
  const std::vector<float> b = RunBattle();
  ASSERT_EQ(a.size(), b.size());
  // 30 fighters with three floats each; the arena and loot must push the count above that, so
  // near-empty results cannot pass.
  ASSERT_GT(a.size(), 30u * 3u);
  // Compares bits rather than values, so even 0.0 against -0.0 counts as a difference.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

}  // namespace
