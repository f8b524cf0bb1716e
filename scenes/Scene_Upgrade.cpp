// The upgrade screen "11_Upgrade": page 0 the special upgrades (gems), page 2 the potion
// upgrades (gold) with the potion counter beside them. The shop's controller picks the page
// from the "UPGRADE" preference (the lobby writes 0, the battle's potion button 2); page 1,
// which this screen has not, shows the special page.
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "economy/Shop_Items.h"
#include "economy/Shop_Script.h"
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

constexpr int kTextUpgrade = 1523, kTextSpecial = 1813, kTextPotions = 1411, kTextBuy = 1801;
// The page numbers are also the indexes into the shop's page and tab lists and the argument a tab
// sends, so the gap at 1 has to be kept in all three.
constexpr int kPageSpecial = 0, kPagePotion = 2;

// One upgrade row of a panel at list position pos, bought by `method` on the panel.
void PanelRow(GameObject* page, Upgrade_Panel* panel, int pos, int slot, float y, const char* currency,
              const std::string& method) {
  // slot names the node and picks the icon, while pos is the index in the panel's lists. The two
  // differ: the first gem row is pos 0 with slot 4, the first potion row is pos 1 with slot 2.
  GameObject* row = MakeUINode(page, "ROW_" + std::to_string(slot), {0.0f, y});
  Row(row, 820.0f, 92.0f);
  MakeSprite(row, "Icon", kUiAtlas, "upgrade_" + std::to_string(slot), 72.0f, 72.0f, {-365.0f, 0.0f}, Color::white, 3);
  // Grows a list just far enough and then writes the entry, so rows may come in any order.
  // Positions that are skipped stay empty: the potion rows start at 1, so entry 0 of each list
  // refers to nothing.
  auto put = [pos](auto& list, auto value) {
    if (list.size() <= static_cast<std::size_t>(pos)) list.resize(static_cast<std::size_t>(pos) + 1);
    list[static_cast<std::size_t>(pos)] = value;
  };
  put(panel->Label_INFOR_TEXT,
      FitLabel(MakeTextLabel(row, "Label_INFOR_TEXT", "", 22.0f, 300.0f, {-160.0f, 0.0f}, Color::white, 3), 300.0f));
  put(panel->Label_LV_TEXT, MakeTextLabel(row, "Label_LV_TEXT", "", 22.0f, 110.0f, {55.0f, 0.0f}, palette::kGold, 3));
  GameObject* price = MakeUINode(row, "PRICE", {205.0f, 0.0f});
  engine::UILabel* label = upgrade_scene::PriceLine(price, currency, {}, 110.0f);
  // PriceLine gives each label the same general name; here it gets the name of the panel field
  // that holds it.
  label->gameObject()->SetName("Label_Price_Upgrade");
  put(panel->Label_Price_Upgrade, label);
  // method is both the button's name and the function it calls. The target is the panel's own
  // object and not page, because the potion rows hang on a child node that has no panel component.
  GameObject* button = MakeFittedButton(row, method, kTextUpgrade, 140.0f, 60.0f, {330.0f, 0.0f}, panel->gameObject(), method, {}, 3, 22.0f)->gameObject();
  put(panel->BTN_UPGRADE, engine::Ref<GameObject>(button));
  put(panel->SPRITE_BTN_UPGRADE, engine::Ref<UISprite>(button->GetComponent<UISprite>()));
  // Same place and size as the upgrade button, and stored at the same index, so the panel can swap
  // one for the other row by row.
  put(panel->BTN_UPGRADE_MAX, engine::Ref<GameObject>(upgrade_scene::MaxMarker(row, "BTN_UPGRADE_MAX", 140.0f, 60.0f, {330.0f, 0.0f})));
}

// The page is off while the panel is added and its rows are built, so the panel wakes with full
// lists. From i = 0 to 3 the rows get slots 4 to 7, y from 150 down to -150, and the methods
// Upgrade_SU_1 to Upgrade_SU_4.
GameObject* BuildSpecial(GameObject* area) {
  GameObject* page = MakeUINode(area, "Upgrade_Speacial");
  page->SetActive(false);
  auto* panel = page->AddComponent<Upgrade_Speacial>();
  for (int i = 0; i < 4; ++i)
    PanelRow(page, panel, i, 4 + i, 150.0f - 100.0f * static_cast<float>(i), "gem", "Upgrade_SU_" + std::to_string(i + 1));
  page->SetActive(true);
  return page;
}

