// The ad broker's grants to the lobby's video owners: a daily quest's doubled claim (code
// 101) and a code without an owner.
#include <gtest/gtest.h>

#include <string>

#include "Lobby_ScriptFixture.h"
#include "core/IAds.h"
#include "support/ScriptedAdNetwork.h"

namespace lobbytest {
namespace {

// Follows a rewarded video from the request to the grant with a scripted network in place of a
// real one. A test asks through Ads(), then ends the show itself with a chosen result, and only
// then may the broker count the video, pay the quest and tell the asker. Daily quests 2 and 6 are
// both claimable from the start, so a grant to the wrong one would show.
class VideoRewardTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    MakeHub();
    // The call also sets network, which the tests use to end their shows.
    broker = korvtest::PlaceAdBroker(network);
    Step();
    D().Quest_Daily_Value[2] = 50;  // daily quest 2 reached: 100 gems, 200 with the video
    D().Quest_Daily_Value[6] = 20;  // daily quest 6 reached
  }
  int Videos() const { return dm->gameData.TOTAL_VIDEO_VIEW; }

  FullAD_InGame_PFB* broker = nullptr;
  korvtest::ScriptedAdNetwork* network = nullptr;
};

TEST_F(VideoRewardTest, ADailyQuestVideoGrantsOnceOnlyWhenItPlaysToTheEnd) {
  struct Case {
    VideoResult result;
    double gems;
    int videos;
  };
  // Completed has to come last: it claims quest 2, and the record is not reset between the cases.
  for (Case c : {Case{VideoResult::Skipped, 0, 0}, Case{VideoResult::Failed, 0, 0},
                 Case{VideoResult::Unready, 0, 0}, Case{VideoResult::Completed, 200, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    const double gem = D().gem;
    int heard = 0;
    // The callback writes to these locals by reference, so the show must end within the same pass
    // of the loop.
    VideoResult told{};
    Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, 2, [&](VideoResult r) {
      ++heard;
      told = r;
      EXPECT_EQ(D().gem - gem, c.gems) << "the asker hears after the grant";
    });
    EXPECT_EQ(D().gem, gem) << "nothing before the video ends";
    network->End(c.result);
    EXPECT_EQ(D().gem - gem, c.gems);
    EXPECT_EQ(Videos(), c.videos);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(told, c.result);
    EXPECT_FALSE(D().Quest_Daily_End[6]) << "only the asked quest";
  }
  // The network reporting the same end twice pays once; the claimed quest pays no more.
  const double gem = D().gem;
  Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, 2);
  network->EndTwice(VideoResult::Completed);
  EXPECT_EQ(D().gem, gem);
  // One video comes from the loop and one from this show. The doubled report adds only one, and
  // the video counts although quest 2 has nothing left to pay.
  EXPECT_EQ(Videos(), 2);
}

TEST_F(VideoRewardTest, ALateEndGrantsItsOwnShowNotTheLatestAsked) {
  const double gem = D().gem;
  Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, 2);
  Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, 6);  // asked before the first ended
  network->End(VideoResult::Completed, 0);
  EXPECT_TRUE(D().Quest_Daily_End[2]);
  EXPECT_FALSE(D().Quest_Daily_End[6]);
  EXPECT_EQ(D().gem - gem, 200);
  // A skipped end leaves quest 6 unclaimed and the total at 1.
  network->End(VideoResult::Skipped, 0);
  EXPECT_FALSE(D().Quest_Daily_End[6]);
  EXPECT_EQ(Videos(), 1);
}

TEST_F(VideoRewardTest, ACodeWithoutAnOwnerCountsTheVideoAndGrantsNothing) {
  const GameData before = D();
  Ads().Show_Video_Ads_Admob(77, 3);
  network->End(VideoResult::Completed);
  EXPECT_EQ(Videos(), before.TOTAL_VIDEO_VIEW + 1);
  EXPECT_EQ(D().Quest_Daily_Value[6], before.Quest_Daily_Value[6] + 1);
  EXPECT_EQ(D().Fast_Quest_Now_Value[4], before.Fast_Quest_Now_Value[4] + 1);
  EXPECT_EQ(D().gem, before.gem);
  EXPECT_EQ(D().gold, before.gold);
  // Comparing the whole array shows that no quest at all was marked as claimed.
  EXPECT_EQ(D().Quest_Daily_End, before.Quest_Daily_End);
}

TEST_F(VideoRewardTest, TheAdFreePackGrantsAtOnceAndStillCounts) {
  // This purchase makes the request finish by itself: the test never calls End, yet the callback
  // has already run when the request returns.
  D().INAPP[4] = 1;
  const double gem = D().gem;
  bool heard = false;
  Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, 2, [&](VideoResult r) { heard = r == VideoResult::Completed; });
  EXPECT_TRUE(network->shows.empty()) << "no video is shown";
  EXPECT_TRUE(heard);
  EXPECT_EQ(D().gem - gem, 200);
  EXPECT_EQ(Videos(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FullAD_InGame_PFB::kPrefRewardKey), 2);
}

TEST_F(VideoRewardTest, TheStandInWithoutABrokerGrantsNothing) {
  engine::Destroy(broker->gameObject());
  Step();
  const double gem = D().gem;
  // It starts as Completed, so Unready can only have come from the callback.
  VideoResult told = VideoResult::Completed;
  Ads().Show_Video_Ads_Admob(RewardedAdType::DailyQuest, 2, [&](VideoResult r) { told = r; });
  EXPECT_EQ(told, VideoResult::Unready);
  EXPECT_EQ(D().gem, gem);
  EXPECT_EQ(Videos(), 0);
}

}  // namespace
}  // namespace lobbytest
