/*
 * Answers the "Active_All" message by switching on every object in its list, passing over
 * references that are null.
 */
#include "core/Ios_Active.h"

const engine::MessageTable& Ios_Active::Messages() const {
  static const engine::MessageTable t{{"Active_All", &Ios_Active::Active_All}};
  return t;
}

void Ios_Active::Start() {}

void Ios_Active::Active_All() {
  for (const auto& ob : Deactive_Ob)
    if (engine::GameObject* go = ob.get()) go->SetActive(true);
}
