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

void BuildScene_3_Lobby() {
  PlaceTopBar(BuildPlaceholder(kLobby));
  PlaceCountdowns();
}
void BuildScene_4_Shop() {
  PlaceTopBar(BuildPlaceholder(kShop));
  PlaceCountdowns();
}
void BuildScene_5_Weapon() {
  PlaceTopBar(BuildPlaceholder(kWeapon));
  PlaceCountdowns();
}
void BuildScene_6_Character() { BuildPlaceholder(kCharacter); }
void BuildScene_10_Mine() { BuildPlaceholder(kMine); }
void BuildScene_11_Upgrade() {
  PlaceTopBar(BuildPlaceholder(kUpgrade));
  PlaceCountdowns();
}
void BuildScene_12_Armor() { BuildPlaceholder(kArmor); }
void BuildScene_13_Skill() { BuildPlaceholder(kSkill); }
void BuildScene_14_Craft() { BuildPlaceholder(kCraft); }
void BuildScene_15_Select() {
  PlaceTopBar(BuildPlaceholder(kSelect));
  PlaceCountdowns();
}
void BuildScene_16_Book() { BuildPlaceholder(kBook); }
void BuildScene_17_Passive() { BuildPlaceholder(kPassive); }
void BuildScene_Lobby() { BuildPlaceholder(kLobbyOld); }

void BuildScene_7_Game_01() { BuildPlaceholder(kBattleNormal[0]); }
void BuildScene_7_Game_02() { BuildPlaceholder(kBattleNormal[1]); }
void BuildScene_7_Game_03() { BuildPlaceholder(kBattleNormal[2]); }
void BuildScene_7_Game_04() { BuildPlaceholder(kBattleNormal[3]); }
void BuildScene_7_Game_05() { BuildPlaceholder(kBattleNormal[4]); }
void BuildScene_7_Game_06() { BuildPlaceholder(kBattleNormal[5]); }
void BuildScene_7_Game_07() { BuildPlaceholder(kBattleNormal[6]); }
void BuildScene_7_Game_08() { BuildPlaceholder(kBattleNormal[7]); }
void BuildScene_7_Game_09() { BuildPlaceholder(kBattleNormal[8]); }
void BuildScene_7_Game_10() { BuildPlaceholder(kBattleNormal[9]); }
void BuildScene_7_Game_11() { BuildPlaceholder(kBattleNormal[10]); }
void BuildScene_7_Game_12() { BuildPlaceholder(kBattleNormal[11]); }
void BuildScene_7_Game_13() { BuildPlaceholder(kBattleNormal[12]); }
void BuildScene_7_Game_14() { BuildPlaceholder(kBattleNormal[13]); }
void BuildScene_7_Game_15() { BuildPlaceholder(kBattleNormal[14]); }
void BuildScene_7_Game_BossRaid() { BuildPlaceholder(kBattleBossRaid); }
void BuildScene_7_Game_Golem() { BuildPlaceholder(kBattleGolem); }
void BuildScene_7_Game_DeathKnight() { BuildPlaceholder(kBattleDeathKnight); }
