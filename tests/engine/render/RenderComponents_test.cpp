/*
 * Tests the geometry and the drawing rules of the render components without drawing a picture.
 * Primitive meshes are checked triangle by triangle for winding and normals. Rigs are checked
 * through the shapes they hand over: parts added by index follow their parents, and visibility and
 * tint pass down when the shapes are collected. Trails are stepped by hand with chosen frame
 * times, while billboards and lights are asked directly for their result. Tests that create
 * objects use the fixture, which starts the engine anew around each of them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Billboard.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class RenderComponentsTest : public ::testing::Test {
 protected:
  // Init runs on both sides of a test, since game objects and lights are reached through static
  // calls. The sun test, for one, needs to begin with no light at all.
  void SetUp() override { Engine::Init(); }
  void TearDown() override { Engine::Init(); }
};

TEST(BuildPrimitiveMesh, NormalsPointOutwardAndTrianglesWindTheSameWay) {
  const MeshPrimitive all[] = {MeshPrimitive::Box, MeshPrimitive::Sphere, MeshPrimitive::Capsule,
                               MeshPrimitive::Cylinder, MeshPrimitive::Cone, MeshPrimitive::Plane,
                               MeshPrimitive::Dome, MeshPrimitive::Frustum, MeshPrimitive::Wedge,
                               MeshPrimitive::Torus, MeshPrimitive::Gem, MeshPrimitive::Blade};
  for (MeshPrimitive p : all) {
    // The uneven size matters: under it normals must tilt differently from the surface points, so
    // normals merely scaled along with the positions would fail on curved and slanted faces.
    for (const Vector3 size : {Vector3(1, 1, 1), Vector3(2, 3, 0.5f)}) {
      SCOPED_TRACE(static_cast<int>(p));
      std::vector<MeshVertex> v;
      BuildPrimitiveMesh(p, size, v);
      ASSERT_FALSE(v.empty());
      ASSERT_EQ(v.size() % 3, 0u);
      int wrongWinding = 0, inward = 0;
      for (size_t i = 0; i < v.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
        // A triangle without area, such as one squeezed to a line where a shape closes in a point,
        // has no facing to compare.
        if (face.magnitude() < 1e-9f) continue;
        Vector3 mean = (v[i].normal + v[i + 1].normal + v[i + 2].normal);
        // Left-handed space: a face seen from outside runs clockwise, so its cross product
        // points outward along the normals.
        if (Vector3::Dot(face, mean) <= 0.0f) ++wrongWinding;
        // For the other solids the way from the origin to the middle of the triangle serves as
        // outward, which takes it that the shape surrounds its origin.
        Vector3 mid = (v[i].position + v[i + 1].position + v[i + 2].position) * (1.0f / 3.0f);
        if (p == MeshPrimitive::Torus) {
          // Outward from the tube: away from the nearest point of the ring through its middle.
          const float outer = size.x * 0.5f, tube = size.y * 0.5f;
          // A torus with unequal x and z is a stretched ring. Dividing z by size.z / size.x makes
          // it round, so that normalizing finds the direction to the ring's middle; the line after
          // next stretches the point back. For size (2, 3, 0.5) the ratio is 0.25.
          Vector3 flat(mid.x, 0.0f, mid.z / (size.z / size.x));
          flat = flat.normalized() * (outer - tube);
          mid = mid - Vector3(flat.x, 0.0f, flat.z * (size.z / size.x));
        }
        for (int k = 0; k < 3; ++k) {
          EXPECT_NEAR(v[i + k].normal.magnitude(), 1.0f, 1e-3f);
        }
        // A plane is left out because it has no inside.
        if (p != MeshPrimitive::Plane && Vector3::Dot(mean, mid) < 0.0f) ++inward;
      }
      // Faults are counted and checked once per shape, so a mesh that is wrong throughout gives
      // one failure with a number, not one per triangle.
      EXPECT_EQ(wrongWinding, 0);
      EXPECT_EQ(inward, 0);
    }
  }
}

TEST(BuildPrimitive, ConeNarrowsToItsTip) {
  std::vector<Vector3> tris;
  BuildPrimitive(MeshPrimitive::Cone, {2, 4, 2}, tris);
  for (const Vector3& p : tris) {
    const float r = std::sqrt(p.x * p.x + p.z * p.z);
    // Height 4 and base radius 1: the radius allowed is 1 at y = -2, 0.5 at y = 0 and 0 at the
    // tip.
    EXPECT_LE(r, (2.0f - p.y) / 4.0f + 1e-3f) << "inside the cone from base y=-2 to tip y=2";
  }
}

TEST_F(RenderComponentsTest, RigPartsFollowTheirJointsAndHiddenPartsHideTheirChildren) {
  GameObject* go = GameObject::Create("Rig");
  go->transform().localPosition = {10, 0, 0};
  auto* mr = go->AddComponent<MeshRenderer>();
  MeshPart body;
  body.name = "body";
  body.localPosition = {0, 1, 0};
  // AddPart returns the part's index, which children name as their parent. A parent therefore has
  // to be added before its children.
  const int b = mr->AddPart(body);
  MeshPart arm;
  arm.name = "arm";
  arm.parent = b;
  arm.localPosition = {0.5f, 0.5f, 0};  // shoulder
  arm.offset = {0, -0.4f, 0};           // the arm hangs below it
  arm.localRotation = Quaternion::Euler(0, 0, 90);
  const int a = mr->AddPart(arm);
  MeshPart sword;
  sword.name = "sword";
  sword.parent = a;
  mr->AddPart(sword);
  MeshPart orphan;
  orphan.name = "orphan";
  orphan.parent = 7;  // not an earlier part: logged, hangs from the object
  mr->AddPart(orphan);
  // -1 stands for no parent here, and for no such part in FindPart.
  EXPECT_EQ(mr->parts.back().parent, -1);
  EXPECT_EQ(mr->FindPart("arm"), a);
  EXPECT_EQ(mr->FindPart("tail"), -1);

  std::vector<DrawShape> shapes;
  mr->CollectShapes(shapes);
  ASSERT_EQ(shapes.size(), 4u);
  const Vector3 armCentre = shapes[1].model.MultiplyPoint3x4(Vector3::zero);
  // Turned 90 degrees about z, "down" in the arm's space points along +x or -x in the world.
  EXPECT_NEAR(armCentre.y, 1.5f, 1e-4f);
  // The shoulder sits at x = 10 + 0.5 and y = 1 + 0.5. The quarter turn swings the offset of 0.4
  // sideways, so the centre lies at x = 10.1 or 10.9 with y still 1.5; an offset that ignored the
  // rotation would give y = 1.1.
  EXPECT_NEAR(std::fabs(armCentre.x - 10.5f), 0.4f, 1e-4f);

  // Only the arm's own flag changes; the sword disappears through its parent. The body and the
  // orphan, which hangs from the object, are the two left.
  mr->Part("arm")->visible = false;
  shapes.clear();
  mr->CollectShapes(shapes);
  ASSERT_EQ(shapes.size(), 2u) << "the arm and the sword it holds are hidden";
  EXPECT_GT(mr->shadowSize(), 0.0f);
  EXPECT_TRUE(mr->isDrawn());
  for (MeshPart& p : mr->parts) p.visible = false;
  EXPECT_FALSE(mr->isDrawn());
}

// The rig's own material is the tint of the whole figure: a hit flash, a dulled corpse and a
// fade reach every part while white leaves the parts as they are.
TEST_F(RenderComponentsTest, ARigsOwnMaterialTintsEveryPart) {
  GameObject* go = GameObject::Create("Rig");
  auto* mr = go->AddComponent<MeshRenderer>();
  MeshPart body;
  body.name = "body";
  body.material.color = {0.4f, 0.8f, 0.2f, 1.0f};
  mr->AddPart(body);
  MeshPart eye;
  eye.name = "eye";
  eye.parent = 0;
  eye.material.color = {1.0f, 1.0f, 0.5f, 1.0f};
  eye.material.emissive = {0.5f, 0.5f, 0.0f, 1.0f};
  mr->AddPart(eye);

  struct Case {
    const char* name;
    Color tint, glow;
    Color body, eye, eyeGlow;
    bool drawn;
  };
  // The tint multiplies a part's colour and alpha, and the glow is added to its emissive: 0.5 +
  // 0.2 = 0.7 in the half faded case. The red flash leaves the eye's glow at 0.5, 0.5, so the tint
  // does not touch emissive.
  const Case cases[] = {
      {"white leaves the parts' own look", Color::white, Color::black, {0.4f, 0.8f, 0.2f, 1}, {1, 1, 0.5f, 1},
       {0.5f, 0.5f, 0, 1}, true},
      {"red flash", Color::red, Color::black, {0.4f, 0, 0, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0, 1}, true},
      {"half faded, glowing", {1, 1, 1, 0.5f}, {0.2f, 0.1f, 0, 1}, {0.4f, 0.8f, 0.2f, 0.5f}, {1, 1, 0.5f, 0.5f},
       {0.7f, 0.6f, 0, 1}, true},
      {"faded out", {1, 1, 1, 0}, Color::black, {}, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same rig goes through all the cases, so a tint written into the parts would pile up:
    // after the red flash the body's green would stay 0 instead of 0.8.
    mr->material.color = c.tint;
    mr->material.emissive = c.glow;
    EXPECT_EQ(mr->isDrawn(), c.drawn);
    std::vector<DrawShape> shapes;
    mr->CollectShapes(shapes);
    if (!c.drawn) {
      EXPECT_TRUE(shapes.empty());
      continue;
    }
    ASSERT_EQ(shapes.size(), 2u);
    const Color got[3] = {shapes[0].material.color, shapes[1].material.color, shapes[1].material.emissive};
    const Color want[3] = {c.body, c.eye, c.eyeGlow};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(got[k].r, want[k].r, 1e-5f) << k;
      EXPECT_NEAR(got[k].g, want[k].g, 1e-5f) << k;
      EXPECT_NEAR(got[k].b, want[k].b, 1e-5f) << k;
      EXPECT_NEAR(got[k].a, want[k].a, 1e-5f) << k;
    }
    // The parts are opaque themselves, so only the tint's alpha can make them transparent.
    EXPECT_EQ(shapes[0].material.transparent(), c.tint.a < 1.0f);
  }
  // The parts keep their own colours: the tint is applied as they are drawn.
  EXPECT_EQ(mr->parts[0].material.color.g, 0.8f);
}

TEST_F(RenderComponentsTest, TrailKeepsEdgesForItsLifetimeOnly) {
  GameObject* hilt = GameObject::Create("Hilt");
  GameObject* tip = GameObject::Create("Tip");
  tip->transform().localPosition = {0, 1, 0};
  auto* trail = hilt->AddComponent<TrailRenderer>();
  trail->endPoint = tip;
  trail->time = 0.1f;
  // Four steps of 0.04 leave edges aged 0.12, 0.08, 0.04 and 0. Both ends move each time, so each
  // step adds an edge, and only the first is older than 0.1.
  for (int i = 0; i < 4; ++i) {
    hilt->transform().localPosition = {static_cast<float>(i), 0, 0};
    tip->transform().localPosition = {static_cast<float>(i), 1, 0};
    trail->Advance(0.04f);
  }
  ASSERT_EQ(trail->edges().size(), 3u) << "the oldest edge (0.12 s) is gone";
  EXPECT_NEAR(trail->edges().back().to.y, 1.0f, 1e-5f);
  trail->Advance(0.04f);  // standing still: refreshes the newest edge, adds none
  ASSERT_EQ(trail->edges().size(), 2u) << "one more edge aged out";
  EXPECT_EQ(trail->edges().back().age, 0.0f);
  // Switching off stops new edges but not ageing, so the old ones still run out.
  trail->emitting = false;
  trail->Advance(1.0f);
  EXPECT_TRUE(trail->edges().empty());
  trail->emitting = true;
  // Comparisons with NaN are false, so an edge whose age became NaN would never count as too old.
  // The one edge here is the new one added by this step.
  trail->Advance(std::nanf(""));
  EXPECT_EQ(trail->edges().size(), 1u) << "a bad frame time ages nothing";
  // The trail's endPoint is not reset here, so Advance has to notice by itself that the object is
  // gone.
  Destroy(tip);
  trail->Advance(0.01f);  // the end point is gone: an edge of `width` up from the hilt
  EXPECT_NEAR((trail->edges().back().to - trail->edges().back().from).magnitude(), trail->width, 1e-5f);
}

TEST_F(RenderComponentsTest, BillboardSpellsItsTextWithPrefixedSprites) {
  auto* b = GameObject::Create("Number")->AddComponent<Billboard>();
  EXPECT_FALSE(b->isDrawn()) << "nothing to show yet";
  b->spritePrefix = "dmg_";
  b->text = "12 3";
  std::vector<std::string> g;
  b->Glyphs(g);
  // One entry per character: the space gives an empty name without the prefix, which keeps its
  // place in the row.
  EXPECT_EQ(g, (std::vector<std::string>{"dmg_1", "dmg_2", "", "dmg_3"}));
  EXPECT_TRUE(b->isDrawn());
  // Full transparency hides the billboard although its text is still set.
  b->color.a = 0.0f;
  EXPECT_FALSE(b->isDrawn());
}

TEST_F(RenderComponentsTest, TheFirstActiveLightIsTheSun) {
  EXPECT_EQ(Light::main(), nullptr);
  GameObject* off = GameObject::Create("Off");
  off->AddComponent<Light>();
  // This light was made first, so picking by creation order alone would return it; being inactive,
  // it must be passed over.
  off->SetActive(false);
  GameObject* sun = GameObject::Create("Sun");
  auto* l = sun->AddComponent<Light>();
  // A pitch of 90 degrees about x turns the forward direction straight down, hence y = -1.
  sun->transform().localRotation = Quaternion::Euler(90, 0, 0);
  EXPECT_EQ(Light::main(), l);
  EXPECT_NEAR(l->direction().y, -1.0f, 1e-4f) << "pitched down, it shines down";
}

}  // namespace
}  // namespace engine
