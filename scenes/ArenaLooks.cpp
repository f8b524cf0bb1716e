/*
 * Gives each battle arena its look from a table with one row of colours, patterns and shapes per
 * theme. ThemeOf turns an arena index into a theme; the Dress functions then restyle the floor,
 * wall and pillar renderers they are given, and BuildSurroundings adds light, sky, land, scenery
 * and litter under the arena object. Walls, pillars, scenery and litter are built from simple
 * shapes that Put appends to a renderer. Variation comes from Dice, seeded from the theme and, for
 * walls, the length. The order of draws is therefore part of the look: one draw more or less
 * changes the pieces after it.
 */
#include "scenes/ArenaLooks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace battle_arena {
namespace {

using engine::Color;
using engine::MeshPrimitive;
using engine::SurfacePattern;
using engine::Vector3;
using Shape = MeshPrimitive;

// Each style has a case in both DressWall and DressPillar. A new value needs both: without them a
// wall would be a bare box, and a pillar would be left with no parts at all.
enum class WallStyle { Palisade, Battlement, Rocks, Crystals, Spikes, Hedge, Broken };
// PutScenery holds one case per kind and has no default, so a kind without a case would draw
// nothing.
enum class Scenery { Pine, Oak, Cactus, Dune, DeadTree, Mushroom, Tower, Column, Mesa, Stalagmite, Crystal, Palm,
                     LavaRock, Bones, Iceberg, SnowPine, Boulder };
enum class Litter { Tuft, Pebble, Shard, Bone, Flower, Reed };

// The table below fills these fields by position, so a field added or moved here has to be added
// or moved in every row. Neighbouring fields often share a type, and a slip between two colours
// would still compile.
struct ThemeLook {
  const char* name;
  Color ground;
  SurfacePattern groundGrain;
  float grainScale;
  Color outer;
  SurfacePattern outerGrain;
  Color wall;
  SurfacePattern wallGrain;
  WallStyle style;
  Color trim;  // the wall's top pieces and the pillar's caps
  Color skyTop, fog;
  float fogStart, fogEnd;
  Color sun;
  float sunIntensity;
  Color ambient;
  Vector3 sunAngles;
  Scenery nearScenery, farScenery;
  Litter litter;
  Color propA, propB;  // the scenery's two main colours (leaves and wood, stone and moss ...)
  Color horizon;       // the far ring of hills or peaks
};

using G = SurfacePattern;
constexpr Color C(float r, float g, float b) { return {r, g, b, 1.0f}; }

// clang-format off
const std::array<ThemeLook, static_cast<size_t>(Theme::Count)> kThemes{{
    {"forest", C(0.36f, 0.58f, 0.27f), G::Grass, 1.0f, C(0.30f, 0.50f, 0.24f), G::Grass,
     C(0.50f, 0.36f, 0.22f), G::Planks, WallStyle::Palisade, C(0.55f, 0.40f, 0.24f),
     C(0.35f, 0.58f, 0.92f), C(0.72f, 0.84f, 0.92f), 40.0f, 160.0f,
     C(1.0f, 0.96f, 0.86f), 1.05f, C(0.42f, 0.47f, 0.50f), {50.0f, -30.0f, 0.0f},
     Scenery::Oak, Scenery::Pine, Litter::Flower, C(0.24f, 0.50f, 0.20f), C(0.42f, 0.29f, 0.16f), C(0.30f, 0.46f, 0.32f)},
    {"desert", C(0.76f, 0.62f, 0.40f), G::Sand, 1.2f, C(0.78f, 0.63f, 0.42f), G::Sand,
     C(0.78f, 0.60f, 0.40f), G::Bricks, WallStyle::Battlement, C(0.84f, 0.68f, 0.46f),
     C(0.30f, 0.55f, 0.90f), C(0.95f, 0.86f, 0.70f), 50.0f, 200.0f,
     C(1.0f, 0.93f, 0.80f), 1.0f, C(0.46f, 0.43f, 0.42f), {60.0f, -40.0f, 0.0f},
     Scenery::Cactus, Scenery::Dune, Litter::Pebble, C(0.30f, 0.55f, 0.28f), C(0.80f, 0.64f, 0.42f), C(0.85f, 0.68f, 0.46f)},
    {"swamp", C(0.30f, 0.36f, 0.22f), G::Dirt, 1.0f, C(0.20f, 0.30f, 0.26f), G::Water,
     C(0.28f, 0.24f, 0.18f), G::Planks, WallStyle::Palisade, C(0.32f, 0.28f, 0.20f),
     C(0.36f, 0.45f, 0.42f), C(0.45f, 0.52f, 0.45f), 18.0f, 90.0f,
     C(0.85f, 0.90f, 0.75f), 0.85f, C(0.38f, 0.44f, 0.38f), {55.0f, 20.0f, 0.0f},
     Scenery::Mushroom, Scenery::DeadTree, Litter::Reed, C(0.62f, 0.30f, 0.45f), C(0.30f, 0.25f, 0.18f), C(0.24f, 0.32f, 0.26f)},
    {"castle", C(0.56f, 0.55f, 0.55f), G::Stone, 1.6f, C(0.34f, 0.52f, 0.26f), G::Grass,
     C(0.55f, 0.54f, 0.56f), G::Bricks, WallStyle::Battlement, C(0.62f, 0.61f, 0.63f),
     C(0.38f, 0.55f, 0.85f), C(0.70f, 0.76f, 0.85f), 40.0f, 170.0f,
     C(1.0f, 0.95f, 0.88f), 1.05f, C(0.42f, 0.44f, 0.50f), {48.0f, -35.0f, 0.0f},
     Scenery::Tower, Scenery::Pine, Litter::Pebble, C(0.55f, 0.54f, 0.56f), C(0.65f, 0.20f, 0.18f), C(0.38f, 0.48f, 0.42f)},
    {"snow", C(0.90f, 0.93f, 0.98f), G::Snow, 1.0f, C(0.88f, 0.92f, 0.98f), G::Snow,
     C(0.66f, 0.80f, 0.92f), G::Crystal, WallStyle::Crystals, C(0.75f, 0.88f, 0.98f),
     C(0.52f, 0.66f, 0.86f), C(0.84f, 0.88f, 0.94f), 30.0f, 140.0f,
     C(0.95f, 0.97f, 1.0f), 0.95f, C(0.50f, 0.55f, 0.65f), {40.0f, -20.0f, 0.0f},
     Scenery::SnowPine, Scenery::Iceberg, Litter::Shard, C(0.20f, 0.38f, 0.30f), C(0.92f, 0.95f, 1.0f), C(0.80f, 0.86f, 0.95f)},
    {"peaks", C(0.50f, 0.50f, 0.52f), G::Stone, 1.4f, C(0.42f, 0.46f, 0.40f), G::Dirt,
     C(0.46f, 0.46f, 0.50f), G::Stone, WallStyle::Rocks, C(0.52f, 0.52f, 0.56f),
     C(0.30f, 0.34f, 0.42f), C(0.56f, 0.60f, 0.66f), 28.0f, 130.0f,
     C(0.85f, 0.90f, 1.0f), 0.9f, C(0.42f, 0.45f, 0.52f), {55.0f, 30.0f, 0.0f},
     Scenery::Boulder, Scenery::SnowPine, Litter::Pebble, C(0.48f, 0.48f, 0.52f), C(0.92f, 0.95f, 1.0f), C(0.44f, 0.46f, 0.52f)},
    {"cave", C(0.34f, 0.31f, 0.30f), G::Stone, 1.3f, C(0.24f, 0.22f, 0.22f), G::Dirt,
     C(0.32f, 0.30f, 0.30f), G::Stone, WallStyle::Rocks, C(0.38f, 0.35f, 0.34f),
     C(0.06f, 0.06f, 0.08f), C(0.10f, 0.09f, 0.10f), 14.0f, 60.0f,
     C(1.0f, 0.78f, 0.52f), 0.9f, C(0.26f, 0.25f, 0.30f), {70.0f, 10.0f, 0.0f},
     Scenery::Stalagmite, Scenery::Stalagmite, Litter::Bone, C(0.36f, 0.33f, 0.32f), C(0.28f, 0.26f, 0.25f), C(0.15f, 0.14f, 0.15f)},
    {"ruins", C(0.62f, 0.60f, 0.52f), G::Stone, 1.8f, C(0.45f, 0.55f, 0.32f), G::Grass,
     C(0.66f, 0.62f, 0.52f), G::Bricks, WallStyle::Broken, C(0.70f, 0.66f, 0.56f),
     C(0.45f, 0.62f, 0.90f), C(0.85f, 0.84f, 0.78f), 40.0f, 180.0f,
     C(1.0f, 0.95f, 0.84f), 1.1f, C(0.45f, 0.45f, 0.46f), {52.0f, -50.0f, 0.0f},
     Scenery::Column, Scenery::Oak, Litter::Tuft, C(0.68f, 0.64f, 0.54f), C(0.32f, 0.50f, 0.24f), C(0.50f, 0.58f, 0.44f)},
    {"temple", C(0.55f, 0.60f, 0.56f), G::Stone, 1.8f, C(0.14f, 0.42f, 0.48f), G::Water,
     C(0.50f, 0.58f, 0.54f), G::Bricks, WallStyle::Broken, C(0.58f, 0.66f, 0.60f),
     C(0.30f, 0.55f, 0.80f), C(0.62f, 0.78f, 0.80f), 30.0f, 150.0f,
     C(0.95f, 1.0f, 0.95f), 1.0f, C(0.40f, 0.48f, 0.50f), {52.0f, -25.0f, 0.0f},
     Scenery::Column, Scenery::Palm, Litter::Tuft, C(0.60f, 0.68f, 0.62f), C(0.50f, 0.40f, 0.26f), C(0.30f, 0.46f, 0.44f)},
    {"crystal", C(0.30f, 0.24f, 0.40f), G::Stone, 1.4f, C(0.20f, 0.16f, 0.28f), G::Crystal,
     C(0.34f, 0.26f, 0.46f), G::Stone, WallStyle::Crystals, C(0.62f, 0.42f, 0.95f),
     C(0.08f, 0.05f, 0.14f), C(0.16f, 0.10f, 0.24f), 16.0f, 70.0f,
     C(0.80f, 0.70f, 1.0f), 0.9f, C(0.32f, 0.26f, 0.42f), {65.0f, 0.0f, 0.0f},
     Scenery::Crystal, Scenery::Stalagmite, Litter::Shard, C(0.55f, 0.35f, 0.95f), C(0.28f, 0.22f, 0.36f), C(0.14f, 0.10f, 0.20f)},
    {"volcano", C(0.24f, 0.18f, 0.16f), G::Lava, 1.6f, C(0.28f, 0.12f, 0.08f), G::Lava,
     C(0.22f, 0.16f, 0.15f), G::Stone, WallStyle::Rocks, C(0.28f, 0.20f, 0.18f),
     C(0.20f, 0.06f, 0.04f), C(0.45f, 0.18f, 0.10f), 22.0f, 110.0f,
     C(1.0f, 0.62f, 0.40f), 1.0f, C(0.40f, 0.24f, 0.22f), {60.0f, 40.0f, 0.0f},
     Scenery::LavaRock, Scenery::Mesa, Litter::Pebble, C(0.20f, 0.14f, 0.12f), C(0.15f, 0.10f, 0.09f), C(0.18f, 0.10f, 0.08f)},
    {"graveyard", C(0.24f, 0.22f, 0.26f), G::Stone, 1.4f, C(0.20f, 0.18f, 0.20f), G::Dirt,
     C(0.26f, 0.16f, 0.22f), G::Bricks, WallStyle::Spikes, C(0.86f, 0.82f, 0.72f),
     C(0.10f, 0.02f, 0.06f), C(0.28f, 0.10f, 0.16f), 18.0f, 90.0f,
     C(0.95f, 0.60f, 0.70f), 0.9f, C(0.34f, 0.22f, 0.32f), {62.0f, -15.0f, 0.0f},
     Scenery::Bones, Scenery::DeadTree, Litter::Bone, C(0.86f, 0.82f, 0.72f), C(0.20f, 0.12f, 0.18f), C(0.14f, 0.08f, 0.12f)},
    {"citadel", C(0.30f, 0.28f, 0.34f), G::Stone, 1.6f, C(0.16f, 0.14f, 0.18f), G::Dirt,
     C(0.28f, 0.26f, 0.32f), G::Bricks, WallStyle::Battlement, C(0.34f, 0.32f, 0.38f),
     C(0.06f, 0.06f, 0.16f), C(0.20f, 0.18f, 0.28f), 22.0f, 110.0f,
     C(0.70f, 0.72f, 1.0f), 0.8f, C(0.30f, 0.28f, 0.40f), {58.0f, -40.0f, 0.0f},
     Scenery::Tower, Scenery::DeadTree, Litter::Pebble, C(0.30f, 0.28f, 0.34f), C(0.40f, 0.10f, 0.16f), C(0.12f, 0.10f, 0.16f)},
}};
// clang-format on

// By the chapter names: forest, swamp, ruins, frozen valley, desert, sunken temple, mines,
// storm peaks, graveyard, crystal caverns, volcanic rift, shadow citadel, sky garden, abyssal
// depths, dragon's lair; then the boss raid's keep, the golem's cave, the death knight's hall.
constexpr std::array<Theme, 18> kArenaThemes{
    Theme::Forest,    Theme::Swamp,   Theme::Ruins,   Theme::Snow, Theme::Desert,  Theme::Temple,
    Theme::Cave,      Theme::Peaks,   Theme::Graveyard, Theme::Crystal, Theme::Volcano, Theme::Citadel,
    Theme::Forest,    Theme::Cave,    Theme::Volcano, Theme::Castle, Theme::Cave,   Theme::Citadel};

// The enum value is the row number, so the rows of kThemes must stand in the order of Theme. A
// value outside the table, such as Theme::Count, gets row 0, the forest.
const ThemeLook& Look(Theme t) {
  const size_t i = static_cast<size_t>(t);
  return kThemes[i < kThemes.size() ? i : 0];
}

// A small fixed sequence, so every visit to an arena shows the same scenery.
struct Dice {
  // The whole state of the sequence: equal seeds give equal scenery. Functions take a Dice by
  // reference so that their draws move the caller's sequence on.
  uint32_t s;
  float next() {
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on.
    s = s * 1664525u + 1013904223u;
    // Drops the low 8 bits, which vary least in this kind of generator, and keeps 24. A float
    // holds 24 bits exactly, so dividing by 2^24 gives 0 up to just under 1 and does not round up
    // to 1.
    return static_cast<float>((s >> 8) & 0xFFFFFF) / 16777216.0f;
  }
  // Linear between a and b: range(0.8f, 1.2f) gives about 1.0 when next returns 0.5.
  float range(float a, float b) { return a + (b - a) * next(); }
};

// Nothing is clamped: a factor above 1 can push a channel past 1, as 0.95 times 1.1 gives 1.045.
// Alpha is kept.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Appends one shape to the renderer. Callers give the centre, so a trunk 1.6 high goes to y 0.8 to
// stand on the ground. The name is numbered by the parts already there, Part_0, Part_1 and so on,
// and starts again at 0 once the parts are cleared.
void Put(engine::MeshRenderer& r, Shape shape, Vector3 size, Vector3 at, Color c, Vector3 turn = {},
         SurfacePattern grain = SurfacePattern::None, float grainScale = 1.0f, Color glow = Color::black) {
  engine::MeshPart p;
  p.name = "Part_" + std::to_string(r.parts.size());
  p.primitive = shape;
  p.size = size;
  p.localPosition = at;
  if (turn != Vector3{}) p.localRotation = engine::Quaternion::Euler(turn.x, turn.y, turn.z);
  p.material.color = c;
  p.material.emissive = glow;
  p.material.pattern = grain;
  p.material.patternScale = grainScale;
  r.AddPart(p);
}

// One piece of scenery standing on the ground at (x, z), s its scale.
void PutScenery(engine::MeshRenderer& r, Scenery kind, const ThemeLook& t, float x, float z, float s, Dice& d) {
  // These three draws are made for every kind, even one that ignores b or yaw. Moving them into
  // the cases that need them would shift the sequence and rearrange the pieces that follow.
  const Color a = Shade(t.propA, d.range(0.85f, 1.12f)), b = Shade(t.propB, d.range(0.85f, 1.1f));
  const float yaw = d.range(0.0f, 360.0f);
  switch (kind) {
    case Scenery::Pine:
    case Scenery::SnowPine:
      Put(r, Shape::Cylinder, {0.5f * s, 1.6f * s, 0.5f * s}, {x, 0.8f * s, z}, Color{0.38f, 0.26f, 0.16f, 1});
      // Three cones narrow upwards and overlap: at scale 1 the widths are 3.2, 2.4 and 1.6 at
      // heights 2.0, 3.3 and 4.6, each a little lighter than the one below. Snow pines get a white
      // cap on each.
      for (int i = 0; i < 3; ++i) {
        const float w = (3.2f - i * 0.8f) * s, y = (2.0f + i * 1.3f) * s;
        Put(r, Shape::Cone, {w, 2.2f * s, w}, {x, y, z}, Shade(a, 1.0f + 0.08f * i));
        if (kind == Scenery::SnowPine)
          Put(r, Shape::Cone, {w * 0.55f, 0.9f * s, w * 0.55f}, {x, y + 0.7f * s, z}, Color{0.95f, 0.97f, 1.0f, 1});
      }
      break;
    case Scenery::Oak:
      Put(r, Shape::Frustum, {0.8f * s, 2.2f * s, 0.8f * s}, {x, 1.1f * s, z}, b);
      Put(r, Shape::Sphere, {3.2f * s, 2.6f * s, 3.2f * s}, {x, 3.2f * s, z}, a);
      Put(r, Shape::Sphere, {2.0f * s, 1.8f * s, 2.0f * s}, {x + 1.1f * s, 2.7f * s, z + 0.4f * s}, Shade(a, 0.9f));
      Put(r, Shape::Sphere, {1.8f * s, 1.6f * s, 1.8f * s}, {x - 0.9f * s, 3.0f * s, z - 0.6f * s}, Shade(a, 1.1f));
      break;
    case Scenery::Cactus:
      Put(r, Shape::Cylinder, {0.6f * s, 2.6f * s, 0.6f * s}, {x, 1.3f * s, z}, a);
      // The arm-thick trunk ends at 2.6, so a cap 0.3 high centred at 2.75 sits right on it.
      Put(r, Shape::Dome, {0.6f * s, 0.3f * s, 0.6f * s}, {x, 2.75f * s, z}, a);
      Put(r, Shape::Cylinder, {0.4f * s, 1.0f * s, 0.4f * s}, {x + 0.55f * s, 1.8f * s, z}, Shade(a, 0.95f));
      Put(r, Shape::Cylinder, {0.7f * s, 0.3f * s, 0.3f * s}, {x + 0.35f * s, 1.3f * s, z}, Shade(a, 0.95f));
      break;
    case Scenery::Dune:
      Put(r, Shape::Dome, {14.0f * s, 3.0f * s, 8.0f * s}, {x, 1.5f * s, z}, b, {0.0f, yaw, 0.0f}, G::Sand, 1.2f);
      break;
    case Scenery::DeadTree:
      Put(r, Shape::Frustum, {0.7f * s, 3.2f * s, 0.7f * s}, {x, 1.6f * s, z}, b);
      Put(r, Shape::Cylinder, {0.22f * s, 1.8f * s, 0.22f * s}, {x + 0.5f * s, 3.2f * s, z}, b, {0.0f, yaw, -40.0f});
      Put(r, Shape::Cylinder, {0.2f * s, 1.5f * s, 0.2f * s}, {x - 0.4f * s, 2.8f * s, z}, b, {0.0f, yaw, 45.0f});
      break;
    case Scenery::Mushroom:
      Put(r, Shape::Cylinder, {0.45f * s, 1.4f * s, 0.45f * s}, {x, 0.7f * s, z}, Color{0.9f, 0.86f, 0.76f, 1});
      Put(r, Shape::Dome, {2.0f * s, 0.9f * s, 2.0f * s}, {x, 1.8f * s, z}, a, {}, G::None, 1.0f, Shade(a, 0.25f));
      break;
    case Scenery::Tower:
      // Takes the theme's wall and trim colours, so towers match the arena's own walls; the roof
      // has the second prop colour.
      Put(r, Shape::Cylinder, {3.0f * s, 7.0f * s, 3.0f * s}, {x, 3.5f * s, z}, t.wall, {}, G::Bricks, 0.8f);
      Put(r, Shape::Cylinder, {3.4f * s, 0.5f * s, 3.4f * s}, {x, 7.2f * s, z}, t.trim);
      Put(r, Shape::Cone, {3.6f * s, 3.0f * s, 3.6f * s}, {x, 9.0f * s, z}, b);
      break;
    case Scenery::Column:
      Put(r, Shape::Box, {1.4f * s, 0.4f * s, 1.4f * s}, {x, 0.2f * s, z}, a);
      Put(r, Shape::Cylinder, {1.0f * s, d.range(1.5f, 4.0f) * s, 1.0f * s}, {x, 2.0f * s, z}, a, {}, G::Stone, 0.6f);
      break;
    case Scenery::Mesa:
      Put(r, Shape::Frustum, {16.0f * s, 9.0f * s, 12.0f * s}, {x, 4.5f * s, z}, b, {0.0f, yaw, 0.0f}, G::Stone, 2.5f);
      break;
    case Scenery::Stalagmite:
      Put(r, Shape::Cone, {1.4f * s, 4.0f * s, 1.4f * s}, {x, 2.0f * s, z}, a, {}, G::Stone, 0.7f);
      Put(r, Shape::Cone, {0.8f * s, 2.2f * s, 0.8f * s}, {x + 0.9f * s, 1.1f * s, z + 0.3f * s}, b);
      break;
    case Scenery::Crystal:
      for (int i = 0; i < 3; ++i) {
        // Heights are 2.6, 2.0 and 1.4 at scale 1. The outer two stand 0.6 to either side and lean
        // 18 degrees opposite ways, the middle one stands upright. Centring at 0.4 of the height
        // instead of half sinks the foot into the ground.
        const float h = (2.6f - i * 0.6f) * s;
        Put(r, Shape::Gem, {0.9f * s, h, 0.9f * s}, {x + (i - 1) * 0.6f * s, h * 0.4f, z + (i % 2) * 0.5f * s}, a,
            {0.0f, yaw, (i - 1) * 18.0f}, G::None, 1.0f, Shade(a, 0.45f));
      }
      break;
    case Scenery::Palm:
      Put(r, Shape::Frustum, {0.6f * s, 4.5f * s, 0.6f * s}, {x, 2.25f * s, z}, b, {0.0f, 0.0f, 6.0f});
      // Five leaves 72 degrees apart make the full circle, turned as a whole by yaw.
      for (int i = 0; i < 5; ++i)
        Put(r, Shape::Blade, {1.1f * s, 3.2f * s, 0.12f * s}, {x, 4.5f * s, z}, a, {0.0f, yaw + i * 72.0f, 110.0f});
      break;
    case Scenery::LavaRock:
      Put(r, Shape::Gem, {2.4f * s, 2.0f * s, 2.0f * s}, {x, 0.6f * s, z}, a, {0.0f, yaw, 0.0f}, G::Lava, 0.8f);
      break;
    case Scenery::Bones:
      Put(r, Shape::Cone, {0.5f * s, 3.5f * s, 0.5f * s}, {x, 1.5f * s, z}, a, {0.0f, yaw, 20.0f});
      Put(r, Shape::Cone, {0.5f * s, 3.0f * s, 0.5f * s}, {x + 0.8f * s, 1.3f * s, z}, a, {0.0f, yaw, -25.0f});
      Put(r, Shape::Sphere, {1.0f * s, 0.9f * s, 1.1f * s}, {x, 0.45f * s, z + 0.6f * s}, a);
      break;
    case Scenery::Iceberg:
      // Nine high but centred at 2.5, so about 2 units lie below the ground and the berg looks set
      // into it.
      Put(r, Shape::Gem, {6.0f * s, 9.0f * s, 5.0f * s}, {x, 2.5f * s, z}, b, {0.0f, yaw, 0.0f}, G::Crystal, 2.0f);
      break;
    case Scenery::Boulder:
      Put(r, Shape::Sphere, {2.6f * s, 1.8f * s, 2.2f * s}, {x, 0.6f * s, z}, a, {0.0f, yaw, 0.0f}, G::Stone, 0.8f);
      Put(r, Shape::Sphere, {1.2f * s, 0.9f * s, 1.0f * s}, {x + 1.4f * s, 0.3f * s, z}, b, {}, G::Stone, 0.8f);
      break;
  }
}

// Litter has fixed sizes and no scale. As in PutScenery, yaw is drawn for every kind, used or not.
void PutLitter(engine::MeshRenderer& r, Litter kind, const ThemeLook& t, float x, float z, Dice& d) {
  const float yaw = d.range(0.0f, 360.0f);
  switch (kind) {
    case Litter::Tuft:
    case Litter::Flower:
      for (int i = 0; i < 3; ++i)
        Put(r, Shape::Cone, {0.12f, 0.45f, 0.12f}, {x + (i - 1) * 0.12f, 0.2f, z + (i % 2) * 0.1f},
            Shade(t.ground, 0.8f), {0.0f, 0.0f, (i - 1) * 20.0f});
      // The flower is a tuft with a head on top. Its colour costs one more draw, giving yellow or
      // pink with about equal chance.
      if (kind == Litter::Flower)
        Put(r, Shape::Sphere, {0.16f, 0.12f, 0.16f}, {x, 0.45f, z},
            d.next() < 0.5f ? Color{1.0f, 0.9f, 0.3f, 1} : Color{0.95f, 0.45f, 0.6f, 1});
      break;
    case Litter::Pebble:
      Put(r, Shape::Sphere, {0.5f, 0.25f, 0.4f}, {x, 0.05f, z}, Shade(t.wall, d.range(0.8f, 1.1f)), {0.0f, yaw, 0.0f});
      break;
    case Litter::Shard:
      Put(r, Shape::Gem, {0.3f, 0.7f, 0.3f}, {x, 0.25f, z}, t.trim, {0.0f, yaw, 15.0f}, G::None, 1.0f,
          Shade(t.trim, 0.3f));
      break;
    case Litter::Bone:
      Put(r, Shape::Cylinder, {0.08f, 0.6f, 0.08f}, {x, 0.05f, z}, Color{0.88f, 0.85f, 0.76f, 1}, {90.0f, yaw, 0.0f});
      break;
    case Litter::Reed:
      // All three stalks are centred at 0.45 while their heights are 0.9, 1.1 and 1.3, so the tops
      // end at 0.9, 1.0 and 1.1 and the longer ones reach below the floor.
      for (int i = 0; i < 3; ++i)
        Put(r, Shape::Cylinder, {0.06f, 0.9f + 0.2f * i, 0.06f}, {x + i * 0.1f, 0.45f, z}, Color{0.45f, 0.5f, 0.28f, 1},
            {0.0f, 0.0f, (i - 1) * 8.0f});
      break;
  }
}

}  // namespace

