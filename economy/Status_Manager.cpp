#include "economy/Status_Manager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "economy/Upgrade_Lobby.h"
#include "economy/Upgrade_Text.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

namespace {

void Shown(const engine::Ref<engine::GameObject>& r, bool on) {
  if (engine::GameObject* g = r.get(); g && g->activeSelf() != on) g->SetActive(on);
}

bool LockOpen() {
  const State_Main* s = State_Main::instance.get();
  return !s || s->UI_ACTIVE;
}

void Refuse(int text) {
  if (EffectManager* fx = EffectManager::instance.get()) {
    fx->AudioPlay(2);
    if (text > 0) fx->SystemMessage(upgrade_text::Text(text), 2);
  }
}

}  // namespace

void Status_Manager::Awake() { instance = this; }

void Status_Manager::Start() { SetUI_Invens(); }

void Status_Manager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Status_Manager::SetUI_Invens() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  for (const auto& row : Invens_Stats)
    if (Btn_Upgrade_Stat* r = row.get()) r->SetUI();
  const int total = DataBaseScript::InstanceOrDefault().Get_Total_Sp(dm->gameData);
  engine::SetText(Label_Total_Sp, "Total : " + std::to_string(total));
  const bool noneSpent = total == dm->gameData.Now_Sp;
  Shown(Btn_On_Reset_Sp, !noneSpent);
  Shown(Btn_Locked_Reset_Sp, noneSpent);
}

void Status_Manager::toupgrade_stat(int slot) {
  if (!LockOpen()) return;
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  if (slot < 0 || static_cast<std::size_t>(slot) >= d.Status_Player.size()) {
    engine::Debug::LogError("Status_Manager: no stat slot " + std::to_string(slot));
    Refuse(0);
    return;
  }
  int& level = d.Status_Player[static_cast<std::size_t>(slot)];
  const std::vector<int> data = DataBaseScript::InstanceOrDefault().GetData_Status_Data(slot, level);
  if (level >= (data.empty() ? 0 : data[0])) {
    Refuse(upgrade_text::kTextAtMax);
    return;
  }
  if (d.Now_Sp < 1) {
    Refuse(upgrade_text::kTextNotEnough);
    return;
  }
  upgrade_lobby::Minus_Sp(1);
  level = std::max(0, level) + 1;
  upgrade_lobby::Savedata_Lobby();
  upgrade_lobby::PlayEffect(upgrade_lobby::kMake_Status_Lvup, slot);
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Upgrade(0);
}

void Status_Manager::toreset_stat() {
  if (!LockOpen()) return;
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  const bool anySpent = std::any_of(d.Status_Player.begin(), d.Status_Player.end(), [](int v) { return v != 0; });
  const int total = DataBaseScript::InstanceOrDefault().Get_Total_Sp(d);
  if (!anySpent && d.Now_Sp == total) {
    Refuse(0);  // nothing to give back
    return;
  }
  std::fill(d.Status_Player.begin(), d.Status_Player.end(), 0);
  upgrade_lobby::Set_Sp(total);
  upgrade_lobby::Savedata_Lobby();
  upgrade_lobby::PlayEffect(upgrade_lobby::kMake_Status_Reset);
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Success(0);
}

const engine::MessageTable& Status_Manager::Messages() const {
  static const engine::MessageTable t{{"toupgrade_stat", &Status_Manager::toupgrade_stat},
                                      {"toreset_stat", &Status_Manager::toreset_stat},
                                      {"SetUI_Invens", &Status_Manager::SetUI_Invens}};
  return t;
}
