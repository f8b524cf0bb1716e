#pragma once
// The lobby scene's own building blocks and colours, shared by its builder files.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"

namespace engine {
class UILabel;
}
class Lobby_Script;

namespace lobby_scene {

inline constexpr engine::Color kBackdrop{0.09f, 0.11f, 0.16f, 1.0f};
inline constexpr engine::Color kRowFace{0.19f, 0.21f, 0.28f, 0.95f};
inline constexpr engine::Color kDone{0.2f, 0.42f, 0.26f, 1.0f};
inline constexpr engine::Color kVideo{0.55f, 0.3f, 0.62f, 1.0f};
inline constexpr engine::Color kPlayFace{0.78f, 0.36f, 0.12f, 1.0f};
inline constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// A list row's face.
void Row(engine::GameObject* row, float width, float height);
// A red hint dot on a button (hidden until a red-dot check shows it).
engine::GameObject* RedDot(engine::GameObject* parent, engine::Vector2 pos);

// The option, game-services, review, exit, busy, cloud, check-in and coupon panels.
void BuildLobbyOverlays(engine::GameObject* ui, engine::GameObject* hub, Lobby_Script* lobby);

}  // namespace lobby_scene
