#pragma once
// Applies the frame-rate option ("fps") and keeps the display awake; screens run SetFrame
// when they open.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FrameManager : public engine::Component {
 public:
  static inline engine::Ref<FrameManager> instance;

  void Awake() override;
  void SetFrame();

  // The frame rate for an "fps" option value, or -1 for a value that changes nothing.
  static int FrameRateOf(int option);

  const engine::MessageTable& Messages() const override;
};
