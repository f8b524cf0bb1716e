// The mine screen "10_Mine": the rock to tap, the miner's state, collect and video buttons,
// and the shop panel of the two upgrades.
#include "scenes/Scene_Mine.h"

#include <memory>
#include <string>

#include "core/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "lobby/Mine_Axe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/MineManager.h"
#include "lobby/Mine_Lobby.h"
#include "lobby/Mine_Script.h"
#include "lobby/Mine_Shop.h"
#include "lobby/ToBackBtn.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;

namespace {

// Mine_Script is given this name, not an object, so it must be the name MakeHit is registered
// under.
constexpr const char* kHitTemplate = "Mine_Hit";

// A small burst where the rock was hit; it goes by itself.
GameObject* MakeHit(GameObject* parent) {
  UISprite* s = MakeSprite(parent, "Mine_Hit", kUiAtlas, "fx_upgrade", 90.0f, 90.0f, {}, palette::kGold, 9);
  engine::Destroy(s->gameObject(), 0.4f);
  return s->gameObject();
}

// One upgrade row of the shop: name, level, current value, price, buy and max buttons.
struct Row {
  // Carries the parts from ShopRow to the Mine_Shop fields and is dropped once the scene is built.
  engine::Ref<UILabel> lv, now, price;
  engine::Ref<GameObject> buy, max;
};

Row ShopRow(GameObject* panel, std::string_view name, int textId, float y, GameObject* shop, std::string method) {
  GameObject* row = MakeUINode(panel, name, {0.0f, y});
  MakeLangLabel(row, "Label_Name", textId, 24.0f, {-130.0f, 26.0f}, palette::kGold, 6, 220.0f);
  Row r;
  // Level and value share the row's left half; the longest value ("Capacity : 30" in Russian)
  // needs most of it.
  r.lv = MakeTextLabel(row, "Label_Lv", "", 20.0f, 60.0f, {-195.0f, -10.0f}, Color::white, 6);
  r.now = MakeTextLabel(row, "Label_Now", "", 20.0f, 190.0f, {-60.0f, -10.0f}, Color::white, 6);
  MakeSprite(row, "Icon_Gold", kUiAtlas, "gold", 28.0f, 28.0f, {50.0f, 26.0f}, Color::white, 6);
  r.price = MakeTextLabel(row, "Label_Price", "", 22.0f, 100.0f, {120.0f, 26.0f}, Color::white, 6);
  r.buy = MakeCaptionButton(row, "BTN_UP", 1523, 150.0f, 60.0f, {120.0f, -20.0f}, shop, std::move(method), {}, 5)
              ->gameObject();
  UISprite* max = MakeSprite(row, "BTN_MAX", kUiAtlas, "btn_base", 150.0f, 60.0f, {120.0f, -20.0f},
                             Color{0.35f, 0.35f, 0.38f, 1.0f}, 5);
  MakeLangLabel(max->gameObject(), "Label", 1520, 24.0f, {}, Color::white, 6, 150.0f);
  r.max = max->gameObject();
  return r;
}

// The miner works while the mine does: "Start_Mine" starts the swing, "End_Mine" rests it.
engine::AnimatorControllerRef MinerController() {
  static const engine::AnimatorControllerRef shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Miner";
    c->parameters = {{"Start_Mine", engine::AnimatorParameterType::Trigger},
                     {"End_Mine", engine::AnimatorParameterType::Trigger}};
    // One swing: down onto the rock, then back up.
    engine::AnimatorState mining{"Mining", 0.8f, 1.0f, true, {}};
    mining.events = {{0.0f, "PlayForward", {}}, {0.4f, "PlayReverse", {}}};
    c->states = {{"Idle", 0.0f, 1.0f, false, {}}, mining};
    c->defaultState = "Idle";
    engine::AnimatorCondition start{"Start_Mine", engine::AnimatorCondition::Mode::If, 0.0f};
    engine::AnimatorCondition end{"End_Mine", engine::AnimatorCondition::Mode::If, 0.0f};
    engine::AnimatorTransition toMining;
    toMining.to = "Mining";
    toMining.conditions = {start};
    engine::AnimatorTransition toIdle;
    toIdle.to = "Idle";
    toIdle.conditions = {end};
    c->transitions = {toMining, toIdle};
    return engine::AnimatorControllerRef(c);
  }();
  return shared;
}

// The miner's swing and its axe: the axe's head strikes the rock at the low point of each
// swing, with its hit effect and sound.
void PlaceMinerSwing(GameObject* miner, GameObject* rock) {
  auto* swing = miner->AddComponent<engine::TweenPosition>();
  swing->from = miner->transform().localPosition;
  swing->to = swing->from + engine::Vector3{-40.0f, -60.0f, 0.0f};
  swing->duration = 0.35f;
  swing->SetEnabled(false);  // the animator's events play it
  GameObject* axe = GameObject::Create("Mine_Axe", miner);
  axe->transform().localPosition = {-50.0f, -40.0f, 0.0f};
  auto* head = axe->AddComponent<engine::SphereCollider>();
  head->radius = 14.0f;
  head->isTrigger = true;
  auto* strike = axe->AddComponent<Mine_Axe>();
  strike->FX_HIT = kHitTemplate;
  strike->SFX_HIT = engine::AudioClip{"ui_mine", 0.2f};
  auto* face = rock->AddComponent<engine::BoxCollider>();
  face->size = {300.0f, 120.0f, 60.0f};
  face->center = {0.0f, 90.0f, 0.0f};
  face->isTrigger = true;
}

}  // namespace

