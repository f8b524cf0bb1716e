/*
 * Builds characters' faces, outfits, weapons, costume pieces and pickups out of primitive shapes,
 * adding each as a part of the MeshRenderer the caller passes in. Shapes go through one helper
 * that fills in a part and returns its index, which serves to recolour a part afterwards. Face and
 * outfit parts hang from part indices the caller supplies, so the head and torso must be added
 * first; the other models use parent -1. Nothing is kept between calls: the renderer's part list
 * is the only state, and apart from the pickup builder the functions only append to it.
 */
#include "scenes/templates_battle_gear.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "scenes/templates_battle.h"

namespace battle_templates {
namespace {

using engine::Color;
using engine::MeshPrimitive;
using engine::Quaternion;
using engine::Vector3;
using Shape = MeshPrimitive;

// Callers pass parent -1 for a part that hangs from no other part. Sizes are full extents and turn
// is in degrees, applied as Euler angles. The returned index stays usable while more parts are
// added, which a reference into the part list might not.
int Add(engine::MeshRenderer& r, const std::string& name, int parent, Shape shape, Vector3 size, Vector3 at, Color c,
        Vector3 turn = {}, Vector3 offset = {}, Color glow = Color::black) {
  engine::MeshPart p;
  p.name = name;
  p.parent = parent;
  p.primitive = shape;
  p.size = size;
  p.localPosition = at;
  // A zero turn leaves localRotation at whatever MeshPart starts with.
  if (turn != Vector3{}) p.localRotation = Quaternion::Euler(turn.x, turn.y, turn.z);
  p.offset = offset;
  p.material.color = c;
  p.material.emissive = glow;
  return r.AddPart(p);
}

// t is b's share: Mix(own, black, 0.3f) keeps 70% of own, so a channel of 1.0 becomes 0.7.
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Scales a colour into an emissive value. Alpha is pinned to 1 rather than scaled, and nothing is
// clamped, so f above 1 can push channels past 1.
Color Glow(Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1.0f}; }

constexpr Color kWood{0.45f, 0.3f, 0.16f, 1.0f};
constexpr Color kLeather{0.36f, 0.22f, 0.12f, 1.0f};
constexpr Color kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr Color kSteel{0.72f, 0.74f, 0.8f, 1.0f};

// What each skin adds to the clothes it colours. Skins come three to a rarity, and each rarity
// has the cut its picture shows: tunic, hooded robe, plated coat, cloak, royal dress.
enum Piece : unsigned { kCape = 1, kPads = 2, kHood = 4, kSash = 8, kBelt = 16, kScarf = 32, kCollar = 64, kPlate = 128 };
constexpr int kSkinsPerCut = 3;
// Indexed by cut, with Piece bits ORed into one set: cape, collar and belt make 1 + 64 + 16 = 81.
// The last row has two extra roles in DressOutfits: it gets the gold trim, and it catches skin
// numbers past the table. A row appended here takes over both.
const unsigned kCut[] = {kBelt, kHood | kScarf | kBelt, kPlate | kPads | kBelt, kCape | kCollar | kBelt,
                         kCape | kPads | kCollar | kBelt};

}  // namespace

