// Battle templates, everything that is not a fighter: hit boxes of both sides, the player's
// skills, procs, ultimate and block counter, slashes, effects, floating numbers, the
// condition effect set and the pickups.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/AbnormalStatAttack.h"
#include "battle/BulletShot.h"
#include "battle/BulletStatus.h"
#include "battle/Des_Second.h"
#include "battle/EFFECT_GAME.h"
#include "battle/Ef_Play_ingame.h"
#include "battle/Img_Text.h"
#include "battle/IngameEffectManager.h"
#include "battle/Item_AddForce.h"
#include "battle/Item_Box.h"
#include "battle/Item_Box_Material.h"
#include "battle/Item_Chest.h"
#include "battle/SFX_InGame_Slash.h"
#include "battle/Skill_Heal.h"
#include "battle/Slash.h"
#include "battle/Status.h"
#include "battle/WeaponSet.h"
#include "core/Object_In_Use.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "scenes/templates_battle.h"
#include "scenes/templates_battle_gear.h"
#include "scenes/templates_battle_parts.h"
#include "scenes/templates_battle_particles.h"

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitive;
using engine::ParticleEmitter;
using engine::Vector3;

namespace battle_templates {

// These builders join a fixed prefix to the number without checking its range: Melee(3) gives
// "Melee_3", and Melee(40) gives a name that nothing below registers. Registration below uses the
// same functions, so a prefix changed here stays in step for everyone who asks through them.
std::string Melee(int kind) { return "Melee_" + std::to_string(kind); }
std::string Slash(int kind) { return "Slash_" + std::to_string(kind); }
std::string SkillObject(int id) { return "Skill_" + std::to_string(id); }
std::string ProcAttacked(int n) { return "Proc_Attacked_" + std::to_string(n); }
std::string ProcHitted(int n) { return "Proc_Hitted_" + std::to_string(n); }
std::string Ping(int n) { return "FX_Ping_" + std::to_string(n); }
std::string HitEffect(int kind) { return "FX_Hit_Type_" + std::to_string(kind); }
std::string ConditionEffect(int slot) { return "FX_Condition_" + std::to_string(slot); }
std::string Number(int kind) { return "DamText_" + std::to_string(kind); }
std::string NumberSp(int slot) { return "DamText_Sp_" + std::to_string(slot); }
std::string Book(int kind) { return "Item_Book_" + std::to_string(kind); }

namespace {

using namespace particles;  // the effects' looks

// Effect sounds of the effect manager by index (6 pickups and 7 the potion are played by the
// code that collects or drinks; the potion effect itself stays silent so it is heard once).
constexpr int kSfxPingSkill = 0;
constexpr int kSfxPingProc = 1;
constexpr int kSfxPingUlt = 2;
constexpr int kSfxDash = 3;
constexpr int kSfxJump = 4;
constexpr int kSfxBlock = 5;
constexpr int kSfxMiss = 8;
constexpr int kSfxTeleport = 9;
constexpr int kSfxConditionHit = 10;
constexpr int kSfxCharge = 11;

// Floating numbers and words rise this far over their life.
constexpr float kNumberRise = 1.2f;
// Serves both as the duration of the rise tween and as the Des_Second time of numbers and words,
// so the climb fills the whole life. With two separate values the text would hang still at the top
// or vanish halfway up.
constexpr float kNumberLife = 0.8f;

// The part of a floating number that rises: placed copies stand where they were placed and
// their content climbs above it.
GameObject* RisingPart(GameObject* number) {
  // The tween runs between fixed points starting at zero, so it belongs on this child. On the root
  // it would fight with the position a caller gives the copy. Callers hang their billboards under
  // the returned object.
  GameObject* rise = GameObject::Create("Rise", number);
  auto* tween = rise->AddComponent<engine::TweenPosition>();
  tween->from = Vector3::zero;
  tween->to = {0.0f, kNumberRise, 0.0f};
  tween->duration = kNumberLife;
  return rise;
}

// Adds one primitive and returns its renderer, so that a caller can dress it further, as the
// pickups do. With glow the shape ignores scene lighting and emits 60% of its colour; the alpha of
// c stays in the base colour, while the emissive alpha is fixed at 1.
engine::MeshRenderer* Shape(GameObject* go, MeshPrimitive p, Vector3 size, Color c, bool glow = false) {
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->primitive = p;
  r->size = size;
  r->material.color = c;
  if (glow) {
    r->material.emissive = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1.0f};
    r->material.unlit = true;
  }
  return r;
}

// The trail colour of a weapon effect kind (white past the table).
Color SlashColour(int kind) {
  // White is set first because TrailColour hands its colour back through the reference and its
  // result is not looked at here; a kind that it leaves alone keeps the white.
  Color c = Color::white;
  WeaponSet::TrailColour(kind, c);
  return c;
}

// A slash: a flat crescent in front of the swing, thick and bright in the middle, thin and
// faint at its tips, so it reads as the blade's path.
void SlashArc(engine::MeshRenderer& arc, Color c) {
  // Nine segments over -80 to 80 degrees give a step of 160 / 8 = 20 degrees. The odd count puts
  // one segment exactly in the middle, at angle 0, where the arc is widest.
  constexpr int kSegments = 9;
  constexpr float kRadius = 1.1f, kSpread = 80.0f;
  const float step = 2.0f * kSpread / (kSegments - 1);
  // The chord between neighbouring segment centres is 2 * 1.1 * sin(10°), about 0.38. The extra
  // 15% makes it about 0.44, so that the flat pieces overlap and the curve shows no gaps.
  const float length = 2.0f * kRadius * std::sin(step * 0.5f * engine::Deg2Rad) * 1.15f;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = -kSpread + step * static_cast<float>(i);
    // Drives both tapers: in the middle (i = 4) the width is 0.38 and the alpha 0.85, at the tips
    // (i = 0 and 8) they fall to 0.08 and 0.30.
    const float edge = std::abs(angle) / kSpread;  // 0 in the middle, 1 at the tips
    engine::MeshPart seg;
    seg.name = "Arc_" + std::to_string(i);
    seg.size = {length, 0.04f, 0.38f - 0.3f * edge};
    const float rad = angle * engine::Deg2Rad;
    // The circle's centre lies at z = 0.7 - 1.1 = -0.4, so the middle segment stands 0.7 ahead of
    // the origin and the tips bend back to about z = -0.21 at x = ±1.08. Turning each piece by the
    // same angle lays its long side along the curve.
    seg.localPosition = {kRadius * std::sin(rad), 0.0f, kRadius * std::cos(rad) - kRadius + 0.7f};
    seg.localRotation = engine::Quaternion::Euler(0.0f, angle, 0.0f);
    seg.material.color = Alpha(c, 0.85f - 0.55f * edge);
    seg.material.emissive = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1.0f};
    seg.material.unlit = true;
    arc.AddPart(seg);
  }
}

