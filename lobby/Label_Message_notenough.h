#pragma once
// Label_Message_notenough: the "not enough" notice, with its jump to a shop tab.
#include <string_view>

#include "core/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Label_Message_notenough : public engine::Component {
 public:
  static constexpr std::string_view kShopScene = scene_names::kShop;

  engine::Ref<engine::GameObject> This;  // unset: this component's object

  // Both close once: a second press before the notice is gone does nothing.
  void Desthisob();
  // n 0 to 3 picks the shop tab; any other n opens the shop on the tab it last showed.
  void toscene(int n);

  const engine::MessageTable& Messages() const override;

 private:
  void Close();
  bool closed_ = false;
};
