/*
 * Builds the game's popups, toasts, banners and upgrade effects from code and registers each
 * builder under a template name. Control runs in two stages: RegisterFeedbackTemplates ties names
 * to builders at setup, and a builder runs later, when its template is asked for, making a fresh
 * object tree under the given parent. Builders hand their labels and sprites to a component on the
 * tree, and those that call FadeAndGo also set their own end. ConfigureEffectManager writes the
 * same names into the EffectManager's fields, so the two functions must stay in step: a name
 * listed there needs a registration here.
 */
#include "scenes/templates_feedback.h"

#include <string>
#include <utility>

#include "core/EffectManager.h"
#include "core/Notice_Popup.h"
#include "economy/Draw_Eq.h"
#include "economy/SetGradeStar.h"
#include "engine/anim/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "lobby/Label_Message.h"
#include "lobby/Label_Message_keyget.h"
#include "lobby/Label_Message_notenough.h"
#include "lobby/UI_Get_Items_3.h"
#include "lobby/UI_Get_Wp.h"
#include "lobby/UI_Ingame_GetMaterial.h"
#include "lobby/UI_LV_Up.h"
#include "lobby/UI_Tuto_Popup.h"
#include "rules/DataBaseScript.h"
#include "scenes/Scene_Shop.h"
#include "scenes/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
namespace ft = feedback_templates;

// Higher depths draw over lower ones: popups at 400, effects at 450, toasts at 500. Some builders
// add an offset to sit between or above these: the not-enough popup is at 450, a tutorial at 460
// and the notice at 510, over even the toasts. Check those sums before moving a base value.
constexpr int kToastDepth = 500;
constexpr int kPopupDepth = 400;
constexpr int kFxDepth = 450;
// The wave banner is part of play: over the battle HUD (10) but under the pause, result and
// defeat panels (20 and up), which it must not cover when it comes in just before them.
constexpr int kWaveDepth = 15;
constexpr Vector2 kToastPos{0.0f, 200.0f};
constexpr Vector2 kCurrencyToastPos{0.0f, 120.0f};
constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 64.0f;
constexpr Color kNoticeText{1.0f, 0.85f, 0.4f, 1.0f};
// Text ids of the tutorial titles, by tutorial number (the feature each one opens).
constexpr int kTextSkillSlot = 86;
constexpr int kTextArmour = 92;
constexpr int kTextBossRaid = 332;
constexpr int kTextMine = 64;
constexpr int kTextCrafting = 19;
constexpr int kTextGolem = 534;
constexpr int kTextUnlocked = 120;

// Fixes the atlas to kUiAtlas, so the sprite name passed here must exist in that one. The depth is
// the small local order used inside a popup (backdrop 0 or 1, frames and icons above it), not one
// of the large constants given to the popup's root.
UISprite* Sprite(GameObject* parent, std::string_view name, std::string sprite, float w, float h,
                 Vector2 pos = {}, Color colour = Color::white, int depth = 0) {
  return MakeSprite(parent, name, kUiAtlas, std::move(sprite), w, h, pos, colour, depth);
}

// The default depth of 2 puts text over a backdrop at 0 and a frame at 1. Where sprites are
// stacked higher the caller must pass more: the sweep card's sprites reach 5, so its labels ask
// for 6.
UILabel* Label(GameObject* parent, std::string_view name, std::string_view text, float size,
               Vector2 pos = {}, float w = 600.0f, int depth = 2) {
  return MakeTextLabel(parent, name, text, size, w, pos, Color::white, depth);
}

// Fades the popup out after `hold` seconds and removes it when the fade ends.
void FadeAndGo(GameObject* root, float hold, float fade) {
  // The tween waits out the hold before it starts, and the removal is timed to the same sum, so
  // both end together: a hold of 1.5 and a fade of 0.5 remove the object after 2 seconds. Changing
  // one without the other would cut the fade short or leave an invisible object behind.
  auto* t = root->AddComponent<engine::TweenAlpha>();
  t->from = 1.0f;
  t->to = 0.0f;
  t->delay = hold;
  t->duration = fade;
  engine::Destroy(root, hold + fade);
}

// Grows the object from `from` to `to` times its size over `seconds`.
void Grow(GameObject* go, float from, float to, float seconds) {
  // Only x and y are scaled; z stays at 1. The tween has no link to the object's removal, so
  // `seconds` should not exceed the hold plus fade given to FadeAndGo, or the growth is cut off.
  auto* s = go->AddComponent<engine::TweenScale>();
  s->from = {from, from, 1.0f};
  s->to = {to, to, 1.0f};
  s->duration = seconds;
}