// A hit box: a trigger sphere with its damage side set by whoever places it.
struct Box {
  // The defaults describe a player's melee blow that stays in place, passes through its targets
  // and inflicts nothing. The builders below set just what differs, so changing a default changes
  // every template that leaves it alone.
  Atk_Type type = Atk_Type::Player_Melee;
  float radius = 1.2f;
  float life = 0.25f;
  bool penetrate = true;
  bool flinch = false;
  float speed = 0.0f;  // > 0: flies forward
  // Read by MakeBox when look is empty; a box with a look takes its colours from there instead.
  Color colour{1, 1, 1, 0.25f};
  std::string hitEffect;
  // Slot 0 is a real condition, so "none" has to be -1; MakeBox adds the AbnormalStatAttack from 0
  // upwards.
  int condition = -1;  // condition slot it may inflict
  // Duration and chance matter only with a condition. No builder here overrides them, so every box
  // that carries a condition uses 3.0 and 30.
  float conditionTime = 3.0f;
  int conditionChance = 30;
  // Its look instead of the plain sphere (particles, light); the sphere stays without one.
  std::function<void(GameObject*)> look;
};

// An enemy's blow: it stops at the first player it meets.
Box EnemyBlow(Atk_Type type, float radius, Color colour, int hitKind) {
  // Starts from the player defaults, so life stays 0.25 and flinch stays off unless the caller
  // changes them. hitKind picks one of the hit effects registered with the slashes and must
  // therefore lie in 0..kSlashKinds-1.
  Box b;
  b.type = type;
  b.radius = radius;
  b.penetrate = false;
  b.colour = colour;
  b.hitEffect = HitEffect(hitKind);
  return b;
}

// Turns a Box description into an object: trigger sphere, look, damage data, then a way to end,
// and a condition if one is set. The Box is used up during the call, apart from what its look
// copies, so callers can build it on the stack.
GameObject* MakeBox(std::string_view name, const Box& b, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  // Kept inactive while parts are added and switched on as the last step, so that no component is
  // active with half its fields set. Anything added to this function belongs before the final
  // SetActive(true).
  go->SetActive(false);
  auto* col = go->AddComponent<engine::SphereCollider>();
  col->isTrigger = true;
  col->radius = b.radius;
  // The look runs before BulletStatus, the mover and the timer exist, so it can add visuals but
  // must not search for those components.
  if (b.look) b.look(go);
  else Shape(go, MeshPrimitive::Sphere, {b.radius * 2, b.radius * 2, b.radius * 2}, b.colour, true);
  auto* bs = go->AddComponent<BulletStatus>();
  bs->Attack_Type = b.type;
  bs->penetrate = b.penetrate;
  bs->flinch = b.flinch;
  bs->hitEffect = b.hitEffect;
  // Either branch takes over life, so a box has one timer: BulletShot for a flying box, Des_Second
  // for a standing one. A shot with speed 12 and life 2 covers 24 units at constant speed.
  if (b.speed > 0.0f) {
    // Only flying enemy boxes get the tag. Standing enemy blows such as "EnemyHit", and the
    // player's own bolts, stay without it, so code that searches for the tag finds shots alone.
    if (b.type == Atk_Type::Enemy_Melee || b.type == Atk_Type::Enemy_Magic) go->SetTag("EnemyAttack");
    auto* shot = go->AddComponent<BulletShot>();
    shot->Speed = b.speed;
    shot->duration = b.life;
  } else {
    go->AddComponent<Des_Second>()->DesTime = b.life;
  }
  // The slot is cast to AbStat unchecked, so the value in Box has to be a real condition number.
  if (b.condition >= 0) {
    auto* ab = go->AddComponent<AbnormalStatAttack>();
    ab->inflictStatus = static_cast<AbStat>(b.condition);
    ab->chance = b.conditionChance;
    ab->statusDuration = b.conditionTime;
  }
  go->SetActive(true);
  return go;
}

