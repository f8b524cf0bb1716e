#include "economy/Upgrade_Pages.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "engine/core/Debug.h"
#include "economy/Upgrade_Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_etc.h"


int Upgrade_Pages::PageOf(int value) const {
  if (Pages.empty()) return 0;
  const int page = std::clamp(value, 0, static_cast<int>(Pages.size()) - 1);
  if (page != value) engine::Debug::LogError("Upgrade_Pages: \"UPGRADE\" " + std::to_string(value) + " names no page; opening " + std::to_string(page));
  if (Pages[static_cast<std::size_t>(page)]) return page;
  for (std::size_t i = 0; i < Pages.size(); ++i)
    if (Pages[i]) return static_cast<int>(i);
  return 0;
}

void Upgrade_Pages::Awake() {
  State_Page = PageOf(engine::PlayerPrefs::GetInt(kPrefUpgrade, 0));
  ShowPage();
}

void Upgrade_Pages::ShowPage() {
  for (std::size_t i = 0; i < Pages.size(); ++i)
    if (engine::GameObject* p = Pages[i].get()) p->SetActive(static_cast<int>(i) == State_Page);
  for (std::size_t i = 0; i < Tabs.size(); ++i)
    upgrade_text::SetColour(Tabs[i], static_cast<int>(i) == State_Page ? upgrade_text::kTabOn : upgrade_text::kTabOff);
}

void Upgrade_Pages::totap(int page) {
  if (page < 0 || page >= static_cast<int>(Pages.size()) || !Pages[static_cast<std::size_t>(page)]) return;
  State_Page = page;
  ShowPage();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

void Upgrade_Pages::Update() {
  DataManager* dm = DataManager::Instance();
  engine::UILabel* label = Label_Now_Potion.get();
  if (!dm || !label) return;
  const int have = dm->gameData.PotionHave;
  const int cap = DataBaseScript::InstanceOrDefault().Get_Total_Potion_Max_End(dm->gameData);
  if (have == shownPotions_ && cap == shownCap_) return;
  shownPotions_ = have;
  shownCap_ = cap;
  if (const Database_etc* etc = Database_etc::instance()) label->SetText(etc->Get_String_Txt_Now_Need_Full_Potion(have, cap, true));
  else label->SetText(std::to_string(have) + " / " + std::to_string(cap));
}

const engine::MessageTable& Upgrade_Pages::Messages() const {
  static const engine::MessageTable t{{"totap", &Upgrade_Pages::totap}};
  return t;
}
