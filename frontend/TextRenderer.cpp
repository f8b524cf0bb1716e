#include "frontend/TextRenderer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace frontend {
namespace {

constexpr const char* kLatinPath = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kLatinBoldPath = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int kMeasurePx = 48;
constexpr size_t kRunBudget = 768;     // runs kept before old ones go
constexpr long long kRunMaxAge = 120;  // frames

// Next code point; malformed bytes read as U+FFFD one byte at a time.
char32_t Next(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? c : c & (0x7F >> len);
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}
bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
bool IsHan(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool Has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

TextRenderer::~TextRenderer() { Close(); }

bool TextRenderer::Open(SDL_Renderer* renderer) {
  renderer_ = renderer;
  if (TTF_Init() != 0) {
    engine::Debug::LogError(std::string("Fonts: SDL_ttf failed: ") + TTF_GetError());
    return false;
  }
  ttfInit_ = true;
  std::error_code ec;
  const bool latin = std::filesystem::exists(kLatinPath, ec);
  const bool cjk = std::filesystem::exists(kCjkPath, ec);
  if (!latin && !cjk) {
    engine::Debug::LogError("Fonts: no Noto font found; labels are not drawn");
    return false;
  }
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
    TTF_Font* probe = TTF_OpenFontIndex(kCjkPath, 12, index);
    if (!probe) break;
    const char* family = TTF_FontFaceFamilyName(probe);
    const std::string_view name = family ? family : "";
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

void TextRenderer::Close() {
  for (auto& [key, run] : runs_)
    if (run.texture) SDL_DestroyTexture(run.texture);
  runs_.clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfInit_) TTF_Quit();
  ttfInit_ = false;
}

void TextRenderer::BeginFrame(long long frame, int language) {
  frame_ = frame;
  language_ = language;
  if (runs_.size() <= kRunBudget) return;
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastUsed > kRunMaxAge) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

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
  const bool bold = Has(fontName, "Bold") || Has(fontName, "bold");
  return bold ? kLatinBold : kLatin;
}

TTF_Font* TextRenderer::Font(Face face, int px) {
  px = std::clamp(px, 4, 256);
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

const TextRenderer::Run* TextRenderer::Get(std::string_view utf8, std::string_view fontName, int px) {
  if (utf8.empty() || !renderer_ || !ttfInit_) return nullptr;
  const Face face = Pick(utf8, fontName);
  px = std::clamp(px, 4, 256);
  key_.clear();
  key_.push_back(static_cast<char>('A' + face));
  key_.push_back(static_cast<char>(px & 0xFF));
  key_.push_back(static_cast<char>(px >> 8));
  key_.append(utf8);
  if (auto it = runs_.find(std::string_view(key_)); it != runs_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Run run;
  run.lastUsed = frame_;
  if (TTF_Font* font = Font(face, px)) {
    text_.assign(utf8);
    run.ascent = TTF_FontAscent(font);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255})) {
      run.texture = SDL_CreateTextureFromSurface(renderer_, s);
      run.width = s->w;
      run.height = s->h;
      SDL_FreeSurface(s);
      if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto [it, inserted] = runs_.emplace(key_, run);
  return it->second.texture ? &it->second : nullptr;
}

float TextRenderer::Measure(std::string_view utf8, std::string_view fontName, float size) {
  if (utf8.empty()) return 0.0f;
  TTF_Font* font = ttfInit_ ? Font(Pick(utf8, fontName), kMeasurePx) : nullptr;
  if (!font) return 0.5f * size * static_cast<float>(utf8.size());
  text_.assign(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text_.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w) * size / kMeasurePx;
}

void TextRenderer::Metrics(std::string_view utf8, std::string_view fontName, int px, int& ascent,
                           int& height) {
  TTF_Font* font = ttfInit_ ? Font(Pick(utf8, fontName), px) : nullptr;
  ascent = font ? TTF_FontAscent(font) : px;
  height = font ? TTF_FontHeight(font) : px;
}

}  // namespace frontend
