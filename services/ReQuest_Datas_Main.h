#pragma once
// ReQuest_Datas_Main: the run's first load of the second ad network's video.
#include "engine/core/Component.h"

class ReQuest_Datas_Main : public engine::Component {
 public:
  void Start() override;
};
