#pragma once
// Makes its object the persistent root of the launch: managers placed under it live for the run.
#include "engine/core/Component.h"

class Main_DontDes : public engine::Component {
 public:
  void Start() override;
};
