/*
 * Shows one page of the ability screen at a time with its tab coloured, and fills the summary
 * labels from the rules' totals. Awake publishes the instance, opens page 4 and draws the summary;
 * later, totap changes the page by message. SetUI_Datas has to be called again after the record
 * changes, since nothing here watches it. ShowPage reads only State_Upgrade, so that is set before
 * each call.
 */
#include "economy/Upgrade_Passive.h"

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "economy/Upgrade_Text.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"


void Upgrade_Passive::Awake() {
  instance = this;
  State_Upgrade = 4;
  ShowPage();
  SetUI_Datas();
}

void Upgrade_Passive::OnDestroy() {
  // Another panel may have taken over the instance in its own Awake, so only the current holder
  // clears it.
  if (instance.get() == this) instance = nullptr;
}

void Upgrade_Passive::ShowPage() {
  for (std::size_t i = 0; i < INVEN_Upgrade.size(); ++i)
    if (engine::GameObject* page = INVEN_Upgrade[i].get()) page->SetActive(static_cast<int>(i) == State_Upgrade);
  for (std::size_t i = 0; i < Sprite_Tap_Upgrade.size(); ++i)
    upgrade_text::SetColour(Sprite_Tap_Upgrade[i], static_cast<int>(i) == State_Upgrade ? upgrade_text::kTabOn : upgrade_text::kTabOff);
}

void Upgrade_Passive::totap(int page) {
  // The page list alone sets the range; a page outside it leaves the current page showing and
  // plays no click.
  if (page < 0 || page >= static_cast<int>(INVEN_Upgrade.size())) {
    engine::Debug::LogError("Upgrade_Passive: no page " + std::to_string(page));
    return;
  }
  State_Upgrade = page;
  ShowPage();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

std::string Upgrade_Passive::BonusText(int percent, int plus) {
  // 15 and 20 give "+15% + 20"; 15 and 0 give "+15%". A negative flat part is left out too.
  if (plus > 0) return "+" + std::to_string(percent) + "% + " + std::to_string(plus);
  return "+" + std::to_string(percent) + "%";
}

void Upgrade_Passive::SetUI_Datas() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  Damup_Per = db.Get_Total_Damup_Per(d);
  Damup_Plus = db.Get_Total_Damup_Plus(d);
  Hpup_Per = db.Get_Total_Hpup_Per(d);
  Hpup_Plus = db.Get_Total_Hpup_Plus(d);
  Defup_Per = db.Get_Total_Defup_Per(d);
  Defup_Plus = db.Get_Total_Defup(d);
  Cri_Per = db.Get_Total_Cri_Per(d);
  Cri_Dam = db.Get_Total_Cri_Dam(d);
  engine::SetText(Label_Power, upgrade_text::Number(db.Get_Total_Power(d)));
  engine::SetText(Label_Damup, BonusText(Damup_Per, Damup_Plus));
  engine::SetText(Label_Hpup, BonusText(Hpup_Per, Hpup_Plus));
  engine::SetText(Label_Defup, BonusText(Defup_Per, Defup_Plus));
  engine::SetText(Label_Cri_Per, "+" + upgrade_text::FloatText(Cri_Per) + "%");
  engine::SetText(Label_Cri_Dam, "+" + upgrade_text::FloatText(Cri_Dam) + "%");
  // Index 32 needs at least 33 entries; a shorter list shows 0.
  engine::SetText(Label_m32, upgrade_text::Number(d.material.size() > 32 ? d.material[32] : 0));
  engine::SetText(Label_Pcoin, upgrade_text::Number(d.b_coin));
}

const engine::MessageTable& Upgrade_Passive::Messages() const {
  static const engine::MessageTable t{{"totap", &Upgrade_Passive::totap},
                                      {"SetUI_Datas", &Upgrade_Passive::SetUI_Datas}};
  return t;
}
