// The sprite atlas as the window builds it from the shipped list and pictures: every sprite
// name comes out of SDL2_image as a real picture (no placeholder), every picture under
// data/sprites/ is drawn by some name, and none of them rasterises to nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(KORV_SOURCE_DIR) / "data";

struct Row {
  std::string name, kind, source;
};

std::vector<Row> SpriteRows() {
  std::ifstream in(kData / "sprites.csv", std::ios::binary);
  std::vector<Row> rows;
  std::string line;
  for (bool header = true; std::getline(in, line); header = false) {
    if (header || line.empty()) continue;
    std::stringstream ss(line);
    Row r;
    std::getline(ss, r.name, ',');
    std::getline(ss, r.kind, ',');
    std::getline(ss, r.source, ',');
    if (r.kind == "sprite") rows.push_back(r);
  }
  return rows;
}

// The window loads its icon itself, not through a sprite name.
const std::set<std::string> kNotSprites = {"icon.svg"};

TEST(SpriteAtlasTest, EverySpriteNameGetsARasterisedPicture) {
  const std::vector<Row> rows = SpriteRows();
  ASSERT_GT(rows.size(), 100u);
  frontend::SpriteAtlas atlas;
  ASSERT_TRUE(atlas.Build(kData.string()));
  std::string missing;
  for (const std::string& m : atlas.missing()) missing += " " + m;
  EXPECT_TRUE(atlas.missing().empty()) << "no picture for:" << missing;
  for (const Row& r : rows) {
    EXPECT_TRUE(atlas.HasPicture(r.name)) << r.name << " (" << r.source << ")";
    const frontend::SpriteAtlas::Cell& c = atlas.Find(r.name);
    EXPECT_FALSE(c.placeholder) << r.name;
    EXPECT_GT(c.width, 0) << r.name;
    EXPECT_GT(c.height, 0) << r.name;
  }
}

// The full list fits the wide atlas at full size; under a small GL texture limit every
// picture is rasterised smaller rather than any falling to the placeholder, and the sizes
// the UI reads stay those of the full-size pictures.
TEST(SpriteAtlasTest, ASmallTextureLimitShrinksThePicturesInsteadOfLeavingAnyOut) {
  frontend::SpriteAtlas full;
  ASSERT_TRUE(full.Build(kData.string()));
  EXPECT_EQ(full.pictureHeight(), frontend::SpriteAtlas::kPictureHeight);
  EXPECT_LE(full.width(), frontend::SpriteAtlas::kMaxWidth);
  EXPECT_LE(full.height(), full.width() / 2) << "room left for new pictures";

  frontend::SpriteAtlas small;
  ASSERT_TRUE(small.Build(kData.string(), 1024));
  EXPECT_LE(small.width(), 1024);
  EXPECT_LE(small.height(), 1024);
  EXPECT_LT(small.pictureHeight(), frontend::SpriteAtlas::kPictureHeight);
  EXPECT_TRUE(small.missing().empty()) << small.missing().size() << " names without a picture";
  for (const Row& r : SpriteRows()) {
    const frontend::SpriteAtlas::Cell& a = full.Find(r.name);
    const frontend::SpriteAtlas::Cell& b = small.Find(r.name);
    ASSERT_FALSE(b.placeholder) << r.name;
    EXPECT_NEAR(b.width, a.width, 3) << r.name;
    EXPECT_NEAR(b.height, a.height, 3) << r.name;
    EXPECT_LE(b.u1, 1.0f);
    EXPECT_LE(b.v1, 1.0f);
  }
}

TEST(SpriteAtlasTest, EveryPictureIsUsedAndDrawsSomething) {
  std::set<std::string> used;
  for (const Row& r : SpriteRows()) used.insert(r.source);
  int pictures = 0;
  for (const auto& e : fs::directory_iterator(kData / "sprites")) {
    if (e.path().extension() != ".svg") continue;
    ++pictures;
    const std::string file = e.path().filename().string();
    if (!kNotSprites.count(file)) {
      EXPECT_TRUE(used.count(file)) << file << " is drawn by no sprite name";
    }
    // A picture the rasteriser reads but leaves fully transparent would show as nothing.
    SDL_Surface* raw = IMG_Load(e.path().string().c_str());
    ASSERT_NE(raw, nullptr) << file << ": " << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr) << file;
    int seen = 0;
    for (int y = 0; y < s->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) seen += row[x * 4 + 3] > 16 ? 1 : 0;
    }
    EXPECT_GT(seen, s->w * s->h / 100) << file << " rasterises to (nearly) nothing";
    SDL_FreeSurface(s);
  }
  EXPECT_GT(pictures, 0);
  for (const std::string& f : kNotSprites) EXPECT_TRUE(fs::is_regular_file(kData / "sprites" / f)) << f;
}

}  // namespace
