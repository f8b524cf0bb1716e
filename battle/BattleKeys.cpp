#include "battle/BattleKeys.h"

#include "battle/GameScript.h"
#include "battle/Game_Script.h"
#include "engine/input/Input.h"

void BattleKeys::Update() {
  Game_Script* bar = hud ? hud.get() : Game_Script::instance.get();
  GameScript* run = GameScript::instance.get();
  if (!bar || (run && run->GameState != game_state::kPlaying)) return;
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::LeftShift)) bar->Roll();
  if (Input::GetKeyDown(KeyCode::E)) bar->tojump();
  if (Input::GetKeyDown(KeyCode::Q)) bar->Potion();
  // A locked slot has no button, so its key does nothing either.
  const KeyCode skills[3] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3};
  for (int i = 0; i < 3; ++i)
    if (Input::GetKeyDown(skills[i]) && bar->Bool_On_Skill_Unlcok[i]) bar->toUse_Skill(i);
  if (Input::GetKeyDown(KeyCode::R) && bar->Bool_On_Skill_Unlcok[3]) bar->toult();
  // The block counter has no button: a successful block fires it, never a key.
}
