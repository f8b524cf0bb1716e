#include "scenes/templates_battle_particles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Status.h"
#include "engine/render/PointLight.h"

namespace battle_templates::particles {

using engine::Vector3;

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
ParticleEmitter* Sparks(GameObject* go, Color c, int n, float speed, float life, float size) {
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
ParticleEmitter* Ring(GameObject* go, Color c, float from, float to, float life, bool flat, int count) {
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
                       float size) {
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
void Element(GameObject* go, int condition, float radius, float life, float amount) {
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

}  // namespace battle_templates::particles
