/*
 * Checks the random source by drawing many values and testing their bounds, coverage and evenness,
 * then by replaying seeds and scripted values. The generator and its script are static state
 * shared by all cases, so the fixture seeds it before each one, which makes the statistical checks
 * give the same result on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>

#include "CoreTestSupport.h"
#include "engine/core/Random.h"

using engine::Random;

namespace {

class RandomTest : public coretest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Random::Seed(12345);
  }
};

}  // namespace

TEST_F(RandomTest, IntRangeExcludesItsTopAndReachesEveryValue) {
  struct Case {
    int a, b;
  } cases[] = {{0, 2}, {0, 10}, {-3, 4}, {1, 101}, {7, 8}};
  for (const Case& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) {
      int v = Random::Range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
      ++seen[v];
    }
    // As many different values as the span is wide: -3 to 4 must give the seven values -3 to 3,
    // and 7 to 8 only 7.
    EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a) << c.a << ".." << c.b;
  }
  for (int i = 0; i < 1000; ++i) {
    // This span is 2^32 - 1, too wide for an int, so computing top minus start in int would
    // overflow.
    int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST_F(RandomTest, EmptyIntRangeReturnsItsStart) {
  Random::ScriptInts({9});
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(0, 10), 9) << "an empty range takes nothing from the script";
}

TEST_F(RandomTest, IntRangeIsUnbiased) {
  // A span of 3 is where a plain modulo of a power-of-two source would lean.
  constexpr int kDraws = 300000;
  int counts[3] = {};
  for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, 3)];
  double chi = 0;
  // Chi-square against 100000 expected draws per value. Counts of 100400, 99600 and 100000 would
  // give 1.6 + 1.6 + 0 = 3.2 and pass.
  for (int c : counts) chi += (c - kDraws / 3.0) * (c - kDraws / 3.0) / (kDraws / 3.0);
  EXPECT_LT(chi, 13.8);  // p = 0.001 with 2 degrees of freedom
}

TEST_F(RandomTest, FloatRangeStaysInsideAndUsesTheWholeInterval) {
  double sum = 0;
  float lo = 1, hi = 0;
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // Values lie on a grid of 2^-24 steps that includes both ends.
    ASSERT_EQ(std::fmod(static_cast<double>(v) * 16777216.0, 1.0), 0.0);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1.0f - 1e-4f);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
  for (int i = 0; i < 10000; ++i) {
    float v = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 3.0f);
  }
}

TEST_F(RandomTest, ScriptedValuesComeFirstByTheirFormAndAreClamped) {
  Random::ScriptInts({3, 50, -4});
  Random::ScriptFloats({0.0f, 1.0f, 7.0f, 0.25f});
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.0f) << "floats are not taken by the int form";
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Random::Range(0, 10), 9);   // 50 clamped below the top
  EXPECT_EQ(Random::Range(0, 10), 0);   // -4 clamped to the start
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);  // 7 clamped to the top
  EXPECT_EQ(Random::value(), 0.25f);
  Random::ScriptInts({1, 2});
  Random::ClearScript();
  Random::Seed(1);
  // Had the script survived, the two draws would return 1 and 2 and differ.
  int a = Random::Range(0, 1000000);
  Random::Seed(1);
  EXPECT_EQ(Random::Range(0, 1000000), a) << "the script was cleared";
}

TEST_F(RandomTest, SeedingIsReproducible) {
  // Alternates the int and float forms, so both must follow from the seed.
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::Range(-1.0f, 1.0f));
    }
    return out;
  };
  Random::Seed(7);
  auto first = draw();
  Random::Seed(7);
  EXPECT_EQ(draw(), first);
  Random::Seed(8);
  EXPECT_NE(draw(), first);
}
