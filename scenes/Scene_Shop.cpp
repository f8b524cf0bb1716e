// The shop "4_Shop": three sections (gem shop, weapon draws, gifts) with their page tabs, the
// gold packs, gem products, timed free rewards, goal packs and pack offers, the potion and
// ticket pages, the coupon page and the busy overlay.
#include <algorithm>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/Language_Set_Csv.h"
#include "core/SceneNames.h"
#include "economy/Shop_Coupon.h"
#include "economy/Shop_Items.h"
#include "economy/Shop_Red_On.h"
#include "economy/Shop_Script.h"
#include "economy/Weapon_Draw.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scene_Shop.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace shop_scene;

namespace {

// Builds the whole shop screen as a tree of nodes and hands the parts that change later to the
// controllers' lists. BuildScene_4_Shop makes an inactive root, puts the controllers on it and its
// children, then adds sections, page tabs and page contents before it switches the root on. The
// page builders share the small helpers of shop_scene, so fonts, faces and depths match from page
// to page. A button carries a message name, a target node and often an index, and that index has
// to agree with the slot its parts take in the controller's lists.
constexpr int kTextBack = 1500;
constexpr int kTextGemShop = 2400, kTextDraw = 1304, kTextGifts = 2401;
constexpr int kTextGold = 2402, kTextGems = 2403, kTextFree = 1339, kTextSpecial = 2404, kTextDaily = 2405,
              kTextCoupon = 1310, kTextEvent = 2406;
constexpr int kTextBuy = 1333, kTextClaim = 1338, kTextClaimed = 2421, kTextOwned = 2422;
constexpr int kTextGoalPack = 2419, kTextGrandGoalPack = 2420, kTextUnlocksAt = 2442;
constexpr int kTextEnterCoupon = 2431, kTextConfirm = 2432, kTextVideoChannel = 2433;
constexpr int kTextVideoGems = 2436, kTextFreeGemsGold = 2434, kTextFreeKey = 2435;
constexpr int kTextWait = 2437, kTextGoldPack = 2439, kTextGemPack = 2440, kTextBagCount = 2444;
// Page tabs are placed 64 apart, which leaves 10 between two faces of this height. The section
// tabs are widened to 210 after they are made.
constexpr float kTabW = 200.0f, kTabH = 54.0f;
constexpr int kDepthOverlay = 300;

std::string Grouped(double n) { return DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(n); }

// ---- the shop's goods on display ----

struct Good {
  std::string icon;
  // Kept as text, because a count may hold digit grouping or a trailing "+", as the free gold
  // does. GoodsRow puts the "x" in front.
  std::string count;
};

struct Product {
  // Has to equal the entry's position in Products(), since ProductOf uses it as an index.
  int id;
  int nameText;
  std::string picture;
  std::string price;  // what the store would ask; nothing is sold here
  // Empty for products 4, 7 and 12, whose cells then show no goods row.
  std::vector<Good> goods;
};

// A new product goes at the end with the next id; one put in the middle would push the entries
// after it away from their ids. The four gem packs share one name text, so picture, count and
// price tell them apart.
std::vector<Product> Products() {
  return {
      {0, kTextGemPack, "pack_gem_0", "$1.99", {{"gem", "200"}}},
      {1, kTextGemPack, "pack_gem_1", "$4.99", {{"gem", "550"}}},
      {2, kTextGemPack, "pack_gem_2", "$9.99", {{"gem", "1,200"}}},
      {3, kTextGemPack, "pack_gem_3", "$49.99", {{"gem", "6,500"}}},
      {4, 2423, "pack_adfree", "$9.99", {}},
      {5, 2424, "pack_daily", "$4.99", {{"gem", "2,000"}, {"gold", "300,000"}}},
      {6, 2425, "pack_premium", "$19.99", {{"gem", "10,000"}, {"chest_4", "3"}, {"m74", "20"}}},
      {7, kTextGoalPack, "pack_goal_1", "$9.99", {}},
      {8, 2428, "pack_costume_1", "$14.99", {{"PS13", "1"}, {"w13", "1"}, {"c16", "1"}, {"s19", "1"}}},
      {9, 2429, "pack_costume_2", "$14.99", {{"PS1", "1"}, {"w10", "1"}, {"c18", "1"}, {"s13", "1"}}},
      {10, 2426, "pack_daily", "$0.99", {{"gem", "100"}, {"gold", "20,000"}, {"chest_3", "5"}, {"m73", "20"}}},
      {11, 2427, "pack_premium", "$29.99", {{"gem", "20,000"}, {"chest_5", "2"}, {"m75", "20"}}},
      {12, kTextGrandGoalPack, "pack_goal_2", "$19.99", {}},
  };
}

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. The id must be 0 to 12, the entries the table holds.
const Product& ProductOf(int id) {
  static const std::vector<Product> all = Products();
  return all[static_cast<std::size_t>(id)];
}

// Goods as icon and count, at most `perRow` side by side in rows from pos down.
void GoodsRow(GameObject* parent, const std::vector<Good>& goods, Vector2 pos, float step, std::size_t perRow = 3) {
  for (std::size_t i = 0; i < goods.size(); ++i) {
    // The last row may hold fewer goods, so each row is centred by its own count. With perRow 2
    // and step 110, four goods give two rows at x -55 and +55 from pos, the second 76 lower; a row
    // with a single good would sit at pos.x itself.
    const std::size_t row = i / perRow, inRow = std::min(perRow, goods.size() - row * perRow);
    const float start = pos.x - step * 0.5f * static_cast<float>(inRow - 1);
    GameObject* g = MakeUINode(parent, "Good_" + std::to_string(i),
                               {start + step * static_cast<float>(i % perRow), pos.y - 76.0f * static_cast<float>(row)});
    Picture(g, "Icon", goods[i].icon, 40.0f, {0.0f, 10.0f});
    ValueLabel(g, "Label", "x" + goods[i].count, 18.0f, step, {0.0f, -24.0f});
  }
}

// An offer of a pack: picture, name, goods, and its price on a button that sells nothing.
// Products 4 and up have an owned marker in place of the offer once bought.
void ProductCell(GameObject* page, Shop_Script& shop, GameObject* shopNode, int id, Vector2 pos, float w, float h,
                 int extraText = 0) {
  const Product& p = ProductOf(id);
  GameObject* cell = Cell(page, "Product_" + std::to_string(id), pos, w, h);
  TextOf(cell, "Label_Name", p.nameText, 24.0f, w - 20.0f, {0.0f, h * 0.5f - 26.0f}, kGoldText);
  Picture(cell, "Icon", p.picture, 96.0f, {0.0f, h * 0.5f - 100.0f});
  // Four goods go in two rows of two.
  const std::size_t perRow = p.goods.size() > 3 && w < 300.0f ? 2 : 4;
  // The step is 110 at most and shrinks so that a row fits the cell. Product 6 has three goods in
  // a cell 250 wide, so its step is 230 / 3, about 77; product 10 has four, goes two to a row, and
  // 230 / 2 = 115 is cut to 110.
  if (!p.goods.empty())
    GoodsRow(cell, p.goods, {0.0f, h * 0.5f - 190.0f},
             std::min(110.0f, (w - 20.0f) / static_cast<float>(std::min(perRow, p.goods.size()))), perRow);
  if (extraText) TextOf(cell, "Label_Info", extraText, 20.0f, w - 24.0f, {0.0f, -h * 0.5f + 85.0f});
  GameObject* offer = MakeUINode(cell, "BTN_INAPP_ONCE", {0.0f, -h * 0.5f + 40.0f});
  // The product id travels as the message argument, so one handler can serve each of the price
  // buttons.
  GameObject* buy = MakeButton(offer, "tobuy_inapp_" + std::to_string(id), w - 40.0f, 52.0f, {}, shopNode,
                               "tobuy_inapp", id, 5)->gameObject();
  ValueLabel(buy, "Label", p.price, 24.0f, w - 50.0f, {}, Color::white, 7);
  // The gem packs 0 to 3 stop here: they have no owned marker and take no part in the two lists
  // below.
  if (id < 4) return;
  auto idx = static_cast<std::size_t>(id);
  // Products are not built in id order, so both lists grow on demand. Product 7 comes first, with
  // the gold page, and makes them 8 long; product 12 later makes them 13. Slots 0 to 3 stay empty,
  // so code that walks the lists has to allow for empty entries.
  if (shop.BTN_INAPP_ONCE.size() <= idx) shop.BTN_INAPP_ONCE.resize(idx + 1);
  if (shop.BTN_INAPP_ONCE_BUYED.size() <= idx) shop.BTN_INAPP_ONCE_BUYED.resize(idx + 1);
  shop.BTN_INAPP_ONCE[idx] = offer;
  // The marker covers the same spot as the offer, so just one of the two should be active at a
  // time. It is a plain sprite without a message, unlike the price button it replaces.
  GameObject* owned = MakeSprite(cell, "BTN_INAPP_ONCE_BUYED", kUiAtlas, "btn_base", w - 40.0f, 52.0f,
                                 {0.0f, -h * 0.5f + 40.0f}, kSpentFace, 5)->gameObject();
  TextOf(owned, "Label", kTextOwned, 24.0f, w - 50.0f, {}, Color::white, 7);
  shop.BTN_INAPP_ONCE_BUYED[idx] = owned;
}

// ---- pages of the gem shop ----

void GoldPacks(GameObject* page, Shop_Script& shop, GameObject* shopNode, float y) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (int i = 0; i < 4; ++i) {
    const std::vector<int> pack = db.GetData_Goldpack(i);
    // The four centres are -290, -30, 230 and 490, which is 260 apart around the content centre
    // 100. Cells 240 wide leave gaps of 20.
    const Vector2 pos{kContentCentre.x - 390.0f + 260.0f * static_cast<float>(i), y};
    GameObject* cell = Cell(page, "Goldpack_" + std::to_string(i), pos, 240.0f, 250.0f);
    TextOf(cell, "Label_Name", kTextGoldPack, 24.0f, 220.0f, {0.0f, 100.0f}, kGoldText);
    Picture(cell, "Icon", "pack_gold_" + std::to_string(i), 100.0f, {0.0f, 25.0f});
    // The three lists are filled once per turn of the loop, so their index is the pack number that
    // the button sends with "GetGold". The amount comes from the second value of the pack's row in
    // the database.
    shop.Label_Get_Gold_Pack.emplace_back(
        ValueLabel(cell, "Label_Get_Gold_Pack", "+" + Grouped(pack[1]), 26.0f, 220.0f, {0.0f, -45.0f}, kGoldText)
            ->GetComponent<UILabel>());
    GameObject* buy = PriceButton(cell, "GetGold_" + std::to_string(i), "gem", 200.0f, {0.0f, -95.0f}, shopNode,
                                  "GetGold", i, "Label_Price_Gold_Pack");
    shop.Sprite_Btn_Buy_Goldpack.emplace_back(buy->GetComponent<UISprite>());
    // The price label is still empty here; the controller gets it through this list to write the
    // price.
    shop.Label_Price_Gold_Pack.emplace_back(PriceLabel(buy));
  }
}

