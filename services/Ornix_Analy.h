#pragma once
// Ornix_Analy: the analytics face of the run. Its hooks are empty: nothing is collected, and
// an analytics service would be placed behind them here.
#include "core/IAnalytics.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

class Ornix_Analy : public engine::Component, public IAnalytics {
 public:
  static inline engine::Ref<Ornix_Analy> instance;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Service<IAnalytics>::Installation installed_;
};
