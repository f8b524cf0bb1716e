/*
 * Draws one dungeon-stage cell from the highest cleared stage and the ticket state of its MODE. A
 * new number from Set_Stage_Numb, the first Start and each later OnEnable lead to SetButtonStage,
 * which sets the look and ActiveStage together. ClickGate then relies on ActiveStage alone, so a
 * click is judged by the last redraw.
 */
#include "lobby/BTN_STAGE_BOSS.h"

#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"

void BTN_STAGE_BOSS::Start() {
  mStarted = true;
  SetButtonStage();
  FirstRun = true;
}

void BTN_STAGE_BOSS::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (FirstRun) SetButtonStage();
}

void BTN_STAGE_BOSS::Set_Stage_Numb(int n) {
  Stage_Num = n;
  SetButtonStage();
}

void BTN_STAGE_BOSS::SetButtonStage() {
  const int n = Stage_Num;
  // Cleared first, so without a dungeon manager the cell counts as having no ticket, while
  // maxstage_ins keeps its last value (0 at the start, which makes stage 1 the next).
  TicketOn = false;
  if (engine::UILabel* l = Label_Stage.get()) l->SetText(std::to_string(n));
  if (const DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance()) {
    const GameData& d = DataBaseScript::Record();
    maxstage_ins = dungeon->Get_Max_Cleared_Stage(d, MODE);
    TicketOn = dungeon->Can_Go_Dungeon(d, MODE);
  }
  engine::UISprite* s = Sprite_Btn.get();
  if (n == maxstage_ins + 1 || n <= maxstage_ins) {
    const bool next = n == maxstage_ins + 1;
    if (s) {
      s->spriteName = next ? "ButtonPressed_Blue" : "ButtonPressed_Green";
      // A cleared cell keeps the opacity it had; only the next stage returns to full.
      if (next) s->color.a = 1.0f;
      // Runs after the reset to full opacity, or the next stage would never look dimmed. A missing
      // ticket changes only the look: ActiveStage still becomes true below.
      if (!TicketOn) s->color.a = 0.5f;
    }
    ActiveStage = true;
    engine::SetActive(OB_CLEAR, !next);
    engine::SetActive(OB_LOCK, false);
    engine::SetActive(OB_FIGHT, next);
    return;
  }
  if (s) s->spriteName = "ButtonDefault";
  ActiveStage = false;
  engine::SetActive(OB_CLEAR, false);
  engine::SetActive(OB_LOCK, true);
  engine::SetActive(OB_FIGHT, false);
}

bool BTN_STAGE_BOSS::ClickGate() {
  if (ActiveStage) return true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(2);
  return false;
}