struct GoalStepShow {
  std::vector<Good> goods;
};

// A goal pack: its offer on the left, its four steps on the right.
void GoalPack(GameObject* page, Shop_Script& shop, GameObject* shopNode, int pack, float y) {
  // Any value other than 2 builds the first pack, which uses product 7 and the first row of
  // kGoods. Pack 2 uses product 12 and the second row.
  const bool second = pack == 2;
  GameObject* strip = Cell(page, second ? "GOALPACK2" : "GOALPACK", {kContentCentre.x, y}, 1040.0f, 300.0f);
  ProductCell(strip, shop, shopNode, second ? 12 : 7, {-400.0f, 0.0f}, 220.0f, 280.0f);
  // These counts are display text, while the levels come from the database. A change to what a
  // step pays has to be repeated here for the cell to show it.
  static const std::vector<Good> kGoods[2][4] = {
      {{{"chest_3", "2"}, {"gold", "2,000"}, {"gem", "250"}},
       {{"key_silver", "100"}, {"gold", "10,000"}, {"gem", "500"}},
       {{"chest_4", "1"}, {"gold", "50,000"}, {"gem", "750"}},
       {{"key_gold", "20"}, {"gold", "200,000"}, {"gem", "1,000"}}},
      {{{"m74", "100"}, {"gold", "5,000"}, {"gem", "500"}},
       {{"key_gold", "100"}, {"gold", "20,000"}, {"gem", "1,000"}},
       {{"book_rare", "120"}, {"gold", "100,000"}, {"gem", "1,500"}},
       {{"chest_5", "1"}, {"gold", "500,000"}, {"gem", "2,000"}}}};
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // The message name also forms the button's name: step 2 of the second pack is
  // "get_reward_goalpack2_2".
  const std::string method = second ? "get_reward_goalpack2" : "get_reward_goalpack";
  const std::string prefix = second ? "BTN_GOALPACK2_" : "BTN_GOALPACK_";
  for (int i = 0; i < 4; ++i) {
    const int level = second ? db.Get_GoalPack2_Lv(i) : db.Get_GoalPack_Lv(i);
    // Steps are centred at -150, 40, 230 and 420 within the strip. At 180 wide they leave gaps of
    // 10, and the last ends at 510, inside the strip's half width of 520.
    GameObject* step = Cell(strip, "Step_" + std::to_string(i), {-150.0f + 190.0f * static_cast<float>(i), 0.0f},
                            180.0f, 280.0f);
    ValueLabel(step, "Label_Lv", "Lv." + std::to_string(level), 26.0f, 160.0f, {0.0f, 112.0f}, kGoldText);
    const auto& goods = kGoods[second ? 1 : 0][i];
    for (std::size_t g = 0; g < goods.size(); ++g) {
      GameObject* row = MakeUINode(step, "Good_" + std::to_string(g), {0.0f, 62.0f - 44.0f * static_cast<float>(g)});
      Picture(row, "Icon", goods[g].icon, 38.0f, {-50.0f, 0.0f});
      ValueLabel(row, "Label", "x" + goods[g].count, 20.0f, 110.0f, {22.0f, 0.0f});
    }
    // Claim, claimed and locked faces of a step share one spot, and none of them is hidden here.
    // Each goes into its own list at the step's index, so that the controller can pick the one to
    // show.
    GameObject* get = Caption(step, method + "_" + std::to_string(i), kTextClaim, 160.0f, 52.0f, {0.0f, -105.0f},
                              shopNode, method, i);
    (second ? shop.BTN_GOALPACK2_GET : shop.BTN_GOALPACK_GET).emplace_back(get);
    (second ? shop.SPRITE_BTN_GOALPACK2_GET : shop.SPRITE_BTN_GOALPACK_GET).emplace_back(get->GetComponent<UISprite>());
    GameObject* end = MakeSprite(step, prefix + "GET_END_" + std::to_string(i), kUiAtlas, "btn_base", 160.0f, 52.0f,
                                 {0.0f, -105.0f}, kSpentFace, 5)->gameObject();
    TextOf(end, "Label", kTextClaimed, 22.0f, 150.0f, {}, Color::white, 7);
    (second ? shop.BTN_GOALPACK2_GET_END : shop.BTN_GOALPACK_GET_END).emplace_back(end);
    GameObject* locked = MakeSprite(step, prefix + "LOCKED_" + std::to_string(i), kUiAtlas, "btn_base", 160.0f, 52.0f,
                                    {0.0f, -105.0f}, kSpentFace, 5)->gameObject();
    Picture(locked, "Lock", "lock", 30.0f, {-60.0f, 0.0f}, 7);
    ValueLabel(locked, "Label", "Lv." + std::to_string(level), 22.0f, 100.0f, {15.0f, 0.0f}, Color::white, 7);
    (second ? shop.BTN_GOALPACK2_LOCKED : shop.BTN_GOALPACK_LOCKED).emplace_back(locked);
  }
}

