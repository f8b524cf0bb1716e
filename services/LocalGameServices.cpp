#include "services/LocalGameServices.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxIndexBytes = 1u << 20;  // leaderboards.json, achievements.json
constexpr std::string_view kSavedHeader = "modified ";

void Log(const std::string& line) { engine::Debug::Log("Game services: " + line); }

// Writes a file whole or not at all: a fresh temporary beside it, then a rename over it.
bool WriteAtomically(const fs::path& path, std::string_view bytes, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::random_device random;
  const fs::path tmp = path.string() + ".tmp-" + std::to_string(random()) + std::to_string(random());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      error = "cannot write " + tmp.string();
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    error = "cannot move " + tmp.string() + " into place: " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

nlohmann::json ReadIndex(const fs::path& path, nlohmann::json fallback) {
  engine::FileRead read = engine::ReadRegularFile(path.string(), kMaxIndexBytes);
  if (read.status == engine::FileRead::Status::Missing) return fallback;
  if (!read.ok()) {
    engine::Debug::LogError("Game services: " + read.error);
    return fallback;
  }
  nlohmann::json j = nlohmann::json::parse(read.text, nullptr, false);
  if (j.is_discarded() || j.type() != fallback.type()) {
    engine::Debug::LogError("Game services: " + path.string() + " is not readable; starting it again");
    return fallback;
  }
  return j;
}

}  // namespace

LocalGameServices::Config LocalGameServices::FromSettings(const std::string& dataFolder) {
  Config c;
  std::string dir = engine::Settings::GetString(kDirSetting, kDefaultDir);
  // The folder stays inside the data folder.
  if (!NameAllowed(dir)) {
    engine::Debug::LogError("Game services: \"game_services_dir\" must be a plain folder name; using \"" +
                            std::string(kDefaultDir) + "\"");
    dir = std::string(kDefaultDir);
  }
  c.folder = (fs::path(dataFolder) / dir).string();
  std::stringstream fails(engine::Settings::GetString(kFailSetting, ""));
  for (std::string op; std::getline(fails, op, ',');) {
    while (!op.empty() && op.front() == ' ') op.erase(op.begin());
    while (!op.empty() && op.back() == ' ') op.pop_back();
    if (!op.empty()) c.fail.insert(op);
  }
  int ms = engine::Settings::GetInt(kDelaySetting, 0);
  if (ms < 0) {
    engine::Debug::LogError("Game services: \"game_services_delay_ms\" below 0; using 0");
    ms = 0;
  }
  c.delaySeconds = ms / 1000.0;
  return c;
}

LocalGameServices::LocalGameServices(Config config) : config_(std::move(config)) {}

bool LocalGameServices::NameAllowed(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void LocalGameServices::Later(std::function<void()> answer) {
  pending_.push_back({engine::Time::unscaledTime + config_.delaySeconds, std::move(answer)});
}

void LocalGameServices::Pump() {
  // Answers queued by an answer wait for the next pump, so none runs inside its caller.
  std::vector<Pending> due;
  const double now = engine::Time::unscaledTime;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) p.answer();
}

void LocalGameServices::Init(Done done) {
  Log("signing in");
  Later([this, done = std::move(done)] {
    if (Fails("signin")) {
      Log("sign-in failed");
      signedIn_ = false;
    } else {
      signedIn_ = true;
      Log("signed in as " + UserName());
    }
    if (done) done(signedIn_);
  });
}

std::string LocalGameServices::UserName() const {
  return signedIn_ ? engine::PlayerPrefs::GetString("USERID", "") : std::string();
}

void LocalGameServices::SignOut() {
  signedIn_ = false;
  Log("signed out");
}

void LocalGameServices::ReportScore(const std::string& leaderboard, std::int64_t score) {
  if (!signedIn_) return;
  if (!NameAllowed(leaderboard)) {
    engine::Debug::LogError("Game services: leaderboard name refused: " + leaderboard);
    return;
  }
  if (Fails("score")) {
    Log("score for " + leaderboard + " failed");
    return;
  }
  const fs::path path = fs::path(config_.folder) / "leaderboards.json";
  nlohmann::json boards = ReadIndex(path, nlohmann::json::object());
  // The service keeps each player's best.
  if (boards.contains(leaderboard) && boards[leaderboard].is_number_integer() &&
      boards[leaderboard].get<std::int64_t>() >= score)
    return;
  boards[leaderboard] = score;
  std::string error;
  if (!WriteAtomically(path, boards.dump(1), error)) engine::Debug::LogError("Game services: " + error);
  else Log("score " + std::to_string(score) + " on " + leaderboard);
}

