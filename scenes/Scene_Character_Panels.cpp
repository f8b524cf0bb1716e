/*
 * Builds the skin, shield, helmet and wing tabs of a costume screen, each with a grid of cells in
 * one half and a detail panel in the other. A screen first makes the touch effect, the preview rig
 * and the tab halves, then hands them to BuildCostumeTabs. There each panel is built before its
 * grid, since the cells send their presses to the panel, and the panel then keeps the returned
 * cells. The page arrows call the pager object instead, and the page nodes go back to the screen
 * through ListPages. One family number, 0 to 3, selects the names, halves and lists throughout.
 */
#include "scenes/Scene_Character_Panels.h"

#include <string>

#include "core/ResourseManager.h"
#include "core/SceneNames.h"
#include "economy/BTN_HELMET.h"
#include "economy/BTN_SHD.h"
#include "economy/BTN_WING.h"
#include "economy/EquipmentBox.h"
#include "economy/Helmet_ScirptBox.h"
#include "economy/Sd_ScirptBox.h"
#include "economy/Skin_ScirptBox.h"
#include "economy/UIButtonMessageSkin.h"
#include "economy/Wing_ScirptBox.h"
#include "engine/render/PreviewView.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "lobby/Button_ToScene.h"
#include "lobby/ToBackBtn.h"
#include "lobby/TouchRotation.h"
#include "lobby/UIEF_A_Script.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/UiBuild.h"
#include "scenes/templates_battle.h"
#include "scenes/templates_feedback.h"

namespace costume_scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace lobby_scene;

constexpr int kCellsPerPage = 12;  // 4 columns, 3 rows
// The side of a cell; CellPos spaces cells 126 apart, which leaves a gap of 16 between faces.
constexpr float kCell = 110.0f;
constexpr Color kCellFace{0.2f, 0.22f, 0.3f, 1.0f};
constexpr Color kWornStrip{0.18f, 0.55f, 0.28f, 0.95f};

// Text ids of the panel captions.
constexpr int kTextBuy = 1333, kTextEquip = 1334, kTextEquipped = 1335, kTextLocked = 1337, kTextUpgrade = 3,
              kTextCraft = 19, kTextHp = 1347, kTextBlock = 1352, kTextEvasion = 1353, kTextMagic = 1416,
              kTextDamage = 1415, kTextCriChance = 1349, kTextCriDamage = 1350, kTextMoveSpeed = 1351,
              kTextSpecial = 1701, kTextPassive = 1702;

// These four tables run in parallel, indexed by family: 0 skin, 1 shield, 2 helmet, 3 wing. A new
// family needs an entry in each.
const char* const kPrefix[kFamilies] = {"PS", "s", "c", "w"};
const char* const kCellName[kFamilies] = {"UIButtonMessageSkin_", "BTN_SHD_", "BTN_HELMET_", "BTN_WING_"};
const char* const kPageName[kFamilies] = {"UI_Skin_Inven_", "UI_Sd_Inven_", "UI_Hel_Inven_", "UI_Wing_Inven_"};
// More than a label: BuildGrid joins the suffix to "toleft_" and "toright_" to name the methods
// called on the pager, so a changed suffix must be matched there.
const char* const kListSuffix[kFamilies] = {"skin", "sd", "hel", "wing"};

// Skin pictures are numbered from 1 and the others from 0: index 0 gives "PS1" for a skin but "s0"
// for a shield.
std::string Picture(int family, int index) { return kPrefix[family] + std::to_string(family == 0 ? index + 1 : index); }

// Slots run along a row of four, then down. Slot 5 is column 1, row 1: x = -190 + 126 = -64 and y
// = 165 - 126 = 39.
Vector2 CellPos(int slot) {
  return {-190.0f + 126.0f * static_cast<float>(slot % 4), 165.0f - 126.0f * static_cast<float>(slot / 4)};
}