// A timed reward: a ready button and its spent twin with the time left.
void TimedReward(GameObject* page, std::string_view name, int title, std::string icon, const std::vector<Good>& reward,
                 Vector2 pos, GameObject* shopNode, std::string method, std::string_view readyName,
                 std::string_view spentName, std::string_view timeName, engine::Ref<GameObject>& ready,
                 engine::Ref<GameObject>& spent, engine::Ref<UILabel>& time, bool video) {
  GameObject* cell = Cell(page, name, pos, 320.0f, 420.0f);
  TextOf(cell, "Label_Name", title, 26.0f, 300.0f, {0.0f, 170.0f}, kGoldText);
  Picture(cell, "Icon", std::move(icon), 130.0f, {0.0f, 60.0f});
  GameObject* goods = MakeUINode(cell, "Label_Reward", {0.0f, -40.0f});
  GoodsRow(goods, reward, {}, 120.0f);
  // Only one arm of the conditional runs, so method is moved just once. Both kinds of button are
  // 260 wide at the same place, which lets one spent twin cover either of them.
  GameObject* btn = video ? VideoButton(cell, readyName, 260.0f, {0.0f, -150.0f}, shopNode, std::move(method))
                          : Caption(cell, readyName, kTextFree, 260.0f, 60.0f, {0.0f, -150.0f}, shopNode, std::move(method));
  ready = btn;
  GameObject* twin = SpentTwin(cell, spentName, timeName, 260.0f, {0.0f, -150.0f});
  spent = twin;
  // The label is looked up by the name SpentTwin has just given it, so both calls must use the
  // same timeName.
  time = twin->transform().Find(std::string(timeName))->gameObject()->GetComponent<UILabel>();
}

