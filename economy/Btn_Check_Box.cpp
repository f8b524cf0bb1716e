/*
 * Compares one box count of the record with a need of one and shows the answer on the button, the
 * dot and the label, again each time Time_Repeat runs out.
 */
#include "economy/Btn_Check_Box.h"

#include "core/GameData.h"
#include "economy/ButtonFace.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"
#include "rules/DataBaseScript.h"

namespace {
constexpr engine::Color kGreen{0.6f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.25f, 0.25f, 1.0f};
}  // namespace

void Btn_Check_Box::Start() {
  SetUI();
  StartBool = true;
}

void Btn_Check_Box::OnEnable() {
  // The engine enables a component before its Start, so the first draw is left to Start and only
  // later showings redraw here.
  if (StartBool) SetUI();
}

void Btn_Check_Box::Update() {
  Stream_Time += engine::Time::deltaTime;
  if (Stream_Time > Time_Repeat) {
    SetUI();
    Stream_Time = 0.0f;
  }
}

void Btn_Check_Box::SetUI() {
  Value_Need = 1;
  Value_Now = numeric::At(DataBaseScript::Record().ITEM_BOX, Box_Type, "ITEM_BOX");
  const bool has = Value_Now >= Value_Need;
  SetButtonFaceAlpha(Sprite_Btn_Buy, has ? 1.0f : 0.4f);
  engine::SetActive(REDICON, has);
  if (engine::UILabel* l = Label_Now.get()) l->color = has ? kGreen : kRed;
}
