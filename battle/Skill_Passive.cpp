/*
 * Answers the CheckPersent message with a chance roll and, when it passes, places the template
 * picked by Skill_Num at this object's position and rotation.
 */
#include "battle/Skill_Passive.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

const engine::MessageTable& Skill_Passive::Messages() const {
  static const engine::MessageTable t{{kMsgCheckPersent, &Skill_Passive::CheckPersent}};
  return t;
}

void Skill_Passive::CheckPersent() {
  const int roll = engine::Random::Range(0, 101);
  // A roll equal to Persent still passes: with Persent 30, a roll of 30 places the template and 31
  // does not.
  if (Persent < roll) return;
  if (Skill_Num < 0 || Skill_Num >= static_cast<int>(PassiveOb.size())) {
    engine::Debug::LogError("Skill_Passive: template " + std::to_string(Skill_Num) + " outside its " +
                            std::to_string(PassiveOb.size()) + " templates; skipped");
    return;
  }
  if (PassiveOb[Skill_Num].empty()) return;
  if (engine::GameObject* ob = engine::Instantiate(PassiveOb[Skill_Num])) {
    ob->transform().SetPosition(transform().position());
    ob->transform().SetRotation(transform().rotation());
  }
}
