/*
 * Start reads the edition flag once and applies it to every listed object still alive; a later
 * change of the flag is not followed.
 */
#include "core/Vip_Active.h"

#include "core/Main_Vip.h"
#include "engine/core/Debug.h"

void Vip_Active::Start() {
  const Main_Vip* vip = Main_Vip::instance.get();
  if (!vip) engine::Debug::LogError("Vip_Active: no build facts; taking the usual edition");
  // Without a Main_Vip instance this is false, so the objects are hidden.
  const bool show = vip && vip->Vip;
  for (const auto& ob : Deactive_Ob)
    if (engine::GameObject* go = ob.get()) go->SetActive(show);
}
