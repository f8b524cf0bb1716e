/*
 * Shows one daily quest and forwards its two claim actions to Quest_Script. SetUI pulls goal,
 * progress and reward from the record on Start and on each later enable, and Quest_End decides
 * between the claim button and the all-clear mark. The claim handlers are reached by name through
 * the message table and do not redraw the row themselves.
 */
#include "lobby/Btn_Quest_Daily.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/core/Numeric.h"
#include "lobby/Quest_Script.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_etc.h"

namespace {
constexpr int kTextCleared = 383;
constexpr float kDimmed = 0.7f;
}  // namespace

void Btn_Quest_Daily::Start() {
  StartBool = true;
  SetUI();
}

void Btn_Quest_Daily::OnEnable() {
  if (StartBool) SetUI();
}

void Btn_Quest_Daily::SetUI() {
  DataManager* dm = DataManager::Instance();
  // Without a DataManager the row keeps whatever it showed before.
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const std::vector<int> q = db.Quest_Data_Daily(d, Numb);
  Value_Need = q[0];
  Value_Now = q[1];
  Value_GetGem = q[2];
  Quest_End = numeric::At(d.Quest_Daily_End, Numb, "Quest_Daily_End", false);
  // The goal is tested before dividing: zero counts as complete, 3 of 4 gives 0.75, and 5 of 4 is
  // capped at 1.
  Float_Value = Value_Need > 0 ? std::min(1.0f, static_cast<float>(Value_Now) / static_cast<float>(Value_Need)) : 1.0f;
  // A claimed quest shows a full bar whatever its counters say, matching the cleared text below.
  if (engine::UIProgressBar* b = Bar_Value.get()) b->SetValue(Quest_End ? 1.0f : Float_Value);
  if (engine::UILabel* l = Label_Name.get()) l->SetText(db.Quest_Text_Daily(d, Numb));
  if (engine::UILabel* l = Label_Value.get()) {
    if (Quest_End) {
      l->SetText(DataBaseScript::Text(kTextCleared));
    } else if (const Database_etc* etc = Database_etc::instance()) {
      l->SetText(etc->Get_String_Txt_Now_Need_Full_Craft(Value_Now, Value_Need, true));
    } else {
      l->SetText(std::to_string(Value_Now) + " / " + std::to_string(Value_Need));
    }
  }
  if (engine::UILabel* l = Label_GetGem.get()) l->SetText("+" + db.Get_String_Number_Gold(Value_GetGem));
  if (engine::GameObject* go = Btn_Reward.get()) go->SetActive(!Quest_End);
  if (engine::GameObject* go = Btn_AllClear.get()) go->SetActive(Quest_End);
  // Dimming depends on progress alone: both claim sprites go to 0.7 until the goal is met.
  const float alpha = Value_Now < Value_Need ? kDimmed : 1.0f;
  if (engine::UISprite* s = Sprite_Btn_Reward.get()) s->SetAlpha(alpha);
  if (engine::UISprite* s = Sprite_Btn_Reward_Ads.get()) s->SetAlpha(alpha);
}

void Btn_Quest_Daily::QuestEnd() {
  // The false argument marks the plain claim; the video claim has its own entry point in
  // Quest_Script.
  if (Quest_Script* q = Quest_Script::instance.get()) q->QuestEnd_Daily(Numb, false);
}

void Btn_Quest_Daily::QuestEnd_Video() {
  if (Quest_Script* q = Quest_Script::instance.get()) q->QuestEnd_Daily_Video(Numb);
}

const engine::MessageTable& Btn_Quest_Daily::Messages() const {
  // Built once and shared by all rows. The strings are what senders use, so renaming a method must
  // leave them alone.
  static const engine::MessageTable t{
      {"QuestEnd", &Btn_Quest_Daily::QuestEnd},
      {"QuestEnd_Video", &Btn_Quest_Daily::QuestEnd_Video},
  };
  return t;
}