// Indexes 0 to 17 are valid; both bounds are tested before the array is read. 17 gives Citadel,
// while -1 and 18 give Forest.
Theme ThemeOf(int arenaIndex) {
  return arenaIndex >= 0 && arenaIndex < static_cast<int>(kArenaThemes.size()) ? kArenaThemes[arenaIndex]
                                                                                : Theme::Forest;
}

// The view points at a string literal, so it stays valid for the whole run. An unknown theme reads
// "forest".
std::string_view ThemeName(Theme theme) { return Look(theme).name; }

// Several arenas can share a theme, and the lowest index wins: Cave stands at 6, 13 and 16 and
// gives 6. A value that no arena uses gives -1, which callers must test before indexing.
int FirstArenaOf(Theme theme) {
  for (size_t i = 0; i < kArenaThemes.size(); ++i)
    if (kArenaThemes[i] == theme) return static_cast<int>(i);
  return -1;
}

// Changes three material fields and leaves the floor's shape, size and parts alone, unlike the
// wall and pillar functions, which start afresh.
void DressGround(engine::MeshRenderer& floor, Theme theme) {
  const ThemeLook& t = Look(theme);
  floor.material.color = t.ground;
  floor.material.pattern = t.groundGrain;
  floor.material.patternScale = t.grainScale;
}

