#pragma once
// Draw_Eq_10x: the result popup of a 10 or 50 draw: its cards are filled at once and shown
// one by one, each with its sound; modal while open.
#include <vector>

#include "economy/Draw_Eq.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Draw_Eq_10x : public engine::Component {
 public:
  std::vector<engine::Ref<Draw_Eq>> Invens;
  float Start_Active_Times = 0.2f;
  float Active_Times = 0.1f;

  void Start() override;
  void Update() override;

  void SetEq_10x(const std::vector<int>& ids);
  void Desthis();

  // Cards shown so far (the reveal's progress).
  int Shown() const { return shown_; }

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine Wait_Active_Eq();
  int filled_ = 0;
  int shown_ = 0;
  bool closed_ = false;
};
