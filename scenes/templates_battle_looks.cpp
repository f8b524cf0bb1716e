// The parts of every enemy kind, one row a part, grouped by look family; bosses share their
// family's rows and add their own. Sizes and places are given in units: plain numbers are
// world units, W/H/D are shares of the body's width, height and depth, S is a number scaled
// with the kind (a boss of a family is drawn larger). A row with a mirror name is placed twice,
// mirrored across the body's middle first (under that name), then as written.
#include "scenes/templates_battle_looks.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"

namespace battle_templates {
namespace {

using engine::Color;
using engine::MeshPrimitive;
using engine::Vector3;

enum Family { kPlain, kSlime, kGoblin, kSkeleton, kArcher, kOrc, kMage, kWolf, kGolem, kDragon, kDeathKnight };

enum class Unit { Abs, W, H, D, S };
struct Len {
  float v = 0.0f;
  Unit u = Unit::Abs;
  constexpr Len(float x = 0.0f, Unit unit = Unit::Abs) : v(x), u(unit) {}
};
constexpr Len W(float x) { return {x, Unit::W}; }
constexpr Len H(float x) { return {x, Unit::H}; }
constexpr Len D(float x) { return {x, Unit::D}; }
constexpr Len S(float x) { return {x, Unit::S}; }
struct V3 {
  Len x, y, z;
};

// Colours by role: the kind's own, darker or lighter of it, or a material.
enum class Tone { Own, Dark, Light, Bone, Wood, Steel, Gold, Eye, Fixed };
enum class Only { Both, Normal, Boss };
enum class Glow { None, Own, Fixed };

struct PartRow {
  Family family;
  Only only;
  const char* name;
  const char* parent;  // "" is the body
  MeshPrimitive shape;
  V3 size, at, offset;
  Vector3 turn;  // degrees
  Tone tone;
  Color colour;  // Tone::Fixed
  Glow glow = Glow::None;
  Color glowColour{};
  const char* mirror = nullptr;
};

constexpr Only B = Only::Both;
constexpr Only N = Only::Normal;
constexpr Only X = Only::Boss;
constexpr auto Box = MeshPrimitive::Box;
constexpr auto Sphere = MeshPrimitive::Sphere;
constexpr auto Capsule = MeshPrimitive::Capsule;
constexpr auto Cylinder = MeshPrimitive::Cylinder;
constexpr auto Cone = MeshPrimitive::Cone;
constexpr Vector3 kNoTurn{0.0f, 0.0f, 0.0f};
constexpr Color kNone{};
constexpr Color kSkinPale{0.9f, 0.75f, 0.6f, 1.0f};
constexpr Color kSkinGrey{0.85f, 0.8f, 0.75f, 1.0f};
constexpr Color kCapeRed{0.5f, 0.05f, 0.1f, 1.0f};

// Eyes glow in their tone (yellow, a boss's red).
constexpr PartRow Eyes(Family f, Only o, const char* parent, V3 at, Len width) {
  return {f, o, "Eyes", parent, Box, {width, 0.1f, 0.08f}, at, {}, kNoTurn, Tone::Eye, kNone, Glow::Own};
}

// clang-format off
const PartRow kParts[] = {
    Eyes(kPlain, B, "", {0.0f, H(0.8f), D(0.5f)}, W(0.5f)),

    // slime: a wobbling drop with a shine
    Eyes(kSlime, B, "", {0.0f, H(0.6f), D(0.45f)}, W(0.45f)),
    {kSlime, B, "Shine", "", Sphere, {0.25f, 0.15f, 0.25f}, {W(-0.2f), H(0.85f), D(0.2f)}, {}, kNoTurn, Tone::Light, kNone},

    // goblin: a big head with long ears and a club
    {kGoblin, B, "Head", "", Sphere, {0.75f, 0.65f, 0.7f}, {0.0f, H(0.85f), 0.05f}, {0.0f, 0.325f, 0.0f}, kNoTurn, Tone::Own, kNone},
    Eyes(kGoblin, B, "Head", {0.0f, 0.38f, 0.32f}, 0.36f),
    {kGoblin, B, "Ear", "Head", Cone, {0.16f, 0.45f, 0.12f}, {0.38f, 0.4f, 0.0f}, {}, {0.0f, 0.0f, -70.0f}, Tone::Own, kNone, Glow::None, kNone, "Ear"},
    {kGoblin, B, "Arm_R", "", Capsule, {0.2f, 0.7f, 0.2f}, {W(0.55f), H(0.7f), 0.0f}, {0.0f, -0.315f, 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    {kGoblin, B, "Weapon", "Arm_R", Cylinder, {0.16f, 0.8f, 0.16f}, {0.0f, -0.6f, 0.3f}, {}, kNoTurn, Tone::Wood, kNone},

    // skeleton, bone lord: skull, ribs, thin limbs, a blade; the lord has horns
    {kSkeleton, B, "Head", "", Sphere, {S(0.5f), S(0.5f), S(0.5f)}, {0.0f, H(0.86f), 0.0f}, {0.0f, S(0.25f), 0.0f}, kNoTurn, Tone::Bone, kNone},
    Eyes(kSkeleton, B, "Head", {0.0f, S(0.26f), S(0.22f)}, S(0.28f)),
    {kSkeleton, B, "Ribs", "", Box, {W(0.9f), H(0.25f), D(0.6f)}, {0.0f, H(0.6f), D(0.15f)}, {}, kNoTurn, Tone::Dark, kNone},
    {kSkeleton, B, "Arm_R", "", Capsule, {S(0.12f), S(0.8f), S(0.12f)}, {W(0.6f), H(0.78f), 0.0f}, {0.0f, S(-0.36f), 0.0f}, kNoTurn, Tone::Bone, kNone, Glow::None, kNone, "Arm_L"},
    {kSkeleton, B, "Weapon", "Arm_R", Box, {S(0.06f), S(0.12f), S(1.0f)}, {0.0f, S(-0.7f), S(0.45f)}, {}, kNoTurn, Tone::Steel, kNone},
    {kSkeleton, X, "Horn", "Head", Cone, {0.22f, 0.7f, 0.22f}, {0.4f, 0.8f, 0.0f}, {}, {0.0f, 0.0f, -35.0f}, Tone::Dark, kNone, Glow::None, kNone, "Horn"},

    // archer: hooded, a tall bow in the left hand
    {kArcher, B, "Head", "", Sphere, {0.5f, 0.5f, 0.5f}, {0.0f, H(0.84f), 0.0f}, {0.0f, 0.25f, 0.0f}, kNoTurn, Tone::Fixed, kSkinPale},
    Eyes(kArcher, B, "Head", {0.0f, 0.26f, 0.22f}, 0.26f),
    {kArcher, B, "Hood", "Head", Cone, {0.62f, 0.55f, 0.62f}, {0.0f, 0.48f, -0.04f}, {}, kNoTurn, Tone::Dark, kNone},
    {kArcher, B, "Arm_R", "", Capsule, {0.16f, 0.7f, 0.16f}, {W(0.6f), H(0.75f), 0.0f}, {0.0f, -0.315f, 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    {kArcher, B, "Bow", "Arm_L", Box, {0.05f, 1.3f, 0.08f}, {0.0f, -0.6f, 0.2f}, {}, kNoTurn, Tone::Wood, kNone},

    // orc, ogre king: small head, tusks, heavy arms and an axe, or a club and a crown
    {kOrc, B, "Head", "", Box, {S(0.55f), S(0.45f), S(0.5f)}, {0.0f, H(0.92f), 0.1f}, {0.0f, S(0.225f), 0.0f}, kNoTurn, Tone::Own, kNone},
    Eyes(kOrc, B, "Head", {0.0f, S(0.3f), S(0.26f)}, S(0.32f)),
    {kOrc, B, "Tusk", "Head", Cone, {S(0.08f), S(0.2f), S(0.08f)}, {S(0.15f), S(0.08f), S(0.27f)}, {}, kNoTurn, Tone::Bone, kNone, Glow::None, kNone, "Tusk"},
    {kOrc, B, "Arm_R", "", Capsule, {S(0.35f), S(1.0f), S(0.35f)}, {W(0.62f), H(0.82f), 0.0f}, {0.0f, S(-0.45f), 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    {kOrc, B, "Leg_R", "", Capsule, {0.35f, H(0.3f), 0.35f}, {W(0.25f), H(0.3f), 0.0f}, {0.0f, H(-0.15f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},
    {kOrc, X, "Weapon", "Arm_R", Capsule, {0.4f, 1.8f, 0.4f}, {0.0f, -1.4f, 0.5f}, {}, kNoTurn, Tone::Wood, kNone},
    {kOrc, X, "Crown", "Head", Cylinder, {0.8f, 0.3f, 0.8f}, {0.0f, 0.85f, 0.0f}, {}, kNoTurn, Tone::Gold, kNone},
    {kOrc, N, "Weapon", "Arm_R", Box, {0.06f, 0.06f, 1.0f}, {0.0f, -0.9f, 0.4f}, {}, kNoTurn, Tone::Wood, kNone},
    {kOrc, N, "Weapon", "Arm_R", Box, {0.05f, 0.45f, 0.35f}, {0.0f, -0.72f, 0.85f}, {}, kNoTurn, Tone::Steel, kNone},

    // mage, witch: a robe, a pointed hat, a staff with a glowing orb; the witch a crown
    {kMage, B, "Head", "", Sphere, {S(0.45f), S(0.45f), S(0.45f)}, {0.0f, H(0.8f), 0.0f}, {0.0f, S(0.225f), 0.0f}, kNoTurn, Tone::Fixed, kSkinGrey},
    Eyes(kMage, B, "Head", {0.0f, S(0.24f), S(0.2f)}, S(0.24f)),
    {kMage, B, "Hat", "Head", Cone, {S(0.8f), S(0.9f), S(0.8f)}, {0.0f, S(0.75f), 0.0f}, {}, kNoTurn, Tone::Dark, kNone},
    {kMage, B, "Arm_R", "", Capsule, {S(0.16f), S(0.7f), S(0.16f)}, {W(0.35f), H(0.72f), 0.0f}, {0.0f, S(-0.315f), 0.0f}, kNoTurn, Tone::Own, kNone, Glow::None, kNone, "Arm_L"},
    {kMage, B, "Weapon", "Arm_R", Cylinder, {S(0.08f), S(1.8f), S(0.08f)}, {0.0f, S(-0.2f), S(0.25f)}, {}, kNoTurn, Tone::Wood, kNone},
    {kMage, B, "Weapon", "Arm_R", Sphere, {S(0.3f), S(0.3f), S(0.3f)}, {0.0f, S(0.75f), S(0.25f)}, {}, kNoTurn, Tone::Light, kNone, Glow::Own},
    {kMage, X, "Crown", "Head", Cylinder, {0.6f, 0.25f, 0.6f}, {0.0f, 0.7f, 0.0f}, {}, kNoTurn, Tone::Gold, kNone},

    // wolf, dire wolf: on four legs, a snout forward and a tail; the dire wolf spikes
    {kWolf, B, "Head", "", Box, {W(0.7f), H(0.45f), D(0.4f)}, {0.0f, H(0.85f), D(0.55f)}, {0.0f, 0.0f, D(0.15f)}, kNoTurn, Tone::Own, kNone},
    Eyes(kWolf, B, "Head", {0.0f, H(0.12f), D(0.36f)}, W(0.45f)),
    {kWolf, B, "Snout", "Head", Box, {W(0.35f), H(0.2f), D(0.25f)}, {0.0f, H(-0.08f), D(0.42f)}, {}, kNoTurn, Tone::Dark, kNone},
    {kWolf, B, "Ear", "Head", Cone, {W(0.18f), H(0.3f), W(0.12f)}, {W(0.22f), H(0.3f), D(0.1f)}, {}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Ear"},
    {kWolf, B, "Tail", "", Capsule, {W(0.18f), D(0.5f), W(0.18f)}, {0.0f, H(0.75f), D(-0.5f)}, {0.0f, D(0.22f), 0.0f}, {-120.0f, 0.0f, 0.0f}, Tone::Dark, kNone},
    // The front legs swing as legs, the hind ones as arms.
    {kWolf, B, "Leg_R", "", Capsule, {W(0.2f), H(0.5f), W(0.2f)}, {W(0.3f), H(0.45f), D(0.32f)}, {0.0f, H(-0.22f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},
    {kWolf, B, "Arm_L", "", Capsule, {W(0.2f), H(0.5f), W(0.2f)}, {W(0.3f), H(0.45f), D(-0.32f)}, {0.0f, H(-0.22f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Arm_R"},
    {kWolf, X, "Spike", "", Cone, {0.3f, 0.6f, 0.3f}, {0.0f, H(1.0f), D(0.25f)}, {}, kNoTurn, Tone::Bone, kNone},
    {kWolf, X, "Spike", "", Cone, {0.3f, 0.6f, 0.3f}, {0.0f, H(1.0f), 0.0f}, {}, kNoTurn, Tone::Bone, kNone},
    {kWolf, X, "Spike", "", Cone, {0.3f, 0.6f, 0.3f}, {0.0f, H(1.0f), D(-0.25f)}, {}, kNoTurn, Tone::Bone, kNone},

    // golemling, golem: stacked stone, boulder fists, glowing eyes
    {kGolem, B, "Head", "", Box, {S(0.55f), S(0.45f), S(0.5f)}, {0.0f, H(0.95f), 0.05f}, {0.0f, S(0.225f), 0.0f}, kNoTurn, Tone::Light, kNone},
    Eyes(kGolem, B, "Head", {0.0f, S(0.24f), S(0.26f)}, S(0.36f)),
    {kGolem, B, "Arm_R", "", Capsule, {S(0.35f), S(0.9f), S(0.35f)}, {W(0.62f), H(0.85f), 0.0f}, {0.0f, S(-0.405f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Arm_L"},
    {kGolem, B, "Fist", "Arm_L", Sphere, {S(0.6f), S(0.55f), S(0.6f)}, {0.0f, S(-0.85f), 0.0f}, {}, kNoTurn, Tone::Light, kNone},
    {kGolem, B, "Fist", "Arm_R", Sphere, {S(0.6f), S(0.55f), S(0.6f)}, {0.0f, S(-0.85f), 0.0f}, {}, kNoTurn, Tone::Light, kNone},
    {kGolem, B, "Leg_R", "", Capsule, {0.4f, H(0.3f), 0.4f}, {W(0.25f), H(0.3f), 0.0f}, {0.0f, H(-0.15f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},

    // dragon: a long neck and head, wide wings, a tail
    {kDragon, B, "Neck", "", Capsule, {0.7f, 1.6f, 0.7f}, {0.0f, H(0.7f), D(0.4f)}, {0.0f, 0.7f, 0.0f}, {40.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    {kDragon, B, "Head", "Neck", Box, {0.9f, 0.7f, 1.3f}, {0.0f, 1.5f, 0.0f}, {0.0f, 0.0f, 0.4f}, {-40.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    Eyes(kDragon, B, "Head", {0.0f, 0.25f, 0.7f}, 0.6f),
    {kDragon, B, "Horn", "Head", Cone, {0.2f, 0.6f, 0.2f}, {0.3f, 0.45f, -0.1f}, {}, {-30.0f, 0.0f, -20.0f}, Tone::Bone, kNone, Glow::None, kNone, "Horn"},
    // The wings swing as arms.
    {kDragon, B, "Arm_R", "", Box, {3.2f, 0.12f, 1.8f}, {W(0.45f), H(0.85f), -0.2f}, {1.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 25.0f}, Tone::Dark, kNone, Glow::None, kNone, "Arm_L"},
    {kDragon, B, "Tail", "", Cone, {0.9f, 2.6f, 0.9f}, {0.0f, H(0.4f), D(-0.45f)}, {0.0f, 1.2f, 0.0f}, {-105.0f, 0.0f, 0.0f}, Tone::Own, kNone},
    {kDragon, B, "Leg_R", "", Capsule, {0.6f, 0.9f, 0.6f}, {W(0.3f), 0.9f, 0.0f}, {0.0f, -0.45f, 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},

    // death knight: dark plate, a horned helm, a cape and a great sword
    {kDeathKnight, B, "Head", "", Box, {0.7f, 0.75f, 0.7f}, {0.0f, H(0.85f), 0.0f}, {0.0f, 0.375f, 0.0f}, kNoTurn, Tone::Dark, kNone},
    Eyes(kDeathKnight, B, "Head", {0.0f, 0.45f, 0.36f}, 0.45f),
    {kDeathKnight, B, "Horn", "Head", Cone, {0.2f, 0.7f, 0.2f}, {0.38f, 0.7f, 0.0f}, {}, {0.0f, 0.0f, -40.0f}, Tone::Bone, kNone, Glow::None, kNone, "Horn"},
    {kDeathKnight, B, "Cape", "", Box, {W(1.1f), H(0.75f), 0.08f}, {0.0f, H(0.45f), D(-0.55f)}, {}, {-8.0f, 0.0f, 0.0f}, Tone::Fixed, kCapeRed},
    {kDeathKnight, B, "Arm_R", "", Capsule, {0.45f, 1.4f, 0.45f}, {W(0.62f), H(0.8f), 0.0f}, {0.0f, -0.63f, 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Arm_L"},
    {kDeathKnight, B, "Weapon", "Arm_R", Box, {0.1f, 0.3f, 2.6f}, {0.0f, -1.2f, 1.3f}, {}, kNoTurn, Tone::Steel, kNone, Glow::Fixed, {0.2f, 0.05f, 0.3f, 1.0f}},
    {kDeathKnight, B, "Leg_R", "", Capsule, {0.45f, H(0.3f), 0.45f}, {W(0.25f), H(0.3f), 0.0f}, {0.0f, H(-0.15f), 0.0f}, kNoTurn, Tone::Dark, kNone, Glow::None, kNone, "Leg_L"},
};
// clang-format on

// Which family each kind wears, and the scale of its S numbers.
struct KindLook {
  Family family;
  float scale;
};
const KindLook kNormalLooks[] = {{kPlain, 1.0f},   {kSlime, 1.0f}, {kGoblin, 1.0f}, {kSkeleton, 1.0f}, {kArcher, 1.0f},
                                 {kOrc, 1.0f},     {kMage, 1.0f},  {kWolf, 1.0f},   {kGolem, 1.0f}};
const KindLook kBossLooks[] = {{kPlain, 1.0f}, {kOrc, 1.6f},  {kSkeleton, 1.8f}, {kMage, 1.7f},
                               {kWolf, 1.0f},  {kDragon, 1.0f}, {kGolem, 2.0f},    {kDeathKnight, 1.0f}};

}  // namespace

void DressEnemy(engine::MeshRenderer& look, int kind, bool boss, Vector3 size, Color colour) {
  const KindLook* table = boss ? kBossLooks : kNormalLooks;
  const int count = boss ? static_cast<int>(std::size(kBossLooks)) : static_cast<int>(std::size(kNormalLooks));
  const KindLook k = kind >= 0 && kind < count ? table[kind] : KindLook{kPlain, 1.0f};
  auto len = [&](Len l) {
    switch (l.u) {
      case Unit::W: return l.v * size.x;
      case Unit::H: return l.v * size.y;
      case Unit::D: return l.v * size.z;
      case Unit::S: return l.v * k.scale;
      case Unit::Abs: break;
    }
    return l.v;
  };
  auto vec = [&](const V3& v) { return Vector3{len(v.x), len(v.y), len(v.z)}; };
  auto tone = [&](const PartRow& r) {
    switch (r.tone) {
      case Tone::Own: return colour;
      case Tone::Dark: return Color::Lerp(colour, Color::black, 0.45f);
      case Tone::Light: return Color::Lerp(colour, Color::white, 0.35f);
      case Tone::Bone: return Color{0.92f, 0.9f, 0.8f, 1.0f};
      case Tone::Wood: return Color{0.42f, 0.28f, 0.15f, 1.0f};
      case Tone::Steel: return Color{0.7f, 0.72f, 0.78f, 1.0f};
      case Tone::Gold: return Color{1.0f, 0.8f, 0.2f, 1.0f};
      case Tone::Eye: return boss ? Color{1.0f, 0.2f, 0.1f, 1.0f} : Color{1.0f, 0.95f, 0.3f, 1.0f};
      case Tone::Fixed: break;
    }
    return r.colour;
  };
  auto place = [&](const PartRow& r, const char* name, bool mirrored) {
    engine::MeshPart p;
    p.name = name;
    p.parent = 0;
    if (*r.parent) {
      p.parent = look.FindPart(r.parent);
      if (p.parent < 0) {
        engine::Debug::LogError(std::string("Enemy look: part ") + name + " hangs from " + r.parent +
                                ", which the kind does not have; put on the body");
        p.parent = 0;
      }
    }
    p.primitive = r.shape;
    p.size = vec(r.size);
    p.localPosition = vec(r.at);
    p.offset = vec(r.offset);
    Vector3 turn = r.turn;
    if (mirrored) {
      p.localPosition.x = -p.localPosition.x;
      p.offset.x = -p.offset.x;
      turn.y = -turn.y;
      turn.z = -turn.z;
    }
    p.localRotation = turn == Vector3{} ? engine::Quaternion::Identity() : engine::Quaternion::Euler(turn.x, turn.y, turn.z);
    p.material.color = tone(r);
    if (r.glow == Glow::Own) p.material.emissive = p.material.color;
    if (r.glow == Glow::Fixed) p.material.emissive = r.glowColour;
    look.AddPart(p);
  };
  for (const PartRow& r : kParts) {
    if (r.family != k.family || (r.only == Only::Boss && !boss) || (r.only == Only::Normal && boss)) continue;
    if (r.mirror) place(r, r.mirror, true);
    place(r, r.name, false);
  }
}

}  // namespace battle_templates
