/*
 * Draws one castle cell from the best stage reached on the current difficulty and turns clicks
 * away while the castle is locked. SetButtonStage picks lock, stars, marks and portal and leaves
 * its verdict in ActiveStage, which ClickGate reads later. Start draws the cell first; OnEnable
 * does nothing before that and redraws it on later showings.
 */
#include "lobby/BTN_MS_Castle.h"

#include <string>

#include "battle/BattleMessages.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/SelectMap_New.h"
#include "rules/DataBaseScript.h"

// Castle 4 with best stage 47 gives c = 7, so two stars; the third needs c = 9, that is stage 49.
int BTN_MS_Castle::StarValue(int c) {
  if (c < 2) return 0;
  if (c < 5) return 1;
  if (c > 8) return 3;
  return 2;
}

void BTN_MS_Castle::Start() {
  mStarted = true;
  SetButtonStage();
  FirstRun = true;
}

void BTN_MS_Castle::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (FirstRun) SetButtonStage();
}

void BTN_MS_Castle::SetButtonStage() {
  const int n = Stage_Num;
  const int max = SelectMap_New::BestStage(DataBaseScript::Record(), SelectMap_New::Difficult_Int);
  // Castle 2 opens at best stage 20, when its first stage, 21, comes next. The long long product
  // keeps a large n from overflowing.
  const long long first = 10LL * n;
  if (max < first) {
    engine::SetActive(this_btn, false);
    engine::SetActive(OB_LOCK, true);
    ActiveStage = false;
    if (Label_Stage) Label_Stage->gameObject()->SetActive(false);
    engine::SetActive(StarOb, false);
  } else {
    engine::SetActive(this_btn, true);
    engine::SetActive(OB_LOCK, false);
    ActiveStage = true;
    if (Label_Stage) Label_Stage->gameObject()->SetActive(true);
    engine::SetActive(StarOb, true);
    if (engine::GameObject* star = StarOb.get()) star->SendMessage(battle_messages::kSetStar, StarValue(static_cast<int>(max - first)));
  }
  const SelectMap_New* screen = SelectMap_New::instance.get();
  // The portal needs the stored difficulty to match too, since the same castle number exists on
  // each difficulty.
  const bool here = screen && screen->MAPNUM == n &&
                    engine::PlayerPrefs::GetInt(SelectMap_New::kPrefDifficult, 0) == SelectMap_New::Difficult_Int;
  engine::SetActive(OB_PORTAL, here);
  // Castle 2 carries the boss mark up to best stage 29 and the clear mark from 30.
  const bool boss = max < first + 10;
  engine::SetActive(OB_BOSS, boss);
  engine::SetActive(OB_CLEAR, !boss);
  if (engine::UILabel* l = Label_Stage.get()) l->SetText(std::to_string(n + 1));
}

bool BTN_MS_Castle::ClickGate() {
  if (ActiveStage) return true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(2);
  return false;
}
