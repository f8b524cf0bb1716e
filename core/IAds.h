#pragma once
// The ad network as every layer sees it: the interstitial of the loading scenes and the
// rewarded videos. A caller asks for a video with its reward type code and key; when the
// video has played to the end the broker (services/) calls the owner of that reward, which
// grants it. The stand-in installed by default has no videos: nothing is shown or granted.
#include <functional>

#include "engine/core/Service.h"

// Reward type codes of the rewarded videos; a code not listed grants nothing.
struct RewardedAdType {
  static constexpr int Gem = 0;          // the shop's video gems
  static constexpr int FreeDraw10 = 1;   // the draw screen's free tenfold draw
  static constexpr int Ticket = 4;       // the draw screen's dungeon ticket
  static constexpr int FreeKey = 15;     // the shop's free gold key
  static constexpr int Potion = 90;      // the item shop's potion refill
  static constexpr int Mine = 92;        // the mine's gems twice over
  static constexpr int Reward3x = 93;    // the battle result's tripled reward
  static constexpr int DailyQuest = 101; // a daily quest's doubled reward; the key is the quest
};

// How one show of a rewarded video ended, told to the asker after any grant.
enum class VideoResult { Completed, Skipped, Unready, Failed };

class IAds {
 public:
  using VideoDone = std::function<void(VideoResult)>;

  virtual ~IAds() = default;

  // Plays a rewarded video for the type code; done (when given) hears how it ended, once,
  // after the owner has granted a completed video. The stand-in answers Unready at once.
  virtual void Show_Video_Ads_Admob(int type, int key, VideoDone done = {});
  virtual bool IsReady_Video_Ads() const { return false; }
  virtual bool IsReady_Fullad() const { return false; }
  // Loads a rewarded video, or an interstitial, unless one is ready.
  virtual void Request_Ads_On() {}
  virtual void Request_Ads() {}
  // Shows the interstitial when one is ready and the player sees ads.
  virtual void View_Ads() {}
  // Asks the next loading scene for an interstitial ("ADS_ON" = 1).
  virtual void Ready_Ads_NextScene();
};

// The ad service in use: the installed one, else the stand-in.
inline IAds& Ads() { return engine::Service<IAds>::Get(); }
