// The upgrade screen "11_Upgrade": page 0 the special upgrades (gems), page 2 the potion
// upgrades (gold) with the potion count beside them. The "UPGRADE" preference picks the page
// it opens at (the lobby writes 0, the battle's potion button 2).
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "economy/Upgrade_Pages.h"
#include "economy/Upgrade_Potion.h"
#include "economy/Upgrade_Speacial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scene_Upgrade_Parts.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UISprite;
using engine::Vector2;
using namespace lobby_scene;

constexpr int kTextUpgrade = 1523, kTextSpecial = 1713, kTextPotions = 1411;
constexpr int kPageSpecial = 0, kPagePotion = 2;

// One upgrade row of a panel at list position pos, bought by `method` on the panel.
void PanelRow(GameObject* page, Upgrade_Panel* panel, int pos, int slot, float y, const char* currency,
              const std::string& method) {
  GameObject* row = MakeUINode(page, "ROW_" + std::to_string(slot), {0.0f, y});
  Row(row, 820.0f, 92.0f);
  MakeSprite(row, "Icon", kUiAtlas, "upgrade_" + std::to_string(slot), 72.0f, 72.0f, {-365.0f, 0.0f}, Color::white, 3);
  auto put = [pos](auto& list, auto value) {
    if (list.size() <= static_cast<std::size_t>(pos)) list.resize(static_cast<std::size_t>(pos) + 1);
    list[static_cast<std::size_t>(pos)] = value;
  };
  put(panel->Label_INFOR_TEXT,
      FitLabel(MakeTextLabel(row, "Label_INFOR_TEXT", "", 22.0f, 300.0f, {-160.0f, 0.0f}, Color::white, 3), 300.0f));
  put(panel->Label_LV_TEXT, MakeTextLabel(row, "Label_LV_TEXT", "", 22.0f, 110.0f, {55.0f, 0.0f}, palette::kGold, 3));
  GameObject* price = MakeUINode(row, "PRICE", {205.0f, 0.0f});
  engine::UILabel* label = upgrade_scene::PriceLine(price, currency, {}, 110.0f);
  label->gameObject()->SetName("Label_Price_Upgrade");
  put(panel->Label_Price_Upgrade, label);
  GameObject* button = MakeFittedButton(row, method, kTextUpgrade, 140.0f, 60.0f, {330.0f, 0.0f}, panel->gameObject(), method, {}, 3, 22.0f)->gameObject();
  put(panel->BTN_UPGRADE, engine::Ref<GameObject>(button));
  put(panel->SPRITE_BTN_UPGRADE, engine::Ref<UISprite>(button->GetComponent<UISprite>()));
  put(panel->BTN_UPGRADE_MAX, engine::Ref<GameObject>(upgrade_scene::MaxMarker(row, "BTN_UPGRADE_MAX", 140.0f, 60.0f, {330.0f, 0.0f})));
}

GameObject* BuildSpecial(GameObject* area) {
  GameObject* page = MakeUINode(area, "Upgrade_Speacial");
  page->SetActive(false);
  auto* panel = page->AddComponent<Upgrade_Speacial>();
  for (int i = 0; i < 4; ++i)
    PanelRow(page, panel, i, 4 + i, 150.0f - 100.0f * static_cast<float>(i), "gem", "Upgrade_SU_" + std::to_string(i + 1));
  page->SetActive(true);
  return page;
}

GameObject* BuildPotion(GameObject* area, Upgrade_Pages* pages) {
  GameObject* page = MakeUINode(area, "Upgrade_Potion");
  page->SetActive(false);
  auto* panel = page->AddComponent<Upgrade_Potion>();
  GameObject* rows = MakeUINode(page, "ROWS", {150.0f, 0.0f});
  PanelRow(rows, panel, 1, 2, 90.0f, "gold", "Upgrade_PU_2");
  PanelRow(rows, panel, 2, 3, -20.0f, "gold", "Upgrade_PU_3");
  // The potions held beside the panel.
  GameObject* held = MakeUINode(page, "POTIONS", {-455.0f, 35.0f});
  MakeSheet(held, 200.0f, 220.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  MakeSprite(held, "Icon", kUiAtlas, "potion", 110.0f, 110.0f, {0.0f, 30.0f}, Color::white, 3);
  FitLabel(MakeLangLabel(held, "Caption", kTextPotions, 22.0f, {0.0f, -50.0f}, palette::kSoft, 3, 180.0f), 180.0f);
  pages->Label_Now_Potion = MakeTextLabel(held, "Label_Now_Potion", "", 26.0f, 180.0f, {0.0f, -84.0f}, palette::kGold, 3);
  page->SetActive(true);
  return page;
}

}  // namespace

void BuildScene_11_Upgrade() {
  GameObject* ui = nullptr;
  GameObject* root = upgrade_scene::Frame("Upgrade", kTextUpgrade, ui);
  GameObject* area = MakeUINode(root, "PAGES", {-20.0f, -40.0f});
  MakeSheet(area, 1180.0f, 450.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  auto* pages = root->AddComponent<Upgrade_Pages>();
  pages->Pages.resize(kPagePotion + 1);
  pages->Tabs.resize(kPagePotion + 1);
  pages->Pages[kPageSpecial] = BuildSpecial(area);
  pages->Pages[kPagePotion] = BuildPotion(area, pages);
  const struct {
    int page, text;
    float x;
  } kTabs[] = {{kPageSpecial, kTextSpecial, -110.0f}, {kPagePotion, kTextPotions, 110.0f}};
  for (const auto& t : kTabs) {
    GameObject* tab = MakeFittedButton(root, "TAB_" + std::to_string(t.page), t.text, 200.0f, 48.0f, {t.x, 222.0f}, root, "totap", t.page, 3, 22.0f)->gameObject();
    pages->Tabs[static_cast<std::size_t>(t.page)] = tab->GetComponent<UISprite>();
  }
  root->SetActive(true);
}
