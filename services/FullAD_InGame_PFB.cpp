/*
 * Runs reward videos and full-screen ads through one replaceable network object and pays the
 * reward when a video completes. Show_Video_Ads_Admob files each show under a fresh id in shows_,
 * and the network's callback brings that id to Finished, which removes the entry, grants or
 * reports, and then tells the caller. Grant counts the view, saves, and calls the reward's owner
 * from kVideoRewards. A generation number ties callbacks to the network that was current when the
 * show began.
 */
#include "services/FullAD_InGame_PFB.h"

#include <string>
#include <utility>

#include "core/DataManager.h"
#include "core/Main_Vip.h"
#include "economy/Shop_Items.h"
#include "economy/Shop_Script.h"
#include "economy/Weapon_Draw.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/Mine_Script.h"
#include "lobby/Quest_Script.h"
#include "lobby/TrackingManager.h"
#include "services/LocalAdNetwork.h"
#include "services/VezarIre_InGame_Reward.h"

using engine::PlayerPrefs;

namespace {

// The owner's grant for one reward type code; key is the show's key (the quest for 101).
struct VideoReward {
  int type;
  void (*grant)(int key);
};

// ---- The video rewards: one row per type code, calling the screen that owns the grant. ----
// A code without a row is counted as a watched video and grants nothing (logged).
const VideoReward kVideoRewards[] = {
    {RewardedAdType::Gem,
     [](int) {
       if (Shop_Script* s = Shop_Script::instance.get()) s->view_end_gem();
     }},
    {RewardedAdType::FreeDraw10,
     [](int) {
       if (Weapon_Draw* w = Weapon_Draw::instance.get()) w->toend_video_wp_10x();
     }},
    {RewardedAdType::Ticket,
     [](int) {
       if (Weapon_Draw* w = Weapon_Draw::instance.get()) w->view_end_ticket();
     }},
    {RewardedAdType::FreeKey,
     [](int) {
       if (Shop_Script* s = Shop_Script::instance.get()) s->view_end_free_key();
     }},
    {RewardedAdType::Potion,
     [](int) {
       if (Shop_Items* i = Shop_Items::instance.get()) i->toend_full_potion();
     }},
    {RewardedAdType::Mine,
     [](int) {
       if (Mine_Script* m = Mine_Script::instance.get()) m->toget_video_end();
     }},
    {RewardedAdType::Reward3x,
     [](int) {
       if (VezarIre_InGame_Reward* r = VezarIre_InGame_Reward::instance.get()) r->view_end_reward3x();
     }},
    {RewardedAdType::DailyQuest,
     [](int quest) {
       if (Quest_Script* q = Quest_Script::instance.get()) q->QuestEnd_Daily(quest, true);
     }},
};

}  // namespace

FullAD_InGame_PFB::FullAD_InGame_PFB() : network_(std::make_unique<LocalAdNetwork>()) {}
FullAD_InGame_PFB::~FullAD_InGame_PFB() = default;

void FullAD_InGame_PFB::Awake() { installed_ = engine::Service<IAds>::Install(*this); }

void FullAD_InGame_PFB::Start() {
  instance = this;
  Request_Ads_On();
  const Main_Vip* vip = Main_Vip::instance.get();
  // VIP players skip only the full-screen request; the reward video above is requested for them
  // too.
  if (!vip || !vip->Vip) Request_Ads();
}

void FullAD_InGame_PFB::OnDestroy() {
  installed_.Remove();
  // Shows still pending are dropped without their done being called.
  shows_.clear();
  if (instance.get() == this) instance = nullptr;
}

void FullAD_InGame_PFB::SetNetwork(std::unique_ptr<IAdNetwork> network) {
  if (!network) return;
  network_ = std::move(network);
  // Callbacks made under the old network carry the old number and are ignored from here on, so a
  // late ending cannot pay out. The shows cleared below do not get their done called.
  ++networkGeneration_;
  shows_.clear();
}

bool FullAD_InGame_PFB::AdFreePack() {
  const DataManager* dm = DataManager::Instance();
  // The size is checked before index 4 is read, so a shorter purchase list counts as not owning
  // the pack.
  return dm && dm->gameData.INAPP.size() > 4 && dm->gameData.INAPP[4] > 0;
}

bool FullAD_InGame_PFB::AdsRequestsOn() {
  Main_Vip* vip = Main_Vip::instance.get();
  return !vip || vip->Bool_Check_Lobby_Ads_Request();
}

