/*
 * Writes the player's level into its label once at Start, or "Lv.0" without a DataManager.
 */
#include "lobby/Player_Lv_Ingame_Label.h"

#include <string>

#include "core/DataManager.h"

void Player_Lv_Ingame_Label::Start() {
  DataManager* dm = DataManager::Instance();
  if (engine::UILabel* l = Label_PlayerLv.get()) l->SetText("Lv." + std::to_string(dm ? dm->gameData.playerLevel : 0));
}
