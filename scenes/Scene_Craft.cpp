// The craft screen "14_Craft": the recipes of the crafted-only skins, shields, helmets and
// wings by tab, the chosen recipe's item and three materials with what the player holds, the
// craft button, the top bar and the way back to the lobby.
#include <string>

#include "core/SceneNames.h"
#include "economy/BTN_Craft.h"
#include "economy/Craft_Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/Button_ToScene.h"
#include "lobby/ToBackBtn.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UISprite;
using engine::Vector2;
using namespace lobby_scene;

// Indexed by tab: skin, shield, helmet, wing. kGridName and gridPages below use the same order,
// and so does the type given to Craft_Script::Recipe.
constexpr int kTextTabs[Craft_Script::kFamilies] = {2, 161, 162, 163};
constexpr int kTextBackToLobby = 1320, kTextCraft = 19, kTextOwned = 1700, kTextMaterials = 1705;
constexpr int kCellsPerPage = 8;
// Raising this is enough to get more cells, since the page count is worked out from it.
constexpr int kSlots = 8;  // recipe slots 1..8 of every tab
// The same numbers as the centres in scenes/Scene_Character_Panels.h, which is not included here.
// Moving the halves there does not move them on this screen.
constexpr Vector2 kGridCentre{-215.0f, -20.0f};
constexpr Vector2 kInfoCentre{345.0f, -20.0f};
const char* const kGridName[Craft_Script::kFamilies] = {"INVEN_SKIN_", "INVEN_SHIELD_", "INVEN_HELMET_", "INVEN_WING_"};

// Builds one recipe cell. The object is switched off first and on again at the end, so BTN_Craft
// wakes with its tab, slot, target and sprites already set. A field added to the cell belongs
// between those two calls.
BTN_Craft* CraftCell(GameObject* page, int tab, int slot, Vector2 pos, GameObject* screen) {
  GameObject* go = MakeUINode(page, "BTN_Craft_" + std::to_string(slot), pos);
  go->SetActive(false);
  UISprite* face = go->AddComponent<UISprite>();
  face->atlasName = kUiAtlas;
  face->spriteName = "frame_item";
  face->width = face->height = 118.0f;
  face->color = {0.2f, 0.22f, 0.3f, 1.0f};
  face->depth = 4;
  face->receivesTouches = true;
  go->AddComponent<engine::UIButton>();
  auto* cell = go->AddComponent<BTN_Craft>();
  cell->Type = tab;
  cell->num = slot;
  cell->ACTIVE_BUTTON = true;
  // A tap is reported to the screen's object, as toselect. The cell itself carries Type and num,
  // which say which recipe was tapped.
  cell->target = screen;
  cell->functionName = "toselect";
  // The glow and the item picture hang under this node, so one switch hides both. The frame, the
  // lock and the shade hang on the cell itself and are switched one by one.
  GameObject* active = MakeUINode(go, "Ob_Active");
  cell->Ob_Active = active;
  cell->Sprite_Color =
      MakeSprite(active, "Sprite_Color", kUiAtlas, "glow_round", 110.0f, 110.0f, {}, {0.55f, 0.35f, 0.75f, 0.45f}, 5);
  cell->Sprite_Item = MakeSprite(active, "Sprite_Item", kUiAtlas, "", 88.0f, 88.0f, {}, Color::white, 6);
  // Larger than the face and one depth below it, so only a rim shows: (132 - 118) / 2 = 7 units on
  // each side.
  cell->Sprite_Flame = MakeSprite(go, "Sprite_Flame", kUiAtlas, "frame_item", 132.0f, 132.0f, {}, palette::kGold, 3);
  cell->Ob_Lock =
      MakeSprite(go, "Ob_Lock", kUiAtlas, "lock", 34.0f, 34.0f, {-34.0f, 34.0f}, Color::white, 8)->gameObject();
  // Half-black over the full 118 by 118 face, at depth 8 and so above the item picture at depth 6.
  cell->Ob_Deactive =
      MakeSprite(go, "Ob_Deactive", kUiAtlas, "white", 118.0f, 118.0f, {}, {0, 0, 0, 0.5f}, 8)->gameObject();
  go->SetActive(true);
  return cell;
}

}  // namespace

