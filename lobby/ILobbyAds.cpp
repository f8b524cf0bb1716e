/*
 * Counts the view for tracking, then hands the reward straight to the quest or mine screen chosen
 * by the video type. If that screen does not exist, nothing is granted.
 */
#include "lobby/ILobbyAds.h"

#include "core/DataManager.h"
#include "engine/core/Debug.h"
#include "lobby/Mine_Script.h"
#include "lobby/Quest_Script.h"
#include "lobby/TrackingManager.h"

void ILobbyAds::Show_Video_Ads_Admob(int type, int arg) {
  if (DataManager* dm = DataManager::Instance()) TrackingManager::TRK_ADS_VIEW(dm->gameData);
  if (type == kTypeDailyQuest) {
    if (Quest_Script* q = Quest_Script::instance.get()) q->QuestEnd_Daily(arg, true);
    return;
  }
  if (type == Mine_Script::kVideoType) {
    if (Mine_Script* m = Mine_Script::instance.get()) m->toget_video_end();
    return;
  }
  engine::Debug::Log("ILobbyAds: no reward for video type " + std::to_string(type));
}
