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
    int width = 0, height = 0;             // the picture's pixels
    bool placeholder = false;
  };

  static constexpr int kSize = 2048;
  static constexpr int kPictureHeight = 128;  // rasterised height; wide pictures up to 2x

  SpriteAtlas() = default;
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Reads the list and rasterises the pictures into memory (no GL needed). False only when
  // the list itself cannot be read; every picture problem is logged and placeheld.
  bool Build(const std::string& dataFolder);
  // Makes the texture from what Build gathered (needs the GL context).
  bool Upload();
  void Release();

  // The cell for a name; the placeholder (logged once per name) when it has no picture.
  const Cell& Find(std::string_view name);
  // The plain white texel square (untextured fills).
  const Cell& white() const { return white_; }
  GLuint texture() const { return texture_; }

  // Names listed whose picture was missing, for tests and the log.
  const std::vector<std::string>& missing() const { return missing_; }
  bool HasPicture(std::string_view name) const;

  // data/ next to the program, then the source tree's.
  static std::string DefaultDataFolder();

 private:
  bool Place(int w, int h, int& x, int& y);

  std::vector<unsigned char> pixels_;  // kSize x kSize RGBA
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  Cell white_, placeholder_;
  std::unordered_map<std::string, Cell> cells_;  // by sprite name
  std::unordered_set<std::string> logged_;
  std::vector<std::string> missing_;
  GLuint texture_ = 0;
};

}  // namespace frontend
