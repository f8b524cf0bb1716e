#pragma once
// UIEF_A_Script: places a touch-point effect where the player touched.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIEF_A_Script : public engine::Component {
 public:
  static inline engine::Ref<UIEF_A_Script> instance;

  engine::Ref<engine::GameObject> POS_TEXT_EF;
  std::vector<std::string> OB_EF;  // effect templates

  void Awake() override;
  void Make_EF_Box(int n);

  const engine::MessageTable& Messages() const override;
};
