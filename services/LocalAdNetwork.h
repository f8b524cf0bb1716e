#pragma once
// LocalAdNetwork: the ad network of this build: a video is always ready and completes at
// once, an interstitial is only logged.
#include "services/IAdNetwork.h"

class LocalAdNetwork final : public IAdNetwork {
 public:
  bool IsReady_Video() const override { return true; }
  bool IsReady_Interstitial() const override { return true; }
  void Request_Video() override {}
  void Request_Interstitial() override {}
  void Show_Video(ShowDone done) override;
  void Show_Interstitial() override;
};