void FreePage(GameObject* page, Shop_Script& shop, GameObject* shopNode) {
  const float y = kContentCentre.y;
  // The free gold grows with the level: its least is shown.
  const DataManager* dm = DataManager::Instance();
  // At level 10 this gives 100 + 500 = 600, and without a DataManager it gives 100. The value is
  // worked out once while the page is built, and its label is not handed to the controller.
  const int least = 100 + 50 * (dm ? dm->gameData.playerLevel : 0);
  TimedReward(page, "VIDEO_GEM", kTextVideoGems, "gem", {{"gem", "20"}}, {kContentCentre.x - 340.0f, y}, shopNode,
              "ViewViedeo_gem", "BTN_VIDEO_GEM", "BTN_VIDEO_GEM_END", "Label_VIDEO_GEM_Time", shop.BTN_VIDEO_GEM,
              shop.BTN_VIDEO_GEM_END, shop.Label_VIDEO_GEM_Time, true);
  TimedReward(page, "VIDEO_FREEGEM", kTextFreeGemsGold, "icon_gift", {{"gem", "5"}, {"gold", Grouped(least) + "+"}}, {kContentCentre.x, y}, shopNode,
              "ViewViedeo_free_gem", "BTN_VIDEO_FREEGEM", "BTN_VIDEO_FREEGEM_END", "Label_VIDEO_FREEGEM_Time",
              shop.BTN_VIDEO_FREEGEM, shop.BTN_VIDEO_FREEGEM_END, shop.Label_VIDEO_FREEGEM_Time, false);
  TimedReward(page, "VIDEO_FREEKEY", kTextFreeKey, "key_gold", {{"key_gold", "1"}}, {kContentCentre.x + 340.0f, y}, shopNode,
              "ViewViedeo_free_key", "BTN_VIDEO_FREEKEY", "BTN_VIDEO_FREEKEY_END", "Label_VIDEO_FREEKEY_Time",
              shop.BTN_VIDEO_FREEKEY, shop.BTN_VIDEO_FREEKEY_END, shop.Label_VIDEO_FREEKEY_Time, true);
}

