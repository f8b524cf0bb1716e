#include "services/LocalAdNetwork.h"

#include "engine/core/Debug.h"

void LocalAdNetwork::Show_Video(ShowDone done) {
  engine::Debug::Log("Ads: video played");
  if (done) done(VideoResult::Completed);
}

void LocalAdNetwork::Show_Interstitial() { engine::Debug::Log("Ads: interstitial shown"); }