// size is the full extent and the origin is the wall's centre, so its top is at half the height.
// Material and parts are reset first, so dressing a wall again replaces the old look instead of
// piling parts onto it.
void DressWall(engine::MeshRenderer& wall, Theme theme, Vector3 size) {
  const ThemeLook& t = Look(theme);
  wall.material = engine::Material{};
  wall.parts.clear();
  Put(wall, Shape::Box, size, {}, t.wall, {}, t.wallGrain, t.wallGrain == G::Bricks ? 0.6f : 1.2f);
  // Pieces along the wall's long side, on its top.
  const bool alongX = size.x >= size.z;
  const float length = alongX ? size.x : size.z, thick = alongX ? size.z : size.x;
  const float top = size.y * 0.5f;
  // The length in hundredths plus the theme makes the seed: a 40 long wall of theme 1 starts at
  // 4007. Walls of equal length and theme therefore get the same top.
  Dice d{static_cast<uint32_t>(length * 100.0f) + static_cast<uint32_t>(theme) * 7u};
  auto at = [&](float along, float y) { return alongX ? Vector3{along, y, 0.0f} : Vector3{0.0f, y, along}; };
  // Palisade posts are 0.85 wide, so a 0.9 step leaves narrow gaps between them; the other styles
  // space their pieces 2.0 apart.
  const float step = t.style == WallStyle::Palisade ? 0.9f : 2.0f;
  // Starts half a step in, so the pieces stand centred on the wall: length 10 with step 2 gives
  // -4, -2, 0, 2 and 4.
  for (float s = -length * 0.5f + step * 0.5f; s < length * 0.5f; s += step) {
    switch (t.style) {
      case WallStyle::Palisade:
        // Being 0.4 taller than the wall and raised by 0.2, the post is flush with the wall's foot
        // and ends 0.4 above its top. The 0.8 high point centred at top + 0.8 starts exactly
        // there.
        Put(wall, Shape::Cylinder, {0.85f, size.y + 0.4f, 0.85f}, at(s, 0.2f), Shade(t.trim, d.range(0.85f, 1.1f)), {},
            G::Planks, 0.5f);
        Put(wall, Shape::Cone, {0.85f, 0.8f, 0.85f}, at(s, top + 0.8f), Shade(t.trim, 0.9f));
        break;
      case WallStyle::Battlement:
        // Blocks 1.0 long at a 2.0 step leave gaps as long as the blocks. Across the wall they
        // stick out 0.1 on each side.
        Put(wall, Shape::Box, {alongX ? 1.0f : thick + 0.2f, 0.7f, alongX ? thick + 0.2f : 1.0f}, at(s, top + 0.35f),
            t.trim, {}, G::Bricks, 0.6f);
        break;
      case WallStyle::Broken:
        // About three places in five get a block. The height is drawn only for those, so this test
        // also steers the later draws.
        if (d.next() < 0.6f)
          Put(wall, Shape::Box, {alongX ? 1.0f : thick, d.range(0.3f, 1.0f), alongX ? thick : 1.0f}, at(s, top + 0.3f),
              t.trim, {}, G::Bricks, 0.6f);
        break;
      case WallStyle::Rocks:
        // At least as wide as the step and thicker than the wall, the rocks bulge over its sides
        // and hide the straight upper edge.
        Put(wall, Shape::Sphere, {d.range(2.0f, 2.8f), d.range(1.4f, 2.4f), thick + d.range(0.6f, 1.4f)},
            at(s + d.range(-0.3f, 0.3f), top - 0.1f), Shade(t.trim, d.range(0.8f, 1.1f)), {0.0f, d.range(0, 90), 0.0f},
            G::Stone, 0.9f);
        break;
      case WallStyle::Crystals:
        Put(wall, Shape::Gem, {1.0f, d.range(1.4f, 2.6f), 1.0f}, at(s, top + 0.4f), t.trim,
            {0.0f, d.range(0, 90), d.range(-15.0f, 15.0f)}, G::None, 1.0f, Shade(t.trim, 0.35f));
        break;
      case WallStyle::Spikes:
        // The lean is about the wall's long axis, so spikes tip to the wall's front or back and
        // not towards their neighbours.
        Put(wall, Shape::Cone, {0.45f, 1.4f, 0.45f}, at(s, top + 0.7f), t.trim, {alongX ? d.range(-15, 15) : 0.0f, 0.0f,
                                                                                 alongX ? 0.0f : d.range(-15, 15)});
        Put(wall, Shape::Cone, {0.35f, 1.0f, 0.35f}, at(s + 1.0f, top + 0.5f), Shade(t.trim, 0.9f));
        break;
      case WallStyle::Hedge:
        Put(wall, Shape::Sphere, {2.2f, 1.4f, thick + 0.6f}, at(s, top), t.trim);
        break;
    }
  }
}

