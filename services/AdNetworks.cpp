/*
 * Picks a network for each video: the first when it reports a reward video ready, otherwise the
 * second if it exists. Readiness checks and requests go to the first alone, so Show_Video may
 * still play something while IsReady_Video is false.
 */
#include "services/AdNetworks.h"

#include <utility>

#include "engine/core/Debug.h"
#include "services/AdVideoOverlay.h"
#include "services/GAD_Admob.h"
#include "services/VezarIre_2018.h"

bool AdNetworks::IsReady_Video() const {
  const GAD_Admob* main = GAD_Admob::instance.get();
  return main && main->isReady_Reward();
}

bool AdNetworks::IsReady_Interstitial() const {
  const GAD_Admob* main = GAD_Admob::instance.get();
  return main && main->isReady_Fullads();
}

void AdNetworks::Request_Video() {
  if (GAD_Admob* main = GAD_Admob::instance.get()) main->Request_REWARD();
}

void AdNetworks::Request_Interstitial() {
  if (GAD_Admob* main = GAD_Admob::instance.get()) main->Request_FULLAD();
}

void AdNetworks::Show_Video(ShowDone done) {
  // One video on screen at a time, as on a phone.
  if (AdVideoOverlay::AnyPlaying()) {
    engine::Debug::Log("Ads: a video is already playing");
    // This answer comes before Show_Video returns, so callers must have their own state in place
    // before calling.
    if (done) done(VideoResult::Unready);
    return;
  }
  GAD_Admob* main = GAD_Admob::instance.get();
  if (main && main->isReady_Reward()) return main->Show_REWARD(std::move(done));
  if (VezarIre_2018* second = VezarIre_2018::instance.get()) return second->ShowAd(std::move(done));
  if (done) done(VideoResult::Unready);
}

void AdNetworks::Show_Interstitial() {
  if (GAD_Admob* main = GAD_Admob::instance.get()) main->Show_FULLAD();
}