// Text and StarColour are called inside the builders, not while names are being registered, so a
// popup shows the texts and colours the database holds at the moment it is built.
std::string Text(int id) { return DataBaseScript::Text(id); }
Color StarColour(int star) { return DataBaseScript::InstanceOrDefault().Get_Color_Star(star); }

// ---- toasts and banners ----

GameObject* BuildToast(GameObject* parent, std::string_view name, Color frame) {
  // The positive and negative toasts share this layout and differ in name and frame colour. The
  // frame is 8 units larger than the base each way (648 by 72 against 640 by 64), which leaves an
  // edge of 4 on every side. The label starts empty and is given to Label_Message through
  // Label_This for the message to be set later.
  GameObject* root = MakePopupRoot(parent, name, kToastDepth, kToastPos);
  Sprite(root, "BG", "toast_base", 640.0f, 64.0f, {}, kDimColour, 0);
  Sprite(root, "Frame", "toast_frame", 648.0f, 72.0f, {}, frame, 1);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", 28.0f, {}, 620.0f);
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

GameObject* BuildCurrencyToast(GameObject* parent, std::string_view name, std::string icon) {
  // The root is where the feedback service stacks toasts of one frame; the body rises.
  GameObject* root = MakePopupRoot(parent, name, kToastDepth, kCurrencyToastPos);
  // Two levels are needed because two things move the toast: a position tween on the root would
  // overwrite the stacking offset, so the tween goes on the body and the offset stays on the root.
  GameObject* body = MakeUINode(root, "Body");
  Sprite(body, "BG", "toast_base", 300.0f, 56.0f, {}, kDimColour, 0);
  Sprite(body, "Icon", std::move(icon), 44.0f, 44.0f, {-110.0f, 0.0f}, Color::white, 1);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(body, "Label", "", 30.0f, {30.0f, 0.0f}, 220.0f);
  // The rise lasts as long as hold and fade together, so the toast is still moving while it fades.
  // It is relative to the root: with the root at y 120 the body goes from 120 to 180, and a
  // stacked toast keeps its distance from its neighbours.
  auto* rise = body->AddComponent<engine::TweenPosition>();
  rise->from = {};
  rise->to = {0.0f, 60.0f, 0.0f};
  rise->duration = ft::kToastHold + ft::kToastFade;
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

GameObject* BuildWave(GameObject* parent) {
  // Uses kWaveDepth rather than the popup or toast depth, unlike the other builders here. The
  // banner's life is fixed at 2 seconds, apart from the shared toast times, so changing those does
  // not affect it.
  GameObject* root = MakePopupRoot(parent, ft::kWave, kWaveDepth, {0.0f, 180.0f});
  Sprite(root, "BG", "banner_wave", 720.0f, 96.0f, {}, Color::white, 0);  // the picture has its own colours
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", 48.0f, {}, 700.0f);
  FadeAndGo(root, 1.5f, 0.5f);
  return root;
}

GameObject* BuildTextPopup(GameObject* parent) {
  // Laid out like a toast but wider and without a frame, and placed lower, at y 60 against 200 for
  // the coloured toasts, so the two can be on screen together without covering each other.
  GameObject* root = MakePopupRoot(parent, ft::kTextPopup, kToastDepth, {0.0f, 60.0f});
  Sprite(root, "BG", "toast_base", 760.0f, 72.0f, {}, kDimColour, 0);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", 30.0f, {}, 740.0f);
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

// A notice over everything that stays until its button is pressed.
GameObject* BuildNotice(GameObject* parent) {
  // There is no FadeAndGo here: the notice has no timed end, and the OK button is what this
  // builder provides for closing it.
  GameObject* root = MakePopupRoot(parent, ft::kNotice, kToastDepth + 10, {});
  MakeDimmer(root, 0);
  MakeSheet(root, 820.0f, 300.0f, {}, 1);
  auto* msg = root->AddComponent<Label_Message>();
  UILabel* text = Label(root, "Label", "", 30.0f, {0.0f, 40.0f}, 740.0f);
  text->color = kNoticeText;
  text->height = 130.0f;  // room for three lines
  msg->Label_This = FitLabel(text, 740.0f);
  root->AddComponent<Notice_Popup>();
  // The button calls its target by a method name held in a string, so the compiler cannot catch a
  // misspelling. The names differ from popup to popup (DesThis, Desthis, Desthisob) and must not
  // be unified without changing the component on the root as well.
  MakeCaptionButton(root, "BTN_OK", kTextOk, kButtonWidth, kButtonHeight, {0.0f, -90.0f}, root, "DesThis", {}, 3);
  return root;
}

// ---- battle and lobby popups ----

GameObject* BuildGetWeapon(GameObject* parent) {
  GameObject* root = MakePopupRoot(parent, ft::kGetWeaponInGame, kPopupDepth, {420.0f, 160.0f});
  auto* p = root->AddComponent<UI_Get_Wp>();
  Sprite(root, "BG", "popup_small", 320.0f, 150.0f, {}, kPanelColour, 0);
  // The order of these two pushes is the index the component sees: 0 is the round glow, 1 the
  // rays. Both lie behind the frame at depth 2 and the weapon at depth 3, and all four share the
  // centre at x -90, leaving the right half for the number and stars.
  p->Sprite_Glow.push_back(Sprite(root, "Glow0", "glow_round", 120.0f, 120.0f, {-90.0f, 0.0f}, Color::white, 1));
  p->Sprite_Glow.push_back(Sprite(root, "Glow1", "glow_ray", 140.0f, 140.0f, {-90.0f, 0.0f}, Color::white, 1));
  p->Sprite_Glow_UI2D = Sprite(root, "Glow2D", "frame_item", 100.0f, 100.0f, {-90.0f, 0.0f}, Color::white, 2);
  p->Sprite_Weapon = Sprite(root, "Weapon", "S0", 88.0f, 88.0f, {-90.0f, 0.0f}, Color::white, 3);
  p->Label_No = Label(root, "Label_No", "", 26.0f, {60.0f, 30.0f}, 180.0f);
  p->Star_Ob = MakeUINode(root, "Stars", {60.0f, -25.0f});
  FadeAndGo(root, 2.0f, 0.5f);
  return root;
}

// Serves two templates that differ in name and place: the in-game one sits to the right at (420,
// 40), the other in the centre of the screen. The name must be the one being registered, since it
// also names the root.
GameObject* BuildGetMaterial(GameObject* parent, std::string_view name, Vector2 pos) {
  GameObject* root = MakePopupRoot(parent, name, kPopupDepth, pos);
  auto* p = root->AddComponent<UI_Ingame_GetMaterial>();
  Sprite(root, "BG", "popup_small", 240.0f, 110.0f, {}, kPanelColour, 0);
  p->Sprite_Color = Sprite(root, "Frame", "frame_item", 84.0f, 84.0f, {-60.0f, 0.0f}, Color::white, 1);
  p->Sprite_Material = Sprite(root, "Material", "m0", 72.0f, 72.0f, {-60.0f, 0.0f}, Color::white, 2);
  p->Label_Material = Label(root, "Label_Material", "", 30.0f, {50.0f, 0.0f}, 120.0f);
  FadeAndGo(root, 1.5f, 0.5f);
  return root;
}

GameObject* BuildBreakResult(GameObject* parent) {
  GameObject* root = MakePopupRoot(parent, ft::kBreakResult, kPopupDepth);
  auto* p = root->AddComponent<Label_Message_keyget>();
  MakeDimmer(root, 0);
  Sprite(root, "BG", "popup_mid", 620.0f, 360.0f, {}, kPanelColour, 1);
  // Four cells in a two by two grid, each an icon with its count 50 below: keys on top, materials
  // underneath. For the silver key the component gets just the label, while for the gold key it
  // also gets the whole node, so it can handle that icon and count as one object.
  GameObject* silver = MakeUINode(root, "SilverKey", {-150.0f, 50.0f});
  Sprite(silver, "Icon", "key_silver", 64.0f, 64.0f, {}, Color::white, 2);
  p->Label_S = Label(silver, "Label", "", 28.0f, {0.0f, -50.0f}, 140.0f);
  p->OB_GOLDKEY = MakeUINode(root, "GoldKey", {150.0f, 50.0f});
  // OB_GOLDKEY is a reference wrapper, so get() is needed to obtain the raw pointer the helpers
  // take as parent. It must be assigned before these lines use it.
  Sprite(p->OB_GOLDKEY.get(), "Icon", "key_gold", 64.0f, 64.0f, {}, Color::white, 2);
  p->Label_G = Label(p->OB_GOLDKEY.get(), "Label", "", 28.0f, {0.0f, -50.0f}, 140.0f);
  GameObject* mat1 = MakeUINode(root, "Material1", {-150.0f, -70.0f});
  p->Sprite_Frame_Mat1 = Sprite(mat1, "Frame", "frame_item", 76.0f, 76.0f, {}, Color::white, 2);
  p->Sprite_Material = Sprite(mat1, "Icon", "m0", 64.0f, 64.0f, {}, Color::white, 3);
  p->Label_Material = Label(mat1, "Label", "", 28.0f, {0.0f, -50.0f}, 140.0f);
  GameObject* mat2 = MakeUINode(root, "Material2", {150.0f, -70.0f});
  p->Sprite_Frame_Mat2 = Sprite(mat2, "Frame", "frame_item", 76.0f, 76.0f, {}, Color::white, 2);
  p->Sprite_Mat2 = Sprite(mat2, "Icon", "m0", 64.0f, 64.0f, {}, Color::white, 3);
  p->Label_Mat2 = Label(mat2, "Label", "", 28.0f, {0.0f, -50.0f}, 140.0f);
  MakeCaptionButton(root, "BTN_OK", kTextOk, kButtonWidth, kButtonHeight, {0.0f, -150.0f}, root, "Desthisob", {}, 3);
  return root;
}

GameObject* BuildNotEnough(GameObject* parent, std::string_view name, int shopTab, std::string icon) {
  GameObject* root = MakePopupRoot(parent, name, kPopupDepth + 50);
  auto* p = root->AddComponent<Label_Message_notenough>();
  // The component is given the popup's root explicitly, and both buttons target that same root.
  p->This = root;
  MakeDimmer(root, 0);
  Sprite(root, "BG", "popup_mid", 560.0f, 300.0f, {}, kPanelColour, 1);
  Sprite(root, "Icon", std::move(icon), 72.0f, 72.0f, {0.0f, 80.0f}, Color::white, 2);
  Label(root, "Label", Text(EffectManager::kTextNotEnough), 30.0f, {0.0f, 0.0f}, 520.0f);
  // shopTab travels with the button as the argument of "toscene": the gold popup is registered
  // with 0 and the gem popup with 1. These match the order of names in UI_NotenoughMeg, but
  // nothing ties the two together in code.
  MakeCaptionButton(root, "BTN_SHOP", kTextShop, kButtonWidth, kButtonHeight, {-120.0f, -100.0f}, root, "toscene",
                    shopTab, 3);
  MakeCaptionButton(root, "BTN_CLOSE", kTextClose, kButtonWidth, kButtonHeight, {120.0f, -100.0f}, root, "Desthisob",
                    {}, 3);
  return root;
}

GameObject* BuildSweep(GameObject* parent, std::string_view name, std::string firstIcon) {
  GameObject* root = MakePopupRoot(parent, name, kPopupDepth);
  auto* p = root->AddComponent<UI_Get_Items_3>();
  MakeDimmer(root, 0);
  Sprite(root, "BG", "popup_large", 860.0f, 420.0f, {}, kPanelColour, 1);
  // The weapon card hears "SetUI_Eq" while its face is still hidden, so the card component
  // sits on the card itself and the face under it is what the popup reveals.
  GameObject* card = MakeUINode(root, "Card", {-300.0f, 20.0f});
  auto* eq = card->AddComponent<Draw_Eq>();
  p->Script_Eq = eq;
  GameObject* face = MakeUINode(card, "Face");
  // The glow and the elect rays start switched off, after being handed to the card component,
  // which keeps its references and can switch them on for the weapon it draws.
  eq->Sprite_FX_GLOW = Sprite(face, "Glow", "glow_round", 200.0f, 200.0f, {0.0f, 10.0f}, Color::white, 2);
  eq->Sprite_FX_GLOW->gameObject()->SetActive(false);
  Sprite(face, "Frame", "frame_item", 150.0f, 190.0f, {}, Color::white, 3);
  eq->OB_ELECT = Sprite(face, "Elect", "glow_ray", 130.0f, 130.0f, {0.0f, 20.0f}, {1.0f, 1.0f, 1.0f, 0.35f}, 4)
                     ->gameObject();
  eq->OB_ELECT->SetActive(false);
  eq->Sprite_Eq = Sprite(face, "Sprite_Eq", "S0", 104.0f, 104.0f, {0.0f, 20.0f}, Color::white, 5);
  eq->Label_No = Label(face, "Label_No", "", 20.0f, {0.0f, 70.0f}, 140.0f, 6);
  eq->Label_Name = Label(face, "Label_Name", "", 20.0f, {0.0f, -50.0f}, 140.0f, 6);
  GameObject* stars = MakeUINode(face, "Stars", {0.0f, -76.0f});
  // Five stars of width 20 in steps of 22, starting at -44, give x positions -44, -22, 0, 22 and
  // 44, so the row is centred on its node. All start with the empty star picture.
  auto* grade = stars->AddComponent<SetGradeStar>();
  for (int i = 0; i < 5; ++i)
    grade->Sprite_Star.emplace_back(Sprite(stars, "Star_" + std::to_string(i), std::string(SetGradeStar::kStarEmpty),
                                           20.0f, 20.0f, {-44.0f + 22.0f * static_cast<float>(i), 0.0f}, Color::white, 6));
  eq->Star_Script = grade;
  // The face goes into Invens first and the three item cells follow in the loop below, so index 0
  // is the weapon and 1 to 3 are the items from left to right. Adding an entry in between would
  // shift what the popup reveals at each step.
  p->Invens.emplace_back(face);
  const std::string icons[3] = {std::move(firstIcon), "m0", "gold"};
  // Pointers to the component's three separate fields let one loop fill them. Icon and label pair
  // up by index: the first icon goes with Label_Numb_1, "m0" with Label_Numb_2 and "gold" with
  // Label_Numb_3. The cells land at x -90, 80 and 250, to the right of the card at -300.
  engine::Ref<UILabel>* labels[3] = {&p->Label_Numb_1, &p->Label_Numb_2, &p->Label_Numb_3};
  for (int i = 0; i < 3; ++i) {
    GameObject* cell = MakeUINode(root, "Item" + std::to_string(i + 1), {-90.0f + 170.0f * static_cast<float>(i), 20.0f});
    Sprite(cell, "Frame", "frame_item", 120.0f, 120.0f, {}, Color::white, 2);
    Sprite(cell, "Icon", icons[i], 96.0f, 96.0f, {}, Color::white, 3);
    *labels[i] = Label(cell, "Label", "", 28.0f, {0.0f, -85.0f}, 160.0f);
    p->Invens.emplace_back(cell);
  }
  MakeCaptionButton(root, "BTN_OK", kTextOk, kButtonWidth, kButtonHeight, {0.0f, -160.0f}, root, "Desthis", {}, 3);
  return root;
}

// The level-up popup: old and new level, the features the new level opens and the rewards.
GameObject* BuildLevelUp(GameObject* parent) {
  GameObject* root = MakePopupRoot(parent, ft::kLevelUp, kPopupDepth);
  auto* p = root->AddComponent<UI_LV_Up>();
  MakeDimmer(root, 0);
  Sprite(root, "BG", "popup_large", 860.0f, 460.0f, {}, kPanelColour, 1);
  Sprite(root, "Badge", "levelup_badge", 140.0f, 140.0f, {0.0f, 150.0f}, Color::white, 2);
  p->Label_value = Label(root, "Label_value", "", 44.0f, {0.0f, 50.0f}, 800.0f);
  // Three empty lines, 38 apart, at y -10, -48 and -86. Their order in the vector is top to
  // bottom, and a level that opens more than three features has no further line to use.
  for (int i = 0; i < 3; ++i)
    p->Label_Unlock_Data.emplace_back(
        Label(root, "Label_Unlock_Data_" + std::to_string(i), "", 28.0f, {0.0f, -10.0f - 38.0f * static_cast<float>(i)}, 800.0f));
  // What a level above 1 grants on top of the stat point and the potions.
  GameObject* reward = MakeUINode(root, "OB_REWARD", {300.0f, -60.0f});
  Sprite(reward, "Frame", "frame_item", 96.0f, 96.0f, {}, Color::white, 2);
  Sprite(reward, "Icon", "draw_box_11x", 80.0f, 80.0f, {}, Color::white, 3);
  Label(reward, "Label", "x1", 26.0f, {0.0f, -64.0f}, 120.0f);
  // The whole reward node goes to the component, so the frame, icon and count can be shown or
  // hidden together. Its "x1" is fixed text, not a value filled in later.
  p->OB_REWARD = reward;
  MakeCaptionButton(root, "BTN_OK", kTextOk, kButtonWidth, kButtonHeight, {0.0f, -170.0f}, root, "DesThis", {}, 3);
  return root;
}

// ---- upgrade results, effects and tutorials ----

// "Upgrade successful!" with the levels gained ("+3"); the great upgrade shows larger, in gold.
GameObject* BuildUpgradeSuccess(GameObject* parent, int index) {
  // Index 1 is the great upgrade; any other index gets the plain look. The index also becomes part
  // of the name, so the order of UI_UPGRADE_SUCCESS decides which look a caller gets.
  const bool great = index == 1;
  GameObject* root = MakePopupRoot(parent, ft::Indexed(ft::kUpgradeSuccessPrefix, index), kPopupDepth, {0.0f, 120.0f});
  Sprite(root, "BG", "popup_small", 420.0f, great ? 170.0f : 140.0f, {}, kPanelColour, 0);
  Sprite(root, "Frame", "toast_frame", 428.0f, great ? 178.0f : 148.0f, {},
         great ? StarColour(5) : Color(0.12f, 0.45f, 0.22f, 0.92f), 1);
  Label(root, "Title", Text(EffectManager::kTextUpgradeSuccess), 28.0f, {0.0f, 30.0f}, 400.0f);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", great ? 56.0f : 44.0f, {0.0f, -25.0f}, 400.0f);
  // A quick pop from 0.8 to full size in 0.2 seconds; the hold and fade run from the same start
  // rather than after it.
  Grow(root, 0.8f, 1.0f, 0.2f);
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

GameObject* BuildUpgradeFail(GameObject* parent) {
  GameObject* root = MakePopupRoot(parent, ft::kUpgradeFail, kPopupDepth, {0.0f, 120.0f});
  Sprite(root, "BG", "popup_small", 420.0f, 110.0f, {}, kPanelColour, 0);
  Sprite(root, "Frame", "toast_frame", 428.0f, 118.0f, {}, Color(0.62f, 0.12f, 0.12f, 0.92f), 1);
  // The failure text is complete when built, so no Label_Message is added and there is no label
  // for a caller to fill.
  Label(root, "Title", Text(EffectManager::kTextFail), 36.0f, {}, 400.0f);
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

// A burst over the weapon view in the colour of the star reached.
GameObject* BuildStarFx(GameObject* parent, std::string_view prefix, std::string sprite, int star) {
  GameObject* root = MakePopupRoot(parent, ft::Indexed(prefix, star), kFxDepth, {0.0f, 40.0f});
  Sprite(root, "FX", std::move(sprite), 320.0f, 320.0f, {}, StarColour(star), 0);
  // Growth and fade overlap on purpose of timing: the burst grows for 0.6 seconds, starts fading
  // at 0.3 and is removed at 0.8, so it is already half faded or more when it reaches 1.3 times
  // its size.
  Grow(root, 0.4f, 1.3f, 0.6f);
  FadeAndGo(root, 0.3f, 0.5f);
  return root;
}

// A small flash on a row of the UI (its parent places it).
GameObject* BuildUiUpgradeFx(GameObject* parent, int index) {
  GameObject* root = MakePopupRoot(parent, ft::Indexed(ft::kUiUpgradeFxPrefix, index), kFxDepth);
  // Index 0 is the narrow flash, 160 wide, and the others are 240 wide. The root gets no position
  // of its own, and the object is gone after 0.6 seconds.
  Sprite(root, "FX", "fx_upgrade", index == 0 ? 160.0f : 240.0f, 120.0f, {}, Color(1.0f, 0.9f, 0.5f, 0.9f), 0);
  Grow(root, 0.6f, 1.2f, 0.4f);
  FadeAndGo(root, 0.2f, 0.4f);
  return root;
}

// The tutorial of a newly opened feature: its name and a close button; it also closes by itself.
GameObject* BuildTutorial(GameObject* parent, int n) {
  struct Title {
    int textId;
    const char* suffix;
  };
  // Indexed by tutorial number; row 0 is a filler, since registration starts at 1. The array has
  // kTutorialCount rows, so raising that count needs a new row here: a row left out would have a
  // null suffix, and appending that to the title string is undefined behaviour.
  static constexpr Title kTitles[ft::kTutorialCount] = {
      {0, ""},           {kTextSkillSlot, " 2"}, {kTextSkillSlot, " 3"}, {kTextArmour, ""},
      {kTextSkillSlot, " ULT"}, {kTextBossRaid, ""}, {kTextMine, ""},     {kTextCrafting, ""},
      {kTextGolem, ""}};
  GameObject* root = MakePopupRoot(parent, ft::Indexed(ft::kTutorialPrefix, n), kPopupDepth + 60);
  root->AddComponent<UI_Tuto_Popup>()->Type_This = n;
  MakeDimmer(root, 0);
  Sprite(root, "BG", "tutorial_panel", 640.0f, 360.0f, {}, kPanelColour, 1);
  Label(root, "Label_Unlocked", Text(kTextUnlocked), 28.0f, {0.0f, 110.0f}, 600.0f);
  // The suffix tells apart features that share a text id. Tutorial 1 uses text 86 and " 2",
  // tutorial 2 the same text and " 3", and tutorial 4 the same again with " ULT", all inside
  // square brackets.
  Label(root, "Label_Title", "[" + Text(kTitles[n].textId) + kTitles[n].suffix + "]", 40.0f, {0.0f, 30.0f}, 600.0f);
  // The popup closes itself: by this button, the back key or after its hold time.
  MakeCaptionButton(root, "BTN_CLOSE", kTextClose, kButtonWidth, kButtonHeight, {0.0f, -120.0f}, root, "DesThis", {},
                    3);
  return root;
}

// Wraps the builder so that the root is switched on after the builder has returned, when the
// component's references are already set. A null result is passed on to the caller untouched. The
// builder is moved into the stored function, which outlives this call.
void Register(std::string name, engine::TemplateBuilder builder) {
  engine::RegisterTemplate(std::move(name), [build = std::move(builder)](GameObject* parent) {
    GameObject* go = build(parent);
    if (go) go->SetActive(true);
    return go;
  });
}

// Takes names held as views. The explicit std::string picks the overload above; passing the view
// on as it is would call this same function again without end.
void Register(std::string_view name, engine::TemplateBuilder builder) { Register(std::string(name), std::move(builder)); }

}  // namespace

// The one place where numbered names are formed, used for both registering and listing them, so
// they always agree. The number is appended without padding: index 3 gives the prefix followed by
// "3".
std::string feedback_templates::Indexed(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

// Each lambda repeats its template's name because the builder also needs it for the root; the two
// must match. In the loops the index is captured by value, since the stored functions run long
// after the loop variable is gone.
void RegisterFeedbackTemplates() {
  Register(ft::kToastPositive, [](GameObject* p) { return BuildToast(p, ft::kToastPositive, Color(0.12f, 0.45f, 0.22f, 0.92f)); });
  Register(ft::kToastNegative, [](GameObject* p) { return BuildToast(p, ft::kToastNegative, Color(0.62f, 0.12f, 0.12f, 0.92f)); });
  Register(ft::kToastGold, [](GameObject* p) { return BuildCurrencyToast(p, ft::kToastGold, "gold"); });
  Register(ft::kToastGem, [](GameObject* p) { return BuildCurrencyToast(p, ft::kToastGem, "gem"); });
  Register(ft::kWave, [](GameObject* p) { return BuildWave(p); });
  Register(ft::kTextPopup, [](GameObject* p) { return BuildTextPopup(p); });
  Register(ft::kNotice, [](GameObject* p) { return BuildNotice(p); });
  Register(ft::kGetWeaponInGame, [](GameObject* p) { return BuildGetWeapon(p); });
  Register(ft::kGetMaterialInGame, [](GameObject* p) { return BuildGetMaterial(p, ft::kGetMaterialInGame, {420.0f, 40.0f}); });
  Register(ft::kGetMaterial, [](GameObject* p) { return BuildGetMaterial(p, ft::kGetMaterial, {0.0f, 0.0f}); });
  Register(ft::kBreakResult, [](GameObject* p) { return BuildBreakResult(p); });
  Register(ft::kNotEnoughGold, [](GameObject* p) { return BuildNotEnough(p, ft::kNotEnoughGold, 0, "gold"); });
  Register(ft::kNotEnoughGem, [](GameObject* p) { return BuildNotEnough(p, ft::kNotEnoughGem, 1, "gem"); });
  Register(ft::kSweepBossCoin, [](GameObject* p) { return BuildSweep(p, ft::kSweepBossCoin, "b_coin"); });
  Register(ft::kSweepM32, [](GameObject* p) { return BuildSweep(p, ft::kSweepM32, "m32"); });
  // The draw result popups are the shop scene's (scenes/Scene_Shop_Draw.cpp).
  Register(ft::kDraw1x, [](GameObject* p) { return BuildDrawPopup1x(p, ft::kDraw1x); });
  // The last argument is the number of results the popup is built for and must agree with the name
  // it is registered under.
  Register(ft::kDraw10x, [](GameObject* p) { return BuildDrawPopupMany(p, ft::kDraw10x, 10); });
  Register(ft::kDraw50x, [](GameObject* p) { return BuildDrawPopupMany(p, ft::kDraw50x, 50); });
  Register(ft::kLevelUp, [](GameObject* p) { return BuildLevelUp(p); });
  Register(ft::kUpgradeFail, [](GameObject* p) { return BuildUpgradeFail(p); });
  for (int i = 0; i < ft::kUpgradeSuccessCount; ++i)
    Register(ft::Indexed(ft::kUpgradeSuccessPrefix, i), [i](GameObject* p) { return BuildUpgradeSuccess(p, i); });
  for (int star = 0; star < ft::kFxStarCount; ++star) {
    Register(ft::Indexed(ft::kFxUpgradePrefix, star),
             [star](GameObject* p) { return BuildStarFx(p, ft::kFxUpgradePrefix, "fx_upgrade", star); });
    Register(ft::Indexed(ft::kFxBreakPrefix, star),
             [star](GameObject* p) { return BuildStarFx(p, ft::kFxBreakPrefix, "fx_break", star); });
  }
  for (int i = 0; i < ft::kUiUpgradeFxCount; ++i)
    Register(ft::Indexed(ft::kUiUpgradeFxPrefix, i), [i](GameObject* p) { return BuildUiUpgradeFx(p, i); });
  // Starts at 1 because tutorial 0 does not exist; ConfigureEffectManager fills that slot with an
  // empty name instead.
  for (int n = 1; n < ft::kTutorialCount; ++n)
    Register(ft::Indexed(ft::kTutorialPrefix, n), [n](GameObject* p) { return BuildTutorial(p, n); });
}

void ConfigureEffectManager(EffectManager& fx) {
  // These lists are read by position. The empty first entry moves the positive toast to index 1
  // and the negative one to index 2, so inserting or removing a name changes which toast a given
  // number shows.
  fx.SystemMessageOb = {"", std::string(ft::kToastPositive), std::string(ft::kToastNegative)};
  fx.SystemMessageOb_Gold = ft::kToastGold;
  fx.SystemMessageOb_Gem = ft::kToastGem;
  fx.SystemMessageOb_LVUP = ft::kLevelUp;
  fx.SysMsg_Wave = ft::kWave;
  fx.SysMsg_inGame_Get_Wp = ft::kGetWeaponInGame;
  fx.SysMsg_inGame_Get_Material = ft::kGetMaterialInGame;
  fx.SysMsg_Get_Material = ft::kGetMaterial;
  fx.UI_POPUP_GETITEM_4_WP_BCOIN = ft::kSweepBossCoin;
  fx.UI_POPUP_GETITEM_4_WP_M32 = ft::kSweepM32;
  fx.MSG_POPUP_EQ_1X = ft::kDraw1x;
  fx.MSG_POPUP_EQ_10X = ft::kDraw10x;
  fx.MSG_POPUP_EQ_50X = ft::kDraw50x;
  fx.UI_Message_KeyGet = ft::kBreakResult;
  fx.UI_NotenoughMeg = {std::string(ft::kNotEnoughGold), std::string(ft::kNotEnoughGem)};
  fx.Ob_SystemMsg = ft::kTextPopup;
  fx.Ob_Notice = ft::kNotice;
  fx.UI_UPGRADE_FAIL = ft::kUpgradeFail;
  // The lists are cleared before they are filled, here and below, so configuring the same manager
  // twice replaces the names instead of doubling them.
  fx.UI_UPGRADE_SUCCESS.clear();
  for (int i = 0; i < ft::kUpgradeSuccessCount; ++i) fx.UI_UPGRADE_SUCCESS.push_back(ft::Indexed(ft::kUpgradeSuccessPrefix, i));
  fx.FX_UPGRADE_COLOR.clear();
  fx.FX_BREAK_WP.clear();
  for (int star = 0; star < ft::kFxStarCount; ++star) {
    fx.FX_UPGRADE_COLOR.push_back(ft::Indexed(ft::kFxUpgradePrefix, star));
    fx.FX_BREAK_WP.push_back(ft::Indexed(ft::kFxBreakPrefix, star));
  }
  fx.NGUI_EF_UPGRADE.clear();
  for (int i = 0; i < ft::kUiUpgradeFxCount; ++i) fx.NGUI_EF_UPGRADE.push_back(ft::Indexed(ft::kUiUpgradeFxPrefix, i));
  // Starts again with one empty entry, so that tutorial n is found at index n once the loop has
  // added the rest.
  fx.SystemMessageOb_Tuto = {""};
  for (int n = 1; n < ft::kTutorialCount; ++n) fx.SystemMessageOb_Tuto.push_back(ft::Indexed(ft::kTutorialPrefix, n));

  // General sounds by index; 3 is never played.
  const char* general[] = {"ui_click", "ui_gain", "ui_refused", "ui_unused",
                           "ui_done",  "ui_advance", "ui_mine", "ui_great_upgrade"};
  // A sound's number is its place in the array above, so new clips belong at the end. The unused
  // entry has to stay, or "ui_done" and everything after it would move down by one.
  fx.AudioSound_.clear();
  for (const char* clip : general) fx.AudioSound_.push_back({clip, 0.5f});
  fx.AudioSound_Click = {{"ui_click", 0.2f}};
  fx.AudioSound_Success = {{"ui_success", 0.8f}};
  fx.AudioSound_Buy = {{"ui_buy", 0.6f}};
  fx.AudioSound_Upgrade = {{"ui_upgrade", 0.8f}};
  fx.AudioSound_Craft = {{"ui_craft", 0.8f}};
  fx.AudioSound_Break = {{"ui_break", 0.6f}};
  fx.AudioSound_Equip = {{"ui_equip", 0.4f}};
  fx.AudioSound_Drop = {{"ui_drop", 0.4f}};
  fx.AudioSound_Error = {"ui_error", 0.3f};
  fx.AudioSound_Elect = {"ui_elect", 0.6f};
  // A source that is already set is kept. Otherwise one on the manager's own object is reused, and
  // a new one is added only if there is none, so repeated calls do not pile up audio sources. The
  // manager must already be attached to an object.
  if (!fx.Audio_This) {
    engine::AudioSource* source = fx.gameObject()->GetComponent<engine::AudioSource>();
    fx.Audio_This = source ? source : fx.gameObject()->AddComponent<engine::AudioSource>();
  }
}