void GemPage(GameObject* page, Shop_Script& shop, GameObject* shopNode) {
  for (int i = 0; i < 4; ++i)
    ProductCell(page, shop, shopNode, i, {kContentCentre.x - 390.0f + 260.0f * static_cast<float>(i), kContentCentre.y},
                240.0f, 380.0f);
}

void SpecialPage(GameObject* page, Shop_Script& shop, GameObject* shopNode) {
  // The cell spans y -30 to 220 and the goal pack below it -340 to -40, so both fit the content
  // area, which runs from -350 to 230.
  ProductCell(page, shop, shopNode, 4, {kContentCentre.x, 95.0f}, 420.0f, 250.0f, 2430);
  GoalPack(page, shop, shopNode, 2, -190.0f);
}

void DailyPage(GameObject* page, Shop_Script& shop, GameObject* shopNode) {
  // The ids are not consecutive, so the loop index sets only the column; the product id comes from
  // this list.
  const int ids[] = {5, 6, 10, 11};
  for (int i = 0; i < 4; ++i)
    ProductCell(page, shop, shopNode, ids[i],
                {kContentCentre.x - 390.0f + 260.0f * static_cast<float>(i), kContentCentre.y}, 250.0f, 380.0f);
}

void EventPage(GameObject* page, Shop_Script& shop, GameObject* shopNode) {
  ProductCell(page, shop, shopNode, 8, {kContentCentre.x - 180.0f, kContentCentre.y}, 380.0f, 380.0f);
  ProductCell(page, shop, shopNode, 9, {kContentCentre.x + 180.0f, kContentCentre.y}, 380.0f, 380.0f);
}

// The coupon input and its confirm button; the request goes to the coupon service.
void CouponPage(GameObject* page) {
  // Called for the gem shop and again for the gifts. Each panel gets its own Shop_Coupon and input
  // field, and its confirm button sends to that same panel, so the two do not share what is typed.
  GameObject* panel = Cell(page, "Coupon", {kContentCentre.x, kContentCentre.y + 40.0f}, 760.0f, 360.0f);
  auto* coupon = panel->AddComponent<Shop_Coupon>();
  Picture(panel, "Icon", "icon_coupon", 100.0f, {0.0f, 110.0f});
  TextOf(panel, "Label_Title", kTextEnterCoupon, 28.0f, 700.0f, {0.0f, 40.0f}, kGoldText);
  UISprite* field = MakeSprite(panel, "Input_UIINPUT", kUiAtlas, "white", 560.0f, 64.0f, {0.0f, -30.0f},
                               Color{0.06f, 0.06f, 0.09f, 1.0f}, 5);
  // The field is a plain sprite, so touches are switched on for it to be tapped. Encoding is
  // turned off on the label because its text is whatever the player types.
  field->receivesTouches = true;
  UILabel* text = MakeTextLabel(field->gameObject(), "Label", "", 28.0f, 540.0f, {}, Color::white, 7);
  text->SetSupportEncoding(false);
  auto* input = field->gameObject()->AddComponent<engine::UIInput>();
  input->label = text;
  input->characterLimit = 32;
  coupon->Input_UIINPUT = input;
  Caption(panel, "toinput_coupon", kTextConfirm, 240.0f, 60.0f, {0.0f, -120.0f}, panel, "toinput_coupon");
}

