// Scenes whose contents come later. The start-up chain runs through the first three.
#include "core/DataUpdata_Script.h"
#include "engine/core/GameObject.h"
#include "scenes/LobbyServices.h"
#include "scenes/ScenePlaceholder.h"
#include "core/SceneNames.h"
#include "scenes/Scenes.h"

using namespace scene_names;

void BuildScene_GDPR_KORVALUNE() { BuildPlaceholder(kConsent, kAd); }
void BuildScene_1_AD() { BuildPlaceholder(kAd, kDataUpdate); }
void BuildScene_2_DataUpdate() {
  BuildPlaceholder(kDataUpdate);
  auto* fix = engine::GameObject::Create("DataUpdata_Script")->AddComponent<DataUpdata_Script>();
  fix->Time_Next = 1;
  fix->NextScene = kLobby;
}

void BuildScene_4_Shop() {
  PlaceTopBar(BuildPlaceholder(kShop));
}
void BuildScene_5_Weapon() {
  PlaceTopBar(BuildPlaceholder(kWeapon));
}
void BuildScene_6_Character() { BuildPlaceholder(kCharacter); }
// "10_Mine" is built in Scene_Mine.cpp.
void BuildScene_11_Upgrade() {
  PlaceTopBar(BuildPlaceholder(kUpgrade));
}
void BuildScene_12_Armor() { BuildPlaceholder(kArmor); }
void BuildScene_13_Skill() { BuildPlaceholder(kSkill); }
void BuildScene_14_Craft() { BuildPlaceholder(kCraft); }
// "15_Select" is built in Scene_Select.cpp.
void BuildScene_16_Book() { BuildPlaceholder(kBook); }
void BuildScene_17_Passive() { BuildPlaceholder(kPassive); }
void BuildScene_Lobby() { BuildPlaceholder(kLobbyOld); }

// The battle scenes are built in Scene_Battle.cpp.
