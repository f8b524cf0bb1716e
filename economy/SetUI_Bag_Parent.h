#pragma once
// SetUI_Bag_Parent: the material page: cell i shows material i (cells may be left out).
#include <vector>

#include "economy/SetUI_UI_Material.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SetUI_Bag_Parent : public engine::Component {
 public:
  std::vector<engine::Ref<SetUI_UI_Material>> Invens_Material;

  void Start() override { SetUI(); }
  void OnEnable() override;
  void SetUI();
};
