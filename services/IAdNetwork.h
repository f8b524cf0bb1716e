#pragma once
// IAdNetwork: the ad network behind the broker: readiness, loading and showing of a rewarded
// video and an interstitial. The broker owns one; a show reports how it ended exactly once.
#include <functional>

#include "core/IAds.h"

class IAdNetwork {
 public:
  using ShowDone = std::function<void(VideoResult)>;

  virtual ~IAdNetwork() = default;

  virtual bool IsReady_Video() const = 0;
  virtual bool IsReady_Interstitial() const = 0;
  virtual void Request_Video() = 0;
  virtual void Request_Interstitial() = 0;
  // Plays a rewarded video; done hears Completed, Skipped, Unready or Failed once, now or
  // on a later frame.
  virtual void Show_Video(ShowDone done) = 0;
  virtual void Show_Interstitial() = 0;
};