void FullAD_InGame_PFB::Show_Video_Ads_Admob(int type, int key, VideoDone done) {
  // Both values are stored before anything plays; Video_End_Admob receives only a type and reads
  // the key back from here.
  PlayerPrefs::SetInt(kPrefRewardType, type);
  PlayerPrefs::SetInt(kPrefRewardKey, key);
  // In these cases the reward is paid at once with no video, and done runs before this method
  // returns.
  if (AdFreePack() || Bool_TestMode) {
    Grant(type, key);
    if (done) done(VideoResult::Completed);
    return;
  }
  if (!network_->IsReady_Video()) Request_Ads_On();
  const std::uint64_t id = ++nextShow_;
  // The entry must exist before Show_Video is called, because a network may answer inside that
  // call, as AdNetworks does when it has nothing to play.
  shows_[id] = Show{type, key, std::move(done)};
  engine::Ref<FullAD_InGame_PFB> self(this);
  const std::uint64_t generation = networkGeneration_;
  // The callback holds a Ref and an id rather than the raw pointer, so it can find the broker gone
  // or its network replaced and do nothing.
  network_->Show_Video([self, id, generation](VideoResult result) {
    FullAD_InGame_PFB* broker = self.get();
    if (broker && broker->networkGeneration_ == generation) broker->Finished(id, result);
  });
}

void FullAD_InGame_PFB::Finished(std::uint64_t id, VideoResult result) {
  auto it = shows_.find(id);
  if (it == shows_.end()) {
    engine::Debug::Log("Ads: a video ended twice, ignored");
    return;
  }
  // The show is moved out and erased before the grant, since a grant or done may start another
  // video and change shows_. It also means a second ending for the same id finds no entry and pays
  // nothing.
  Show show = std::move(it->second);
  shows_.erase(it);
  switch (result) {
    case VideoResult::Completed:
      Grant(show.type, show.key);
      break;
    case VideoResult::Skipped:
      Video_Cancel();
      break;
    case VideoResult::Unready:
      engine::Debug::Log("Ads: no video ready for type " + std::to_string(show.type));
      break;
    case VideoResult::Failed:
      engine::Debug::Log("Ads: the video for type " + std::to_string(show.type) + " failed");
      break;
  }
  if (show.done) show.done(result);
}

void FullAD_InGame_PFB::Video_End_Admob(int type) { Grant(type, PlayerPrefs::GetInt(kPrefRewardKey, 0)); }

// The reward is paid even where no owner screen exists to take it: the row still counts as owned,
// and its null check makes the call do nothing.
void FullAD_InGame_PFB::Grant(int type, int key) {
  // The count is stored at once: an owner that reads the stored record again before its
  // grant (the mine) would otherwise drop it.
  if (DataManager* dm = DataManager::Instance()) {
    TrackingManager::TRK_ADS_VIEW(dm->gameData);
    dm->SaveData();
  }
  bool owned = false;
  for (const VideoReward& r : kVideoRewards) {
    if (r.type != type) continue;
    owned = true;
    r.grant(key);
  }
  if (!owned) engine::Debug::Log("Ads: no reward for video type " + std::to_string(type));
  // Restarting the wait lets grants in quick succession share one request, half a second after the
  // last of them.
  StopCoroutine(kWaitRequestVideo);
  StartCoroutine(kWaitRequestVideo, Wait_Request_Video());
}

engine::Routine FullAD_InGame_PFB::Wait_Request_Video() {
  co_await engine::WaitForSeconds(0.5f);
  if (AdsRequestsOn()) Request_Ads_On();
}

// A skipped video grants nothing; it only asks for the next one if none is ready.
void FullAD_InGame_PFB::Video_Cancel() { Request_Ads_On(); }

const engine::MessageTable& FullAD_InGame_PFB::Messages() const {
  static const engine::MessageTable t{{kVideoEndMessage, &FullAD_InGame_PFB::Video_End_Admob},
                                      {kVideoCancelMessage, &FullAD_InGame_PFB::Video_Cancel}};
  return t;
}

bool FullAD_InGame_PFB::IsReady_Video_Ads() const { return network_->IsReady_Video(); }
bool FullAD_InGame_PFB::IsReady_Fullad() const { return network_->IsReady_Interstitial(); }

void FullAD_InGame_PFB::Request_Ads_On() {
  if (!network_->IsReady_Video()) network_->Request_Video();
}

void FullAD_InGame_PFB::Request_Ads() {
  if (!AdsRequestsOn()) return;
  if (!network_->IsReady_Interstitial()) network_->Request_Interstitial();
}

void FullAD_InGame_PFB::View_Ads() {
  if (!AdsRequestsOn()) return;
  // With no ad ready, this call only requests one for a later call and shows nothing now.
  if (!network_->IsReady_Interstitial()) {
    Request_Ads();
    return;
  }
  const Main_Vip* vip = Main_Vip::instance.get();
  // Any one of these suppresses the ad: the stored no-ads flag, the purchased pack or VIP status.
  if (PlayerPrefs::GetInt(kPrefNoAds, 0) != 0 || AdFreePack() || (vip && vip->Vip)) return;
  network_->Show_Interstitial();
}