// Positions are relative to the head part, with +z as the facing side: the eyes sit at z 0.22 and
// the tuft at -0.25.
void DressPlayerFace(engine::MeshRenderer& r, int head) {
  const Color white{0.98f, 0.98f, 0.98f, 1.0f}, pupil{0.12f, 0.18f, 0.32f, 1.0f};
  const Color hair{0.35f, 0.2f, 0.1f, 1.0f}, skin{0.96f, 0.8f, 0.65f, 1.0f};
  // One pass per side. Multiplying x and the roll by side mirrors the part, so the brow rolls +10
  // degrees on the left and -10 on the right.
  for (float side : {-1.0f, 1.0f}) {
    const std::string s = side < 0 ? "_L" : "_R";
    Add(r, "Eye" + s, head, Shape::Sphere, {0.1f, 0.12f, 0.05f}, {0.09f * side, 0.22f, 0.22f}, white);
    // Centred 0.02 in front of the white; at the same centre the smaller pupil would be buried
    // inside it.
    Add(r, "Pupil" + s, head, Shape::Sphere, {0.06f, 0.08f, 0.03f}, {0.09f * side, 0.21f, 0.24f}, pupil);
    Add(r, "Brow" + s, head, Shape::Box, {0.1f, 0.025f, 0.03f}, {0.09f * side, 0.3f, 0.23f}, hair,
        {0.0f, 0.0f, -10.0f * side});
    Add(r, "Ear" + s, head, Shape::Sphere, {0.06f, 0.12f, 0.08f}, {0.25f * side, 0.2f, 0.0f}, skin);
  }
  Add(r, "Nose", head, Shape::Sphere, {0.06f, 0.06f, 0.06f}, {0.0f, 0.16f, 0.25f}, Mix(skin, Color::black, 0.08f));
  Add(r, "Mouth", head, Shape::Box, {0.1f, 0.02f, 0.02f}, {0.0f, 0.08f, 0.23f}, {0.6f, 0.25f, 0.25f, 1.0f});
  // Hair: a cap over the crown, a fringe swept over the brow and a tuft at the back.
  Add(r, "Hair_Cap", head, Shape::Dome, {0.56f, 0.3f, 0.58f}, {0.0f, 0.34f, -0.02f}, hair);
  Add(r, "Fringe", head, Shape::Wedge, {0.44f, 0.12f, 0.14f}, {0.03f, 0.36f, 0.2f}, hair, {-20.0f, 0.0f, 8.0f});
  // A pitch of -150 degrees takes the blade's +y end mostly down and partly back (cosine -0.87,
  // sine -0.5), so the tuft hangs behind the head.
  Add(r, "Tuft", head, Shape::Blade, {0.2f, 0.32f, 0.08f}, {0.0f, 0.32f, -0.25f}, hair, {-150.0f, 0.0f, 0.0f});
  Add(r, "Spike", head, Shape::Blade, {0.14f, 0.22f, 0.06f}, {0.16f, 0.42f, 0.1f}, hair, {-30.0f, 0.0f, -35.0f});
}

