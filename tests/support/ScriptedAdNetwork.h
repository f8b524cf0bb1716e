#pragma once
// An ad network whose shows end when the test says so, and the run's ad broker placed with it.
#include <deque>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "services/FullAD_InGame_PFB.h"
#include "services/IAdNetwork.h"

namespace korvtest {

class ScriptedAdNetwork final : public IAdNetwork {
 public:
  bool IsReady_Video() const override { return true; }
  bool IsReady_Interstitial() const override { return interstitialReady; }
  void Request_Video() override { ++videoRequests; }
  void Request_Interstitial() override { ++interstitialRequests; }
  void Show_Video(ShowDone done) override { shows.push_back(std::move(done)); }
  void Show_Interstitial() override { ++interstitials; }

  // Ends the oldest running show (index 0) or a later one.
  void End(VideoResult result, std::size_t index = 0) {
    if (index >= shows.size()) return;
    ShowDone done = std::move(shows[index]);
    shows.erase(shows.begin() + static_cast<std::ptrdiff_t>(index));
    done(result);
  }
  // The same show's network reporting its end a second time.
  void EndTwice(VideoResult result) {
    if (shows.empty()) return;
    ShowDone done = shows.front();
    shows.pop_front();
    done(result);
    done(result);
  }

  std::deque<ShowDone> shows;
  int videoRequests = 0;
  int interstitials = 0;
  int interstitialRequests = 0;
  bool interstitialReady = true;
};

// The broker on an object of its own, showing through a scripted network the caller keeps.
inline FullAD_InGame_PFB* PlaceAdBroker(ScriptedAdNetwork*& network) {
  auto* broker = engine::GameObject::Create("FullAD_InGame_PFB")->AddComponent<FullAD_InGame_PFB>();
  auto owned = std::make_unique<ScriptedAdNetwork>();
  network = owned.get();
  broker->SetNetwork(std::move(owned));
  return broker;
}

}  // namespace korvtest
