/*
 * Works out a particle cloud in closed form: no particle is stored between calls, so moments can
 * be asked for in any order. Restart fixes the start time and the play seed; Collect turns elapsed
 * time into a range of indices, BirthTime dates each rate-born one, and Evaluate computes a
 * particle from seed, index and age. Indices below burst belong to the burst, and the rate's
 * births follow. Constructor and destructor keep the shared list of live emitters.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<ParticleEmitter*>& Live() {
  static std::vector<ParticleEmitter*> all;
  return all;
}

uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// A number in [0, 1) that depends only on the seed, the particle and what it is drawn for.
float Rand(uint32_t seed, int index, uint32_t channel) {
  const uint32_t h = Mix(seed ^ Mix(static_cast<uint32_t>(index) * 0x9e3779b9u + channel * 0x85ebca6bu));
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is
  // never reached.
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// One channel per random property keeps the draws independent of each other and of call order;
// renumbering them changes how every seed looks.
enum Channel : uint32_t { kLife = 1, kSpeed, kSize, kDirA, kDirB, kPlaceA, kPlaceB };

// Two unit vectors across the axis.
void Across(const Vector3& axis, Vector3& u, Vector3& w) {
  // Crossing nearly parallel vectors gives almost no length to normalize, so an axis within about
  // 26 degrees of vertical is crossed with right instead.
  const Vector3 other = std::fabs(axis.y) < 0.9f ? Vector3::up : Vector3::right;
  u = Vector3::Cross(other, axis).normalized();
  w = Vector3::Cross(axis, u).normalized();
}

}  // namespace

ParticleEmitter::ParticleEmitter() { Live().push_back(this); }

ParticleEmitter::~ParticleEmitter() { std::erase(Live(), this); }

const std::vector<ParticleEmitter*>& ParticleEmitter::All() { return Live(); }

void ParticleEmitter::Restart() {
  startTime = Time::time;
  const Vector3 p = gameObject() ? transform().position() : Vector3::zero;
  uint32_t h = Mix(seed ^ static_cast<uint32_t>(std::llround(startTime * 1000.0)));
  // Chaining the mixes makes the order of the coordinates count, so swapping x and y gives another
  // seed. Rounding to thousandths means closer starts can share one.
  for (float c : {p.x, p.y, p.z}) h = Mix(h ^ static_cast<uint32_t>(static_cast<int32_t>(std::lround(c * 1000.0f))));
  playSeed_ = h;
}

bool ParticleEmitter::isDrawn() const { return visible && isActiveAndEnabled(); }

// With burst 10 and rate 4, index 13 is the rate's fourth birth (j = 3), at 0.75 s. The end is
// exclusive: a duration of 0.75 leaves it out.
float ParticleEmitter::BirthTime(int index) const {
  if (index < 0) return -1.0f;
  if (index < burst) return 0.0f;
  if (rate <= 0.0f) return -1.0f;
  const int j = index - std::max(burst, 0);
  const float t = static_cast<float>(j) / rate;
  if (duration > 0.0f && t >= duration) return -1.0f;
  return t;
}

bool ParticleEmitter::Evaluate(uint32_t s, int index, float age, Particle& out) const {
  if (age < 0.0f || index < 0) return false;
  // Jitter only shortens a life, so lifetime stays the upper bound that Collect relies on to skip
  // old births.
  const float life = lifetime * (1.0f - Mathf::Clamp01(lifetimeJitter) * Rand(s, index, kLife));
  if (life <= 0.0f || age >= life) return false;

  const Vector3 ax = axis.sqrMagnitude() > 1e-12f ? axis.normalized() : Vector3::up;
  Vector3 u, w;
  Across(ax, u, w);
  const float a = Rand(s, index, kDirA), b = Rand(s, index, kDirB);
  const float pa = Rand(s, index, kPlaceA), pb = Rand(s, index, kPlaceB);
  const float turn = 2.0f * Mathf::PI * b;
  Vector3 dir, start;
  // The square root spreads births evenly over the disc's area: pa below 0.25, a quarter of them,
  // lands within half the radius.
  const Vector3 disc = (u * std::cos(2.0f * Mathf::PI * pb) + w * std::sin(2.0f * Mathf::PI * pb)) *
                       (radius * std::sqrt(pa));
  switch (spread) {
    case Spread::Sphere: {
      // Equal slices of height hold equal areas of a sphere, so an even z gives even directions
      // without crowding the poles.
      const float z = 2.0f * a - 1.0f, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
      dir = ax * z + (u * std::cos(turn) + w * std::sin(turn)) * r;
      start = dir * (radius * pa);
      break;
    }
    case Spread::Cone: {
      const float theta = coneAngle * Deg2Rad * std::sqrt(a);
      dir = ax * std::cos(theta) + (u * std::cos(turn) + w * std::sin(turn)) * std::sin(theta);
      start = disc;
      break;
    }
    case Spread::Ring:
      dir = u * std::cos(turn) + w * std::sin(turn);
      start = dir * radius;
      break;
    case Spread::Column:
      dir = ax;
      start = disc;
      break;
  }
  const float v0 = speed * (1.0f - Mathf::Clamp01(speedJitter) * Rand(s, index, kSpeed));
  // The integral of exp(-drag t): drag 2 at age 1 covers about 0.43 s worth of the starting speed.
  // Zero drag needs its own case because of the division; gravity is not slowed by drag.
  const float travelled = drag > 0.0f ? (1.0f - std::exp(-drag * age)) / drag : age;
  const float keep = drag > 0.0f ? std::exp(-drag * age) : 1.0f;
  out.position = start + dir * (v0 * travelled) + gravity * (0.5f * age * age);
  out.velocity = dir * (v0 * keep) + gravity * age;
  const float k = age / life;
  out.size = (startSize + (endSize - startSize) * k) * (1.0f - Mathf::Clamp01(sizeJitter) * Rand(s, index, kSize));
  out.color = Color::Lerp(startColor, endColor, k);
  if (fadeIn > 0.0f) out.color.a *= std::min(1.0f, k / fadeIn);
  out.age = age;
  out.life = life;
  return true;
}

void ParticleEmitter::Collect(float elapsed, std::vector<Particle>& out, size_t cap) const {
  if (elapsed < 0.0f || cap == 0) return;
  size_t added = 0;
  Particle p;
  for (int i = 0; i < burst && added < cap; ++i)
    if (Evaluate(playSeed_, i, elapsed, p)) out.push_back(p), ++added;
  if (rate <= 0.0f) return;
  // Only the births of the last lifetime can still be alive.
  // Birth numbers stay well inside an int however long the emitter has run.
  constexpr double kMaxBirths = 1.0e9;
  // Clamped while still a double, since casting a value that does not fit an int is undefined.
  const auto births = [rate = static_cast<double>(rate), kMaxBirths](double t) {
    return std::clamp(t * rate, -1.0, kMaxBirths);
  };
  // At rate 10, lifetime 0.5 and elapsed 2, only births 15 to 20 are tried. They run oldest first,
  // so a reached cap leaves out the newest.
  const int first = std::max(0, static_cast<int>(std::ceil(births(static_cast<double>(elapsed) - lifetime))));
  int last = static_cast<int>(std::floor(births(elapsed)));
  // Matches BirthTime's exclusive end: duration 1 at rate 10 stops at birth 9.
  if (duration > 0.0f) last = std::min(last, static_cast<int>(std::ceil(births(duration))) - 1);
  const int base = std::max(burst, 0);
  for (int j = first; j <= last && added < cap; ++j) {
    const int index = base + j;
    const float born = BirthTime(index);
    if (born < 0.0f) continue;
    if (Evaluate(playSeed_, index, elapsed - born, p)) out.push_back(p), ++added;
  }
}

}  // namespace engine
