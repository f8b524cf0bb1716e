// The soft pictures the particles are drawn with: each fades to nothing before its edge with
// no hard step on the way, the glow brightest in its middle, the ring along its rim, the
// streak long across u and thin across v.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/ParticleEmitter.h"
#include "frontend/ParticleBatch.h"

namespace {

using Shape = engine::ParticleEmitter::Shape;

TEST(ParticleShapes, EachFadesSoftlyToNothingAndHasItsForm) {
  constexpr int kSize = 128;
  const std::vector<uint8_t> all = frontend::ParticleBatch::BuildShapes(kSize);
  ASSERT_EQ(all.size(), static_cast<size_t>(kSize * kSize * frontend::ParticleBatch::kLayers));
  auto at = [&](Shape s, int x, int y) {
    return static_cast<int>(all[(static_cast<size_t>(s) * kSize + y) * kSize + x]);
  };
  const int mid = kSize / 2;
  for (Shape s : {Shape::Glow, Shape::Streak, Shape::Ring}) {
    SCOPED_TRACE(static_cast<int>(s));
    // Nothing along the border, so a quad's edge never shows.
    for (int i = 0; i < kSize; ++i)
      for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, kSize - 1}, std::pair{0, i}, std::pair{kSize - 1, i}})
        EXPECT_LE(at(s, x, y), 3) << x << "," << y;
    // Across the middle (both ways), no neighbouring pixels differ by much.
    int step = 0, peak = 0;
    for (int i = 1; i < kSize; ++i) {
      step = std::max({step, std::abs(at(s, i, mid) - at(s, i - 1, mid)), std::abs(at(s, mid, i) - at(s, mid, i - 1))});
      peak = std::max({peak, at(s, i, mid), at(s, mid, i)});
    }
    EXPECT_GT(peak, 200) << "bright where it is meant to be";
    EXPECT_LT(step, 40) << "a soft edge, not a hard one";
  }
  // The glow is brightest in its middle and dims outwards.
  for (int x = mid + 1; x < kSize; ++x) EXPECT_LE(at(Shape::Glow, x, mid), at(Shape::Glow, x - 1, mid));
  // The ring is bright at three quarters of the way out, dim in the middle.
  const int rim = mid + static_cast<int>(0.76f * mid);
  EXPECT_GT(at(Shape::Ring, rim, mid), 3 * at(Shape::Ring, mid, mid));
  // The streak reaches far along u and little along v.
  const int off = mid + mid / 2;
  EXPECT_GT(at(Shape::Streak, off, mid), 4 * std::max(1, at(Shape::Streak, mid, off)));
}

}  // namespace