// ---- sections and tabs ----

// A tab: a captioned button whose face the controller colours (grey, or orange when chosen).
UISprite* Tab(GameObject* parent, std::string_view name, int textId, Vector2 pos, GameObject* shopNode,
              std::string method, int arg, Shop_Red_On::Dots& dots) {
  GameObject* tab = Caption(parent, name, textId, kTabW, kTabH, pos, shopNode, std::move(method), arg);
  UISprite* face = tab->GetComponent<UISprite>();
  // Caption makes an ordinary button face; it is swapped for the tab picture, and the sprite is
  // returned so that the caller can list it for colouring.
  face->spriteName = "tab";
  GameObject* dot = Picture(tab, "RedOn", "red_dot", 22.0f, {kTabW * 0.5f - 12.0f, kTabH * 0.5f - 8.0f}, 9);
  // The message argument doubles as the dot's slot, so the red dot and the page a tab opens share
  // one index.
  auto i = static_cast<std::size_t>(arg);
  if (dots.size() <= i) dots.resize(i + 1);
  dots[i] = dot;
  return face;
}

// A section's page list and tab column; pages go in at their index, gaps stay empty.
struct PageTabs {
  std::vector<engine::Ref<GameObject>>& pages;
  std::vector<engine::Ref<UISprite>>& tabs;
};

// The index names the page, its slot and its message argument, while row sets only the tab's
// height in the column. Draw page 6 is in row 4: its tab stands at 195 - 256 = -61, and its slot
// makes the lists 7 long with 4 and 5 empty.
GameObject* Page(GameObject* section, std::string_view list, int index, int textId, std::string_view method,
                 PageTabs t, int row, GameObject* shopNode, Shop_Red_On::Dots& dots) {
  GameObject* page = MakeUINode(section, std::string(list) + "_" + std::to_string(index));
  auto i = static_cast<std::size_t>(index);
  if (t.pages.size() <= i) t.pages.resize(i + 1);
  if (t.tabs.size() <= i) t.tabs.resize(i + 1);
  t.pages[i] = page;
  t.tabs[i] = Tab(section, std::string(method) + "_" + std::to_string(index), textId,
                  {-530.0f, 195.0f - 64.0f * static_cast<float>(row)}, shopNode, std::string(method), index, dots);
  return page;
}

}  // namespace

// ---- shared parts ----