void BuildScene_14_Craft() {
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "BACKGROUND", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, kBackdrop, -10);
  GameObject* screen = GameObject::Create("Craft_Script");
  // Kept off until the last line of this function, so Craft_Script does not wake with empty lists.
  // The buttons can already take the object as their target.
  screen->SetActive(false);
  auto* s = screen->AddComponent<Craft_Script>();

  FitLabel(MakeLangLabel(ui, "Title", kTextCraft, 30.0f, {kGridCentre.x, 282.0f}, palette::kGold, 3, 540.0f), 540.0f);
  GameObject* tabs = MakeUINode(ui, "TABS", {-565.0f, 0.0f});
  for (int t = 0; t < Craft_Script::kFamilies; ++t) {
    GameObject* tab = MakeFittedButton(tabs, "toinven_" + std::to_string(t), kTextTabs[t], 130.0f, 70.0f,
                                       {0.0f, 215.0f - 82.0f * static_cast<float>(t)}, screen, "toinven", t, 3, 20.0f)
                          ->gameObject();
    // The entry at t belongs to the button that sends t to toinven, so the lists must be filled in
    // tab order.
    s->Sprite_Tap.emplace_back(tab->GetComponent<UISprite>());
  }
  // No target and no method: the Button_ToScene added next does the leaving. ToBackBtn on the root
  // names the same scene, so change both together.
  GameObject* back =
      MakeFittedButton(tabs, "BTN_BACK", kTextBackToLobby, 130.0f, 64.0f, {0.0f, -285.0f}, nullptr, "", {}, 3, 18.0f)
          ->gameObject();
  back->AddComponent<Button_ToScene>()->NEXTSCENE = scene_names::kLobby;
  ui->AddComponent<ToBackBtn>()->BackScene = scene_names::kLobby;

  GameObject* grid = MakeUINode(ui, "GRID", kGridCentre);
  MakeSheet(grid, 540.0f, 560.0f, {}, -1, "Face", "popup_mid", palette::kPanel);
  // Division rounded up: 8 slots give (8 + 7) / 8 = 1 page, and 9 slots would give 2.
  const int pages = (kSlots + kCellsPerPage - 1) / kCellsPerPage;
  // The screen keeps one page list per family in separate fields. This table lets the loop below
  // reach them by tab number.
  std::vector<engine::Ref<GameObject>>* gridPages[Craft_Script::kFamilies] = {&s->INVEN_SKIN, &s->INVEN_SHIELD,
                                                                              &s->INVEN_HELMET, &s->INVEN_WING};
  for (int t = 0; t < Craft_Script::kFamilies; ++t) {
    GameObject* tab = MakeUINode(grid, "UI_INVEN_" + std::to_string(t));
    s->UI_INVEN.emplace_back(tab);
    for (int p = 0; p < pages; ++p) {
      GameObject* page = MakeUINode(tab, kGridName[t] + std::to_string(p));
      gridPages[t]->emplace_back(page);
      for (int c = 0; c < kCellsPerPage; ++c) {
        // Slots count from 1 across the pages: page 0 holds 1 to 8, and a second page would begin
        // at 9.
        const int slot = p * kCellsPerPage + c + 1;
        if (!Craft_Script::Recipe(t, slot)) continue;  // cells only for recipes that exist
        // Four cells to a row, by whole-number division. Cell 5 is column 1, row 1, so x = -195 +
        // 130 = -65 and y = 150 - 140 = 10. The place follows c, so a slot without a recipe leaves
        // a gap and the later cells do not move up.
        const Vector2 pos{-195.0f + 130.0f * static_cast<float>(c % 4), 150.0f - 140.0f * static_cast<float>(c / 4)};
        CraftCell(page, t, slot, pos, screen);
      }
    }
  }
  s->Label_rl = MakeTextLabel(grid, "Label_rl", "1/1", 24.0f, 120.0f, {0.0f, -228.0f}, Color::white, 4);
  s->btn_left = MakeButton(grid, "btn_left", 64.0f, 56.0f, {-120.0f, -228.0f}, screen, "toleft", {}, 4)->gameObject();
  s->btn_left->GetComponent<UISprite>()->spriteName = "arrow_left";
  s->btn_right = MakeButton(grid, "btn_right", 64.0f, 56.0f, {120.0f, -228.0f}, screen, "toright", {}, 4)->gameObject();
  s->btn_right->GetComponent<UISprite>()->spriteName = "arrow_right";

  GameObject* info = MakeUINode(ui, "RECIPE", kInfoCentre);
  MakeSheet(info, 570.0f, 560.0f, {}, -1, "Face", "popup_mid", palette::kPanel);
  s->Label_Name =
      FitLabel(MakeTextLabel(info, "Label_Name", "", 30.0f, 540.0f, {0.0f, 238.0f}, palette::kGold, 3), 540.0f);
  MakeSprite(info, "Item_Back", kUiAtlas, "glow_round", 200.0f, 200.0f, {0.0f, 120.0f}, {0.55f, 0.35f, 0.75f, 0.5f}, 2);
  s->Sprite_Item = MakeSprite(info, "Sprite_Item", kUiAtlas, "", 150.0f, 150.0f, {0.0f, 120.0f}, Color::white, 3);
  s->BTN_LOCK =
      MakeSprite(info, "BTN_LOCK", kUiAtlas, "lock", 48.0f, 48.0f, {-70.0f, 175.0f}, Color::white, 4)->gameObject();
  FitLabel(MakeLangLabel(info, "Caption_Materials", kTextMaterials, 22.0f, {0.0f, 20.0f}, palette::kSoft, 3, 500.0f),
           500.0f);
  for (int k = 0; k < 3; ++k) {
    // Rows at y = -25, -81 and -137. They are 50 high and 56 apart, and the last one ends at -162,
    // above the button's top edge at -177.
    GameObject* row =
        MakeUINode(info, "Material_" + std::to_string(k + 1), {0.0f, -25.0f - 56.0f * static_cast<float>(k)});
    Row(row, 500.0f, 50.0f);
    // The picture, number and count lists are filled once per row, so index k means the same
    // material in all three.
    s->Sprite_Material.emplace_back(
        MakeSprite(row, "Sprite_Material", kUiAtlas, "m0", 44.0f, 44.0f, {-215.0f, 0.0f}, Color::white, 3));
    s->Label_Material_No.emplace_back(
        MakeTextLabel(row, "Label_Material_No", "", 20.0f, 110.0f, {-120.0f, 0.0f}, palette::kSoft, 3));
    s->Label_Material_Numb.emplace_back(FitLabel(
        MakeTextLabel(row, "Label_Material_Numb", "", 22.0f, 260.0f, {110.0f, 0.0f}, Color::white, 3), 260.0f));
  }
  GameObject* craft =
      MakeFittedButton(info, "BTN_CRAFT", kTextCraft, 300.0f, 76.0f, {0.0f, -215.0f}, screen, "tocraft", {}, 3, 26.0f)
          ->gameObject();
  craft->GetComponent<UISprite>()->color = kVideo;
  s->BTN_CRAFT = craft;
  s->Sprite_CraftSp = craft->GetComponent<UISprite>();
  // Lies exactly over the craft button, with the same place and size, so only one of the two
  // should be active at a time. It is disabled and has no target: it only states that the item is
  // owned.
  GameObject* have =
      MakeFittedButton(info, "BTN_HAVE", kTextOwned, 300.0f, 76.0f, {0.0f, -215.0f}, nullptr, "", {}, 3, 26.0f)
          ->gameObject();
  have->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  have->GetComponent<UISprite>()->color = kDone;
  s->BTN_HAVE = have;

  PlaceTopBar(ui);
  // Must stay after the last field is wired, because Craft_Script wakes here.
  screen->SetActive(true);
}
