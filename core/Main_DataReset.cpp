/*
 * Start writes zero to three preferences, whatever they held before.
 */
#include "core/Main_DataReset.h"

#include "engine/prefs/PlayerPrefs.h"

void Main_DataReset::Start() {
  engine::PlayerPrefs::SetInt("VEZARIRE", 0);
  engine::PlayerPrefs::SetInt("FIRSTCAM", 0);
  engine::PlayerPrefs::SetInt("play10x", 0);
}
