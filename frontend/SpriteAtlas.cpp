/*
 * Packs pictures onto horizontal shelves in one RGBA buffer and hands out texture rectangles by
 * sprite name. Build fills the buffer and the cells on the CPU, Upload moves the pixels to GL and
 * gives them up, and Find answers lookups from the cells. Place advances the shelf cursor and
 * grows the buffer, while CellAt divides by the current height, so cells are made only once
 * packing has ended. A white square and a checker are packed ahead of the pictures, so both exist
 * even when the list cannot be read.
 */
#include "frontend/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/CsvFile.h"
#include "engine/core/Debug.h"
#include "engine/device/DataFolder.h"

namespace frontend {
namespace {

constexpr int kPad = 2;  // transparent gap, so filtering never reads a neighbour

// A plain file name under sprites/: anything that could climb out of the folder is refused.
bool SafeFileName(std::string_view f) {
  // The leading-dot test refuses "." and ".."; slashes fail the character test below, so a path
  // into another folder cannot pass either.
  if (f.empty() || f.size() > 128 || f.front() == '.') return false;
  return std::all_of(f.begin(), f.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

}  // namespace

SpriteAtlas::~SpriteAtlas() { Release(); }

// Zeroing the id makes a repeated call do nothing, so Upload and the destructor can both call
// this. While a texture is held, the GL context must be current.
void SpriteAtlas::Release() {
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
}

std::string SpriteAtlas::DefaultDataFolder() { return engine::FindDataFolder(); }

// Shelf packing: pictures go left to right, and a full row opens a new shelf below the tallest
// picture of the last one. The gap lies left of and above each picture. From an empty atlas, 8 x 8
// lands at (2, 2) and moves shelfX_ to 10; 32 x 32 then lands at (12, 2) and raises the shelf to
// 34.
bool SpriteAtlas::Place(int w, int h, Rect& at) {
  if (w + kPad > width_ || h + kPad > limit_) return false;
  if (shelfX_ + w + kPad > width_) {
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  // Failing here leaves the pixels untouched, and a lower picture may still fit later, so Build
  // goes on with the rest.
  if (shelfY_ + h + kPad > limit_) return false;
  at = {shelfX_ + kPad, shelfY_ + kPad, w, h};
  shelfX_ += w + kPad;
  shelfH_ = std::max(shelfH_, h + kPad);
  // The texture is only as tall as its shelves; rows are whole, so growing appends.
  height_ = std::max(height_, shelfY_ + shelfH_);
  // The width is fixed during packing, so resizing keeps earlier rows at their offsets and adds
  // transparent ones below. It may move the buffer, so no pointer into pixels_ may be kept across
  // a Place call.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 0);
  return true;
}

SpriteAtlas::Cell SpriteAtlas::CellAt(const Rect& r, float nominal) const {
  Cell c;
  c.u0 = static_cast<float>(r.x) / width_;
  c.v0 = static_cast<float>(r.y) / height_;
  c.u1 = static_cast<float>(r.x + r.w) / width_;
  c.v1 = static_cast<float>(r.y + r.h) / height_;
  c.width = std::max(1, static_cast<int>(std::lround(r.w * nominal)));
  c.height = std::max(1, static_cast<int>(std::lround(r.h * nominal)));
  return c;
}

bool SpriteAtlas::Build(const std::string& dataFolder, int maxTextureSize) {
  cells_.clear();
  missing_.clear();
  // A power of two no larger than the GL limit; every GL 3.3 driver offers at least 1024.
  limit_ = 64;
  while (limit_ * 2 <= std::min(maxTextureSize, 16384)) limit_ *= 2;
  // With maxTextureSize 3000 the limit becomes 2048 and so does the width; with 16384 the width
  // stops at 4096 while the height may still grow to 16384.
  width_ = std::min(kMaxWidth, limit_);
  auto reset = [this] {
    pixels_.clear();
    height_ = shelfX_ = shelfY_ = shelfH_ = 0;
  };
  auto fill = [this](const Rect& r, auto colour) {
    for (int j = 0; j < r.h; ++j)
      for (int i = 0; i < r.w; ++i) {
        unsigned char* p = &pixels_[(static_cast<size_t>(r.y + j) * width_ + (r.x + i)) * 4];
        colour(i, j, p);
      }
  };
  // Both lambdas hold these by reference: placeFixed rewrites them on each pass and finishFixed
  // reads what the last pass left.
  Rect whiteAt, placeholderAt;
  auto placeFixed = [&] {
    reset();
    // These two fit in any case: together they need 44 x 34, and limit_ is at least 64.
    Place(8, 8, whiteAt);
    Place(32, 32, placeholderAt);
    fill(whiteAt, [](int, int, unsigned char* p) { p[0] = p[1] = p[2] = p[3] = 255; });
    // The placeholder: a magenta and black checker no one takes for a finished picture.
    fill(placeholderAt, [](int i, int j, unsigned char* p) {
      // Squares of 8 pixels: (0, 0) is magenta, (8, 0) is dark, (8, 8) is magenta again.
      const bool on = ((i / 8) + (j / 8)) % 2 == 0;
      p[0] = on ? 255 : 20, p[1] = on ? 0 : 20, p[2] = on ? 200 : 20, p[3] = 255;
    });
  };
  auto finishFixed = [&] {
    // Only the inner 4 x 4 texels are used, so linear filtering at the cell's edge still reads
    // white.
    white_ = CellAt({whiteAt.x + 2, whiteAt.y + 2, 4, 4}, 1.0f);
    placeholder_ = CellAt(placeholderAt, 1.0f);
    placeholder_.placeholder = true;
  };
  placeFixed();

  const std::string list = (std::filesystem::path(dataFolder) / "sprites.csv").string();
  // The list first: names in order, each picture file once.
  std::vector<std::pair<std::string, int>> names;  // name, file index (-1: refused)
  std::vector<std::string> files;
  std::unordered_map<std::string, int> fileIndex;
  const int rows = engine::CsvFile::Load(list, [&](const engine::CsvRow& row) {
    if (row.size() < 3 || row[1] != "sprite") return;
    const std::string name(row[0]);
    const std::string file(row[2]);
    if (name.empty()) {
      engine::Debug::LogError("Sprites: " + row.where() + ": no name");
      return;
    }
    int index = -1;
    // Refused files are remembered as -1, so a bad file name shared by several sprites is logged
    // once, yet each of those sprites still enters the list and ends up as a placeholder.
    if (auto known = fileIndex.find(file); known != fileIndex.end()) {
      index = known->second;
    } else if (!SafeFileName(file)) {
      engine::Debug::LogError("Sprites: " + row.where() + ": refused picture name '" + file + "'");
      fileIndex.emplace(file, -1);
    } else {
      index = static_cast<int>(files.size());
      files.push_back(file);
      fileIndex.emplace(file, index);
    }
    names.emplace_back(name, index);
  });
  if (rows < 0) {
    finishFixed();
    engine::Debug::LogError("Sprites: cannot read " + list + "; every sprite is a placeholder");
    return false;
  }

  // Rasterise and pack, tallest first; when the room runs out, all of them again smaller.
  std::vector<Rect> at(files.size());
  std::vector<char> placed(files.size(), 0);
  std::vector<std::string> unreadable, noRoom;
  // The heights tried are 128, 96, 72, 54, 40 and 32. The loop stops at the first where everything
  // fits, and at 32 regardless, leaving the remainder in noRoom.
  for (int h = kPictureHeight;; h = std::max(kMinPictureHeight, h * 3 / 4)) {
    placeFixed();
    pictureHeight_ = h;
    unreadable.clear();
    noRoom.clear();
    std::fill(placed.begin(), placed.end(), 0);
    std::vector<SDL_Surface*> raster(files.size(), nullptr);
    for (size_t f = 0; f < files.size(); ++f) {
      const std::string path = (std::filesystem::path(dataFolder) / "sprites" / files[f]).string();
      SDL_Surface* raw = nullptr;
      if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        // A width of 0 lets SDL_image derive it from the drawing's proportions. At h = 128 a 4:1
        // drawing comes out 512 wide, over the 256 allowed, and is loaded again as 256 x 64.
        raw = IMG_LoadSizedSVG_RW(rw, 0, h);
        if (raw && raw->w > 2 * h) {  // a wide banner: cap its width instead
          SDL_FreeSurface(raw);
          // The first load has consumed the stream, so it must be rewound before the second.
          SDL_RWseek(rw, 0, RW_SEEK_SET);
          raw = IMG_LoadSizedSVG_RW(rw, 2 * h, 0);
        }
        SDL_RWclose(rw);
      }
      // RGBA32 means bytes in R, G, B, A order on any platform, which is what the row copy below
      // and the GL_RGBA upload expect.
      SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
      if (raw) SDL_FreeSurface(raw);
      if (rgba && (rgba->w <= 0 || rgba->h <= 0)) {
        SDL_FreeSurface(rgba);
        rgba = nullptr;
      }
      if (!rgba) unreadable.push_back(files[f]);
      raster[f] = rgba;
    }
    std::vector<size_t> order;
    for (size_t f = 0; f < files.size(); ++f)
      if (raster[f]) order.push_back(f);
    // A shelf is as high as its tallest picture, so similar heights side by side waste little
    // room. Stable sorting keeps list order among equals, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return raster[a]->h > raster[b]->h; });
    for (size_t f : order) {
      if (!Place(raster[f]->w, raster[f]->h, at[f])) {
        noRoom.push_back(files[f]);
        continue;
      }
      placed[f] = 1;
      SDL_Surface* s = raster[f];
      SDL_LockSurface(s);
      // Copied row by row because a surface's pitch may be larger than its w * 4 bytes of pixels.
      for (int j = 0; j < s->h; ++j)
        std::copy_n(static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(j) * s->pitch,
                    static_cast<size_t>(s->w) * 4, &pixels_[(static_cast<size_t>(at[f].y + j) * width_ + at[f].x) * 4]);
      SDL_UnlockSurface(s);
    }
    for (SDL_Surface* s : raster)
      if (s) SDL_FreeSurface(s);
    if (noRoom.empty() || h == kMinPictureHeight) break;
    engine::Debug::Log("Sprites: " + std::to_string(noRoom.size()) + " pictures do not fit a " +
                       std::to_string(width_) + " x " + std::to_string(limit_) + " texture at " + std::to_string(h) +
                       " pixels; rasterised smaller");
  }
  for (const std::string& f : noRoom) engine::Debug::LogError("Sprites: the atlas is full; " + f + " is left out");

  // Texture squares now that the height is known; sizes as drawn at the full picture height.
  finishFixed();
  // After a pass at 96 this is 128 / 96, so a picture 96 high is still reported as 128 and layouts
  // do not depend on the packing.
  const float nominal = static_cast<float>(kPictureHeight) / pictureHeight_;
  // Starting from placeholders means unreadable and left-out files need no case of their own.
  std::vector<Cell> byFile(files.size(), placeholder_);
  for (size_t f = 0; f < files.size(); ++f)
    if (placed[f]) byFile[f] = CellAt(at[f], nominal);
  for (const auto& [name, index] : names) {
    const Cell& c = index < 0 ? placeholder_ : byFile[static_cast<size_t>(index)];
    // A name listed twice keeps the cell of its last row.
    cells_[name] = c;
    if (c.placeholder) missing_.push_back(name);
  }
  if (!unreadable.empty()) {
    std::string some;
    for (size_t i = 0; i < unreadable.size() && i < 8; ++i) some += (i ? ", " : "") + unreadable[i];
    if (unreadable.size() > 8) some += ", ...";
    engine::Debug::LogError("Sprites: " + std::to_string(unreadable.size()) + " pictures cannot be read (" + some +
                            ")");
  }
  engine::Debug::Log("Sprites: " + std::to_string(cells_.size()) + " names from " + std::to_string(files.size()) +
                     " pictures in " + std::to_string(width_) + " x " + std::to_string(height_) + " at " +
                     std::to_string(pictureHeight_) + " pixels, " + std::to_string(missing_.size()) +
                     " without one");
  return true;
}

// Call once after each Build: the pixels are dropped at the end, and with none at hand a blank 8 x
// 8 texture is made instead.
bool SpriteAtlas::Upload() {
  Release();
  if (width_ <= 0 || height_ <= 0 || pixels_.empty()) {
    width_ = height_ = 8;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  // No mipmaps are supplied, and GL's default minifying filter needs them; without this line the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pixels_.clear();
  pixels_.shrink_to_fit();
  return texture_ != 0;
}

bool SpriteAtlas::HasPicture(std::string_view name) const {
  auto it = cells_.find(std::string(name));
  return it != cells_.end() && !it->second.placeholder;
}

// An empty name asks for a plain fill and logs nothing. Do not keep the returned reference across
// a Build, which clears the map it may point into.
const SpriteAtlas::Cell& SpriteAtlas::Find(std::string_view name) {
  if (name.empty()) return white_;
  auto it = cells_.find(std::string(name));
  if (it != cells_.end() && !it->second.placeholder) return it->second;
  if (logged_.emplace(name).second)
    engine::Debug::LogError("Sprites: '" + std::string(name) + "' has no picture; drawn as a placeholder");
  return placeholder_;
}

}  // namespace frontend
