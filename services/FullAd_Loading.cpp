/*
 * Shows the interstitial when the stored flag is 1, clearing the flag first so one request gives
 * one show.
 */
#include "services/FullAd_Loading.h"

#include "core/IAds.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/FullAD_InGame_PFB.h"

void FullAd_Loading::Start() {
  if (engine::PlayerPrefs::GetInt(FullAD_InGame_PFB::kPrefAdsOn, 0) != 1) return;
  engine::PlayerPrefs::SetInt(FullAD_InGame_PFB::kPrefAdsOn, 0);
  Ads().View_Ads();
}
