#pragma once
// Button_ToScene: on click, keeps the countdowns in the record and opens another scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UIEvents.h"

class Button_ToScene : public engine::Component, public engine::UIEventHandler {
 public:
  std::string NEXTSCENE;

  void OnClick() override;
  const engine::MessageTable& Messages() const override;
};
