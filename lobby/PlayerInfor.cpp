/*
 * Refreshes the level panel each time it is enabled. The optional level check comes first so that
 * the texts and bar show the record as it stands afterwards; the message to the scene goes out
 * last, even without a DataManager.
 */
#include "lobby/PlayerInfor.h"

#include <string>

#include "core/DataManager.h"
#include "lobby/Lobby_Thornwhisk.h"

void PlayerInfor::OnEnable() { Save_Level(); }

void PlayerInfor::Save_Level() {
  if (SaveLv) Lobby_Thornwhisk::LevelCheck();
  if (DataManager* dm = DataManager::Instance()) {
    const GameData& d = dm->gameData;
    if (engine::UILabel* l = PlayerExp.get()) l->SetText(Lobby_Thornwhisk::ExpText(d));
    if (engine::UIProgressBar* b = ExpBar.get()) b->SetValue(Lobby_Thornwhisk::ExpShare(d));
    if (engine::UILabel* l = PlayerLv.get()) l->SetText("Lv." + std::to_string(d.playerLevel));
  }
  Lobby_Thornwhisk::SendToScene(Lobby_Thornwhisk::kCheck_Data_Season_Version);
}
