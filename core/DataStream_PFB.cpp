/*
 * Runs the countdown slots and the ticket refill timers, in play and across time away. Start
 * copies the timers out of the save record, and from then on the arrays here are the live values;
 * Save_Data_Time copies them back, and nothing goes back before Start has run. Update subtracts
 * the frame time, marks slots that ran out and grants one ticket when a refill timer is spent. On
 * pause a time stamp is written to the preferences; on return, or half a second after Start,
 * GetTimeDiff turns it into seconds and Added_Time takes them off the timers. Any path that grants
 * tickets ends in one store of the record.
 */
#include "core/DataStream_PFB.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/DB_Dungeon_Manager.h"
#include "core/GameData.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Numeric.h"

namespace {

// The offline refill covers the numbered stages and the three dungeons.
constexpr int kBattleModes = 4;

constexpr std::size_t kSlots = DataStream_PFB::kCount;

// A stored record keeps the array lengths it was saved with; a short timer array is grown
// back to its constructor length so every live timer has a place in it.
std::vector<float>& Fit(std::vector<float>& v, const char* what) {
  // Only ever grows the array: entries past the twentieth in a longer record stay as they are.
  if (v.size() < kSlots) {
    numeric::LogErrorOnce(std::string("short:").append(what),
                          std::string("DataStream_PFB: the record's ") + what + " held " +
                              std::to_string(v.size()) + " entries; grown to 20");
    v.resize(kSlots, 0.0f);
  }
  return v;
}

// A timer read from the record; a missing or non-finite entry counts as run out.
float StoredTimer(const std::vector<float>& v, std::size_t i, const char* what) {
  if (i >= v.size()) return 0.0f;
  const float t = v[i];
  if (std::isfinite(t)) return t;
  numeric::LogErrorOnce(std::string("nonfinite:").append(what),
                        std::string("DataStream_PFB: the record's ") + what + " holds a value that is not a number; read as 0");
  return 0.0f;
}

}  // namespace

// Returns a reference to the live record, so writes through it change what the next store saves.
GameData& DataStream_PFB::Record() { return Singleton<DataManager>::Instance()->gameData; }

void DataStream_PFB::Awake() {
  instance = this;
  streamService_ = engine::Service<IDataStreamSave>::Install(*this);
  // Tells State_Main that countdowns exist. Without it the component still runs; only the flag is
  // not set.
  if (State_Main* state = State_Main::instance.get())
    state->ON_DataStreamManager = true;
  else
    engine::Debug::LogError("DataStream_PFB: no State_Main is live; saves will not carry the countdowns");
}

// The order matters: timersLoaded_ is set after both arrays are filled, because it lets
// Save_Data_Time write them to the record and GetTimeDiff subtract from them. A slot stored with 0
// or less starts as ready.
void DataStream_PFB::Start() {
  Change_SetTimeData_Research_data();
  const GameData& d = Record();
  for (std::size_t m = 0; m < kSlots; ++m) Time_Ticket_T[m] = StoredTimer(d.Ticket_Time, m, "Ticket_Time");
  for (std::size_t i = 0; i < kSlots; ++i) {
    Stream_Time[i] = StoredTimer(d.Stream_Time, i, "Stream_Time");
    Stream_On[i] = Stream_Time[i] <= 0.0f;
  }
  timersLoaded_ = true;
  StartCoroutine("Wait_Get_Time", Wait_Get_Time());
}

// If the game is paused and resumed within this half second, the resume applies the stamp first
// and clears it, so this later call finds it empty and takes nothing off twice.
engine::Routine DataStream_PFB::Wait_Get_Time() {
  co_await engine::WaitForSeconds(0.5f);
  GetTimeDiff();
}

void DataStream_PFB::Update() { Stream_Data_Update(); }

// Withdraws the countdown service, so the save manager no longer calls into a component that is
// gone.
void DataStream_PFB::OnDestroy() { streamService_.Remove(); }

void DataStream_PFB::OnApplicationPause(bool paused) {
  if (paused)
    Save_Time_Added();
  else
    GetTimeDiff();
}

// Caches the ticket cap of each mode in Max_Ticket_Ins, which the per-frame refill compares
// against. A cap that changes later has no effect there until this runs again; the offline refill
// asks the rules directly instead.
void DataStream_PFB::Change_SetTimeData_Research_data() {
  DB_Dungeon_Manager* rules = DB_Dungeon_Manager::instance();
  if (!rules) {
    if (!missingRulesLogged_)
      engine::Debug::LogError("DataStream_PFB: no DB_Dungeon_Manager is live; ticket caps are not refreshed");
    missingRulesLogged_ = true;
    return;
  }
  const GameData& d = Record();
  for (int m = 0; m < kCount; ++m) Max_Ticket_Ins[static_cast<std::size_t>(m)] = rules->Get_Max_Ticket(d, m);
}