// One costume cell: face, picture, selection frame, worn strip, level and lock.
template <class Cell>
Cell* MakeCell(GameObject* page, int family, int index, Vector2 pos, GameObject* panel, const char* method) {
  GameObject* go = MakeUINode(page, kCellName[family] + std::to_string(index), pos);
  // Off while the cell is put together, so it first becomes active with its number, target and
  // sprites in place.
  go->SetActive(false);
  UISprite* face = go->AddComponent<UISprite>();
  face->atlasName = kUiAtlas;
  face->spriteName = "frame_item";
  face->width = face->height = kCell;
  face->color = kCellFace;
  face->depth = 4;
  face->receivesTouches = true;
  go->AddComponent<engine::UIButton>();
  auto* cell = go->AddComponent<Cell>();
  // The zero-based item index within the family, the same number that picks the picture and the
  // place in the grid.
  cell->Skin_Num = index;
  cell->ActiveSkin = true;
  // The panel of the cell's own family receives the press, under the method name passed in by
  // BuildCostumeTabs.
  cell->target = panel;
  cell->functionName = method;
  cell->Sprite_Skin =
      MakeSprite(go, "Sprite_Skin", kUiAtlas, Picture(family, index), 84.0f, 84.0f, {0.0f, 4.0f}, Color::white, 5);
  // 14 larger than the face and one depth below it, so only a gold rim 7 wide shows around the
  // cell.
  cell->Sprite_Flame =
      MakeSprite(go, "Sprite_Flame", kUiAtlas, "frame_item", kCell + 14.0f, kCell + 14.0f, {}, palette::kGold, 3);
  GameObject* worn =
      MakeSprite(go, "Ob_Select", kUiAtlas, "white", kCell - 6.0f, 24.0f, {0.0f, -40.0f}, kWornStrip, 8)->gameObject();
  // The label is lifted to depth 9 after it is made, because the strip it belongs to is drawn at 8
  // and would cover it.
  FitLabel(MakeLangLabel(worn, "Label", kTextEquipped, 16.0f, {}, Color::white, 3, kCell - 10.0f), kCell - 10.0f)
      ->depth = 9;
  cell->Ob_Select = worn;
  cell->Label_Lv = MakeTextLabel(go, "Label_Lv", "", 20.0f, 60.0f, {28.0f, 38.0f}, Color::white, 9);
  cell->Ob_Lock =
      MakeSprite(go, "Ob_Lock", kUiAtlas, "lock", 36.0f, 36.0f, {-32.0f, 34.0f}, Color::white, 9)->gameObject();
  go->SetActive(true);
  return cell;
}

// The grid of one family in pages, with its page label and arrows; returns the cells.
template <class Cell>
std::vector<engine::Ref<CostumeCell>> BuildGrid(GameObject* grid, int family, GameObject* panel, const char* method,
                                                GameObject* pager, ListPages& list) {
  // The family number is cast straight to EquipmentBox::Family, so the order of that enum and of
  // the name tables above must agree.
  const int items = EquipmentBox::Rows(static_cast<EquipmentBox::Family>(family));
  // Rounds up to whole pages but makes at least one: 13 items give 2 pages, and 0 items give a
  // single empty page, so the list has a page node in either case.
  const int pages = items > 0 ? (items + kCellsPerPage - 1) / kCellsPerPage : 1;
  GameObject* holder = MakeUINode(grid, family == 0 ? "Invens_Skins" : "Invens_Items");
  std::vector<engine::Ref<CostumeCell>> cells;
  for (int p = 0; p < pages; ++p) {
    GameObject* page = MakeUINode(holder, kPageName[family] + std::to_string(p));
    list.pages.emplace_back(page);
    for (int s = 0; s < kCellsPerPage; ++s) {
      // Carries the numbering across pages: slot 3 of the second page is item 1 * 12 + 3 = 15.
      // Cells are therefore added in item order, and the returned vector has item i at position i.
      const int index = p * kCellsPerPage + s;
      if (index >= items) break;
      cells.emplace_back(MakeCell<Cell>(page, family, index, CellPos(s), panel, method));
    }
  }
  const std::string suffix = kListSuffix[family];
  // Raises the first letter for the node names, so "sd" becomes "Sd". The sum works only if the
  // suffix starts with a lowercase ASCII letter.
  const std::string capital = std::string(1, static_cast<char>(suffix[0] - 'a' + 'A')) + suffix.substr(1);
  list.label =
      MakeTextLabel(grid, "Label_" + capital + "_Inven", "1/1", 24.0f, 120.0f, {0.0f, -228.0f}, Color::white, 4);
  // The four lists share one pager object, so the family is told apart by the method name, such as
  // "toleft_sd", and not by an argument.
  list.left =
      MakeButton(grid, capital + "_Btn_Left", 64.0f, 56.0f, {-120.0f, -228.0f}, pager, "toleft_" + suffix, {}, 4)
          ->gameObject();
  // MakeButton gives the button its own sprite, which is replaced here by the arrow.
  list.left->GetComponent<UISprite>()->spriteName = "arrow_left";
  list.right =
      MakeButton(grid, capital + "_Btn_Right", 64.0f, 56.0f, {120.0f, -228.0f}, pager, "toright_" + suffix, {}, 4)
          ->gameObject();
  list.right->GetComponent<UISprite>()->spriteName = "arrow_right";
  return cells;
}

