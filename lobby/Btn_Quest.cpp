/*
 * Fills one quest row from the game record. Start draws it and sets StartBool, without which
 * OnEnable skips the redraw. SetUI reads level, goal and progress afresh each time, then chooses
 * between the running look and the look of a finished quest.
 */
#include "lobby/Btn_Quest.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

void Btn_Quest::Start() {
  StartBool = true;
  SetUI();
}

void Btn_Quest::OnEnable() {
  if (StartBool) SetUI();
}

void Btn_Quest::SetUI() {
  engine::SetActive(Btn_Reward, true);
  engine::SetActive(Btn_Video, true);
  // The row number goes out while both buttons are switched on; whether they stay on is settled
  // further down, once the level is known.
  for (const engine::Ref<engine::GameObject>* b : {&Btn_Reward, &Btn_Video})
    if (engine::GameObject* go = b->get()) go->SendMessage(kGetNumb_, Numb);
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  Quest_Lv = numeric::At(d.QuestLv, Numb, "QuestLv");
  Max_Quest_Lv = db.Max_Quest_Level(d, Numb);
  const std::vector<int> q = db.Quest_Data(d, Numb, Quest_Lv);
  // Quest_Data must return at least two entries, the goal first and the progress second.
  Value_Need = q[0];
  Value_Now = q[1];
  Value_GetGem = db.Quest_Get_Gem(d, Numb);
  // The cast avoids integer division: 30 of 40 gives 0.75, not 0. Progress beyond the goal is
  // capped at 1, and a goal of 0 counts as full instead of dividing by zero.
  Float_Value = Value_Need > 0 ? std::min(1.0f, static_cast<float>(Value_Now) / static_cast<float>(Value_Need)) : 1.0f;
  const bool atMax = Quest_Lv >= Max_Quest_Lv;
  if (engine::UIProgressBar* b = Bar_Value.get()) b->SetValue(atMax ? 1.0f : Float_Value);
  if (engine::UILabel* l = Label_Value.get())
    l->SetText(atMax ? "" : std::to_string(Value_Now) + " / " + std::to_string(Value_Need));
  if (engine::UILabel* l = Label_GetGem.get()) l->SetText(std::to_string(Value_GetGem));
  // Levels are stored from 0 but shown from 1, so level 0 reads "-1" after the name.
  if (engine::UILabel* l = Label_Name.get())
    l->SetText(atMax ? db.Quest_Text(Numb) : db.Quest_Text(Numb) + "-" + std::to_string(Quest_Lv + 1));
  engine::SetActive(Btn_Reward, !atMax);
  engine::SetActive(Btn_Video, !atMax);
  engine::SetActive(Btn_AllClear, atMax);
  const float alpha = Value_Now < Value_Need ? 0.7f : 1.0f;
  if (engine::UISprite* s = Sprite_Btn_Reward.get()) s->SetAlpha(alpha);
  if (engine::UISprite* s = Sprite_Btn_Video.get()) s->SetAlpha(alpha);
}
