#include "frontend/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace frontend {
namespace {

constexpr int kPad = 2;  // transparent gap, so filtering never reads a neighbour

// The next comma-separated field of a line.
std::string_view Field(std::string_view& line) {
  const size_t comma = line.find(',');
  std::string_view f = line.substr(0, comma);
  line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
  return f;
}

// A plain file name under sprites/: anything that could climb out of the folder is refused.
bool SafeFileName(std::string_view f) {
  if (f.empty() || f.size() > 128 || f.front() == '.') return false;
  return std::all_of(f.begin(), f.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

}  // namespace

SpriteAtlas::~SpriteAtlas() { Release(); }

void SpriteAtlas::Release() {
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
}

std::string SpriteAtlas::DefaultDataFolder() {
  namespace fs = std::filesystem;
  auto has = [](const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p / "sprites.csv", ec);
  };
  if (const char* env = std::getenv("KORV_TABLES"); env && *env && has(env)) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path bin = exe.parent_path();
    for (const fs::path& c : {bin / ".." / ".." / ".." / "data", bin / ".." / "share" / "korvalune" / "data"})
      if (has(c)) return fs::weakly_canonical(c, ec).string();
  }
  return (fs::path(__FILE__).parent_path().parent_path() / "data").string();
}

bool SpriteAtlas::Place(int w, int h, int& x, int& y) {
  if (w + kPad > kSize || h + kPad > kSize) return false;
  if (shelfX_ + w + kPad > kSize) {
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h + kPad > kSize) return false;
  x = shelfX_ + kPad;
  y = shelfY_ + kPad;
  shelfX_ += w + kPad;
  shelfH_ = std::max(shelfH_, h + kPad);
  return true;
}

bool SpriteAtlas::Build(const std::string& dataFolder) {
  pixels_.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
  cells_.clear();
  missing_.clear();
  shelfX_ = shelfY_ = shelfH_ = 0;
  auto cellAt = [](int x, int y, int w, int h) {
    Cell c;
    c.u0 = static_cast<float>(x) / kSize;
    c.v0 = static_cast<float>(y) / kSize;
    c.u1 = static_cast<float>(x + w) / kSize;
    c.v1 = static_cast<float>(y + h) / kSize;
    c.width = w;
    c.height = h;
    return c;
  };
  auto put = [this](int x, int y, int px, int py, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    unsigned char* p = &pixels_[(static_cast<size_t>(y + py) * kSize + (x + px)) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  };
  int x = 0, y = 0;
  Place(8, 8, x, y);
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) put(x, y, i, j, 255, 255, 255, 255);
  white_ = cellAt(x + 2, y + 2, 4, 4);
  // The placeholder: a magenta and black checker no one takes for a finished picture.
  Place(32, 32, x, y);
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const bool on = ((i / 8) + (j / 8)) % 2 == 0;
      put(x, y, i, j, on ? 255 : 20, on ? 0 : 20, on ? 200 : 20, 255);
    }
  placeholder_ = cellAt(x, y, 32, 32);
  placeholder_.placeholder = true;

  const std::filesystem::path list = std::filesystem::path(dataFolder) / "sprites.csv";
  std::ifstream in(list, std::ios::binary);
  if (!in) {
    engine::Debug::LogError("Sprites: cannot read " + list.string() + "; every sprite is a placeholder");
    return false;
  }
  std::unordered_map<std::string, Cell> byFile;
  std::vector<std::string> missingFiles;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1 || line.empty()) continue;  // the header
    std::string_view rest = line;
    const std::string name(Field(rest));
    const std::string_view kind = Field(rest);
    const std::string file(Field(rest));
    if (kind != "sprite") continue;
    if (name.empty()) {
      engine::Debug::LogError("Sprites: " + list.string() + " line " + std::to_string(lineNo) + ": no name");
      continue;
    }
    auto known = byFile.find(file);
    if (known == byFile.end()) {
      Cell cell = placeholder_;
      if (!SafeFileName(file)) {
        engine::Debug::LogError("Sprites: " + list.string() + " line " + std::to_string(lineNo) +
                                ": refused picture name '" + file + "'");
      } else {
        const std::string path = (std::filesystem::path(dataFolder) / "sprites" / file).string();
        SDL_Surface* raw = nullptr;
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
          raw = IMG_LoadSizedSVG_RW(rw, 0, kPictureHeight);
          if (raw && raw->w > 2 * kPictureHeight) {  // a wide banner: cap its width instead
            SDL_FreeSurface(raw);
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            raw = IMG_LoadSizedSVG_RW(rw, 2 * kPictureHeight, 0);
          }
          SDL_RWclose(rw);
        }
        SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        int px = 0, py = 0;
        if (rgba && rgba->w > 0 && rgba->h > 0 && Place(rgba->w, rgba->h, px, py)) {
          SDL_LockSurface(rgba);
          for (int j = 0; j < rgba->h; ++j)
            std::copy_n(static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(j) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4,
                        &pixels_[(static_cast<size_t>(py + j) * kSize + px) * 4]);
          SDL_UnlockSurface(rgba);
          cell = cellAt(px, py, rgba->w, rgba->h);
        } else {
          // Summed up below; each name drawing it is logged once when first drawn.
          if (rgba) engine::Debug::LogError("Sprites: the atlas is full; " + file + " is left out");
          missingFiles.push_back(file);
        }
        if (rgba) SDL_FreeSurface(rgba);
      }
      known = byFile.emplace(file, cell).first;
    }
    cells_[name] = known->second;
    if (known->second.placeholder) missing_.push_back(name);
  }
  if (!missingFiles.empty()) {
    std::string list;
    for (size_t i = 0; i < missingFiles.size() && i < 8; ++i) list += (i ? ", " : "") + missingFiles[i];
    if (missingFiles.size() > 8) list += ", ...";
    engine::Debug::LogError("Sprites: " + std::to_string(missingFiles.size()) + " pictures cannot be read (" + list +
                            ")");
  }
  engine::Debug::Log("Sprites: " + std::to_string(cells_.size()) + " names from " +
                     std::to_string(byFile.size()) + " pictures, " + std::to_string(missing_.size()) +
                     " without one");
  return true;
}

bool SpriteAtlas::Upload() {
  Release();
  if (pixels_.empty()) pixels_.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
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

const SpriteAtlas::Cell& SpriteAtlas::Find(std::string_view name) {
  if (name.empty()) return white_;
  auto it = cells_.find(std::string(name));
  if (it != cells_.end() && !it->second.placeholder) return it->second;
  if (logged_.emplace(name).second)
    engine::Debug::LogError("Sprites: '" + std::string(name) + "' has no picture; drawn as a placeholder");
  return placeholder_;
}

}  // namespace frontend
