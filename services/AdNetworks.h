#pragma once
// AdNetworks: the broker's ad network in the game: the main network's video when it has one
// ready, else the second network's at once; interstitials come from the main network only.
#include "services/IAdNetwork.h"

class AdNetworks final : public IAdNetwork {
 public:
  bool IsReady_Video() const override;
  bool IsReady_Interstitial() const override;
  void Request_Video() override;
  void Request_Interstitial() override;
  void Show_Video(ShowDone done) override;
  void Show_Interstitial() override;
};
