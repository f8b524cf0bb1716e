/*
 * Looks up the name for NumMap at each enabling.
 */
#include "lobby/Label_MapName.h"

#include "rules/DataBaseScript.h"

void Label_MapName::OnEnable() {
  if (engine::UILabel* l = Label_Mapname.get()) l->SetText(DataBaseScript::InstanceOrDefault().DataGet_Text_MapName(NumMap));
}