// A caption and its value label on one line of the detail half; returns the value label.
UILabel* Line(GameObject* parent, std::string_view name, int textId, Vector2 pos) {
  // The caption is centred 70 left of the line's position and the value 70 right of it. Only the
  // value label is returned, since the caption has its text already.
  GameObject* line = MakeUINode(parent, std::string(name) + "_Line", pos);
  FitLabel(MakeLangLabel(line, "Caption", textId, 20.0f, {-70.0f, 0.0f}, palette::kSoft, 3, 150.0f), 150.0f);
  return FitLabel(MakeTextLabel(line, name, "", 20.0f, 120.0f, {70.0f, 0.0f}, Color::white, 3), 120.0f);
}

// A button with its caption on top and a price with the currency's icon under it.
GameObject* PriceButton(GameObject* parent, std::string_view name, int textId, Vector2 pos, GameObject* target,
                        const char* method, const char* icon, engine::Ref<UILabel>& price) {
  // The new price label goes back through the price reference, while the button object is the
  // return value.
  GameObject* b =
      MakeFittedButton(parent, name, textId, 230.0f, 76.0f, pos, target, method, {}, 3, 22.0f)->gameObject();
  // Moves the caption up 14 to make room for the icon and price at y = -18. If the button has no
  // child named "Label", the step is skipped.
  if (engine::Transform* caption = b->transform().Find("Label")) caption->localPosition = {0.0f, 14.0f, 0.0f};
  MakeSprite(b, "Icon", kUiAtlas, icon, 26.0f, 26.0f, {-40.0f, -18.0f}, Color::white, 5);
  // The button's name decides the label's: "BTN_UPGRADE" gives "Label_Price_Upgrade", and any
  // other name gives "Label_Price_Buy".
  price = MakeTextLabel(b, std::string("Label_Price") + (std::string(name) == "BTN_UPGRADE" ? "_Upgrade" : "_Buy"), "",
                        20.0f, 110.0f, {22.0f, -18.0f}, palette::kGold, 5);
  return b;
}

// The detail half's shared parts; the caller keeps the buttons.
struct Detail {
  GameObject* equip = nullptr;
  GameObject* equipped = nullptr;
  GameObject* buy = nullptr;
  GameObject* craft = nullptr;
  GameObject* locked = nullptr;
  // Stays null for a panel without upgrades, as does priceUpgrade, so test it before use unless an
  // upgrade method was passed.
  GameObject* upgrade = nullptr;
  engine::Ref<UILabel> priceBuy, priceUpgrade;
};

Detail DetailButtons(GameObject* box, const char* equipMethod, const char* buyMethod, const char* upgradeMethod,
                     const char* buyIcon) {
  Detail d;
  // Equip, equipped, buy and craft all stand on the left spot, locked and upgrade on the right
  // one. They are alternatives: two shown on the same spot would overlap.
  const Vector2 left{-140.0f, -205.0f}, right{140.0f, -205.0f};
  d.equip =
      MakeFittedButton(box, "BTN_EQUIP", kTextEquip, 230.0f, 76.0f, left, box, equipMethod, {}, 3, 22.0f)->gameObject();
  // Shows a state and does nothing when pressed: it has no target, an empty method name, and its
  // button is disabled.
  d.equipped =
      MakeFittedButton(box, "BTN_EQUIPED", kTextEquipped, 230.0f, 76.0f, left, nullptr, "", {}, 3, 22.0f)->gameObject();
  d.equipped->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  d.equipped->GetComponent<UISprite>()->color = kDone;
  d.buy = PriceButton(box, "BTN_BUY", kTextBuy, left, box, buyMethod, buyIcon, d.priceBuy);
  d.craft =
      MakeFittedButton(box, "BTN_CRAFT", kTextCraft, 230.0f, 76.0f, left, nullptr, "", {}, 3, 22.0f)->gameObject();
  // The craft button has no target either; the Button_ToScene on it names the craft scene to go
  // to.
  d.craft->AddComponent<Button_ToScene>()->NEXTSCENE = scene_names::kCraft;
  d.craft->GetComponent<UISprite>()->color = kVideo;
  // Built from a plain node and sprites, with no button component, because it only displays the
  // locked state.
  d.locked = MakeUINode(box, "BTN_LOCKED", right);
  MakeSprite(d.locked, "Face", kUiAtlas, "white", 230.0f, 76.0f, {}, {0.1f, 0.1f, 0.14f, 0.8f}, 3);
  MakeSprite(d.locked, "Icon", kUiAtlas, "lock", 36.0f, 36.0f, {-80.0f, 0.0f}, Color::white, 4);
  FitLabel(MakeLangLabel(d.locked, "Label", kTextLocked, 22.0f, {20.0f, 0.0f}, palette::kSoft, 3, 150.0f), 150.0f);
  // The skin panel passes a null upgradeMethod and so gets no upgrade button; the other three
  // panels pass a name.
  if (upgradeMethod)
    d.upgrade = PriceButton(box, "BTN_UPGRADE", kTextUpgrade, right, box, upgradeMethod, "key_silver", d.priceUpgrade);
  return d;
}