namespace shop_scene {

GameObject* TextOf(GameObject* parent, std::string_view name, int textId, float size, float width, Vector2 pos,
                   Color colour, int depth) {
  const std::string text = DataBaseScript::Text(textId);
  const float need = UILabel::MeasureText(text, "", size);
  // Long languages take a smaller font rather than running out of their box.
  const float fitted = need > width * 0.92f ? std::max(12.0f, size * width * 0.92f / need) : size;
  UILabel* l = MakeTextLabel(parent, name, text, fitted, width, pos, colour, depth);
  l->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = textId;
  return l->gameObject();
}

GameObject* ValueLabel(GameObject* parent, std::string_view name, std::string_view text, float size, float width,
                       Vector2 pos, Color colour, int depth) {
  return MakeTextLabel(parent, name, text, size, width, pos, colour, depth)->gameObject();
}

// Depth 2 keeps the background under pictures and buttons at 5 and texts at 6 or 7.
GameObject* Cell(GameObject* parent, std::string_view name, Vector2 pos, float w, float h) {
  return MakeSprite(parent, name, kUiAtlas, "popup_small", w, h, pos, kCellColour, 2)->gameObject();
}

GameObject* Picture(GameObject* parent, std::string_view name, std::string sprite, float size, Vector2 pos, int depth) {
  return MakeSprite(parent, name, kUiAtlas, std::move(sprite), size, size, pos, Color::white, depth)->gameObject();
}

GameObject* Caption(GameObject* parent, std::string_view name, int textId, float w, float h, Vector2 pos,
                    GameObject* target, std::string method, engine::MessageArg arg) {
  engine::UIButton* b = MakeCaptionButton(parent, name, textId, w, h, pos, target, std::move(method), std::move(arg), 5);
  // The caption shrinks to its button in long languages.
  if (UILabel* l = b->gameObject()->transform().Find("Label")->gameObject()->GetComponent<UILabel>()) {
    // The same fitting as in TextOf, but with 90 percent of the button's width: at 160 wide the
    // limit is 144, so a caption that needs 180 shrinks to 0.8 of its size. It relies on
    // MakeCaptionButton naming its text child "Label".
    const float need = UILabel::MeasureText(l->text(), "", l->fontSize());
    if (need > w * 0.9f) l->SetFontSize(std::max(12.0f, l->fontSize() * w * 0.9f / need));
  }
  return b->gameObject();
}

GameObject* VideoButton(GameObject* parent, std::string_view name, float w, Vector2 pos, GameObject* target,
                        std::string method, engine::MessageArg arg) {
  constexpr int kTextWatchVideo = 1340;
  constexpr float kIcon = 32.0f;
  GameObject* b = MakeButton(parent, name, w, 60.0f, pos, target, std::move(method), std::move(arg), 5)->gameObject();
  Picture(b, "Icon_Video", "icon_video", kIcon, {-w * 0.5f + 12.0f + kIcon * 0.5f, 0.0f}, 8);
  // The caption takes the room right of the icon.
  const float room = w - kIcon - 30.0f;
  TextOf(b, "Label", kTextWatchVideo, 26.0f, room, {(kIcon + 12.0f) * 0.5f, 0.0f}, kButtonCaption, 7);
  return b;
}

GameObject* PriceButton(GameObject* parent, std::string_view name, std::string icon, float w, Vector2 pos,
                        GameObject* target, std::string method, engine::MessageArg arg, std::string_view labelName) {
  GameObject* b = MakeButton(parent, name, w, 56.0f, pos, target, std::move(method), std::move(arg), 5)->gameObject();
  Picture(b, "Icon", std::move(icon), 34.0f, {-w * 0.5f + 28.0f, 0.0f}, 7);
  ValueLabel(b, labelName, "", 24.0f, w - 60.0f, {18.0f, 0.0f}, Color::white, 7);
  return b;
}

UILabel* PriceLabel(GameObject* button) {
  // Only direct children are searched and the first label found wins; the icon made before it is a
  // sprite and is passed over. The result is null when no child has a label.
  for (engine::Transform* c : button->transform().children())
    if (UILabel* l = c->gameObject()->GetComponent<UILabel>()) return l;
  return nullptr;
}

GameObject* SpentTwin(GameObject* parent, std::string_view name, std::string_view labelName, float w, Vector2 pos) {
  // Made as a sprite and not as a button, so tapping it sends nothing while the time runs. The
  // label starts empty for the countdown.
  GameObject* twin = MakeSprite(parent, name, kUiAtlas, "btn_base", w, 60.0f, pos, kSpentFace, 5)->gameObject();
  ValueLabel(twin, labelName, "", 26.0f, w - 20.0f, {}, Color::white, 7);
  return twin;
}

}  // namespace shop_scene

