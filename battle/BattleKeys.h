#pragma once
// BattleKeys: the desktop keys of the action bar. Shift rolls, E jumps, Q drinks a potion,
// 1 to 3 cast the open skills and R the open ultimate, each through the same operation as its
// button, and only while the run is being played.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Game_Script;

class BattleKeys : public engine::Component {
 public:
  engine::Ref<Game_Script> hud;  // the action bar; Game_Script::instance when not set

  void Update() override;
};
