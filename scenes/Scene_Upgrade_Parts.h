#pragma once
// What the skill, book, ability and upgrade screens share: the screen's frame (backdrop,
// title, back button and back key to the lobby, the top bar), a price line, the upgrade
// effect template and the row pulse the effects play.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class UI_MOVE;
class UIEF_Lobby_Script;
namespace engine {
class UILabel;
}

namespace upgrade_scene {

inline constexpr int kTextBack = 1500;
inline constexpr const char* kUpgradeFx = "FX_NGUI_2D_UPGRADE";

// The UI root with the backdrop, title, back button and the top bar; returns the screen's
// root node `name` under it, made inactive so its components wake wired (show it at the end).
engine::GameObject* Frame(std::string_view name, int titleText, engine::GameObject*& ui);
// An icon and an amount label beside it; returns the label.
engine::UILabel* PriceLine(engine::GameObject* parent, std::string_view icon, engine::Vector2 pos, float width = 110.0f);
// A grey "MAX" marker the size of a button.
engine::GameObject* MaxMarker(engine::GameObject* parent, std::string_view name, float w, float h, engine::Vector2 pos);
// The effect player of the upgrade rows, with its burst template; rows add their pulse.
UIEF_Lobby_Script* Effects(engine::GameObject* parent);
// The pulse a row plays when it levels up.
UI_MOVE* Pulse(engine::GameObject* row);

}  // namespace upgrade_scene

class Status_Manager;

// The stat-point panel (four stat rows, the total and the reset) on a page of the lobby's
// status tabs, with the effects its rows play.
Status_Manager* PlaceStatPointPanel(engine::GameObject* page);