// A short-lived effect of particles and light; an optional sound index of the effect manager.
GameObject* MakeFx(std::string_view name, float life, GameObject* parent, int sound,
                   const std::function<void(GameObject*)>& look) {
  // The look is called at once, inside this function, and not kept; a lambda passed as a temporary
  // is therefore fine. Here too the object is inactive until all parts are in place.
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  look(go);
  go->AddComponent<Des_Second>()->DesTime = life;
  go->AddComponent<EFFECT_GAME>();
  // Sound 0 is a valid index, the skill ping, so silence is any negative number; callers pass -1.
  if (sound >= 0) go->AddComponent<Ef_Play_ingame>()->SFXNUM = sound;
  go->SetActive(true);
  return go;
}

// A floating number: six digit pictures, units on the right.
GameObject* MakeNumber(std::string_view name, Color c, float height, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  auto* text = go->AddComponent<Img_Text>();
  // Each index holds the picture of the same digit, so Sprite[7] must be "digit_7"; the order is
  // part of the contract with Img_Text.
  for (int d = 0; d < 10; ++d) text->Sprite[d] = "digit_" + std::to_string(d);
  GameObject* rise = RisingPart(go);
  for (int k = 0; k < 6; ++k) {
    GameObject* digit = GameObject::Create("Digit_" + std::to_string(k), rise);
    // k = 0 lands on the right, so NumberRender[0] is the units digit and [5] the leftmost. At
    // height 0.5 the digits stand 0.3 apart, from x = 0.75 down to -0.75. Six places cover values
    // up to 999999.
    digit->transform().localPosition = {(2.5f - k) * height * 0.6f, 0.0f, 0.0f};
    auto* b = digit->AddComponent<engine::Billboard>();
    b->height = height;
    b->color = c;
    // Without the depth test the digits are drawn over fighters and scenery that would otherwise
    // hide them.
    b->depthTest = false;
    text->NumberRender.emplace_back(b);
  }
  go->AddComponent<Des_Second>()->DesTime = kNumberLife;
  go->SetActive(true);
  return go;
}

// A word is one ready picture, so it needs no Img_Text and no digit list. The billboard sits on
// the rising child while the timer sits on the root, so that the timer covers the whole object and
// not just its picture.
GameObject* MakeWord(std::string_view name, std::string sprite, Color c, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* b = RisingPart(go)->AddComponent<engine::Billboard>();
  b->sprite = std::move(sprite);
  b->height = 0.6f;
  b->color = c;
  b->depthTest = false;
  go->AddComponent<Des_Second>()->DesTime = kNumberLife;
  return go;
}

// Builds one child per condition slot and lists them in slot order: OB_THIS[s] is the mark of
// condition s. Inserting or skipping an entry would shift every later condition to the wrong mark.
// Unlike the effects above, the set has no timer.
GameObject* MakeConditionSet(GameObject* parent) {
  GameObject* go = GameObject::Create("Condition", parent);
  go->SetActive(false);
  auto* list = go->AddComponent<Object_In_Use>();
  for (int s = 0; s < kConditionSlots; ++s) {
    GameObject* fx = GameObject::Create("Condition_" + std::to_string(s), go);
    // Five heights from 2.3 to 2.5 keep marks shown together from all lying on one spot: slot 7
    // sits at 2.4. Slots five apart share a height.
    fx->transform().localPosition = {0.0f, 2.3f + 0.05f * (s % 5), 0.0f};
    // A small mark over the head names the condition; its aura is seen around the body.
    Shape(fx, MeshPrimitive::Sphere, {0.2f, 0.2f, 0.2f}, ConditionColour(s), true);
    GameObject* aura = GameObject::Create("Aura", fx);
    // Measured from the mark, not from the set: 2.3 - 1.4 puts the aura 0.9 above the set's origin
    // for slot 0, and 1.1 for slot 4.
    aura->transform().localPosition = {0.0f, -1.4f, 0.0f};
    ConditionAura(aura, s);
    // Every mark starts hidden, aura included, since the aura is its child. The set itself is
    // switched on below, so that turning on a single child is enough to show it.
    fx->SetActive(false);
    list->OB_THIS.emplace_back(fx);
  }
  go->SetActive(true);
  return go;
}

// Pickups: a small thrown shape that the magnet brings to the player. Made inactive, with its
// trigger, body and throw; the caller adds the look and the item.
GameObject* ThrownPickup(std::string_view name, GameObject* parent) {
  // Comes back still inactive. The caller must call SetActive(true) after adding its item
  // component, or the pickup never appears.
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  auto* col = go->AddComponent<engine::SphereCollider>();
  col->isTrigger = true;
  col->radius = 0.35f;
  go->AddComponent<engine::Rigidbody>();
  auto* force = go->AddComponent<Item_AddForce>();
  force->Random_Add = true;
  force->Speed_Y = 6.0f;
  return go;
}

// The five stars are listed from left to right, at x = -0.3 to 0.3, and start hidden, so a fresh
// pickup shows none until something switches them on through OB_Star.
GameObject* MakeMaterialPickup(GameObject* parent) {
  GameObject* go = ThrownPickup("Material", parent);
  DressPickup(*Shape(go, MeshPrimitive::Box, {0.4f, 0.4f, 0.4f}, {0.95f, 0.75f, 0.25f, 1.0f}), 0);
  auto* box = go->AddComponent<Item_Box_Material>();
  for (int s = 0; s < 5; ++s) {
    GameObject* star = GameObject::Create("Star_" + std::to_string(s), go);
    star->transform().localPosition = {(s - 2) * 0.15f, 0.4f, 0.0f};
    Shape(star, MeshPrimitive::Sphere, {0.1f, 0.1f, 0.1f}, Color::yellow, true);
    star->SetActive(false);
    box->OB_Star.emplace_back(star);
  }
  box->timer = 0.1f;
  go->SetActive(true);
  return go;
}

