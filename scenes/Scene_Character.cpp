// The character screen "6_Character": the preview rig wearing the record's items, with the
// skin, shield, helmet and wing panels as its tabs (the same panels as the armour screen's),
// the top bar and the way back to the lobby.
#include <string>

#include "core/SceneNames.h"
#include "economy/Character_Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "lobby/Button_ToScene.h"
#include "lobby/ToBackBtn.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scene_Character_Panels.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace lobby_scene;

// One caption per tab, in tab order: skin, shield, helmet, wing. The index is also the family
// number used by the costume panels, so the order can't change on its own.
constexpr int kTextTabs[Character_Script::kTabs] = {2, 161, 162, 163};
using costume_scene::kGridCentre;
using costume_scene::kInfoCentre;

}  // namespace

void BuildScene_6_Character() {
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "BACKGROUND", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, kBackdrop, -10);
  GameObject* screen = GameObject::Create("Character_Script");
  // Kept off until the last line, when the tab sprites, halves and lists have been handed over.
  screen->SetActive(false);
  auto* s = screen->AddComponent<Character_Script>();
  // The effect box and the rig come before the tabs, because each panel stores pointers to them
  // while it is built.
  GameObject* efBox = costume_scene::PlaceTouchEffect(ui);
  GameObject* rig = costume_scene::PlacePreviewRig();

  s->Label_Upsiede = FitLabel(
      MakeTextLabel(ui, "Label_Upsiede", "", 30.0f, 540.0f, {kGridCentre.x, 282.0f}, palette::kGold, 3), 540.0f);
  GameObject* tabs = MakeUINode(ui, "TABS", {-565.0f, 0.0f});
  for (int t = 0; t < Character_Script::kTabs; ++t) {
    // All tabs call the same method, toinven, and t tells them apart. They go down in steps of 82:
    // y = 215, 133, 51 and -31.
    GameObject* tab = MakeFittedButton(tabs, "toinven_" + std::to_string(t), kTextTabs[t], 130.0f, 70.0f,
                                       {0.0f, 215.0f - 82.0f * static_cast<float>(t)}, screen, "toinven", t, 3, 20.0f)
                          ->gameObject();
    s->Sprite_Button_Left.emplace_back(tab->GetComponent<engine::UISprite>());
  }
  costume_scene::PlaceBackToLobby(tabs, ui);

  // PlaceTabHalves fills both arrays, and BuildCostumeTabs then reads them as parents for the
  // grids and panels, so the two calls can't be swapped.
  GameObject* grid[Character_Script::kTabs];
  GameObject* info[Character_Script::kTabs];
  costume_scene::PlaceTabHalves(ui, Character_Script::kTabs, grid, info, s->UI_Inven, s->UI_INFORALL);
  costume_scene::ListPages lists[costume_scene::kFamilies];
  costume_scene::BuildCostumeTabs(grid, info, screen, rig, efBox, lists);
  // Needs the lists that BuildCostumeTabs has just filled with page nodes, labels and arrows.
  costume_scene::TakeCostumeLists(*s, lists);

  PlaceTopBar(ui);
  screen->SetActive(true);
}
