/*
 * Loads and shows a rewarded video through a LocalAdPlayer and starts the next load after a
 * completed one. Awake builds the player, Update pumps it every frame and OnDestroy drops it.
 * LoadAd reaches the player only after Initialize has received a non-empty game id. The player's
 * callbacks hold an engine::Ref instead of a bare this, so they can tell whether the component is
 * still there.
 */
#include "services/VezarIre_2018.h"

#include <utility>

#include "engine/core/Debug.h"

void VezarIre_2018::Awake() {
  instance = this;
  _adUnitId = _androidAdUnitId;
  // A player that already exists is kept if Awake runs again.
  if (!player_)
    player_ = std::make_unique<LocalAdPlayer>("second", LocalAdPlayer::OutcomeSetting(kRewardSetting),
                                              LocalAdPlayer::VideoSecondsSetting(), Overlay_Template);
}

void VezarIre_2018::Update() {
  // The flag starts true, so nothing is logged until Initialize clears it.
  if (!initLogged_) {
    initLogged_ = true;
    engine::Debug::Log(initialized_ ? std::string("Ornix Ads initialization complete.")
                                    : "Ornix Ads Initialization Failed: " + initError_);
  }
  if (player_) player_->Pump();
}

void VezarIre_2018::OnDestroy() {
  player_.reset();
  if (instance.get() == this) instance = nullptr;
}

void VezarIre_2018::Initialize(const std::string& gameId, bool testMode) {
  // Its answer is logged on the next frame, as the network's listener would hear it.
  initLogged_ = false;
  initialized_ = !gameId.empty();
  initError_ = initialized_ ? "" : "INVALID_ARGUMENT - no game id";
  if (initialized_ && testMode) engine::Debug::Log("Ornix Ads: test mode");
}

void VezarIre_2018::LoadAd() {
  engine::Debug::Log("Loading Ad: " + _adUnitId);
  if (!player_) return;
  if (!initialized_) {
    engine::Debug::Log("Error loading Ad Unit " + _adUnitId + ": NOT_INITIALIZED - the network is not initialised");
    return;
  }
  engine::Ref<VezarIre_2018> self(this);
  player_->Load([self](bool ok, std::string error) {
    VezarIre_2018* me = self.get();
    if (!me) return;
    if (ok) engine::Debug::Log("Ad Loaded: " + me->_adUnitId);
    else engine::Debug::Log("Error loading Ad Unit " + me->_adUnitId + ": " + error);
  });
}

void VezarIre_2018::ShowAd(IAds::VideoDone done) {
  if (!player_) {
    // With no player the caller gets its answer at once instead of waiting for one.
    if (done) done(VideoResult::Failed);
    return;
  }
  engine::Ref<VezarIre_2018> self(this);
  player_->Show([self, done = std::move(done)](VideoResult r, std::string error) {
    VezarIre_2018* me = self.get();
    // The component may be gone by now; the result is still logged, with an empty unit name, and
    // still passed to done.
    const std::string unit = me ? me->_adUnitId : std::string();
    if (!error.empty()) engine::Debug::Log("Error showing Ad Unit " + unit + ": " + error);
    if (r == VideoResult::Completed) engine::Debug::Log("Ornix Ads Rewarded Ad Completed");
    if (done) done(r);
    // done may destroy this component, so self is read again before me is used. Skipped and failed
    // videos load nothing here.
    if (r == VideoResult::Completed && me && self.get()) me->LoadAd();
  });
}
