#include "scenes/templates_feedback.h"

#include <string>
#include <utility>

#include "core/EffectManager.h"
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
#include "rules/DataBaseScript.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector3;
namespace ft = feedback_templates;

constexpr const char* kAtlas = "UI";
constexpr int kToastDepth = 500;
constexpr int kPopupDepth = 400;
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.12f, 0.12f, 0.16f, 0.95f};

GameObject* Node(GameObject* parent, std::string_view name, Vector3 pos = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().localPosition = pos;
  return go;
}

// A popup root with its own panel, so the whole popup orders and fades as one. It is made
// inactive and shown once built, so its components wake with their parts already wired.
GameObject* Root(GameObject* parent, std::string_view name, int depth, Vector3 pos = {}) {
  GameObject* go = Node(parent, name, pos);
  go->SetActive(false);
  go->AddComponent<engine::UIPanel>()->depth = depth;
  return go;
}

UISprite* Sprite(GameObject* parent, std::string_view name, std::string sprite, float w, float h,
                 Vector3 pos = {}, Color colour = Color::white, int depth = 0) {
  auto* s = Node(parent, name, pos)->AddComponent<UISprite>();
  s->atlasName = kAtlas;
  s->spriteName = std::move(sprite);
  s->width = w;
  s->height = h;
  s->color = colour;
  s->depth = depth;
  return s;
}

UILabel* Label(GameObject* parent, std::string_view name, std::string_view text, float size,
               Vector3 pos = {}, float w = 600.0f, int depth = 2) {
  auto* l = Node(parent, name, pos)->AddComponent<UILabel>();
  l->SetText(text);
  l->SetFontSize(size);
  l->width = w;
  l->height = size * 1.25f;
  l->alignment = engine::UITextAlignment::Center;
  l->depth = depth;
  return l;
}

// A button bound by name to a handler on target, with an optional constant argument.
GameObject* Button(GameObject* parent, std::string_view name, std::string_view caption, Vector3 pos,
                   GameObject* target, std::string method, engine::MessageArg arg = {},
                   float w = 200.0f, float h = 64.0f) {
  UISprite* bg = Sprite(parent, name, "btn_base", w, h, pos, Color::white, 3);
  bg->receivesTouches = true;
  GameObject* go = bg->gameObject();
  auto* b = go->AddComponent<engine::UIButton>();
  b->onClick.emplace_back(target, std::move(method), std::move(arg));
  if (!caption.empty()) Label(go, "Label", caption, 26.0f, {}, w, 4);
  return go;
}

// Fades the popup out after `hold` seconds and removes it when the fade ends.
void FadeAndGo(GameObject* root, float hold, float fade) {
  auto* t = root->AddComponent<engine::TweenAlpha>();
  t->from = 1.0f;
  t->to = 0.0f;
  t->delay = hold;
  t->duration = fade;
  engine::Destroy(root, hold + fade);
}

std::string Text(int id) { return DataBaseScript::Text(id); }

// ---- toasts and banners ----

