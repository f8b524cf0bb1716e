// The two local ad networks behind the broker: a watched video pays once after its overlay,
// the video overlay gives the lock back whatever ends it, and an end that comes after the
// broker is gone pays nothing.
#include <gtest/gtest.h>

#include <vector>

#include "core/DataManager.h"
#include "core/State_Main.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Settings.h"
#include "services/AdNetworks.h"
#include "services/AdVideoOverlay.h"
#include "services/AdsInitializer.h"
#include "services/FullAD_InGame_PFB.h"
#include "services/GAD_Admob.h"
#include "services/VezarIre_2018.h"
#include "support/GameFixture.h"

namespace {

// Plays rewarded videos through the broker with both local networks in place and follows the
// result callback, the view count and the UI_ACTIVE lock. PlaceAds builds the networks first, then
// the broker, and steps until a video is ready. A video closes the lock when its overlay starts,
// and the tests end it in three ways: by playing out, by destroying the overlay, and by destroying
// the broker first.
class AdNetworksTest : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Half a second of video keeps the tests short; the 40 or 60 steps taken below outlast it.
    engine::Settings::SetOverride("ads_video_ms", "500");
    state = engine::GameObject::Create("Main")->AddComponent<State_Main>();
    dm = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    Step();
  }
  void TearDown() override { engine::Settings::ClearOverrides(); }

  // Both networks, initialised, and the broker showing through them.
  FullAD_InGame_PFB* PlaceAds() {
    engine::GameObject* ads = engine::GameObject::Create("Ads");
    ads->AddComponent<GAD_Admob>();
    ads->AddComponent<VezarIre_2018>();
    ads->AddComponent<AdsInitializer>()->_androidGameId = "game";
    auto* broker = engine::GameObject::Create("Broker")->AddComponent<FullAD_InGame_PFB>();
    // The broker takes ownership of the network object.
    broker->SetNetwork(std::make_unique<AdNetworks>());
    Step(2);  // the main network's video loads
    return broker;
  }

  State_Main* state = nullptr;
  DataManager* dm = nullptr;
};

TEST_F(AdNetworksTest, AVideoHoldsTheLockWhilePlayingAndPaysOnceAfter) {
  PlaceAds();
  ASSERT_TRUE(Ads().IsReady_Video_Ads());
  std::vector<VideoResult> heard;
  bool lockAtEnd = false;
  const int videos = dm->gameData.TOTAL_VIDEO_VIEW;
  Ads().Show_Video_Ads_Admob(12345, 0, [&](VideoResult r) {
    heard.push_back(r);
    // Sampled inside the callback, because a check made after the steps couldn't tell whether the
    // lock opened before or after the grant.
    lockAtEnd = state->UI_ACTIVE;
  });
  Step();
  EXPECT_FALSE(state->UI_ACTIVE);
  EXPECT_TRUE(AdVideoOverlay::AnyPlaying());
  Step(40);
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::Completed});
  EXPECT_TRUE(lockAtEnd) << "the lock is open when the grant runs";
  EXPECT_EQ(dm->gameData.TOTAL_VIDEO_VIEW, videos + 1);
  // Well past the end of the video, the count must still have grown by one only.
  Step(60);
  EXPECT_EQ(dm->gameData.TOTAL_VIDEO_VIEW, videos + 1);
}

TEST_F(AdNetworksTest, AVideoTakenAwayMidPlayGivesTheLockBackAndPaysNothing) {
  PlaceAds();
  std::vector<VideoResult> heard;
  Ads().Show_Video_Ads_Admob(12345, 0, [&](VideoResult r) { heard.push_back(r); });
  Step();
  std::vector<AdVideoOverlay*> overlays = engine::FindObjectsOfType<AdVideoOverlay>();
  // Must hold before the first overlay is used; an empty list would make the index below invalid.
  ASSERT_EQ(overlays.size(), 1u);
  // The overlay disappears before its time is up. That still reports a result, Failed, so the
  // caller isn't left waiting.
  engine::Destroy(overlays[0]->gameObject());
  Step();
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::Failed});
  EXPECT_TRUE(state->UI_ACTIVE);
  EXPECT_FALSE(AdVideoOverlay::AnyPlaying());
}

TEST_F(AdNetworksTest, AnEndAfterTheBrokerIsGoneIsDropped) {
  FullAD_InGame_PFB* broker = PlaceAds();
  int heard = 0;
  const int videos = dm->gameData.TOTAL_VIDEO_VIEW;
  Ads().Show_Video_Ads_Admob(12345, 0, [&](VideoResult) { ++heard; });
  Step();
  // The overlay outlives the broker and plays to its end. The lock must open all the same, though
  // no result is delivered and no view is counted.
  engine::Destroy(broker->gameObject());
  Step(60);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(dm->gameData.TOTAL_VIDEO_VIEW, videos);
  EXPECT_TRUE(state->UI_ACTIVE);
}

}  // namespace
