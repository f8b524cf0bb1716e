#pragma once
// The analytics hooks every layer calls at its moments. Nothing is collected: the stand-in
// is the whole implementation until an analytics service is placed behind it.
#include "engine/core/Service.h"

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void Level_Up_Event(int level) {}
  virtual void Clear_Stage(int stage) {}
  virtual void Clear_BR(int stage) {}
  virtual void Ads_View_Start() {}
  virtual void Ads_View_End() {}
  virtual void Ads_View_FULLADS() {}
  virtual void BUY_SUCCESS(int index) {}
};

// The analytics in use: the installed one, else the empty hooks.
inline IAnalytics& Analytics() { return engine::Service<IAnalytics>::Get(); }
