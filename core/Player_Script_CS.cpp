/*
 * All three engine callbacks are empty, so the component does nothing of its own.
 */
#include "core/Player_Script_CS.h"

void Player_Script_CS::Start() {}

void Player_Script_CS::Update() {}

void Player_Script_CS::OnTriggerEnter(engine::Collider&) {}
