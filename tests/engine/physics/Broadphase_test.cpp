#include "engine/physics/Broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

using engine::Vector3;
using engine::physics_detail::Broadphase;

namespace {

struct Box {
  Vector3 lo, hi;
  uint64_t group = ~uint64_t{0}, mask = ~uint64_t{0};
};

bool Meet(const Box& a, const Box& b) {
  return a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.y <= b.hi.y && a.hi.y >= b.lo.y &&
         a.lo.z <= b.hi.z && a.hi.z >= b.lo.z;
}

// Boxes of every size around a small arena, some wider than the short-list limit, some
// touching exactly.
Box RandomBox(std::mt19937& rng) {
  std::uniform_real_distribution<float> pos(-20.0f, 20.0f), size(0.0f, 3.0f);
  std::uniform_int_distribution<int> kind(0, 9);
  const Vector3 c{pos(rng), pos(rng) * 0.2f, pos(rng)};
  Vector3 h{size(rng), size(rng), size(rng)};
  if (kind(rng) == 0) h.x = 10.0f + size(rng) * 10.0f;  // a floor or wall
  if (kind(rng) == 1) h = {0.0f, 0.0f, 0.0f};              // a point
  return {c - h, c + h};
}

std::set<std::pair<int, int>> PairsOf(Broadphase& bp) {
  std::set<std::pair<int, int>> out;
  bp.ForEachPair([&](int a, int b) {
    EXPECT_NE(a, b);
    const bool fresh = out.insert({std::min(a, b), std::max(a, b)}).second;
    EXPECT_TRUE(fresh) << "pair " << a << "," << b << " given twice";
  });
  return out;
}

std::set<std::pair<int, int>> BrutePairs(const std::map<int, Box>& boxes) {
  std::set<std::pair<int, int>> out;
  for (auto i = boxes.begin(); i != boxes.end(); ++i)
    for (auto j = std::next(i); j != boxes.end(); ++j)
      if (Meet(i->second, j->second) && (i->second.mask & j->second.group) &&
          (j->second.mask & i->second.group))
        out.insert({i->first, j->first});
  return out;
}

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Random adds, moves (small drifts and jumps, narrow boxes turning wide and back), filters
// and removals, checked against every-box-against-every-box after each round.
TEST(BroadphaseTest, PairsAndQueriesMatchBruteForceThroughMovesAndRemovals) {
  std::mt19937 rng(12345);
  Broadphase bp;
  std::map<int, Box> boxes;
  std::uniform_int_distribution<int> idDist(0, 79), action(0, 9);
  std::uniform_real_distribution<float> drift(-0.3f, 0.3f);
  std::uniform_int_distribution<int> bits(1, 15);
  for (int round = 0; round < 60; ++round) {
    for (int k = 0; k < 40; ++k) {
      const int id = idDist(rng);
      const int a = action(rng);
      if (a == 0) {
        bp.Remove(id);
        boxes.erase(id);
      } else if (a < 5 && boxes.count(id)) {
        Box& b = boxes[id];
        const Vector3 d{drift(rng), drift(rng), drift(rng)};
        b.lo += d;
        b.hi += d;
        bp.Set(id, b.lo, b.hi, b.group, b.mask);
      } else {
        Box b = RandomBox(rng);
        if (a == 9) {  // a filtered box; queries ignore filters
          b.group = static_cast<uint64_t>(bits(rng)) << 30;
          b.mask = static_cast<uint64_t>(bits(rng)) << 30;
        }
        boxes[id] = b;
        bp.Set(id, b.lo, b.hi, b.group, b.mask);
      }
    }
    ASSERT_EQ(PairsOf(bp), BrutePairs(boxes)) << "round " << round;
    for (int q = 0; q < 5; ++q) {
      const Box probe = RandomBox(rng);
      std::vector<int> got, want;
      bp.Query(probe.lo, probe.hi, got);
      for (const auto& [id, b] : boxes)
        if (Meet(b, probe)) want.push_back(id);
      ASSERT_EQ(Sorted(got), want) << "round " << round;
    }
    for (int id = 0; id < 80; ++id) ASSERT_EQ(bp.Has(id), boxes.count(id) == 1);
  }
  bp.Clear();
  EXPECT_TRUE(PairsOf(bp).empty());
}

TEST(BroadphaseTest, RaysFindTheBoxesTheSegmentCrosses) {
  Broadphase bp;
  bp.Set(0, {-50.0f, -1.0f, -50.0f}, {50.0f, 0.0f, 50.0f});  // floor (short list)
  bp.Set(1, {2.0f, 0.0f, -0.5f}, {3.0f, 2.0f, 0.5f});       // crate on the x axis
  bp.Set(2, {2.0f, 0.0f, 4.0f}, {3.0f, 2.0f, 5.0f});        // crate off to the side
  struct Case {
    Vector3 from, to;
    std::vector<int> want;
  } cases[] = {
      {{0.0f, 1.0f, 0.0f}, {10.0f, 1.0f, 0.0f}, {1}},         // along x through the crate
      {{0.0f, 1.0f, 0.0f}, {1.9f, 1.0f, 0.0f}, {}},           // stops short of it
      {{0.0f, 1.0f, 0.0f}, {10.0f, 1.0f, 10.0f}, {}},         // diagonal passes between both
      {{2.5f, 5.0f, 0.0f}, {2.5f, -5.0f, 0.0f}, {0, 1}},      // straight down, crate and floor
      {{2.5f, 5.0f, 4.5f}, {2.5f, 5.0f, 4.5f}, {}},           // no length, above the crate
      {{2.5f, 1.0f, 4.5f}, {2.5f, 1.0f, 4.5f}, {2}},          // no length, inside the crate
      {{-10.0f, 2.0f, 0.0f}, {10.0f, 2.0f, 0.0f}, {1}},       // grazes the crate's top
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    bp.QueryRay(c.from, c.to, got);
    EXPECT_EQ(Sorted(got), c.want) << c.from.x << "," << c.from.y << "," << c.from.z << " -> "
                                   << c.to.x << "," << c.to.y << "," << c.to.z;
  }
}

// A box with a broken size must not upset the order the others are found by.
TEST(BroadphaseTest, NonFiniteBoxIsNeverFoundAndOthersStillAre) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  Broadphase bp;
  bp.Set(0, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
  bp.Set(1, {nan, 0.0f, 0.0f}, {nan, 1.0f, 1.0f});
  bp.Set(2, {0.5f, 0.5f, 0.5f}, {1.5f, 1.5f, 1.5f});
  bp.Set(3, {-inf, 0.0f, 0.0f}, {-inf, 1.0f, 1.0f});
  bp.Set(4, {5.0f, 0.0f, 0.0f}, {6.0f, 1.0f, 1.0f});
  EXPECT_EQ(PairsOf(bp), (std::set<std::pair<int, int>>{{0, 2}}));
  std::vector<int> got;
  bp.Query({-10.0f, -10.0f, -10.0f}, {10.0f, 10.0f, 10.0f}, got);
  EXPECT_EQ(Sorted(got), (std::vector<int>{0, 2, 4}));
}

}  // namespace
