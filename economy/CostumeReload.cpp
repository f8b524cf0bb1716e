#include "economy/CostumeReload.h"

#include <utility>
#include <vector>

#include "core/DataManager.h"

namespace costume_reload {

void ReloadKeepingCounters(DataManager& dm) {
  GameData& d = dm.gameData;
  const float sevenDay = d.Delay_Stream_7Day;
  const float mine = d.Delay_Stream_Mine;
  const float playTime = d.Infor_Play_Time;
  std::vector<int> daily = d.Quest_Daily_Value;
  std::vector<int> chain = d.Fast_Quest_Now_Value;
  const int videos = d.TOTAL_VIDEO_VIEW;
  dm.LoadData();
  // Every stored value came from memory, so memory's counters are never older than the store's.
  d.Delay_Stream_7Day = sevenDay;
  d.Delay_Stream_Mine = mine;
  d.Infor_Play_Time = playTime;
  d.Quest_Daily_Value = std::move(daily);
  d.Fast_Quest_Now_Value = std::move(chain);
  d.TOTAL_VIDEO_VIEW = videos;
}

}  // namespace costume_reload
