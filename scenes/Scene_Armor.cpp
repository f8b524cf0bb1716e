// The armour screen "12_Armor": the eight armour pieces levelled with gold and the player's
// totals on tab 0, the skin, shield, helmet and wing panels with the preview on tabs 1 to 4,
// the way to the craft screen, the top bar and the way back to the lobby.
#include <string>

#include "core/SceneNames.h"
#include "economy/Armor_Script.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/Button_ToScene.h"
#include "lobby/ToBackBtn.h"
#include "lobby/UI_MOVE.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scene_Character_Panels.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace lobby_scene;

// One caption id per tab, indexed by tab number. With a larger kTabs the missing entries would
// silently become 0, so add an id here with each new tab.
constexpr int kTextTabs[Armor_Script::kTabs] = {92, 2, 161, 162, 163};
constexpr int kTextCraft = 19, kTextUpgrade = 3, kTextMax = 1336, kTextHp = 1347,
              kTextDefence = 1348, kTextMoveSpeed = 1351, kTextMagic = 1416, kTextBlock = 1352, kTextEvasion = 1353,
              kTextCriChance = 1349, kTextCriDamage = 1350, kTextTotals = 1704;
using costume_scene::kGridCentre;
using costume_scene::kInfoCentre;

// A caption on the left and its value on the right; returns the value label.
UILabel* StatLine(GameObject* parent, std::string_view name, int textId, Vector2 pos, float width) {
  // The two labels share the width without overlapping: the caption spans -0.5 to 0.08 of it and
  // the value 0.08 to 0.5. At width 250 that is a 145 wide caption centred on -52.5 and a 105 wide
  // value centred on 72.5. Change the offsets and widths together.
  GameObject* line = MakeUINode(parent, std::string(name) + "_Line", pos);
  FitLabel(MakeLangLabel(line, "Caption", textId, 20.0f, {-width * 0.21f, 0.0f}, palette::kSoft, 3, width * 0.58f),
           width * 0.58f);
  return FitLabel(MakeTextLabel(line, name, "", 20.0f, width * 0.42f, {width * 0.29f, 0.0f}, Color::white, 3),
                  width * 0.42f);
}

// An effect that flares over a piece when it is upgraded: shown and faded out once.
GameObject* UpgradeFlare(GameObject* cell) {
  UISprite* glow =
      MakeSprite(cell, "EF_UPGRADE_ALL", kUiAtlas, "glow_round", 150.0f, 150.0f, {}, {1.0f, 0.85f, 0.4f, 1.0f}, 8);
  GameObject* go = glow->gameObject();
  // Fade and growth share one duration, so the glow is fully transparent just as it reaches full
  // size. It grows from 90 to 195 units across (150 times 0.6 and 1.3).
  auto* fade = go->AddComponent<engine::TweenAlpha>();
  fade->from = 1.0f;
  fade->to = 0.0f;
  fade->duration = 0.6f;
  auto* grow = go->AddComponent<engine::TweenScale>();
  grow->from = {0.6f, 0.6f, 1.0f};
  grow->to = {1.3f, 1.3f, 1.0f};
  grow->duration = 0.6f;
  // Left inactive, so no flare shows while the screen opens; it appears when its object is
  // activated.
  go->SetActive(false);
  return go;
}

