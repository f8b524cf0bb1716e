/*
 * Fills one stage page each time it is enabled: the name, up to four material pictures, and either
 * normal or boss cells depending on Mode.
 */
#include "lobby/Mode_View_DropItem.h"

#include <string>

#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

void Mode_View_DropItem::OnEnable() { SetUI(); }

void Mode_View_DropItem::SetUI() {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  if (engine::UILabel* l = Label_Mapname.get()) l->SetText(rules.Get_String_Name_Dungeon(Mode, Start_Stage, false));
  const std::vector<float> drops = rules.Get_Drop_Material_By_Mode_Stage(Mode, Start_Stage, 0);
  for (std::size_t i = 0; i < Invens_Materail.size() && i < 4; ++i) {
    engine::UISprite* cell = Invens_Materail[i].get();
    if (!cell) continue;
    // Material ids are taken from the even positions of the drop list, so cell 2 reads drops[4]. A
    // cell past the end of the list shows "m0".
    const int id = 2 * i < drops.size() ? numeric::Trunc(drops[2 * i], "Mode_View_DropItem") : 0;
    cell->spriteName = "m" + std::to_string(id);
  }
  if (Mode == 0) {
    // Numbers run on from the first stage: on a page starting at 11, the third cell gets 13.
    for (std::size_t i = 0; i < Btns_M0_Stage.size(); ++i)
      if (BTN_STAGE_N* c = Btns_M0_Stage[i].get()) c->Set_Stage_Numb(Start_Stage + static_cast<int>(i));
  } else if (Mode >= 1 && Mode <= 3) {
    for (std::size_t i = 0; i < Btns_M1_Stage.size(); ++i)
      if (BTN_STAGE_BOSS* c = Btns_M1_Stage[i].get()) c->Set_Stage_Numb(Start_Stage + static_cast<int>(i));
  }
}
