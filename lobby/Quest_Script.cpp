/*
 * Pays out quests and keeps the panel's rows and red dots in step with the record. A claim passes
 * its checks, sets the quest's taken flag, adds the reward and ends in SaveAndRedraw. The helpers
 * go through the Lobby_Thornwhisk panel when there is one and otherwise change the record
 * directly, so claims work in both cases. Gift claims can be called by name through Messages;
 * daily claims are not in that table.
 */
#include "lobby/Quest_Script.h"

#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/Main_Vip.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/core/Numeric.h"
#include "lobby/Btn_Quest_Daily.h"
#include "lobby/Btn_Quest_Gift.h"
#include "core/IAds.h"
#include "lobby/Lobby_Thornwhisk.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr int kMaterialGift3 = 74;
constexpr int kMaterialGift4 = 75;

// With no State_Main there is no lock to respect, so this is true.
bool UiActive() {
  State_Main* s = State_Main::instance.get();
  return !s || s->UI_ACTIVE;
}

// Saves and redraws through the player panel, or saves alone when the lobby has none.
void SaveAndRedraw() {
  if (Lobby_Thornwhisk* p = Lobby_Thornwhisk::instance.get()) {
    p->Savedata_Lobby();
  } else if (DataManager* dm = DataManager::Instance()) {
    dm->SaveData();
    if (Quest_Script* q = Quest_Script::instance.get()) {
      q->SetUI_Invens();
      q->Check_Red_Icon();
    }
  }
}

// The path without a panel changes the record only in memory, so the caller must follow with
// SaveAndRedraw.
void AddGem(int amount) {
  if (Lobby_Thornwhisk* p = Lobby_Thornwhisk::instance.get()) {
    p->Plus_Gem(amount, true);
  } else if (DataManager* dm = DataManager::Instance()) {
    dm->gameData.gem += amount;
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Gem("+" + std::to_string(amount));
  }
}

void AddMaterial(int index, int amount) {
  if (Lobby_Thornwhisk* p = Lobby_Thornwhisk::instance.get()) {
    p->Plus_Material(index, amount, true);
  } else if (DataManager* dm = DataManager::Instance()) {
    // An index outside the material list adds nothing.
    if (numeric::InRange(dm->gameData.material, index, "material")) dm->gameData.material[static_cast<std::size_t>(index)] += amount;
  }
}

}  // namespace

void Quest_Script::Awake() { instance = this; }

void Quest_Script::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Quest_Script::Start() { Check_Red_Icon(); }

// The range test must come before the flag is indexed. A true result also means that DataManager
// exists and the quest number is valid, which QuestEnd_Daily relies on.
bool Quest_Script::CanClaimDaily(int quest) {
  if (!UiActive()) return false;
  DataManager* dm = DataManager::Instance();
  if (!dm) return false;
  const GameData& d = dm->gameData;
  if (!numeric::InRange(d.Quest_Daily_End, quest, "Quest_Daily_End")) return false;
  if (!DataBaseScript::InstanceOrDefault().Quest_Bool_Daily(d, quest)) return false;
  return !d.Quest_Daily_End[static_cast<std::size_t>(quest)];
}

void Quest_Script::QuestEnd_Daily(int quest, bool doubled) {
  // Checked again even if a video was offered first, as the quest may have been claimed in the
  // meantime.
  if (!CanClaimDaily(quest)) return;
  GameData& d = DataManager::Instance()->gameData;
  // Set before the reward is added, so a further claim of the same quest is refused by
  // CanClaimDaily.
  d.Quest_Daily_End[static_cast<std::size_t>(quest)] = true;
  int gems = DataBaseScript::InstanceOrDefault().Quest_Get_Numb_Daily(d, quest);
  if (doubled) gems *= 2;
  AddGem(gems);
  SaveAndRedraw();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Success(0);
}

void Quest_Script::QuestEnd_Daily_Video(int quest) {
  // Tested before the video so none is shown for a claim that would be refused. Nothing is paid
  // here.
  if (!CanClaimDaily(quest)) return;
  Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, quest);
}

void Quest_Script::QuestEnd_Gift(int gift) {
  if (!UiActive()) return;
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // A gift already taken ends here, so it cannot pay twice.
  if (!numeric::InRange(d.Quest_Gift, gift, "Quest_Gift") || d.Quest_Gift[static_cast<std::size_t>(gift)]) return;
  // Entry 4 of the gift's data is the amount; the gift number decides whether it is paid in gems
  // or in one of two materials.
  const int amount = DataBaseScript::InstanceOrDefault().Quest_Data_Gift(d, gift)[4];
  switch (gift) {
    case 1:
    case 2: AddGem(amount); break;
    case 3: AddMaterial(kMaterialGift3, amount); break;
    case 4: AddMaterial(kMaterialGift4, amount); break;
    default: break;
  }
  // Must be set before SaveAndRedraw, so that the flag is part of the save and the redraw sees the
  // gift as taken.
  d.Quest_Gift[static_cast<std::size_t>(gift)] = true;
  SaveAndRedraw();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Success(0);
}

void Quest_Script::SetUI_Invens() {
  for (auto& row : Invens_Quest_Gift)
    if (Btn_Quest_Gift* r = row.get()) r->SetUI();
  for (auto& row : Invens_Quest_Daily)
    if (Btn_Quest_Daily* r = row.get()) r->SetUI();
}

void Quest_Script::Check_Red_Icon() {
  Bool_RedIcon_Quest = false;
  // Starts from all false, so a dot goes out once its quest is claimed. Entry 0 stands for gifts
  // and entry 1 for daily quests; the other eight stay false.
  Bool_RedIcon_Tap.assign(10, false);
  if (DataManager* dm = DataManager::Instance()) {
    const GameData& d = dm->gameData;
    const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
    if (db.Check_Quest_Can_Get_Quest_Gift(d)) Bool_RedIcon_Quest = Bool_RedIcon_Tap[0] = true;
    for (int q = 1; q <= Max_Quest_1_DailyQuest; ++q) {
      // Quest numbers start at 1. A missing flag counts as claimed, so no dot appears for a quest
      // that CanClaimDaily would refuse.
      const bool claimed = numeric::At(d.Quest_Daily_End, q, "Quest_Daily_End", true);
      if (db.Quest_Bool_Daily(d, q) && !claimed) {
        Bool_RedIcon_Quest = Bool_RedIcon_Tap[1] = true;
        // One claimable quest is enough, as all daily quests share one dot.
        break;
      }
    }
  }
  engine::SetActive(RedIcon_Quest, Bool_RedIcon_Quest);
  // The icon list may be longer than the ten flags; the extra icons are turned off.
  for (std::size_t i = 0; i < RedIcon_Tap.size(); ++i)
    engine::SetActive(RedIcon_Tap[i], i < Bool_RedIcon_Tap.size() && Bool_RedIcon_Tap[i]);
}

void Quest_Script::toyoutube() {
  if (Main_Vip* v = Main_Vip::instance.get()) engine::Device::OpenUrl(v->URL_YOUTUBE);
}

void Quest_Script::moregame() {
  if (Main_Vip* v = Main_Vip::instance.get()) engine::Device::OpenUrl(v->URL_REVIEW_END);
}

const engine::MessageTable& Quest_Script::Messages() const {
  static const engine::MessageTable t{
      {"QuestEnd_Gift", &Quest_Script::QuestEnd_Gift},
      {"toyoutube", &Quest_Script::toyoutube},
      {"moregame", &Quest_Script::moregame},
  };
  return t;
}
