/*
 * Answers the "Active_All" message by switching off every object in its list, passing over
 * references that are null.
 */
#include "core/Ios_DeActive.h"

const engine::MessageTable& Ios_DeActive::Messages() const {
  static const engine::MessageTable t{{"Active_All", &Ios_DeActive::Active_All}};
  return t;
}

void Ios_DeActive::Start() {}

void Ios_DeActive::Active_All() {
  for (const auto& ob : Deactive_Ob)
    if (engine::GameObject* go = ob.get()) go->SetActive(false);
}
