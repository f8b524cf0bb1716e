#pragma once
// A cloud of short-lived soft particles (embers, sparks, motes, rings) described only by its
// parameters: every particle's place, size and colour is a pure function of the seed, its
// index and its age, worked out by whoever draws it from the game time the emitter started.
// Nothing runs per frame, so a run without a window spends nothing on particles and the
// game's own random numbers are untouched.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleEmitter : public Component {
 public:
  // Where particles head when born, around `axis` (in the object's space).
  enum class Spread {
    Sphere,  // any direction; born within `radius` of the centre
    Cone,    // within `coneAngle` of the axis; born on a disc of `radius` across it
    Ring,    // outwards across the axis; born on a circle of `radius`
    Column,  // along the axis; born on a disc of `radius` across it
  };
  enum class Shape {
    Glow,    // a soft round spot
    Streak,  // a spark stretched along its motion
    Ring,    // a soft circle outline
  };
  enum class Facing {
    Camera,  // a quad turned to the eye
    Flat,    // lying across the axis (ground rings)
  };

  // One particle at one moment, in the object's space.
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 0.0f;  // diameter
    Color color;
    float age = 0.0f, life = 0.0f;
  };

  ParticleEmitter();
  ~ParticleEmitter() override;

  int burst = 10;          // born at once when the emitter starts
  float rate = 0.0f;       // then this many a second ...
  float duration = 0.0f;   // ... for this long (<= 0: as long as it lives)
  float lifetime = 0.5f;   // seconds
  float lifetimeJitter = 0.3f;  // fraction of the lifetime taken off at random
  float speed = 3.0f;
  float speedJitter = 0.4f;     // fraction of the speed taken off at random
  Spread spread = Spread::Sphere;
  Vector3 axis = Vector3::up;
  float coneAngle = 30.0f;  // degrees
  float radius = 0.0f;
  Vector3 gravity;          // object space, units per second squared
  float drag = 0.0f;        // speed lost: v(t) = v0 * exp(-drag t)
  float startSize = 0.3f, endSize = 0.1f;
  float sizeJitter = 0.3f;  // fraction of the size taken off at random
  Color startColor = Color::white;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float fadeIn = 0.1f;      // fraction of a life over which a particle's alpha rises from 0
  bool additive = true;     // light added over the scene; false: blended by alpha (dust, smoke)
  Shape shape = Shape::Glow;
  Facing facing = Facing::Camera;
  float stretch = 0.06f;    // streaks: extra length per unit of speed
  uint32_t seed = 1;
  bool visible = true;

  // Game time (engine::Time::time) the emitter started; set on enable.
  double startTime = 0.0;
  void Restart();
  void OnEnable() override { Restart(); }

  // Particle `index` at `age` seconds after its birth under `seed`; false when it is not
  // alive then (not born yet or past its life). Burst particles come first, then the
  // ones the rate gives in order of birth.
  bool Evaluate(uint32_t seed, int index, float age, Particle& out) const;
  // Birth time of particle `index`, seconds after the start; negative when the emitter
  // never makes it.
  float BirthTime(int index) const;
  // The particles alive `elapsed` seconds after the start, appended to out (at most `cap`).
  void Collect(float elapsed, std::vector<Particle>& out, size_t cap = 512) const;
  // The seed this showing uses: `seed` mixed with when and where it started, so two hits
  // of one kind scatter differently and a replay scatters the same.
  uint32_t playSeed() const { return playSeed_; }

  bool isDrawn() const;

  static const std::vector<ParticleEmitter*>& All();

 private:
  uint32_t playSeed_ = 1;
};

}  // namespace engine
