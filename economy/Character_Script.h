/*
 * Holds one open tab and four independent page numbers, together with the scene objects drawn from
 * them. The public handlers change these indexes, and the two SetUI methods bring the scene
 * objects into line with them.
 */
#pragma once
// Character_Script: the character screen: the preview with the four costume panels as its
// tabs (0 skin, 1 shield, 2 helmet, 3 wing) and the pages of their lists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Character_Script : public engine::Component {
 public:
  // Also sizes the title table in the source file, so the two must change together.
  static constexpr int kTabs = 4;

  // Open tab, 0 to kTabs - 1; it indexes the title table directly.
  int Inven_State = 0;
  // Pages count from 0, while the labels show them from 1.
  int Skin_Inven_Num = 0, Sd_Inven_Num = 0, Hel_Inven_Num = 0, Wing_Inven_Num = 0;
  // Both lists are indexed by tab and switched together, so entry 2 of each belongs to the helmet
  // tab.
  std::vector<engine::Ref<engine::GameObject>> UI_Inven, UI_INFORALL;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Button_Left;
  engine::Ref<engine::UILabel> Label_Upsiede;
  std::vector<engine::Ref<engine::GameObject>> UI_Skin_Inven, UI_Sd_Inven, UI_Hel_Inven, UI_Wing_Inven;
  engine::Ref<engine::UILabel> Label_Skin_Inven, Label_Sd_Inven, Label_Hel_Inven, Label_Wing_Inven;
  engine::Ref<engine::GameObject> Skin_Btn_Left, Skin_Btn_Right, Sd_Btn_Left, Sd_Btn_Right, Hel_Btn_Left,
      Hel_Btn_Right, Wing_Btn_Left, Wing_Btn_Right;

  void Start() override;
  void toinven(int tab);
  void toright_skin();
  void toleft_skin();
  void toright_sd();
  void toleft_sd();
  void toright_hel();
  void toleft_hel();
  void toright_wing();
  void toleft_wing();
  void SetUI_Inven();
  void SetUI_Inven_All();

  const engine::MessageTable& Messages() const override;

 private:
  void Turn(int& page, const std::vector<engine::Ref<engine::GameObject>>& pages, int by);
};
