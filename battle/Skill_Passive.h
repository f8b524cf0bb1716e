#pragma once
// Skill_Passive: on a skill template, a chance to place one extra template.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class Skill_Passive : public engine::Component {
 public:
  static constexpr std::string_view kMsgCheckPersent = "CheckPersent";

  int Skill_Num = 0;
  int Persent = 0;
  std::vector<std::string> PassiveOb;  // template names

  void CheckPersent();
  const engine::MessageTable& Messages() const override;
};
