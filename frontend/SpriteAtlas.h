#pragma once
// Every sprite picture of the game in one texture, built once at start: the sprite list
// (data/sprites.csv) names the SVG drawing behind each sprite name; each drawing is
// rasterised once by SDL2_image and packed. A name without a picture (not listed, or its
// file missing or unreadable) draws as a visible checker placeholder and is logged once.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace frontend {

class SpriteAtlas {
 public:
  struct Cell {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture square, v down
    int width = 0, height = 0;             // the picture's size as drawn at kPictureHeight
    bool placeholder = false;
  };

  static constexpr int kMaxWidth = 4096;
  static constexpr int kPictureHeight = 128;    // rasterised height; wide pictures up to 2x
  static constexpr int kMinPictureHeight = 32;  // the smallest it shrinks to when room runs out

  SpriteAtlas() = default;
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Reads the list and rasterises the pictures into memory (no GL needed), packed tallest
  // first into a texture no wider than kMaxWidth and no side above maxTextureSize (the GL
  // limit). When they do not all fit, every picture is rasterised smaller and packed again.
  // False only when the list itself cannot be read; every picture problem is logged and
  // placeheld.
  bool Build(const std::string& dataFolder, int maxTextureSize = kMaxWidth);
  // Makes the texture from what Build gathered (needs the GL context).
  bool Upload();
  void Release();

  // The cell for a name; the placeholder (logged once per name) when it has no picture.
  const Cell& Find(std::string_view name);
  // The plain white texel square (untextured fills).
  const Cell& white() const { return white_; }
  GLuint texture() const { return texture_; }

  // The texture's pixels as built, and the height the pictures were rasterised at.
  int width() const { return width_; }
  int height() const { return height_; }
  int pictureHeight() const { return pictureHeight_; }

  // Names listed whose picture was missing, for tests and the log.
  const std::vector<std::string>& missing() const { return missing_; }
  bool HasPicture(std::string_view name) const;

  // data/ next to the program, then the source tree's.
  static std::string DefaultDataFolder();

 private:
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  bool Place(int w, int h, Rect& at);
  Cell CellAt(const Rect& r, float nominal) const;

  std::vector<unsigned char> pixels_;  // width_ x height_ RGBA
  int width_ = 0, height_ = 0, limit_ = 0, pictureHeight_ = kPictureHeight;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  Cell white_, placeholder_;
  std::unordered_map<std::string, Cell> cells_;  // by sprite name
  std::unordered_set<std::string> logged_;
  std::vector<std::string> missing_;
  GLuint texture_ = 0;
};

}  // namespace frontend
