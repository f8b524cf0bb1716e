/*
 * At start, sends the three saved equipment indices to the rig's holders as messages, one slot at
 * a time. A slot out of range or an empty holder is logged and skipped, so the remaining pieces
 * are still handed over.
 */
#include "battle/Custume_Set_Player.h"

#include <string>

#include "battle/Set_Custume.h"
#include "core/GameData.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

void Custume_Set_Player::Start() {
  const GameData& d = DataBaseScript::Record();
  Set_Custume_Object(0, d.Equiped_Shield);
  Set_Custume_Object(1, d.Equiped_Helmet);
  Set_Custume_Object(2, d.Equiped_Wing);
}

void Custume_Set_Player::Set_Custume_Object(int slot, int index) {
  if (slot < 0 || slot >= static_cast<int>(Ob_SkinOb.size())) {
    engine::Debug::Log("Custume_Set_Player: costume slot " + std::to_string(slot) + " out of range, skipped");
    return;
  }
  engine::GameObject* holder = Ob_SkinOb[slot].get();
  if (!holder) {
    engine::Debug::LogError("Custume_Set_Player: costume holder " + std::to_string(slot) + " missing");
    return;
  }
  // Some component on the holder has to answer this message.
  holder->SendMessage(Set_Custume::kMsgSetCust, index, engine::SendOptions::RequireReceiver);
}
