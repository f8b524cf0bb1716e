#pragma once
// GPC_SaveLoad: the bridge to the game-services package: sign-in, scores, achievements, the
// service's screens and the cloud saved game, opened once per run and written or read on
// request. Each upload and download carries its own completion, so a late answer reaches
// only the screen that asked, and only while that screen lives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IGameServices.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/device/Clock.h"
#include "services/LocalGameServices.h"

class GPC_SaveLoad : public engine::Component {
 public:
  static inline engine::Ref<GPC_SaveLoad> instance;

  // The saved game's name (scene value).
  std::string String_Name = "My_Saved_Game";
  // The saved game's modification time as last reported on open, write or read.
  bool Bool_Loaded_Time = false;
  engine::DateTime Loaded_Time;
  std::optional<LocalGameServices::SavedGame> selectedSavedGame;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Replaces the package (tests); answers still pending on the old one are dropped.
  void SetPackage(std::unique_ptr<LocalGameServices> package);
  LocalGameServices* Package() { return package_.get(); }

  void Init();
  bool IsLogined() const;
  std::string Get_User_Name() const;
  void ReportScore(const std::string& id, std::int64_t score);
  void UnlockAchievement(const std::string& id);
  void ShowLeaderboardUI();
  void ShowAchievementUI();
  void ShowSelectedLeaderboardUI(const std::string& id);
  void SignOut();
  // Loads the player's entry of a leaderboard; the rank reaches SocialManager.
  void Get_Score_Player(const std::string& id);

  void Check_Data_Opened();
  void OpenSavedGame_Auto();
  void Check_Opened_And_OpenSave();
  bool Check_Bool_Opend() const;
  void Save_Cloud(std::vector<std::uint8_t> bytes, IGameServices::Upload kind, IGameServices::SaveDone done);
  void Load_Cloud(IGameServices::LoadDone done);
  // "[yyyy-MM-dd HH:mm:ss]" once a time is known, else "".
  std::string Get_String_Saved_Time() const;

 private:
  void OpenSavedGameCallback(const LocalGameServices::SavedGame& game, const std::string& error);
  void OnSavedGameUpdated(const LocalGameServices::SavedGame& game, const std::string& error,
                          IGameServices::Upload kind, const IGameServices::SaveDone& done);
  void OnSavedGameRead(const LocalGameServices::SavedGame& game, std::vector<std::uint8_t> bytes,
                       const std::string& error, const IGameServices::LoadDone& done);
  void OnLocalUserScoreLoaded(const std::string& id, std::optional<int> rank);
  static void SAVE_SUCCESS(IGameServices::Upload kind, const IGameServices::SaveDone& done);
  static void SAVE_FAIL(IGameServices::Upload kind, const IGameServices::SaveDone& done);
  void KnowTime(const LocalGameServices::SavedGame& game);

  std::unique_ptr<LocalGameServices> package_;
  bool opening_ = false;
};
