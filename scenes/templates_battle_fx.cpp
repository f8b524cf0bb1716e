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
#include "engine/render/PointLight.h"
#include "scenes/templates_battle.h"
#include "scenes/templates_battle_gear.h"
#include "scenes/templates_battle_parts.h"

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitive;
using engine::ParticleEmitter;
using engine::Vector3;

namespace battle_templates {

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
constexpr float kNumberLife = 0.8f;

// The part of a floating number that rises: placed copies stand where they were placed and
// their content climbs above it.
GameObject* RisingPart(GameObject* number) {
  GameObject* rise = GameObject::Create("Rise", number);
  auto* tween = rise->AddComponent<engine::TweenPosition>();
  tween->from = Vector3::zero;
  tween->to = {0.0f, kNumberRise, 0.0f};
  tween->duration = kNumberLife;
  return rise;
}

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

Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// The trail colour of a weapon effect kind (white past the table).
Color SlashColour(int kind) {
  Color c = Color::white;
  WeaponSet::TrailColour(kind, c);
  return c;
}

// A slash: a flat crescent in front of the swing, thick and bright in the middle, thin and
// faint at its tips, so it reads as the blade's path.
void SlashArc(engine::MeshRenderer& arc, Color c) {
  constexpr int kSegments = 9;
  constexpr float kRadius = 1.1f, kSpread = 80.0f;
  const float step = 2.0f * kSpread / (kSegments - 1);
  const float length = 2.0f * kRadius * std::sin(step * 0.5f * engine::Deg2Rad) * 1.15f;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = -kSpread + step * static_cast<float>(i);
    const float edge = std::abs(angle) / kSpread;  // 0 in the middle, 1 at the tips
    engine::MeshPart seg;
    seg.name = "Arc_" + std::to_string(i);
    seg.size = {length, 0.04f, 0.38f - 0.3f * edge};
    const float rad = angle * engine::Deg2Rad;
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
  Atk_Type type = Atk_Type::Player_Melee;
  float radius = 1.2f;
  float life = 0.25f;
  bool penetrate = true;
  bool flinch = false;
  float speed = 0.0f;  // > 0: flies forward
  Color colour{1, 1, 1, 0.25f};
  std::string hitEffect;
  int condition = -1;  // condition slot it may inflict
  float conditionTime = 3.0f;
  int conditionChance = 30;
  // Its look instead of the plain sphere (particles, light); the sphere stays without one.
  std::function<void(GameObject*)> look;
};

// An enemy's blow: it stops at the first player it meets.
Box EnemyBlow(Atk_Type type, float radius, Color colour, int hitKind) {
  Box b;
  b.type = type;
  b.radius = radius;
  b.penetrate = false;
  b.colour = colour;
  b.hitEffect = HitEffect(hitKind);
  return b;
}

GameObject* MakeBox(std::string_view name, const Box& b, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  auto* col = go->AddComponent<engine::SphereCollider>();
  col->isTrigger = true;
  col->radius = b.radius;
  if (b.look) b.look(go);
  else Shape(go, MeshPrimitive::Sphere, {b.radius * 2, b.radius * 2, b.radius * 2}, b.colour, true);
  auto* bs = go->AddComponent<BulletStatus>();
  bs->Attack_Type = b.type;
  bs->penetrate = b.penetrate;
  bs->flinch = b.flinch;
  bs->hitEffect = b.hitEffect;
  if (b.speed > 0.0f) {
    if (b.type == Atk_Type::Enemy_Melee || b.type == Atk_Type::Enemy_Magic) go->SetTag("EnemyAttack");
    auto* shot = go->AddComponent<BulletShot>();
    shot->Speed = b.speed;
    shot->duration = b.life;
  } else {
    go->AddComponent<Des_Second>()->DesTime = b.life;
  }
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
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  look(go);
  go->AddComponent<Des_Second>()->DesTime = life;
  go->AddComponent<EFFECT_GAME>();
  if (sound >= 0) go->AddComponent<Ef_Play_ingame>()->SFXNUM = sound;
  go->SetActive(true);
  return go;
}

// A floating number: six digit pictures, units on the right.
GameObject* MakeNumber(std::string_view name, Color c, float height, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  auto* text = go->AddComponent<Img_Text>();
  for (int d = 0; d < 10; ++d) text->Sprite[d] = "digit_" + std::to_string(d);
  GameObject* rise = RisingPart(go);
  for (int k = 0; k < 6; ++k) {
    GameObject* digit = GameObject::Create("Digit_" + std::to_string(k), rise);
    digit->transform().localPosition = {(2.5f - k) * height * 0.6f, 0.0f, 0.0f};
    auto* b = digit->AddComponent<engine::Billboard>();
    b->height = height;
    b->color = c;
    b->depthTest = false;
    text->NumberRender.emplace_back(b);
  }
  go->AddComponent<Des_Second>()->DesTime = kNumberLife;
  go->SetActive(true);
  return go;
}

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

Color ConditionColour(int slot) {
  switch (slot) {
    case Poison: return {0.5f, 0.9f, 0.2f, 0.6f};
    case Silence: return {0.6f, 0.6f, 0.7f, 0.6f};
    case Stun: return {1.0f, 0.95f, 0.3f, 0.6f};
    case WebbedUp: return {0.9f, 0.9f, 0.9f, 0.6f};
    case Elect: return {0.4f, 0.7f, 1.0f, 0.6f};
    case Fire: return {1.0f, 0.45f, 0.1f, 0.6f};
    case Ice: return {0.6f, 0.9f, 1.0f, 0.6f};
    case Armor_Down: return {0.5f, 0.4f, 0.3f, 0.6f};
    case Atk_Down: return {0.6f, 0.3f, 0.3f, 0.6f};
    case Bloody: return {0.8f, 0.05f, 0.1f, 0.6f};
    case GreenPoison: return {0.1f, 0.6f, 0.2f, 0.6f};
    default: return {1.0f, 0.85f, 0.4f, 0.5f};
  }
}

// --- Effect looks: soft particles, rings and lights. Every particle's life ends within its
// effect's, since the effect object takes them along when it goes.

Color Mul(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
// Towards white: the hot middle of a glow of colour c.
Color Hot(Color c, float t) { return Color::Lerp(Alpha(c, 1.0f), Color::white, t); }

ParticleEmitter* Emitter(GameObject* go, uint32_t seed) {
  auto* e = go->AddComponent<ParticleEmitter>();
  e->seed = seed;
  return e;
}

// One soft glow that swells and fades: the flash at the heart of a hit or a burst.
ParticleEmitter* Flash(GameObject* go, Color c, float size, float life) {
  auto* e = Emitter(go, 11);
  e->burst = 1;
  e->speed = 0.0f;
  e->radius = 0.0f;
  e->lifetime = life;
  e->lifetimeJitter = e->sizeJitter = 0.0f;
  e->startSize = size * 0.55f;
  e->endSize = size;
  e->startColor = Alpha(c, 1.0f);
  e->endColor = Alpha(c, 0.0f);
  e->fadeIn = 0.05f;
  return e;
}

// A steady glow that lasts the whole effect (a bolt's body, a charge's core).
ParticleEmitter* Core(GameObject* go, Color c, float from, float to, float life) {
  auto* e = Flash(go, c, to, life);
  e->startSize = from;
  e->endColor = Alpha(c, 0.85f);
  e->fadeIn = 0.02f;
  return e;
}

// Sparks flying out and falling: streaks along their motion.
ParticleEmitter* Sparks(GameObject* go, Color c, int n, float speed, float life, float size = 0.3f) {
  auto* e = Emitter(go, 23);
  e->burst = n;
  e->speed = speed;
  e->speedJitter = 0.6f;
  e->lifetime = life;
  e->drag = 3.0f;
  e->gravity = {0.0f, -7.0f, 0.0f};
  e->shape = ParticleEmitter::Shape::Streak;
  e->stretch = 0.09f;
  e->startSize = size;
  e->endSize = size * 0.4f;
  e->startColor = Hot(c, 0.5f);
  e->endColor = Alpha(c, 0.0f);
  e->fadeIn = 0.0f;
  return e;
}

// A soft ring growing from `from` to `to` across: lying on the ground, or facing the eye.
ParticleEmitter* Ring(GameObject* go, Color c, float from, float to, float life, bool flat = true, int count = 1) {
  auto* e = Emitter(go, 31);
  e->burst = count;
  e->speed = 0.0f;
  e->lifetime = life;
  e->lifetimeJitter = 0.0f;
  e->sizeJitter = count > 1 ? 0.4f : 0.0f;
  e->shape = ParticleEmitter::Shape::Ring;
  e->facing = flat ? ParticleEmitter::Facing::Flat : ParticleEmitter::Facing::Camera;
  e->startSize = from;
  e->endSize = to;
  e->startColor = Alpha(c, 1.0f);
  e->endColor = Alpha(c, 0.0f);
  e->fadeIn = 0.08f;
  return e;
}

// Motes rising from a disc of `radius` for `duration` seconds.
ParticleEmitter* Motes(GameObject* go, Color c, float rate, float duration, float radius, float rise, float life,
                       float size = 0.22f) {
  auto* e = Emitter(go, 47);
  e->burst = 0;
  e->rate = rate;
  e->duration = duration;
  e->spread = ParticleEmitter::Spread::Column;
  e->radius = radius;
  e->speed = rise;
  e->speedJitter = 0.5f;
  e->lifetime = life;
  e->startSize = size;
  e->endSize = size * 0.6f;
  e->startColor = Hot(c, 0.3f);
  e->endColor = Alpha(c, 0.0f);
  e->fadeIn = 0.2f;
  return e;
}

// Dust: soft, dim, blended by alpha rather than lighting the scene.
ParticleEmitter* Dust(GameObject* go, Color c, int n, float radius, float speed, float life, float size) {
  auto* e = Emitter(go, 53);
  e->burst = n;
  e->spread = ParticleEmitter::Spread::Ring;
  e->radius = radius;
  e->speed = speed;
  e->drag = 4.0f;
  e->gravity = {0.0f, 0.6f, 0.0f};
  e->lifetime = life;
  e->startSize = size * 0.5f;
  e->endSize = size * 1.4f;
  e->startColor = Alpha(c, 0.45f);
  e->endColor = Alpha(c, 0.0f);
  e->additive = false;
  e->fadeIn = 0.15f;
  return e;
}

void Glow(GameObject* go, Color c, float intensity, float range, float life) {
  auto* l = go->AddComponent<engine::PointLight>();
  l->color = Alpha(c, 1.0f);
  l->intensity = intensity;
  l->range = range;
  l->life = life;
}

// The particles of a condition's element over a patch of `radius`, all gone within `life`:
// fire embers, ice shards, electric sparks, poison bubbles, blood drops, web strands, stars.
void Element(GameObject* go, int condition, float radius, float life, float amount = 1.0f) {
  const Color c = Alpha(ConditionColour(condition), 1.0f);
  const auto n = [amount](int k) { return std::max(1, static_cast<int>(k * amount)); };
  switch (condition) {
    case Fire: {
      auto* embers = Emitter(go, 101);
      embers->burst = n(26);
      embers->spread = ParticleEmitter::Spread::Cone;
      embers->coneAngle = 40.0f;
      embers->radius = radius * 0.8f;
      embers->speed = 3.5f;
      embers->gravity = {0.0f, 2.0f, 0.0f};
      embers->drag = 1.5f;
      embers->lifetime = life;
      embers->startSize = 0.8f;
      embers->endSize = 0.2f;
      embers->startColor = {1.0f, 0.75f, 0.3f, 1.0f};
      embers->endColor = {1.0f, 0.2f, 0.02f, 0.0f};
      auto* flame = Emitter(go, 102);
      flame->burst = n(10);
      flame->spread = ParticleEmitter::Spread::Column;
      flame->radius = radius * 0.5f;
      flame->speed = 2.0f;
      flame->lifetime = life * 0.8f;
      flame->startSize = 1.6f * std::max(0.6f, radius * 0.5f);
      flame->endSize = 0.3f;
      flame->startColor = {1.0f, 0.6f, 0.15f, 0.85f};
      flame->endColor = {0.7f, 0.08f, 0.0f, 0.0f};
      flame->additive = false;
      flame->fadeIn = 0.2f;
      auto* smoke = Dust(go, {0.2f, 0.12f, 0.1f, 1.0f}, std::max(2, static_cast<int>(6 * amount)), radius * 0.5f, 1.0f,
                         life, 1.3f * std::max(0.6f, radius * 0.5f));
      smoke->startColor = {0.25f, 0.12f, 0.08f, 0.35f};
      smoke->gravity = {0.0f, 3.0f, 0.0f};
      break;
    }
    case Ice: {
      auto* shards = Sparks(go, {0.75f, 0.95f, 1.0f, 1.0f}, n(22), 7.0f, life, 0.3f);
      shards->spread = ParticleEmitter::Spread::Cone;
      shards->coneAngle = 60.0f;
      shards->radius = radius * 0.6f;
      shards->gravity = {0.0f, -12.0f, 0.0f};
      shards->stretch = 0.04f;
      auto* mist = Dust(go, {0.85f, 0.95f, 1.0f, 1.0f}, n(8), radius * 0.5f, 1.5f, life, 1.2f);
      mist->startColor = {0.85f, 0.95f, 1.0f, 0.5f};
      break;
    }
    case Elect: {
      auto* arcs = Sparks(go, {0.6f, 0.85f, 1.0f, 1.0f}, n(34), 14.0f, std::min(life, 0.22f), 0.16f);
      arcs->drag = 8.0f;
      arcs->gravity = {};
      arcs->radius = radius * 0.5f;
      arcs->stretch = 0.05f;
      auto* flick = Emitter(go, 103);
      flick->burst = 0;
      flick->rate = 40.0f * amount;
      flick->duration = life * 0.8f;
      flick->radius = radius * 0.7f;
      flick->speed = 0.0f;
      flick->lifetime = 0.08f;
      flick->startSize = 0.9f;
      flick->endSize = 0.4f;
      flick->startColor = {0.85f, 0.95f, 1.0f, 1.0f};
      flick->endColor = {0.3f, 0.5f, 1.0f, 0.0f};
      flick->fadeIn = 0.0f;
      break;
    }
    case Poison:
    case GreenPoison: {
      auto* bubbles = Motes(go, c, 40.0f * amount, life * 0.7f, radius * 0.8f, 1.4f, life * 0.6f, 0.32f);
      bubbles->shape = ParticleEmitter::Shape::Ring;
      bubbles->startSize = 0.12f;
      bubbles->endSize = 0.4f;
      bubbles->startColor = Hot(c, 0.35f);
      bubbles->burst = n(10);
      bubbles->additive = false;
      auto* fume = Dust(go, Mul(c, 0.7f), n(8), radius * 0.5f, 1.0f, life, 1.4f);
      fume->startColor = Alpha(Mul(c, 0.6f), 0.4f);
      break;
    }
    case Bloody: {
      auto* drops = Sparks(go, {0.8f, 0.05f, 0.08f, 1.0f}, n(20), 6.0f, life, 0.22f);
      drops->additive = false;
      drops->spread = ParticleEmitter::Spread::Cone;
      drops->coneAngle = 55.0f;
      drops->gravity = {0.0f, -14.0f, 0.0f};
      drops->startColor = {0.75f, 0.02f, 0.05f, 1.0f};
      drops->endColor = {0.4f, 0.0f, 0.02f, 0.0f};
      drops->shape = ParticleEmitter::Shape::Glow;
      break;
    }
    case WebbedUp: {
      auto* strands = Sparks(go, {0.95f, 0.95f, 0.95f, 1.0f}, n(16), 6.0f, life, 0.12f);
      strands->spread = ParticleEmitter::Spread::Ring;
      strands->radius = 0.2f;
      strands->gravity = {};
      strands->stretch = 0.12f;
      strands->startColor = {1.0f, 1.0f, 1.0f, 0.9f};
      break;
    }
    case Stun: {
      auto* stars = Emitter(go, 104);
      stars->burst = n(10);
      stars->spread = ParticleEmitter::Spread::Ring;
      stars->radius = std::min(radius, 0.9f);
      stars->speed = 1.5f;
      stars->gravity = {0.0f, 1.0f, 0.0f};
      stars->lifetime = life;
      stars->startSize = 0.45f;
      stars->endSize = 0.15f;
      stars->startColor = {1.0f, 0.98f, 0.6f, 1.0f};
      stars->endColor = {1.0f, 0.8f, 0.1f, 0.0f};
      Sparks(go, c, n(10), 5.0f, life * 0.8f, 0.15f);
      break;
    }
    case -1: {  // no condition: golden light
      Sparks(go, {1.0f, 0.85f, 0.4f, 1.0f}, n(18), 8.0f, life * 0.9f, 0.2f)->radius = radius * 0.4f;
      Motes(go, {1.0f, 0.9f, 0.5f, 1.0f}, 0.0f, 0.0f, radius * 0.8f, 2.0f, life, 0.3f)->burst = n(14);
      break;
    }
    default: {  // the dulling conditions: dim motes of their colour
      Motes(go, c, 30.0f * amount, life * 0.6f, radius * 0.8f, 1.2f, life * 0.6f, 0.3f)->burst = n(8);
      Dust(go, Mul(c, 0.6f), n(6), radius * 0.5f, 1.0f, life, 1.2f);
      break;
    }
  }
}

// A ground blast of a condition's element: a flat shock ring, the element, a flash, a light.
void Blast(GameObject* go, int condition, float radius, float life) {
  const Color c = Alpha(ConditionColour(condition < 0 ? 49 : condition), 1.0f);
  Ring(go, Hot(c, 0.2f), radius * 0.4f, radius * 2.2f, life * 0.9f);
  Ring(go, c, radius * 0.2f, radius * 1.4f, life * 0.7f)->startColor = Alpha(Hot(c, 0.4f), 0.7f);
  Flash(go, Hot(c, 0.25f), radius * 1.5f, life * 0.6f);
  Element(go, condition, radius, life, std::clamp(radius / 1.6f, 0.8f, 2.0f));
  Glow(go, c, 2.2f, radius * 2.0f, life);
}

// A glowing bolt flying along its forward: a bright body, a trail that stays where it was
// left (born moving back at the bolt's own speed), sparks of its element, a light it carries.
void Bolt(GameObject* go, Color c, float radius, float speed, float life, int condition) {
  c = Alpha(c, 1.0f);
  Core(go, c, radius * 2.6f, radius * 2.6f, life + 0.1f)->startColor = Alpha(Hot(c, 0.15f), 0.9f);
  Core(go, Color::white, radius * 1.1f, radius * 1.1f, life + 0.1f)->startColor = {1.0f, 1.0f, 0.95f, 1.0f};
  auto* trail = Emitter(go, 61);
  trail->burst = 0;
  trail->rate = 70.0f;
  trail->spread = ParticleEmitter::Spread::Column;
  trail->axis = Vector3::back;
  trail->speed = speed;
  trail->speedJitter = 0.12f;
  trail->radius = radius * 0.35f;
  trail->lifetime = 0.3f;
  trail->startSize = radius * 2.0f;
  trail->endSize = radius * 0.4f;
  trail->startColor = Alpha(Hot(c, 0.3f), 0.8f);
  trail->endColor = Alpha(c, 0.0f);
  trail->fadeIn = 0.0f;
  auto* bits = Emitter(go, 62);
  bits->burst = 0;
  bits->rate = 30.0f;
  bits->spread = ParticleEmitter::Spread::Cone;
  bits->axis = Vector3::back;
  bits->coneAngle = 35.0f;
  bits->speed = speed * 0.9f;
  bits->lifetime = 0.35f;
  bits->gravity = condition == Fire ? Vector3{0.0f, 3.0f, 0.0f} : Vector3{0.0f, -4.0f, 0.0f};
  bits->shape = condition == Elect || condition == Ice ? ParticleEmitter::Shape::Streak : ParticleEmitter::Shape::Glow;
  bits->startSize = radius * 0.6f;
  bits->endSize = radius * 0.15f;
  bits->startColor = Hot(c, 0.5f);
  bits->endColor = Alpha(c, 0.0f);
  Glow(go, c, 1.8f, std::max(3.0f, radius * 6.0f), 0.0f);
}

// The condition effect set every fighter copies: one hidden marker per condition slot.
// What a fighter under a condition gives off for as long as it lasts, around its body (the
// aura's object sits at the body's middle): embers, bubbles, frost, sparks, dripping blood,
// circling stars, strands; the other conditions a slow drift of motes in their colour.
void ConditionAura(GameObject* aura, int slot) {
  const Color c = Alpha(ConditionColour(slot), 1.0f);
  auto* e = Emitter(aura, 300u + static_cast<uint32_t>(slot));
  e->burst = 0;
  e->duration = 0.0f;  // as long as the condition shows
  // Born on a circle around the body, so the body does not hide them, drifting out a little;
  // what rises or falls does so by its weight.
  e->spread = ParticleEmitter::Spread::Ring;
  e->radius = 0.6f;
  e->speed = 0.3f;
  e->lifetimeJitter = 0.4f;
  switch (slot) {
    case Fire:
      // Blended, not added, so the flames still show over a sunny ground.
      e->rate = 26.0f;
      e->lifetime = 0.8f;
      e->gravity = {0.0f, 3.0f, 0.0f};
      e->startSize = 0.7f;
      e->endSize = 0.1f;
      e->additive = false;
      e->startColor = {1.0f, 0.65f, 0.15f, 0.95f};
      e->endColor = {0.9f, 0.15f, 0.02f, 0.0f};
      break;
    case Poison:
    case GreenPoison:
      e->rate = 8.0f;
      e->lifetime = 1.1f;
      e->gravity = {0.0f, 1.2f, 0.0f};
      e->startSize = 0.3f;
      e->endSize = 0.5f;
      e->shape = ParticleEmitter::Shape::Ring;
      e->startColor = Hot(c, 0.3f);
      e->endColor = Alpha(c, 0.0f);
      break;
    case Ice:
      e->rate = 12.0f;
      e->lifetime = 1.0f;
      e->gravity = {0.0f, -0.8f, 0.0f};
      e->startSize = 0.4f;
      e->endSize = 0.08f;
      e->additive = false;
      e->startColor = Hot(c, 0.5f);
      e->endColor = Alpha(c, 0.0f);
      break;
    case Elect:
      e->rate = 22.0f;
      e->lifetime = 0.18f;
      e->speed = 4.0f;
      e->spread = ParticleEmitter::Spread::Sphere;
      e->radius = 0.7f;
      e->shape = ParticleEmitter::Shape::Streak;
      e->stretch = 0.08f;
      e->startSize = 0.2f;
      e->endSize = 0.08f;
      e->startColor = Hot(c, 0.6f);
      e->endColor = Alpha(c, 0.0f);
      break;
    case Bloody:
      e->rate = 10.0f;
      e->lifetime = 0.6f;
      e->gravity = {0.0f, -6.0f, 0.0f};
      e->startSize = 0.25f;
      e->endSize = 0.15f;
      e->additive = false;
      e->startColor = c;
      e->endColor = Alpha(c, 0.0f);
      break;
    case Stun:
      // Stars circling over the head.
      aura->transform().localPosition = {0.0f, -0.15f, 0.0f};
      e->rate = 9.0f;
      e->lifetime = 0.8f;
      e->speed = 1.2f;
      e->radius = 0.4f;
      e->drag = 2.0f;
      e->startSize = 0.4f;
      e->endSize = 0.1f;
      e->startColor = Hot(c, 0.4f);
      e->endColor = Alpha(c, 0.0f);
      break;
    case WebbedUp:
      e->rate = 7.0f;
      e->lifetime = 1.0f;
      e->shape = ParticleEmitter::Shape::Streak;
      e->stretch = 0.6f;
      e->startSize = 0.14f;
      e->endSize = 0.1f;
      e->gravity = {0.0f, -0.5f, 0.0f};
      e->additive = false;
      e->startColor = Alpha(c, 0.85f);
      e->endColor = Alpha(c, 0.0f);
      break;
    default:
      e->rate = 6.0f;
      e->lifetime = 1.2f;
      e->gravity = {0.0f, -0.6f, 0.0f};
      e->startSize = 0.4f;
      e->endSize = 0.12f;
      e->startColor = c;
      e->endColor = Alpha(c, 0.0f);
      break;
  }
}

GameObject* MakeConditionSet(GameObject* parent) {
  GameObject* go = GameObject::Create("Condition", parent);
  go->SetActive(false);
  auto* list = go->AddComponent<Object_In_Use>();
  for (int s = 0; s < kConditionSlots; ++s) {
    GameObject* fx = GameObject::Create("Condition_" + std::to_string(s), go);
    fx->transform().localPosition = {0.0f, 2.3f + 0.05f * (s % 5), 0.0f};
    // A small mark over the head names the condition; its aura is seen around the body.
    Shape(fx, MeshPrimitive::Sphere, {0.2f, 0.2f, 0.2f}, ConditionColour(s), true);
    GameObject* aura = GameObject::Create("Aura", fx);
    aura->transform().localPosition = {0.0f, -1.4f, 0.0f};
    ConditionAura(aura, s);
    fx->SetActive(false);
    list->OB_THIS.emplace_back(fx);
  }
  go->SetActive(true);
  return go;
}

// Pickups: a small thrown shape that the magnet brings to the player. Made inactive, with its
// trigger, body and throw; the caller adds the look and the item.
GameObject* ThrownPickup(std::string_view name, GameObject* parent) {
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
    star->transform().localPosition = {(s - 3.0f) * 0.18f, 0.6f, 0.0f};
    Shape(star, MeshPrimitive::Sphere, {0.12f, 0.12f, 0.12f}, Color::yellow, true);
    star->SetActive(false);
    chest->OB_STAR.emplace_back(star);
  }
  go->SetActive(true);
  return go;
}

void Register(std::string name, engine::TemplateBuilder b) { engine::RegisterTemplate(std::move(name), std::move(b)); }

}  // namespace

