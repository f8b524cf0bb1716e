/*
 * Turns UTF-8 runs into textured quads. Pick chooses a face for a run, Font opens that face at a
 * pixel size, and GetGlyph rasterises a code point into the shared atlas on first use; DrawRun and
 * RunWidth both go through these three, so a run is placed with the advances it was measured with.
 * Pick reads the language left by BeginFrame, so that call comes before the frame's text. Fonts
 * and the texture live until Close, which needs the GL context that made the texture to be
 * current.
 */
#include "frontend/TextRenderer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Debug.h"

namespace frontend {
namespace {

constexpr const char* kLatinPath = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kLatinBoldPath = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Measure sizes text at this one pixel size and scales the result, so it needs one open font per
// face whatever size is asked for.
constexpr int kMeasurePx = 48;

// Next code point; malformed bytes read as U+FFFD one byte at a time.
char32_t Next(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
  // byte such as 0xA9 fits no pattern and gets 0. The test below also stops a sequence cut short
  // by the end of the text, which keeps s[i + k] in range.
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits. For C3 A9, 0xC3 & 0x1F is 3, then (3 << 6) | 0x29
  // gives 0xE9.
  char32_t cp = len == 1 ? c : c & (0x7F >> len);
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}
bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
// CJK punctuation and full-width forms count as Han too, so a run made of nothing else still asks
// for a CJK face.
bool IsHan(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool Has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

TextRenderer::~TextRenderer() { Close(); }

bool TextRenderer::Open() {
  if (TTF_Init() != 0) {
    engine::Debug::LogError(std::string("Fonts: SDL_ttf failed: ") + TTF_GetError());
    return false;
  }
  // Set before the font search, so Close still calls TTF_Quit when Open returns false further
  // down.
  ttfInit_ = true;
  std::error_code ec;
  const bool latin = std::filesystem::exists(kLatinPath, ec);
  const bool cjk = std::filesystem::exists(kCjkPath, ec);
  if (!latin && !cjk) {
    engine::Debug::LogError("Fonts: no Noto font found; labels are not drawn");
    return false;
  }
  // Each face gets a path from a file that exists, so whatever Pick returns has something to open.
  const std::string fallback = latin ? kLatinPath : kCjkPath;
  files_[kLatin] = {fallback, 0};
  files_[kLatinBold] = {std::filesystem::exists(kLatinBoldPath, ec) ? kLatinBoldPath : fallback, 0};
  for (int f = kKorean; f < kFaceCount; ++f) files_[f] = {cjk ? kCjkPath : fallback, 0};
  if (!cjk) {
    engine::Debug::LogError("Fonts: the CJK collection is missing; Korean, Japanese and Chinese show as boxes");
    return true;
  }
  // The collection's face order differs between releases; find each region by its name.
  for (int index = 0; index < 10; ++index) {
    // Opening past the last face fails, which ends the loop. A region that is not found keeps
    // index 0.
    TTF_Font* probe = TTF_OpenFontIndex(kCjkPath, 12, index);
    if (!probe) break;
    const char* family = TTF_FontFaceFamilyName(probe);
    const std::string_view name = family ? family : "";
    // The monospaced faces carry the same region suffixes; without this test one of them could
    // take over a region's index.
    if (!Has(name, "Mono")) {
      if (Has(name, " KR")) files_[kKorean].index = index;
      else if (Has(name, " JP")) files_[kJapanese].index = index;
      else if (Has(name, " SC")) files_[kSimplified].index = index;
      else if (Has(name, " TC")) files_[kTraditional].index = index;
    }
    TTF_CloseFont(probe);
  }
  return true;
}

// Fonts must be closed before TTF_Quit. Each handle is reset, so a second call, such as the
// destructor's after an explicit Close, does nothing.
void TextRenderer::Close() {
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  glyphs_.clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfInit_) TTF_Quit();
  ttfInit_ = false;
}

void TextRenderer::BeginFrame(long long frame, int language) {
  frame_ = frame;
  language_ = language;
}

bool TextRenderer::MakeTexture() {
  if (texture_) return true;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<unsigned char> zero(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  shelfX_ = shelfY_ = shelfH_ = 0;
  return texture_ != 0;
}

// The returned pointer survives later insertions, but a refill clears the map, so use it before
// the next GetGlyph call. Null means that the font or the texture is not available.
const TextRenderer::Glyph* TextRenderer::GetGlyph(Face face, int px, char32_t cp) {
  // The code point takes the low 21 bits, px the 11 above them and the face the bits from 32 up.
  // Face 2, 16 px, 'A' gives 0x202000041. A px above 2047 would run into the face bits; the
  // callers clamp to 256.
  const unsigned long long key = (static_cast<unsigned long long>(face) << 32) |
                                 (static_cast<unsigned long long>(px) << 21) | (cp & 0x1FFFFF);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  TTF_Font* font = Font(face, px);
  if (!font || !MakeTexture()) return nullptr;
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) cp = 0xFFFD;
  g.advance = static_cast<float>(advance);
  // Spaces and control characters get no bitmap: their width stays 0 and they only move the pen.
  if (cp > 0x20) {
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      if (rgba) {
        const int w = rgba->w, h = rgba->h;
        // Glyphs fill shelves from left to right. At shelfX_ 2040 a glyph 20 wide needs 2061 of
        // 2048, so a new shelf starts below the tallest glyph of this one.
        if (shelfX_ + w + 1 > kAtlasSize) {
          shelfY_ += shelfH_;
          shelfX_ = 0;
          shelfH_ = 0;
        }
        if (shelfY_ + h + 1 > kAtlasSize) {
          // Full: start again; the glyphs still needed come back over the next frames.
          glyphs_.clear();
          shelfX_ = shelfY_ = shelfH_ = 0;
          engine::Debug::Log("Fonts: glyph atlas refilled");
        }
        if (w + 1 <= kAtlasSize && h + 1 <= kAtlasSize) {
          // The glyph was rendered white, so its shape is in the alpha byte, the fourth of each
          // RGBA32 pixel. Rows are stepped by pitch, which may be larger than w * 4.
          std::vector<unsigned char> cover(static_cast<size_t>(w) * h);
          SDL_LockSurface(rgba);
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
              cover[static_cast<size_t>(y) * w + x] =
                  static_cast<const unsigned char*>(rgba->pixels)[static_cast<size_t>(y) * rgba->pitch + x * 4 + 3];
          SDL_UnlockSurface(rgba);
          glBindTexture(GL_TEXTURE_2D, texture_);
          // Rows are w bytes with no padding. At the default alignment of 4, GL would read a
          // 13-byte row as 16 and skew the glyph.
          glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
          glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, w, h, GL_RED, GL_UNSIGNED_BYTE, cover.data());
          glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
          g.u0 = static_cast<float>(shelfX_) / kAtlasSize;
          g.v0 = static_cast<float>(shelfY_) / kAtlasSize;
          g.u1 = static_cast<float>(shelfX_ + w) / kAtlasSize;
          g.v1 = static_cast<float>(shelfY_ + h) / kAtlasSize;
          g.width = w;
          g.height = h;
          // The spare pixel on the right and below keeps linear filtering from picking up the
          // neighbouring glyph.
          shelfX_ += w + 1;
          shelfH_ = std::max(shelfH_, h + 1);
        }
        SDL_FreeSurface(rgba);
      }
    }
  }
  return &glyphs_.emplace(key, g).first->second;
}

