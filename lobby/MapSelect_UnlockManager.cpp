/*
 * Compares the player's level with the thresholds in Unlock_Lv_Manager and shows the result as
 * open or locked buttons and as red dots. Start copies the level into now_Lv and both checks read
 * that copy, so a level gained later has no effect here until now_Lv is set again. Check_Red_Icon
 * can also be called by name, and then reads the dungeon record afresh.
 */
#include "lobby/MapSelect_UnlockManager.h"

#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "engine/core/GameObject.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "rules/DataBaseScript.h"

namespace {

// A button or label that is not assigned is skipped. The level text is written even for an open
// button.
void Lock(const engine::Ref<engine::UIButton>& collider, const engine::Ref<engine::GameObject>& image,
          const engine::Ref<engine::UILabel>& label, int level, bool open) {
  if (engine::UILabel* l = label.get()) l->SetText("Lv." + std::to_string(level));
  engine::SetActive(image, !open);
  if (engine::UIButton* b = collider.get()) b->SetIsEnabled(open);
}

}  // namespace

void MapSelect_UnlockManager::Start() {
  now_Lv = DataBaseScript::Record().playerLevel;
  Check_Btn_Unlock();
  Check_Red_Icon();
}

void MapSelect_UnlockManager::Check_Btn_Unlock() {
  const Unlock_Lv_Manager& lv = Unlock_Lv_Manager::InstanceOrDefault();
  const int v = now_Lv;
  // The special dungeon uses the boss raid's threshold, so the two open together. Reaching the
  // exact level is enough.
  Lock(BTN_BOT_COLLIDER_SPDUNGEON, BTN_BOT_LOCKIMG_SPDUNGEON, Label_Lock_Lv_SPDUNGEON, lv.LV_M1_BOSSRAID,
       v >= lv.LV_M1_BOSSRAID);
  Lock(BTN_BOT_COLLIDER_BR, BTN_BOT_LOCKIMG_BR, Label_Lock_Lv_BR, lv.LV_M1_BOSSRAID, v >= lv.LV_M1_BOSSRAID);
  Lock(BTN_BOT_COLLIDER_M2_GOLEM, BTN_BOT_LOCKIMG_M2_GOLEM, Label_Lock_Lv_M2_GOLEM, lv.LV_M2_GOLEM,
       v >= lv.LV_M2_GOLEM);
  Lock(BTN_BOT_COLLIDER_M3, BTN_BOT_LOCKIMG_M3, Label_Lock_Lv_M3, lv.LV_M3_DEATHKNIGHT, v >= lv.LV_M3_DEATHKNIGHT);
}

void MapSelect_UnlockManager::Check_Red_Icon() {
  const Unlock_Lv_Manager& lv = Unlock_Lv_Manager::InstanceOrDefault();
  const DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance();
  const GameData& d = DataBaseScript::Record();
  // Without a dungeon manager this is false for each mode, so the dots stay dark whatever the
  // level.
  auto can = [&](int mode) { return dungeon && dungeon->Can_Go_Dungeon(d, mode); };
  Bool_RI_BR = now_Lv >= lv.LV_M1_BOSSRAID && can(1);
  Bool_RI_M2_GOLEM = now_Lv >= lv.LV_M2_GOLEM && can(2);
  Bool_RI_M3 = now_Lv >= lv.LV_M3_DEATHKNIGHT && can(3);
  Bool_RI_World = Bool_RI_BR || Bool_RI_M2_GOLEM || Bool_RI_M3;
  engine::SetActive(RedIcon_World, Bool_RI_World);
  engine::SetActive(RedIcon_BR, Bool_RI_BR);
  engine::SetActive(RedIcon_M2_GOLEM, Bool_RI_M2_GOLEM);
  engine::SetActive(RedIcon_M3, Bool_RI_M3);
}

const engine::MessageTable& MapSelect_UnlockManager::Messages() const {
  static const engine::MessageTable t{{kMsgCheck_Red_Icon, &MapSelect_UnlockManager::Check_Red_Icon}};
  return t;
}