// Width comes from size.x alone and size.z is ignored, so a pillar is taken as square. No Dice is
// used: pillars of equal size and theme look the same.
void DressPillar(engine::MeshRenderer& pillar, Theme theme, Vector3 size) {
  const ThemeLook& t = Look(theme);
  pillar.material = engine::Material{};
  pillar.parts.clear();
  const float h = size.y, w = size.x;
  switch (t.style) {
    case WallStyle::Palisade:  // a great stump with a lantern of moss
      Put(pillar, Shape::Frustum, {w * 1.3f, h, w * 1.3f}, {}, t.trim, {}, G::Planks, 0.4f);
      Put(pillar, Shape::Dome, {w * 1.0f, 0.5f, w * 1.0f}, {0.0f, h * 0.5f + 0.2f, 0.0f}, t.propA);
      break;
    case WallStyle::Battlement:
    case WallStyle::Broken:  // a column with a base and a capital
      Put(pillar, Shape::Box, {w * 1.25f, 0.4f, w * 1.25f}, {0.0f, -h * 0.5f + 0.2f, 0.0f}, t.trim);
      // The shaft gives up 0.4 at each end for the base and capital: with h 4 it runs from -1.6 to
      // 1.6 and the slabs fill the rest up to -2 and 2.
      Put(pillar, Shape::Cylinder, {w, h - 0.8f, w}, {}, t.wall, {}, G::Stone, 0.5f);
      Put(pillar, Shape::Box, {w * 1.25f, 0.4f, w * 1.25f}, {0.0f, h * 0.5f - 0.2f, 0.0f}, t.trim);
      break;
    case WallStyle::Rocks:  // a stack of boulders
      // The lower boulder reaches up to 0.025 h and the upper one starts at -0.025 h, so they
      // overlap slightly and show no gap.
      Put(pillar, Shape::Sphere, {w * 1.5f, h * 0.55f, w * 1.4f}, {0.0f, -h * 0.25f, 0.0f}, t.trim, {}, G::Stone, 0.7f);
      Put(pillar, Shape::Sphere, {w * 1.2f, h * 0.45f, w * 1.1f}, {0.1f, h * 0.2f, 0.0f}, Shade(t.trim, 0.9f),
          {0.0f, 40.0f, 0.0f}, G::Stone, 0.7f);
      break;
    case WallStyle::Crystals:
      Put(pillar, Shape::Gem, {w * 1.1f, h * 1.3f, w * 1.1f}, {0.0f, 0.2f, 0.0f}, t.trim, {}, G::None, 1.0f,
          Shade(t.trim, 0.4f));
      Put(pillar, Shape::Gem, {w * 0.6f, h * 0.7f, w * 0.6f}, {w * 0.6f, -h * 0.2f, 0.0f}, t.trim, {0.0f, 0.0f, -20.0f},
          G::None, 1.0f, Shade(t.trim, 0.3f));
      break;
    case WallStyle::Spikes:
    case WallStyle::Hedge:  // an obelisk with a glowing eye
      Put(pillar, Shape::Frustum, {w * 1.2f, h, w * 1.2f}, {}, t.wall, {}, G::Bricks, 0.5f);
      Put(pillar, Shape::Gem, {w * 0.5f, 0.9f, w * 0.5f}, {0.0f, h * 0.5f + 0.5f, 0.0f}, t.trim, {}, G::None, 1.0f,
          Color{0.6f, 0.1f, 0.2f, 1.0f});
      break;
  }
}

