#pragma once
// VezarIre_Korvalune_game: publishes itself and does nothing else; kept so the second ad
// network's scene objects are complete.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class VezarIre_Korvalune_game : public engine::Component {
 public:
  static inline engine::Ref<VezarIre_Korvalune_game> instance;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance.get() == this) instance.reset();
  }
};
