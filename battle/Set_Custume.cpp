/*
 * Switches every listed costume off and then turns on the one at the asked index, so an index
 * outside the list leaves them all hidden. SetCust can also be reached by message name.
 */
#include "battle/Set_Custume.h"

#include <string>

#include "engine/core/Debug.h"

const engine::MessageTable& Set_Custume::Messages() const {
  static const engine::MessageTable t{{kMsgSetCust, &Set_Custume::SetCust}};
  return t;
}

void Set_Custume::SetCust(int index) {
  for (auto& r : Ob_Custume) {
    if (engine::GameObject* go = r.get()) go->SetActive(false);
  }
  if (index < 0 || index >= static_cast<int>(Ob_Custume.size())) {
    engine::Debug::Log("Set_Custume: costume " + std::to_string(index) + " not in the list, skipped");
    return;
  }
  if (engine::GameObject* go = Ob_Custume[index].get()) go->SetActive(true);
}