void DataStream_PFB::Save_Data_Time() {
  // Before start the live timers are blanks; the record keeps its own.
  if (!timersLoaded_) return;
  GameData& d = Record();
  std::copy(Stream_Time.begin(), Stream_Time.end(), Fit(d.Stream_Time, "Stream_Time").begin());
  std::copy(Time_Ticket_T.begin(), Time_Ticket_T.end(), Fit(d.Ticket_Time, "Ticket_Time").begin());
}

// Copies the timers first, so the stored record carries the present countdowns.
void DataStream_PFB::Save_Data_Time_With_Save() {
  Save_Data_Time();
  Singleton<DataManager>::Instance()->SaveData();
}

void DataStream_PFB::Save_Time_Added() {
  // A stamp not yet applied holds time spent away; overwriting it would lose that time.
  if (awayPending_ && !engine::PlayerPrefs::GetString(kTimeSaveKey, "").empty()) return;
  engine::PlayerPrefs::SetString(kTimeSaveKey, engine::FormatGeneral(engine::Clock::Now()));
}

void DataStream_PFB::GetTimeDiff() {
  // Start applies it once the timers have been taken from the record.
  if (!timersLoaded_) return;
  // Cleared even when no stamp is found: from here on Save_Time_Added may overwrite whatever is
  // stored.
  awayPending_ = false;
  const std::string stamp = engine::PlayerPrefs::GetString(kTimeSaveKey, "");
  if (stamp.empty()) return;
  const std::optional<engine::DateTime> saved = engine::ParseGeneral(stamp);
  if (!saved) {
    engine::Debug::LogError("DataStream_PFB: \"TIME_SAVE\" holds \"" + stamp.substr(0, 64) +
                            "\", which is not a date and time; no time away is applied and it is cleared");
    // The unreadable stamp is emptied so that the same error does not return on each resume.
    engine::PlayerPrefs::SetString(kTimeSaveKey, "");
    engine::PlayerPrefs::Save();
    return;
  }
  Time_Diffence = engine::Clock::Now().ticks - saved->ticks;
  // Whole-number division drops the part second: 25,000,000 ticks of 100 ns give 2 seconds.
  Added_Time(numeric::Clamp(Time_Diffence / engine::kTicksPerSecond, "TIME_SAVE time away"));
}

void DataStream_PFB::Added_Time(int seconds) {
  const float s = static_cast<float>(seconds);
  // Running slots may fall below zero here. The next Stream_Data_Update sets them to 0, marks them
  // ready and redraws the shop if it is open.
  for (std::size_t i = 0; i < kSlots; ++i)
    if (!Stream_On[i]) Stream_Time[i] -= s;
  Plus_Ticket_Time_Added(seconds);
  engine::PlayerPrefs::SetString(kTimeSaveKey, "");
  // Stored at once, so a run that ends before the next save cannot apply the same time again.
  engine::PlayerPrefs::Save();
}

// Works out in one step the tickets each mode earned while away. With a period of 600, 100 seconds
// left and 1400 away, rest is -1300, so 1300 / 600 + 1 = 3 tickets are gained and the timer
// becomes -1300 + 3 * 600 = 500.
void DataStream_PFB::Plus_Ticket_Time_Added(int seconds) {
  if (seconds <= 0) return;
  DB_Dungeon_Manager* rules = DB_Dungeon_Manager::instance();
  if (!rules) {
    engine::Debug::LogError("DataStream_PFB: no DB_Dungeon_Manager is live; no tickets come back for the time away");
    return;
  }
  bool granted = false;
  for (int m = 0; m < kBattleModes; ++m) {
    const std::size_t mi = static_cast<std::size_t>(m);
    const GameData& d = Record();
    const int period = numeric::Trunc(rules->Get_Max_Time_Ticket(d, m), "ticket period");
    // A mode without a refill period is left out here, which also keeps the division below from
    // dividing by zero.
    if (period <= 0) {
      Time_Ticket_T[mi] = 0.0f;
      continue;
    }
    const std::int64_t cap = rules->Get_Max_Ticket(d, m);
    std::int64_t now = mi < d.Now_Ticket.size() ? d.Now_Ticket[mi] : 0;
    // A full mode keeps a whole period on its timer, so the wait starts from the beginning once a
    // ticket is spent.
    if (now >= cap) {
      Time_Ticket_T[mi] = static_cast<float>(period);
      continue;
    }
    std::int64_t rest = std::int64_t{numeric::Trunc(Time_Ticket_T[mi], "ticket timer")} - seconds;
    const std::int64_t gained = rest > 0 ? 0 : -rest / period + 1;
    // Tickets beyond the cap are dropped, not carried over: with 4 of 5 held, a gain of 3 grants
    // 1.
    const std::int64_t plus = std::min(gained, cap - now);
    if (plus > 0) {
      rules->Get_Plus_Ticket(Record(), m, static_cast<int>(plus));
      granted = true;
      now += plus;
      rest += period * plus;
    }
    Time_Ticket_T[mi] = static_cast<float>(now >= cap ? period : std::clamp<std::int64_t>(rest, 0, period));
  }
  // Stored once the timers are final, so the record never pairs new tickets with old timers.
  if (granted) Save_Data_Time_With_Save();
}

