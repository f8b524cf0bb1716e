/*
 * Follows the same anchor as Skill_Shield and goes after DesTime, but has no touch handler and
 * resets its local scale, so its size comes from the anchor.
 */
#include "battle/Skill_Shield2.h"

#include "battle/Skill_Shield.h"
#include "engine/core/GameObject.h"

void Skill_Shield2::Start() {
  engine::GameObject* go = gameObject();
  if (engine::GameObject* anchor = engine::Find(Skill_Shield::kAnchorName)) {
    go->transform().SetParent(&anchor->transform(), false);
    go->transform().localPosition = engine::Vector3::zero;
    go->transform().localScale = engine::Vector3::one;
  }
  engine::Destroy(go, DesTime);
}
