#pragma once
// Label text through SDL2_ttf with the Noto faces, so every language of the game shows:
// Noto Sans for Latin and Cyrillic, the CJK collection with the face of the right region.
// Each run of text is rendered once (white) to a texture and tinted when drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace frontend {

class TextRenderer {
 public:
  enum Face { kLatin, kLatinBold, kKorean, kJapanese, kSimplified, kTraditional, kFaceCount };

  struct Run {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int ascent = 0;
    long long lastUsed = 0;
  };

  TextRenderer() = default;
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when SDL_ttf or every font fails; labels are then skipped.
  bool Open(SDL_Renderer* renderer);
  void Close();

  // Once per frame: reads the language (for Han text) and drops runs long unused.
  void BeginFrame(long long frame, int language);

  // The texture for one run at a pixel size; null for empty text or a failed render.
  const Run* Get(std::string_view utf8, std::string_view fontName, int px);
  // Width in units of size, from the faces' real metrics.
  float Measure(std::string_view utf8, std::string_view fontName, float size);
  // Ascent and line height of the face a run would use.
  void Metrics(std::string_view utf8, std::string_view fontName, int px, int& ascent, int& height);

  Face Pick(std::string_view utf8, std::string_view fontName) const;

 private:
  TTF_Font* Font(Face face, int px);

  struct FontFile {
    std::string path;
    int index = 0;
  };
  SDL_Renderer* renderer_ = nullptr;
  bool ttfInit_ = false;
  std::array<FontFile, kFaceCount> files_;
  std::unordered_map<int, TTF_Font*> fonts_;  // face * 1024 + px

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Run, KeyHash, std::equal_to<>> runs_;
  std::string key_;
  std::string text_;  // null-terminated copy for SDL_ttf
  long long frame_ = 0;
  int language_ = 0;
};

}  // namespace frontend
