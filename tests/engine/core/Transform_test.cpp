/*
 * Checks the transform hierarchy and the math types beneath it against values worked out by hand.
 * Local position, rotation and scale are plain fields; world values are derived from them through
 * the parent chain, and the world setters convert back to local ones. Angles are in degrees, with
 * x right, y up and z forward. The hierarchy tests need the engine fixture, while the math tests
 * work on values alone. Vectors are compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

using namespace engine;

namespace {

class TransformTest : public coretest::CoreTest {};

// Compares raw components within an absolute 1e-4. Angles are not wrapped, so 359.9999 and 0 would
// count as different.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST_F(TransformTest, WorldPositionFollowsParentRotationAndScale) {
  GameObject* p = GameObject::Create("P");
  p->transform().localPosition = {10, 0, 0};
  p->transform().localRotation = Quaternion::Euler(0, 90, 0);
  p->transform().localScale = {2, 2, 2};
  GameObject* c = GameObject::Create("C", p);
  c->transform().localPosition = {0, 0, 1};
  // Yaw 90 turns local forward (z) into world right (x); scale 2 doubles it.
  ExpectNear(c->transform().position(), {12, 0, 0});
  // Directions stay at unit length although the parent's scale is 2.
  ExpectNear(c->transform().forward(), {1, 0, 0});
  ExpectNear(c->transform().lossyScale(), {2, 2, 2});
  ExpectNear(p->transform().InverseTransformPoint(c->transform().position()), {0, 0, 1});

  // World to local: subtracting the parent's {10, 0, 0} leaves {0, 4, 0}, the yaw about y does not
  // move it, and dividing by scale 2 gives {0, 2, 0}.
  c->transform().SetPosition({10, 4, 0});
  ExpectNear(c->transform().localPosition, {0, 2, 0});
  // To face along the world axes, the child must undo the parent's yaw of 90. That is -90 locally,
  // which is reported as 270.
  c->transform().SetRotation(Quaternion::Identity());
  ExpectNear(c->transform().eulerAngles(), {0, 0, 0});
  ExpectNear(c->transform().localRotation.eulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  // Each pass makes a fresh pair, so the second does not start from an already parented child.
  for (bool stays : {true, false}) {
    GameObject* p = GameObject::Create("P");
    p->transform().localPosition = {5, 1, 0};
    p->transform().localRotation = Quaternion::Euler(0, 0, 90);
    p->transform().localScale = {2, 1, 1};
    GameObject* c = GameObject::Create("C");
    c->transform().localPosition = {1, 2, 3};
    c->transform().localRotation = Quaternion::Euler(0, 45, 0);
    c->transform().SetParent(&p->transform(), stays);
    if (stays) {
      ExpectNear(c->transform().position(), {1, 2, 3}, "world position kept");
      EXPECT_TRUE(c->transform().rotation() == Quaternion::Euler(0, 45, 0));
    } else {
      ExpectNear(c->transform().localPosition, {1, 2, 3}, "local position kept");
      // Worked through, the point {1, 2, 3} is scaled to {2, 2, 3}, turned 90 about z to {-2, 2,
      // 3} and moved to {3, 3, 3}.
      ExpectNear(c->transform().position(), p->transform().TransformPoint({1, 2, 3}));
    }
    EXPECT_EQ(c->transform().parent(), &p->transform());
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
  }
}

TEST_F(TransformTest, ChildrenKeepOrderAndRefuseCycles) {
  GameObject* p = GameObject::Create("P");
  GameObject* a = GameObject::Create("A", p);
  GameObject* b = GameObject::Create("B", p);
  GameObject* c = GameObject::Create("C", p);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  // Moves C to the front and shifts the others back, giving C, A, B.
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(p->transform().GetChild(0), &c->transform());
  EXPECT_EQ(p->transform().GetChild(2), &b->transform());
  // An index past either end gives null, not an error.
  EXPECT_EQ(p->transform().GetChild(3), nullptr);
  EXPECT_EQ(p->transform().GetChild(-1), nullptr);
  GameObject* grand = GameObject::Create("G", a);
  EXPECT_EQ(grand->transform().root(), &p->transform());
  LogCapture cap;
  // G lies under A, which lies under P, so this would close a loop and leave the tree without a
  // root. It is refused with an error and P stays a root.
  p->transform().SetParent(&grand->transform());
  EXPECT_EQ(p->transform().parent(), nullptr);
  EXPECT_TRUE(cap.ContainsError("SetParent"));
  // Detaching A leaves P with C and B, and A takes its own child along.
  a->transform().SetParent(nullptr);
  EXPECT_EQ(p->transform().childCount(), 2);
  EXPECT_EQ(p->transform().Find("A"), nullptr);
  EXPECT_EQ(a->transform().Find("G"), &grand->transform());
}

TEST_F(TransformTest, RotateLookAtAndTranslate) {
  GameObject* go = GameObject::Create("G");
  Transform& t = go->transform();
  t.Rotate({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  // Turns add up: a second 90 makes 180, so forward points along -z.
  t.Rotate({0, 90, 0});
  ExpectNear(t.forward(), {0, 0, -1});
  // Takes a point to face, not an angle, and replaces the earlier turns. With the object at the
  // origin, the point is also the direction.
  t.LookAt({0, 0, 10});
  ExpectNear(t.forward(), {0, 0, 1});
  ExpectNear(t.up(), {0, 1, 0});
  t.LookAt({-3, 0, 0});
  ExpectNear(t.forward(), {-1, 0, 0});
  // Moves along the world axes. The object faces -x here, so a move along its own axes would have
  // ended at {-3, 2, 1}.
  t.Translate({1, 2, 3});
  ExpectNear(t.position(), {1, 2, 3});
  t.SetEulerAngles({0, 30, 0});
  ExpectNear(t.eulerAngles(), {0, 30, 0});
}

TEST(MathTest, EulerRoundTripsAndMatchesAxisRotations) {
  const Vector3 angles[] = {{0, 0, 0}, {30, 60, 10}, {10, 200, 300}, {80, 0, 45}, {0, 359, 0}};
  for (const Vector3& e : angles) {
    Quaternion q = Quaternion::Euler(e);
    // Compares rotations, not angles, since different Euler triples can describe the same
    // rotation.
    EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.x << " " << e.y << " " << e.z;
  }
  // Roll, then pitch, then yaw.
  Quaternion composed = Quaternion::AngleAxis(60, Vector3::up) *
                        Quaternion::AngleAxis(30, Vector3::right) *
                        Quaternion::AngleAxis(10, Vector3::forward);
  // In a quaternion product the rightmost factor acts first, so the roll about z is applied before
  // pitch and yaw.
  EXPECT_TRUE(composed == Quaternion::Euler(30, 60, 10));
  ExpectNear(Quaternion::AngleAxis(90, Vector3::forward) * Vector3::right, Vector3::up);
  ExpectNear(Quaternion::AngleAxis(90, Vector3::right) * Vector3::forward, Vector3::down);
}

TEST(MathTest, QuaternionHelpers) {
  Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
  // The fraction is clamped to 1, so there is no turning past the target.
  EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_TRUE(Quaternion::Inverse(b) * b == Quaternion::Identity());
  // {1, 1, 1} is not of unit length, hence the normalized expectation. The last direction is
  // parallel to the up axis, where a cross product with that axis vanishes.
  for (Vector3 dir : {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(1, 1, 1), Vector3(0, 1, 0)}) {
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward, dir.normalized());
  }
  ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::right) * Vector3::up, Vector3::right);
  // Unequal scales and a turn about all three axes make the round trip depend on every part of the
  // inverse.
  Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6});
}

TEST(MathTest, VectorAndScalarHelpers) {
  // The offset from a to b is {3, 4, 0}, of length 5, which the distance, step and magnitude
  // checks rely on.
  Vector3 a{1, 2, 3}, b{4, 6, 3};
  EXPECT_FLOAT_EQ(Vector3::Distance(a, b), 5.0f);
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector3::right, Vector3::up), 0.0f);
  ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  // A step of 2.5 is half of the distance 5, so it lands midway. The step of 9 below exceeds the
  // distance and stops at b.
  ExpectNear(Vector3::MoveTowards(a, b, 2.5f), {2.5f, 4, 3});
  ExpectNear(Vector3::MoveTowards(a, b, 9.0f), b);
  ExpectNear(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_FLOAT_EQ((b - a).magnitude(), 5.0f);
  EXPECT_FLOAT_EQ((b - a).normalized().magnitude(), 1.0f);
  // A zero vector has no direction; it stays zero and does not turn into NaN.
  ExpectNear(Vector3::zero.normalized(), Vector3::zero);
  ExpectNear(a * 2.0f / 4.0f + Vector3::one, {1.5f, 2, 2.5f});
  // The less obvious rows: Lerp clamps its fraction, DeltaAngle takes the short way across 360
  // (350 to 10 is +20), and RoundToInt sends the tie 2.5 to the even 2.
  struct Case {
    float got, want;
  } cases[] = {
      {Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f},
      {Mathf::Clamp01(-1.0f), 0.0f},
      {Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f},
      {Mathf::Lerp(2.0f, 4.0f, 3.0f), 4.0f},
      {Mathf::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f},
      {Mathf::MoveTowards(1.0f, 0.0f, 5.0f), 0.0f},
      {Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
      {Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
      {static_cast<float>(Mathf::RoundToInt(2.5f)), 2.0f},
      {180.0f * Deg2Rad, Mathf::PI},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.want);
  EXPECT_EQ(Clamp(7, 0, 5), 5);
  EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Color::white == Color(1, 1, 1, 1));
  EXPECT_EQ(Color::clear.a, 0.0f);
  EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
}
