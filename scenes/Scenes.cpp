/*
 * Ties scene names to the functions that build them. RegisterAllScenes walks one table and gives
 * SceneManager each name with the address of its builder; it calls no builder itself, so
 * registering creates no scene. It has to run before a scene is asked for by name, and it ends by
 * registering the feedback templates.
 */
#include "scenes/Scenes.h"

#include <string>
#include <utility>

#include "engine/core/SceneManager.h"
#include "core/SceneNames.h"
#include "scenes/templates_feedback.h"

void RegisterAllScenes() {
  using engine::SceneManager;
  using namespace scene_names;
  // kBattleNormal counts from 0 and the builders from 01, so index 0 goes with
  // BuildScene_7_Game_01 and index 14 with BuildScene_7_Game_15. A new scene needs its entry here
  // to be registered with the others.
  const std::pair<std::string_view, void (*)()> scenes[] = {
      {kMain, BuildScene_0_Main},
      {kConsent, BuildScene_GDPR_KORVALUNE},
      {kAd, BuildScene_1_AD},
      {kPromo, BuildScene_1_Promo},
      {kDataUpdate, BuildScene_2_DataUpdate},
      {kLobby, BuildScene_3_Lobby},
      {kShop, BuildScene_4_Shop},
      {kWeapon, BuildScene_5_Weapon},
      {kCharacter, BuildScene_6_Character},
      {kLoadingToGame, BuildScene_8_Loading_togame},
      {kLoadingToLobby, BuildScene_9_Loading_tolobby},
      {kMine, BuildScene_10_Mine},
      {kUpgrade, BuildScene_11_Upgrade},
      {kArmor, BuildScene_12_Armor},
      {kSkill, BuildScene_13_Skill},
      {kCraft, BuildScene_14_Craft},
      {kSelect, BuildScene_15_Select},
      {kBook, BuildScene_16_Book},
      {kPassive, BuildScene_17_Passive},
      {kLobbyOld, BuildScene_Lobby},
      {kBattleNormal[0], BuildScene_7_Game_01},
      {kBattleNormal[1], BuildScene_7_Game_02},
      {kBattleNormal[2], BuildScene_7_Game_03},
      {kBattleNormal[3], BuildScene_7_Game_04},
      {kBattleNormal[4], BuildScene_7_Game_05},
      {kBattleNormal[5], BuildScene_7_Game_06},
      {kBattleNormal[6], BuildScene_7_Game_07},
      {kBattleNormal[7], BuildScene_7_Game_08},
      {kBattleNormal[8], BuildScene_7_Game_09},
      {kBattleNormal[9], BuildScene_7_Game_10},
      {kBattleNormal[10], BuildScene_7_Game_11},
      {kBattleNormal[11], BuildScene_7_Game_12},
      {kBattleNormal[12], BuildScene_7_Game_13},
      {kBattleNormal[13], BuildScene_7_Game_14},
      {kBattleNormal[14], BuildScene_7_Game_15},
      {kBattleBossRaid, BuildScene_7_Game_BossRaid},
      {kBattleGolem, BuildScene_7_Game_Golem},
      {kBattleDeathKnight, BuildScene_7_Game_DeathKnight},
  };
  // The table holds views of the names, so each is copied into a std::string for the call.
  for (const auto& [name, build] : scenes) SceneManager::Register(std::string(name), build);
  RegisterFeedbackTemplates();
}