void DataStream_PFB::Plus_Ticket(int mode, int count) {
  if (count <= 0) return;
  DB_Dungeon_Manager* rules = DB_Dungeon_Manager::instance();
  if (!rules) {
    engine::Debug::LogError("DataStream_PFB: no DB_Dungeon_Manager is live; " + std::to_string(count) +
                            " ticket(s) of mode " + std::to_string(mode) + " not granted");
    return;
  }
  // Bonus tickets leave the refill timer alone and are stored at once.
  rules->Get_Plus_Ticket(Record(), mode, count);
  Save_Data_Time_With_Save();
}

void DataStream_PFB::Stream_Data_Update() {
  const float dt = engine::Time::deltaTime;
  bool ended = false;
  for (std::size_t i = 0; i < kSlots; ++i) {
    // True in Stream_On means run out and ready; only slots still counting go on.
    if (Stream_On[i]) continue;
    Stream_Time[i] -= dt;
    if (Stream_Time[i] > 0.0f) continue;
    Stream_Time[i] = 0.0f;
    Stream_On[i] = true;
    ended = true;
  }
  if (ended) {
    if (engine::SceneManager::ActiveSceneName() == kShopScene)
      engine::Service<IShopVideoRedraw>::Get().RedrawVideoButtons();
    // Only copies the timers into the record; writing it out waits for the next store.
    Save_Data_Time();
  }

  DB_Dungeon_Manager* rules = DB_Dungeon_Manager::instance();
  if (!rules) return;
  GameData& d = Record();
  const std::size_t modes = std::min(kSlots, d.Now_Ticket.size());
  bool granted = false;
  for (std::size_t m = 0; m < modes; ++m) {
    // At the cap the timer stands still and keeps its value until a ticket is used.
    if (d.Now_Ticket[m] >= Max_Ticket_Ins[m]) continue;
    if (Time_Ticket_T[m] > 0.0f) {
      Time_Ticket_T[m] -= dt;
      continue;
    }
    // The grant comes on the frame after the timer passes zero, and the timer restarts from the
    // full period without carrying over the overshoot.
    Time_Ticket_T[m] = rules->Get_Max_Time_Ticket(d, static_cast<int>(m));
    d.Now_Ticket[m] += 1;
    Fit(d.Ticket_Time, "Ticket_Time")[m] = Time_Ticket_T[m];
    granted = true;
  }
  // One store for all the modes that refilled this frame.
  if (granted) Save_Data_Time_With_Save();
}

// The flags begin as false, so a slot reads as not ready until Start has looked at its stored
// time.
bool DataStream_PFB::SlotReady(int slot) {
  DataStream_PFB* s = instance.get();
  return s && slot >= 0 && slot < kCount && s->Stream_On[static_cast<std::size_t>(slot)];
}

void DataStream_PFB::StartSlot(int slot, bool store) {
  DataStream_PFB* s = instance.get();
  if (!s) return;
  if (slot < 0 || slot >= kCount) {
    engine::Debug::LogError("DataStream_PFB: no countdown slot " + std::to_string(slot));
    return;
  }
  // Overwrites any time still left, so starting a running slot restarts it and does not add to it.
  s->Stream_Time[static_cast<std::size_t>(slot)] = StreamSlot::Seconds(slot);
  s->Stream_On[static_cast<std::size_t>(slot)] = false;
  if (store) s->Save_Data_Time_With_Save();
}

std::string DataStream_PFB::SlotTimeText(int slot) {
  DataStream_PFB* s = instance.get();
  if (!s || slot < 0 || slot >= kCount || s->Stream_On[static_cast<std::size_t>(slot)]) return "";
  // The fraction is cut off, so 59.9 seconds left shows as 59.
  return DataBaseScript::InstanceOrDefault().SecondToTime(
      numeric::Trunc(s->Stream_Time[static_cast<std::size_t>(slot)], "Stream_Time"));
}