void BuildScene_4_Shop() {
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "Back", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, Color{0.09f, 0.08f, 0.13f, 1.0f}, 0);
  GameObject* root = MakeUINode(ui, "Shop");
  // The root stays inactive until the last line, so the controllers do not run with half-filled
  // lists while the pages are being built.
  root->SetActive(false);
  auto* shop = root->AddComponent<Shop_Script>();

  GameObject* dotsNode = MakeUINode(root, "Shop_Red_On");
  auto* dots = dotsNode->AddComponent<Shop_Red_On>();
  GameObject* drawNode = MakeUINode(root, "Weapon_Draw");
  auto* draw = drawNode->AddComponent<Weapon_Draw>();
  // The gold draw's price (data/README.md): 50 gems' worth of gold at the smallest pack's rate.
  draw->Price_Normal = 5000;
  GameObject* itemsNode = MakeUINode(root, "Shop_Items");
  auto* items = itemsNode->AddComponent<Shop_Items>();

  Caption(root, "BTN_BACK", kTextBack, 150.0f, 56.0f, {-555.0f, 268.0f}, root, "tolobby");
  // The draw panel's SHOPUI: only the legacy wait of the older draw popups ever hides it.
  draw->SHOPUI = MakeSprite(root, "Panel", kUiAtlas, "popup_large", kContentWidth + 20.0f, kContentHeight + 20.0f,
                            kContentCentre, kPanelColour, 1)
                     ->gameObject();

  // Sections.
  const int sectionText[3] = {kTextGemShop, kTextDraw, kTextGifts};
  GameObject* sections[3];
  for (int s = 0; s < 3; ++s) {
    sections[s] = MakeUINode(root, "UI_ALL_" + std::to_string(s));
    shop->UI_ALL.emplace_back(sections[s]);
    UISprite* tab = Tab(root, "totap_all_" + std::to_string(s), sectionText[s],
                        {-330.0f + 215.0f * static_cast<float>(s), 268.0f}, root, "totap_all", s, dots->RedOn_All);
    // The section tabs stand 215 apart, so the wider face still leaves a gap of 5.
    tab->width = 210.0f;
    shop->Sprite_Tap_All.emplace_back(tab);
  }
  TextOf(root, "Label_Bag", kTextBagCount, 22.0f, 220.0f, {420.0f, 268.0f}, kGoldText);
  draw->Label_Now_Weapon_Numb =
      ValueLabel(root, "Label_Now_Weapon_Numb", "", 26.0f, 140.0f, {570.0f, 268.0f})->GetComponent<UILabel>();

  // The gem shop.
  PageTabs gemTabs{shop->UI_SHOP, shop->SPRITE_BTN};
  GameObject* s0 = sections[0];
  const struct {
    int index, text;
  } gemPages[] = {{0, kTextGold}, {1, kTextGems}, {2, kTextFree}, {3, kTextSpecial},
                  {4, kTextDaily}, {5, kTextCoupon}, {6, kTextEvent}};
  GameObject* gp[7];
  // The pages are made first and filled afterwards, so the order of the calls below does not
  // affect the tabs.
  for (int r = 0; r < 7; ++r)
    gp[r] = Page(s0, "UI_SHOP", gemPages[r].index, gemPages[r].text, "SelectBtn", gemTabs, r, root, dots->RedOn_0_GemShop);
  GoldPacks(gp[0], *shop, root, 95.0f);
  GoalPack(gp[0], *shop, root, 1, -190.0f);
  GemPage(gp[1], *shop, root);
  FreePage(gp[2], *shop, root);
  SpecialPage(gp[3], *shop, root);
  DailyPage(gp[4], *shop, root);
  CouponPage(gp[5]);
  EventPage(gp[6], *shop, root);

  // The draw shop: pages 0 to 3 and 6.
  PageTabs drawTabs{shop->UI_1_DRAWSHOP, shop->Sprite_Tap_1_Drawshop};
  const struct {
    int index, text;
  } drawPages[] = {{0, 2407}, {1, 2408}, {2, 190}, {3, 1359}, {6, 2409}};
  // Starts as all null, because the draw section has no pages 4 and 5. Page 2 goes to
  // BuildPotionPage and the others to BuildDrawPages.
  GameObject* dp[7] = {};
  for (int r = 0; r < 5; ++r)
    dp[drawPages[r].index] = Page(sections[1], "UI_1_DRAWSHOP", drawPages[r].index, drawPages[r].text, "totap_1",
                                  drawTabs, r, root, dots->RedOn_1_DrawShop);
  BuildDrawPages(sections[1], *shop, *draw, drawNode, dp);
  BuildPotionPage(dp[2], *items, itemsNode);

  // Gifts: the coupon and the video channel.
  PageTabs giftTabs{shop->UI_2_GIFT, shop->Sprite_Tap_2_Gift};
  GameObject* gift = Page(sections[2], "UI_2_GIFT", 0, kTextCoupon, "totap_2", giftTabs, 0, root, dots->RedOn_2_Gift);
  CouponPage(gift);
  Caption(gift, "toyoutube", kTextVideoChannel, 300.0f, 60.0f, {kContentCentre.x, -270.0f}, root, "toyoutube");

  // The overlays: nothing, or busy while a coupon is asked.
  shop->UI_ON.emplace_back(MakeUINode(root, "UI_ON_0"));
  GameObject* busy = MakePopupRoot(root, "UI_ON_1", kDepthOverlay);
  MakeDimmer(busy, 0);
  TextOf(busy, "Label", kTextWait, 36.0f, 600.0f, {}, Color::white, 2);
  shop->UI_ON.emplace_back(busy);

  // The bar hangs on the UI root and not on the shop's node, so switching the shop node on or off
  // leaves it alone.
  PlaceTopBar(ui);
  root->SetActive(true);
}
