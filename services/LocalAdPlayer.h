#pragma once
// LocalAdPlayer: one ad unit of this build's local ad networks. Loading takes a frame; a
// show "plays" the video as an on-screen overlay for a set game time and ends as the
// settings say: watched to the end, skipped, never ready, or failed.
#include <functional>
#include <string>
#include <string_view>

#include "core/IAds.h"
#include "engine/core/GameObject.h"

class LocalAdPlayer {
 public:
  enum class Outcome { Complete, Skip, Unready, Fail };
  static constexpr std::string_view kVideoMsSetting = "ads_video_ms";
  static constexpr int kDefaultVideoMs = 3000;

  // The outcome setting key ("ads_main", ...): complete, skip, unready or fail; another
  // value is logged and reads as complete.
  static Outcome OutcomeSetting(std::string_view key);
  static double VideoSecondsSetting();

  LocalAdPlayer(std::string label, Outcome outcome, double seconds, std::string overlayTemplate);

  bool IsReady() const { return loaded_; }
  // Asks for a unit; done hears on a later pump whether one loaded, with the error if not.
  void Load(std::function<void(bool ok, std::string error)> done = {});
  // Plays the loaded unit; one not loaded fails on a later pump with Unready.
  void Show(std::function<void(VideoResult result, std::string error)> done);
  // Answers that have come due; the owning component calls it every frame.
  void Pump();

  Outcome outcome() const { return outcome_; }

 private:
  engine::GameObject* MakeOverlay() const;

  std::string label_;
  Outcome outcome_;
  double seconds_;
  std::string overlayTemplate_;
  bool loaded_ = false;
  bool loading_ = false;
  std::vector<std::function<void()>> due_;
};
