/*
 * Hands out random ints and floats from one shared state, using up scripted results before drawing
 * new ones. The state is built and seeded from the system on first use. Ints and floats have
 * separate queues, and seeding leaves both as they are. No lock guards the state, so calls must
 * not overlap between threads.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <deque>
#include <random>

namespace engine {
namespace {

// xoshiro256**: fast, 256 bits of state, passes the usual statistical batteries.
struct Generator {
  uint64_t s[4];

  static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  void Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the four words come from different inputs. Its
    // mixing is one-to-one, so at most one word is zero; an all-zero state would make Next return
    // 0 forever.
    for (uint64_t& v : s) v = SplitMix(seed);
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
  // Uniform in 0..span-1 without modulo bias (multiply-shift with rejection).
  uint64_t Below(uint64_t span) {
    unsigned __int128 m = static_cast<unsigned __int128>(Next()) * span;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < span) {
      // This is 2^64 mod span. For span 6 it is 4, so low values 0..3 are redrawn and each result
      // keeps an equal share. It is below span, so the outer test usually avoids the division.
      const uint64_t threshold = (0 - span) % span;
      while (low < threshold) {
        m = static_cast<unsigned __int128>(Next()) * span;
        low = static_cast<uint64_t>(m);
      }
    }
    return static_cast<uint64_t>(m >> 64);
  }
};

struct RandomState {
  Generator gen;
  std::deque<int> ints;
  std::deque<float> floats;
  RandomState() {
    std::random_device rd;
    gen.Seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
  }
};

RandomState& State() {
  static RandomState state;
  return state;
}

constexpr uint64_t kFloatSteps = 1u << 24;  // a float's mantissa resolution on 0..1

}  // namespace

int Random::Range(int a, int b) {
  if (b <= a) return a;
  RandomState& st = State();
  if (!st.ints.empty()) {
    int v = st.ints.front();
    st.ints.pop_front();
    return std::clamp(v, a, b - 1);
  }
  // Widened first because b - a can overflow int, as from INT_MIN to INT_MAX.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(st.gen.Below(span)));
}

float Random::Range(float a, float b) {
  RandomState& st = State();
  const float lo = std::min(a, b), hi = std::max(a, b);
  if (!st.floats.empty()) {
    float v = st.floats.front();
    st.floats.pop_front();
    // Only NaN differs from itself, and clamp would let it through.
    return v != v ? lo : std::clamp(v, lo, hi);
  }
  // k in 0..2^24 inclusive, so both ends come up.
  const uint64_t k = st.gen.Below(kFloatSteps + 1);
  if (k == 0) return a;
  if (k == kFloatSteps) return b;
  const float v = a + (b - a) * (static_cast<float>(k) / static_cast<float>(kFloatSteps));
  // Rounding may step past an end; lo and hi are sorted because a may exceed b.
  return std::clamp(v, lo, hi);
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::Seed(uint64_t seed) { State().gen.Seed(seed); }

void Random::ScriptInts(std::vector<int> values) {
  auto& q = State().ints;
  q.insert(q.end(), values.begin(), values.end());
}

void Random::ScriptFloats(std::vector<float> values) {
  auto& q = State().floats;
  q.insert(q.end(), values.begin(), values.end());
}

void Random::ClearScript() {
  State().ints.clear();
  State().floats.clear();
}

}  // namespace engine
