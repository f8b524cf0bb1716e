/*
 * Logs and refuses each video request, but stores an interstitial request as a preference.
 */
#include "core/IAds.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

void IAds::Show_Video_Ads_Admob(int type, int key, VideoDone done) {
  engine::Debug::Log("Ads: no ad service, video " + std::to_string(type) + " not shown");
  // done defaults to empty, and calling an empty std::function throws.
  if (done) done(VideoResult::Unready);
}

void IAds::Ready_Ads_NextScene() { engine::PlayerPrefs::SetInt("ADS_ON", 1); }
