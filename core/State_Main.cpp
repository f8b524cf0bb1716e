/*
 * Awake publishes the component and puts every run-wide field back to its default, so a newly
 * loaded copy starts afresh.
 */
#include "core/State_Main.h"

void State_Main::Awake() {
  instance = this;
  ON_DataManager = false;
  ON_DataStreamManager = false;
  ON_DataTableManager = false;
  UI_ACTIVE = true;
  State_Scene_This = STATE_SCENE::LOADING;
}