// half is the distance from the middle to the arena's edge. Each call creates a new set of objects
// and removes none, so it is meant to run once per arena object.
void BuildSurroundings(engine::GameObject* arena, Theme theme, float half) {
  const ThemeLook& t = Look(theme);
  // The sun with the theme's light and haze.
  engine::GameObject* sun = engine::GameObject::Create("Sun", arena);
  auto* light = sun->AddComponent<engine::Light>();
  light->color = t.sun;
  light->intensity = t.sunIntensity;
  light->ambient = t.ambient;
  light->fogColor = t.fog;
  light->fogStart = t.fogStart;
  light->fogEnd = t.fogEnd;
  sun->transform().SetEulerAngles(t.sunAngles);

  // The sky: a dome seen from inside (mirrored, so its inner faces face the eye).
  engine::GameObject* sky = engine::GameObject::Create("Sky", arena);
  auto* skyLook = sky->AddComponent<engine::MeshRenderer>();
  skyLook->primitive = Shape::Sphere;
  skyLook->size = {-700.0f, 700.0f, 700.0f};
  skyLook->material.color = t.skyTop;
  // Unlit keeps the theme's sun from shading one side of the dome.
  skyLook->material.unlit = true;
  skyLook->material.pattern = G::Sky;

  // The land beyond the walls.
  engine::GameObject* land = engine::GameObject::Create("Land", arena);
  // Slightly below y 0, the level on which scenery and litter stand, so the land does not share a
  // plane with a floor there and flicker against it.
  land->transform().SetPosition({0.0f, -0.03f, 0.0f});
  auto* landLook = land->AddComponent<engine::MeshRenderer>();
  landLook->primitive = Shape::Plane;
  landLook->size = {600.0f, 1.0f, 600.0f};
  landLook->material.color = t.outer;
  landLook->material.pattern = t.outerGrain;
  landLook->material.patternScale = t.grainScale * 1.5f;

  // Scenery in two rings: near pieces just past the walls, larger ones further out, then a
  // horizon of hills that the haze softens.
  engine::GameObject* scenery = engine::GameObject::Create("Scenery", arena);
  auto* look = scenery->AddComponent<engine::MeshRenderer>();
  // The seed depends on the theme alone, so arenas of different size with one theme get the same
  // arrangement, with the first two rings moved out by half. The litter below goes on with the
  // same sequence.
  Dice d{1234u + static_cast<uint32_t>(theme) * 977u};
  for (int i = 0; i < 28; ++i) {
    // Each piece gets one of 28 equal slots of the circle and strays up to 0.3 of a slot.
    // Neighbours thus stay at least 0.4 of a slot, about 5 degrees, apart, and the ring has no
    // large holes.
    const float a = (i + d.range(-0.3f, 0.3f)) / 28.0f * 2.0f * engine::Mathf::PI;
    const float r = half + d.range(4.5f, 9.0f);
    PutScenery(*look, t.nearScenery, t, std::cos(a) * r, std::sin(a) * r, d.range(0.8f, 1.2f), d);
  }
  for (int i = 0; i < 18; ++i) {
    const float a = (i + d.range(-0.4f, 0.4f)) / 18.0f * 2.0f * engine::Mathf::PI;
    const float r = half + d.range(14.0f, 30.0f);
    PutScenery(*look, t.farScenery, t, std::cos(a) * r, std::sin(a) * r, d.range(1.2f, 1.8f), d);
  }
  for (int i = 0; i < 14; ++i) {
    const float a = (i + d.range(-0.3f, 0.3f)) / 14.0f * 2.0f * engine::Mathf::PI;
    // Measured from the middle without half, so the horizon stays equally far in every arena.
    const float r = d.range(120.0f, 160.0f);
    const float w = d.range(50.0f, 80.0f);
    // With heights of 25 to 45 centred at 8, the foot lies 4.5 to 14.5 below the ground and the
    // peaks reach 20.5 to 30.5.
    Put(*look, Shape::Cone, {w, d.range(25.0f, 45.0f), w * 0.8f}, {std::cos(a) * r, 8.0f, std::sin(a) * r}, t.horizon,
        {0.0f, d.range(0, 90), 0.0f}, G::Stone, 6.0f);
  }

  // Small things lying on the floor, clear of the middle where the player starts.
  engine::GameObject* litter = engine::GameObject::Create("Litter", arena);
  auto* bits = litter->AddComponent<engine::MeshRenderer>();
  for (int i = 0; i < 40; ++i) {
    // Keeps litter 1.5 away from the edge: a half of 20 gives -18.5 to 18.5. half has to exceed
    // 1.5 for the range to make sense.
    const float x = d.range(-half + 1.5f, half - 1.5f), z = d.range(-half + 1.5f, half - 1.5f);
    // Skips a 6 by 6 square; both distances must be small, so x 2 with z 10 is kept. A skipped
    // piece is not drawn again, so 40 is the upper limit and not the exact count.
    if (std::fabs(x) < 3.0f && std::fabs(z) < 3.0f) continue;
    PutLitter(*bits, t.litter, t, x, z, d);
  }
}

}  // namespace battle_arena