// Kind 0 is the plain book and every other value gives the rare name and colour. DressPickup
// receives kind + 1 because 0 is the material's dress and 3 the chest's; a third book kind would
// collide with the chest.
GameObject* MakeBookPickup(int kind, GameObject* parent) {
  GameObject* go = ThrownPickup(kind == 0 ? "Book" : "Rare Book", parent);
  DressPickup(*Shape(go, MeshPrimitive::Box, {0.45f, 0.12f, 0.35f},
                     kind == 0 ? Color{0.3f, 0.55f, 0.95f, 1.0f} : Color{0.85f, 0.3f, 0.9f, 1.0f}),
              kind + 1);
  auto* box = go->AddComponent<Item_Box>();
  box->ItemType = Item_Box::kBook;
  box->ItemNum = kind;
  go->SetActive(true);
  return go;
}

// Does not go through ThrownPickup: with no Rigidbody and no Item_AddForce the chest is not
// thrown. Its trigger has the same size as the visible box, so the two numbers should change
// together.
GameObject* MakeWeaponChest(GameObject* parent) {
  GameObject* go = GameObject::Create("Weapon Chest", parent);
  go->SetActive(false);
  auto* col = go->AddComponent<engine::BoxCollider>();
  col->isTrigger = true;
  col->size = {0.9f, 0.7f, 0.6f};
  DressPickup(*Shape(go, MeshPrimitive::Box, {0.9f, 0.7f, 0.6f}, {0.6f, 0.35f, 0.15f, 1.0f}), 3);
  auto* chest = go->AddComponent<Item_Chest>();
  // One mark per rarity value the weapon table uses (0 to 6).
  for (int s = 0; s < 7; ++s) {
    GameObject* star = GameObject::Create("Star_" + std::to_string(s), go);
    // Subtracting 3 centres the seven marks over the chest, from x = -0.54 to 0.54. As with the
    // material, they are listed left to right and start hidden.
    star->transform().localPosition = {(s - 3.0f) * 0.18f, 0.6f, 0.0f};
    Shape(star, MeshPrimitive::Sphere, {0.12f, 0.12f, 0.12f}, Color::yellow, true);
    star->SetActive(false);
    chest->OB_STAR.emplace_back(star);
  }
  go->SetActive(true);
  return go;
}

// Takes a std::string, which a string_view does not turn into by itself; that is why the name
// constants are wrapped in std::string(...) below.
void Register(std::string name, engine::TemplateBuilder b) { engine::RegisterTemplate(std::move(name), std::move(b)); }

}  // namespace

