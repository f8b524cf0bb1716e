/*
 * Runs the seven-day check-in from the saved record to the claim. Start loads the record, lets
 * FirstConnect judge the clock and the date, and then draws the panel; this order matters, as each
 * step uses the fields the previous one set. toGetReward repeats the checks, moves the cycle on,
 * writes it to the record and hands the claimed day to the player panel for payment. Day_7 runs
 * from 0 to 6 and names the next day to claim.
 */
#include "lobby/Check_7.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/Language_Set_Csv.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Clock.h"
#include "core/IGameServices.h"
#include "lobby/Lobby_Thornwhisk.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "rules/DataBaseScript.h"

namespace {

DataManager* Dm() { return Singleton<DataManager>::Instance(); }

}  // namespace

// With a claim at 10:00 and now at 22:30:00.5 the same day, 5399.5 seconds remain until midnight;
// rounding up gives 5400, shown as "1:30:00". A time past that midnight is held at 0.
std::string Check_7::TimeLeftText(engine::DateTime last, engine::DateTime now) {
  const int64_t opens = engine::Date(last).ticks + engine::kTicksPerDay;
  // Whole seconds, rounded up, so the count reads 0 only once the claim is open.
  const int64_t left = std::max<int64_t>(0, (opens - now.ticks + engine::kTicksPerSecond - 1) / engine::kTicksPerSecond);
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(left / 3600) + ":" + two(left / 60 % 60) + ":" + two(left % 60);
}

void Check_7::Awake() { instance = this; }

// Clears the shared pointer only if it still names this panel, so a newer panel that has taken
// over stays registered.
void Check_7::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void Check_7::Start() {
  LoadData();
  FirstConnect();
  SetUI_CheckIn();
  if (DataManager* dm = Dm()) dm->Check_Delete_Event();
}

void Check_7::LoadData() {
  DataManager* dm = Dm();
  if (!dm) return;
  const GameData& d = dm->gameData;
  // A saved list shorter than seven days reads the missing days as unclaimed.
  for (int i = 0; i < kDays; ++i) GetReward_7[i] = i < static_cast<int>(d.Get_Reward_7_Day.size()) && d.Get_Reward_7_Day[i];
  // A stored day outside the cycle starts it again rather than reading past the marks.
  Day_7 = d.Now_Day_New >= 0 && d.Now_Day_New < kDays ? d.Now_Day_New : 0;
  GetString_Time_Long = d.Saved_7_Day_Time_long;
}

// Copies the panel's state into the in-memory record only; storing it is a separate step,
// dm->SaveData(). A short list is grown first so the writes below stay inside it.
void Check_7::SaveData() {
  DataManager* dm = Dm();
  if (!dm) return;
  GameData& d = dm->gameData;
  if (d.Get_Reward_7_Day.size() < static_cast<std::size_t>(kDays)) d.Get_Reward_7_Day.resize(kDays, false);
  for (int i = 0; i < kDays; ++i) d.Get_Reward_7_Day[i] = GetReward_7[i];
  d.Now_Day_New = Day_7;
  d.Saved_7_Day_Time_long = GetString_Time_Long;
}

void Check_7::FirstConnect() {
  if (firstConnect) return;
  const engine::DateTime now = engine::Clock::Now();
  Connected_Internet = true;
  if (engine::Year(now) < kFirstValidYear) {
    Connected_Internet = false;
    // Leaves firstConnect false, so a further call may read the clock again.
    return;
  }
  // Zero means no time of a last claim is known: the cycle starts at day 0 and can be claimed at
  // once.
  if (GetString_Time_Long == 0) {
    Nowed_Time_Long = GetString_Time_Long = now.ticks;
    Day_7 = 0;
    Ready_Get_Reward = true;
  } else {
    const engine::DateTime last{GetString_Time_Long};
    // Counts calendar dates, not spans of 24 hours: a claim at 23:59 followed by a look at 00:01
    // gives 1 and is ready. A clock set back to an earlier date gives a negative count and stays
    // locked.
    const int64_t days = (engine::Date(now).ticks - engine::Date(last).ticks) / engine::kTicksPerDay;
    Time_Left = TimeLeftText(last, now);
    Saved_Time = engine::FormatGeneral(last);
    Nowed_Time_Long = now.ticks;
    Ready_Get_Reward = days > 0;
  }
  firstConnect = true;
}

void Check_7::NoTimeCaption(int textId) {
  engine::GameObject* button = BTN_NOTCONNECT.get();
  engine::UILabel* caption = button ? button->GetComponentInChildren<engine::UILabel>(true) : nullptr;
  if (!caption) return;
  // The language component gets the same id, so its number and the caption set below agree.
  if (auto* lang = caption->gameObject()->GetComponent<Language_Set_Csv>()) lang->CSVNUM = textId;
  caption->SetText(DataBaseScript::Text(textId));
}

