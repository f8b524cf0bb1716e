/*
 * Draws a stage cell and decides whether its click goes through. SetButtonStage stores the result
 * in ActiveStage, which ClickGate reads, so the gate answers by the last redraw.
 */
#include "lobby/UIButtonMessageStage.h"

#include <string>

#include "core/EffectManager.h"
#include "lobby/Select_Script.h"
#include "lobby/SelectMap_New.h"
#include "rules/DataBaseScript.h"

void UIButtonMessageStage::Start() { mStarted = true; }

void UIButtonMessageStage::OnEnable() {
  // Drawn on every enable, the first one included.
  if (mStarted) HoverRuleNow();
  SetButtonStage();
}

void UIButtonMessageStage::SetButtonStage() {
  if (engine::UILabel* l = Label_Stage.get()) l->SetText(std::to_string(Stage_Num));
  const int max = SelectMap_New::BestStage(DataBaseScript::Record(), Select_Script::Difficult_Int);
  // A best stage of 12 opens cells up to 13, and stage 1 is open at 0. The wider type keeps the
  // subtraction from overflowing.
  const bool open = static_cast<long long>(max) >= static_cast<long long>(Stage_Num) - 1;
  if (engine::UISprite* s = Sprite_Btn.get()) s->spriteName = open ? "Btn_SS" : "Btn_SS_Gray";
  ActiveStage = open;
}

bool UIButtonMessageStage::ClickGate() {
  if (ActiveStage) return true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(2);
  return false;
}
