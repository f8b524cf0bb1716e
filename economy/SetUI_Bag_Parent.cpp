#include "economy/SetUI_Bag_Parent.h"

void SetUI_Bag_Parent::OnEnable() {
  // Shown again after a craft or a break: the counts may have moved.
  if (started()) SetUI();
}

void SetUI_Bag_Parent::SetUI() {
  for (std::size_t i = 0; i < Invens_Material.size(); ++i) {
    if (SetUI_UI_Material* cell = Invens_Material[i].get()) cell->SetMaterial(static_cast<int>(i));
  }
}
