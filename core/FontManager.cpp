/*
 * Hands out pointers into the live manager's font list, logging a failed lookup and returning
 * null.
 */
#include "core/FontManager.h"

#include "engine/core/Debug.h"

void FontManager::Awake() { Instance = this; }

const std::string* FontManager::FontAt(int index) {
  const FontManager* fm = Instance.get();
  if (!fm) {
    engine::Debug::LogError("FontManager: none loaded; label font unchanged");
    return nullptr;
  }
  if (index < 0 || static_cast<size_t>(index) >= fm->Font_UI.size()) {
    engine::Debug::LogError("FontManager: no font " + std::to_string(index) + "; label font unchanged");
    return nullptr;
  }
  // The pointer aims into Font_UI itself, so resizing that vector can invalidate it.
  return &fm->Font_UI[static_cast<size_t>(index)];
}