// Fills both halves of tab 0 and stores every widget that changes later in s. The lists in s are
// filled by appending, so this must run once per screen, and an entry's position is its piece or
// stat number.
void BuildArmourTab(GameObject* grid, GameObject* info, Armor_Script* s, GameObject* screen) {
  for (int i = 0; i < Armor_Script::kPieces; ++i) {
    // Four columns, 130 units apart both ways, filled row by row. Piece 5 is column 1, row 1, at x
    // -65 and y 45. The cells are 118 wide, which leaves gaps of 12.
    const Vector2 pos{-195.0f + 130.0f * static_cast<float>(i % 4), 175.0f - 130.0f * static_cast<float>(i / 4)};
    // All cells send the same message to screen; the argument i tells the pieces apart.
    GameObject* cell =
        MakeButton(grid, "SelectArmor_" + std::to_string(i), 118.0f, 118.0f, pos, screen, "SelectArmor", i, 3)
            ->gameObject();
    cell->GetComponent<UISprite>()->spriteName = "frame_item";
    cell->GetComponent<UISprite>()->color = {0.2f, 0.22f, 0.3f, 1.0f};
    s->Sprite_Armor_Inven.emplace_back(MakeSprite(cell, "Sprite_Armor_Inven", kUiAtlas, Armor_Script::ArmorSprite(i),
                                                  88.0f, 88.0f, {}, Color::white, 4));
    s->Label_ItemPlus_inven.emplace_back(
        MakeTextLabel(cell, "Label_ItemPlus_inven", "", 22.0f, 70.0f, {26.0f, -40.0f}, Color::white, 6));
    // At 132 units and depth 2 this frame sits behind the 118 unit cell at depth 3, so it shows as
    // a gold rim of 7 units on each side.
    s->Sprite_Inven.emplace_back(
        MakeSprite(cell, "Sprite_Inven", kUiAtlas, "frame_item", 132.0f, 132.0f, {}, palette::kGold, 2)->gameObject());
    s->EF_UPGRADE_ALL.emplace_back(UpgradeFlare(cell));
    GameObject* row = MakeUINode(cell, "UI_MOVE_UPGRADE_ABILITY");
    // The row stays inactive while its components are added, so UI_MOVE has its clip and its
    // Bool_Active_OnEnable setting before the row is first enabled.
    row->SetActive(false);
    auto* clip = row->AddComponent<engine::Animation>();
    engine::AnimationClip rise{"Upgrade_Rise", 0.5f, false};
    clip->AddClip(rise);
    auto* move = row->AddComponent<UI_MOVE>();
    move->Animation_Move = rise;
    move->Bool_Active_OnEnable = false;
    row->SetActive(true);
    s->UI_MOVE_UPGRADE_ABILITY.emplace_back(row);
  }
  FitLabel(MakeLangLabel(grid, "Caption_Totals", kTextTotals, 24.0f, {0.0f, -60.0f}, palette::kGold, 3, 500.0f),
           500.0f);
  // The order here decides which caption stands beside Label_EndAbility[k], so it must match the
  // order in which Armor_Script writes the totals.
  static const int kTotals[8] = {kTextHp,    kTextDefence, kTextMoveSpeed, kTextMagic,
                                 kTextBlock, kTextEvasion, kTextCriChance, kTextCriDamage};
  for (int k = 0; k < 8; ++k) {
    const Vector2 pos{k % 2 == 0 ? -130.0f : 130.0f, -100.0f - 42.0f * static_cast<float>(k / 2)};
    s->Label_EndAbility.emplace_back(StatLine(grid, "Label_EndAbility_" + std::to_string(k), kTotals[k], pos, 250.0f));
  }

  s->Label_ItemName =
      FitLabel(MakeTextLabel(info, "Label_ItemName", "", 30.0f, 540.0f, {0.0f, 238.0f}, palette::kGold, 3), 540.0f);
  MakeSprite(info, "Icon_Back", kUiAtlas, "glow_round", 210.0f, 210.0f, {-150.0f, 95.0f}, {0.5f, 0.6f, 1.0f, 0.35f}, 2);
  s->Sprite_Armor_1 =
      MakeSprite(info, "Sprite_Armor_1", kUiAtlas, "AC_2", 160.0f, 160.0f, {-150.0f, 95.0f}, Color::white, 3);
  s->Label_Itemplus = MakeTextLabel(info, "Label_Itemplus", "", 32.0f, 150.0f, {-150.0f, -10.0f}, Color::white, 3);
  // The same first four stats as in kTotals, here for the selected piece; the order again has to
  // match the values written to Label_ItemAbility.
  static const int kLines[4] = {kTextHp, kTextDefence, kTextMoveSpeed, kTextMagic};
  for (int k = 0; k < 4; ++k)
    s->Label_ItemAbility.emplace_back(StatLine(info, "Label_ItemAbility_" + std::to_string(k), kLines[k],
                                               {130.0f, 160.0f - 48.0f * static_cast<float>(k)}, 280.0f));
  GameObject* up = MakeFittedButton(info, "Btn_Upgrade", kTextUpgrade, 320.0f, 84.0f, {0.0f, -180.0f}, screen,
                                    "toupgrade", {}, 3, 24.0f)
                       ->gameObject();
  // Moves the caption up and to the right, clear of the piece icon on the left and the gold price
  // below. The child is found by name, and without a "Label" child the caption simply keeps its
  // place.
  if (engine::Transform* caption = up->transform().Find("Label")) caption->localPosition = {30.0f, 16.0f, 0.0f};
  s->Btn_Upgrade = up;
  s->Sprite_Btn_Upgrade_Armor = up->GetComponent<UISprite>();
  s->Sprite_Armor_2 =
      MakeSprite(up, "Sprite_Armor_2", kUiAtlas, "AC_2", 60.0f, 60.0f, {-120.0f, 0.0f}, Color::white, 5);
  MakeSprite(up, "Icon_Gold", kUiAtlas, "gold", 28.0f, 28.0f, {-20.0f, -18.0f}, Color::white, 5);
  s->Label_UpgradePrice =
      MakeTextLabel(up, "Label_UpgradePrice", "", 22.0f, 150.0f, {60.0f, -18.0f}, palette::kGold, 5);
  // Has the same place and size as Btn_Upgrade, so the two cover each other if both are active. It
  // has no target and no message, and it is disabled as well.
  GameObject* max =
      MakeFittedButton(info, "Btn_Upgrade_Max", kTextMax, 320.0f, 84.0f, {0.0f, -180.0f}, nullptr, "", {}, 3, 28.0f)
          ->gameObject();
  max->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  max->GetComponent<UISprite>()->color = palette::kDisabled;
  s->Btn_Upgrade_Max = max;
}

}  // namespace

