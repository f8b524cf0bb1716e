/*
 * Wraps MakeSprite for two lobby pieces: a list row's backing and a hint dot that starts inactive.
 */
#include "scenes/Scene_Lobby_Parts.h"

#include "engine/ui/UISprite.h"
#include "scenes/UiBuild.h"

namespace lobby_scene {

void Row(engine::GameObject* row, float width, float height) {
  MakeSprite(row, "Face", kUiAtlas, "white", width, height, {}, kRowFace, 1);
}

// Returned so the caller can rename it or show it later.
engine::GameObject* RedDot(engine::GameObject* parent, engine::Vector2 pos) {
  engine::GameObject* dot = MakeSprite(parent, "RedIcon", kUiAtlas, "red_dot", 22.0f, 22.0f, pos,
                                       engine::Color::white, 12)
                                ->gameObject();
  dot->SetActive(false);
  return dot;
}

}  // namespace lobby_scene