void RegisterEffectTemplates() {
  // Enemy attacks.
  Register("EnemyHit", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Melee, 0.9f, {1, 0.3f, 0.2f, 0.2f}, 2);
    b.look = [](GameObject* go) {  // a soft red swipe where the blow lands
      auto* swipe = Flash(go, {1.0f, 0.3f, 0.2f, 1.0f}, 2.0f, 0.25f);
      swipe->startColor = {1.0f, 0.35f, 0.2f, 0.5f};
    };
    return MakeBox("EnemyHit", b, p);
  });
  Register("EnemyHit_Shot", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Melee, 0.3f, {1, 0.5f, 0.2f, 0.9f}, 2);
    b.speed = 12.0f;
    b.life = 2.0f;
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
    b.condition = Fire;
    b.look = [](GameObject* go) { Bolt(go, {0.85f, 0.25f, 1.0f, 1.0f}, 0.6f, 10.0f, 2.5f, Fire); };
    return MakeBox("BossShot", b, p);
  });

  // The player's melee by weapon attack index, and the slash of each effect kind.
  for (int k = 0; k < kMeleeKinds; ++k) {
    Register(Melee(k), [k](GameObject* p) {
      Box b;
      b.radius = 1.0f + 0.08f * k;
      b.colour = {0.0f, 0.0f, 0.0f, 0.0f};  // unseen: the slash shows the blow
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
      go->AddComponent<::Slash>()->speed = {3.0f, -2.0f, 0.0f};
      go->AddComponent<SFX_InGame_Slash>()->SFXNUM = k;
      go->AddComponent<Des_Second>()->DesTime = 0.3f;
      go->SetActive(true);
      return go;
    });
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
      static const int kConditions[] = {-1, Poison, Fire, -1, Ice, Elect, Stun, -1, Bloody, WebbedUp, Fire, Elect,
                                        -1, Ice, Poison, Stun, Fire};
      Box b;
      b.type = Atk_Type::Player_Magic;
      b.colour = Alpha(ConditionColour(kConditions[id] < 0 ? 49 : kConditions[id]), 0.5f);
      b.condition = kConditions[id];
      b.hitEffect = HitEffect(id % kSlashKinds);
      const int condition = kConditions[id];
      const Color c = ConditionColour(condition < 0 ? 49 : condition);
      if (id % 3 == 1) {
        b.radius = 0.7f;
        b.speed = 16.0f;
        b.life = 1.2f;
        b.look = [c, condition](GameObject* go) { Bolt(go, c, 0.5f, 16.0f, 1.2f, condition); };
      } else {
        b.radius = 2.2f + 0.1f * id;
        b.life = 0.4f;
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
      b.condition = n % 11;
      b.look = [n](GameObject* go) { Blast(go, n % 11, 1.6f, 0.25f); };
      return MakeBox("Proc", b, p);
    });
    Register(ProcHitted(n), [n](GameObject* p) {
      Box b;
      b.type = Atk_Type::Player_Magic;
      b.radius = 2.4f;
      b.flinch = true;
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
    static const int kPingSound[] = {kSfxPingSkill, kSfxPingProc, kSfxPingProc, kSfxPingUlt};
    Register(Ping(n), [n](GameObject* p) {
      return MakeFx("Ping", 0.5f, p, kPingSound[n], [n](GameObject* go) {
        const Color c = kPing[n];
        auto* rings = Ring(go, Hot(c, 0.2f), 0.3f, 2.4f, 0.25f);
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
      gather->duration = 1.5f;
      gather->radius = 1.6f;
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
  for (int s = 0; s < kConditionSlots; ++s) {
    Register(ConditionEffect(s), [s](GameObject* p) {
      return MakeFx("Condition Hit", 0.4f, p, kSfxConditionHit, [s](GameObject* go) {
        const Color c = Alpha(ConditionColour(s), 1.0f);
        Flash(go, Hot(c, 0.3f), 1.0f, 0.16f);
        Element(go, s, 0.4f, 0.4f, 0.5f);
      });
    });
  }
  Register(std::string(kConditionSet), MakeConditionSet);

  // Floating numbers by damage kind, condition slot, heal; the two words.
  static const Color kKinds[5] = {Color::white, {1, 0.85f, 0.1f, 1}, {0.4f, 0.8f, 1, 1}, {1, 0.4f, 1, 1},
                                  {1, 0.25f, 0.2f, 1}};
  for (int k = 0; k < 5; ++k) {
    Register(Number(k), [k](GameObject* p) { return MakeNumber("Damage", kKinds[k], k % 2 ? 0.7f : 0.5f, p); });
  }
  for (int s : {0, 4, 5, 9, 10}) {
    Register(NumberSp(s), [s](GameObject* p) { return MakeNumber("Condition Damage", Alpha(ConditionColour(s), 1), 0.45f, p); });
  }
  Register(std::string(kNumHeal), [](GameObject* p) { return MakeNumber("Heal", {0.3f, 1, 0.4f, 1}, 0.5f, p); });
  Register(std::string(kNumBlock), [](GameObject* p) { return MakeWord("Block", "txt_block", {0.4f, 0.7f, 1, 1}, p); });
  Register(std::string(kNumMiss), [](GameObject* p) { return MakeWord("Miss", "txt_miss", {0.8f, 0.8f, 0.8f, 1}, p); });

  // Pickups.
  Register(std::string(kMaterialDrop), MakeMaterialPickup);
  Register(std::string(kWeaponChest), MakeWeaponChest);
  for (int k = 0; k < 2; ++k) Register(Book(k), [k](GameObject* p) { return MakeBookPickup(k, p); });
}

void RegisterBattleTemplates() {
  if (engine::HasTemplate(kCamera)) return;
  RegisterFighterTemplates();
  RegisterEffectTemplates();
}

}  // namespace battle_templates
