#pragma once
// Label text through SDL2_ttf with the Noto faces, so every language of the game shows:
// Noto Sans for Latin and Cyrillic, the CJK collection with the face of the right region.
// Glyphs are rasterised once per face and size into one coverage texture and drawn as
// tinted quads through the UI batch, with a dark edge so captions read on any picture.
#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "frontend/QuadBatch.h"

namespace frontend {

class TextRenderer {
 public:
  enum Face { kLatin, kLatinBold, kKorean, kJapanese, kSimplified, kTraditional, kFaceCount };
  static constexpr int kAtlasSize = 2048;

  TextRenderer() = default;
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when SDL_ttf or every font fails; labels are then skipped.
  bool Open();
  void Close();

  // Once per frame: reads the language (for Han text).
  void BeginFrame(long long frame, int language);

  // Draws one run with its top-left at x, top (pixels); returns its advance.
  float DrawRun(QuadBatch& batch, std::string_view utf8, std::string_view fontName, int px, float x, float top,
                const engine::Color& color);
  float RunWidth(std::string_view utf8, std::string_view fontName, int px);
  // Width in units of size, from the faces' real metrics.
  float Measure(std::string_view utf8, std::string_view fontName, float size);
  // Ascent and line height of the face a run would use.
  void Metrics(std::string_view utf8, std::string_view fontName, int px, int& ascent, int& height);

  Face Pick(std::string_view utf8, std::string_view fontName) const;
  GLuint texture() const { return texture_; }

 private:
  struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;  // the rendered box: the font's height, the glyph's width
    float advance = 0.0f;
  };
  TTF_Font* Font(Face face, int px);
  const Glyph* GetGlyph(Face face, int px, char32_t cp);
  bool MakeTexture();

  struct FontFile {
    std::string path;
    int index = 0;
  };
  bool ttfInit_ = false;
  std::array<FontFile, kFaceCount> files_;
  std::unordered_map<int, TTF_Font*> fonts_;  // face * 1024 + px
  std::unordered_map<unsigned long long, Glyph> glyphs_;
  GLuint texture_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  std::string text_;  // null-terminated copy for SDL_ttf
  long long frame_ = 0;
  int language_ = 0;
};

}  // namespace frontend
