#pragma once
// The real game in the window, stopped in the lobby with an effect manager, for the tests that
// photograph feedback over the lobby, and the comparison of two photographs.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/common/GameSession.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "scenes/templates_feedback.h"

namespace testsupport {

// Boots `session` into the lobby, switches to `language` and adds an effect manager, one frame
// on; nullptr when the lobby never came.
inline EffectManager* OpenLobbyWithEffects(korv::GameSession& session, int language) {
  session.Boot();
  if (!session.RunUntilScene("3_Lobby", 30.0)) return nullptr;
  engine::PlayerPrefs::SetInt("Language", language);
  auto* fx = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
  ConfigureEffectManager(*fx);
  session.Step();
  return fx;
}

// The share of the pixels inside `ui` (a rectangle in UI units, origin at the centre, y up)
// that differ clearly between two photographs of the same size; -1 when they cannot be read
// or compared.
inline double ChangedShare(const std::filesystem::path& before, const std::filesystem::path& after,
                           const engine::UIRect& ui) {
  SDL_Surface* a0 = IMG_Load(before.c_str());
  SDL_Surface* b0 = IMG_Load(after.c_str());
  SDL_Surface* a = a0 ? SDL_ConvertSurfaceFormat(a0, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_Surface* b = b0 ? SDL_ConvertSurfaceFormat(b0, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  double share = -1.0;
  if (a && b && a->w == b->w && a->h == b->h) {
    // The game keeps its 16:9 screen centred in the window.
    const float s = std::min(a->w / static_cast<float>(engine::UIRoot::kVirtualWidth),
                             a->h / static_cast<float>(engine::UIRoot::kVirtualHeight));
    const int x0 = std::clamp(static_cast<int>(a->w * 0.5f + ui.x * s), 0, a->w);
    const int x1 = std::clamp(static_cast<int>(a->w * 0.5f + ui.xMax() * s), 0, a->w);
    const int y0 = std::clamp(static_cast<int>(a->h * 0.5f - ui.yMax() * s), 0, a->h);
    const int y1 = std::clamp(static_cast<int>(a->h * 0.5f - ui.y * s), 0, a->h);
    long changed = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
      const auto* pa = static_cast<const unsigned char*>(a->pixels) + static_cast<long>(y) * a->pitch;
      const auto* pb = static_cast<const unsigned char*>(b->pixels) + static_cast<long>(y) * b->pitch;
      for (int x = x0; x < x1; ++x) {
        const int d = std::abs(pa[x * 4] - pb[x * 4]) + std::abs(pa[x * 4 + 1] - pb[x * 4 + 1]) +
                      std::abs(pa[x * 4 + 2] - pb[x * 4 + 2]);
        changed += d > 24;
        ++all;
      }
    }
    if (all > 0) share = static_cast<double>(changed) / static_cast<double>(all);
  }
  for (SDL_Surface* surface : {a0, b0, a, b})
    if (surface) SDL_FreeSurface(surface);
  return share;
}

}  // namespace testsupport