// The shield, helmet and wing panels' detail half.
template <class Box>
Box* KeyPanel(GameObject* info, int family, GameObject* rig, GameObject* efBox, const int captions[3],
              engine::Ref<UISprite> Box::*buyFace, engine::Ref<UISprite> Box::*upgradeFace) {
  // Only families 1 and 2 are tested, so any other number is named as the wing panel. The node
  // stays off until its fields are filled.
  GameObject* go = MakeUINode(info, family == 1 ? "Sd_ScirptBox" : family == 2 ? "Helmet_ScirptBox" : "Wing_ScirptBox");
  go->SetActive(false);
  Box* box = go->AddComponent<Box>();
  box->EF_Box = efBox;
  // A null rig is accepted and leaves the player reference null.
  box->Player_Custume = rig ? rig->GetComponent<Custume_Set_Player>() : nullptr;
  box->Label_ShieldName =
      FitLabel(MakeTextLabel(go, "Label_ShieldName", "", 30.0f, 540.0f, {0.0f, 238.0f}, palette::kGold, 3), 540.0f);
  const char* names[3] = {"Label_AB_0", "Label_AB_1", "Label_AB_2"};
  // Fills Label_AB entries 0 to 2, at y = 160, 112 and 64. Caption k stands beside entry k, so the
  // caption order has to follow the order in which the box writes its values.
  for (int k = 0; k < 3; ++k)
    box->Label_AB.emplace_back(Line(go, names[k], captions[k], {140.0f, 160.0f - 48.0f * static_cast<float>(k)}));
  FitLabel(MakeLangLabel(go, "Caption_Special", kTextSpecial, 20.0f, {140.0f, 20.0f}, palette::kSoft, 3, 270.0f),
           270.0f);
  // Becomes entry 3 of Label_AB, the special line. It must be added after the loop, or the indices
  // of the three values shift.
  box->Label_AB.emplace_back(
      FitLabel(MakeTextLabel(go, "Label_AB_3", "", 20.0f, 270.0f, {140.0f, -20.0f}, Color::grey, 3), 270.0f));
  // The three key panels share these method names; which box acts is settled by the target, the
  // panel's own node.
  Detail d = DetailButtons(go, "toequip_sd", "tobuy_sd", "toupgrade_sd", "key_gold");
  box->BTN_EQUIP = d.equip;
  box->BTN_EQUIPED = d.equipped;
  box->BTN_BUY = d.buy;
  box->BTN_CRAFT = d.craft;
  box->BTN_LOCKED = d.locked;
  box->BTN_UPGRADE = d.upgrade;
  box->Label_Price_Buy = d.priceBuy;
  box->Label_Price_Upgrade = d.priceUpgrade;
  // The box types name their button sprites differently, such as Sprite_Buy_Btn and
  // Sprite_Btn_Buy, so the caller passes pointers to members to say which fields to fill.
  box->*buyFace = d.buy->GetComponent<UISprite>();
  // Relies on d.upgrade being set, which holds because an upgrade method was passed to
  // DetailButtons above.
  box->*upgradeFace = d.upgrade->GetComponent<UISprite>();
  go->SetActive(true);
  return box;
}

