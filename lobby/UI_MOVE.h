#pragma once
// UI_MOVE: plays one clip on its object's legacy animation player, when shown or on demand.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

class UI_MOVE : public engine::Component {
 public:
  engine::AnimationClip Animation_Move;
  bool Bool_Active_OnEnable = true;
  float Animation_Speed = 0.0f;
  std::string Animation_Name;

  void OnEnable() override;
  void Start() override;
  void StarAnimation();

  const engine::MessageTable& Messages() const override;

};