void PlaceMineLobby(GameObject* mineButton) {
  MineManager::Ensure();
  if (!mineButton) return;
  const bool wasActive = mineButton->activeSelf();
  mineButton->SetActive(false);
  auto* lobby = mineButton->AddComponent<Mine_Lobby>();
  // A strip along the bottom edge, below the caption: the lock and the red dot take the top.
  lobby->BTN_MINE_WORKING =
      MakeSprite(mineButton, "BTN_MINE_WORKING", kUiAtlas, "m1", 20.0f, 20.0f, {-30.0f, -28.0f}, Color::white, 7)
          ->gameObject();
  lobby->Label_Mine_Gem =
      MakeTextLabel(mineButton, "Label_Mine_Gem", "+0", 16.0f, 50.0f, {8.0f, -28.0f}, palette::kGold, 7);
  mineButton->SetActive(wasActive);
}

void BuildScene_10_Mine() {
  MineManager::Ensure();
  engine::RegisterTemplate(kHitTemplate, MakeHit);
  GameObject* ui = MakeUIRoot();
  GameObject* root = MakeUINode(ui, "Mine");
  root->SetActive(false);
  MakeSprite(root, "Back", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, Color{0.12f, 0.1f, 0.09f, 1.0f}, 0);
  auto* screen = root->AddComponent<Mine_Script>();
  screen->BackScene = scene_names::kLobby;  // the lobby every other screen returns to
  screen->EF_HIT = kHitTemplate;
  root->AddComponent<ToBackBtn>()->BackScene = scene_names::kLobby;

  MakeCaptionButton(root, "BTN_BACK", 1500, 150.0f, 60.0f, {-555.0f, 262.0f}, root, "tolobby", {}, 5)->gameObject();
  MakeLangLabel(root, "Label_Title", 64, 36.0f, {-250.0f, 262.0f}, palette::kGold, 6, 300.0f);

  // The rock: a tap hurries the next gem.
  engine::UIButton* rock = MakeButton(root, "BTN_ROCK", 340.0f, 300.0f, {-250.0f, 20.0f}, root, "touch_mine", {}, 3);
  UISprite* rockFace = rock->gameObject()->GetComponent<UISprite>();
  rockFace->spriteName = "m1";
  rockFace->color = Color::white;
  UISprite* miner = MakeSprite(root, "Miner", kUiAtlas, "S1", 120.0f, 120.0f, {-60.0f, 120.0f}, Color::white, 5);
  PlaceMinerSwing(miner->gameObject(), rock->gameObject());
  screen->MinerAni = miner->gameObject()->AddComponent<engine::Animator>(MinerController());
  for (int i = 0; i < 3; ++i)
    screen->POS_EF.emplace_back(MakeUINode(root, "POS_EF_" + std::to_string(i),
                                           {-330.0f + 80.0f * static_cast<float>(i), 60.0f - 30.0f * static_cast<float>(i % 2)}));

  MakeSprite(root, "Icon_Gem", kUiAtlas, "gem", 48.0f, 48.0f, {-330.0f, -170.0f}, Color::white, 6);
  screen->LABEL_GETGEM = MakeTextLabel(root, "LABEL_GETGEM", "0", 40.0f, 120.0f, {-250.0f, -170.0f}, Color::white, 6);
  screen->LABEL_MAXGEM = MakeTextLabel(root, "LABEL_MAXGEM", "", 26.0f, 140.0f, {-140.0f, -170.0f}, palette::kGold, 6);
  screen->LABEL_REGENGEM = MakeTextLabel(root, "LABEL_REGENGEM", "", 26.0f, 160.0f, {-250.0f, -215.0f}, Color::white, 6);

  screen->BTN_START =
      MakeCaptionButton(root, "BTN_START", 1515, 300.0f, 60.0f, {-250.0f, -280.0f}, root, "tostart", {}, 5)
          ->gameObject();
  GameObject* collect = MakeUINode(root, "BTN_GETGEM", {-250.0f, -280.0f});
  MakeCaptionButton(collect, "BTN_COLLECT", 1516, 210.0f, 60.0f, {-115.0f, 0.0f}, root, "GetGem", {}, 5)->gameObject();
  MakeCaptionButton(collect, "BTN_VIDEO", 1517, 250.0f, 60.0f, {125.0f, 0.0f}, root, "toget_video", {}, 5)
      ->gameObject();
  screen->BTN_GETGEM = collect;

  // The shop panel.
  GameObject* panel = MakeSprite(root, "Mine_Shop", kUiAtlas, "popup_mid", 460.0f, 440.0f, {330.0f, -20.0f},
                                 Color::white, 2)
                          ->gameObject();
  auto* shop = panel->AddComponent<Mine_Shop>();
  MakeLangLabel(panel, "Label_Title", 1522, 30.0f, {0.0f, 180.0f}, palette::kGold, 6, 420.0f);
  const Row speed = ShopRow(panel, "ROW_SPEED", 1518, 80.0f, panel, "upgrade_speed");
  const Row max = ShopRow(panel, "ROW_MAX", 1519, -90.0f, panel, "upgrade_max");
  shop->Label_SpeedLv = speed.lv;
  shop->Label_NowSpeed = speed.now;
  shop->Label_Price_Speed = speed.price;
  shop->BTN_SPDUP = speed.buy;
  shop->BTN_SPDUP_MAX = speed.max;
  shop->Label_MaxLv = max.lv;
  shop->Label_NowMax = max.now;
  shop->Label_Price_Max = max.price;
  shop->BTN_MAXUP = max.buy;
  shop->BTN_MAXUP_MAX = max.max;

  PlaceTopBar(ui);
  root->SetActive(true);
}
