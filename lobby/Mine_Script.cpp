/*
 * Puts buttons, labels and the miner's animation on top of MineManager's counters and pays out
 * what was mined. Update redraws from MineManager each frame, so the handlers only change state
 * and leave the buttons and labels to the next SetUI. Plain and doubled collections both end in
 * Collect, which moves the count into the saved record. The handlers are listed in Messages so
 * they can be called by name.
 */
#include "lobby/Mine_Script.h"

#include <algorithm>
#include <limits>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "core/IAds.h"
#include "lobby/MineManager.h"
#include "rules/DataBaseScript.h"

namespace {

void Sound(int n) {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(n);
}

}  // namespace

void Mine_Script::Awake() { instance = this; }

void Mine_Script::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void Mine_Script::Start() {
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
  MineManager* mine = MineManager::Instance.get();
  // A mine already at work when the screen opens needs its animation started here, because SetUI
  // hides BTN_START and tostart will not be pressed.
  if (mine && mine->Mine_Active)
    if (engine::Animator* a = MinerAni.get()) a->SetTrigger("Start_Mine");
}

void Mine_Script::Update() { SetUI(); }

void Mine_Script::SetUI() {
  MineManager* mine = MineManager::Instance.get();
  if (!mine) return;
  if (engine::UILabel* l = LABEL_GETGEM.get()) l->color = mine->GetGem == mine->MaxGetGem ? engine::Color::green : engine::Color::white;
  if (engine::UILabel* l = LABEL_REGENGEM.get()) {
    // The casts drop fractions, so 12.7 seconds of 60 reads "12 / 60".
    const std::string t = std::to_string(static_cast<int>(mine->StreamInterval)) + " / " +
                          std::to_string(static_cast<int>(mine->GetInterval));
    // This runs each frame, so the text is set only when it differs from what the label already
    // shows.
    if (l->text() != t) l->SetText(t);
  }
  if (engine::UILabel* l = LABEL_MAXGEM.get()) {
    const std::string t = "Max(" + std::to_string(mine->MaxGetGem) + ")";
    if (l->text() != t) l->SetText(t);
  }
  engine::SetActive(BTN_START, !mine->Mine_Active);
  engine::SetActive(BTN_GETGEM, mine->Mine_Active);
  // An idle mine leaves the count label's last text in place.
  if (mine->Mine_Active)
    if (engine::UILabel* l = LABEL_GETGEM.get()) {
      const std::string t = std::to_string(mine->GetGem);
      if (l->text() != t) l->SetText(t);
    }
}

void Mine_Script::tostart() {
  Sound(0);
  if (MineManager* mine = MineManager::Instance.get()) mine->Mine_Active = true;
  if (engine::Animator* a = MinerAni.get()) a->SetTrigger("Start_Mine");
}

void Mine_Script::touch_mine() {
  MineManager* mine = MineManager::Instance.get();
  if (!mine || !mine->Mine_Active) return;
  Sound(6);
  // A tap only moves the timer on; the gem itself comes from MineManager's next update that finds
  // the interval exceeded. Ten taps save 3 seconds.
  mine->StreamInterval += 0.3f;
  if (POS_EF.empty() || EF_HIT.empty()) return;
  const int i = engine::Random::Range(0, static_cast<int>(POS_EF.size()));
  // The clamp keeps the index inside the list even if Range were to return its upper bound.
  engine::GameObject* at = POS_EF[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(POS_EF.size()) - 1))].get();
  if (!at) return;
  // The effect goes under the marker's own parent, so the copied localPosition means the same spot
  // on screen.
  if (engine::GameObject* fx = engine::Instantiate(EF_HIT, at->transform().parent() ? at->transform().parent()->gameObject() : nullptr))
    fx->transform().localPosition = at->transform().localPosition;
}

void Mine_Script::GetGem() {
  MineManager* mine = MineManager::Instance.get();
  // An empty mine is left working, since Collect would stop the miner for no pay.
  if (!mine || mine->GetGem == 0) return;
  Collect(1);
}

void Mine_Script::toget_video() {
  MineManager* mine = MineManager::Instance.get();
  // Only opens the video, and only when there is something to double. The pay comes with
  // toget_video_end.
  if (mine && mine->GetGem > 0) Ads().Show_Video_Ads_Admob(RewardedAdType::Mine, 0);
}

// The count is read when this runs, not when the video was opened, so it doubles whatever has been
// mined by then.
void Mine_Script::toget_video_end() { Collect(2); }

void Mine_Script::toplus_potion(int n) {
  DataManager* dm = Singleton<DataManager>::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Added in 64 bits so a large n cannot overflow before the cap applies. With 95 potions, a cap
  // of 100 and n of 10, the result is 100.
  const long long sum = static_cast<long long>(d.PotionHave) + n;
  const int cap = DataBaseScript::InstanceOrDefault().Get_Total_Potion_Max_End(d);
  d.PotionHave = static_cast<int>(std::min<long long>(sum, cap));
}

// LoadData has to come before the additions, or it would overwrite them. The record is saved
// before the mined count is cleared, so a stop between the two still leaves the count in the
// preferences.
void Mine_Script::Collect(int factor) {
  MineManager* mine = MineManager::Instance.get();
  DataManager* dm = Singleton<DataManager>::Instance();
  if (!mine || !dm) return;
  // The record is read again first, so unsaved changes in memory never ride along.
  dm->LoadData();
  mine->Mine_Active = false;
  // Multiplied in 64 bits and limited to the int range. Ten gems with a factor of 2 give n = 20:
  // 20 gems and up to 20 potions, as far as the potion cap allows.
  const int n = static_cast<int>(std::min<long long>(static_cast<long long>(mine->GetGem) * factor,
                                                     std::numeric_limits<int>::max()));
  dm->gameData.gem = static_cast<int>(
      std::min<long long>(static_cast<long long>(dm->gameData.gem) + n, std::numeric_limits<int>::max()));
  toplus_potion(n);
  if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Gem("+" + std::to_string(n));
  dm->SaveData();
  mine->GetGem = 0;
  engine::PlayerPrefs::SetInt(MineManager::kPrefMineGem, 0);
  if (engine::PlayerPrefs::GetInt(MineManager::kPrefFirstMineGet, 0) == 0)
    engine::PlayerPrefs::SetInt(MineManager::kPrefFirstMineGet, 1);
  if (engine::Animator* a = MinerAni.get()) a->SetTrigger("End_Mine");
  Sound(1);
}

void Mine_Script::tolobby() { engine::SceneManager::LoadScene(BackScene); }

const engine::MessageTable& Mine_Script::Messages() const {
  static const engine::MessageTable t{{"tostart", &Mine_Script::tostart},
                                      {"touch_mine", &Mine_Script::touch_mine},
                                      {"GetGem", &Mine_Script::GetGem},
                                      {"toget_video", &Mine_Script::toget_video},
                                      {"toget_video_end", &Mine_Script::toget_video_end},
                                      {"toplus_potion", &Mine_Script::toplus_potion},
                                      {"tolobby", &Mine_Script::tolobby}};
  return t;
}