void LocalGameServices::UnlockAchievement(const std::string& achievement) {
  if (!signedIn_) return;
  if (!NameAllowed(achievement)) {
    engine::Debug::LogError("Game services: achievement name refused: " + achievement);
    return;
  }
  if (Fails("achievement")) {
    Log("unlocking " + achievement + " failed");
    return;
  }
  const fs::path path = fs::path(config_.folder) / "achievements.json";
  nlohmann::json list = ReadIndex(path, nlohmann::json::array());
  for (const auto& a : list)
    if (a.is_string() && a.get<std::string>() == achievement) return;
  list.push_back(achievement);
  std::string error;
  if (!WriteAtomically(path, list.dump(1), error)) engine::Debug::LogError("Game services: " + error);
  else Log("achievement " + achievement + " unlocked");
}

std::optional<std::int64_t> LocalGameServices::StoredScore(const std::string& leaderboard) const {
  nlohmann::json boards = ReadIndex(fs::path(config_.folder) / "leaderboards.json", nlohmann::json::object());
  if (!boards.contains(leaderboard) || !boards[leaderboard].is_number_integer()) return std::nullopt;
  return boards[leaderboard].get<std::int64_t>();
}

std::vector<std::string> LocalGameServices::UnlockedAchievements() const {
  std::vector<std::string> out;
  for (const auto& a : ReadIndex(fs::path(config_.folder) / "achievements.json", nlohmann::json::array()))
    if (a.is_string()) out.push_back(a.get<std::string>());
  return out;
}

void LocalGameServices::ShowLeaderboards() { Log("the leaderboards screen"); }
void LocalGameServices::ShowLeaderboard(const std::string& leaderboard) { Log("the leaderboard " + leaderboard); }
void LocalGameServices::ShowAchievements() { Log("the achievements screen"); }

void LocalGameServices::LoadLocalUserScore(const std::string& leaderboard, RankDone done) {
  Later([this, leaderboard, done = std::move(done)] {
    std::optional<int> rank;
    if (signedIn_ && !Fails("rank") && NameAllowed(leaderboard) && StoredScore(leaderboard)) rank = 1;
    if (done) done(leaderboard, rank);
  });
}

std::string LocalGameServices::SavedGamePath(const std::string& name) const {
  return (fs::path(config_.folder) / "saved" / (name + ".sav")).string();
}

void LocalGameServices::Open(const std::string& name, OpenDone done) {
  Later([this, name, done = std::move(done)] {
    SavedGame game{name, false, {}};
    if (!signedIn_) return done(game, "not signed in");
    if (!NameAllowed(name)) return done(game, "saved game name refused");
    if (Fails("open")) return done(game, "the service could not open the saved game");
    // An existing game keeps its time; a new one is made empty.
    engine::FileRead read = engine::ReadRegularFile(SavedGamePath(name), kMaxSavedGameBytes + 64);
    if (read.ok() && read.text.rfind(kSavedHeader, 0) == 0) {
      std::int64_t ticks = 0;
      const char* begin = read.text.data() + kSavedHeader.size();
      std::from_chars(begin, read.text.data() + read.text.size(), ticks);
      game.modified.ticks = ticks;
    } else {
      game.modified = engine::Clock::Now();
    }
    game.open = true;
    done(game, "");
  });
}

void LocalGameServices::Write(const SavedGame& game, std::vector<std::uint8_t> bytes, OpenDone done) {
  Later([this, game, bytes = std::move(bytes), done = std::move(done)]() mutable {
    if (!signedIn_) return done(game, "not signed in");
    if (!game.open || !NameAllowed(game.name)) return done(game, "the saved game is not open");
    if (Fails("write")) return done(game, "the service could not write the saved game");
    if (bytes.size() > kMaxSavedGameBytes) return done(game, "the data is over 8 MiB");
    SavedGame written = game;
    written.modified = engine::Clock::Now();
    std::string file = std::string(kSavedHeader) + std::to_string(written.modified.ticks) + "\n";
    file.append(bytes.begin(), bytes.end());
    std::string error;
    if (!WriteAtomically(SavedGamePath(game.name), file, error)) return done(game, error);
    done(written, "");
  });
}

void LocalGameServices::Read(const SavedGame& game, ReadDone done) {
  Later([this, game, done = std::move(done)] {
    if (!signedIn_) return done(game, {}, "not signed in");
    if (!game.open || !NameAllowed(game.name)) return done(game, {}, "the saved game is not open");
    if (Fails("read")) return done(game, {}, "the service could not read the saved game");
    engine::FileRead read = engine::ReadRegularFile(SavedGamePath(game.name), kMaxSavedGameBytes + 64);
    // A saved game opened but never written holds nothing.
    if (read.status == engine::FileRead::Status::Missing) return done(game, {}, "");
    if (!read.ok()) return done(game, {}, read.error);
    const std::size_t eol = read.text.find('\n');
    if (read.text.rfind(kSavedHeader, 0) != 0 || eol == std::string::npos)
      return done(game, {}, "the stored saved game is damaged");
    SavedGame got = game;
    std::from_chars(read.text.data() + kSavedHeader.size(), read.text.data() + eol, got.modified.ticks);
    done(got, std::vector<std::uint8_t>(read.text.begin() + static_cast<std::ptrdiff_t>(eol) + 1, read.text.end()), "");
  });
}
