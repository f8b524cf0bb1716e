/*
 * Draws a craft row and handles its two buttons, leaving the recipe and the bag call to the
 * derived row. SetUI gets the target, has ReadRecipe fill the shared fields, draws from them and
 * ends in CheckBtn, which works out the two craft flags. A press is let through by its flag and
 * then goes to Craft, so the flags are as fresh as the last CheckBtn.
 */
#include "economy/Btn_Craft_Row.h"

#include "core/EffectManager.h"
#include "economy/ButtonFace.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr engine::Color kGreen{0.6f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.25f, 0.25f, 1.0f};

std::string Num(double n) { return DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(n); }

}  // namespace

void Btn_Craft_Row::Start() {
  SetUI();
  StartBool = true;
}

void Btn_Craft_Row::OnEnable() {
  if (StartBool) SetUI();
}

void Btn_Craft_Row::SetCount(const engine::Ref<engine::UILabel>& l, double held, double need) {
  if (engine::UILabel* label = l.get()) {
    label->SetText(Num(held) + " / " + Num(need));
    // Holding exactly the needed amount counts as enough: 10 / 10 is green, 9 / 10 red.
    label->color = held < need ? kRed : kGreen;
  }
}

void Btn_Craft_Row::SetUI() {
  const GameData& d = DataBaseScript::Record();
  End_Mat_Index = Target();
  // Has to run before the drawing below, which takes the icon ids, counts and prices from the
  // fields it fills.
  ReadRecipe(d);
  if (engine::UISprite* s = Sprite_Need_Mat.get()) s->spriteName = Icon(Need_Mat_Index);
  if (engine::UISprite* s = Sprite_End_Mat.get()) s->spriteName = Icon(End_Mat_Index);
  if (engine::UILabel* price = Label_Craft_Price.get()) {
    price->SetText(Num(Value_Need_Gold));
    price->color = Value_Need_Gold <= Value_Now_Gold ? kGreen : kRed;
  }
  SetCount(Label_Craft_Need_Mat, Value_Now, Value_Need);
  DrawSecond();
  engine::SetText(Label_Craft_End_Mat, "1(" + Num(Value_End_Now) + ")");
  if (HasFrames()) {
    const engine::Color c = DataBaseScript::InstanceOrDefault().Get_Color_Material(End_Mat_Index);
    for (const auto& f : Sprite_Color_Next) {
      // Takes only the material's red, green and blue, so each frame keeps its own opacity.
      if (engine::UISprite* s = f.get()) s->color = {c.r, c.g, c.b, s->color.a};
    }
  }
  CheckBtn();
}

void Btn_Craft_Row::CheckBtn() {
  cancraft_1x = Value_Now >= Value_Need && SecondEnough(1) && Value_Need_Gold <= Value_Now_Gold;
  // Eleven crafts cost eleven full recipes: at a need of 10, 110 held is enough and 109 is not.
  // The product is taken in double, so a large need cannot overflow int.
  cancraft_11x = static_cast<double>(Value_Now) >= 11.0 * Value_Need && SecondEnough(11) &&
                 Value_Now_Gold >= 11.0 * Value_Need_Gold;
  SetButtonFaceAlpha(Sprite_Btn_Craft, cancraft_1x ? 1.0f : kOffAlpha);
  SetButtonFaceAlpha(Sprite_Btn_Craft_11X, cancraft_11x ? 1.0f : kOffAlpha);
}

void Btn_Craft_Row::Press(bool gate, int times) {
  if (!gate) return;
  // The effects follow the bag's answer, which tests the costs again.
  if (!Craft(times)) return;
  // Reached only after a successful craft, so a refused one gives neither animation nor sound.
  if (engine::GameObject* move = UI_MOVE_SCALE.get()) move->SendMessage(kMsgStarAnimation);
  if (EffectManager* fx = EffectManager::instance.get()) {
    fx->TO_NGUI_EF_UPGRADE(0, UI_MOVE_SCALE.get());
    fx->AudioPlay_Upgrade(0);
  }
}

void Btn_Craft_Row::tocraft_material() { Press(cancraft_1x, 1); }
void Btn_Craft_Row::tocraft_material_11x() { Press(cancraft_11x, 11); }

const engine::MessageTable& Btn_Craft_Row::Messages() const {
  static const engine::MessageTable t{{"tocraft_material", &Btn_Craft_Row::tocraft_material},
                                      {"tocraft_material_11x", &Btn_Craft_Row::tocraft_material_11x}};
  return t;
}