// Fills the template registry with a builder per name; each builder receives the parent to create
// under. Builders can outlive this function, so loop values are captured by copy and the tables
// they read are static. The loop bounds come mostly from the header's counts, and a name outside
// them has no template from here.
void RegisterEffectTemplates() {
  // Enemy attacks.
  Register("EnemyHit", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Melee, 0.9f, {1, 0.3f, 0.2f, 0.2f}, 2);
    b.look = [](GameObject* go) {  // a soft red swipe where the blow lands
      // Flash, like the other look helpers, returns its emitter, so a builder can adjust single
      // fields afterwards; here a softer, half transparent start colour.
      auto* swipe = Flash(go, {1.0f, 0.3f, 0.2f, 1.0f}, 2.0f, 0.25f);
      swipe->startColor = {1.0f, 0.35f, 0.2f, 0.5f};
    };
    return MakeBox("EnemyHit", b, p);
  });
  // The template name is the key for spawning, while the object itself is called "EnemyShot".
  // Search the registry by the first and the scene by the second.
  Register("EnemyHit_Shot", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Melee, 0.3f, {1, 0.5f, 0.2f, 0.9f}, 2);
    b.speed = 12.0f;
    b.life = 2.0f;
    // Bolt repeats the speed 12 and life 2 set just above. The look does not read them from the
    // Box, so both places must change together or the visuals part from the hit box.
    b.look = [](GameObject* go) { Bolt(go, {1.0f, 0.5f, 0.15f, 1.0f}, 0.3f, 12.0f, 2.0f, Fire); };
    return MakeBox("EnemyShot", b, p);
  });
  Register("EnemyHit_Boss", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Melee, 1.8f, {1, 0.2f, 0.1f, 0.25f}, 2);
    b.flinch = true;
    b.look = [](GameObject* go) {  // the boss's slam: a red shock ring and a dull glow
      const Color red{1.0f, 0.25f, 0.12f, 1.0f};
      Ring(go, red, 1.0f, 4.2f, 0.25f)->startColor = {1.0f, 0.35f, 0.2f, 0.8f};
      Flash(go, red, 3.6f, 0.25f)->startColor = {1.0f, 0.25f, 0.12f, 0.5f};
    };
    return MakeBox("BossHit", b, p);
  });
  Register("EnemyHit_Boss_Shot", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Magic, 0.6f, {0.9f, 0.2f, 0.9f, 0.9f}, 1);
    b.speed = 10.0f;
    b.life = 2.5f;
    // The one enemy box here that can inflict a condition. Its type is Enemy_Magic, and as it
    // flies it still gets the enemy shot tag in MakeBox.
    b.condition = Fire;
    b.look = [](GameObject* go) { Bolt(go, {0.85f, 0.25f, 1.0f, 1.0f}, 0.6f, 10.0f, 2.5f, Fire); };
    return MakeBox("BossShot", b, p);
  });

  // The player's melee by weapon attack index, and the slash of each effect kind.
  for (int k = 0; k < kMeleeKinds; ++k) {
    Register(Melee(k), [k](GameObject* p) {
      Box b;
      // Reach grows with the attack index: 1.0 for index 0, 1.88 for index 11.
      b.radius = 1.0f + 0.08f * k;
      b.colour = {0.0f, 0.0f, 0.0f, 0.0f};  // unseen: the slash shows the blow
      // The melee index is used directly as a hit effect kind. That works because both counts are
      // 12; raising kMeleeKinds alone would name hit effects that the next loop does not register.
      b.hitEffect = HitEffect(k);
      return MakeBox("Melee", b, p);
    });
  }
  for (int k = 0; k < kSlashKinds; ++k) {
    Register(Slash(k), [k](GameObject* p) {
      GameObject* go = GameObject::Create("Slash", p);
      go->SetActive(false);
      GameObject* arc = GameObject::Create("Arc", go);
      SlashArc(*arc->AddComponent<engine::MeshRenderer>(), SlashColour(k));
      // A few sparks thrown off the blade's path.
      auto* sparks = Sparks(arc, Alpha(SlashColour(k), 1.0f), 8, 5.0f, 0.25f, 0.2f);
      sparks->spread = ParticleEmitter::Spread::Cone;
      sparks->axis = Vector3::forward;
      sparks->coneAngle = 70.0f;
      sparks->radius = 0.4f;
      // The leading :: is needed because inside this namespace Slash is the function that makes
      // template names, which hides the component class.
      go->AddComponent<::Slash>()->speed = {3.0f, -2.0f, 0.0f};
      // The effect kind is itself the sound index, and it goes to SFX_InGame_Slash, not to the
      // kSfx numbers used by Ef_Play_ingame.
      go->AddComponent<SFX_InGame_Slash>()->SFXNUM = k;
      go->AddComponent<Des_Second>()->DesTime = 0.3f;
      go->SetActive(true);
      return go;
    });
    // Registered beside the slash so that both take their colour from the same kind. It is silent,
    // and the coloured flash has a shorter white one on top for the moment of contact.
    Register(HitEffect(k), [k](GameObject* p) {
      return MakeFx("Hit", 0.25f, p, -1, [k](GameObject* go) {
        const Color c = Alpha(SlashColour(k), 1.0f);
        Flash(go, Hot(c, 0.6f), 1.8f, 0.2f);
        Flash(go, Color::white, 0.8f, 0.1f);
        Sparks(go, c, 18, 10.0f, 0.25f, 0.34f);
        Ring(go, Hot(c, 0.3f), 0.4f, 2.0f, 0.22f, false);
        Glow(go, c, 2.0f, 3.0f, 0.25f);
      });
    });
  }

  // Skills by skill id: areas and bolts of their own colours; heal skills only mark.
  for (int id = 0; id < kSkills; ++id) {
    Register(SkillObject(id), [id](GameObject* p) {
      // These ids build no Box at all, so they have no collider and no BulletStatus and cannot
      // strike anything. They also hold -1 in the table below; moving a heal to another id means
      // changing both.
      if (id == 3 || id == 7 || id == 12) {
        GameObject* go = GameObject::Create("Heal", p);
        go->AddComponent<Skill_Heal>();
        const Color green{0.35f, 1.0f, 0.45f, 1.0f};
        Ring(go, green, 0.6f, 2.6f, 0.7f);
        Ring(go, Hot(green, 0.4f), 0.3f, 1.6f, 0.5f)->startColor = {0.7f, 1.0f, 0.75f, 0.6f};
        Motes(go, Hot(green, 0.35f), 50.0f, 0.5f, 0.9f, 2.0f, 0.5f, 0.5f);
        auto* glints = Motes(go, Hot(green, 0.7f), 20.0f, 0.6f, 0.7f, 2.6f, 0.4f, 0.3f);
        glints->burst = 8;
        glints->shape = ParticleEmitter::Shape::Streak;
        Glow(go, green, 1.6f, 3.5f, 1.0f);
        go->AddComponent<Des_Second>()->DesTime = 1.0f;
        return go;
      }
      // Indexed by skill id without a check, so it needs kSkills entries, 17 at present. Among the
      // attacking skills only id 0 has -1 and inflicts nothing.
      static const int kConditions[] = {-1, Poison, Fire, -1, Ice, Elect, Stun, -1, Bloody, WebbedUp, Fire, Elect,
                                        -1, Ice, Poison, Stun, Fire};
      Box b;
      b.type = Atk_Type::Player_Magic;
      // Slot 49, the last one, lends its colour to a skill without a condition, so that
      // ConditionColour is not asked for -1.
      b.colour = Alpha(ConditionColour(kConditions[id] < 0 ? 49 : kConditions[id]), 0.5f);
      b.condition = kConditions[id];
      // Wraps ids past the last hit effect: skill 13 uses kind 1 and skill 16 kind 4.
      b.hitEffect = HitEffect(id % kSlashKinds);
      const int condition = kConditions[id];
      const Color c = ConditionColour(condition < 0 ? 49 : condition);
      // Of the ids that get this far, 1, 4, 10, 13 and 16 become bolts and the rest areas. A bolt
      // flies 16 * 1.2 = 19.2 units at constant speed.
      if (id % 3 == 1) {
        b.radius = 0.7f;
        b.speed = 16.0f;
        b.life = 1.2f;
        b.look = [c, condition](GameObject* go) { Bolt(go, c, 0.5f, 16.0f, 1.2f, condition); };
      } else {
        b.radius = 2.2f + 0.1f * id;
        b.life = 0.4f;
        // The radius is copied into the lambda because b is a local. The copy is made here, so the
        // radius must be set before this line; the life 0.4 is written out twice and has to match.
        b.look = [r = b.radius, condition](GameObject* go) { Blast(go, condition, r, 0.4f); };
      }
      return MakeBox("Skill", b, p);
    });
  }
  for (int n = 0; n < kProcs; ++n) {
    Register(ProcAttacked(n), [n](GameObject* p) {
      Box b;
      b.type = Atk_Type::Player_Magic;
      b.radius = 1.6f;
      b.colour = Alpha(ConditionColour(n % 11), 0.4f);
      // Procs 0 to 10 carry the condition of their own number, and 11 wraps round to slot 0.
      b.condition = n % 11;
      b.look = [n](GameObject* go) { Blast(go, n % 11, 1.6f, 0.25f); };
      return MakeBox("Proc", b, p);
    });
    Register(ProcHitted(n), [n](GameObject* p) {
      Box b;
      b.type = Atk_Type::Player_Magic;
      b.radius = 2.4f;
      b.flinch = true;
      // Shifted by four so that a counter differs in colour from the attacking proc of the same
      // number: n = 0 takes slot 4, n = 7 slot 0. Only the colour is borrowed; no condition is
      // set.
      b.colour = Alpha(ConditionColour((n + 4) % 11), 0.35f);
      b.look = [n](GameObject* go) {
        const Color c = Alpha(ConditionColour((n + 4) % 11), 1.0f);
        Ring(go, Hot(c, 0.3f), 1.0f, 5.0f, 0.24f);
        Sparks(go, c, 24, 12.0f, 0.24f)->spread = ParticleEmitter::Spread::Ring;
        Flash(go, Hot(c, 0.4f), 2.6f, 0.14f);
        Glow(go, c, 2.0f, 4.5f, 0.25f);
      };
      return MakeBox("Counter", b, p);
    });
  }
  Register(std::string(kUlt), [](GameObject* p) {
    Box b;
    b.type = Atk_Type::Player_Magic;
    // Standing box with a life of 0.6, longer than the default, so that the wide rings and the
    // column have time to play out before it ends.
    b.radius = 5.0f;
    b.life = 0.6f;
    b.flinch = true;
    b.colour = {1.0f, 0.85f, 0.3f, 0.4f};
    b.look = [](GameObject* go) {
      const Color gold{1.0f, 0.82f, 0.3f, 1.0f};
      Ring(go, Hot(gold, 0.3f), 1.5f, 11.0f, 0.55f);
      Ring(go, Color::white, 0.8f, 7.0f, 0.4f)->startColor = {1.0f, 1.0f, 0.9f, 0.8f};
      Flash(go, Hot(gold, 0.5f), 5.0f, 0.3f);
      auto* sparks = Sparks(go, gold, 60, 16.0f, 0.5f, 0.3f);
      sparks->spread = ParticleEmitter::Spread::Cone;
      sparks->coneAngle = 75.0f;
      Motes(go, gold, 0.0f, 0.0f, 4.0f, 4.0f, 0.6f, 0.5f)->burst = 40;
      auto* column = Motes(go, Hot(gold, 0.6f), 120.0f, 0.35f, 0.8f, 9.0f, 0.25f, 0.6f);
      column->shape = ParticleEmitter::Shape::Streak;
      column->stretch = 0.05f;
      Glow(go, gold, 2.0f, 8.0f, 0.6f);
    };
    return MakeBox("Ultimate", b, p);
  });
  Register(std::string(kBlock), [](GameObject* p) {
    // Type and life keep their defaults, so the block counter strikes as player melee for 0.25,
    // unlike the procs and the ultimate, which are magic.
    Box b;
    b.radius = 2.0f;
    b.flinch = true;
    b.colour = {0.4f, 0.7f, 1.0f, 0.35f};
    b.look = [](GameObject* go) {
      const Color blue{0.4f, 0.7f, 1.0f, 1.0f};
      Ring(go, Hot(blue, 0.3f), 0.8f, 4.2f, 0.24f);
      Sparks(go, blue, 20, 10.0f, 0.24f)->spread = ParticleEmitter::Spread::Ring;
      Flash(go, Hot(blue, 0.4f), 2.4f, 0.14f);
      Glow(go, blue, 2.0f, 4.0f, 0.25f);
    };
    return MakeBox("Block Counter", b, p);
  });

  // Effects.
  for (int n = 0; n < 4; ++n) {
    static const Color kPing[] = {{0.4f, 0.8f, 1, 1}, {1, 0.8f, 0.3f, 1}, {0.5f, 1, 0.5f, 1}, {1, 0.4f, 0.9f, 1}};
    // Pings 1 and 2 share the proc sound and differ only in colour. Both tables need an entry for
    // each of the four pings; being static, they can be used in the lambdas without capture.
    static const int kPingSound[] = {kSfxPingSkill, kSfxPingProc, kSfxPingProc, kSfxPingUlt};
    Register(Ping(n), [n](GameObject* p) {
      return MakeFx("Ping", 0.5f, p, kPingSound[n], [n](GameObject* go) {
        const Color c = kPing[n];
        auto* rings = Ring(go, Hot(c, 0.2f), 0.3f, 2.4f, 0.25f);
        // The burst is cleared so that only the steady rate sends out rings: 4 per second over 0.5
        // seconds.
        rings->burst = 0;
        rings->rate = 4.0f;  // two waves, a quarter second apart
        rings->duration = 0.5f;
        Motes(go, c, 30.0f, 0.3f, 0.5f, 2.2f, 0.2f, 0.2f)->burst = 6;
        Glow(go, c, 1.2f, 2.5f, 0.5f);
      });
    });
  }
  Register(std::string(kFxPotion), [](GameObject* p) {
    return MakeFx("Potion", 1.0f, p, -1, [](GameObject* go) {
      const Color green{0.35f, 1.0f, 0.45f, 1.0f};
      Ring(go, green, 0.5f, 2.2f, 0.8f);
      Flash(go, Hot(green, 0.5f), 2.2f, 0.35f);
      Motes(go, Hot(green, 0.45f), 60.0f, 0.5f, 0.7f, 2.2f, 0.5f, 0.55f);
      auto* glints = Motes(go, Color::white, 24.0f, 0.6f, 0.6f, 2.8f, 0.35f, 0.3f);
      glints->shape = ParticleEmitter::Shape::Streak;
      // The glints start white and fade towards transparent green, which ties them to the rest of
      // the effect.
      glints->endColor = Alpha(green, 0.0f);
      auto* bubbles = Motes(go, Hot(green, 0.4f), 16.0f, 0.6f, 0.5f, 1.4f, 0.4f, 0.3f);
      bubbles->shape = ParticleEmitter::Shape::Ring;
      bubbles->startSize = 0.12f;
      bubbles->endSize = 0.36f;
      Glow(go, green, 1.5f, 3.0f, 1.0f);
    });
  });
  Register(std::string(kFxDash), [](GameObject* p) {
    return MakeFx("Dash", 0.3f, p, kSfxDash, [](GameObject* go) {
      Dust(go, {0.8f, 0.75f, 0.65f, 1.0f}, 10, 0.3f, 2.0f, 0.3f, 0.8f);
      auto* streaks = Sparks(go, Color::white, 10, 8.0f, 0.2f, 0.14f);
      streaks->spread = ParticleEmitter::Spread::Column;
      // Streaks fly backwards, and with gravity cleared below they stay level instead of dropping
      // like ordinary sparks.
      streaks->axis = Vector3::back;
      streaks->radius = 0.6f;
      streaks->gravity = {};
      streaks->startColor = {1.0f, 1.0f, 1.0f, 0.7f};
    });
  });
  Register(std::string(kFxJump), [](GameObject* p) {
    return MakeFx("Jump", 0.4f, p, kSfxJump, [](GameObject* go) {
      Ring(go, {0.9f, 0.9f, 1.0f, 0.8f}, 0.4f, 2.0f, 0.3f)->startColor = {0.9f, 0.9f, 1.0f, 0.7f};
      Dust(go, {0.8f, 0.78f, 0.7f, 1.0f}, 12, 0.4f, 3.0f, 0.38f, 0.7f);
    });
  });
  Register(std::string(kFxBlock), [](GameObject* p) {
    return MakeFx("Block", 0.3f, p, kSfxBlock, [](GameObject* go) {
      const Color blue{0.35f, 0.65f, 1.0f, 1.0f};
      Ring(go, Hot(blue, 0.4f), 0.5f, 1.9f, 0.22f, false);
      Flash(go, Hot(blue, 0.5f), 1.3f, 0.12f);
      auto* sparks = Sparks(go, blue, 14, 8.0f, 0.26f, 0.18f);
      sparks->spread = ParticleEmitter::Spread::Cone;
      sparks->axis = Vector3::forward;
      sparks->coneAngle = 70.0f;
      Glow(go, blue, 1.6f, 3.0f, 0.3f);
    });
  });
  Register(std::string(kFxMiss), [](GameObject* p) {
    return MakeFx("Miss", 0.3f, p, kSfxMiss, [](GameObject* go) {
      Dust(go, {0.75f, 0.75f, 0.75f, 1.0f}, 8, 0.2f, 1.5f, 0.28f, 0.5f);
    });
  });
  Register(std::string(kFxTeleport), [](GameObject* p) {
    return MakeFx("Teleport", 0.8f, p, kSfxTeleport, [](GameObject* go) {
      const Color cyan{0.3f, 1.0f, 1.0f, 1.0f};
      auto* rings = Ring(go, Hot(cyan, 0.3f), 1.6f, 1.0f, 0.7f, true, 4);
      rings->spread = ParticleEmitter::Spread::Column;
      rings->speed = 4.0f;
      // The strong jitter gives the four rings different speeds, so they spread out along the
      // column instead of moving as one.
      rings->speedJitter = 0.8f;
      rings->lifetimeJitter = 0.3f;
      auto* streaks = Motes(go, cyan, 70.0f, 0.6f, 0.6f, 6.0f, 0.2f, 0.2f);
      streaks->shape = ParticleEmitter::Shape::Streak;
      streaks->stretch = 0.06f;
      Flash(go, Hot(cyan, 0.5f), 2.2f, 0.3f);
      Glow(go, cyan, 2.0f, 3.5f, 0.8f);
    });
  });
  Register(std::string(kFxGet), [](GameObject* p) {
    return MakeFx("Get", 0.6f, p, IngameEffectManager::kSfxPickup, [](GameObject* go) {
      const Color gold{1.0f, 0.88f, 0.4f, 1.0f};
      Flash(go, Hot(gold, 0.5f), 1.4f, 0.25f);
      Ring(go, gold, 0.3f, 1.8f, 0.35f, false);
      auto* glints = Sparks(go, gold, 16, 5.0f, 0.5f, 0.18f);
      glints->gravity = {0.0f, -3.0f, 0.0f};
      Glow(go, gold, 1.4f, 2.5f, 0.6f);
    });
  });
  Register("OB_EF", [](GameObject* p) {
    return MakeFx("Sparkle", 0.4f, p, -1, [](GameObject* go) {
      Flash(go, {1.0f, 1.0f, 0.7f, 1.0f}, 0.7f, 0.25f);
      auto* rays = Sparks(go, {1.0f, 1.0f, 0.6f, 1.0f}, 6, 3.0f, 0.3f, 0.12f);
      rays->gravity = {};
    });
  });
  Register(std::string(kCharge), [](GameObject* p) {
    return MakeFx("Charge", 2.0f, p, kSfxCharge, [](GameObject* go) {
      const Color gold{1.0f, 0.8f, 0.25f, 1.0f};
      auto* gather = Emitter(go, 71);  // motes drawn in from round about
      gather->burst = 0;
      gather->rate = 40.0f;
      // Emission stops at 1.5 and a mote lives about 0.5, so the last ones arrive close to the
      // effect's end at 2.0.
      gather->duration = 1.5f;
      gather->radius = 1.6f;
      // Negative speed moves the motes towards the centre. In a life of 0.5 they travel 1.5 of the
      // 1.6 radius, so they fade just before the middle; change radius, speed and lifetime
      // together.
      gather->speed = -3.0f;
      gather->speedJitter = 0.1f;
      gather->lifetime = 0.5f;
      gather->lifetimeJitter = 0.1f;
      gather->shape = ParticleEmitter::Shape::Streak;
      gather->startSize = 0.2f;
      gather->endSize = 0.12f;
      gather->startColor = Hot(gold, 0.4f);
      gather->endColor = Alpha(gold, 0.3f);
      gather->fadeIn = 0.3f;
      Core(go, gold, 0.3f, 1.5f, 2.0f)->startColor = Alpha(Hot(gold, 0.3f), 0.8f);
      Glow(go, gold, 1.5f, 3.0f, 2.0f);
    });
  });
  Register(std::string(kStartFx), [](GameObject* p) {
    return MakeFx("Start", 1.0f, p, -1, [](GameObject* go) {
      Ring(go, Color::white, 0.5f, 3.5f, 0.8f)->startColor = {1.0f, 1.0f, 1.0f, 0.8f};
      Motes(go, {0.85f, 0.9f, 1.0f, 1.0f}, 60.0f, 0.6f, 1.0f, 3.5f, 0.4f, 0.25f);
      Glow(go, {0.9f, 0.95f, 1.0f, 1.0f}, 1.5f, 3.5f, 1.0f);
    });
  });
  // The short flash of a condition taking hold, one per slot, which ends by its own timer. The
  // lasting marks are the separate set registered after the loop.
  for (int s = 0; s < kConditionSlots; ++s) {
    Register(ConditionEffect(s), [s](GameObject* p) {
      return MakeFx("Condition Hit", 0.4f, p, kSfxConditionHit, [s](GameObject* go) {
        const Color c = Alpha(ConditionColour(s), 1.0f);
        Flash(go, Hot(c, 0.3f), 1.0f, 0.16f);
        Element(go, s, 0.4f, 0.4f, 0.5f);
      });
    });
  }
  // Passed without a lambda because MakeConditionSet already takes just the parent and returns the
  // object, as a builder must.
  Register(std::string(kConditionSet), MakeConditionSet);

  // Floating numbers by damage kind, condition slot, heal; the two words.
  static const Color kKinds[5] = {Color::white, {1, 0.85f, 0.1f, 1}, {0.4f, 0.8f, 1, 1}, {1, 0.4f, 1, 1},
                                  {1, 0.25f, 0.2f, 1}};
  // The bound 5 has to match kKinds. Odd kinds, 1 and 3, are drawn at height 0.7 and the others at
  // 0.5, so the two stand out among ordinary hits.
  for (int k = 0; k < 5; ++k) {
    Register(Number(k), [k](GameObject* p) { return MakeNumber("Damage", kKinds[k], k % 2 ? 0.7f : 0.5f, p); });
  }
  // Only these condition slots get a number template here. NumberSp returns a name for any slot,
  // so check that the slot is in this list before using it to spawn.
  for (int s : {0, 4, 5, 9, 10}) {
    Register(NumberSp(s), [s](GameObject* p) { return MakeNumber("Condition Damage", Alpha(ConditionColour(s), 1), 0.45f, p); });
  }
  Register(std::string(kNumHeal), [](GameObject* p) { return MakeNumber("Heal", {0.3f, 1, 0.4f, 1}, 0.5f, p); });
  Register(std::string(kNumBlock), [](GameObject* p) { return MakeWord("Block", "txt_block", {0.4f, 0.7f, 1, 1}, p); });
  Register(std::string(kNumMiss), [](GameObject* p) { return MakeWord("Miss", "txt_miss", {0.8f, 0.8f, 0.8f, 1}, p); });

  // Pickups.
  Register(std::string(kMaterialDrop), MakeMaterialPickup);
  Register(std::string(kWeaponChest), MakeWeaponChest);
  // Two kinds, matching the plain and rare variants of MakeBookPickup; the lambda adds the kind
  // that a bare builder could not receive.
  for (int k = 0; k < 2; ++k) Register(Book(k), [k](GameObject* p) { return MakeBookPickup(k, p); });
}

void RegisterBattleTemplates() {
  // The camera's name stands for the whole set. RegisterEffectTemplates does not register it, so
  // the guard works only as long as RegisterFighterTemplates does; if anything else registered
  // that name first, both calls would be skipped.
  if (engine::HasTemplate(kCamera)) return;
  RegisterFighterTemplates();
  RegisterEffectTemplates();
}

}  // namespace battle_templates
