#pragma once
// UI_Tuto_Popup: the tutorial of a newly opened feature; blanks the lobby while it is up and
// closes by its button, the back key or by itself.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class UI_Tuto_Popup : public engine::Component {
 public:
  static constexpr float kHold = 10.0f;

  int Type_This = 0;

  void Start() override;
  void Update() override;
  // Closes once, whoever asks first.
  void DesThis();

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine WaitDelete();
  bool closed_ = false;
};
