/*
 * Writes one log line per pause callback, worded by the flag it receives.
 */
#include "core/BackGroundManager.h"

#include "engine/core/Debug.h"

void BackGroundManager::OnApplicationPause(bool paused) {
  engine::Debug::Log(paused ? "go to Background" : "go to Foreground");
}
