/*
 * A routine raises a flag after 3.5 seconds, and Update moves the body from then on.
 */
#include "battle/Enemy_Death_Ef.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Enemy_Death_Ef::Start() { StartCoroutine("WaitSink", WaitSink()); }

engine::Routine Enemy_Death_Ef::WaitSink() {
  co_await engine::WaitForSeconds(kWait);
  sinking = true;
}

void Enemy_Death_Ef::Update() {
  if (!sinking) return;
  // The negative speed turns up into down.
  transform().Translate(transform().up() * (SpeedDown * engine::Time::deltaTime));
}
