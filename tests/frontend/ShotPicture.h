#pragma once
// A saved frame read back as RGBA pixels, for the render tests to look at.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace testsupport {

struct Picture {
  SDL_Surface* s = nullptr;
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() {
    if (s) SDL_FreeSurface(s);
  }
  const Uint8* px(int x, int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
  int lum(int x, int y) const {
    const Uint8* p = px(x, y);
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
  }
};

// False when the file cannot be read as a picture.
inline bool Load(const std::string& path, Picture& out) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return false;
  if (out.s) SDL_FreeSurface(out.s);
  out.s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return out.s != nullptr;
}

}  // namespace testsupport
