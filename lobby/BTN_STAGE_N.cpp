/*
 * Draws one normal-stage cell by comparing its number with the best stage of the chosen
 * difficulty. Start, OnEnable and Set_Stage_Numb all end in SetButtonStage, which sets colour,
 * marks and ActiveStage in one go. ClickGate reads that flag, so a change of difficulty reaches
 * the cell only with the next redraw.
 */
#include "lobby/BTN_STAGE_N.h"

#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "lobby/SelectMap_New.h"
#include "rules/DataBaseScript.h"

// Adding ten before the division makes chapters count from 1: stage 27 gives 37, hence "3-7".
// Multiples of ten leave first, so no step 0 is printed.
std::string BTN_STAGE_N::StageText(int n) {
  if (n % 10 == 0) return "BOSS";
  return std::to_string((n + 10) / 10) + "-" + std::to_string((n + 10) % 10);
}

void BTN_STAGE_N::Start() {
  mStarted = true;
  SetButtonStage();
  FirstRun = true;
}

void BTN_STAGE_N::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (FirstRun) SetButtonStage();
}

void BTN_STAGE_N::Set_Stage_Numb(int n) {
  Stage_Num = n;
  SetButtonStage();
}

void BTN_STAGE_N::SetButtonStage() {
  const int n = Stage_Num;
  if (engine::UILabel* l = Label_Stage.get()) l->SetText(StageText(n));
  const int max = SelectMap_New::BestStage(DataBaseScript::Record(), SelectMap_New::Difficult_Int);
  engine::UISprite* s = Sprite_Btn.get();
  // With best stage 14, stage 15 is next, 14 and below are cleared, and 16 onwards is locked.
  if (n == max + 1) {
    if (s) s->spriteName = "ButtonPressed_Blue";
    ActiveStage = true;
    engine::SetActive(OB_CLEAR, false);
    engine::SetActive(OB_LOCK, false);
    engine::SetActive(OB_FIGHT, true);
  } else if (n <= max) {
    if (s) s->spriteName = "ButtonPressed_Green";
    ActiveStage = true;
    engine::SetActive(OB_CLEAR, true);
    engine::SetActive(OB_LOCK, false);
    engine::SetActive(OB_FIGHT, false);
  } else {
    if (s) s->spriteName = "ButtonDefault";
    ActiveStage = false;
    engine::SetActive(OB_CLEAR, false);
    engine::SetActive(OB_LOCK, true);
    engine::SetActive(OB_FIGHT, false);
  }
}

bool BTN_STAGE_N::ClickGate() {
  if (ActiveStage) return true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(2);
  return false;
}
