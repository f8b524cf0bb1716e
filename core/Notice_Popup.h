#pragma once
// Notice_Popup: a notice that stays on the screen until the player dismisses it (the store
// cannot be written); while it is not dismissed the save manager brings it back in each scene.
#include "engine/core/Component.h"

class Notice_Popup : public engine::Component {
 public:
  // The player pressed its button: it goes and does not come back for this failure.
  void DesThis();

  // Whether the player has dismissed the notice since the failure began.
  static inline bool dismissed = false;

  const engine::MessageTable& Messages() const override;
};
