#pragma once
// The parts of the weapon bag scene "5_Weapon", shared by its builder files.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/ui/UIButton.h"
#include "scenes/UiBuild.h"

class Weapon_Script;

namespace weapon_scene {

using palette::kGold;
using palette::kSoft;
inline constexpr engine::Color kRowFace = palette::kCard;
// The well the bag's cells sit in, darker than the cells' own faces.
inline constexpr engine::Color kCellFace{0.1f, 0.11f, 0.15f, 1.0f};

// The bag's buttons and language labels: the shared fitted shapes at the bag's depth.
inline engine::GameObject* Button(engine::GameObject* parent, std::string_view name, int textId, float width,
                                  float height, engine::Vector2 pos, engine::GameObject* target, std::string method,
                                  engine::MessageArg arg = {}, float captionSize = 22.0f) {
  return MakeFittedButton(parent, name, textId, width, height, pos, target, std::move(method), std::move(arg), 3,
                          captionSize)
      ->gameObject();
}
inline engine::UILabel* Caption(engine::GameObject* parent, std::string_view name, int textId, float size, float width,
                                engine::Vector2 pos, engine::Color colour) {
  return FitLabel(MakeLangLabel(parent, name, textId, size, pos, colour, 3, width), width);
}

// The craft tab (state 4): its page tabs, the stone, chest and key rows and the material page.
void BuildCraftTab(engine::GameObject* ui, Weapon_Script* bag);

}  // namespace weapon_scene
