#pragma once
// Set_Custume: a costume holder that shows one object of its list.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Set_Custume : public engine::Component {
 public:
  static constexpr std::string_view kMsgSetCust = "SetCust";

  std::vector<engine::Ref<engine::GameObject>> Ob_Custume;

  const engine::MessageTable& Messages() const override;
  void SetCust(int index);
};
