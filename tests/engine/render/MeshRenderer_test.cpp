/*
 * Checks the triangles generated for primitive shapes and the way a camera view turns scene
 * objects into shaded screen triangles. The first test works on the raw corner list, three points
 * to a triangle, and needs no engine. The others place mesh objects in the scene, call Collect
 * with a camera and a light direction, and inspect the resulting list for count, depth, position
 * and colour. They see whatever the scene holds, so they rely on Engine::Init leaving no objects
 * from an earlier test.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"

namespace engine {
namespace {

struct ShapeCase {
  const char* name;
  MeshPrimitive primitive;
  Vector3 size;
  // Differs from size where a shape cannot follow it: the capsule {2, 1, 2} grows to height 2
  // because its round ends need it, and the plane ignores its y size and stays flat.
  Vector3 extent;  // expected full bounds
  bool closed;
};

TEST(BuildPrimitive, BoundsMatchTheSizeAndClosedShapesHaveNoHoles) {
  const ShapeCase cases[] = {
      {"box", MeshPrimitive::Box, {2, 3, 4}, {2, 3, 4}, true},
      {"big box is cut into cells", MeshPrimitive::Box, {20, 1, 20}, {20, 1, 20}, true},
      {"sphere", MeshPrimitive::Sphere, {1, 1, 1}, {1, 1, 1}, true},
      {"ellipsoid", MeshPrimitive::Sphere, {2, 4, 1}, {2, 4, 1}, true},
      {"capsule", MeshPrimitive::Capsule, {1, 2, 1}, {1, 2, 1}, true},
      {"capsule shorter than wide is a sphere", MeshPrimitive::Capsule, {2, 1, 2}, {2, 2, 2}, true},
      {"cylinder", MeshPrimitive::Cylinder, {1, 3, 1}, {1, 3, 1}, true},
      {"plane", MeshPrimitive::Plane, {10, 5, 6}, {10, 0, 6}, false},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector3> tris;
    BuildPrimitive(c.primitive, c.size, tris);
    ASSERT_FALSE(tris.empty());
    ASSERT_EQ(tris.size() % 3, 0u);
    Vector3 lo = tris[0], hi = tris[0];
    Vector3 areaNormal;  // sums to zero over a closed surface
    float area = 0.0f;
    for (size_t i = 0; i < tris.size(); i += 3) {
      for (int k = 0; k < 3; ++k) {
        lo = Vector3::Min(lo, tris[i + k]);
        hi = Vector3::Max(hi, tris[i + k]);
      }
      // The cross product is twice the triangle's area. The same factor enters both areaNormal and
      // area, so the comparison between them is unaffected.
      const Vector3 n = Vector3::Cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]);
      const Vector3 mid = (tris[i] + tris[i + 1] + tris[i + 2]) * (1.0f / 3.0f);
      // Normals are flipped to point away from the centre, so winding does not matter here; this
      // works because the shapes are convex and centred on the origin. A 2x3x4 box without one 3x4
      // face would leave a sum of length 24 against an area of 80, far above the limit of 0.08.
      areaNormal = areaNormal + (Vector3::Dot(n, mid) < 0 ? n * -1.0f : n);
      area += n.magnitude();
    }
    const Vector3 ext = hi - lo;
    EXPECT_NEAR(ext.x, c.extent.x, 1e-3f);
    EXPECT_NEAR(ext.y, c.extent.y, 1e-3f);
    EXPECT_NEAR(ext.z, c.extent.z, 1e-3f);
    EXPECT_NEAR((lo + hi).magnitude(), 0.0f, 1e-3f) << "centred on the object";
    EXPECT_GT(area, 0.0f);
    if (c.closed) {
      EXPECT_LT(areaNormal.magnitude(), area * 1e-3f) << "a face is missing";
    }
  }
}

class MeshViewTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Init(); }
  void TearDown() override { Engine::Init(); }

  // Returns the renderer so that a test can hide it or deactivate its object. With the default
  // white, a triangle's colour channels show the shading directly.
  static MeshRenderer* Make(MeshPrimitive p, Vector3 pos, Vector3 size, Color c = Color::white) {
    GameObject* go = GameObject::Create("mesh");
    go->transform().localPosition = pos;
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = p;
    mr->size = size;
    mr->material.color = c;
    return mr;
  }
  // At the origin looking along +z.
  static ViewParams Front() { return ViewParams{}; }
};

TEST_F(MeshViewTest, ABoxSeenHeadOnShowsOneFaceAtTheScreenCentre) {
  Make(MeshPrimitive::Box, {0, 0, 10}, {1, 1, 1});
  MeshView view;
  // The box spans z 9.5 to 10.5, so its front face lies at depth 9.5. Seen from the axis, the four
  // sides and the back face away, which leaves one square of two triangles. The light travels
  // along +z and strikes that square head on.
  view.Collect(Front(), {0, 0, 1});
  ASSERT_EQ(view.triangles().size(), 2u) << "only the face towards the camera";
  for (const ScreenTriangle& t : view.triangles()) {
    EXPECT_NEAR(t.depth, 9.5f, 1e-3f);
    for (const Vector2& p : t.p) {
      // The tolerance of 60 is room for the corners, which lie around the screen centre and not on
      // it.
      EXPECT_NEAR(p.x, 640.0f, 60.0f);
      EXPECT_NEAR(p.y, 360.0f, 60.0f);
    }
    EXPECT_NEAR(t.color.r, 1.0f, 1e-4f) << "the lit face takes the full colour";
  }
}

TEST_F(MeshViewTest, FarShapesComeFirstAndHiddenOnesNotAtAll) {
  Make(MeshPrimitive::Sphere, {0, 0, 5}, {1, 1, 1}, Color::red);
  Make(MeshPrimitive::Sphere, {0, 0, 20}, {1, 1, 1}, Color::blue);
  Make(MeshPrimitive::Box, {2, 0, 8}, {1, 1, 1})->visible = false;
  Make(MeshPrimitive::Box, {-2, 0, 8}, {1, 1, 1})->gameObject()->SetActive(false);
  Make(MeshPrimitive::Box, {0, 0, -5}, {1, 1, 1});  // behind the camera
  MeshView view;
  view.Collect(Front(), {0, -1, 0});
  const auto& tris = view.triangles();
  ASSERT_FALSE(tris.empty());
  // Drawing in list order lets near triangles cover far ones, so depth may never increase along
  // the list; equal depths are allowed.
  for (size_t i = 1; i < tris.size(); ++i) EXPECT_GE(tris[i - 1].depth, tris[i].depth);
  EXPECT_GT(tris.front().color.b, 0.0f);
  EXPECT_GT(tris.back().color.r, 0.0f);
  for (const ScreenTriangle& t : tris) {
    // The two visible spheres are pure red and pure blue, while the hidden, inactive and
    // behind-camera boxes are white. A lit white triangle would have both channels above zero and
    // fail here.
    EXPECT_TRUE(t.color.r == 0.0f || t.color.b == 0.0f);
    EXPECT_GT(t.depth, 0.0f);
  }
}

TEST_F(MeshViewTest, GroundReachingBehindTheCameraIsClippedNotDropped) {
  // The plane runs from z -2 to 2, so its triangles cross the near plane. Dropping a triangle for
  // one corner behind the camera would lose the ground underfoot.
  Make(MeshPrimitive::Plane, {0, -1, 0}, {4, 1, 4});  // one cell around the camera
  ViewParams v = Front();
  MeshView view;
  view.Collect(v, {0, -1, 0});
  ASSERT_FALSE(view.triangles().empty());
  for (const ScreenTriangle& t : view.triangles()) {
    EXPECT_GE(t.depth, v.nearClip - 1e-4f);
    // Screen y grows upwards here, so ground at y -1 must stay under the middle row 360. A corner
    // behind the camera that was projected without clipping would divide by a negative depth and
    // land above it.
    for (const Vector2& p : t.p) EXPECT_LT(p.y, 360.0f + 1e-3f) << "below the horizon";
  }
}

TEST_F(MeshViewTest, FacesAwayFromTheLightAreDarker) {
  // Looking down at a box from above and to the side: top and side faces visible.
  Make(MeshPrimitive::Box, {0, 0, 0}, {1, 1, 1});
  ViewParams v;
  v.position = {-6, 6, 0};
  v.forward = Vector3(1, -1, 0).normalized();
  v.up = Vector3(1, 1, 0).normalized();
  // Up cross forward gives right in this left-handed space; here it is (0, 0, -1). Swapping the
  // operands would mirror the picture.
  v.right = Vector3::Cross(v.up, v.forward);
  MeshView view;
  view.Collect(v, {0, -1, 0});  // straight down: the top is lit, the side only ambient
  // The start values are reversed so that the first triangle replaces them; with no triangles,
  // brightest stays 0 and the check below fails. The box is white, so green alone serves as the
  // brightness.
  float brightest = 0.0f, darkest = 1.0f;
  for (const ScreenTriangle& t : view.triangles()) {
    brightest = std::max(brightest, t.color.g);
    darkest = std::min(darkest, t.color.g);
  }
  EXPECT_NEAR(brightest, 1.0f, 1e-4f);
  EXPECT_NEAR(darkest, MeshView::kAmbient, 1e-4f);
}

}  // namespace
}  // namespace engine
