#pragma once
// The shop scene's parts shared by its builder files: the draw pages and the draw popups.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"

class Shop_Script;
class Weapon_Draw;
class Shop_Items;
class Shop_Red_On;
namespace engine {
class UILabel;
}

namespace shop_scene {

// The content area every page fills (UI units, centre and size).
inline constexpr engine::Vector2 kContentCentre{100.0f, -60.0f};
inline constexpr float kContentWidth = 1060.0f;
inline constexpr float kContentHeight = 580.0f;
inline constexpr engine::Color kGoldText{1.0f, 0.84f, 0.3f, 1.0f};
inline constexpr engine::Color kCellColour{0.18f, 0.19f, 0.26f, 0.96f};
inline constexpr engine::Color kSpentFace{0.32f, 0.32f, 0.36f, 1.0f};

// A label of one language-table text, kept to width (the font shrinks for long languages).
engine::GameObject* TextOf(engine::GameObject* parent, std::string_view name, int textId, float size, float width,
                           engine::Vector2 pos, engine::Color colour = engine::Color::white, int depth = 6);
// A label whose text the screen sets, of a fixed width.
engine::GameObject* ValueLabel(engine::GameObject* parent, std::string_view name, std::string_view text, float size,
                               float width, engine::Vector2 pos, engine::Color colour = engine::Color::white,
                               int depth = 6);
// A cell background of the content area.
engine::GameObject* Cell(engine::GameObject* parent, std::string_view name, engine::Vector2 pos, float w, float h);
// A picture.
engine::GameObject* Picture(engine::GameObject* parent, std::string_view name, std::string sprite, float size,
                            engine::Vector2 pos, int depth = 5);
// A captioned button sending method (with arg) to target, its caption kept to its width.
engine::GameObject* Caption(engine::GameObject* parent, std::string_view name, int textId, float w, float h,
                            engine::Vector2 pos, engine::GameObject* target, std::string method,
                            engine::MessageArg arg = {});
// A "Watch Video" button: the video icon on the left, the caption right of it.
engine::GameObject* VideoButton(engine::GameObject* parent, std::string_view name, float w, engine::Vector2 pos,
                                engine::GameObject* target, std::string method, engine::MessageArg arg = {});
// A button with an icon and a price or count label (named labelName) beside it.
engine::GameObject* PriceButton(engine::GameObject* parent, std::string_view name, std::string icon, float w,
                                engine::Vector2 pos, engine::GameObject* target, std::string method,
                                engine::MessageArg arg = {}, std::string_view labelName = "Label");
// That label.
engine::UILabel* PriceLabel(engine::GameObject* button);
// A spent twin: the grey face with the countdown label "Label_Time"-named label given.
engine::GameObject* SpentTwin(engine::GameObject* parent, std::string_view name, std::string_view labelName, float w,
                              engine::Vector2 pos);

// The draw section's pages (draw-shop pages 0, 1, 3 and 6; 2 is the potion page).
void BuildDrawPages(engine::GameObject* section, Shop_Script& shop, Weapon_Draw& draw, engine::GameObject* drawNode,
                    engine::GameObject* pages[7]);
// The potion page.
void BuildPotionPage(engine::GameObject* page, Shop_Items& items, engine::GameObject* itemsNode);

}  // namespace shop_scene

// The draw result popups the feedback service makes (1, 10 and 50 cards).
engine::GameObject* BuildDrawPopup1x(engine::GameObject* parent, std::string_view name);
engine::GameObject* BuildDrawPopupMany(engine::GameObject* parent, std::string_view name, int cards);