// Builds the screen around an inactive Armor_Script object: the widgets are created and stored in
// it first, and it is activated at the end. The buttons need the screen object as their target,
// which is why it exists before them.
void BuildScene_12_Armor() {
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "BACKGROUND", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, kBackdrop, -10);
  GameObject* screen = GameObject::Create("Armor_Script");
  // Inactive until all its pointers and lists are filled.
  screen->SetActive(false);
  auto* s = screen->AddComponent<Armor_Script>();
  s->CraftScene = scene_names::kCraft;
  // One touch effect object serves both Armor_Script and the costume tabs.
  GameObject* efBox = costume_scene::PlaceTouchEffect(ui);
  s->EF_Box = efBox;
  GameObject* rig = costume_scene::PlacePreviewRig();

  s->Label_Upsiede = FitLabel(
      MakeTextLabel(ui, "Label_Upsiede", "", 30.0f, 540.0f, {kGridCentre.x, 282.0f}, palette::kGold, 3), 540.0f);
  GameObject* tabs = MakeUINode(ui, "TABS", {-565.0f, 0.0f});
  for (int t = 0; t < Armor_Script::kTabs; ++t) {
    // The tabs run downwards in steps of 82, from y 215 for tab 0 to -113 for tab 4, which leaves
    // room for the craft button at -205. The argument t tells toinven which tab was pressed.
    GameObject* tab = MakeFittedButton(tabs, "toinven_" + std::to_string(t), kTextTabs[t], 130.0f, 70.0f,
                                       {0.0f, 215.0f - 82.0f * static_cast<float>(t)}, screen, "toinven", t, 3, 20.0f)
                          ->gameObject();
    // Appended in tab order, so the index is the tab number.
    s->Sprite_Button_Left.emplace_back(tab->GetComponent<UISprite>());
  }
  MakeFittedButton(tabs, "tocraft_scene", kTextCraft, 130.0f, 64.0f, {0.0f, -205.0f}, screen, "tocraft_scene", {}, 3,
                   20.0f)
      ->gameObject()
      ->GetComponent<UISprite>()
      ->color = kVideo;
  costume_scene::PlaceBackToLobby(tabs, ui);

  GameObject* grid[Armor_Script::kTabs];
  GameObject* info[Armor_Script::kTabs];
  // Fills grid and info with one node per tab and passes the two lists in s along. It has to come
  // before the tab builders, since both arrays are uninitialised until then.
  costume_scene::PlaceTabHalves(ui, Armor_Script::kTabs, grid, info, s->UI_Inven, s->UI_INFORALL);
  BuildArmourTab(grid[0], info[0], s, screen);
  costume_scene::ListPages lists[costume_scene::kFamilies];
  // The + 1 skips the armour tab, so index 0 for the costume builder is tab 1. The builder puts
  // its widgets in lists, which the next call hands to s.
  costume_scene::BuildCostumeTabs(grid + 1, info + 1, screen, rig, efBox, lists);
  costume_scene::TakeCostumeLists(*s, lists);

  PlaceTopBar(ui);
  // Must stay last: activated earlier, Armor_Script could start with null pointers and empty
  // lists.
  screen->SetActive(true);
}
