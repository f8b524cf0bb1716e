/*
 * Decodes image bytes held in memory into four-channel pixels and keeps the list of live picture
 * views. DecodePicture checks the length, then the header, then decodes, and each failed step
 * returns null with its reason.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <climits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {
namespace {

std::vector<PictureView*>& Live() {
  static std::vector<PictureView*> all;
  return all;
}

}  // namespace

std::shared_ptr<const Picture> DecodePicture(std::string_view bytes, int maxSide, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::shared_ptr<const Picture>();
  };
  // The decoder takes its length as an int, so longer input is refused before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("no picture");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return fail("not a picture");
  if (w < 1 || h < 1 || w > maxSide || h > maxSide)
    return fail("a side outside 1 to " + std::to_string(maxSide) + " pixels");
  // The final 4 forces RGBA whatever the source holds; channels still receives the source's own
  // count.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) return fail(std::string("cannot be decoded: ") + stbi_failure_reason());
  auto picture = std::make_shared<Picture>();
  picture->width = w;
  picture->height = h;
  // Widening w first keeps the product out of int arithmetic, where it could overflow.
  picture->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return picture;
}

PictureView::PictureView() { Live().push_back(this); }

PictureView::~PictureView() { std::erase(Live(), this); }

// Setting null or the same picture also raises the version.
void PictureView::SetPicture(std::shared_ptr<const Picture> picture) {
  picture_ = std::move(picture);
  ++version_;
}

const std::vector<PictureView*>& PictureView::All() { return Live(); }

}  // namespace engine
