#pragma once
// SocialManager: the game's face of the game services (core/IGameServices.h) while it lives:
// sign-in, leaderboard scores by slot, the 13 achievements, the service's screens, the
// player's own rank on the power leaderboard and the cloud saved game through GPC_SaveLoad.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/IGameServices.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

class SocialManager : public engine::Component, public IGameServices {
 public:
  static inline engine::Ref<SocialManager> instance;

  // The game-services configuration: achievement slot n (1 to 13) is kAchievements[n - 1].
  static constexpr std::array<std::string_view, 13> kAchievements = {
      "korvalune_ach_advance_r2", "korvalune_ach_advance_r3", "korvalune_ach_advance_r4",
      "korvalune_ach_advance_r5", "korvalune_ach_stage_1",    "korvalune_ach_stage_10",
      "korvalune_ach_stage_20",   "korvalune_ach_stage_30",   "korvalune_ach_stage_40",
      "korvalune_ach_stage_50",   "korvalune_ach_advance",    "korvalune_ach_upgrade",
      "korvalune_ach_mine"};
  static constexpr int kPowerSlot = 5;

  // Behaves as signed in (buttons, labels); calls still need a signed-in package (scene value).
  bool Test_Mode = false;
  // Leaderboard ids by slot (scene value).
  std::vector<std::string> A_LEADER;
  // The player's rank on the power leaderboard; Bool_Get_Score_Rank() says once it is known.
  std::int32_t Get_Score_Rank_numb = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // IGameServices.
  bool IsLogined() const override;
  void Login_Go() override;
  std::string CheckGPC_Name() const override;
  void RankEnd(int slot, std::int64_t score) override;
  void AchieveEnd(int slot) override;
  void ShowRanks() override;
  void ShowAchieves() override;
  void Get_Score_Player_by_Server() override;
  bool Bool_Get_Score_Rank() const override { return rankKnown_; }
  std::string Get_String_Rank_Score() const override;
  bool Check_Bool_Opend() const override;
  void Check_Data_Opened() override;
  void OpenSavedGame_Auto() override;
  void Check_Opened_And_OpenSave() override;
  void Save_Cloud(std::vector<std::uint8_t> bytes, Upload kind, SaveDone done = {}) override;
  void Load_Cloud(LoadDone done) override;
  std::string Get_String_Saved_Time() const override;

  // The integer has no effect.
  void ShowRanking(int n);
  void Get_OnLocalUserScoreLoaded(int rank);

 private:
  bool rankKnown_ = false;
  engine::Service<IGameServices>::Installation installed_;
};
