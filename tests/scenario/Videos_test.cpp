// Rewarded videos on the real game: each plays as an overlay for its game time and then pays
// its owner once, keeps the show's own key, and pays nothing when skipped, failed or never
// ready; the second network stands in when the main one has no video.
#include <gtest/gtest.h>

#include <string>

#include "ServicesSession.h"
#include "core/IAds.h"
#include "core/State_Main.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "lobby/MineManager.h"
#include "lobby/Mine_Script.h"
#include "lobby/Quest_Script.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

constexpr int kQuest = 3;

class VideosTest : public ServicesSession {
 protected:
  // A lobby whose daily quests have all reached their goals.
  void LobbyWithDoneQuests(const std::string& settings) {
    Boot(settings);
    ReachLobby();
    for (int& v : Record().Quest_Daily_Value) v = 100000;
    DataManager::Instance()->SaveData();
    ASSERT_TRUE(DataBaseScript::InstanceOrDefault().Quest_Bool_Daily(Record(), kQuest));
  }
  static bool OverlayUp() {
    engine::GameObject* o = engine::UI::FindByPath("UI Root/AD_VIDEO_OVERLAY");
    return o && o->activeInHierarchy();
  }
  static bool LockOpen() { return State_Main::instance->UI_ACTIVE; }
  int QuestGems(int quest) const { return DataBaseScript::InstanceOrDefault().Quest_Get_Numb_Daily(Record(), quest); }
};

TEST_F(VideosTest, ADailyQuestVideoPlaysThenDoublesThatQuestOnce) {
  LobbyWithDoneQuests(R"({"ads_video_ms": 2000})");
  const int gems = Record().gem, videos = Record().TOTAL_VIDEO_VIEW, reward = QuestGems(kQuest);
  Quest_Script::instance->QuestEnd_Daily_Video(kQuest);
  ASSERT_EQ(Run("wait 1\n"), 0);
  EXPECT_TRUE(OverlayUp());
  EXPECT_FALSE(LockOpen()) << "nothing under the video can be pressed";
  EXPECT_EQ(Record().gem, gems) << "paid before the end";
  // A second request while the first plays is turned away and keys nothing.
  Quest_Script::instance->QuestEnd_Daily_Video(kQuest + 1);
  Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, kQuest + 1);
  ASSERT_EQ(Run("wait 1.2\n"), 0);
  EXPECT_FALSE(OverlayUp());
  EXPECT_TRUE(LockOpen());
  EXPECT_EQ(Record().gem, gems + 2 * reward);
  EXPECT_TRUE(Record().Quest_Daily_End[kQuest]);
  EXPECT_FALSE(Record().Quest_Daily_End[kQuest + 1]) << "the later request's key was paid";
  EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, videos + 1);
  ASSERT_EQ(Run("wait 3\n"), 0);
  EXPECT_EQ(Record().gem, gems + 2 * reward) << "paid twice";
  DataManager::Instance()->LoadData();
  EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, videos + 1) << "the count is stored with the grant";
  EXPECT_EQ(Record().gem, gems + 2 * reward);
}

TEST_F(VideosTest, TheMineVideoCollectsTwiceOverOnceAndKeepsTheCount) {
  Boot(R"({"ads_video_ms": 500})");
  ReachLobby();
  ASSERT_EQ(Run("load 10_Mine\nwait 0.5\n"), 0);
  ASSERT_TRUE(MineManager::Instance && Mine_Script::instance);
  MineManager::Instance->GetGem = 7;
  const int gems = Record().gem, videos = Record().TOTAL_VIDEO_VIEW;
  Mine_Script::instance->toget_video();
  ASSERT_EQ(Run("wait 2\n"), 0);
  // The mine reads the stored record again before it pays: the count must be in it.
  EXPECT_EQ(Record().gem, gems + 14);
  EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, videos + 1);
  EXPECT_EQ(MineManager::Instance->GetGem, 0);
}

// Each row a fresh game: what the two networks do, and whether the quest is paid.
TEST_F(VideosTest, SkippedFailedAndMissingVideosPayNothing) {
  struct Row {
    const char* main;
    const char* second;
    bool paid;
    const char* logged;
  };
  const Row rows[] = {
      {"skip", "complete", false, "Ads: main video playing"},
      {"fail", "complete", false, "the main network's video failed"},
      {"unready", "complete", true, "Ornix Ads Rewarded Ad Completed"},
      {"unready", "skip", false, "Ads: second video playing"},
      {"unready", "fail", false, "Error showing Ad Unit Rewarded_Android: "},
      {"unready", "unready", false, "Error loading Ad Unit Rewarded_Android: "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.main) + " / " + r.second);
    LobbyWithDoneQuests(std::string(R"({"ads_video_ms": 500, "ads_main": ")") + r.main + R"(", "ads_second": ")" +
                        r.second + "\"}");
    const int gems = Record().gem, videos = Record().TOTAL_VIDEO_VIEW, reward = QuestGems(kQuest);
    Quest_Script::instance->QuestEnd_Daily_Video(kQuest);
    ASSERT_EQ(Run("wait 1.5\n"), 0);
    EXPECT_TRUE(session->Logged(r.logged));
    EXPECT_FALSE(OverlayUp());
    EXPECT_TRUE(LockOpen());
    EXPECT_EQ(Record().gem, gems + (r.paid ? 2 * reward : 0));
    EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, videos + (r.paid ? 1 : 0));
    EXPECT_EQ(Record().Quest_Daily_End[kQuest], r.paid);
  }
}

TEST_F(VideosTest, TheLoadingSceneShowsTheInterstitialTheResultAskedFor) {
  struct Row {
    const char* setting;
    bool shown;
  };
  for (const Row& r : {Row{"complete", true}, Row{"unready", false}}) {
    SCOPED_TRACE(r.setting);
    Boot(std::string(R"({"ads_video_ms": 500, "ads_interstitial": ")") + r.setting + "\"}");
    ReachLobby();
    Ads().Ready_Ads_NextScene();
    ASSERT_EQ(Run("load 9_Loading_tolobby\nwait 0.1\n"), 0);
    EXPECT_EQ(session->Logged("Ads: interstitial shown"), r.shown);
    EXPECT_EQ(OverlayUp(), r.shown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_ON"), 0) << "cleared whether shown or not";
  }
}

}  // namespace
}  // namespace scenario
