#pragma once
// Makes the local player id on the first launch and keeps it at hand.
#include <string>

#include "engine/core/Component.h"

class Main_Init_Data : public engine::Component {
 public:
  std::string UserID;

  void Start() override;
  std::string CheckID();
};
