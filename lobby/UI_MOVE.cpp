/*
 * Plays the configured clip through the Animation on the same object. Start handles the first
 * showing, OnEnable the later ones, and a "StarAnimation" message plays it on demand.
 */
#include "lobby/UI_MOVE.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

// The first showing waits for Start, so a clip placed after the component was added counts.
void UI_MOVE::OnEnable() {
  if (started() && Bool_Active_OnEnable) StarAnimation();
}

void UI_MOVE::Start() {
  if (Bool_Active_OnEnable) StarAnimation();
}

void UI_MOVE::StarAnimation() {
  // Speed 0 would hold the clip still, so the default 0 is replaced by 1; a negative speed passes
  // unchanged.
  if (Animation_Speed == 0.0f) Animation_Speed = 1.0f;
  Animation_Name = Animation_Move.name;
  engine::Animation* player = gameObject()->GetComponent<engine::Animation>();
  // A missing player and a missing clip both give a null state, so one check covers them.
  engine::AnimationState* state = player ? player->GetState(Animation_Name) : nullptr;
  if (!state) {
    engine::Debug::LogError("UI_MOVE: '" + name() + "' has no clip '" + Animation_Name + "'");
    return;
  }
  state->speed = Animation_Speed;
  player->Play(Animation_Name);
}

const engine::MessageTable& UI_MOVE::Messages() const {
  static const engine::MessageTable t{{"StarAnimation", &UI_MOVE::StarAnimation}};
  return t;
}
