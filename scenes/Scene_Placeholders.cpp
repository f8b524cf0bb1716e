// Scenes whose contents come later. The start-up chain runs through the first three.
#include "core/DataUpdata_Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/Button_ToScene.h"
#include "lobby/ToBackBtn.h"
#include "scenes/LobbyServices.h"
#include "scenes/ScenePlaceholder.h"
#include "core/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

using namespace scene_names;

namespace {

// A lobby-side stand-in: its name, and a way back to the lobby by button or back key.
engine::GameObject* StandIn(std::string_view scene) {
  engine::GameObject* ui = BuildPlaceholder(scene);
  constexpr int kTextBackToLobby = 1320;
  engine::UIButton* back = MakeCaptionButton(ui, "BTN_BACK", kTextBackToLobby, 260.0f, 70.0f, {0.0f, -120.0f},
                                             nullptr, {}, {}, 3);
  back->onClick.clear();
  back->gameObject()->AddComponent<Button_ToScene>()->NEXTSCENE = kLobby;
  ui->AddComponent<ToBackBtn>()->BackScene = kLobby;
  return ui;
}

}  // namespace

// "GDPR_KORVALUNE" is built in Scene_Consent.cpp.
// "1_AD" and "1_Promo" are built in Scene_Splash_Sheet.cpp and Scene_Splash_Promo.cpp.
void BuildScene_2_DataUpdate() {
  BuildPlaceholder(kDataUpdate);
  auto* fix = engine::GameObject::Create("DataUpdata_Script")->AddComponent<DataUpdata_Script>();
  fix->Time_Next = 1;
  fix->NextScene = kLobby;
}

// "4_Shop" is built in Scene_Shop.cpp.
// "5_Weapon" is built in Scene_Weapon.cpp.
// "6_Character" is built in Scene_Character.cpp.
// "10_Mine" is built in Scene_Mine.cpp.
// "11_Upgrade" is built in Scene_Upgrade.cpp.
// "12_Armor" is built in Scene_Armor.cpp.
// "13_Skill" is built in Scene_Skill.cpp.
// "14_Craft" is built in Scene_Craft.cpp.
// "15_Select" is built in Scene_Select.cpp.
// "16_Book" is built in Scene_Book.cpp.
// "17_Passive" is built in Scene_Passive.cpp.
void BuildScene_Lobby() { StandIn(kLobbyOld); }

// The battle scenes are built in Scene_Battle.cpp.
