#pragma once
// LocalGameServices: the game-services package of this build. Sign-in, leaderboards,
// achievements and saved games live as files in one folder of the data folder; every answer
// comes back later, after a configured delay of game time, and chosen operations can be set
// to fail, so the game's handling of a slow or failing service can be played and tested.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Clock.h"

class LocalGameServices {
 public:
  static constexpr std::string_view kDirSetting = "game_services_dir";
  static constexpr std::string_view kFailSetting = "game_services_fail";
  static constexpr std::string_view kDelaySetting = "game_services_delay_ms";
  static constexpr std::string_view kDefaultDir = "game_services";
  // The largest saved game it stores or hands back.
  static constexpr std::size_t kMaxSavedGameBytes = 8u * 1024u * 1024u;

  struct Config {
    std::string folder;          // absolute path of the service's folder
    std::set<std::string> fail;  // operations that fail: signin open write read score achievement rank
    double delaySeconds = 0.0;   // game time before an answer arrives
  };
  // From settings.json under the data folder; bad values are logged and replaced.
  static Config FromSettings(const std::string& dataFolder);

  struct SavedGame {
    std::string name;
    bool open = false;
    engine::DateTime modified;
  };
  using Done = std::function<void(bool ok)>;
  using OpenDone = std::function<void(SavedGame game, std::string error)>;
  using ReadDone = std::function<void(SavedGame game, std::vector<std::uint8_t> bytes, std::string error)>;
  using RankDone = std::function<void(std::string leaderboard, std::optional<int> rank)>;

  explicit LocalGameServices(Config config);

  // Runs the answers that have come due by the game clock (unscaled game time).
  void Pump();

  void Init(Done done = {});
  bool IsInitialized() const { return signedIn_; }
  std::string UserName() const;
  void SignOut();

  // Keeps the best score of a leaderboard; unlocks an achievement.
  void ReportScore(const std::string& leaderboard, std::int64_t score);
  void UnlockAchievement(const std::string& achievement);
  // The service's own screens: here only logged.
  void ShowLeaderboards();
  void ShowLeaderboard(const std::string& leaderboard);
  void ShowAchievements();
  // The signed-in player's entry: rank 1 once a score is stored (one player per folder).
  void LoadLocalUserScore(const std::string& leaderboard, RankDone done);

  void Open(const std::string& name, OpenDone done);
  void Write(const SavedGame& game, std::vector<std::uint8_t> bytes, OpenDone done);
  void Read(const SavedGame& game, ReadDone done);

  // A name the service keeps as a file: not empty, no "/", "\" or "..".
  static bool NameAllowed(std::string_view name);

  // The stored values, for tools and tests.
  std::optional<std::int64_t> StoredScore(const std::string& leaderboard) const;
  std::vector<std::string> UnlockedAchievements() const;
  const std::string& Folder() const { return config_.folder; }

 private:
  void Later(std::function<void()> answer);
  bool Fails(std::string_view operation) const { return config_.fail.count(std::string(operation)) > 0; }
  std::string SavedGamePath(const std::string& name) const;

  Config config_;
  bool signedIn_ = false;
  struct Pending {
    double due;
    std::function<void()> answer;
  };
  std::vector<Pending> pending_;
};
