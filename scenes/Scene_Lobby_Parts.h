#pragma once
// The lobby scene's small building blocks, shared by its builder files.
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
inline constexpr engine::Color kPanelFace{0.14f, 0.16f, 0.22f, 0.95f};
inline constexpr engine::Color kRowFace{0.19f, 0.21f, 0.28f, 0.95f};
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.35f, 1.0f};
inline constexpr engine::Color kSoft{0.78f, 0.82f, 0.9f, 1.0f};
inline constexpr engine::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};
inline constexpr engine::Color kGrey{0.35f, 0.36f, 0.4f, 1.0f};
inline constexpr engine::Color kDone{0.2f, 0.42f, 0.26f, 1.0f};
inline constexpr engine::Color kVideo{0.55f, 0.3f, 0.62f, 1.0f};
inline constexpr engine::Color kPlayFace{0.78f, 0.36f, 0.12f, 1.0f};
inline constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// A panel face under parent (drawn below its contents).
void Panel(engine::GameObject* parent, float width, float height, engine::Vector2 pos = {}, int depth = 0);
// A list row's face.
void Row(engine::GameObject* row, float width, float height);
// Shrinks a label's font until its text fits `width` on one line (not below 12), then lets it
// wrap at that width. Returns the label.
engine::UILabel* FitLabel(engine::UILabel* label, float width);
// A label showing language text `textId`, kept in the player's language, fitted to `width`.
engine::UILabel* Caption(engine::GameObject* parent, std::string_view name, int textId, float size, float width,
                         engine::Vector2 pos, engine::Color colour);
// A captioned button whose caption fits its face; target null: a face with no handler.
engine::GameObject* Button(engine::GameObject* parent, std::string_view name, int textId, float width,
                           float height, engine::Vector2 pos, engine::GameObject* target, std::string method,
                           engine::MessageArg arg = {}, float captionSize = 22.0f);
// A red hint dot on a button (hidden until a red-dot check shows it).
engine::GameObject* RedDot(engine::GameObject* parent, engine::Vector2 pos);

// The option, game-services, review, exit, busy, cloud, check-in and coupon panels.
void BuildLobbyOverlays(engine::GameObject* ui, engine::GameObject* hub, Lobby_Script* lobby);

}  // namespace lobby_scene