// Builds the outfits of skins 0 to skins - 1 up front, so changing skin only needs visibility
// switched. Nothing is cleared first: a second call on the same renderer would add a second set
// under the same names. A count of zero or less adds nothing.
void DressOutfits(engine::MeshRenderer& r, int torso, int head, int skins) {
  const std::vector<Color>& colours = PlayerSkinColours();
  for (int n = 0; n < skins; ++n) {
    // Integer division groups the skins and min() holds the result on the last row: skin 7 gets
    // cut 2, skin 14 gets cut 4, and skin 15 would be 5 but stays at 4.
    const int cut = std::min(n / kSkinsPerCut, static_cast<int>(std::size(kCut)) - 1);
    const unsigned set = kCut[cut];
    // The underscore after the number keeps prefixes apart: "Skin_1_" does not match the parts of
    // skin 10.
    const std::string pre = "Skin_" + std::to_string(n) + "_";
    // Pieces in the skin's own colour, a shade darker than the clothes it tints; the royal
    // dress is trimmed in gold, the others in steel.
    const Color own = n < static_cast<int>(colours.size()) ? colours[static_cast<size_t>(n)] : Color::white;
    // A skin past the end of the colour list has white as its own colour, so its cloth comes out
    // as a 0.7 grey.
    const Color cloth = Mix(own, Color::black, 0.3f);
    const bool royal = cut == static_cast<int>(std::size(kCut)) - 1;
    const Color metal = royal ? kGold : kSteel;
    // Used as the emissive colour of the pads and collar. Gold at 0.25 gives (0.25, 0.2, 0.0625);
    // black adds no glow.
    const Color trim = royal ? Glow(kGold, 0.25f) : Color::black;
    // Marks where this skin's parts begin, so the loop at the end hides these and leaves the body
    // and earlier parts alone. It relies on new parts going to the end of the list.
    const size_t first = r.parts.size();
    if (set & kCape)
      Add(r, pre + "Cape", torso, Shape::Wedge, {0.7f, 0.95f, 0.05f}, {0.0f, 0.5f, -0.27f}, cloth, {180.0f, 0.0f, 0.0f},
          {0.0f, 0.35f, 0.0f});
    if (set & kPads)
      for (float side : {-1.0f, 1.0f})
        Add(r, pre + (side < 0 ? "Pad_L" : "Pad_R"), torso, Shape::Dome, {0.3f, 0.16f, 0.3f}, {0.4f * side, 0.74f, 0.0f},
            metal, {0.0f, 0.0f, -25.0f * side}, {}, trim);
    // The one piece parented to the head instead of the torso, so it follows the head's movement.
    if (set & kHood)
      // Set back from the face, which it frames.
      Add(r, pre + "Hood", head, Shape::Dome, {0.6f, 0.38f, 0.58f}, {0.0f, 0.31f, -0.08f}, cloth, {-12.0f, 0.0f, 0.0f});
    if (set & kSash)
      Add(r, pre + "Sash", torso, Shape::Box, {0.1f, 0.9f, 0.52f}, {0.0f, 0.42f, 0.0f}, Mix(own, Color::white, 0.45f),
          {0.0f, 90.0f, 40.0f});
    if (set & kBelt) {
      Add(r, pre + "Belt", torso, Shape::Cylinder, {0.74f, 0.1f, 0.52f}, {0.0f, 0.08f, 0.0f}, kLeather);
      Add(r, pre + "Buckle", torso, Shape::Box, {0.12f, 0.1f, 0.04f}, {0.0f, 0.08f, 0.26f}, kGold);
    }
    if (set & kScarf)
      Add(r, pre + "Scarf", torso, Shape::Torus, {0.5f, 0.14f, 0.44f}, {0.0f, 0.78f, 0.0f}, kGold);
    if (set & kCollar)
      Add(r, pre + "Collar", torso, Shape::Frustum, {0.56f, 0.16f, 0.44f}, {0.0f, 0.76f, 0.0f}, metal,
          {180.0f, 0.0f, 0.0f}, {}, trim);
    if (set & kPlate)
      Add(r, pre + "Plate", torso, Shape::Dome, {0.6f, 0.2f, 0.5f}, {0.0f, 0.45f, 0.2f}, metal, {-90.0f, 0.0f, 0.0f});
    for (size_t i = first; i < r.parts.size(); ++i) r.parts[i].visible = false;
  }
}

