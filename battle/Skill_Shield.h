#pragma once
// Skill_Shield: a shield that follows the player for a while and eats enemy projectiles.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class Skill_Shield : public engine::Component {
 public:
  static constexpr std::string_view kAnchorName = "Player_Sd_Pos";
  static constexpr std::string_view kTagEnemyAttack = "EnemyAttack";

  float DesTime = 0.0f;
  bool Bool_With_Player_In = true;
  bool Bool_With_Shield = true;
  std::string FX_HIT;  // template name

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
