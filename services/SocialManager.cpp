/*
 * Serves the game's sign-in, score, achievement, rank and cloud-save calls, mostly by passing them
 * to GPC_SaveLoad, which is looked up anew each time and may be absent. Awake installs this
 * component as the IGameServices service and OnDestroy removes it. Test_Mode alone makes IsLogined
 * true, so code past that test still has to check for the object or for a signed-in package.
 */
#include "services/SocialManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"
#include "services/GPC_SaveLoad.h"

namespace {

GPC_SaveLoad* Gpc() { return GPC_SaveLoad::instance.get(); }
bool PackageIn() {
  GPC_SaveLoad* g = Gpc();
  return g && g->IsLogined();
}

}  // namespace

void SocialManager::Awake() { installed_ = engine::Service<IGameServices>::Install(*this); }

void SocialManager::Start() { instance = this; }

void SocialManager::OnDestroy() {
  installed_.Remove();
  // Cleared only if it still points here, so another instance that has taken over keeps its place.
  if (instance.get() == this) instance = nullptr;
}

bool SocialManager::IsLogined() const { return Test_Mode || PackageIn(); }

void SocialManager::Login_Go() {
  if (GPC_SaveLoad* g = Gpc()) g->Init();
}

std::string SocialManager::CheckGPC_Name() const {
  GPC_SaveLoad* g = Gpc();
  return g ? g->Get_User_Name() : "";
}

void SocialManager::RankEnd(int slot, std::int64_t score) {
  if (!IsLogined()) return;
  // Leaderboard slots count from 0, unlike achievement slots. The size is cast to int so that a
  // negative slot is compared as a signed number.
  if (slot < 0 || slot >= static_cast<int>(A_LEADER.size())) {
    engine::Debug::LogError("SocialManager: no leaderboard in slot " + std::to_string(slot));
    return;
  }
  if (GPC_SaveLoad* g = Gpc()) g->ReportScore(A_LEADER[static_cast<std::size_t>(slot)], score);
}

void SocialManager::AchieveEnd(int slot) {
  // Slot 1 is index 0 and slot 13 the last; 0 and 14 return without a log line.
  if (!IsLogined() || slot < 1 || slot > static_cast<int>(kAchievements.size())) return;
  if (GPC_SaveLoad* g = Gpc()) g->UnlockAchievement(std::string(kAchievements[static_cast<std::size_t>(slot - 1)]));
}

// Test_Mode looks signed in, but the service's screens open only for a signed-in package.
void SocialManager::ShowRanks() {
  if (!IsLogined()) return Login_Go();
  // PackageIn also proves that Gpc() is not null, so the call needs no test of its own.
  if (PackageIn()) Gpc()->ShowLeaderboardUI();
}

void SocialManager::ShowRanking(int) { ShowRanks(); }

void SocialManager::ShowAchieves() {
  if (!IsLogined()) return Login_Go();
  if (PackageIn()) Gpc()->ShowAchievementUI();
}

void SocialManager::Get_Score_Player_by_Server() {
  // kPowerSlot is used as an index, so the list must hold at least six ids.
  if (!IsLogined() || static_cast<int>(A_LEADER.size()) <= kPowerSlot) return;
  if (GPC_SaveLoad* g = Gpc()) g->Get_Score_Player(A_LEADER[kPowerSlot]);
}

void SocialManager::Get_OnLocalUserScoreLoaded(int rank) {
  // A rank of zero or below is no rank: it neither marks the rank as known nor overwrites an
  // earlier one.
  if (rank <= 0) return;
  rankKnown_ = true;
  Get_Score_Rank_numb = rank;
}

std::string SocialManager::Get_String_Rank_Score() const {
  const DataTableManager* t = DataTableManager::Instance();
  // Until a rank arrives this formats the initial 0, so ask Bool_Get_Score_Rank first. The text
  // after the number is left out when there is no data table.
  return "[99ff00]" + DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(Get_Score_Rank_numb) +
         (t ? t->GetLanguageData(115) : std::string()) + "[-]";
}

bool SocialManager::Check_Bool_Opend() const {
  GPC_SaveLoad* g = Gpc();
  return g && g->Check_Bool_Opend();
}

void SocialManager::Check_Data_Opened() {
  if (GPC_SaveLoad* g = Gpc()) g->Check_Data_Opened();
}

void SocialManager::OpenSavedGame_Auto() {
  if (GPC_SaveLoad* g = Gpc()) g->OpenSavedGame_Auto();
}

void SocialManager::Check_Opened_And_OpenSave() {
  if (GPC_SaveLoad* g = Gpc()) g->Check_Opened_And_OpenSave();
}

void SocialManager::Save_Cloud(std::vector<std::uint8_t> bytes, Upload kind, SaveDone done) {
  GPC_SaveLoad* g = Gpc();
  if (!g) {
    // Without GPC_SaveLoad only a manual upload hears of the failure; for other kinds done is not
    // called.
    if (kind == Upload::Manual && done) done(false);
    return;
  }
  g->Save_Cloud(std::move(bytes), kind, std::move(done));
}

void SocialManager::Load_Cloud(LoadDone done) {
  GPC_SaveLoad* g = Gpc();
  if (!g) {
    // A load reports failure to whoever passed a callback, so the caller is not left waiting.
    if (done) done(false, "");
    return;
  }
  g->Load_Cloud(std::move(done));
}

std::string SocialManager::Get_String_Saved_Time() const {
  GPC_SaveLoad* g = Gpc();
  return g ? g->Get_String_Saved_Time() : "";
}