// Adds to the renderer without clearing it. Lengths are given in y and pitched onto z, with the
// grip near the origin.
void DressWeapon(engine::MeshRenderer& r, int kind, const engine::Material& metal) {
  // Overrides a part already added, so the empty colour passed to Add in these calls never shows.
  // Only colour and emissive are taken from metal; its other settings are not carried over.
  auto withMetal = [&](int part) {
    r.parts[static_cast<size_t>(part)].material.color = metal.color;
    r.parts[static_cast<size_t>(part)].material.emissive = metal.emissive;
  };
  const Vector3 forward{90.0f, 0.0f, 0.0f};  // a shape's +y turned to point along +z
  switch (kind) {
    case 1:  // axe: a long haft with a bearded head on one side and a spike on the other
      // 1.05 long and centred at z 0.38, the haft runs from -0.145 to 0.905, leaving a short butt
      // behind the grip and passing through the head at 0.8.
      Add(r, "Haft", -1, Shape::Cylinder, {0.07f, 1.05f, 0.07f}, {0.0f, 0.0f, 0.38f}, kWood, forward);
      withMetal(Add(r, "Head", -1, Shape::Wedge, {0.42f, 0.4f, 0.05f}, {0.0f, 0.2f, 0.8f}, {}, {0.0f, 90.0f, 0.0f}));
      withMetal(Add(r, "Spike", -1, Shape::Cone, {0.08f, 0.2f, 0.08f}, {0.0f, -0.08f, 0.8f}, {}, {180.0f, 0.0f, 0.0f}));
      Add(r, "Wrap", -1, Shape::Cylinder, {0.09f, 0.22f, 0.09f}, {0.0f, 0.0f, 0.05f}, kLeather, forward);
      break;
    case 2:  // spear: a long shaft, a leaf-shaped point and a tassel ring
      Add(r, "Shaft", -1, Shape::Cylinder, {0.06f, 1.7f, 0.06f}, {0.0f, 0.0f, 0.45f}, kWood, forward);
      withMetal(Add(r, "Point", -1, Shape::Blade, {0.16f, 0.46f, 0.05f}, {0.0f, 0.0f, 1.5f}, {}, forward));
      // Covers the joint: the shaft ends at z 0.45 + 0.85 = 1.3, the point starts at 1.5 - 0.23 =
      // 1.27, and the ring spans 1.25 to 1.31.
      Add(r, "Ring", -1, Shape::Cylinder, {0.1f, 0.06f, 0.1f}, {0.0f, 0.0f, 1.28f}, kGold, forward);
      break;
    case 3:  // hammer: a handle and a heavy drum-shaped head
      Add(r, "Handle", -1, Shape::Cylinder, {0.08f, 0.95f, 0.08f}, {0.0f, 0.0f, 0.32f}, kWood, forward);
      withMetal(Add(r, "Head", -1, Shape::Cylinder, {0.3f, 0.5f, 0.3f}, {0.0f, 0.0f, 0.85f}, {}, {0.0f, 0.0f, 90.0f}));
      // The bands are 0.33 across against the head's 0.3, so they stand 0.015 proud of it all
      // round.
      Add(r, "Band_L", -1, Shape::Cylinder, {0.33f, 0.05f, 0.33f}, {0.2f, 0.0f, 0.85f}, kGold, {0.0f, 0.0f, 90.0f});
      Add(r, "Band_R", -1, Shape::Cylinder, {0.33f, 0.05f, 0.33f}, {-0.2f, 0.0f, 0.85f}, kGold, {0.0f, 0.0f, 90.0f});
      break;
    case 4:  // twin blade: a grip between two curved blades
      Add(r, "Grip", -1, Shape::Cylinder, {0.08f, 0.32f, 0.08f}, {}, kLeather, forward);
      withMetal(Add(r, "Blade_F", -1, Shape::Blade, {0.14f, 0.75f, 0.035f}, {0.0f, 0.0f, 0.52f}, {}, {90.0f, 0.0f, 90.0f}));
      // Pitched -90 where the front blade has +90, so its tip points along -z. Both blades start
      // just inside the grip's ends at z 0.16 and -0.16, which leaves no gap.
      withMetal(Add(r, "Blade_B", -1, Shape::Blade, {0.14f, 0.6f, 0.035f}, {0.0f, 0.0f, -0.45f}, {}, {-90.0f, 0.0f, 90.0f}));
      Add(r, "Guard", -1, Shape::Gem, {0.14f, 0.14f, 0.14f}, {0.0f, 0.0f, 0.18f}, kGold);
      break;
    // Kind 0 and every number without a case of its own end up here. The blade starts at z 0.68 -
    // 0.475 = 0.205, exactly where the guard's front face ends.
    default:  // sword: grip, pommel, cross guard, a tapering blade
      Add(r, "Grip", -1, Shape::Cylinder, {0.07f, 0.26f, 0.07f}, {0.0f, 0.0f, 0.02f}, kLeather, forward);
      Add(r, "Pommel", -1, Shape::Sphere, {0.1f, 0.1f, 0.1f}, {0.0f, 0.0f, -0.13f}, kGold);
      Add(r, "Guard", -1, Shape::Box, {0.34f, 0.06f, 0.07f}, {0.0f, 0.0f, 0.17f}, kGold);
      withMetal(Add(r, "Blade", -1, Shape::Blade, {0.13f, 0.95f, 0.035f}, {0.0f, 0.0f, 0.68f}, {}, {90.0f, 0.0f, 90.0f}));
      break;
  }
}