// Adds up kerning and advances as DrawRun does, so alignment computed from it fits the drawn text.
// It fills the atlas on the way and therefore needs a current GL context.
float TextRenderer::RunWidth(std::string_view utf8, std::string_view fontName, int px) {
  if (utf8.empty() || !ttfInit_) return 0.0f;
  px = std::clamp(px, 4, 256);
  const Face face = Pick(utf8, fontName);
  TTF_Font* font = Font(face, px);
  float w = 0.0f;
  char32_t prev = 0;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = Next(utf8, i);
    if (const Glyph* g = GetGlyph(face, px, cp)) {
      if (prev && font) w += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, prev, cp));
      w += g->advance;
    }
    prev = cp;
  }
  return w;
}

float TextRenderer::DrawRun(QuadBatch& batch, std::string_view utf8, std::string_view fontName, int px, float x,
                            float top, const engine::Color& color) {
  if (utf8.empty() || !ttfInit_) return 0.0f;
  px = std::clamp(px, 4, 256);
  const Face face = Pick(utf8, fontName);
  TTF_Font* font = Font(face, px);
  // A soft dark edge under every caption keeps it readable on any picture.
  const float edge = std::max(1.0f, px / 16.0f);
  const engine::Color shade(0.0f, 0.0f, 0.0f, color.a * 0.7f);
  const float start = x;
  // The whole run's shade goes down first, so one glyph's edge cannot darken the letter before it.
  for (int pass = 0; pass < 2; ++pass) {
    x = start;
    char32_t prev = 0;
    for (size_t i = 0; i < utf8.size();) {
      const char32_t cp = Next(utf8, i);
      const Glyph* g = GetGlyph(face, px, cp);
      if (!g) continue;
      if (prev && font) x += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, prev, cp));
      prev = cp;
      if (g->width > 0) {
        batch.SetAlphaTexture(texture_);
        // Whole-pixel corners keep atlas texels on screen pixels; the pen itself stays unrounded
        // so that errors do not add up.
        const float gx = std::round(x), gy = std::round(top);
        if (pass == 0)
          batch.Rect(gx + edge, gy + edge, gx + edge + g->width, gy + edge + g->height, g->u0, g->v0, g->u1, g->v1, shade);
        else
          batch.Rect(gx, gy, gx + g->width, gy + g->height, g->u0, g->v0, g->u1, g->v1, color);
      }
      x += g->advance;
    }
  }
  return x - start;
}

