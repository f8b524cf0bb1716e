/*
 * Reads the clock once at Start and leaves the day and month in the preferences, from which a
 * later message copies the day into the game record.
 */
#include "lobby/Check_Day.h"

#include "core/DataManager.h"
#include "engine/device/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/Check_7.h"
#include "lobby/Lobby_Thornwhisk.h"

void Check_Day::Start() {
  instance = this;
  const engine::DateTime now = engine::Clock::Now();
  const bool valid = engine::Year(now) >= Check_7::kFirstValidYear;
  // An invalid time overwrites the preferences with 0, so a day left from an earlier run is not
  // copied by Check_Data_Season_Version.
  DAY = valid ? engine::Day(now) : 0;
  MONTH = valid ? engine::Month(now) : 0;
  engine::PlayerPrefs::SetInt(kPrefDay, DAY);
  engine::PlayerPrefs::SetInt(kPrefMonth, MONTH);
}

void Check_Day::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void Check_Day::Check_Data_Season_Version() {
  const int day = engine::PlayerPrefs::GetInt(kPrefDay, 0);
  if (day == 0) return;
  DataManager* dm = Singleton<DataManager>::Instance();
  // An unchanged day skips the save.
  if (!dm || dm->gameData.Now_Day == day) return;
  dm->gameData.Now_Day = day;
  dm->SaveData();
}

const engine::MessageTable& Check_Day::Messages() const {
  static const engine::MessageTable t{
      {Lobby_Thornwhisk::kCheck_Data_Season_Version, &Check_Day::Check_Data_Season_Version}};
  return t;
}
