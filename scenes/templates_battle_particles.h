#pragma once
// The effects' looks: soft particles, rings and lights of the elements and conditions, put on
// an effect's object by the effect templates. Every particle's life ends within its effect's,
// since the effect object takes them along when it goes.
#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"

namespace battle_templates::particles {

using engine::Color;
using engine::GameObject;
using engine::ParticleEmitter;

inline Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
inline Color Mul(Color c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}
// Towards white: the hot middle of a glow of colour c.
inline Color Hot(Color c, float t) { return Color::Lerp(Alpha(c, 1.0f), Color::white, t); }

Color ConditionColour(int slot);
ParticleEmitter* Emitter(GameObject* go, uint32_t seed);
// One soft glow that swells and fades: the flash at the heart of a hit or a burst.
ParticleEmitter* Flash(GameObject* go, Color c, float size, float life);
// A steady glow that lasts the whole effect (a bolt's body, a charge's core).
ParticleEmitter* Core(GameObject* go, Color c, float from, float to, float life);
// Sparks flying out and falling: streaks along their motion.
ParticleEmitter* Sparks(GameObject* go, Color c, int n, float speed, float life, float size = 0.3f);
// A soft ring growing from `from` to `to` across: lying on the ground, or facing the eye.
ParticleEmitter* Ring(GameObject* go, Color c, float from, float to, float life, bool flat = true, int count = 1);
// Motes rising from a disc of `radius` for `duration` seconds.
ParticleEmitter* Motes(GameObject* go, Color c, float rate, float duration, float radius, float rise, float life,
                       float size = 0.22f);
// Dust: soft, dim, blended by alpha rather than lighting the scene.
ParticleEmitter* Dust(GameObject* go, Color c, int n, float radius, float speed, float life, float size);
void Glow(GameObject* go, Color c, float intensity, float range, float life);
// The particles of a condition's element over a patch of `radius`, all gone within `life`:
// fire embers, ice shards, electric sparks, poison bubbles, blood drops, web strands, stars.
void Element(GameObject* go, int condition, float radius, float life, float amount = 1.0f);
// A ground blast of a condition's element: a flat shock ring, the element, a flash, a light.
void Blast(GameObject* go, int condition, float radius, float life);
// A glowing bolt flying along its forward: a bright body, a trail that stays where it was
// left (born moving back at the bolt's own speed), sparks of its element, a light it carries.
void Bolt(GameObject* go, Color c, float radius, float speed, float life, int condition);
// The condition effect set every fighter copies: one hidden marker per condition slot.
// What a fighter under a condition gives off for as long as it lasts, around its body (the
// aura's object sits at the body's middle): embers, bubbles, frost, sparks, dripping blood,
// circling stars, strands; the other conditions a slow drift of motes in their colour.
void ConditionAura(GameObject* aura, int slot);

}  // namespace battle_templates::particles
