#include "core/ResourseManager.h"

// Published on waking too, so a rig that starts before it in the same frame finds its skins.
void ResourseManager::Awake() { instance = this; }
void ResourseManager::Start() { instance = this; }
