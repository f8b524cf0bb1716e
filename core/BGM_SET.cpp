/*
 * Stores "bgm" as 1 for TOGAME and 0 otherwise before calling SetBgm, which reads that preference
 * back.
 */
#include "core/BGM_SET.h"

#include "core/BGM_MANAGER.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

void BGM_SET::Start() {
  engine::PlayerPrefs::SetInt("bgm", STATE_BGM_ == State_BGM::TOGAME ? 1 : 0);
  if (BGM_MANAGER* bgm = BGM_MANAGER::instance.get())
    bgm->SetBgm();
  else
    engine::Debug::LogError("BGM_SET: no lobby music loaded");
}