// Any slot other than 0 or 1 builds wings.
void DressCostumePiece(engine::MeshRenderer& r, int slot, int index, Color c) {
  const Color trim = Mix(c, kGold, 0.6f);
  // Four models per slot, picked by remainder: index 1 takes case 1, index 4 takes case 0, and
  // index 5 repeats index 1's model, differing only in the colour passed in.
  const int style = index % 4;
  if (slot == 0) {  // shields: round with a boss, kite, tower, spiked buckler
    const Vector3 face{0.0f, 0.0f, 90.0f};  // a flat round turned to face outward (-x)
    switch (style) {
      case 0:
        Add(r, "Face", -1, Shape::Cylinder, {0.72f, 0.1f, 0.72f}, {}, c, face);
        Add(r, "Rim", -1, Shape::Torus, {0.76f, 0.08f, 0.76f}, {}, trim, face);
        // Details go to negative x because that is the outer side: the face is 0.1 thick and ends
        // at x -0.05, so a boss centred at -0.06 shows in front of it.
        Add(r, "Boss", -1, Shape::Dome, {0.2f, 0.12f, 0.2f}, {-0.06f, 0.0f, 0.0f}, trim, {0.0f, 0.0f, 90.0f});
        break;
      case 1:
        // The 180 pitch points the blade's tip down to make the kite's tail, and the 90 yaw turns
        // its flat side to face along x.
        Add(r, "Face", -1, Shape::Blade, {0.62f, 0.95f, 0.08f}, {0.0f, -0.05f, 0.0f}, c, {180.0f, 90.0f, 0.0f});
        Add(r, "Cross", -1, Shape::Box, {0.04f, 0.6f, 0.08f}, {-0.05f, -0.05f, 0.0f}, trim);
        Add(r, "Bar", -1, Shape::Box, {0.04f, 0.08f, 0.4f}, {-0.05f, 0.08f, 0.0f}, trim);
        break;
      case 2:
        Add(r, "Face", -1, Shape::Box, {0.1f, 0.95f, 0.6f}, {}, c);
        Add(r, "Top", -1, Shape::Box, {0.12f, 0.08f, 0.64f}, {0.0f, 0.46f, 0.0f}, trim);
        Add(r, "Emblem", -1, Shape::Gem, {0.06f, 0.24f, 0.18f}, {-0.07f, 0.05f, 0.0f}, trim, {}, {}, Glow(trim, 0.3f));
        break;
      default:
        Add(r, "Face", -1, Shape::Dome, {0.62f, 0.16f, 0.62f}, {}, c, {0.0f, 0.0f, 90.0f});
        Add(r, "Spike", -1, Shape::Cone, {0.12f, 0.3f, 0.12f}, {-0.16f, 0.0f, 0.0f}, kSteel, {0.0f, 0.0f, 90.0f});
        break;
    }
  } else if (slot == 1) {  // helmets: crested cap, horned, knight's helm with a visor, crown
    switch (style) {
      case 0:
        Add(r, "Cap", -1, Shape::Dome, {0.6f, 0.36f, 0.62f}, {0.0f, 0.02f, 0.0f}, c);
        Add(r, "Crest", -1, Shape::Blade, {0.06f, 0.4f, 0.4f}, {0.0f, 0.24f, -0.04f}, trim, {-20.0f, 0.0f, 0.0f});
        break;
      case 1:
        Add(r, "Cap", -1, Shape::Dome, {0.6f, 0.36f, 0.62f}, {0.0f, 0.02f, 0.0f}, c);
        for (float side : {-1.0f, 1.0f})
          Add(r, side < 0 ? "Horn_L" : "Horn_R", -1, Shape::Cone, {0.1f, 0.38f, 0.1f}, {0.27f * side, 0.12f, 0.0f},
              {0.95f, 0.92f, 0.82f, 1.0f}, {0.0f, 0.0f, -50.0f * side});
        break;
      case 2:
        Add(r, "Cap", -1, Shape::Frustum, {0.62f, 0.48f, 0.62f}, {0.0f, -0.04f, 0.0f}, c, {180.0f, 0.0f, 0.0f});
        Add(r, "Visor", -1, Shape::Box, {0.46f, 0.06f, 0.06f}, {0.0f, 0.1f, 0.255f}, Color{0.1f, 0.1f, 0.12f, 1.0f});
        Add(r, "Plume", -1, Shape::Blade, {0.14f, 0.5f, 0.06f}, {0.0f, 0.3f, -0.1f}, trim, {-35.0f, 0.0f, 0.0f});
        break;
      default:
        // Colours swap roles here: the crown's body takes the gold-leaning trim and the jewel
        // carries the piece's own colour, which the other helmets give to the cap.
        Add(r, "Cap", -1, Shape::Frustum, {0.56f, 0.2f, 0.56f}, {0.0f, 0.1f, 0.0f}, trim, {180.0f, 0.0f, 0.0f});
        Add(r, "Jewel", -1, Shape::Gem, {0.1f, 0.14f, 0.06f}, {0.0f, 0.1f, 0.28f}, c, {}, {}, Glow(c, 0.5f));
        break;
    }
  } else {  // wings: feathered fan, bat, crystal shards, butterfly
    // Both wings come from one set of numbers: x, yaw and roll are multiplied by side, while the
    // offsets run along y and need no mirroring.
    for (float side : {-1.0f, 1.0f}) {
      const std::string s = side < 0 ? "_L" : "_R";
      const Color glow = Glow(c, 0.25f);
      switch (style) {
        case 0:
          // The feathers share one position and fan out from it. For f = 0, 1, 2 the length is
          // 0.9, 0.75, 0.6 and the roll 40, 65, 90 degrees, so the shortest lies level; each is
          // also 15% nearer white than the one before.
          for (int f = 0; f < 3; ++f)
            Add(r, "Feather" + std::to_string(f) + s, -1, Shape::Blade, {0.22f, 0.9f - 0.15f * f, 0.04f},
                {0.12f * side, 0.1f, 0.0f}, Mix(c, Color::white, 0.15f * f), {0.0f, -15.0f * side, -(40.0f + 25.0f * f) * side},
                {0.0f, 0.42f - 0.05f * f, 0.0f}, glow);
          break;
        case 1:
          Add(r, "Wing" + s, -1, Shape::Wedge, {0.6f, 0.9f, 0.03f}, {0.12f * side, 0.1f, 0.0f}, c,
              {0.0f, -20.0f * side, -70.0f * side}, {0.0f, 0.45f, 0.0f}, glow);
          break;
        case 2:
          Add(r, "Shard" + s, -1, Shape::Gem, {0.2f, 0.8f, 0.1f}, {0.3f * side, 0.15f, 0.0f}, c,
              {0.0f, 0.0f, -35.0f * side}, {}, Glow(c, 0.45f));
          Add(r, "Shard2" + s, -1, Shape::Gem, {0.14f, 0.5f, 0.08f}, {0.3f * side, -0.2f, 0.0f}, c,
              {0.0f, 0.0f, -70.0f * side}, {}, Glow(c, 0.45f));
          break;
        default:
          Add(r, "Upper" + s, -1, Shape::Sphere, {0.5f, 0.6f, 0.03f}, {0.3f * side, 0.2f, 0.0f}, c,
              {0.0f, -15.0f * side, -25.0f * side}, {}, glow);
          // Rolls the opposite way to the upper wing, 30 against -25 degrees, so the pair spreads
          // apart.
          Add(r, "Lower" + s, -1, Shape::Sphere, {0.32f, 0.4f, 0.03f}, {0.22f * side, -0.2f, 0.0f},
              Mix(c, Color::white, 0.3f), {0.0f, -15.0f * side, 30.0f * side}, {}, glow);
          break;
      }
    }
  }
}