// Shows one of three buttons: claim, locked until the next date, or the no-time button, which also
// serves as the waiting notice. It reads flags set by FirstConnect and toGetReward and doesn't
// look at the clock itself.
void Check_7::SetUI_CheckIn() {
  engine::SetActive(RedIcon_Event, false);
  for (int i = 0; i < kDays; ++i) engine::SetActive(UI_REWARD_END[i], GetReward_7[i]);
  if (!Connected_Internet) {
    engine::SetActive(BTN_GET, false);
    engine::SetActive(BTN_LOCK, false);
    engine::SetActive(BTN_NOTCONNECT, true);
    NoTimeCaption(kTextNoValidTime);
  } else if (Ready_Get_Reward) {
    DataManager* dm = Dm();
    if (dm && dm->Check_Can_Get_7day()) {
      engine::SetActive(BTN_GET, true);
      engine::SetActive(BTN_NOTCONNECT, false);
      // The red icon also asks for the event's unlock level, so a claim can be on offer without
      // it.
      engine::SetActive(RedIcon_Event,
                        dm->gameData.playerLevel >= Unlock_Lv_Manager::InstanceOrDefault().LV_EVENT_DAY7);
    } else {
      // The clock is fine; the claim only waits for play time since the last one.
      engine::SetActive(BTN_GET, false);
      engine::SetActive(BTN_NOTCONNECT, true);
      NoTimeCaption(EffectManager::kTextWait);
    }
    engine::SetActive(BTN_LOCK, false);
  } else {
    engine::SetActive(BTN_GET, false);
    engine::SetActive(BTN_NOTCONNECT, false);
    engine::SetActive(BTN_LOCK, true);
  }
  // Time_Left is the text FirstConnect made when it read the clock; redrawing doesn't count it
  // down.
  if (engine::UILabel* l = Label_LastTime.get()) l->SetText(Time_Left);
}

void Check_7::toGetReward() {
  EffectManager* fx = EffectManager::instance.get();
  IGameServices& social = GameServices();
  if (!social.IsLogined()) {
    if (fx) fx->SYS_MSG_NEED_LOGIN();
    social.Login_Go();
    if (fx) fx->AudioPlay_Error();
    return;
  }
  if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
  DataManager* dm = Dm();
  if (!dm) return;
  // A claim the panel never offered (no valid time, or already claimed today) pays nothing.
  if (!Connected_Internet || !Ready_Get_Reward) return;
  if (!dm->Check_Can_Get_7day()) {
    engine::SetActive(BTN_GET, false);
    engine::SetActive(BTN_NOTCONNECT, false);
    engine::SetActive(BTN_LOCK, true);
    if (fx) fx->SYS_MSG_WAIT();
    return;
  }
  // Kept aside because Day_7 moves on below, while the payment needs the day being claimed.
  const int day = Day_7;
  GetReward_7[day] = true;
  Day_7 = day + 1;
  // Claiming day 6 makes Day_7 7, which is past the last index: the cycle returns to 0 and the
  // marks are cleared, the one just set included.
  if (Day_7 > kDays - 1) {
    Day_7 = 0;
    GetReward_7.fill(false);
  }
  const engine::DateTime now = engine::Clock::Now();
  // An invalid clock stores 0, the value FirstConnect takes as no known claim.
  GetString_Time_Long = engine::Year(now) < kFirstValidYear ? 0 : now.ticks;
  GameData& d = dm->gameData;
  // Tested before the flag is set below; the other way round, the first claim ever would reset the
  // daily quests too.
  if (d.First_7Day) dm->Reset_All_Daily_Quest();
  d.DAY7_GET_NUM += 1;
  d.First_7Day = true;
  d.Delay_Stream_7Day = 0.0f;
  // Must come before the panel is called or the record stored, or the new day and marks would be
  // missing from what is saved.
  SaveData();
  // Blocks a second claim from this panel, as toGetReward returns early while this is false.
  Ready_Get_Reward = false;
  if (Lobby_Thornwhisk* panel = Lobby_Thornwhisk::instance.get()) {
    panel->Get_Day_7(day);
  } else {
    // No player panel to pay and store: keep the claim at least.
    engine::Debug::LogError("Check_7: no player panel to pay day " + std::to_string(day));
    dm->SaveData();
    SetUI_CheckIn();
  }
}

// Leaves out the play-time condition, so it can be true while the claim button is hidden.
bool Check_7::Check_Event_Active() const { return Connected_Internet && Ready_Get_Reward; }

const engine::MessageTable& Check_7::Messages() const {
  static const engine::MessageTable t{{Lobby_Thornwhisk::kSetUI_CheckIn, &Check_7::SetUI_CheckIn},
                                      {"toGetReward", &Check_7::toGetReward}};
  return t;
}
