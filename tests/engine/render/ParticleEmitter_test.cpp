// The closed-form particles: where each one is at a given age, when it is gone, that a seed
// always gives the same cloud, and how many a steady rate keeps alive; the effect light's
// fade and reach.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PointLight.h"

namespace engine {
namespace {

using Spread = ParticleEmitter::Spread;
using Particle = ParticleEmitter::Particle;

// An emitter without randomness in speed, life or size, so the expected places are exact.
void MakeExact(ParticleEmitter& e, Spread spread) {
  e.spread = spread;
  // With the jitters at zero, a particle's speed is exactly 2 and its life exactly 1, which the
  // sums in the tests below rely on. Radius, drag and gravity are left to the caller.
  e.lifetimeJitter = e.speedJitter = e.sizeJitter = 0.0f;
  e.lifetime = 1.0f;
  e.speed = 2.0f;
}

TEST(ParticleEmitter, PlacesFollowTheSpreadAtBirthAndTheMotionAfter) {
  struct Case {
    const char* name;
    Spread spread;
    float radius, coneAngle, drag;
    Vector3 gravity;
  };
  const Case cases[] = {
      {"sphere from the centre", Spread::Sphere, 0.0f, 0.0f, 0.0f, {}},
      {"sphere from a ball", Spread::Sphere, 0.5f, 0.0f, 0.0f, {}},
      {"ring", Spread::Ring, 1.5f, 0.0f, 0.0f, {}},
      {"cone", Spread::Cone, 0.3f, 20.0f, 0.0f, {}},
      {"column with gravity", Spread::Column, 0.4f, 0.0f, 0.0f, {0.0f, -3.0f, 0.0f}},
      {"sphere with drag", Spread::Sphere, 0.0f, 0.0f, 4.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleEmitter e;
    MakeExact(e, c.spread);
    e.radius = c.radius;
    e.coneAngle = c.coneAngle;
    e.drag = c.drag;
    e.gravity = c.gravity;
    // Each index is another particle of seed 7, so the 40 of them sample the random places and
    // directions of the spread.
    for (int i = 0; i < 40; ++i) {
      Particle at0, later;
      ASSERT_TRUE(e.Evaluate(7, i, 0.0f, at0));
      ASSERT_TRUE(e.Evaluate(7, i, 0.5f, later));
      const Vector3 p = at0.position;
      const float across = std::sqrt(p.x * p.x + p.z * p.z);
      switch (c.spread) {
        // With radius 0 this pins the birth to the centre; with 0.5 it may be anywhere in the
        // ball.
        case Spread::Sphere: EXPECT_LE(p.magnitude(), c.radius + 1e-5f); break;
        case Spread::Ring:
          EXPECT_NEAR(p.magnitude(), c.radius, 1e-4f);
          EXPECT_NEAR(p.y, 0.0f, 1e-5f) << "on the circle across the axis";
          break;
        case Spread::Cone:
        case Spread::Column:
          EXPECT_NEAR(p.y, 0.0f, 1e-5f);
          EXPECT_LE(across, c.radius + 1e-5f);
          break;
      }
      // Speed is exact; the direction is the spread's.
      const Vector3 dir = at0.velocity.normalized();
      EXPECT_NEAR(at0.velocity.magnitude(), 2.0f, 1e-4f);
      // The cosine falls as the angle grows, so a lower bound on dir.y keeps the direction within
      // the cone: cos 20 degrees is about 0.94, and straight up is 1.
      if (c.spread == Spread::Cone) {
        EXPECT_GE(dir.y, std::cos(c.coneAngle * Deg2Rad) - 1e-4f);
      }
      if (c.spread == Spread::Column) {
        EXPECT_NEAR(dir.y, 1.0f, 1e-5f);
      }
      if (c.spread == Spread::Ring) {
        EXPECT_NEAR(dir.y, 0.0f, 1e-5f);
      }
      // Half a second later: the closed form of a throw under gravity and drag.
      const float travelled = c.drag > 0.0f ? (1.0f - std::exp(-c.drag * 0.5f)) / c.drag : 0.5f;
      // Drag shortens the way: with drag 4, (1 - e^-2) / 4 is about 0.216, so at speed 2 the
      // particle goes 0.43 instead of 1. Gravity adds half of t squared, 0.5 * 0.25 = 0.125, which
      // makes -0.375 for the column's -3. No case has both drag and gravity, so the gravity term
      // can leave drag out.
      const Vector3 expect = p + dir * (2.0f * travelled) + c.gravity * (0.5f * 0.25f);
      EXPECT_NEAR((later.position - expect).magnitude(), 0.0f, 1e-4f);
    }
  }
}

TEST(ParticleEmitter, SizeAndColourRunFromStartToEndAndAParticleIsGoneAtTheEndOfItsLife) {
  ParticleEmitter e;
    MakeExact(e, Spread::Sphere);
  e.startSize = 1.0f;
  e.endSize = 0.2f;
  e.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
  e.endColor = {0.0f, 0.5f, 1.0f, 0.0f};
  e.fadeIn = 0.0f;
  struct Case {
    float age;
    bool alive;
    float size, red, alpha;
  };
  // A life covers age 0 up to but not including 1. The values run in a straight line: size at 0.5
  // is 1 - 0.8 * 0.5 = 0.6, and at 0.99 it is 1 - 0.8 * 0.99 = 0.208.
  const Case cases[] = {{-0.01f, false, 0, 0, 0}, {0.0f, true, 1.0f, 1.0f, 1.0f}, {0.5f, true, 0.6f, 0.5f, 0.5f},
                        {0.99f, true, 0.208f, 0.01f, 0.01f}, {1.0f, false, 0, 0, 0}, {5.0f, false, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    Particle p;
    ASSERT_EQ(e.Evaluate(3, 0, c.age, p), c.alive);
    if (!c.alive) continue;
    EXPECT_NEAR(p.size, c.size, 1e-4f);
    EXPECT_NEAR(p.color.r, c.red, 1e-4f);
    EXPECT_NEAR(p.color.a, c.alpha, 1e-4f);
  }
  // A fade-in softens the birth: no particle pops in at full strength.
  e.fadeIn = 0.2f;
  Particle born;
  ASSERT_TRUE(e.Evaluate(3, 0, 0.0f, born));
  EXPECT_FLOAT_EQ(born.color.a, 0.0f);

  // A burst is all gone after its longest life, jitter or not.
  e.burst = 30;
  // Jitter may shorten a life but not stretch it past the lifetime of 1. So all 30 are alive at
  // 0.2, only some at 0.7, and none at 1.0.
  e.lifetimeJitter = 0.5f;
  std::vector<Particle> out;
  e.Collect(0.2f, out);
  EXPECT_EQ(out.size(), 30u);
  out.clear();
  e.Collect(0.7f, out);
  EXPECT_GT(out.size(), 0u);
  EXPECT_LT(out.size(), 30u) << "the short-lived ones have gone";
  out.clear();
  e.Collect(1.0f, out);
  EXPECT_TRUE(out.empty());
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameCloudAndAnotherSeedAnother) {
  ParticleEmitter e;
  e.burst = 25;
  e.rate = 30.0f;
  e.drag = 1.0f;
  e.gravity = {0.0f, -2.0f, 0.0f};
  e.radius = 0.5f;
  // Lists the living particles among 40 indexes. Size, alpha and life are folded into the
  // position, so a change in one of them shows up in the comparison too.
  auto cloud = [&](uint32_t seed, float age) {
    std::vector<Vector3> out;
    Particle p;
    for (int i = 0; i < 40; ++i)
      if (e.Evaluate(seed, i, age, p)) out.push_back(p.position + Vector3(p.size, p.color.a, p.life));
    return out;
  };
  const auto a = cloud(11, 0.2f), b = cloud(11, 0.2f), c = cloud(12, 0.2f);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
  int differ = 0;
  // Two seeds may leave different numbers alive, so only the shared length is compared. More than
  // 30 must differ, which also needs more than 30 alive in both clouds.
  for (size_t i = 0; i < std::min(a.size(), c.size()); ++i) differ += !(a[i] == c[i]);
  EXPECT_GT(differ, 30);

  // Shown from the same place, a showing takes the same seed; elsewhere another.
  Engine::Init();
  GameObject* go = GameObject::Create("Fx");
  auto* em = go->AddComponent<ParticleEmitter>();
  const uint32_t first = em->playSeed();
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(em->playSeed(), first);
  // The object moves first and is then hidden and shown, because the seed is checked per showing:
  // the new one must come from the new place.
  go->transform().SetPosition({3.0f, 0.0f, 1.0f});
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_NE(em->playSeed(), first);
  // No frame runs in between, so the last showing began at the current time.
  EXPECT_DOUBLE_EQ(em->startTime, Time::time);
  Engine::Init();
}

TEST(ParticleEmitter, ASteadyRateKeepsRateTimesLifetimeAliveAndStopsAfterItsDuration) {
  struct Case {
    float rate, lifetime, duration;
  };
  // The steady counts are 10, 2.1, 15 and 6. A duration of 0 stands for no end.
  const Case cases[] = {{20.0f, 0.5f, 0.0f}, {7.0f, 0.3f, 0.0f}, {60.0f, 0.25f, 1.0f}, {3.0f, 2.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    ParticleEmitter e;
    MakeExact(e, Spread::Column);
    e.burst = 0;
    e.rate = c.rate;
    e.lifetime = c.lifetime;
    e.duration = c.duration;
    std::vector<Particle> out;
    e.Collect(0.0f, out);
    // The burst is 0, so the single particle comes from the rate alone.
    EXPECT_EQ(out.size(), 1u) << "the first is born at the start";
    const float steady = c.rate * c.lifetime;
    // Starts at one lifetime, when the first births begin to die and the count has levelled off,
    // and stops short of the duration if there is one. The step of 0.037 does not match the
    // spacing of births (0.05 at rate 20), so the count is taken at varying points between two
    // births.
    for (float t = c.lifetime; t < c.lifetime + 1.0f && (c.duration <= 0 || t < c.duration); t += 0.037f) {
      out.clear();
      e.Collect(t, out);
      // At rate 7 and life 0.3 the product is 2.1, so 2 to 4 alive are accepted. The extra one
      // leaves room for a birth and a death that fall on the same moment.
      EXPECT_GE(out.size(), static_cast<size_t>(std::floor(steady))) << t;
      EXPECT_LE(out.size(), static_cast<size_t>(std::ceil(steady)) + 1) << t;
      for (const Particle& p : out) EXPECT_LT(p.age, p.life);
    }
    if (c.duration > 0.0f) {
      out.clear();
      // The last birth comes no later than the duration, so one lifetime after it, at 1.25 here,
      // that particle is gone as well.
      e.Collect(c.duration + c.lifetime, out);
      EXPECT_TRUE(out.empty()) << "nothing is born after the duration";
    }
  }
  // Far into a long life, only the recent births are looked at, and the cap holds.
  ParticleEmitter e;
    MakeExact(e, Spread::Sphere);
  e.burst = 0;
  e.rate = 1000.0f;
  std::vector<Particle> out;
  // 1000 a second for 10000 seconds makes ten million births, of which about 1000 are still alive.
  // The third argument then limits the result to 100.
  e.Collect(1.0e4f, out, 100);
  EXPECT_EQ(out.size(), 100u);
}

TEST(PointLight, FadesOverItsLifeAndReachesSmoothlyToItsRange) {
  PointLight l;
  l.intensity = 2.0f;
  l.range = 4.0f;
  l.life = 1.0f;
  struct Case {
    float age, intensity;
  };
  // Zero before the start and from the end of life on; halfway through, 2 * 0.5 = 1.
  for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.5f, 1.0f}, Case{1.0f, 0.0f}, Case{3.0f, 0.0f}})
    EXPECT_NEAR(l.IntensityAt(c.age), c.intensity, 1e-4f) << c.age;
  EXPECT_GT(l.IntensityAt(0.1f), l.IntensityAt(0.6f));
  // A life of 0 means the light does not fade, not that it is already over.
  l.life = 0.0f;
  EXPECT_FLOAT_EQ(l.IntensityAt(100.0f), 2.0f) << "a steady light keeps its intensity";
  // Starts above the largest expected falloff, 1 at distance 0, so the first comparison holds. The
  // walk goes on to 5, past the range of 4, to show that the light does not come back there.
  float last = 2.0f;
  for (float d = 0.0f; d <= 5.0f; d += 0.25f) {
    const float f = l.Falloff(d);
    EXPECT_LE(f, last);
    last = f;
  }
  EXPECT_FLOAT_EQ(l.Falloff(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(l.Falloff(4.0f), 0.0f);
  EXPECT_GT(l.Falloff(3.9f), 0.0f);
  EXPECT_LT(l.Falloff(3.9f), 0.01f) << "no hard edge at the range";
}

}  // namespace
}  // namespace engine
