// The parts of every enemy kind, one row a part, grouped by look family; bosses share their
// family's rows and add their own. Sizes and places are given in units: plain numbers are
// world units, W/H/D are shares of the body's width, height and depth, S is a number scaled
// with the kind (a boss of a family is drawn larger). A row with a mirror name is placed twice,
// mirrored across the body's middle first (under that name), then as written.
#include "scenes/templates_battle_looks.h"

#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"

namespace battle_templates {
namespace {

using engine::Color;
using engine::MeshPrimitive;
using engine::Vector3;

// The order of these names matters: DressEnemy uses the value as an index into kStyles, so a new
// family needs a style at the same position. kDeathKnight has to stay last, because the check
// below kStyles derives the number of families from it.
enum Family { kPlain, kSlime, kGoblin, kSkeleton, kArcher, kOrc, kMage, kWolf, kGolem, kDragon, kDeathKnight };

// What a number in the table is measured against. It is kept with the number and resolved only
// when an enemy is dressed, so one row serves bodies of different sizes.
enum class Unit { Abs, W, H, D, S };
// A number together with its unit. A default one is zero in world units, which is why an empty {}
// in a row means no shift at all.
struct Len {
  float v = 0.0f;
  Unit u = Unit::Abs;
  // Not explicit on purpose: a bare float inside a row's braces converts to an absolute length, so
  // 0.5f and W(0.5f) can stand side by side in one V3.
  constexpr Len(float x = 0.0f, Unit unit = Unit::Abs) : v(x), u(unit) {}
};
// These four only tag the number and multiply nothing. The factor is applied by len in DressEnemy,
// where the body's size and the kind's scale are known.
constexpr Len W(float x) { return {x, Unit::W}; }
constexpr Len H(float x) { return {x, Unit::H}; }
constexpr Len D(float x) { return {x, Unit::D}; }
constexpr Len S(float x) { return {x, Unit::S}; }
// Each axis has its own unit, and the unit need not match the axis. The wolf's snout is sized {W,
// D, H}: it is turned 90 degrees about x, so its own y runs along the body's depth and is measured
// in D.
struct V3 {
  Len x, y, z;
};

// Colours by role: the kind's own, darker or lighter of it, or a material.
enum class Tone { Own, Dark, Light, Bone, Wood, Steel, Gold, Eye, White, Pupil, Stone, Fixed };
// Which of a family's two versions gets the row. The orc family uses all three values: an N axe
// and an X club are both called "Weapon", and since the filter lets just one set through, they
// never meet on the same rig.
enum class Only { Both, Normal, Boss };
// Own makes a part glow in whatever colour its tone resolves to, while Fixed takes glowColour and
// leaves the surface colour alone, as on the death knight's sword.
enum class Glow { None, Own, Fixed };

// One part of a look. Rows are filled by position, so adding or moving a field shifts the meaning
// of the values after it; a new field belongs at the end with a default, like glow and the ones
// after it, so that rows which stop early still work.
struct PartRow {
  Family family;
  Only only;
  const char* name;
  // Must name a part that is already on the rig when this row is reached, so a parent's row stands
  // above its children's. A mirror name counts too: the skeleton's shield hangs from "Arm_L",
  // which only exists as the mirror of "Arm_R".
  const char* parent;  // "" is the body
  MeshPrimitive shape;
  // W, H and D are shares of the body here even when the part hangs from another part. The
  // position is read in the parent's frame, but its units do not change to the parent's size.
  V3 size, at, offset;
  Vector3 turn;  // degrees
  // Picks the colour; the Stone tone also gives the part a stone surface pattern.
  Tone tone;
  // Read for Tone::Fixed alone. With any other tone the value is ignored, and rows put kNone
  // there.
  Color colour;  // Tone::Fixed
  Glow glow = Glow::None;
  Color glowColour{};
  const char* mirror = nullptr;
};

// B, N and X are the row filter in short form: both versions, normal only, boss only.
constexpr Only B = Only::Both;
constexpr Only N = Only::Normal;
constexpr Only X = Only::Boss;
constexpr auto Box = MeshPrimitive::Box;
constexpr auto Sphere = MeshPrimitive::Sphere;
constexpr auto Capsule = MeshPrimitive::Capsule;
constexpr auto Cylinder = MeshPrimitive::Cylinder;
constexpr auto Cone = MeshPrimitive::Cone;
constexpr auto Dome = MeshPrimitive::Dome;
constexpr auto Frustum = MeshPrimitive::Frustum;
constexpr auto Wedge = MeshPrimitive::Wedge;
constexpr auto Gem = MeshPrimitive::Gem;
constexpr auto Blade = MeshPrimitive::Blade;
constexpr auto Torus = MeshPrimitive::Torus;
// A row with this turn gets the identity rotation directly instead of one built from angles.
constexpr Vector3 kNoTurn{0.0f, 0.0f, 0.0f};
constexpr Color kNone{};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};  // a joint that is not drawn
constexpr Color kSkinPale{0.9f, 0.75f, 0.6f, 1.0f};
constexpr Color kSkinGrey{0.85f, 0.8f, 0.75f, 1.0f};
constexpr Color kCapeRed{0.5f, 0.05f, 0.1f, 1.0f};

// Glowing eyes (yellow, a boss's red): a pair of small gems at x = +-dx.
constexpr PartRow Eyes(Family f, Only o, const char* parent, V3 at, Len width) {
  return {f, o, "Eye", parent, Sphere, {Len{width.v * 0.32f, width.u}, Len{width.v * 0.22f, width.u}, 0.08f},
          {Len{width.v * 0.35f, width.u}, at.y, at.z}, {}, kNoTurn, Tone::Eye, kNone, Glow::Own, kNone, "Eye_L"};
}
// Round white eyes with dark pupils, for the living kinds.
constexpr PartRow Whites(Family f, const char* parent, V3 at, Len d) {
  return {f, B, "Eye", parent, Sphere, {d, d, Len{d.v * 0.6f, d.u}}, at, {}, kNoTurn, Tone::White, kNone,
          Glow::None, kNone, "Eye_L"};
}
// Must sit a little further forward than the whites or it vanishes inside them. On the goblin the
// white is centred at z 0.28 with a depth of 0.096, so it ends at 0.328; the pupil at 0.34 with a
// depth of 0.04 reaches 0.36 and shows.
constexpr PartRow Pupils(Family f, const char* parent, V3 at, Len d) {
  return {f, B, "Pupil", parent, Sphere, {d, d, Len{d.v * 0.5f, d.u}}, at, {}, kNoTurn, Tone::Pupil, kNone,
          Glow::None, kNone, "Pupil_L"};
}

// clang-format off
const PartRow kParts[] = {
    Eyes(kPlain, B, "", {0.0f, H(0.8f), D(0.5f)}, W(0.5f)),

    // slime: a wobbling drop with big eyes, a mouth and a shine
    Whites(kSlime, "", {W(0.17f), H(0.55f), D(0.4f)}, W(0.22f)),
    Pupils(kSlime, "", {W(0.17f), H(0.55f), D(0.47f)}, W(0.11f)),
    {kSlime, B, "Mouth", "", Sphere, {W(0.22f), H(0.08f), 0.06f}, {0.0f, H(0.3f), D(0.46f)}, {}, kNoTurn, Tone::Dark, kNone},
    {kSlime, B, "Shine", "", Sphere, {0.25f, 0.15f, 0.25f}, {W(-0.2f), H(0.85f), D(0.1f)}, {}, kNoTurn, Tone::Fixed, {1.0f, 1.0f, 1.0f, 1.0f}},

    // goblin: a big head with long ears, a nose, a loincloth and a club
    {kGoblin, B, "Head", "", Sphere, {0.75f, 0.65f, 0.7f}, {0.0f, H(0.85f), 0.05f}, {0.0f, 0.325f, 0.0f}, kNoTurn, Tone::Own, kNone},
    Whites(kGoblin, "Head", {0.14f, 0.36f, 0.28f}, 0.16f),
    Pupils(kGoblin, "Head", {0.14f, 0.36f, 0.34f}, 0.08f),
    {kGoblin, B, "Nose", "Head", Cone, {0.12f, 0.22f, 0.12f}, {0.0f, 0.26f, 0.38f}, {}, {80.0f, 0.0f, 0.0f}, Tone::Dark, kNone},
    {kGoblin, B, "Ear", "Head", Blade, {0.22f, 0.5f, 0.06f}, {0.4f, 0.42f, 0.0f}, {}, {0.0f, 0.0f, -72.0f}, Tone::Own, kNone, Glow::None, kNone, "Ear"},
    {kGoblin, B, "Cloth", "", Frustum, {W(1.05f), H(0.25f), D(1.05f)}, {0.0f, H(0.2f), 0.0f}, {}, {180.0f, 0.0f, 0.0f}, Tone::Wood, kNone},
    {kGoblin, B, "Arm_R", "", Capsule, {0.2f, 0.7f, 0.2f}, {W(0.55f), H(0.7f), 0.0f}, {0.0f, -0.315f, 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    {kGoblin, B, "Leg_R", "", Capsule, {0.2f, 0.7f, 0.2f}, {W(0.25f), H(0.25f), 0.0f}, {0.0f, -0.1f, 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},
    {kGoblin, B, "Weapon", "Arm_R", Frustum, {0.26f, 0.9f, 0.26f}, {0.0f, -0.55f, 0.35f}, {}, {-110.0f, 0.0f, 0.0f}, Tone::Wood, kNone},

    // skeleton, bone lord: skull and jaw, ribs, thin limbs, a blade and a buckler; the lord has
    // horns and a cape
    {kSkeleton, B, "Head", "", Sphere, {S(0.5f), S(0.5f), S(0.5f)}, {0.0f, H(0.86f), 0.0f}, {0.0f, S(0.25f), 0.0f}, kNoTurn, Tone::Bone, kNone},
    {kSkeleton, B, "Jaw", "Head", Box, {S(0.34f), S(0.12f), S(0.28f)}, {0.0f, S(0.04f), S(0.1f)}, {}, kNoTurn, Tone::Bone, kNone},
    Eyes(kSkeleton, B, "Head", {0.0f, S(0.26f), S(0.22f)}, S(0.28f)),
    {kSkeleton, B, "Ribs", "", Box, {W(0.9f), H(0.05f), D(0.6f)}, {0.0f, H(0.7f), D(0.15f)}, {}, kNoTurn, Tone::Bone, kNone},
    {kSkeleton, B, "Ribs", "", Box, {W(0.85f), H(0.05f), D(0.55f)}, {0.0f, H(0.6f), D(0.15f)}, {}, kNoTurn, Tone::Bone, kNone},
    {kSkeleton, B, "Ribs", "", Box, {W(0.75f), H(0.05f), D(0.5f)}, {0.0f, H(0.5f), D(0.15f)}, {}, kNoTurn, Tone::Bone, kNone},
    {kSkeleton, B, "Ribs", "", Box, {W(0.6f), H(0.05f), D(0.4f)}, {0.0f, H(0.42f), D(0.1f)}, {}, kNoTurn, Tone::Bone, kNone},
    {kSkeleton, B, "Pelvis", "", Frustum, {W(0.7f), H(0.1f), D(0.45f)}, {0.0f, H(0.33f), 0.0f}, {}, {180.0f, 0.0f, 0.0f}, Tone::Bone, kNone},
    {kSkeleton, B, "Collar", "", Capsule, {W(1.1f), S(0.1f), S(0.1f)}, {0.0f, H(0.8f), 0.0f}, {}, {0.0f, 0.0f, 90.0f}, Tone::Bone, kNone},
    {kSkeleton, B, "Arm_R", "", Capsule, {S(0.12f), S(0.8f), S(0.12f)}, {W(0.6f), H(0.78f), 0.0f}, {0.0f, S(-0.36f), 0.0f}, kNoTurn, Tone::Bone, kNone, Glow::None, kNone, "Arm_L"},
    {kSkeleton, B, "Leg_R", "", Capsule, {S(0.14f), H(0.4f), S(0.14f)}, {W(0.22f), H(0.35f), 0.0f}, {0.0f, H(-0.15f), 0.0f}, kNoTurn, Tone::Bone, kNone, Glow::None, kNone, "Leg_L"},
    {kSkeleton, B, "Weapon", "Arm_R", Blade, {S(0.16f), S(1.1f), S(0.04f)}, {0.0f, S(-0.6f), S(0.55f)}, {}, {90.0f, 0.0f, 0.0f}, Tone::Steel, kNone},
    {kSkeleton, B, "Guard", "Arm_R", Box, {S(0.3f), S(0.05f), S(0.05f)}, {0.0f, S(-0.6f), S(0.05f)}, {}, kNoTurn, Tone::Dark, kNone},
    {kSkeleton, B, "Shield", "Arm_L", Cylinder, {S(0.55f), S(0.06f), S(0.55f)}, {S(-0.08f), S(-0.45f), S(0.1f)}, {}, {0.0f, 0.0f, 90.0f}, Tone::Wood, kNone},
    {kSkeleton, X, "Horn", "Head", Cone, {0.22f, 0.7f, 0.22f}, {0.4f, 0.8f, 0.0f}, {}, {0.0f, 0.0f, -35.0f}, Tone::Dark, kNone, Glow::None, kNone, "Horn"},
    {kSkeleton, X, "Cape", "", Box, {W(1.0f), H(0.7f), 0.06f}, {0.0f, H(0.45f), D(-0.5f)}, {}, {-8.0f, 0.0f, 0.0f}, Tone::Fixed, {0.3f, 0.1f, 0.35f, 1.0f}},

    // archer: hooded with a cloak, a bow in the left hand, a quiver on the back
    {kArcher, B, "Head", "", Sphere, {0.5f, 0.5f, 0.5f}, {0.0f, H(0.84f), 0.0f}, {0.0f, 0.25f, 0.0f}, kNoTurn, Tone::Fixed, kSkinPale},
    Whites(kArcher, "Head", {0.1f, 0.28f, 0.2f}, 0.1f),
    Pupils(kArcher, "Head", {0.1f, 0.28f, 0.24f}, 0.05f),
    {kArcher, B, "Hood", "Head", Cone, {0.62f, 0.55f, 0.62f}, {0.0f, 0.48f, -0.04f}, {}, kNoTurn, Tone::Dark, kNone},
    {kArcher, B, "Cloak", "", Frustum, {W(1.25f), H(0.55f), D(1.25f)}, {0.0f, H(0.5f), D(-0.05f)}, {}, kNoTurn, Tone::Dark, kNone},
    {kArcher, B, "Arm_R", "", Capsule, {0.16f, 0.7f, 0.16f}, {W(0.6f), H(0.75f), 0.0f}, {0.0f, -0.315f, 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    // The bow hangs on its grip in the hand, which the draw turns upright; the string is drawn back.
    {kArcher, B, "Grip", "Arm_L", Cylinder, {0.09f, 0.16f, 0.09f}, {0.0f, -0.6f, 0.2f}, {}, kNoTurn, Tone::Dark, kNone},
    {kArcher, B, "Bow", "Grip", Cylinder, {0.06f, 0.75f, 0.06f}, {}, {0.0f, 0.3f, 0.0f}, {-18.0f, 0.0f, 0.0f}, Tone::Wood, kNone},
    {kArcher, B, "Bow", "Grip", Cylinder, {0.06f, 0.75f, 0.06f}, {}, {0.0f, -0.3f, 0.0f}, {18.0f, 0.0f, 0.0f}, Tone::Wood, kNone},
    {kArcher, B, "String", "Grip", Cylinder, {0.015f, 1.3f, 0.015f}, {0.0f, 0.0f, -0.12f}, {}, kNoTurn, Tone::Fixed, {0.9f, 0.9f, 0.85f, 1.0f}},
    {kArcher, B, "Quiver", "", Cylinder, {0.22f, 0.7f, 0.22f}, {W(0.2f), H(0.72f), D(-0.55f)}, {}, {0.0f, 0.0f, -20.0f}, Tone::Wood, kNone},
    {kArcher, B, "Fletch", "", Cone, {0.2f, 0.18f, 0.1f}, {W(0.3f), H(0.95f), D(-0.55f)}, {}, {0.0f, 0.0f, -20.0f}, Tone::Fixed, {0.9f, 0.2f, 0.2f, 1.0f}},

    // orc, ogre king: small head, tusks, shoulder plates, heavy arms and an axe, or a spiked
    // club and a crown
    {kOrc, B, "Head", "", Sphere, {S(0.6f), S(0.5f), S(0.55f)}, {0.0f, H(0.92f), 0.1f}, {0.0f, S(0.225f), 0.0f}, kNoTurn, Tone::Own, kNone},
    {kOrc, B, "Brow", "Head", Wedge, {S(0.5f), S(0.12f), S(0.2f)}, {0.0f, S(0.36f), S(0.2f)}, {}, {-20.0f, 0.0f, 0.0f}, Tone::Dark, kNone},
    Eyes(kOrc, B, "Head", {0.0f, S(0.3f), S(0.26f)}, S(0.32f)),
    {kOrc, B, "Tusk", "Head", Cone, {S(0.08f), S(0.2f), S(0.08f)}, {S(0.15f), S(0.1f), S(0.27f)}, {}, kNoTurn, Tone::Bone, kNone, Glow::None, kNone, "Tusk"},
    {kOrc, B, "Pad", "", Dome, {S(0.6f), S(0.35f), S(0.6f)}, {W(0.55f), H(0.92f), 0.0f}, {}, {0.0f, 0.0f, -20.0f}, Tone::Steel, kNone, Glow::None, kNone, "Pad"},
    {kOrc, B, "Belt", "", Cylinder, {W(1.08f), H(0.08f), D(1.1f)}, {0.0f, H(0.45f), 0.0f}, {}, kNoTurn, Tone::Wood, kNone},
    {kOrc, B, "Arm_R", "", Capsule, {S(0.35f), S(1.0f), S(0.35f)}, {W(0.62f), H(0.82f), 0.0f}, {0.0f, S(-0.45f), 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    {kOrc, B, "Leg_R", "", Capsule, {0.35f, H(0.3f), 0.35f}, {W(0.25f), H(0.3f), 0.0f}, {0.0f, H(-0.15f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},
    {kOrc, X, "Weapon", "Arm_R", Frustum, {0.6f, 1.8f, 0.6f}, {0.0f, -1.2f, 0.7f}, {}, {-100.0f, 0.0f, 0.0f}, Tone::Wood, kNone},
    {kOrc, X, "Spike", "Arm_R", Cone, {0.2f, 0.4f, 0.2f}, {0.25f, -1.2f, 1.45f}, {}, {0.0f, 0.0f, -90.0f}, Tone::Steel, kNone, Glow::None, kNone, "Spike"},
    {kOrc, X, "Crown", "Head", Frustum, {0.8f, 0.35f, 0.8f}, {0.0f, 0.85f, 0.0f}, {}, {180.0f, 0.0f, 0.0f}, Tone::Gold, kNone},
    {kOrc, X, "Jewel", "Head", Gem, {0.14f, 0.22f, 0.1f}, {0.0f, 0.85f, 0.36f}, {}, kNoTurn, Tone::Fixed, {0.9f, 0.1f, 0.2f, 1.0f}, Glow::Own},
    {kOrc, N, "Weapon", "Arm_R", Cylinder, {0.07f, 1.0f, 0.07f}, {0.0f, -0.9f, 0.4f}, {}, {90.0f, 0.0f, 0.0f}, Tone::Wood, kNone},
    {kOrc, N, "Weapon", "Arm_R", Wedge, {0.45f, 0.05f, 0.4f}, {0.0f, -0.72f, 0.85f}, {}, {0.0f, 0.0f, 90.0f}, Tone::Steel, kNone},

    // mage, witch: a robe, a bearded face, a pointed hat with a brim, a staff with a glowing
    // orb; the witch a crown
    {kMage, B, "Head", "", Sphere, {S(0.45f), S(0.45f), S(0.45f)}, {0.0f, H(0.8f), 0.0f}, {0.0f, S(0.225f), 0.0f}, kNoTurn, Tone::Fixed, kSkinGrey},
    Eyes(kMage, B, "Head", {0.0f, S(0.24f), S(0.2f)}, S(0.24f)),
    {kMage, B, "Beard", "Head", Cone, {S(0.3f), S(0.4f), S(0.2f)}, {0.0f, S(0.02f), S(0.16f)}, {}, {180.0f, 0.0f, 0.0f}, Tone::Fixed, {0.9f, 0.9f, 0.92f, 1.0f}},
    {kMage, B, "Brim", "Head", Cylinder, {S(0.85f), S(0.04f), S(0.85f)}, {0.0f, S(0.42f), 0.0f}, {}, kNoTurn, Tone::Dark, kNone},
    {kMage, B, "Hat", "Head", Cone, {S(0.5f), S(0.9f), S(0.5f)}, {0.0f, S(0.85f), 0.0f}, {}, {-12.0f, 0.0f, 0.0f}, Tone::Dark, kNone},
    {kMage, B, "Arm_R", "", Capsule, {S(0.16f), S(0.7f), S(0.16f)}, {W(0.35f), H(0.72f), 0.0f}, {0.0f, S(-0.315f), 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    // The staff hangs on an unseen grip in the hand, which the cast turns to keep it upright.
    {kMage, B, "Grip", "Arm_R", Sphere, {S(0.1f), S(0.1f), S(0.1f)}, {0.0f, S(-0.5f), S(0.25f)}, {}, kNoTurn, Tone::Fixed, kClear},
    {kMage, B, "Weapon", "Grip", Cylinder, {S(0.08f), S(1.8f), S(0.08f)}, {0.0f, S(0.3f), 0.0f}, {}, kNoTurn, Tone::Wood, kNone},
    {kMage, B, "Weapon", "Grip", Sphere, {S(0.3f), S(0.3f), S(0.3f)}, {0.0f, S(1.25f), 0.0f}, {}, kNoTurn, Tone::Light, kNone, Glow::Own},
    {kMage, B, "Claw", "Grip", Torus, {S(0.38f), S(0.05f), S(0.38f)}, {0.0f, S(1.25f), 0.0f}, {}, {90.0f, 0.0f, 0.0f}, Tone::Gold, kNone},
    {kMage, X, "Crown", "Head", Frustum, {0.6f, 0.25f, 0.6f}, {0.0f, 0.7f, 0.0f}, {}, {180.0f, 0.0f, 0.0f}, Tone::Gold, kNone},

    // wolf, dire wolf: on four legs, a snout forward with fangs, pointed ears and a bushy tail;
    // the dire wolf a ridge of spikes
    {kWolf, B, "Head", "", Sphere, {W(0.75f), H(0.5f), D(0.42f)}, {0.0f, H(0.85f), D(0.5f)}, {0.0f, 0.0f, D(0.15f)}, kNoTurn, Tone::Own, kNone},
    Eyes(kWolf, B, "Head", {0.0f, H(0.1f), D(0.32f)}, W(0.45f)),
    {kWolf, B, "Snout", "Head", Frustum, {W(0.35f), D(0.3f), H(0.22f)}, {0.0f, H(-0.06f), D(0.42f)}, {}, {90.0f, 0.0f, 0.0f}, Tone::Dark, kNone},
    {kWolf, B, "Nose", "Head", Sphere, {W(0.12f), W(0.1f), W(0.1f)}, {0.0f, H(-0.02f), D(0.58f)}, {}, kNoTurn, Tone::Pupil, kNone},
    {kWolf, B, "Fang", "Head", Cone, {W(0.05f), H(0.1f), W(0.05f)}, {W(0.08f), H(-0.17f), D(0.5f)}, {}, {180.0f, 0.0f, 0.0f}, Tone::Bone, kNone, Glow::None, kNone, "Fang"},
    {kWolf, B, "Ear", "Head", Cone, {W(0.2f), H(0.32f), W(0.1f)}, {W(0.22f), H(0.3f), D(0.05f)}, {}, {0.0f, 0.0f, -12.0f}, Tone::Dark, kNone, Glow::None, kNone, "Ear"},
    {kWolf, B, "Tail", "", Cone, {W(0.3f), D(0.6f), W(0.3f)}, {0.0f, H(0.75f), D(-0.48f)}, {0.0f, D(0.26f), 0.0f}, {-115.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    {kWolf, B, "Leg_R", "", Capsule, {W(0.2f), H(0.5f), W(0.2f)}, {W(0.3f), H(0.45f), D(0.32f)}, {0.0f, H(-0.22f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},
    {kWolf, B, "Hind_R", "", Capsule, {W(0.2f), H(0.5f), W(0.2f)}, {W(0.3f), H(0.45f), D(-0.32f)}, {0.0f, H(-0.22f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Hind_L"},
    {kWolf, X, "Spike", "", Cone, {0.3f, 0.6f, 0.3f}, {0.0f, H(0.95f), D(0.25f)}, {}, {-20.0f, 0.0f, 0.0f}, Tone::Bone, kNone},
    {kWolf, X, "Spike", "", Cone, {0.3f, 0.6f, 0.3f}, {0.0f, H(0.98f), 0.0f}, {}, {-20.0f, 0.0f, 0.0f}, Tone::Bone, kNone},
    {kWolf, X, "Spike", "", Cone, {0.3f, 0.6f, 0.3f}, {0.0f, H(0.95f), D(-0.25f)}, {}, {-20.0f, 0.0f, 0.0f}, Tone::Bone, kNone},

    // golemling, golem: stacked stone, boulder fists, a glowing heart crystal and eyes
    {kGolem, B, "Head", "", Box, {S(0.55f), S(0.45f), S(0.5f)}, {0.0f, H(0.95f), 0.05f}, {0.0f, S(0.225f), 0.0f}, kNoTurn, Tone::Stone, kNone},
    Eyes(kGolem, B, "Head", {0.0f, S(0.24f), S(0.26f)}, S(0.36f)),
    {kGolem, B, "Heart", "", Gem, {W(0.25f), H(0.3f), D(0.15f)}, {0.0f, H(0.62f), D(0.5f)}, {}, kNoTurn, Tone::Fixed, {0.3f, 0.9f, 1.0f, 1.0f}, Glow::Own},
    {kGolem, B, "Shoulder", "", Gem, {S(0.5f), S(0.6f), S(0.5f)}, {W(0.5f), H(0.98f), 0.0f}, {}, {0.0f, 0.0f, -30.0f}, Tone::Stone, kNone, Glow::None, kNone, "Shoulder"},
    {kGolem, B, "Arm_R", "", Capsule, {S(0.35f), S(0.9f), S(0.35f)}, {W(0.62f), H(0.85f), 0.0f}, {0.0f, S(-0.405f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Arm_L"},
    {kGolem, B, "Fist", "Arm_L", Sphere, {S(0.6f), S(0.55f), S(0.6f)}, {0.0f, S(-0.85f), 0.0f}, {}, kNoTurn, Tone::Stone, kNone},
    {kGolem, B, "Fist", "Arm_R", Sphere, {S(0.6f), S(0.55f), S(0.6f)}, {0.0f, S(-0.85f), 0.0f}, {}, kNoTurn, Tone::Stone, kNone},
    {kGolem, B, "Leg_R", "", Capsule, {0.4f, H(0.3f), 0.4f}, {W(0.25f), H(0.3f), 0.0f}, {0.0f, H(-0.15f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},

    // dragon: a long neck and a horned head with a snout, wide wings, a spiked back and a tail
    {kDragon, B, "Belly", "", Sphere, {W(0.8f), H(0.7f), D(0.85f)}, {0.0f, H(0.4f), D(0.1f)}, {}, kNoTurn, Tone::Light, kNone},
    {kDragon, B, "Neck", "", Capsule, {0.7f, 1.6f, 0.7f}, {0.0f, H(0.7f), D(0.4f)}, {0.0f, 0.7f, 0.0f}, {40.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    {kDragon, B, "Head", "Neck", Sphere, {0.9f, 0.75f, 1.1f}, {0.0f, 1.5f, 0.0f}, {0.0f, 0.0f, 0.3f}, {-40.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    {kDragon, B, "Snout", "Head", Frustum, {0.6f, 0.8f, 0.45f}, {0.0f, -0.1f, 0.9f}, {}, {90.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    Eyes(kDragon, B, "Head", {0.0f, 0.22f, 0.55f}, 0.6f),
    {kDragon, B, "Horn", "Head", Cone, {0.2f, 0.7f, 0.2f}, {0.3f, 0.4f, -0.2f}, {}, {-50.0f, 0.0f, -20.0f}, Tone::Bone, kNone, Glow::None, kNone, "Horn"},
    {kDragon, B, "Wing_R", "", Wedge, {2.2f, 3.6f, 0.1f}, {W(0.4f), H(0.85f), -0.2f}, {0.0f, 1.8f, 0.0f}, {0.0f, 0.0f, -70.0f}, Tone::Dark, kNone, Glow::None, kNone, "Wing_L"},
    {kDragon, B, "Spike", "", Cone, {0.3f, 0.55f, 0.3f}, {0.0f, H(0.95f), D(0.1f)}, {}, {-25.0f, 0.0f, 0.0f}, Tone::Bone, kNone},
    {kDragon, B, "Spike", "", Cone, {0.3f, 0.55f, 0.3f}, {0.0f, H(0.9f), D(-0.15f)}, {}, {-25.0f, 0.0f, 0.0f}, Tone::Bone, kNone},
    {kDragon, B, "Tail", "", Cone, {0.9f, 2.6f, 0.9f}, {0.0f, H(0.4f), D(-0.45f)}, {0.0f, 1.2f, 0.0f}, {-105.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    {kDragon, B, "Leg_R", "", Capsule, {0.6f, 0.9f, 0.6f}, {W(0.3f), 0.9f, 0.0f}, {0.0f, -0.45f, 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},

    // death knight: dark plate, a horned helm with a glowing slit, a cape, shoulder plates, a
    // great sword that glows
    {kDeathKnight, B, "Head", "", Frustum, {0.8f, 0.8f, 0.8f}, {0.0f, H(0.9f), 0.0f}, {0.0f, 0.4f, 0.0f}, kNoTurn, Tone::Dark, kNone},
    Eyes(kDeathKnight, B, "Head", {0.0f, 0.45f, 0.3f}, 0.45f),
    {kDeathKnight, B, "Horn", "Head", Cone, {0.2f, 0.7f, 0.2f}, {0.38f, 0.7f, 0.0f}, {}, {0.0f, 0.0f, -40.0f}, Tone::Bone, kNone, Glow::None, kNone, "Horn"},
    {kDeathKnight, B, "Pad", "", Dome, {0.8f, 0.45f, 0.8f}, {W(0.5f), H(0.86f), 0.0f}, {}, {0.0f, 0.0f, -20.0f}, Tone::Steel, kNone, Glow::None, kNone, "Pad"},
    {kDeathKnight, B, "Cape", "", Box, {W(1.1f), H(0.75f), 0.08f}, {0.0f, H(0.45f), D(-0.55f)}, {}, {-8.0f, 0.0f, 0.0f}, Tone::Fixed, kCapeRed},
    {kDeathKnight, B, "Arm_R", "", Capsule, {0.45f, 1.4f, 0.45f}, {W(0.62f), H(0.8f), 0.0f}, {0.0f, -0.63f, 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Arm_L"},
    {kDeathKnight, B, "Weapon", "Arm_R", Blade, {0.45f, 2.8f, 0.08f}, {0.0f, -1.2f, 1.55f}, {}, {90.0f, 0.0f, 0.0f}, Tone::Steel, kNone, Glow::Fixed, {0.3f, 0.08f, 0.45f, 1.0f}},
    {kDeathKnight, B, "Guard", "Arm_R", Box, {0.7f, 0.1f, 0.12f}, {0.0f, -1.2f, 0.15f}, {}, kNoTurn, Tone::Gold, kNone},
    {kDeathKnight, B, "Leg_R", "", Capsule, {0.45f, H(0.3f), 0.45f}, {W(0.25f), H(0.3f), 0.0f}, {0.0f, H(-0.15f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},
};
// clang-format on

// How each family moves.
constexpr RigPose::Style kStyles[] = {RigPose::Style::Biped,  RigPose::Style::Slime,    RigPose::Style::Goblin,
                                      RigPose::Style::Skeleton, RigPose::Style::Archer, RigPose::Style::Orc,
                                      RigPose::Style::Mage,   RigPose::Style::Wolf,     RigPose::Style::Golem,
                                      RigPose::Style::Dragon, RigPose::Style::DeathKnight};
// Catches a family added without a style, but compares the counts only. Two styles in the wrong
// order still compile and make the families move like each other.
static_assert(std::size(kStyles) == kDeathKnight + 1, "a style for every family");

// Which family each kind wears, and the scale of its S numbers.
struct KindLook {
  // Selects both the rows of kParts and the entry of kStyles.
  Family family;
  // Affects S numbers and the grain of stone patterns, nothing else. The wolf, dragon and death
  // knight rows hold no S numbers, so changing the scale of those kinds would have no effect on
  // their parts.
  float scale;
};
// Indexed directly by kind, so the order is the numbering of the normal kinds. Entry 0 keeps the
// numbers from 1 upwards lined up and gives the plain look.
const KindLook kNormalLooks[] = {{kPlain, 1.0f},   {kSlime, 1.0f}, {kGoblin, 1.0f}, {kSkeleton, 1.0f}, {kArcher, 1.0f},
                                 {kOrc, 1.0f},     {kMage, 1.0f},  {kWolf, 1.0f},   {kGolem, 1.0f}};
// Bosses have a numbering of their own: kind 1 is a goblin...
const KindLook kBossLooks[] = {{kPlain, 1.0f}, {kOrc, 1.6f},  {kSkeleton, 1.8f}, {kMage, 1.7f},
                               {kWolf, 1.0f},  {kDragon, 1.0f}, {kGolem, 2.0f},    {kDeathKnight, 1.0f}};

}  // namespace

// Works in three steps: find the kind's look, reshape the body, then add the matching rows in
// table order. The rig must already hold the body as part 0, since parts without a parent name
// hang from index 0. The size passed in is what W, H and D refer to throughout, whatever is done
// to the body part itself.
RigPose::Style DressEnemy(engine::MeshRenderer& look, int kind, bool boss, Vector3 size, Color colour) {
  // The table and its length have to be chosen by the same flag, because the two tables differ in
  // length: nine normal entries, eight boss entries.
  const KindLook* table = boss ? kBossLooks : kNormalLooks;
  const int count = boss ? static_cast<int>(std::size(kBossLooks)) : static_cast<int>(std::size(kNormalLooks));
  // A negative or too large kind falls back to the plain look instead of reading past the table.
  // Kind 8 is a golem when normal, but as a boss it is out of range and gets plain eyes.
  const KindLook k = kind >= 0 && kind < count ? table[kind] : KindLook{kPlain, 1.0f};
  // Turns a tagged number into world units. For the boss orc, scaled by 1.6, a head width of
  // S(0.6f) gives 0.96; a belt of W(1.08f) on a body 1.5 wide gives 1.62.
  auto len = [&](Len l) {
    switch (l.u) {
      case Unit::W: return l.v * size.x;
      case Unit::H: return l.v * size.y;
      case Unit::D: return l.v * size.z;
      case Unit::S: return l.v * k.scale;
      case Unit::Abs: break;
    }
    // Reached by absolute numbers, which pass through unchanged and so stay the same for a normal
    // kind and its boss.
    return l.v;
  };
  auto vec = [&](const V3& v) { return Vector3{len(v.x), len(v.y), len(v.z)}; };
  // Resolves a row's role to a colour. The return type is deduced, so every branch has to return
  // exactly a Color.
  auto tone = [&](const PartRow& r) {
    switch (r.tone) {
      case Tone::Own: return colour;
      // Moves 45 percent of the way to black: a channel of 0.8 becomes 0.44.
      case Tone::Dark: return Color::Lerp(colour, Color::black, 0.45f);
      // Moves 35 percent of the way to white: a channel of 0.4 becomes 0.61.
      case Tone::Light: return Color::Lerp(colour, Color::white, 0.35f);
      case Tone::Bone: return Color{0.92f, 0.9f, 0.8f, 1.0f};
      case Tone::Wood: return Color{0.42f, 0.28f, 0.15f, 1.0f};
      case Tone::Steel: return Color{0.7f, 0.72f, 0.78f, 1.0f};
      case Tone::Gold: return Color{1.0f, 0.8f, 0.2f, 1.0f};
      // Depends on the boss flag and not on the family, so the same Eyes row gives yellow eyes on
      // a golemling and red ones on its boss.
      case Tone::Eye: return boss ? Color{1.0f, 0.2f, 0.1f, 1.0f} : Color{1.0f, 0.95f, 0.3f, 1.0f};
      case Tone::White: return Color{0.98f, 0.98f, 0.96f, 1.0f};
      case Tone::Pupil: return Color{0.08f, 0.06f, 0.08f, 1.0f};
      // Only slightly lighter than the body, 0.4 becoming 0.49, so stone parts stand out from it
      // while keeping the kind's hue.
      case Tone::Stone: return Color::Lerp(colour, Color::white, 0.15f);
      case Tone::Fixed: break;
    }
    return r.colour;
  };
  // Adds one part from a row. The name comes in separately because the mirrored copy carries
  // r.mirror. Both copies hang from the same parent, which is why the golem's fists are two rows:
  // a mirrored fist would still be attached to the same arm.
  auto place = [&](const PartRow& r, const char* name, bool mirrored) {
    engine::MeshPart p;
    p.name = name;
    p.parent = 0;
    // Tests for an empty string, not for a null pointer, so each row has to give a parent, "" at
    // the least.
    if (*r.parent) {
      // Looks only among the parts added so far, which is what makes the order of the table
      // binding.
      p.parent = look.FindPart(r.parent);
      if (p.parent < 0) {
        engine::Debug::LogError(std::string("Enemy look: part ") + name + " hangs from " + r.parent +
                                ", which the kind does not have; put on the body");
        // The part is still shown, but its position is now read from the body, so it will usually
        // appear in the wrong place along with the logged error.
        p.parent = 0;
      }
    }
    p.primitive = r.shape;
    p.size = vec(r.size);
    p.localPosition = vec(r.at);
    p.offset = vec(r.offset);
    Vector3 turn = r.turn;
    // Reflects the placement across the plane x = 0. A turn about x looks the same from both sides
    // and is kept, while turns about y and z reverse. The goblin's ear at x 0.4 with a z turn of
    // -72 gets a twin at -0.4 with +72. The shape itself is not reflected, only where and how it
    // stands.
    if (mirrored) {
      p.localPosition.x = -p.localPosition.x;
      // The offset has to flip along with the position, or a part shifted sideways from its joint
      // would lean the same way on both sides.
      p.offset.x = -p.offset.x;
      turn.y = -turn.y;
      turn.z = -turn.z;
    }
    p.localRotation = turn == Vector3{} ? engine::Quaternion::Identity() : engine::Quaternion::Euler(turn.x, turn.y, turn.z);
    p.material.color = tone(r);
    // Follows the tone, not the family: the golem's arms and legs are Tone::Dark and stay without
    // the pattern.
    if (r.tone == Tone::Stone) {
      p.material.pattern = engine::SurfacePattern::Stone;
      // Grows with the kind so the pattern keeps its proportion to the larger parts: 0.35 on a
      // golemling, 0.7 on the golem scaled by 2.
      p.material.patternScale = 0.35f * k.scale;
    }
    // Has to come after the colour is set, since it copies the resolved value. That is how a
    // boss's eyes glow red without a row of their own.
    if (r.glow == Glow::Own) p.material.emissive = p.material.color;
    if (r.glow == Glow::Fixed) p.material.emissive = r.glowColour;
    look.AddPart(p);
  };
  // The body's own shape by family: a slime is a drop, a mage a robe, a wolf round-bellied,
  // golems of hewn stone.
  if (!look.parts.empty()) {
    // The reference is used in this block only, before any part is added, because adding to parts
    // could move its elements and leave the reference dangling.
    engine::MeshPart& body = look.parts[0];
    // Families not listed keep the shape and surface the caller gave the body.
    switch (k.family) {
      case kSlime: body.primitive = MeshPrimitive::Dome; break;
      case kMage: body.primitive = MeshPrimitive::Frustum; break;
      case kWolf: body.primitive = MeshPrimitive::Sphere; break;
      case kSkeleton:
        // Bones: the body is only the spine from the hips to the neck, so the ribs, the
        // limbs and what is behind them show between the bones.
        body.primitive = MeshPrimitive::Capsule;
        // Only the body part shrinks; the rows still measure W, H and D by the full size, so the
        // ribs and limbs keep their places around the spine.
        body.size = {0.16f * k.scale, 0.55f * size.y, 0.16f * k.scale};
        // Centres the spine at 0.6 of the height. Being 0.55 long, it runs from 0.325 to 0.875,
        // from the pelvis at 0.33 to the head at 0.86, and it sits slightly back so the ribs lie
        // in front.
        body.offset = {0.0f, 0.6f * size.y, -0.05f * size.z};
        break;
      case kGolem:
        body.material.pattern = engine::SurfacePattern::Stone;
        // A little coarser than the 0.35 used for the stone parts, and scaled with the kind in the
        // same way.
        body.material.patternScale = 0.4f * k.scale;
        break;
      default: break;
    }
  }
  // One pass from top to bottom, so parts reach the rig in the order of the rows and a parent is
  // there before its children ask for it.
  for (const PartRow& r : kParts) {
    // Skips other families, and within the family the rows meant for the other version; Only::Both
    // passes either way.
    if (r.family != k.family || (r.only == Only::Boss && !boss) || (r.only == Only::Normal && boss)) continue;
    // Both copies are added before the next row is read, so a later row can hang from either side,
    // as the archer's bow grip does from "Arm_L".
    if (r.mirror) place(r, r.mirror, true);
    place(r, r.name, false);
  }
  // Taken from the family and not from the kind, so a boss moves like the normal kind that shares
  // its rows, and an unknown kind moves as a biped.
  return kStyles[k.family];
}

}  // namespace battle_templates