// Hangul or kana settles the face at once, even after Han characters, since Han alone does not
// tell the region. Next come the font name and, for Han text, the game language.
TextRenderer::Face TextRenderer::Pick(std::string_view utf8, std::string_view fontName) const {
  bool han = false;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = Next(utf8, i);
    if (IsHangul(c)) return kKorean;
    if (IsKana(c)) return kJapanese;
    han = han || IsHan(c);
  }
  // Font names the game gives per language may say the region.
  if (Has(fontName, "KR")) return kKorean;
  if (Has(fontName, "JP")) return kJapanese;
  if (Has(fontName, "SC")) return kSimplified;
  if (Has(fontName, "TC")) return kTraditional;
  if (han) {
    switch (language_) {
      case 1: return kKorean;
      case 2: return kJapanese;
      case 4: return kTraditional;
      default: return kSimplified;
    }
  }
  // Bold matters for the Latin faces alone; the regional faces have one weight here.
  const bool bold = Has(fontName, "Bold") || Has(fontName, "bold");
  return bold ? kLatinBold : kLatin;
}

TTF_Font* TextRenderer::Font(Face face, int px) {
  px = std::clamp(px, 4, 256);
  // px is at most 256, so faces cannot share a key: face 3 at 20 px is 3092.
  const int key = face * 1024 + px;
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (!files_[face].path.empty()) {
    font = TTF_OpenFontIndex(files_[face].path.c_str(), px, files_[face].index);
    if (!font) engine::Debug::LogError("Fonts: cannot open " + files_[face].path + ": " + TTF_GetError());
  }
  fonts_[key] = font;  // a failure is remembered too, so it is not retried every frame
  return font;
}

float TextRenderer::Measure(std::string_view utf8, std::string_view fontName, float size) {
  if (utf8.empty()) return 0.0f;
  TTF_Font* font = ttfInit_ ? Font(Pick(utf8, fontName), kMeasurePx) : nullptr;
  // Without a font, guess half the size per byte: 10 bytes at size 20 give 100.
  if (!font) return 0.5f * size * static_cast<float>(utf8.size());
  text_.assign(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text_.c_str(), &w, &h) != 0) return 0.0f;
  // A text 96 wide at 48 px measures 48 at size 24.
  return static_cast<float>(w) * size / kMeasurePx;
}

void TextRenderer::Metrics(std::string_view utf8, std::string_view fontName, int px, int& ascent,
                           int& height) {
  TTF_Font* font = ttfInit_ ? Font(Pick(utf8, fontName), px) : nullptr;
  ascent = font ? TTF_FontAscent(font) : px;
  height = font ? TTF_FontHeight(font) : px;
}

}  // namespace frontend