// The skin counterpart of KeyPanel, kept apart because it has fewer value lines, a separate
// passive label, a single price and no upgrade.
Skin_ScirptBox* SkinPanel(GameObject* info, GameObject* rig, GameObject* efBox) {
  GameObject* go = MakeUINode(info, "Skin_ScirptBox");
  go->SetActive(false);
  auto* box = go->AddComponent<Skin_ScirptBox>();
  box->EF_Box = efBox;
  box->Player_Skin = rig ? rig->GetComponent<Skin_Set_Player>() : nullptr;
  box->Label_SkinName =
      FitLabel(MakeTextLabel(go, "Label_SkinName", "", 30.0f, 540.0f, {0.0f, 238.0f}, palette::kGold, 3), 540.0f);
  box->Label_AB.emplace_back(Line(go, "Label_AB_0", kTextMoveSpeed, {140.0f, 160.0f}));
  // Takes the second line, at y = 112, but is a field of its own. Label_AB here holds just two
  // entries: 0 for move speed and 1 for the special text.
  box->Label_Data_Passive = Line(go, "Label_Data_Passive", kTextPassive, {140.0f, 112.0f});
  FitLabel(MakeLangLabel(go, "Caption_Special", kTextSpecial, 20.0f, {140.0f, 20.0f}, palette::kSoft, 3, 270.0f),
           270.0f);
  box->Label_AB.emplace_back(
      FitLabel(MakeTextLabel(go, "Label_AB_1", "", 20.0f, 270.0f, {140.0f, -20.0f}, Color::grey, 3), 270.0f));
  // With null as the upgrade method, d.upgrade and d.priceUpgrade stay empty, so neither is read
  // below.
  Detail d = DetailButtons(go, "toequip_skin", "tobuy_skin", nullptr, "gem");
  box->BTN_EQUIP = d.equip;
  box->BTN_EQUIPED = d.equipped;
  box->BTN_BUY = d.buy;
  box->BTN_CRAFT = d.craft;
  box->BTN_LOCKED = d.locked;
  box->Label_Price = d.priceBuy;
  box->Sprite_Btn_Buy = d.buy->GetComponent<UISprite>();
  go->SetActive(true);
  return box;
}

}  // namespace

GameObject* PlacePreviewRig() {
  // The skins' colours come from the look assets, which a lobby scene holds for the rig.
  if (!ResourseManager::instance) {
    // Made only when no instance exists, so a manager already present keeps its own colours. It
    // comes before the rig, which depends on them.
    GameObject* assets = GameObject::Create("ResourseManager");
    assets->AddComponent<ResourseManager>()->PlayerSkin = battle_templates::PlayerSkinColours();
  }
  // The rig is put on kPreviewLayer, the same layer that PlacePreview sets on its view; if the two
  // differed, the preview would not show it.
  GameObject* rig = battle_templates::BuildPreviewRig(kPreviewLayer);
  rig->SetActive(true);
  return rig;
}

GameObject* PlacePreview(GameObject* parent, Vector2 pos, float width, float height, GameObject* rig) {
  UISprite* face = MakeSprite(parent, "Preview", kUiAtlas, "rig_back", width, height, pos, Color::white, 2);
  // The picture must receive touches, since TouchRotation sits on the same object and turns the
  // rig by them.
  face->receivesTouches = true;
  GameObject* go = face->gameObject();
  auto* view = go->AddComponent<engine::PreviewView>();
  view->layer = kPreviewLayer;
  // The eye stands 5.6 in front of the rig on the z axis and slightly above the point it looks at,
  // 1.25 against 1.1, so the view tilts gently down.
  view->eye = {0.0f, 1.25f, -5.6f};
  view->target = {0.0f, 1.1f, 0.0f};
  auto* turn = go->AddComponent<TouchRotation>();
  // Every preview is given the same rig, so a turn made in one tab is still there in the next.
  turn->Playerob = rig;
  turn->MoveSpeed = 40.0f;
  return go;
}

GameObject* PlaceTouchEffect(GameObject* ui) {
  GameObject* go = MakeUINode(ui, "UIEF_A_Script");
  go->SetActive(false);
  auto* ef = go->AddComponent<UIEF_A_Script>();
  // The place for the effect's text is a sibling of the effect node, under ui, so switching the
  // effect node off does not hide it.
  ef->POS_TEXT_EF = MakeUINode(ui, "POS_TEXT_EF");
  ef->OB_EF = {feedback_templates::Indexed(feedback_templates::kUiUpgradeFxPrefix, 0)};
  go->SetActive(true);
  return go;
}

