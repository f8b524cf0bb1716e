// Pictures decoded from downloaded bytes: the pixels of a real PNG, and refusals of anything
// else or of a size past the limit, read before any pixel is decoded.
#include "engine/render/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 2 x 2 PNG: red, green / blue, half-transparent white.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49,
    0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::string Bytes() { return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng); }

TEST(Picture, APngDecodesToItsPixelsTopRowFirst) {
  std::string error;
  auto p = engine::DecodePicture(Bytes(), 4096, &error);
  ASSERT_NE(p, nullptr) << error;
  EXPECT_EQ(p->width, 2);
  EXPECT_EQ(p->height, 2);
  const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  EXPECT_EQ(p->rgba, expected);
}

TEST(Picture, AnythingElseOrTooLargeIsRefusedWithAReason) {
  std::string tall = Bytes();
  tall[22] = 0x13;  // the height's high byte: 0x1302 rows, past the limit below
  const struct {
    const char* what;
    std::string bytes;
    int maxSide;
  } cases[] = {
      {"nothing", "", 4096},
      {"text", "<html>not a picture</html>", 4096},
      {"a header with no pixels", Bytes().substr(0, 33), 4096},
      {"cut short", Bytes().substr(0, 50), 4096},
      {"past the side limit", tall, 4096},
      {"past a small limit", Bytes(), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(engine::DecodePicture(c.bytes, c.maxSide, &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

TEST(Picture, AViewCountsItsPictures) {
  engine::PictureView view;
  EXPECT_EQ(view.picture(), nullptr);
  const std::uint64_t before = view.version();
  view.SetPicture(engine::DecodePicture(Bytes(), 4096));
  ASSERT_NE(view.picture(), nullptr);
  EXPECT_GT(view.version(), before) << "a new picture is uploaded again";
  EXPECT_EQ(engine::PictureView::All().back(), &view);
}

}  // namespace
