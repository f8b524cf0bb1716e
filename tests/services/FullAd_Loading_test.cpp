// The interstitial the battle result asks for: shown by the next loading scene when the
// player sees ads, and the request cleared whether or not it was shown.
#include "services/FullAd_Loading.h"

#include <gtest/gtest.h>

#include "core/IAds.h"
#include "core/Main_Vip.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/GameFixture.h"
#include "support/ScriptedAdNetwork.h"

namespace {

// Runs a table of player states through one loading component each and compares what the scripted
// network counted with the row. The edition object and the broker get a frame to start first; then
// the ads setting and the request are stored, and last comes the loading component, which acts on
// them in its first frame. The rows share one preference store, so a row wipes it and destroys its
// objects before the next.
class FullAdLoadingTest : public korvtest::GameFixture {};

TEST_F(FullAdLoadingTest, TheLoadingSceneShowsTheAskedInterstitialOnce) {
  struct Case {
    const char* what;
    bool asked, ready, vip;
    int noAds;
    int shown, requested;
  };
  const Case cases[] = {
      {"asked and ready", true, true, false, 0, 1, 0},
      {"not asked", false, true, false, 0, 0, 0},
      {"asked, none ready: one is loaded for next time", true, false, false, 0, 0, 1},
      {"the edition without interstitials", true, true, true, 0, 0, 0},
      {"ads turned off", true, true, false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* vip = engine::GameObject::Create("Main_Vip")->AddComponent<Main_Vip>();
    vip->Vip = c.vip;
    korvtest::ScriptedAdNetwork* network = nullptr;
    FullAD_InGame_PFB* broker = korvtest::PlaceAdBroker(network);
    network->interstitialReady = c.ready;
    Step();
    // Drops what the broker requested while starting, so the count covers only what follows; the
    // "none ready" row needs exactly 1.
    network->interstitialRequests = 0;
    engine::PlayerPrefs::SetInt(FullAD_InGame_PFB::kPrefNoAds, c.noAds);
    if (c.asked) Ads().Ready_Ads_NextScene();
    engine::GameObject* loading = engine::GameObject::Create("Loading");
    loading->AddComponent<FullAd_Loading>();
    Step();
    EXPECT_EQ(network->interstitials, c.shown);
    EXPECT_EQ(network->interstitialRequests, c.requested);
    // -1 means no such key: a request leaves a stored 0 behind, even where nothing was shown.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FullAD_InGame_PFB::kPrefAdsOn, -1), c.asked ? 0 : -1);
    engine::Destroy(loading);
    engine::Destroy(broker->gameObject());
    engine::Destroy(vip->gameObject());
    engine::PlayerPrefs::DeleteAll();
    Step();
  }
}

}  // namespace
