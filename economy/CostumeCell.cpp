/*
 * Redraws the cell from the current record in Start and, once First is false, each time it is
 * enabled again.
 */
#include "economy/CostumeCell.h"

#include "rules/DataBaseScript.h"

void CostumeCell::Start() {
  mStarted = true;
  SetButtonSkin();
}

void CostumeCell::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (!First) SetButtonSkin();
}

void CostumeCell::SetButtonSkin() { DrawCostume(*this, ActiveSkin, Look(DataBaseScript::Record(), Skin_Num)); }
