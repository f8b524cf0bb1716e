// A signed-in player's clear of stage 1 on the real game: the service's files then hold the
// stage's leaderboard score and achievement (and the lobby's power and level), and the
// result's video pays the tripled reward exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ServicesSession.h"
#include "battle/GameScript.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "services/VezarIre_InGame_Reward.h"

namespace scenario {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str(), nullptr, false);
}

class ServicesAfterClearTest : public ServicesSession {};

TEST_F(ServicesAfterClearTest, ScoresAchievementAndTheTripledRewardOnce) {
  Boot(R"({"ads_video_ms": 1000})");
  ReachLobby();
  SignIn();
  ASSERT_EQ(Run("seed 11\npref AUTOPLAY 1\npref MODE 0\npref STAGE 1\npref DIFFICULT 0\nload 8_Loading_togame\n"), 0);
  ASSERT_TRUE(session->RunUntilScene(scene_names::kBattleNormal[0], 10.0));
  session->Step();
  const double until = session->Time() + 600.0;
  while (session->Time() < until && GameScript::instance && !GameScript::instance->gameend) session->Step();
  GameScript* run = GameScript::instance.get();
  ASSERT_TRUE(run && run->clearCommitted) << "auto-play did not clear stage 1";

  const std::filesystem::path folder = dir / "game_services";
  nlohmann::json boards = ReadJson(folder / "leaderboards.json");
  ASSERT_TRUE(boards.is_object()) << boards;
  EXPECT_EQ(boards.value("korvalune_stage_easy", -1), 1);
  nlohmann::json achievements = ReadJson(folder / "achievements.json");
  ASSERT_TRUE(achievements.is_array());
  EXPECT_NE(std::find(achievements.begin(), achievements.end(), "korvalune_ach_stage_1"), achievements.end());

  // The result screen's video button, pressed as a player would once it shows.
  VezarIre_InGame_Reward* reward = VezarIre_InGame_Reward::instance.get();
  ASSERT_NE(reward, nullptr);
  for (int i = 0; i < 60 * 20 && !reward->BTN_REWARD3X->activeInHierarchy(); ++i) session->Step();
  const std::string button = engine::UI::PathOf(reward->BTN_REWARD3X.get());
  ASSERT_TRUE(reward->BTN_REWARD3X->activeInHierarchy()) << button;
  const double gold = Record().gold;
  const int videos = Record().TOTAL_VIDEO_VIEW;
  ASSERT_EQ(Run("click \"" + button + "\"\nwait 0.5\n"), 0) << LastFailure();
  EXPECT_EQ(Record().gold, gold) << "paid before the video ended";
  ASSERT_EQ(Run("wait 1\n"), 0);
  EXPECT_EQ(Record().gold, gold + 2.0 * run->committedTally.GetGold);
  EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, videos + 1);
  EXPECT_FALSE(reward->BTN_REWARD3X->activeSelf());
  EXPECT_TRUE(reward->BTN_REWARD3X_END->activeSelf());
  ASSERT_EQ(Run("wait 2\n"), 0);
  EXPECT_EQ(Record().gold, gold + 2.0 * run->committedTally.GetGold);

  // Back in the lobby, its start reports power and level.
  ASSERT_EQ(Run("load 3_Lobby\nwait 0.2\n"), 0);
  boards = ReadJson(folder / "leaderboards.json");
  EXPECT_TRUE(boards.contains("korvalune_power"));
  EXPECT_EQ(boards.value("korvalune_level", -1), Record().playerLevel);
}

}  // namespace
}  // namespace scenario
