#pragma once
// FullAd_Loading: on a loading scene, shows the interstitial the battle result asked for.
#include "engine/core/Component.h"

class FullAd_Loading : public engine::Component {
 public:
  void Start() override;
};
