#pragma once
// Run-wide state: the modal UI lock, the readiness flags and the kind of the current scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

enum class STATE_SCENE { LOADING = 0, LOBBY = 1, GAME_BATTLE = 2, GAME_SURVIVAL = 3 };

class State_Main : public engine::Component {
 public:
  static inline engine::Ref<State_Main> instance;

  bool ON_DataManager = false;
  bool ON_DataStreamManager = false;
  bool ON_DataTableManager = false;
  // True while no popup is open. A single flag, not a counter: every closing popup reopens it.
  bool UI_ACTIVE = true;
  STATE_SCENE State_Scene_This = STATE_SCENE::LOADING;

  void Awake() override;
};