GameObject* BuildPotion(GameObject* area) {
  GameObject* page = MakeUINode(area, "Upgrade_Potion");
  page->SetActive(false);
  auto* panel = page->AddComponent<Upgrade_Potion>();
  // The rows are shifted 150 to the right to make room for the counter: a row 820 wide covers x
  // -260 to 560, and the counter covers -565 to -345.
  GameObject* rows = MakeUINode(page, "ROWS", {150.0f, 0.0f});
  PanelRow(rows, panel, 1, 2, 90.0f, "gold", "Upgrade_PU_2");
  PanelRow(rows, panel, 2, 3, -20.0f, "gold", "Upgrade_PU_3");
  // The shop's potion counter beside the panel: potions held against the cap, one for gold.
  GameObject* held = MakeUINode(page, "Shop_Items", {-455.0f, 10.0f});
  // This node lies under the page, which is still inactive, so Shop_Items needs no switching off
  // of its own before its fields are set.
  auto* items = held->AddComponent<Shop_Items>();
  MakeSheet(held, 220.0f, 330.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  MakeSprite(held, "Icon", kUiAtlas, "potion", 100.0f, 100.0f, {0.0f, 90.0f}, Color::white, 3);
  items->Label_LV_TEXT_POTION =
      FitLabel(MakeTextLabel(held, "Label_LV_TEXT_POTION", "", 22.0f, 200.0f, {0.0f, 20.0f}, palette::kGold, 3), 200.0f);
  MakeSprite(held, "Icon_Gold", kUiAtlas, "gold", 30.0f, 30.0f, {-45.0f, -30.0f}, Color::white, 3);
  items->Label_Price_POTION = MakeTextLabel(held, "Label_Price_POTION", "", 22.0f, 100.0f, {20.0f, -30.0f}, Color::white, 3);
  // The click goes to the counter's own object, where Shop_Items sits, and not to the shop
  // controller on root.
  GameObject* buy = MakeFittedButton(held, "tobuy_potion", kTextBuy, 180.0f, 56.0f, {0.0f, -100.0f}, held,
                                     "tobuy_potion", {}, 3)
                        ->gameObject();
  items->SPRITE_BTN_BUY_POTION = buy->GetComponent<UISprite>();
  // The order matters: entry 0 is the buy button and entry 1 the marker for a full stock, both at
  // the same place.
  items->BTN_BUY_POTION = {buy, upgrade_scene::MaxMarker(held, "BTN_BUY_POTION_FULL", 180.0f, 56.0f, {0.0f, -100.0f})};
  page->SetActive(true);
  return page;
}

}  // namespace

void BuildScene_11_Upgrade() {
  GameObject* ui = nullptr;
  GameObject* root = upgrade_scene::Frame("Upgrade", kTextUpgrade, ui);
  GameObject* area = MakeUINode(root, "PAGES", {-20.0f, -40.0f});
  MakeSheet(area, 1180.0f, 450.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  auto* shop = root->AddComponent<Shop_Script>();
  GameObject* special = BuildSpecial(area);
  // Three entries let a page number be used directly as the index. Entry 1 repeats the special
  // page, so code that walks the whole list meets that page twice.
  shop->UI_1_DRAWSHOP = {special, special, BuildPotion(area)};
  // Sized for the highest page number, 2, which gives three entries. No tab is made for page 1, so
  // its entry stays empty and must be checked before use.
  shop->Sprite_Tap_1_Drawshop.resize(kPagePotion + 1);
  const struct {
    int page, text;
    float x;
  } kTabs[] = {{kPageSpecial, kTextSpecial, -110.0f}, {kPagePotion, kTextPotions, 110.0f}};
  for (const auto& t : kTabs) {
    // The page number goes into both the name and the argument: the potion tab is "totap_1_2" and
    // calls totap_1 on root with 2.
    GameObject* tab = MakeFittedButton(root, "totap_1_" + std::to_string(t.page), t.text, 200.0f, 48.0f,
                                       {t.x, 222.0f}, root, "totap_1", t.page, 3, 22.0f)
                          ->gameObject();
    shop->Sprite_Tap_1_Drawshop[static_cast<std::size_t>(t.page)] = tab->GetComponent<UISprite>();
  }
  // The shop controller sits on root, so this waits until its pages and tabs are filled in.
  root->SetActive(true);
}
