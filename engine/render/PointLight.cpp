/*
 * Computes a light's strength over time and over distance, and keeps the list of live lights.
 */
#include "engine/render/PointLight.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<PointLight*>& Live() {
  static std::vector<PointLight*> all;
  return all;
}

}  // namespace

PointLight::PointLight() { Live().push_back(this); }

PointLight::~PointLight() { std::erase(Live(), this); }

const std::vector<PointLight*>& PointLight::All() { return Live(); }

void PointLight::OnEnable() { startTime = Time::time; }

float PointLight::IntensityAt(float age) const {
  if (age < 0.0f) return 0.0f;
  constexpr float kRise = 0.04f;  // a flash, not a pop
  const float rise = std::min(1.0f, age / kRise);
  if (life <= 0.0f) return intensity * rise;
  const float t = Mathf::Clamp01(age / life);
  // An inverted smoothstep, level at both ends: a quarter through the life, about 0.84 is left.
  const float fade = 1.0f - t * t * (3.0f - 2.0f * t);
  return intensity * rise * fade;
}

float PointLight::Falloff(float distance) const {
  if (range <= 0.0f) return 0.0f;
  // Squaring flattens the curve towards the edge: at half the range k is 0.75 and the result
  // 0.5625.
  const float k = Mathf::Clamp01(1.0f - (distance * distance) / (range * range));
  return k * k;
}

}  // namespace engine