// Expects grid, info and lists to have an entry for each family, with the halves already built. It
// adds to lists, so they should come in empty.
void BuildCostumeTabs(GameObject* const grid[kFamilies], GameObject* const info[kFamilies], GameObject* pager,
                      GameObject* rig, GameObject* efBox, ListPages lists[kFamilies]) {
  for (int f = 0; f < kFamilies; ++f) PlacePreview(info[f], {-150.0f, 20.0f}, 250.0f, 380.0f, rig);

  Skin_ScirptBox* skin = SkinPanel(info[0], rig, efBox);
  // The panel has to exist first, because its node is the target of every cell; the finished cells
  // are then stored in the panel.
  skin->Invens_Skins = BuildGrid<UIButtonMessageSkin>(grid[0], 0, skin->gameObject(), "setskin", pager, lists[0]);

  // Captions for Label_AB 0 to 2 of each panel. Shield and helmet differ only in the middle one,
  // block against evasion.
  static const int kShieldLines[3] = {kTextHp, kTextBlock, kTextMagic};
  static const int kHelmetLines[3] = {kTextHp, kTextEvasion, kTextMagic};
  static const int kWingLines[3] = {kTextDamage, kTextCriChance, kTextCriDamage};
  auto* sd = KeyPanel<Sd_ScirptBox>(info[1], 1, rig, efBox, kShieldLines, &Sd_ScirptBox::Sprite_Buy_Btn,
                                    &Sd_ScirptBox::Sprite_Upgrade_Btn);
  // Shield, helmet and wing cells all call "setsd", each on its own panel.
  sd->Invens_Items = BuildGrid<BTN_SHD>(grid[1], 1, sd->gameObject(), "setsd", pager, lists[1]);
  auto* helmet = KeyPanel<Helmet_ScirptBox>(info[2], 2, rig, efBox, kHelmetLines, &Helmet_ScirptBox::Sprite_Btn_Buy,
                                            &Helmet_ScirptBox::Sprite_Btn_Upgrade);
  helmet->Invens_Items = BuildGrid<BTN_HELMET>(grid[2], 2, helmet->gameObject(), "setsd", pager, lists[2]);
  auto* wing = KeyPanel<Wing_ScirptBox>(info[3], 3, rig, efBox, kWingLines, &Wing_ScirptBox::Sprite_Btn_Buy,
                                        &Wing_ScirptBox::Sprite_Btn_Upgrade);
  wing->Invens_Items = BuildGrid<BTN_WING>(grid[3], 3, wing->gameObject(), "setsd", pager, lists[3]);
}

// Makes a grid half and a detail half per tab, and records each both in the caller's array, which
// needs count slots, and in the screen's vector. Both are in tab order, so index t means the same
// tab in either.
void PlaceTabHalves(GameObject* ui, int count, GameObject* grid[], GameObject* info[],
                    std::vector<engine::Ref<GameObject>>& inven, std::vector<engine::Ref<GameObject>>& infor) {
  for (int t = 0; t < count; ++t) {
    grid[t] = MakeUINode(ui, "UI_Inven_" + std::to_string(t), kGridCentre);
    MakeSheet(grid[t], 540.0f, 560.0f, {}, -1, "Face", "popup_mid", palette::kPanel);
    info[t] = MakeUINode(ui, "UI_INFORALL_" + std::to_string(t), kInfoCentre);
    MakeSheet(info[t], 570.0f, 560.0f, {}, -1, "Face", "popup_mid", palette::kPanel);
    inven.emplace_back(grid[t]);
    infor.emplace_back(info[t]);
  }
}

// Sets up two ways back to the lobby: the button under the tabs and a ToBackBtn on the UI root.
// Both name the scene separately, so a new destination has to be set in both.
void PlaceBackToLobby(GameObject* tabs, GameObject* ui) {
  constexpr int kTextBackToLobby = 1320;
  GameObject* back =
      MakeFittedButton(tabs, "BTN_BACK", kTextBackToLobby, 130.0f, 64.0f, {0.0f, -285.0f}, nullptr, "", {}, 3, 18.0f)
          ->gameObject();
  back->AddComponent<Button_ToScene>()->NEXTSCENE = scene_names::kLobby;
  ui->AddComponent<ToBackBtn>()->BackScene = scene_names::kLobby;
}

}  // namespace costume_scene