GameObject* BuildToast(GameObject* parent, std::string_view name, Color frame, Vector3 pos) {
  GameObject* root = Root(parent, name, kToastDepth, pos);
  Sprite(root, "BG", "toast_base", 640.0f, 64.0f, {}, kBackdrop, 0);
  Sprite(root, "Frame", "toast_frame", 648.0f, 72.0f, {}, frame, 1);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", 28.0f, {}, 620.0f);
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

GameObject* BuildCurrencyToast(GameObject* parent, std::string_view name, std::string icon) {
  GameObject* root = Root(parent, name, kToastDepth, {0.0f, 120.0f, 0.0f});
  Sprite(root, "BG", "toast_base", 300.0f, 56.0f, {}, kBackdrop, 0);
  Sprite(root, "Icon", std::move(icon), 44.0f, 44.0f, {-110.0f, 0.0f, 0.0f}, Color::white, 1);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", 30.0f, {30.0f, 0.0f, 0.0f}, 220.0f);
  // Rises a little while it shows, so toasts made together do not hide each other's start.
  auto* rise = root->AddComponent<engine::TweenPosition>();
  rise->from = root->transform().localPosition;
  rise->to = rise->from + Vector3{0.0f, 60.0f, 0.0f};
  rise->duration = ft::kToastHold + ft::kToastFade;
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

GameObject* BuildWave(GameObject* parent) {
  GameObject* root = Root(parent, ft::kWave, kToastDepth, {0.0f, 180.0f, 0.0f});
  Sprite(root, "BG", "banner_wave", 720.0f, 96.0f, {}, kBackdrop, 0);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", 48.0f, {}, 700.0f);
  FadeAndGo(root, 1.5f, 0.5f);
  return root;
}

GameObject* BuildTextPopup(GameObject* parent) {
  GameObject* root = Root(parent, ft::kTextPopup, kToastDepth, {0.0f, 60.0f, 0.0f});
  Sprite(root, "BG", "toast_base", 760.0f, 72.0f, {}, kBackdrop, 0);
  auto* msg = root->AddComponent<Label_Message>();
  msg->Label_This = Label(root, "Label", "", 30.0f, {}, 740.0f);
  FadeAndGo(root, ft::kToastHold, ft::kToastFade);
  return root;
}

// ---- battle and lobby popups ----

GameObject* BuildGetWeapon(GameObject* parent) {
  GameObject* root = Root(parent, ft::kGetWeaponInGame, kPopupDepth, {420.0f, 160.0f, 0.0f});
  auto* p = root->AddComponent<UI_Get_Wp>();
  Sprite(root, "BG", "popup_small", 320.0f, 150.0f, {}, kPanel, 0);
  p->Sprite_Glow.push_back(Sprite(root, "Glow0", "glow_round", 120.0f, 120.0f, {-90.0f, 0.0f, 0.0f}, Color::white, 1));
  p->Sprite_Glow.push_back(Sprite(root, "Glow1", "glow_ray", 140.0f, 140.0f, {-90.0f, 0.0f, 0.0f}, Color::white, 1));
  p->Sprite_Glow_UI2D = Sprite(root, "Glow2D", "frame_item", 100.0f, 100.0f, {-90.0f, 0.0f, 0.0f}, Color::white, 2);
  p->Sprite_Weapon = Sprite(root, "Weapon", "", 88.0f, 88.0f, {-90.0f, 0.0f, 0.0f}, Color::white, 3);
  p->Label_No = Label(root, "Label_No", "", 26.0f, {60.0f, 30.0f, 0.0f}, 180.0f);
  p->Star_Ob = Node(root, "Stars", {60.0f, -25.0f, 0.0f});
  FadeAndGo(root, 2.0f, 0.5f);
  return root;
}

GameObject* BuildGetMaterial(GameObject* parent, std::string_view name, Vector3 pos) {
  GameObject* root = Root(parent, name, kPopupDepth, pos);
  auto* p = root->AddComponent<UI_Ingame_GetMaterial>();
  Sprite(root, "BG", "popup_small", 240.0f, 110.0f, {}, kPanel, 0);
  p->Sprite_Color = Sprite(root, "Frame", "frame_item", 84.0f, 84.0f, {-60.0f, 0.0f, 0.0f}, Color::white, 1);
  p->Sprite_Material = Sprite(root, "Material", "", 72.0f, 72.0f, {-60.0f, 0.0f, 0.0f}, Color::white, 2);
  p->Label_Material = Label(root, "Label_Material", "", 30.0f, {50.0f, 0.0f, 0.0f}, 120.0f);
  FadeAndGo(root, 1.5f, 0.5f);
  return root;
}

GameObject* BuildBreakResult(GameObject* parent) {
  GameObject* root = Root(parent, ft::kBreakResult, kPopupDepth);
  auto* p = root->AddComponent<Label_Message_keyget>();
  Sprite(root, "Dim", "white", 1280.0f, 720.0f, {}, kBackdrop, 0)->receivesTouches = true;
  Sprite(root, "BG", "popup_mid", 620.0f, 360.0f, {}, kPanel, 1);
  GameObject* silver = Node(root, "SilverKey", {-150.0f, 50.0f, 0.0f});
  Sprite(silver, "Icon", "key_silver", 64.0f, 64.0f, {}, Color::white, 2);
  p->Label_S = Label(silver, "Label", "", 28.0f, {0.0f, -50.0f, 0.0f}, 140.0f);
  p->OB_GOLDKEY = Node(root, "GoldKey", {150.0f, 50.0f, 0.0f});
  Sprite(p->OB_GOLDKEY.get(), "Icon", "key_gold", 64.0f, 64.0f, {}, Color::white, 2);
  p->Label_G = Label(p->OB_GOLDKEY.get(), "Label", "", 28.0f, {0.0f, -50.0f, 0.0f}, 140.0f);
  GameObject* mat1 = Node(root, "Material1", {-150.0f, -70.0f, 0.0f});
  p->Sprite_Frame_Mat1 = Sprite(mat1, "Frame", "frame_item", 76.0f, 76.0f, {}, Color::white, 2);
  p->Sprite_Material = Sprite(mat1, "Icon", "", 64.0f, 64.0f, {}, Color::white, 3);
  p->Label_Material = Label(mat1, "Label", "", 28.0f, {0.0f, -50.0f, 0.0f}, 140.0f);
  GameObject* mat2 = Node(root, "Material2", {150.0f, -70.0f, 0.0f});
  p->Sprite_Frame_Mat2 = Sprite(mat2, "Frame", "frame_item", 76.0f, 76.0f, {}, Color::white, 2);
  p->Sprite_Mat2 = Sprite(mat2, "Icon", "", 64.0f, 64.0f, {}, Color::white, 3);
  p->Label_Mat2 = Label(mat2, "Label", "", 28.0f, {0.0f, -50.0f, 0.0f}, 140.0f);
  Button(root, "BTN_OK", "OK", {0.0f, -150.0f, 0.0f}, root, "Desthisob");
  return root;
}

GameObject* BuildNotEnough(GameObject* parent, std::string_view name, int shopTab, std::string icon) {
  GameObject* root = Root(parent, name, kPopupDepth + 50);
  auto* p = root->AddComponent<Label_Message_notenough>();
  p->This = root;
  Sprite(root, "Dim", "white", 1280.0f, 720.0f, {}, kBackdrop, 0)->receivesTouches = true;
  Sprite(root, "BG", "popup_mid", 560.0f, 300.0f, {}, kPanel, 1);
  Sprite(root, "Icon", std::move(icon), 72.0f, 72.0f, {0.0f, 80.0f, 0.0f}, Color::white, 2);
  Label(root, "Label", Text(EffectManager::kTextNotEnough), 30.0f, {0.0f, 0.0f, 0.0f}, 520.0f);
  Button(root, "BTN_SHOP", "SHOP", {-120.0f, -100.0f, 0.0f}, root, "toscene", shopTab);
  Button(root, "BTN_CLOSE", "X", {120.0f, -100.0f, 0.0f}, root, "Desthisob");
  return root;
}

GameObject* BuildSweep(GameObject* parent, std::string_view name, std::string firstIcon) {
  GameObject* root = Root(parent, name, kPopupDepth);
  auto* p = root->AddComponent<UI_Get_Items_3>();
  Sprite(root, "Dim", "white", 1280.0f, 720.0f, {}, kBackdrop, 0)->receivesTouches = true;
  Sprite(root, "BG", "popup_large", 860.0f, 420.0f, {}, kPanel, 1);
  // The weapon card; the draw screen's card component fills it by the "SetUI_Eq" call.
  GameObject* card = Node(root, "Card", {-300.0f, 20.0f, 0.0f});
  p->Script_Eq = Sprite(card, "Frame", "frame_item", 150.0f, 190.0f, {}, Color::white, 2);
  p->Invens.emplace_back(card);
  const std::string icons[3] = {std::move(firstIcon), "m0", "gold"};
  engine::Ref<UILabel>* labels[3] = {&p->Label_Numb_1, &p->Label_Numb_2, &p->Label_Numb_3};
  for (int i = 0; i < 3; ++i) {
    GameObject* cell = Node(root, "Item" + std::to_string(i + 1), {-90.0f + 170.0f * static_cast<float>(i), 20.0f, 0.0f});
    Sprite(cell, "Frame", "frame_item", 120.0f, 120.0f, {}, Color::white, 2);
    Sprite(cell, "Icon", icons[i], 96.0f, 96.0f, {}, Color::white, 3);
    *labels[i] = Label(cell, "Label", "", 28.0f, {0.0f, -85.0f, 0.0f}, 160.0f);
    p->Invens.emplace_back(cell);
  }
  Button(root, "BTN_OK", "OK", {0.0f, -160.0f, 0.0f}, root, "Desthis");
  return root;
}

// Stand-ins until the draw screen gives its result popups their card components.
GameObject* BuildDrawPlaceholder(GameObject* parent, std::string_view name) {
  GameObject* root = Root(parent, name, kPopupDepth);
  Sprite(root, "Dim", "white", 1280.0f, 720.0f, {}, kBackdrop, 0)->receivesTouches = true;
  Sprite(root, "BG", "popup_large", 860.0f, 420.0f, {}, kPanel, 1);
  GameObject* close = Sprite(root, "BTN_OK", "btn_base", 200.0f, 64.0f, {0.0f, -160.0f, 0.0f}, Color::white, 3)->gameObject();
  close->GetComponent<UISprite>()->receivesTouches = true;
  engine::Ref<GameObject> self = root;
  close->AddComponent<engine::UIButton>()->onClickCallback = [self] {
    if (GameObject* go = self.get()) engine::Destroy(go);
  };
  Label(close, "Label", "OK", 26.0f, {}, 200.0f, 4);
  return root;
}

// Stand-in until the level panel gives the popup its component.
GameObject* BuildLevelUpPlaceholder(GameObject* parent) {
  GameObject* root = BuildDrawPlaceholder(parent, ft::kLevelUp);
  Label(root, "Label_value", "", 40.0f, {0.0f, 80.0f, 0.0f});
  return root;
}

void Register(std::string_view name, engine::TemplateBuilder builder) {
  engine::RegisterTemplate(std::string(name), [build = std::move(builder)](GameObject* parent) {
    GameObject* go = build(parent);
    if (go) go->SetActive(true);
    return go;
  });
}

}  // namespace

void RegisterFeedbackTemplates() {
  Register(ft::kToastPositive, [](GameObject* p) { return BuildToast(p, ft::kToastPositive, Color(0.12f, 0.45f, 0.22f, 0.92f), {0.0f, 200.0f, 0.0f}); });
  Register(ft::kToastNegative, [](GameObject* p) { return BuildToast(p, ft::kToastNegative, Color(0.62f, 0.12f, 0.12f, 0.92f), {0.0f, 200.0f, 0.0f}); });
  Register(ft::kToastGold, [](GameObject* p) { return BuildCurrencyToast(p, ft::kToastGold, "gold"); });
  Register(ft::kToastGem, [](GameObject* p) { return BuildCurrencyToast(p, ft::kToastGem, "gem"); });
  Register(ft::kWave, [](GameObject* p) { return BuildWave(p); });
  Register(ft::kTextPopup, [](GameObject* p) { return BuildTextPopup(p); });
  Register(ft::kGetWeaponInGame, [](GameObject* p) { return BuildGetWeapon(p); });
  Register(ft::kGetMaterialInGame, [](GameObject* p) { return BuildGetMaterial(p, ft::kGetMaterialInGame, {420.0f, 40.0f, 0.0f}); });
  Register(ft::kGetMaterial, [](GameObject* p) { return BuildGetMaterial(p, ft::kGetMaterial, {0.0f, 0.0f, 0.0f}); });
  Register(ft::kBreakResult, [](GameObject* p) { return BuildBreakResult(p); });
  Register(ft::kNotEnoughGold, [](GameObject* p) { return BuildNotEnough(p, ft::kNotEnoughGold, 0, "gold"); });
  Register(ft::kNotEnoughGem, [](GameObject* p) { return BuildNotEnough(p, ft::kNotEnoughGem, 1, "gem"); });
  Register(ft::kSweepBossCoin, [](GameObject* p) { return BuildSweep(p, ft::kSweepBossCoin, "b_coin"); });
  Register(ft::kSweepM32, [](GameObject* p) { return BuildSweep(p, ft::kSweepM32, "m32"); });
  Register(ft::kDraw1x, [](GameObject* p) { return BuildDrawPlaceholder(p, ft::kDraw1x); });
  Register(ft::kDraw10x, [](GameObject* p) { return BuildDrawPlaceholder(p, ft::kDraw10x); });
  Register(ft::kDraw50x, [](GameObject* p) { return BuildDrawPlaceholder(p, ft::kDraw50x); });
  Register(ft::kLevelUp, [](GameObject* p) { return BuildLevelUpPlaceholder(p); });
}

void ConfigureEffectManager(EffectManager& fx) {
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

  // General sounds by index; 3 is never played.
  const char* general[] = {"ui_click", "ui_gain", "ui_refused", "ui_unused",
                           "ui_done",  "ui_advance", "ui_mine", "ui_great_upgrade"};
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
  if (!fx.Audio_This) {
    engine::AudioSource* source = fx.gameObject()->GetComponent<engine::AudioSource>();
    fx.Audio_This = source ? source : fx.gameObject()->AddComponent<engine::AudioSource>();
  }
}