// Can be called again on the same renderer to change the pickup's kind, since it resets the
// material and parts first. Part indices held from before the call no longer apply.
void DressPickup(engine::MeshRenderer& r, int kind) {
  r.material.color = Color::white;
  r.material.emissive = Color::black;
  r.parts.clear();
  switch (kind) {
    case 0:  // material: a cut crystal on a small gold setting
      Add(r, "Crystal", -1, Shape::Gem, {0.3f, 0.5f, 0.3f}, {0.0f, 0.1f, 0.0f}, {1.0f, 0.82f, 0.3f, 1.0f}, {},
          {}, {0.35f, 0.25f, 0.05f, 1.0f});
      Add(r, "Setting", -1, Shape::Torus, {0.36f, 0.08f, 0.36f}, {0.0f, -0.12f, 0.0f}, kGold);
      break;
    case 1:
    case 2: {  // book: covers, pages and a clasp
      const Color cover = kind == 1 ? Color{0.3f, 0.55f, 0.95f, 1.0f} : Color{0.85f, 0.3f, 0.9f, 1.0f};
      Add(r, "Cover", -1, Shape::Box, {0.45f, 0.12f, 0.35f}, {}, cover);
      // Thinner than the cover, 0.09 against 0.12, so the cover shows above and below. The pages
      // reach x 0.02 + 0.21 = 0.23 against the cover's 0.225, and z 0.18 against 0.175, so their
      // edges show on three sides.
      Add(r, "Pages", -1, Shape::Box, {0.42f, 0.09f, 0.36f}, {0.02f, 0.0f, 0.0f}, {0.96f, 0.93f, 0.84f, 1.0f});
      Add(r, "Clasp", -1, Shape::Gem, {0.08f, 0.1f, 0.06f}, {0.0f, 0.07f, 0.0f}, kGold, {}, {},
          kind == 2 ? Color{0.4f, 0.15f, 0.45f, 1.0f} : Color::black);
      break;
    }
    // Every kind other than 0, 1 and 2 becomes a chest, negative numbers included.
    default:  // chest: a box with a rounded lid, gold bands and a lock
      Add(r, "Base", -1, Shape::Box, {0.9f, 0.45f, 0.6f}, {0.0f, -0.12f, 0.0f}, {0.55f, 0.32f, 0.14f, 1.0f});
      // Rolled 90 degrees, the cylinder's 0.9 length lies along x to match the base's width and
      // its 0.5 becomes the height. Its centre, y 0.1, is almost level with the base's top at
      // 0.105, so the lower half is sunk in the box and only the rounded upper half shows.
      Add(r, "Lid", -1, Shape::Cylinder, {0.5f, 0.9f, 0.6f}, {0.0f, 0.1f, 0.0f}, {0.62f, 0.37f, 0.17f, 1.0f},
          {0.0f, 0.0f, 90.0f});
      for (float x : {-0.3f, 0.3f})
        Add(r, x < 0 ? "Band_L" : "Band_R", -1, Shape::Box, {0.08f, 0.62f, 0.64f}, {x, 0.0f, 0.0f}, kGold);
      // Reaches z 0.34, past the base's front at 0.3 and the bands at 0.32.
      Add(r, "Lock", -1, Shape::Box, {0.14f, 0.16f, 0.06f}, {0.0f, 0.08f, 0.31f}, kGold, {}, {},
          {0.25f, 0.18f, 0.05f, 1.0f});
      break;
  }
}

}  // namespace battle_templates
